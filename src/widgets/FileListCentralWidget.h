#pragma once

#include "ui_FileListCentralWidget.h"
#include "widgets/CentralWidget.h"

/// The files that a screen offers.
struct FileKind
{
    QString directory;   ///< The data directory that is listed.
    QString extension;   ///< With its dot.
    QString description; ///< Translated; names the kind in the file dialog.
};

/// Base of every screen on which the operator picks a file, from a list of its data directory or with Browse.
/// The list is read once. When it is empty, OK goes back.
class FileListCentralWidget : public CentralWidget, protected Ui::FileListCentralWidget
{
    Q_OBJECT

protected:
    /// `title` is translated. A screen's own controls go into m_buttonsLayout: help, Browse, OK.
    FileListCentralWidget(const QString& title, FileKind kind, QWidget* parent);

    /// Does the screen's work with the chosen file, and reports its own failures.
    virtual void openFile(const QString& path) = 0;

    /// By default, opens one file chosen in the file dialog.
    virtual void browse();

    /// By default, the name of the concrete class.
    virtual QString helpPage() const;

    const FileKind& fileKind() const { return m_kind; }

private:
    void listFiles();
    void openSelectedFile();

    FileKind m_kind;
};
