#pragma once

#include "session/data/SEriSettings.h"
#include "session/data/eri/SDynamicOutputEriDataUnit.h"
#include "session/data/eri/SRawOutputEriDataUnit.h"
#include "ui_SSignalsWidget.h"

#include <QMap>
#include <QWidget>

class SIPCurvePlotWidget;
class SRawDataPlotWidget;

/// The raw signals of one measurement: the sample blocks of the output current, the output voltage or one
/// channel's input voltage on the instrument's time axis, and for a channel its IP decay curve. From one
/// measurement to the next it keeps showing the same quantity where the new one has it.
class SSignalsWidget : public QWidget, private Ui::SSignalsWidget
{
    Q_OBJECT

public:
    explicit SSignalsWidget(QWidget* parent = nullptr);

    void setData(const SRawOutputEriDataUnit& raw, const SDynamicOutputEriDataUnit& dynamic,
                 const SEriSettings& settings);

    SRawDataPlotWidget* rawDataPlotWidget() const { return m_rawDataPlotWidget; }
    SIPCurvePlotWidget* ipCurvePlotWidget() const { return m_ipCurvePlotWidget; }

private:
    /// What an entry of the view box shows.
    enum Identifier : int { OutputCurrent = -2, OutputVoltage = -1 };

    void clear();
    void on_viewChanged(int index);
    void showWithoutChannels();
    void on_showChanged(const QString& text);

    SRawDataPlotWidget* m_rawDataPlotWidget;
    SIPCurvePlotWidget* m_ipCurvePlotWidget;
    SRawOutputEriDataUnit m_rawOutputEriDataUnit;
    SDynamicOutputEriDataUnit m_dynamicOutputEriDataUnit;
    SEriSettings m_eriSettings;
    QMap<int, int> m_indexesIdentifiers;
    int m_identifier = 0; ///< A receiver channel from 0, or an Identifier.
};
