#pragma once

#include <QByteArray>
#include <QString>

// The program's version. It works with instrument software of the same major version.
constexpr int applicationMajorVersion = 7;
constexpr int applicationMinorVersion = 3;

// Default instrument addresses, set when the build is configured.
extern const QString wifiAddress;
extern const QString ethernetAddress;

// What ends the device-information reply, and every frame of the command protocol.
inline const QByteArray infoDelimiter = QByteArrayLiteral("ServerSide::Info::Delimiter");
inline const QByteArray propertyDelimiter = QByteArrayLiteral("ServerSide::Property::Delimiter");

// File extensions.
inline const QString bertExtension = QStringLiteral(".bert");
inline const QString binExtension = QStringLiteral(".bin");
inline const QString crpScheduleExtension = QStringLiteral(".crpsch");
inline const QString crpSessionExtension = QStringLiteral(".crpses");
inline const QString csvExtension = QStringLiteral(".csv");
inline const QString datExtension = QStringLiteral(".dat");
inline const QString dataExtension = QStringLiteral(".data");
inline const QString eriScheduleExtension = QStringLiteral(".erisch");
inline const QString eriSessionExtension = QStringLiteral(".erises");
inline const QString eriTemplateExtension = QStringLiteral(".eritem");
inline const QString eriProjectExtension = QStringLiteral(".eripro");
inline const QString pngExtension = QStringLiteral(".png");
inline const QString spScheduleExtension = QStringLiteral(".spsch");
inline const QString spSessionExtension = QStringLiteral(".spses");
inline const QString txtExtension = QStringLiteral(".txt");
inline const QString vesScheduleExtension = QStringLiteral(".vessch");
inline const QString vesSessionExtension = QStringLiteral(".vesses");
inline const QString wlSessionExtension = QStringLiteral(".wlses");
inline const QString z2dExtension = QStringLiteral(".z2d");

// The data root is the working directory; the others lie directly in it.
inline const QString dataRootDirectory = QStringLiteral(".");
inline const QString binariesDirectory = QStringLiteral("binaries");
inline const QString electreDirectory = QStringLiteral("electre");
inline const QString exportsDirectory = QStringLiteral("exports");
inline const QString imagesDirectory = QStringLiteral("images");
inline const QString projectsDirectory = QStringLiteral("projects");
inline const QString schedulesDirectory = QStringLiteral("schedules");
inline const QString sessionsDirectory = QStringLiteral("sessions");
inline const QString templatesDirectory = QStringLiteral("templates");
inline const QString textsDirectory = QStringLiteral("texts");

// The first string of each kind of binary file. They are uneven, and existing files keep them so.
inline const QString crpSessionMagic = QStringLiteral("@CrpSession#");
inline const QString eriProjectMagic = QStringLiteral("@EriProject#");
inline const QString eriSessionMagic = QStringLiteral("@EriSession#");
inline const QString eriTemplateMagic = QStringLiteral("@EriTemplate#1");
inline const QString spSessionMagic = QStringLiteral("@SPPSession#");
inline const QString vesSessionMagic = QStringLiteral("@VesSession#1");
inline const QString wlSessionMagic = QStringLiteral("@WlSession#");

// Instrument models, as they report themselves.
inline const QString anvikModelName = QStringLiteral("Anvik");
inline const QString bovraModelName = QStringLiteral("Bovra");
inline const QString cavroModelName = QStringLiteral("Cavro");
inline const QString dunelModelName = QStringLiteral("Dunel");
inline const QString elvorModelName = QStringLiteral("Elvor");
inline const QString fenicModelName = QStringLiteral("Fenic");
inline const QString garvoModelName = QStringLiteral("Garvo");
