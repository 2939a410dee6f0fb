#pragma once

#include "link/protocol/SReportListener.h"
#include "ui_SInstrumentStatusWidget.h"

#include <QWidget>

class QProgressBar;
class QPushButton;
class QTimer;

/// The power supply of the connected instrument, one column per active hub: external and internal supply
/// voltage, battery charging and the circuit breaker. It asks the instrument again 5 s after each answer, and
/// switches a hub's battery charging when its button is pressed. A hub without news is shown empty.
class SInstrumentStatusWidget : public QWidget, private Ui::SInstrumentStatusWidget, public SReportListener
{
    Q_OBJECT

public:
    /// Builds one column per hub active now, and starts asking.
    explicit SInstrumentStatusWidget(QWidget* parent = nullptr);

    void onCommandReport(const CommandReport& report) override;
    void onErrorReport(const ErrorReport& report) override;
    void onSensorsReport(const SensorsReport& report) override;

    /// In volts: the level shown by a supply bar.
    static int batteryLevel(float volts);

private:
    void setBatteryBar(QProgressBar* bar, float volts);
    void resetHub(quint8 hub);
    void resetHubs();
    void sendSensorsTask();
    void switchCharge(int hub);

    QList<QProgressBar*> m_externalSupplyVoltageProgressBars;
    QList<QProgressBar*> m_internalSupplyVoltageProgressBars;
    QList<QPushButton*> m_batteryChargePushButtons;
    QList<QLabel*> m_circuitBreakerLabels;
    QVector<bool> m_batteryCharges;
    QTimer* m_timer;
};
