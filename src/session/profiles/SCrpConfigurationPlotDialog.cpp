/*
 * Draws the electrode pairs of a configuration as horizontal segments on a Qwt plot. The
 * constructor does all the work: each pair becomes a curve of two points, and the last row used
 * then sets the vertical scale. The configuration is read only during construction, so later
 * changes to it do not show.
 */
#include "session/profiles/SCrpConfigurationPlotDialog.h"

#include "session/data/crp/SCrpConfiguration.h"
#include "widgets/PlotStyle.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_engine.h>

namespace {

constexpr double rowMargin = 0.5;    // rows
constexpr double offsetMargin = 0.5; // metres

void addSegment(QwtPlot* plot, const SCrpConfigurationPair& pair, double row, const QColor& color)
{
    auto* curve = new QwtPlotCurve; // Owned by the plot once attached.
    styleCurve(curve, color, true, true);
    curve->setSamples(
        QVector<QPointF>{{double(pair.first.localOffset()), row}, {double(pair.second.localOffset()), row}});
    curve->attach(plot);
}

} // namespace

SCrpConfigurationPlotDialog::SCrpConfigurationPlotDialog(const SCrpConfiguration& configuration,
                                                         QWidget* parent)
    : QDialog(parent)
{
    setUpLargeDialog(this);
    setupUi(this);
    m_windowTitleLabel->hide();

    auto* plot = new QwtPlot;
    setUpPlot(plot, true, false, tr("Offset") + QString(" [%1]").arg(tr("m")), tr("Channel"), false, true);
    m_plotLayout->addWidget(plot);
    {
        const PlotUpdate update(plot);
        addSegment(plot, configuration.ab(), 0, Qt::red);
        // Stays 0 without channels, so the axis then runs from 0.5 to -0.5 around the A-B segment
        // alone.
        double lastRow = 0;
        for (auto it = configuration.cmn().cbegin(); it != configuration.cmn().cend(); ++it) {
            // The shift by one keeps channel 0 off the A-B row. Channel 3 lands on row 4, and if
            // it comes last the axis ends at 4.5. This relies on ascending keys.
            lastRow = double(it.key()) + 1;
            addSegment(plot, it.value(), lastRow, Qt::blue);
        }
        // Whole rows, with room around the outermost segments so that none lies on the frame.
        plot->setAxisScale(QwtPlot::yLeft, lastRow + rowMargin, -rowMargin, 1); // row 0 on top
        plot->setAxisMaxMinor(QwtPlot::yLeft, 0);
        // Qwt applies these margins when it autoscales the axis.
        plot->axisScaleEngine(QwtPlot::xBottom)->setMargins(offsetMargin, offsetMargin);
    }

    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SCrpConfigurationPlotDialog"); });
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
}
