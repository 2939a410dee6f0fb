/*
 * Carries the parameters of one contact-to-contact measurement as plain values. The setters store
 * what they are given, and the private fields() ties all seven members into one tuple of
 * references for the base TaskOf. Until its setter runs, a member holds zero or false.
 */
#pragma once

#include "link/protocol/Task.h"

/// One measurement of the service mode, between two contacts.
class HiddenTask final : public TaskOf<HiddenTask, MessageType::Hidden>
{
public:
    bool insulation() const { return m_insulation; }
    void setInsulation(bool insulation) { m_insulation = insulation; }

    quint8 firstPin() const { return m_firstPin; }
    void setFirstPin(quint8 firstPin) { m_firstPin = firstPin; }

    quint8 secondPin() const { return m_secondPin; }
    void setSecondPin(quint8 secondPin) { m_secondPin = secondPin; }

    /// In milliseconds.
    quint16 pulseDuration() const { return m_pulseDuration; }
    void setPulseDuration(quint16 pulseDuration) { m_pulseDuration = pulseDuration; }

    /// Interpreted only by the instrument.
    quint16 count() const { return m_count; }
    void setCount(quint16 count) { m_count = count; }

    /// In millivolts.
    float outputVoltage() const { return m_outputVoltage; }
    void setOutputVoltage(float outputVoltage) { m_outputVoltage = outputVoltage; }

    /// In ohms.
    float targetResistance() const { return m_targetResistance; }
    void setTargetResistance(float targetResistance) { m_targetResistance = targetResistance; }

private:
    friend TaskOf;

    // Self is deduced as const or non-const, so this one list gives read-only references for a
    // const task and writable ones otherwise.
    template <class Self>
    static auto fields(Self& self)
    {
        // The tuple has positions and no names: the two pins share a type, so swapping them here
        // would still compile.
        return std::tie(self.m_insulation, self.m_firstPin, self.m_secondPin, self.m_pulseDuration,
                        self.m_count, self.m_outputVoltage, self.m_targetResistance);
    }

    bool m_insulation = false;
    quint8 m_firstPin = 0;
    quint8 m_secondPin = 0;
    quint16 m_pulseDuration = 0;
    quint16 m_count = 0;
    float m_outputVoltage = 0;
    float m_targetResistance = 0;
};
