#pragma once

#include "core/storage/LongTerm.h"

#include <QColor>
#include <QDateTime>
#include <QVector3D>

#include <cfloat>

/// One row of a project: one quadripole A-B-M-N as measured on one receiver channel in one step, with its
/// geometry, its values and how it is shown. FLT_MAX marks a value not computed yet, 255 an index not set.
///
/// Units: metres, mA, V (output), mV (input), Ohm*m, mV/V, percent, W and Ohm.
class PLine : public Persistent
{
public:
    bool isActive() const { return m_active; }
    bool isEnabled() const { return m_enabled; }
    bool isInside() const { return m_inside; }
    bool isMarked() const { return m_marked; }
    const QDateTime& timeStamp() const { return m_timeStamp; }
    quint8 arrangement() const { return m_arrangement; }
    /// Counted from 1.
    quint8 receiverChannel() const { return m_receiverChannel; }
    quint8 aHub() const { return m_aHub; }
    quint8 bHub() const { return m_bHub; }
    quint8 mHub() const { return m_mHub; }
    quint8 nHub() const { return m_nHub; }
    quint8 aElectrode() const { return m_aElectrode; }
    quint8 bElectrode() const { return m_bElectrode; }
    quint8 mElectrode() const { return m_mElectrode; }
    quint8 nElectrode() const { return m_nElectrode; }
    const QVector3D& aElectrodePosition() const { return m_aElectrodePosition; }
    const QVector3D& bElectrodePosition() const { return m_bElectrodePosition; }
    const QVector3D& mElectrodePosition() const { return m_mElectrodePosition; }
    const QVector3D& nElectrodePosition() const { return m_nElectrodePosition; }
    const QVector3D& focus() const { return m_focus; }
    float geometricFactor() const { return m_geometricFactor; }
    float outputCurrent() const { return m_outputCurrent; }
    float outputVoltage() const { return m_outputVoltage; }
    float outputPower() const { return m_outputPower; }
    float outputResistance() const { return m_outputResistance; }
    float inputVoltage() const { return m_inputVoltage; }
    float resistivity() const { return m_resistivity; }
    float chargeability() const { return m_chargeability; }
    float coefficientOfVariation() const { return m_coefficientOfVariation; }
    /// The value of the project's shown-value choice; not stored.
    float targetValue() const { return m_targetValue; }
    /// The colour of the shown value on the project's scale; white outside the scope, black at or below 0,
    /// and no colour (invalid) inside it when the shown value was not measured.
    const QColor& color() const { return m_color; }
    quint32 sxOutputCurrent() const { return m_sxOutputCurrent; }
    quint32 sxOutputVoltage() const { return m_sxOutputVoltage; }
    quint32 sxInputVoltage() const { return m_sxInputVoltage; }

    void setActive(bool active) { m_active = active; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setInside(bool inside) { m_inside = inside; }
    void setMarked(bool marked) { m_marked = marked; }
    void setTimeStamp(const QDateTime& timeStamp) { m_timeStamp = timeStamp; }
    void setArrangement(quint8 arrangement) { m_arrangement = arrangement; }
    void setReceiverChannel(quint8 receiverChannel) { m_receiverChannel = receiverChannel; }
    void setAHub(quint8 hub) { m_aHub = hub; }
    void setBHub(quint8 hub) { m_bHub = hub; }
    void setMHub(quint8 hub) { m_mHub = hub; }
    void setNHub(quint8 hub) { m_nHub = hub; }
    void setAElectrode(quint8 electrode) { m_aElectrode = electrode; }
    void setBElectrode(quint8 electrode) { m_bElectrode = electrode; }
    void setMElectrode(quint8 electrode) { m_mElectrode = electrode; }
    void setNElectrode(quint8 electrode) { m_nElectrode = electrode; }
    void setAElectrodePosition(const QVector3D& position) { m_aElectrodePosition = position; }
    void setBElectrodePosition(const QVector3D& position) { m_bElectrodePosition = position; }
    void setMElectrodePosition(const QVector3D& position) { m_mElectrodePosition = position; }
    void setNElectrodePosition(const QVector3D& position) { m_nElectrodePosition = position; }
    void setFocus(const QVector3D& focus) { m_focus = focus; }
    void setGeometricFactor(float value) { m_geometricFactor = value; }
    void setOutputCurrent(float value) { m_outputCurrent = value; }
    void setOutputVoltage(float value) { m_outputVoltage = value; }
    void setOutputPower(float value) { m_outputPower = value; }
    void setOutputResistance(float value) { m_outputResistance = value; }
    void setInputVoltage(float value) { m_inputVoltage = value; }
    /// May be negative.
    void setResistivity(float value) { m_resistivity = value; }
    /// Stores the absolute value.
    void setChargeability(float value);
    void setCoefficientOfVariation(float value) { m_coefficientOfVariation = value; }
    void setColor(const QColor& color) { m_color = color; }
    void setSxOutputCurrent(quint32 sx) { m_sxOutputCurrent = sx; }
    void setSxOutputVoltage(quint32 sx) { m_sxOutputVoltage = sx; }
    void setSxInputVoltage(quint32 sx) { m_sxInputVoltage = sx; }

    /// Takes the target value for a shown-value identifier: 0 resistivity, 1 chargeability, 2 coefficient of
    /// variation, 3 absolute input voltage, 4 output current, 5 output voltage, 6 output power. Any other
    /// leaves it as it is.
    void setTarget(int target);

protected:
    void listMembers(MemberMap& map) override;

private:
    static constexpr quint8 unset = 255;
    static inline const QVector3D unknownPosition{FLT_MAX, FLT_MAX, FLT_MAX};

    bool m_active = false;
    bool m_enabled = false;
    bool m_inside = false;
    bool m_marked = false;
    QDateTime m_timeStamp;
    quint8 m_arrangement = unset;
    quint8 m_receiverChannel = unset;
    quint8 m_aHub = unset;
    quint8 m_bHub = unset;
    quint8 m_mHub = unset;
    quint8 m_nHub = unset;
    quint8 m_aElectrode = unset;
    quint8 m_bElectrode = unset;
    quint8 m_mElectrode = unset;
    quint8 m_nElectrode = unset;
    QVector3D m_aElectrodePosition = unknownPosition;
    QVector3D m_bElectrodePosition = unknownPosition;
    QVector3D m_mElectrodePosition = unknownPosition;
    QVector3D m_nElectrodePosition = unknownPosition;
    QVector3D m_focus = unknownPosition;
    float m_geometricFactor = FLT_MAX;
    float m_outputCurrent = FLT_MAX;
    float m_outputVoltage = FLT_MAX;
    float m_outputPower = FLT_MAX;
    float m_outputResistance = FLT_MAX;
    float m_inputVoltage = FLT_MAX;
    float m_resistivity = FLT_MAX;
    float m_chargeability = FLT_MAX;
    float m_coefficientOfVariation = FLT_MAX;
    float m_targetValue = FLT_MAX;
    QColor m_color = Qt::transparent;
    quint32 m_sxOutputCurrent = 0;
    quint32 m_sxOutputVoltage = 0;
    quint32 m_sxInputVoltage = 0;
};
