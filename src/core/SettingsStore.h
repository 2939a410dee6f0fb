#pragma once

#include <QCoreApplication>
#include <QSettings>

/// One named per-user store. Its organisation is the application name, that is the executable's name.
class SettingsStore : public QSettings
{
public:
    explicit SettingsStore(const QString& name)
        : QSettings(QCoreApplication::applicationName(), name)
    {
    }
};
