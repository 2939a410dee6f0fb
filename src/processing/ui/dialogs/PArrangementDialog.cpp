#include "processing/ui/dialogs/PArrangementDialog.h"

#include "core/Brushes.h"
#include "core/Numeric.h"
#include "processing/ui/dialogs/PMoveArrangementDialog.h"
#include "processing/ui/dialogs/PTurnArrangementDialog.h"
#include "widgets/DataTableWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QSet>

#include <cmath>

namespace {

constexpr int columnCount = 5;
constexpr int coordinateColumns = 3;
/// Remote electrodes lie this far out or farther; they stay where they are when the cable is turned.
constexpr float remoteDistance = 99999;

QString coordinateText(float value)
{
    return QString("%1").arg(double(value), 10, 'f', 2);
}

bool isRemote(const QVector3D& position)
{
    return std::abs(position.x()) > remoteDistance || std::abs(position.y()) > remoteDistance;
}

} // namespace

PArrangementDialog::PArrangementDialog(const Positions& hubsElectrodesPositions, QWidget* parent)
    : QDialog(parent)
    , m_hubsElectrodesPositions(hubsElectrodesPositions)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    int rows = 0;
    for (const auto& electrodes : hubsElectrodesPositions)
        rows += electrodes.size();
    const QString metres = tr("m");
    m_dataTableWidget =
        new DataTableWidget({tr("Hub"), tr("Electrode"), QString("X [%1]").arg(metres),
                             QString("Y [%1]").arg(metres), QString("Z [%1]").arg(metres)},
                            greenBrush.color(), quint16(rows), false, 0, m_scrollAreaWidgetContents);
    m_verticalLayout->addWidget(m_dataTableWidget);
    showPositions(m_hubsElectrodesPositions);
    setUpLargeDialog(this);
    setUpScrollArea(m_scrollArea, false);

    connect(m_movePushButton, &QPushButton::clicked, this, &PArrangementDialog::move);
    connect(m_swapXYPushButton, &QPushButton::clicked, this, &PArrangementDialog::swapXY);
    connect(m_turnPushButton, &QPushButton::clicked, this, &PArrangementDialog::turn);
    connect(m_copyPushButton, &QPushButton::clicked, this, &PArrangementDialog::copy);
    connect(m_pastePushButton, &QPushButton::clicked, this, &PArrangementDialog::paste);
    connect(m_resetPushButton, &QPushButton::clicked, this, &PArrangementDialog::reset);
    connect(m_okPushButton, &QPushButton::clicked, this, &PArrangementDialog::accept);
    connectHelp(m_helpToolButton, this);
}

PArrangementDialog::Positions PArrangementDialog::hubsElectrodesPositions() const
{
    return toPositions(readTable());
}

void PArrangementDialog::showPositions(const Positions& positions)
{
    m_shownTexts.clear();
    m_shownElectrodes.clear();
    for (auto hub = positions.begin(); hub != positions.end(); ++hub) {
        for (auto electrode = hub->begin(); electrode != hub->end(); ++electrode) {
            const QVector3D& p = electrode.value();
            m_shownTexts << QString::number(hub.key() + 1) << QString("%1").arg(electrode.key(), 2)
                         << coordinateText(p.x()) << coordinateText(p.y()) << coordinateText(p.z());
            m_shownElectrodes.append({hub.key(), electrode.key(), p});
        }
    }
    m_dataTableWidget->setValues(m_shownTexts);
    m_dataTableWidget->validateValues();
}

QVector<PArrangementDialog::Electrode> PArrangementDialog::readTable() const
{
    const QStringList texts = m_dataTableWidget->values();
    QVector<Electrode> electrodes;
    for (int row = 0; row < m_shownElectrodes.size(); ++row) {
        Electrode electrode = m_shownElectrodes.at(row);
        for (int axis = 0; axis < coordinateColumns; ++axis) {
            const int cell = row * columnCount + 2 + axis;
            // An untouched cell keeps the exact value that its two decimals stand for.
            if (texts.at(cell) != m_shownTexts.at(cell))
                electrode.position[axis] = texts.at(cell).toFloat();
        }
        electrode.position.setZ(std::abs(electrode.position.z()));
        electrodes.append(electrode);
    }
    return electrodes;
}

