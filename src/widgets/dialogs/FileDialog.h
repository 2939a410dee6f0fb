#pragma once

#include <QFileDialog>

/// The file dialog of the whole program. It opens where the last choice was accepted, also in an earlier run.
class FileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit FileDialog(QWidget* parent = nullptr);

    /// Runs the dialog for existing files of one kind; the list is empty when it is cancelled.
    static QStringList askFilesToOpen(const QString& description, const QString& extension, bool singleFile);

    void accept() override;
};
