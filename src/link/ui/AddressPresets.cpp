/*
 * Wires an address row so that the preset buttons, the Return key and the start button all end in
 * one click of the start button, and turns the typed text into an address. Parsing is strict and
 * has no side effects; typedHostAddress() adds the feedback to the operator. The red mark it sets
 * is taken off by the textChanged connection made here.
 */
#include "link/ui/AddressPresets.h"

#include "core/Constants.h"
#include "widgets/Style.h"
#include "widgets/dialogs/MsgBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

void connectPreset(QAbstractButton* button, const QString& address, QLineEdit* addressEdit,
                   QAbstractButton* start)
{
    // The address is captured by value, so the connection does not depend on the caller's string.
    // The start button is the context object: the connection ends when it is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, start, [address, addressEdit, start] {
        addressEdit->setText(address);
        start->click();
    });
}

} // namespace

void connectAddressPresets(QAbstractButton* wifiButton, QAbstractButton* ethernetButton,
                           QLineEdit* addressEdit, QAbstractButton* start)
{
    connectPreset(wifiButton, wifiAddress, addressEdit, start);
    connectPreset(ethernetButton, ethernetAddress, addressEdit, start);
    QObject::connect(addressEdit, &QLineEdit::returnPressed, start, &QAbstractButton::click);
    QObject::connect(addressEdit, &QLineEdit::textChanged, addressEdit,
                     [addressEdit] { styleLineEdit(addressEdit, false, 0); });
}

QHostAddress parseHostAddress(const QString& text)
{
    const QString written = text.trimmed();
    // A colon cannot occur in a dotted quad, so it selects the IPv6 branch; the protocol check
    // turns away whatever Qt did not read as IPv6.
    if (written.contains(':')) {
        const QHostAddress address(written);
        return address.protocol() == QAbstractSocket::IPv6Protocol ? address : QHostAddress();
    }
    static const QRegularExpression dottedQuad(
        QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    const QRegularExpressionMatch match = dottedQuad.match(written);
    if (!match.hasMatch())
        return {};
    quint32 address = 0;
    for (int part = 1; part <= 4; ++part) {
        // The explicit base keeps a part with a leading zero decimal. The pattern admits up to
        // three digits, so 256 to 999 still have to be refused below.
        const uint number = match.capturedRef(part).toUInt(nullptr, 10);
        if (number > 255)
            return {};
        address = (address << 8) | number;
    }
    return QHostAddress(address);
}

QHostAddress typedHostAddress(QLineEdit* addressEdit)
{
    const QHostAddress address = parseHostAddress(addressEdit->text());
    if (address.isNull()) {
        styleLineEdit(addressEdit, true, 0);
        showMessage(QCoreApplication::translate("AddressPresets", "IP address is not valid"));
    }
    return address;
}
