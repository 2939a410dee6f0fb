#pragma once

#include "session/data/eri/SEriData.h"
#include "widgets/FileListCentralWidget.h"

#include <QList>

class QPushButton;

/// Picks the ERI sessions to add to a project: session files, or QRX field-data files. Every file that was
/// read whole is handed on; each one that could not be read says so and is left out.
class PEriSessionWizardCentralWidget : public FileListCentralWidget
{
    Q_OBJECT

public:
    explicit PEriSessionWizardCentralWidget(QWidget* parent = nullptr);

    /// The groups of each session get the file's name before their own: "North : Line 1".
    void readEriSessions(const QStringList& filePaths);
    void readQrxFiles(const QStringList& filePaths);

signals:
    /// Never empty.
    void s_eriDataList(QList<SEriData> eriDataList);

protected:
    void openFile(const QString& path) override { readEriSessions({path}); }
    /// Several files at once.
    void browse() override;

private:
    void handOn(const QList<SEriData>& sessions);

    QPushButton* m_qrxPushButton;
};

Q_DECLARE_METATYPE(QList<SEriData>)
