/*
 * Shows the resistances of an electrode test as a table with bars and writes the same figures as
 * text. The constructor takes the smallest and largest value for the caption, then builds a row
 * per electrode whose bar is scaled to the largest. It keeps its own copy of the resistances,
 * which the Save button later hands to the static writer. Values are held in ohms and divided into
 * kiloohms where they are shown or written.
 */
#include "session/common/electrodes/SElectrodesTestInfoWidget.h"

#include "session/common/electrodes/ElectrodesTable.h"
#include "widgets/Style.h"

#include <cfloat>
#include <cmath>

using namespace electrodes;

QString SElectrodesTestInfoWidget::resistanceText(float resistance)
{
    // Finite values are padded to six characters, so 1234 ohms gives " 1.234" and the bars that
    // follow start in one column.
    if (resistance >= infiniteResistance)
        return QString("%1     ").arg(infinity);
    return QString("%1").arg(double(resistance / ohmsPerKiloohm), 6, 'f', 3, QChar(' '));
}

SElectrodesTestInfoWidget::SElectrodesTestInfoWidget(const HubsElectrodesResistances& resistances,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_hubsElectrodesResistances(resistances)
{
    setupUi(this);
    setUpScrollArea(m_scrollArea, false);

    QString resistanceCaption = QString("%1 [%2]").arg(tr("Resistance"), tr("kOhm"));
    float minimum = FLT_MAX;
    float maximum = -FLT_MAX;
    for (const auto& hub : resistances) {
        for (float resistance : hub) {
            minimum = std::min(minimum, resistance);
            maximum = std::max(maximum, resistance);
        }
    }
    // Without a hub, minimum and maximum still hold their start values, which are no range to
    // show.
    if (!resistances.isEmpty()) {
        const auto end = [](float value) {
            return value > infiniteResistance ? QString(infinity)
                                              : QString::number(double(value / ohmsPerKiloohm), 'f', 3);
        };
        resistanceCaption += QString(" - [%1 ... %2]").arg(end(minimum), end(maximum));
    }
    const QStringList captions = {tr("Hub"), tr("Electrode"), resistanceCaption};
    m_verticalLayout->addWidget(electrodesTable<float>(
        captions, resistances, [&](quint8 hub, quint8 electrode, const float& resistance) {
            // With a maximum of 2000, an electrode of 500 gets a quarter of barLength. A maximum
            // of zero makes the share 0 / 0, which is not finite and gives no bar.
            const float share = resistance / maximum * barLength;
            const int bullets = std::isfinite(share) ? int(std::lround(share)) : 0;
            return QStringList{hubText(hub), electrodeText(electrode),
                               resistanceText(resistance) + ' ' + QString(std::max(bullets, 0), bullet)};
        }));
    connect(m_savePushButton, &QPushButton::clicked, this,
            &SElectrodesTestInfoWidget::on_savePushButtonClicked);
}

void SElectrodesTestInfoWidget::write(QTextStream& stream, const HubsElectrodesResistances& resistances)
{
    stream << QString("%1 %2 %3 [%4]\n").arg(tr("Hub"), tr("Electrode"), tr("Resistance"), tr("kOhm"));
    for (auto hub = resistances.cbegin(); hub != resistances.cend(); ++hub) {
        // Hub keys count from zero and are written from one, while electrode numbers are written
        // as they are: hub 0, electrode 5 with 1500 ohms becomes "1 5 1.500".
        for (auto electrode = hub->cbegin(); electrode != hub->cend(); ++electrode) {
            stream << QString("%1 %2 %3\n")
                          .arg(hub.key() + 1)
                          .arg(electrode.key())
                          .arg(double(electrode.value() / ohmsPerKiloohm), 0, 'f', 3);
        }
    }
}

void SElectrodesTestInfoWidget::on_savePushButtonClicked()
{
    saveText([this](QTextStream& stream) { write(stream, m_hubsElectrodesResistances); });
}
