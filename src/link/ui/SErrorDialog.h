#pragma once

#include "ui_SErrorDialog.h"

#include <QDialog>
#include <QStringList>

/// Shows one failed task to the operator: the gist of the error, with the whole text and the instrument's
/// log lines one click away. The texts come from the instrument and are never taken for markup.
class SErrorDialog : public QDialog, private Ui::SErrorDialog
{
    Q_OBJECT

public:
    SErrorDialog(const QString& text, const QStringList& records, QWidget* parent = nullptr);

    /// A text of three lines is a headline, a detail and an advice: the detail waits for "In details...".
    /// Any other text shows its first line.
    static QString shortText(const QString& text);

private:
    /// In average characters: a wider text is wrapped.
    static constexpr int longestLine = 80;
    /// In pixels, when no screen is known.
    static constexpr int smallestScreenWidth = 1024;

    void wrapLongText();
    void showDetails();

    QString m_text;
    QStringList m_records;
};

/// Makes every listener that keeps the default error handler show its errors in SErrorDialog.
void presentErrorsInDialog();
