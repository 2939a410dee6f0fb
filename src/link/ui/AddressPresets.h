#pragma once

#include <QHostAddress>

class QAbstractButton;
class QLineEdit;

/// The address row that the search and update screens share: the Wi-Fi and Ethernet buttons put their default
/// address into the line edit and then click `start`; Return in the line edit starts as well.
void connectAddressPresets(QAbstractButton* wifiButton, QAbstractButton* ethernetButton,
                           QLineEdit* addressEdit, QAbstractButton* start);

/// The typed address; a null one, after showing "IP address is not valid", when the text is not an IPv4 or
/// IPv6 address. Host names are not looked up.
QHostAddress typedHostAddress(const QLineEdit* addressEdit);
