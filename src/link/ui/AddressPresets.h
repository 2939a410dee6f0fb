#pragma once

#include <QHostAddress>

class QAbstractButton;
class QLineEdit;

/// The address row that the search and update screens share: the Wi-Fi and Ethernet buttons put their default
/// address into the line edit and then click `start`; Return in the line edit starts as well.
void connectAddressPresets(QAbstractButton* wifiButton, QAbstractButton* ethernetButton,
                           QLineEdit* addressEdit, QAbstractButton* start);

/// The address that `text` writes, blanks around it aside: an IPv4 address as four decimal numbers from 0 to
/// 255, or an IPv6 address. Anything else, also the short and octal forms of IPv4 that the C library reads
/// ("127.1" for 127.0.0.1, "010" for 8), gives a null address: a dropped digit must not dial another machine.
/// Host names are not looked up.
QHostAddress parseHostAddress(const QString& text);

/// The typed address. When the text is none, the line edit shows it is invalid until it is edited, "IP
/// address is not valid" is shown and the address is a null one.
QHostAddress typedHostAddress(QLineEdit* addressEdit);
