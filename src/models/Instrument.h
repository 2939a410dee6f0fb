#pragma once

#include <QSet>
#include <QStringList>
#include <QVector>

#include <memory>

/// What one instrument model can do. It has no state: every answer is a constant of the model, and the rest
/// of the program asks here instead of testing for a model by name.
class Instrument
{
public:
    /// The constants in which the models differ.
    struct Description
    {
        QString name;
        quint8 channelCount;
        quint8 lastElectrode;
        quint8 hubCount;
        quint8 sectionCount;
        quint16 highestOutputPower;   ///< In watts.
        quint16 highestOutputVoltage; ///< In volts.
        bool supportsKr7700t;
    };

    /// Null unless `name` is exactly the name of a model.
    static std::unique_ptr<Instrument> create(const QString& name);

    /// The models offered for survey design. The rarer ones appear only when the working directory holds a
    /// marker file of their name, which is looked for once per run.
    static const QStringList& names();

    /// In volts: the only output voltage of a well-logging session, whatever the model.
    static constexpr quint16 wellLoggingOutputVoltage() { return 36; }

    virtual ~Instrument() = default;

    QString name() const { return description().name; }

    /// How many potential pairs are measured at once.
    quint8 channelCount() const { return description().channelCount; }

    // Electrode numbers are the same on every hub.
    quint8 firstElectrode() const { return 1; }
    quint8 lastElectrode() const { return description().lastElectrode; }
    quint8 remoteElectrode1() const { return firstElectrode() - 1; }
    quint8 remoteElectrode2() const { return lastElectrode() + 1; }
    quint8 hubCount() const { return description().hubCount; }

    /// Every number that can be addressed on a hub, the remote electrodes included. GUI thread only.
    const QSet<quint8>& electrodes() const;

    /// Into how many equal cable sections the electrodes of a hub are divided.
    quint8 sectionCount() const { return description().sectionCount; }

    // The choices for a measuring setting, ascending, and the position of the default among them.
    void maximumOutputPowers(QVector<quint16>& values, quint16& defaultIndex) const; ///< In watts.
    void outputVoltages(QVector<quint16>& values, quint16& defaultIndex) const;      ///< In volts.
    void pauseDelays(QVector<quint16>& values, quint16& defaultIndex) const;         ///< In milliseconds.
    void pauseSamples(QVector<quint16>& values, quint16& defaultIndex) const;
    void pulseDelays(QVector<quint16>& values, quint16& defaultIndex) const; ///< In milliseconds.
    void pulseSamples(QVector<quint16>& values, quint16& defaultIndex) const;
    void selfPotentialSamples(QVector<quint16>& values, quint16& defaultIndex) const;

    /// Whether it can drive the external KR-7700T transmitter.
    bool supportsKr7700t() const { return description().supportsKr7700t; }

    bool isValidHub(int hub) const { return hub >= 0 && hub < hubCount(); }
    bool isValidElectrode(int electrode) const;

private:
    virtual const Description& description() const = 0;
};
