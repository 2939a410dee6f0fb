/*
 * Keeps the latest key captions in a window of fixed length and compares it with the stored code
 * after each key. A match sets a flag shared by the whole process, which nothing here resets.
 */
#include "widgets/dialogs/PasswordDialog.h"

#include "core/SettingsStore.h"
#include "widgets/Style.h"

#include <QRegularExpression>

namespace {

constexpr int codeLength = 8;

bool unlocked = false;

/// Empty, and so equal to no eight keys, when the store holds no proper code.
QString storedAccessCode()
{
    const QString code = SettingsStore("PasswordDialog").value("m_accessCode").toString();
    const bool allDigits = !code.contains(QRegularExpression("[^0-9]"));
    return code.size() == codeLength && allDigits ? code : QString();
}

} // namespace

PasswordDialog::PasswordDialog(QWidget* parent)
    : QDialog(parent)
    , m_lastKeys(codeLength, QChar::Null)
    , m_accessCode(storedAccessCode())
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    setUpFixedDialog(this);
    for (QPushButton* key : m_frame->findChildren<QPushButton*>())
        connect(key, &QPushButton::clicked, this, [this, caption = key->text()] { keyPressed(caption); });
}

bool PasswordDialog::isUnlocked()
{
    return unlocked;
}

void PasswordDialog::keyPressed(const QString& caption)
{
    // The oldest key drops out as the new one comes in: "00000001" and then 2 give "00000012". The
    // length holds as long as captions are one character long.
    m_lastKeys = m_lastKeys.mid(1) + caption;
    if (m_lastKeys == m_accessCode) {
        unlocked = true;
        accept();
    }
}
