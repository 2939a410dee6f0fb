#include "session/profiles/SCrpConfigurationPlotDialog.h"

#include "session/data/SCrpConfiguration.h"
#include "widgets/PlotStyle.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {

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
        for (auto it = configuration.cmn().cbegin(); it != configuration.cmn().cend(); ++it)
            addSegment(plot, it.value(), double(it.key()) + 1, Qt::blue);
    }

    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SCrpConfigurationPlotDialog"); });
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
}
