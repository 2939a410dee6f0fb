#include "widgets/dialogs/SaveDialog.h"

#include "core/Brushes.h"
#include "widgets/Style.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr quint8 longestName = 30;

/// Characters that a FAT or exFAT stick refuses in a name, besides the separators.
constexpr QStringView stickRefused = u":*?\"<>|";

/// Marks that turn the text after them to the other writing direction, so that a name can show an extension
/// other than its own: the embeddings, overrides and isolates, and the left-to-right, right-to-left and
/// Arabic letter marks.
bool isDirectionControl(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
           code == 0x200F || code == 0x061C;
}

bool isRefusedCharacter(QChar character)
{
    return character == '/' || character == '\\' || stickRefused.contains(character) ||
           character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator || isDirectionControl(character);
}

/// Names that the system the inversion programs run on keeps for its devices, whatever follows them after a
/// dot and in any case: a file so named cannot be copied there, and writing to it on that system reaches the
/// device.
bool isDeviceName(const QString& name)
{
    static const QRegularExpression device("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9]) *(\\..*)?$",
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    return device.match(name).hasMatch();
}

/// A name that the data directory's lists would hide (a leading dot), that leads into another directory, or
/// that the sticks an export travels on, or a list, cannot hold or show as it is.
bool isRefusedName(const QString& name)
{
    return name.startsWith('.') || std::any_of(name.cbegin(), name.cend(), isRefusedCharacter);
}

} // namespace

SaveDialog::SaveDialog(const QString& directory, const QString& fileName, const QString& extension,
                       QWidget* parent)
    : QDialog(parent)
    , m_fileName(fileName)
    , m_extension(extension)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    styleLineEdit(m_lineEdit, false, longestName);
    stylePlainLabel(m_directoryLabel, Qt::AlignCenter);
    styleTitleLabel(m_extensionLabel, grayBrush.color());
    m_directoryLabel->setText(directory);
    m_lineEdit->setText(fileName);
    m_extensionLabel->setText(extension);
    setUpFixedDialog(this);

    connectHelp(m_helpToolButton, this);
    connect(m_browsePushButton, &QPushButton::clicked, this, &SaveDialog::browse);
    connect(m_clearPushButton, &QPushButton::clicked, m_lineEdit, &QLineEdit::clear);
    connect(m_okPushButton, &QPushButton::clicked, this, &SaveDialog::acceptTypedName);
    m_lineEdit->setFocus();
}

void SaveDialog::acceptTypedName()
{
    const QString name = m_lineEdit->text();
    if (name.isEmpty()) {
        showMessage(tr("Enter a file name"));
        return;
    }
    if (isRefusedName(name)) {
        showMessage(
            tr("A file name may not begin with a dot, nor hold any of / \\ : * ? \" < > |, a line break, "
               "a control character or a writing direction mark"));
        return;
    }
    if (isDeviceName(name)) {
        showMessage(tr("CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 name devices on some systems, "
                       "alone or before a dot: choose another name"));
        return;
    }
    m_fileName = name;
    accept();
}

void SaveDialog::browse()
{
    FileDialog dialog;
    setUpFileDialog(&dialog, '*' + m_extension, true, true);
    if (dialog.exec() != Accepted)
        return;
    m_fileName = dialog.selectedFiles().value(0);
    m_browsed = true;
    accept();
}
