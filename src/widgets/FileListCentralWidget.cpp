#include "widgets/FileListCentralWidget.h"

#include "core/Constants.h"
#include "widgets/Style.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDir>

FileListCentralWidget::FileListCentralWidget(const QString& title, FileKind kind, QWidget* parent)
    : CentralWidget(parent)
    , m_kind(std::move(kind))
{
    setupUi(this);
    setWindowTitle(title);
    m_windowTitleLabel->hide();
    setUpItemView(m_listWidget, true);
    stylePlainLabel(m_noFilesAvailableTextLabel, Qt::AlignCenter);
    listFiles();

    connect(m_listWidget, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { openFile(item->text()); });
    connect(m_helpToolButton, &QToolButton::clicked, this, [this] { showHelp(helpPage()); });
    connect(m_browsePushButton, &QPushButton::clicked, this, &FileListCentralWidget::browse);
    connect(m_okPushButton, &QPushButton::clicked, this, &FileListCentralWidget::openSelectedFile);
}

void FileListCentralWidget::browse()
{
    const QStringList paths = FileDialog::askFilesToOpen(m_kind.description, m_kind.extension, true);
    if (!paths.isEmpty())
        openFile(paths.first());
}

QString FileListCentralWidget::helpPage() const
{
    return metaObject()->className();
}

void FileListCentralWidget::listFiles()
{
    const QDir directory(dataRootDirectory + '/' + m_kind.directory);
    const QStringList names = directory.entryList({'*' + m_kind.extension}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        m_listWidget->addItem(directory.absolutePath() + '/' + name);

    m_listWidget->setCurrentRow(0);
    if (names.isEmpty())
        m_listWidget->hide();
    else
        m_noFilesAvailableTextLabel->hide();
}

void FileListCentralWidget::openSelectedFile()
{
    const QList<QListWidgetItem*> selected = m_listWidget->selectedItems();
    if (m_listWidget->count() == 0)
        close();
    else if (selected.isEmpty())
        showMessage(tr("Select a file"));
    else
        openFile(selected.first()->text());
}
