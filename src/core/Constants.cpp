/*
 * Defines both default addresses from build macros, which must be string literals.
 */
#include "core/Constants.h"

const QString wifiAddress = QStringLiteral(OMBREL_WIFI_ADDRESS);
const QString ethernetAddress = QStringLiteral(OMBREL_ETHERNET_ADDRESS);
