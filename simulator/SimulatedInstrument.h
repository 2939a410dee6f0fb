#pragma once

#include "core/Electrode.h"
#include "link/protocol/Measurements.h"
#include "link/protocol/Report.h"
#include "link/protocol/Task.h"
#include "link/protocol/tasks/SettingsTask.h"
#include "models/Instrument.h"
#include "simulator/Ground.h"

#include <QString>

#include <memory>
#include <random>

class EriReport;
class EriTask;
class LabTask;
class SpTask;

/// How the simulated instrument is set up.
struct SimulatorOptions
{
    /// A model name, as the instrument reports it.
    QString model = QStringLiteral("Dunel");
    /// In metres between neighbouring electrodes of the line; the hubs continue it.
    double spacing = 1;
    Ground ground = Ground::twoLayers(50, 4, 500);
    /// Answer at once, instead of after the time that the measuring settings imply.
    bool fast = false;
    /// The standard deviation of every sample, relative to its signal. 0 gives exact readings.
    double noise = 0.002;
};

/// The reply to one task, and how long the instrument works on it.
struct Answer
{
    std::unique_ptr<Report> report;
    int duration = 0; ///< In milliseconds.
};

/// What the instrument does with each task, without the link. It keeps the measuring settings and the active
/// hubs between tasks. Electrodes lie evenly on a line, the remote ones at infinity; readings follow from the
/// ground by physics: alternating pulses, a self-potential with linear drift and a decaying pause signal.
class SimulatedInstrument
{
public:
    /// Null when no model has the options' name.
    static std::unique_ptr<SimulatedInstrument> create(const SimulatorOptions& options);

    /// The reply is an error report for what the model lacks or for settings it does not offer.
    Answer answer(const Task& task);

    /// The tasks that take measuring time and that Cancel stops.
    static bool isMeasuring(MessageType type);

    /// The settings in force: those last sent, or the model's defaults.
    const SettingsTask& settings() const { return m_settings; }

    /// How many hubs it drives: 1, the main unit alone, until a Hubs task says otherwise.
    quint8 activeHubs() const { return m_activeHubs; }

    const Instrument& model() const { return *m_model; }
    const SimulatorOptions& options() const { return m_options; }

    /// The settings before any have been sent.
    static SettingsTask defaultSettings(const Instrument& model);

    /// In ohms: the grounding resistance of one electrode.
    static float contactResistance(const Electrode& electrode);

private:
    /// What the transmitter puts out: millivolts and milliamperes.
    struct Drive
    {
        double voltage = 0;
        double current = 0;
    };

    /// What one receiver channel sees: the pulse amplitude and the self-potential (mV), and its drift
    /// (mV/ms).
    struct Channel
    {
        double amplitude = 0;
        double offset = 0;
        double drift = 0;
    };

    /// The samples of a measurement so far.
    struct Train
    {
        TimeStamps pulseStamps;
        TimeStamps pauseStamps;
        SampleStacks currentPulses;
        SampleStacks currentPauses;
        SampleStacks voltagePulses;
        SampleStacks voltagePauses;
        ChannelSampleStacks inputPulses;
        ChannelSampleStacks inputPauses;

        void fill(EriReport& report) const;
    };

    SimulatedInstrument(const SimulatorOptions& options, std::unique_ptr<Instrument> model);

    Answer answerEri(const EriTask& task);
    /// Pulse `index`, counted from 0, and the pause after it.
    void addPulse(Train& train, int index, const Drive& drive, const QMap<quint8, Channel>& channels);
    /// Whether the settings are met after this many stackings.
    bool isEnough(const Train& train, int stackings) const;
    Answer answerSp(const SpTask& task);
    Answer answerLab(const LabTask& task);
    Answer answerSettings(const SettingsTask& task);
    Answer answerOther(const Task& task);

    /// Why the model cannot take these electrodes and channels; empty when it can.
    QString refusal(const QList<Electrode>& electrodes, const QList<quint8>& channels) const;
    QString settingsRefusal(const SettingsTask& task) const;

    bool isRemote(const Electrode& electrode) const;
    /// In metres along the line.
    double position(const Electrode& electrode) const;
    /// In millivolts per milliampere between M and N for a current from A to B.
    double transfer(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n) const;
    /// Whether the channel is a sounding's: its potential electrodes are set out by hand and wired to the
    /// two remote outputs, so their place is not that of the line. A towed array, which shares the option
    /// flag, names electrodes of the line and reads by their places like any other task.
    bool isSounding(const EriTask& task, const ElectrodePair& mn) const;
    /// In millivolts per milliampere: what every sounding's channel reads, whatever its AB/2 and MN/2.
    double soundingTransfer() const;
    /// In millivolts.
    double selfPotential(const Electrode& electrode) const;
    // In milliseconds.
    double samplePeriod() const;
    double pulseLength() const;
    double cycleLength() const; ///< A pulse and its pause.
    /// The value with the options' noise, relative to `scale`.
    float noisy(double value, double scale);

    SimulatorOptions m_options;
    std::unique_ptr<Instrument> m_model;
    SettingsTask m_settings;
    quint8 m_activeHubs = 1;
    std::mt19937 m_random;
};
