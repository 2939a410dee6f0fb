#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSet>

#include <functional>
#include <optional>

class InstrumentCompiler;
class SCrpData;
class SEriData;
class SSpData;
class SVesData;
class SWlData;
class SWlDataInfo;

/// Electrode numbers by hub (counted from 0).
using HubsElectrodeNumbers = QMap<quint8, QSet<quint8>>;

/// How a compilation ended. The numbers are those that callers have always tested.
enum class CompileResult : int {
    Success = 0,
    Failure = 1,   ///< The error text says why.
    Cancelled = 2, ///< The operator cancelled the question about enabled electrodes; nothing to say.
};

/// Asks the operator which electrodes are out of order, showing `used` (the electrodes that the schedule
/// uses) checked among `modelElectrodes` (every number of a hub of the model, ascending). Gives the disabled
/// ones, or nothing when the operator cancels.
using EnabledElectrodesQuestion = std::function<std::optional<HubsElectrodeNumbers>(
    const HubsElectrodeNumbers& used, const QList<quint8>& modelElectrodes)>;

/// Turns schedule texts, and the well-logging configuration, into the pending measurements of a session for
/// the model of an instrument compiler. A parse error names the line that caused it; the first one ends the
/// reading. The output is written only on success.
class Compile
{
    Q_DECLARE_TR_FUNCTIONS(Compile)

public:
    Compile() = delete;

    /// Replaces the steps still to measure, in measuring order, and the description (electrode positions
    /// and group names, the rest default). Without a question every electrode is taken as enabled.
    static CompileResult compileEri(const QString& scheduleFile, const InstrumentCompiler& compiler,
                                    QString* error, SEriData* eriData,
                                    const EnabledElectrodesQuestion& question = {});

    /// Replaces the points, AB/2 ascending and then MN/2, and the number of MN/2 groups. Needs no model.
    static CompileResult compileVes(const QString& scheduleFile, QString* error, SVesData* vesData);

    /// Replaces the measuring pattern; pairs with a disabled electrode are left out.
    static CompileResult compileSp(const QString& scheduleFile,
                                   const HubsElectrodeNumbers& disabledElectrodes,
                                   const InstrumentCompiler& compiler, QString* error, SSpData* spData);

    /// Replaces the description with one that holds only the towed array.
    static CompileResult compileCrp(const QString& scheduleFile, const InstrumentCompiler& compiler,
                                    QString* error, SCrpData* crpData);

    /// Slides every enabled probe of the configuration along the cable, one electrode at a time, and moves
    /// the cable up when a probe would leave it; replaces the depths to measure, from the first one upward.
    /// Stores the distance of each move in the configuration of `wlDataInfo`, even when it fails later.
    static CompileResult compileWl(SWlDataInfo& wlDataInfo, const InstrumentCompiler& compiler,
                                   QString* error, SWlData* wlData);
};
