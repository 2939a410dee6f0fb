#pragma once

#include "core/storage/LongTerm.h"

#include <QList>
#include <QPair>
#include <QVector>

/// The recorded waveform of one quantity in one measuring step: the samples of every pulse and of every pause
/// (pulses alternate in polarity) with their start times in ms, and the stacked, drift-free pulse and pause
/// curves made from them. Values are mA, V or mV, as the quantity is.
class PSignal : public Persistent
{
public:
    /// One sample and whether it is used; every sample is used, the flags are kept with the file.
    using Samples = QVector<QPair<float, bool>>;

    quint8 sampleRate() const { return m_sampleRate; }
    quint16 pulseDelay() const { return m_pulseDelay; }
    quint16 pauseDelay() const { return m_pauseDelay; }
    const QVector<quint32>& pulseSamplesBeginningsTimeStamps() const
    {
        return m_pulseSamplesBeginningsTimeStamps;
    }
    const QVector<quint32>& pauseSamplesBeginningsTimeStamps() const
    {
        return m_pauseSamplesBeginningsTimeStamps;
    }
    const QList<Samples>& pulseSamplesEnabled() const { return m_pulseSamplesEnabled; }
    const QList<Samples>& pauseSamplesEnabled() const { return m_pauseSamplesEnabled; }
    const QVector<float>& reconstructedPulseSamples() const { return m_reconstructedPulseSamples; }
    const QVector<float>& reconstructedPauseSamples() const { return m_reconstructedPauseSamples; }

    // These leave the reconstructed curves as they are.
    void setSampleRate(quint8 sampleRate) { m_sampleRate = sampleRate; }
    void setPulseDelay(quint16 pulseDelay) { m_pulseDelay = pulseDelay; }
    void setPauseDelay(quint16 pauseDelay) { m_pauseDelay = pauseDelay; }
    void setPulseSamplesBeginningsTimeStamps(const QVector<quint32>& timeStamps);
    void setPauseSamplesBeginningsTimeStamps(const QVector<quint32>& timeStamps);
    void setPulseSamplesEnabled(const QList<Samples>& samples) { m_pulseSamplesEnabled = samples; }
    void setPauseSamplesEnabled(const QList<Samples>& samples) { m_pauseSamplesEnabled = samples; }

    /// The mean amplitude of every run of three consecutive pulses, per sample index, with the polarity of
    /// the first pulse. Empty for fewer than three pulses.
    void reconstructPulseSamples();
    void reconstructPauseSamples();

protected:
    void listMembers(MemberMap& map) override;
    /// Makes the curves that the file lacks.
    void postLoad() override;

private:
    quint8 m_sampleRate = 0;  ///< Samples per second.
    quint16 m_pulseDelay = 0; ///< 0 when unknown; the project fills it in.
    quint16 m_pauseDelay = 0;
    QVector<quint32> m_pulseSamplesBeginningsTimeStamps;
    QVector<quint32> m_pauseSamplesBeginningsTimeStamps;
    QList<Samples> m_pulseSamplesEnabled;
    QList<Samples> m_pauseSamplesEnabled;
    QVector<float> m_reconstructedPulseSamples;
    QVector<float> m_reconstructedPauseSamples;
};
