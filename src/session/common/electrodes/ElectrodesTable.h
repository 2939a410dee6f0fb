/*
 * Builds and saves tables of values kept per hub and per electrode. A caller hands
 * electrodesTable() a function that turns one electrode into its cell texts, and hands saveText()
 * a function that writes the whole file to a stream.
 */
#pragma once

#include "core/Brushes.h"
#include "core/Constants.h"
#include "core/storage/Files.h"
#include "session/data/SEriDataInfo.h"
#include "widgets/DataTableWidget.h"
#include "widgets/SaveFlow.h"

#include <QTextStream>

#include <functional>

// What the two electrode tables share: their rows, their cells and how they are saved.

namespace electrodes {

constexpr float ohmsPerKiloohm = 1000;
/// From here on an electrode is taken as not grounded at all.
constexpr float infiniteResistance = 100000; // Ohm
constexpr int barLength = 20;
const QChar infinity(0x221E);
const QChar bullet(0x2022);

// Sums over all hubs; the total must stay within the 65535 a quint16 holds.
template <class T>
quint16 electrodeCount(const HubsElectrodes<T>& hubs)
{
    int count = 0;
    for (const auto& electrodes : hubs)
        count += electrodes.size();
    return quint16(count);
}

// The cells go into one flat list, row after row, so `row` must return exactly one text per
// caption or all later cells shift. The table has no parent yet: the caller takes ownership,
// usually by adding it to a layout.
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

// `write` is held by reference and so must not be called after this function returns.
inline void saveText(const std::function<void(QTextStream&)>& write)
{
    SaveFlow::saveAs(textsDirectory, {}, txtExtension,
                     [&](const QString& path) { return writeTextFile(path, write); });
}

// Hubs are keyed from 0 and shown from 1.
inline QString hubText(quint8 hub)
{
    return QString::number(hub + 1);
}

inline QString electrodeText(quint8 electrode)
{
    return QString("%1").arg(electrode, 2, 10, QChar(' '));
}

} // namespace electrodes
