#pragma once

#include <QMetaType>

/// Which service test the service menu chose.
class SHiddenSettings
{
public:
    enum Mode : int { Insulation = 1, Connectors = 2, Outputs = 3 };

    explicit SHiddenSettings(int mode = Insulation)
        : m_mode(mode)
    {
    }

    int mode() const { return m_mode; }

private:
    int m_mode;
};

Q_DECLARE_METATYPE(SHiddenSettings)
