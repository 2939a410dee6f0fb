/*
 * Gathers the parameters of seventeen kinds of test in one flat task, so that a single message
 * type serves them all. The mode says which test is meant, and the other members are its
 * arguments. A caller sets the mode and the members that this mode uses; the rest keep their zero,
 * false or empty defaults. The private fields() exposes all fourteen members to the base TaskOf,
 * whatever the mode is.
 */
#pragma once

#include "link/protocol/Task.h"

// The numbers are written out and the underlying type is fixed at 32 bits, so reordering the names
// or adding one at the end changes no existing value. Zero is no mode.
enum class LabMode : qint32 {
    Garland = 1,
    Measure = 2,
    SwitchMatrix = 3,
    Toggle = 4,
    TransmitterControllerPulses = 5,
    TransmitterPulses = 6,
    CableInsulationTest = 7,
    CableIntegrityTest = 8,
    FullSwitchTest = 9,
    MultiHubSwitchTest = 10,
    PanelConnectorsTest = 11,
    QuickSwitchTest = 12,
    ReceiverCalibrationTest = 13,
    ReceiverPolarityTest = 14,
    SwitchRecoveryTest = 15,
    TransmitterControllerTest = 16,
    TransmitterTest = 17,
};

/// Cells of the switch matrix: row, counted from 0, and electrode number.
using MatrixCells = QVector<QPair<quint8, quint8>>;

/// One engineering or diagnostic test. Each mode uses only some of the fields.
class LabTask final : public TaskOf<LabTask, MessageType::Lab>
{
public:
    LabMode mode() const { return m_mode; }
    void setMode(LabMode mode) { m_mode = mode; }

    const MatrixCells& matrixCells() const { return m_matrixCells; }
    void setMatrixCells(const MatrixCells& matrixCells) { m_matrixCells = matrixCells; }

    /// Counted from 0.
    const QVector<quint8>& matrixOffRows() const { return m_matrixOffRows; }
    void setMatrixOffRows(const QVector<quint8>& matrixOffRows) { m_matrixOffRows = matrixOffRows; }

    /// Counted from 0.
    quint8 hub() const { return m_hub; }
    void setHub(quint8 hub) { m_hub = hub; }

    quint8 device() const { return m_device; }
    void setDevice(quint8 device) { m_device = device; }

    quint8 firstElectrode() const { return m_firstElectrode; }
    void setFirstElectrode(quint8 firstElectrode) { m_firstElectrode = firstElectrode; }

    quint8 lastElectrode() const { return m_lastElectrode; }
    void setLastElectrode(quint8 lastElectrode) { m_lastElectrode = lastElectrode; }

    quint16 cycles() const { return m_cycles; }
    void setCycles(quint16 cycles) { m_cycles = cycles; }

    /// In milliseconds.
    quint16 pulse() const { return m_pulse; }
    // Sixteen bits hold at most 65535 ms, about 65.5 s; a larger argument wraps on conversion, so
    // 70000 would be stored as 4464.
    void setPulse(quint16 pulse) { m_pulse = pulse; }

    /// In milliseconds.
    quint16 pause() const { return m_pause; }
    void setPause(quint16 pause) { m_pause = pause; }

    quint16 samples() const { return m_samples; }
    void setSamples(quint16 samples) { m_samples = samples; }

    /// A step of the transmitter's voltage scale.
    quint16 voltageIndex() const { return m_voltageIndex; }
    void setVoltageIndex(quint16 voltageIndex) { m_voltageIndex = voltageIndex; }

    /// False asks for the receiver's raw codes.
    bool calibrated() const { return m_calibrated; }
    void setCalibrated(bool calibrated) { m_calibrated = calibrated; }

    bool fiveHundredHertz() const { return m_fiveHundredHertz; }
    void setFiveHundredHertz(bool fiveHundredHertz) { m_fiveHundredHertz = fiveHundredHertz; }

private:
    friend TaskOf;

    template <class Self>
    static auto fields(Self& self)
    {
        // Four quint8 and then five quint16 members stand side by side, so an exchange within
        // either group would compile and silently give the values other meanings.
        return std::tie(self.m_mode, self.m_matrixCells, self.m_matrixOffRows, self.m_hub, self.m_device,
                        self.m_firstElectrode, self.m_lastElectrode, self.m_cycles, self.m_pulse,
                        self.m_pause, self.m_samples, self.m_voltageIndex, self.m_calibrated,
                        self.m_fiveHundredHertz);
    }

    // Value-initialised to 0, which is no enumerator, so a task names no test until setMode() is
    // called.
    LabMode m_mode{};
    MatrixCells m_matrixCells;
    QVector<quint8> m_matrixOffRows;
    quint8 m_hub = 0;
    quint8 m_device = 0;
    quint8 m_firstElectrode = 0;
    quint8 m_lastElectrode = 0;
    quint16 m_cycles = 0;
    quint16 m_pulse = 0;
    quint16 m_pause = 0;
    quint16 m_samples = 0;
    quint16 m_voltageIndex = 0;
    bool m_calibrated = false;
    bool m_fiveHundredHertz = false;
};
