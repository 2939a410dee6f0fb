/*
 * Session files and QRX files take the same course: each path is read into a session of its own, a
 * failure is shown and skipped, and the successes are collected in the order of the paths. Both
 * ways end in handOn(), which emits the whole batch as one signal. Only session files get their
 * group names prefixed here; the QRX reader is given the file name instead.
 */
#include "processing/ui/project/PEriSessionWizardCentralWidget.h"

#include "core/Constants.h"
#include "core/Paths.h"
#include "processing/data/QrxReader.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QFileInfo>

namespace {

const QString qrxExtension = QStringLiteral(".qrx");

} // namespace

PEriSessionWizardCentralWidget::PEriSessionWizardCentralWidget(QWidget* parent)
    : FileListCentralWidget(tr("Load ERI session"),
                            {sessionsDirectory, eriSessionExtension, tr("ERI sessions")}, parent)
    , m_qrxPushButton(new QPushButton(tr("QRX"), this))
{
    m_qrxPushButton->setObjectName("m_qrxPushButton");
    m_buttonsLayout->insertWidget(1, m_qrxPushButton);
    // The two calls chain the button into the keyboard order between help and browse. Without them
    // it would come after the widgets that the base class had already created.
    setTabOrder(m_helpToolButton, m_qrxPushButton);
    setTabOrder(m_qrxPushButton, m_browsePushButton);
    connect(m_qrxPushButton, &QPushButton::clicked, this,
            [this] { readQrxFiles(FileDialog::askFilesToOpen(tr("QRX files"), qrxExtension, false)); });
}

void PEriSessionWizardCentralWidget::browse()
{
    readEriSessions(FileDialog::askFilesToOpen(fileKind().description, fileKind().extension, false));
}

void PEriSessionWizardCentralWidget::readEriSessions(const QStringList& filePaths)
{
    QList<SEriData> sessions;
    for (const QString& path : filePaths) {
        SEriData session;
        if (!succeededOrShown(readEriSession(path, session)))
            continue;
        const QString baseName = bareFileName(path, eriSessionExtension);
        SEriDataInfo info = session.eriDataInfo();
        QMap<quint8, QString> names = info.groupsNames();
        // The reference edits the values of a local copy, so the names have to go back through
        // setGroupsNames() and setEriDataInfo() before the session is appended.
        for (QString& name : names)
            name = QString("%1 : %2").arg(baseName, name);
        info.setGroupsNames(names);
        session.setEriDataInfo(info);
        sessions.append(session);
    }
    handOn(sessions);
}

void PEriSessionWizardCentralWidget::readQrxFiles(const QStringList& filePaths)
{
    QList<SEriData> sessions;
    for (const QString& path : filePaths) {
        QByteArray content;
        if (!succeededOrShown(readBytes(path, content)))
            continue;
        SEriData session;
        const QString name = QFileInfo(path).fileName();
        if (readQrx(content, name, &session))
            sessions.append(session);
        else
            showMessage(FileResult::corrupted(path).error());
    }
    handOn(sessions);
}

void PEriSessionWizardCentralWidget::handOn(const QList<SEriData>& sessions)
{
    // An empty list, as when every file failed, emits nothing; the failures were already shown one
    // by one.
    if (!sessions.isEmpty())
        emit s_eriDataList(sessions);
}