PArrangementDialog::Positions PArrangementDialog::toPositions(const QVector<Electrode>& electrodes)
{
    Positions positions;
    for (const Electrode& electrode : electrodes)
        positions[electrode.hub].insert(electrode.electrode, electrode.position);
    return positions;
}

bool PArrangementDialog::checkTable()
{
    if (m_dataTableWidget->validateValues())
        return true;
    showMessage(tr("Table contains invalid values"));
    return false;
}

void PArrangementDialog::move()
{
    if (!checkTable())
        return;
    PMoveArrangementDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    QVector<Electrode> electrodes = readTable();
    for (Electrode& electrode : electrodes) {
        electrode.position.setX(electrode.position.x() + dialog.xOffset());
        electrode.position.setY(electrode.position.y() + dialog.yOffset());
    }
    showPositions(toPositions(electrodes));
}

void PArrangementDialog::swapXY()
{
    if (!checkTable())
        return;
    QVector<Electrode> electrodes = readTable();
    for (Electrode& electrode : electrodes) {
        const float x = electrode.position.x();
        electrode.position.setX(electrode.position.y());
        electrode.position.setY(x);
    }
    showPositions(toPositions(electrodes));
}

void PArrangementDialog::turn()
{
    if (!checkTable())
        return;
    PTurnArrangementDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int axis = dialog.isXPositions() ? 0 : 1;
    QVector<Electrode> electrodes = readTable();
    QVector<int> cable;
    for (int i = 0; i < electrodes.size(); ++i) {
        if (!isRemote(electrodes.at(i).position))
            cable.append(i);
    }
    QVector<float> values;
    for (int i : qAsConst(cable))
        values.append(electrodes.at(i).position[axis]);
    for (int k = 0; k < cable.size(); ++k)
        electrodes[cable.at(k)].position[axis] = values.at(values.size() - 1 - k);
    showPositions(toPositions(electrodes));
}

void PArrangementDialog::copy()
{
    QString text = m_dataTableWidget->captions().join('\t') + '\n';
    const QStringList texts = m_dataTableWidget->values();
    for (int row = 0; row < m_dataTableWidget->rowCount(); ++row)
        text += texts.mid(row * columnCount, columnCount).join('\t') + '\n';
    QApplication::clipboard()->setText(text);
}

void PArrangementDialog::paste()
{
    QStringList lines = QApplication::clipboard()->text().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const int rows = m_dataTableWidget->rowCount();
    if (lines.size() != rows) {
        showMessage(tr("The table should contain %1 rows").arg(rows));
        return;
    }
    QStringList texts = m_dataTableWidget->values();
    for (int row = 0; row < rows; ++row) {
        const QStringList fields = lines.at(row).split('\t');
        if (fields.size() != coordinateColumns) {
            showMessage(tr("The table should contain %1 columns").arg(coordinateColumns));
            return;
        }
        for (int axis = 0; axis < coordinateColumns; ++axis)
            texts[row * columnCount + 2 + axis] = fields.at(axis);
    }
    m_dataTableWidget->setValues(texts);
}

void PArrangementDialog::reset()
{
    if (askYesNo(tr("Reset table?")))
        showPositions(m_hubsElectrodesPositions);
}

void PArrangementDialog::accept()
{
    if (!checkTable())
        return;
    QSet<QVector3D> seen;
    for (const Electrode& electrode : readTable()) {
        // Exact equality, not the centimetre of the hash: the set only uses the hash to find candidates.
        if (seen.contains(electrode.position)) {
            const QVector3D& p = electrode.position;
            showMessage(QString("%1,\n%2").arg(QString("%1:%2 = %3:%4")
                                                   .arg(tr("Hub"), tr("Electrode"))
                                                   .arg(electrode.hub + 1)
                                                   .arg(electrode.electrode),
                                               tr("electrode position (%1, %2, %3) already exists")
                                                   .arg(double(p.x()), 0, 'f', 2)
                                                   .arg(double(p.y()), 0, 'f', 2)
                                                   .arg(double(p.z()), 0, 'f', 2)));
            return;
        }
        seen.insert(electrode.position);
    }
    QDialog::accept();
}
