/*
 * Shows what is known of each electrode, its position or its grounding resistance, as a table with
 * a Save button. Both widgets work alike: the constructor copies the data and turns each electrode
 * into a row through electrodesTable(), and Save passes the copy to the static write() by way of
 * saveText(). Resistances are held in ohms and divided by 1000 only when they become text.
 */
#include "session/common/electrodes/SElectrodesTables.h"

#include "core/Brushes.h"
#include "core/Constants.h"
#include "core/storage/Files.h"
#include "widgets/DataTableWidget.h"
#include "widgets/SaveFlow.h"
#include "widgets/Style.h"

#include <QTextStream>

#include <cfloat>
#include <cmath>

namespace {

constexpr float ohmsPerKiloohm = 1000;
/// From here on an electrode is taken as not grounded at all.
constexpr float infiniteResistance = 100000; // Ohm
// Bullets in the bar of the largest resistance; the other bars are scaled to it.
constexpr int barLength = 20;
const QChar infinity(0x221E);
const QChar bullet(0x2022);

// Must count just what electrodesTable() walks through, since the table is created with this
// number of rows.
template <class T>
quint16 electrodeCount(const HubsElectrodes<T>& hubs)
{
    int count = 0;
    for (const auto& electrodes : hubs)
        count += electrodes.size();
    return quint16(count);
}

// Each call of `row` adds one table row to a flat list of texts, so it has to return as many texts
// as there are captions. The caller must give the new table a parent; here the layout does so.
template <class T>
DataTableWidget* electrodesTable(const QStringList& captions, const HubsElectrodes<T>& hubs,
                                 const std::function<QStringList(quint8, quint8, const T&)>& row)
{
    auto* table = new DataTableWidget(captions, greenBrush.color(), electrodeCount(hubs), true, 0);
    QStringList texts;
    for (auto hub = hubs.cbegin(); hub != hubs.cend(); ++hub) {
        for (auto electrode = hub->cbegin(); electrode != hub->cend(); ++electrode)
            texts += row(hub.key(), electrode.key(), electrode.value());
    }
    table->setValues(texts);
    return table;
}

// Proposes no file name. `write` is only borrowed for the duration of the call.
void saveText(const std::function<void(QTextStream&)>& write)
{
    SaveFlow::saveAs(textsDirectory, {}, txtExtension,
                     [&](const QString& path) { return writeTextFile(path, write); });
}

// Turns the key, counted from 0, into the number shown: key 0 is hub 1.
QString hubText(quint8 hub)
{
    return QString::number(hub + 1);
}

// The key is shown as it is, unlike the hub's, and padded to two characters.
QString electrodeText(quint8 electrode)
{
    return QString("%1").arg(electrode, 2, 10, QChar(' '));
}

} // namespace

SElectrodesPositionsWidget::SElectrodesPositionsWidget(const HubsElectrodes<QVector3D>& positions, QWidget* parent)
    : QWidget(parent)
    , m_hubsElectrodesPositions(positions)
{
    setupUi(this);
    setUpScrollArea(m_scrollArea, false);
    const QString metres = tr("m");
    const QStringList captions = {tr("Hub"), tr("Electrode"), QString("X [%1]").arg(metres),
                                  QString("Y [%1]").arg(metres), QString("Z [%1]").arg(metres)};
    const auto coordinate = [](float value) { return QString("%1").arg(double(value), 10, 'f', 2, QChar(' ')); };
    m_verticalLayout->addWidget(electrodesTable<QVector3D>(
        captions, positions, [&](quint8 hub, quint8 electrode, const QVector3D& position) {
            return QStringList{hubText(hub), electrodeText(electrode), coordinate(position.x()),
                               coordinate(position.y()), coordinate(position.z())};
        }));
    connect(m_savePushButton, &QPushButton::clicked, this, &SElectrodesPositionsWidget::on_savePushButtonClicked);
}

// One line per electrode, with the fields separated by single spaces.
void SElectrodesPositionsWidget::write(QTextStream& stream, const HubsElectrodes<QVector3D>& positions)
{
    stream << QString("%1 %2 X [%3] Y [%3] Z [%3]\n").arg(tr("Hub"), tr("Electrode"), tr("m"));
    for (auto hub = positions.cbegin(); hub != positions.cend(); ++hub) {
        for (auto electrode = hub->cbegin(); electrode != hub->cend(); ++electrode) {
            const QVector3D& position = electrode.value();
            stream << QString("%1 %2 %3 %4 %5\n")
                          .arg(hub.key() + 1)
                          .arg(electrode.key())
                          .arg(double(position.x()), 0, 'f', 3)
                          .arg(double(position.y()), 0, 'f', 3)
                          .arg(double(position.z()), 0, 'f', 3);
        }
    }
}

void SElectrodesPositionsWidget::on_savePushButtonClicked()
{
    saveText([this](QTextStream& stream) { write(stream, m_hubsElectrodesPositions); });
}

// Both forms take six characters, the infinity sign with five spaces and 1500 ohms as 1.500 with
// one in front, so that the bars after them start at the same place.
QString SElectrodesTestInfoWidget::resistanceText(float resistance)
{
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
    // Start values beyond any measured one, so that the first resistance replaces both.
    float minimum = FLT_MAX;
    float maximum = -FLT_MAX;
    for (const auto& hub : resistances) {
        for (float resistance : hub) {
            // The running value must stay the first argument: a NaN then compares false and leaves
            // the limits alone, whereas with the arguments swapped it would replace them.
            minimum = std::min(minimum, resistance);
            maximum = std::max(maximum, resistance);
        }
    }
    // Without hubs the limits still hold their start values, so the caption gets no range.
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
            // With a maximum of 8000 ohms, 1000 ohms is 0.125 of it, or 2.5, which rounds to 3
            // bullets. One open electrode flattens the rest: against 1000000 ohms, 2000 ohms comes
            // to 0.04 and gets no bullet.
            const float share = resistance / maximum * barLength;
            // If all resistances are 0 the share is 0 / 0, a NaN, for which lround() has no
            // defined result; such a row gets no bar.
            const int bullets = std::isfinite(share) ? int(std::lround(share)) : 0;
            // A negative resistance would give a negative length, hence the lower bound of 0.
            return QStringList{hubText(hub), electrodeText(electrode),
                               resistanceText(resistance) + ' ' + QString(std::max(bullets, 0), bullet)};
        }));
    connect(m_savePushButton, &QPushButton::clicked, this, &SElectrodesTestInfoWidget::on_savePushButtonClicked);
}

// Writes numbers throughout, also where the table shows infinity: 250000 ohms becomes 250.000.
void SElectrodesTestInfoWidget::write(QTextStream& stream, const HubsElectrodesResistances& resistances)
{
    stream << QString("%1 %2 %3 [%4]\n").arg(tr("Hub"), tr("Electrode"), tr("Resistance"), tr("kOhm"));
    for (auto hub = resistances.cbegin(); hub != resistances.cend(); ++hub) {
        for (auto electrode = hub->cbegin(); electrode != hub->cend(); ++electrode) {
            // Hub key 1, electrode key 12 and 1500 ohms give "2 12 1.500".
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
