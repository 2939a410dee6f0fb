#pragma once

#include "session/data/wl/SWlConfiguration.h"
#include "ui_SWlConfiguration2CentralWidget.h"
#include "widgets/CentralWidget.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QSpinBox;

/// The probes of a new well-logging session: up to four resistivity and IP probes, each a current electrode
/// at the bottom of the cable with M and N above it, and up to four self-potential probes. Distances are
/// counted in electrode spacings.
class SWlConfiguration2CentralWidget : public CentralWidget, private Ui::SWlConfiguration2CentralWidget
{
    Q_OBJECT

public:
    explicit SWlConfiguration2CentralWidget(const SWlConfiguration& wlConfiguration,
                                            QWidget* parent = nullptr);

signals:
    /// Both techniques filled in; one that is not chosen is left as constructed.
    void s_wlConfiguration2(SWlConfiguration wlConfiguration);

private:
    struct Row
    {
        QCheckBox* checkBox;
        QLineEdit* name;
        QSpinBox* am; ///< Null for a self-potential probe.
        QSpinBox* mn;
    };

    void start();
    /// Says what is wrong when the probes cannot be used.
    std::optional<SWlRipConfiguration> ripConfiguration() const;
    std::optional<SWlSpConfiguration> spConfiguration() const;

    SWlConfiguration m_wlConfiguration;
    QList<Row> m_ripRows;
    QList<Row> m_spRows;
};
