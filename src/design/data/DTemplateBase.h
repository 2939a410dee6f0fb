#pragma once

#include "core/Electrode.h"

#include <QMetaType>
#include <QString>

class QDataStream;

/// The survey line of an ERI template: the instrument model, the stretch of cable in use, the remote
/// electrodes, the spacing and where roll-along starts. A plain value.
///
/// Electrodes along the line have an index from 1: the electrode (hub h, number k) has the index
/// h × perHub() + k, so the electrodes of the next hub follow without a gap.
class DTemplateBase
{
public:
    DTemplateBase() = default;

    void setInstrumentName(const QString& name) { m_instrumentName = name; }
    const QString& instrumentName() const { return m_instrumentName; }

    void setElectrodes(const Electrode& first, const Electrode& rollAlong, const Electrode& last);
    const Electrode& firstElectrode() const { return m_firstElectrode; }
    /// The first of the electrodes that are new on this cable position; the first electrode without
    /// roll-along.
    const Electrode& rollAlongElectrode() const { return m_rollAlongElectrode; }
    const Electrode& lastElectrode() const { return m_lastElectrode; }

    void setElectrodeNumbers(quint8 first, quint8 last, quint8 remote1, quint8 remote2);
    quint8 firstElectrodeNumber() const { return m_firstElectrodeNumber; }
    quint8 lastElectrodeNumber() const { return m_lastElectrodeNumber; }
    quint8 remoteElectrode1() const { return m_remoteElectrode1; }
    quint8 remoteElectrode2() const { return m_remoteElectrode2; }

    /// In centimetres.
    void setElectrodesSpacing(quint16 centimetres) { m_electrodesSpacing = centimetres; }
    quint16 electrodesSpacing() const { return m_electrodesSpacing; }
    /// In metres, single precision as in every coordinate made from it.
    float spacingMetres() const { return float(m_electrodesSpacing) / 100; }

    /// Cable electrodes on one hub, counted in 8 bits as the instrument does.
    quint8 perHub() const { return quint8(m_lastElectrodeNumber - m_firstElectrodeNumber + 1); }

    /// The line index of an electrode, and the electrode of a line index; the hub of the latter may lie
    /// beyond 255, which no electrode address can hold, so it comes as a plain number.
    int lineIndex(const Electrode& electrode) const;
    Electrode electrodeAt(int lineIndex) const;
    bool isBeyondLine(int lineIndex) const;

    /// Steps from the first electrode: 0 for the first one.
    int offset(const Electrode& electrode) const;

    /// The electrode that follows on the line: the next number, or the next hub's first one.
    Electrode next(const Electrode& electrode) const;

    int electrodeCount() const { return offset(m_lastElectrode) + 1; }
    bool hasRollAlong() const { return m_rollAlongElectrode != m_firstElectrode; }
    /// Electrodes from the roll-along electrode to the end of the line.
    int rollAlongCount() const { return offset(m_lastElectrode) - offset(m_rollAlongElectrode) + 1; }

    /// Remote electrodes are known by their number alone.
    bool isRemote(const Electrode& electrode) const;

    /// Whether the base describes a line that can be walked from its first to its last electrode. A base
    /// from a file may not, and then every loop over its electrodes would divide by zero or never end.
    bool isSound() const;

    bool operator==(const DTemplateBase& other) const;
    bool operator!=(const DTemplateBase& other) const { return !(*this == other); }

private:
    QString m_instrumentName;
    Electrode m_firstElectrode{255, 255};
    Electrode m_rollAlongElectrode{255, 255};
    Electrode m_lastElectrode{255, 255};
    quint8 m_firstElectrodeNumber = 255;
    quint8 m_lastElectrodeNumber = 255;
    quint8 m_remoteElectrode1 = 255;
    quint8 m_remoteElectrode2 = 255;
    quint16 m_electrodesSpacing = 0;
};

Q_DECLARE_METATYPE(DTemplateBase)

QDataStream& operator<<(QDataStream& stream, const DTemplateBase& base);
QDataStream& operator>>(QDataStream& stream, DTemplateBase& base);
