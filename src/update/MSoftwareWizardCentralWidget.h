#pragma once

#include "widgets/FileListCentralWidget.h"

/// The first step of a software update: the operator picks a package, from "binaries" or anywhere with
/// Browse, and only a package whose image matches its digest goes on to the upload screen.
class MSoftwareWizardCentralWidget : public FileListCentralWidget
{
    Q_OBJECT

public:
    explicit MSoftwareWizardCentralWidget(QWidget* parent = nullptr);

signals:
    /// Once for each package that was read whole and passed the digest check.
    void s_instrumentNameSoftware(QString instrumentName, QByteArray software);

protected:
    void openFile(const QString& path) override;
};
