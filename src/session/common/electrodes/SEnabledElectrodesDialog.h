#pragma once

#include "compiler/Compile.h"
#include "core/Electrode.h"
#include "ui_SEnabledElectrodesDialog.h"

#include <QDialog>
#include <QHash>
#include <QMap>

class QCheckBox;
class SConfigureDialog;

/// Takes electrodes out of use before a session: one check box per electrode of every active hub, each with
/// the resistance of the last electrode test. Configure sets a cable or the remote electrodes of a hub at
/// once, optionally up to a resistance limit. Every box starts unchecked.
class SEnabledElectrodesDialog : public QDialog, private Ui::SEnabledElectrodesDialog
{
    Q_OBJECT

public:
    /// The numbers of one hub's electrodes, in any order. Needs a connected instrument.
    explicit SEnabledElectrodesDialog(const QList<quint8>& electrodes, QWidget* parent = nullptr);

    /// Checks the boxes of these electrodes; others keep their state.
    void setEnabledElectrodes(const HubsElectrodeNumbers& electrodes);

    /// The electrodes left unchecked; a hub whose boxes are all checked has no entry.
    HubsElectrodeNumbers disabledElectrodes() const;

private:
    void configure();
    void configureElectrodes(quint8 hub, bool checked, float maximumResistance,
                             const std::function<bool(quint8)>& touches);

    QMap<Electrode, QCheckBox*> m_electrodesCheckBoxes;
    SConfigureDialog* m_configureDialog = nullptr;
    quint8 m_remoteElectrode1;
    quint8 m_remoteElectrode2;
    quint8 m_firstElectrode;
    quint8 m_cable1End;
    quint8 m_cable2Start;
    quint8 m_lastElectrode;
};

/// The question that an interactive compilation asks, in this dialog.
EnabledElectrodesQuestion enabledElectrodesQuestion();
