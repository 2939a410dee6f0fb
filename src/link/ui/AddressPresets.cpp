#include "link/ui/AddressPresets.h"

#include "core/Constants.h"
#include "widgets/dialogs/MsgBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

namespace {

void connectPreset(QAbstractButton* button, const QString& address, QLineEdit* addressEdit,
                   QAbstractButton* start)
{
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
}

QHostAddress typedHostAddress(const QLineEdit* addressEdit)
{
    QHostAddress address;
    if (!address.setAddress(addressEdit->text())) {
        showMessage(QCoreApplication::translate("AddressPresets", "IP address is not valid"));
        return {};
    }
    return address;
}
