/*
 * Shows electrode positions in a table and writes the same positions to a text file. The
 * constructor keeps a copy of the positions, because Save may be pressed long after the caller's
 * own are gone. The table is padded for reading at two decimals, while write() puts out three
 * decimals without padding.
 */
#include "session/common/electrodes/SElectrodesPositionsWidget.h"

#include "session/common/electrodes/ElectrodesTable.h"
#include "widgets/Style.h"

#include <cfloat>
#include <cmath>

using namespace electrodes;

SElectrodesPositionsWidget::SElectrodesPositionsWidget(const HubsElectrodes<QVector3D>& positions,
                                                       QWidget* parent)
    : QWidget(parent)
    , m_hubsElectrodesPositions(positions)
{
    setupUi(this);
    setUpScrollArea(m_scrollArea, false);
    const QString metres = tr("m");
    const QStringList captions = {tr("Hub"), tr("Electrode"), QString("X [%1]").arg(metres),
                                  QString("Y [%1]").arg(metres), QString("Z [%1]").arg(metres)};
    // Ten characters wide, so that the numbers of a column line up: 12.5 becomes 12.50 with five
    // spaces in front.
    const auto coordinate = [](float value) {
        return QString("%1").arg(double(value), 10, 'f', 2, QChar(' '));
    };
    m_verticalLayout->addWidget(electrodesTable<QVector3D>(
        captions, positions, [&](quint8 hub, quint8 electrode, const QVector3D& position) {
            return QStringList{hubText(hub), electrodeText(electrode), coordinate(position.x()),
                               coordinate(position.y()), coordinate(position.z())};
        }));
    connect(m_savePushButton, &QPushButton::clicked, this,
            &SElectrodesPositionsWidget::on_savePushButtonClicked);
}

// Static and fed only by its arguments, so it can write positions without a widget.
void SElectrodesPositionsWidget::write(QTextStream& stream, const HubsElectrodes<QVector3D>& positions)
{
    // The one argument for %3 fills all three places.
    stream << QString("%1 %2 X [%3] Y [%3] Z [%3]\n").arg(tr("Hub"), tr("Electrode"), tr("m"));
    for (auto hub = positions.cbegin(); hub != positions.cend(); ++hub) {
        for (auto electrode = hub->cbegin(); electrode != hub->cend(); ++electrode) {
            const QVector3D& position = electrode.value();
            // Hub key 0, electrode key 5 at (1.5, 0, -0.25) gives "1 5 1.500 0.000 -0.250". The
            // decimal sign is a point in every locale, as plain %n markers ignore the locale.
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
