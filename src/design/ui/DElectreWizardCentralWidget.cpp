/*
 * Converts a chosen ELECTRE sequence into a schedule file. The instrument selected in the added
 * combo box supplies the remote electrode numbers, a dialog settles their roles, and the converted
 * bytes stay in memory until the user names a file. Each step can end the import before anything
 * is written.
 */
#include "design/ui/DElectreWizardCentralWidget.h"

#include "compiler/Electre.h"
#include "core/Constants.h"
#include "core/Paths.h"
#include "core/SettingsStore.h"
#include "design/ui/DRemoteElectrodesDialog.h"
#include "models/Instrument.h"
#include "widgets/RememberedChoice.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/MsgBox.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The constructor and destructor must use the same name, or the instrument choice would not be
// found again.
const char storeName[] = "DElectreWizardCentralWidget";

} // namespace

DElectreWizardCentralWidget::DElectreWizardCentralWidget(QWidget* parent)
    : FileListCentralWidget(tr("Import ELECTRE sequence"),
                            {electreDirectory, txtExtension, tr("ELECTRE sequences")}, parent)
    , m_instrumentTextLabel(new QLabel(tr("Instrument:"), this))
    , m_instrumentComboBox(new QComboBox(this))
{
    m_instrumentTextLabel->setObjectName("m_instrumentTextLabel");
    m_instrumentComboBox->setObjectName("m_instrumentComboBox");
    m_buttonsLayout->addWidget(m_instrumentTextLabel);
    m_buttonsLayout->addWidget(m_instrumentComboBox);
    setTabOrder(m_okPushButton, m_instrumentComboBox);
    m_instrumentComboBox->addItems(Instrument::names());
    // Restoring comes after the names are added, because an empty combo box has nothing to select.
    restoreChoice(SettingsStore(storeName), m_instrumentComboBox);
}

DElectreWizardCentralWidget::~DElectreWizardCentralWidget()
{
    SettingsStore store(storeName);
    storeChoice(store, m_instrumentComboBox);
}

void DElectreWizardCentralWidget::importSequence(const QString& sequenceFile)
{
    const std::unique_ptr<Instrument> instrument = Instrument::create(m_instrumentComboBox->currentText());
    if (!instrument)
        return;
    DRemoteElectrodesDialog question(instrument->remoteElectrode1(), instrument->remoteElectrode2());
    if (question.exec() != QDialog::Accepted)
        return;

    QString error;
    QByteArray schedule;
    // The conversion runs before the save dialog, so a faulty sequence is reported without asking
    // for a file name.
    if (!Electre::sequenceToSchedule(sequenceFile, *instrument, question.xabymn(), &error, &schedule)) {
        showMessage(error);
        return;
    }
    // The result is discarded because nothing here depends on whether the file was saved.
    static_cast<void>(SaveFlow::saveAs(schedulesDirectory, bareFileName(sequenceFile, txtExtension),
                                       eriScheduleExtension,
                                       [&](const QString& path) { return writeBytes(path, schedule); }));
}
