/*
 * Fills an information page from values pushed in through setters and opens a dialog for one
 * chosen error record. The setters can be called in any order. The combo box and m_errorRecords
 * are filled together in setErrorRecords, so that a combo index is also the index of its record
 * when the button is clicked.
 */
#include "session/common/status/SMiscWidget.h"

#include "link/ui/SErrorDialog.h"
#include "session/common/status/SGpsDataWidget.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"

SMiscWidget::SMiscWidget(QWidget* parent)
    : QWidget(parent)
    , m_gpsDataWidget(new SGpsDataWidget())
{
    // The labels, the frame and the button used below exist only after this call.
    setupUi(this);
    for (QLabel* label : {m_instrumentLabel, m_scheduleLabel}) {
        styleLabel(label, true, false, Qt::AlignCenter, Qt::transparent);
        label->setMinimumWidth(10 * checkBoxHeight());
        label->setText("?");
    }
    setFramed(m_gpsFrame, true);
    styleLabel(m_gpsTextLabel, true, false, Qt::AlignLeft | Qt::AlignVCenter, Qt::green);
    m_viewPushButton->setEnabled(false);
    m_gpsFrame->layout()->addWidget(m_gpsDataWidget);
    // The handler is not declared as a slot, so the connection by name in setupUi does not find it
    // and it is connected here.
    connect(m_viewPushButton, &QPushButton::clicked, this, &SMiscWidget::on_viewPushButtonClicked);
}

void SMiscWidget::setInstrumentName(const QString& name)
{
    // An empty name leaves the "?" of the constructor, or the last name set, on screen.
    if (!name.isEmpty())
        m_instrumentLabel->setText(name);
}

void SMiscWidget::setScheduleFileName(const QString& fileName)
{
    if (!fileName.isEmpty())
        m_scheduleLabel->setText(fileName);
}

void SMiscWidget::setErrorRecords(const QList<ErrorRecord>& records)
{
    m_errorRecords = records;
    m_errorRecordComboBox->clear();
    for (int i = 0; i < records.size(); ++i)
        m_errorRecordComboBox->addItem(QString::number(i + 1));
    // Three records give the entries 1 to 3 and select index 2. An empty list gives -1, which a
    // combo box takes as no selection.
    m_errorRecordComboBox->setCurrentIndex(records.size() - 1);
    m_viewPushButton->setEnabled(!records.isEmpty());
}

void SMiscWidget::setGeoPosition(const QGeoPositionInfo& position)
{
    m_gpsDataWidget->setGeoPosition(position);
}

void SMiscWidget::on_viewPushButtonClicked()
{
    // The index is -1 while the combo box is empty.
    const int index = m_errorRecordComboBox->currentIndex();
    if (index < 0 || index >= m_errorRecords.size())
        return;
    SErrorDialog dialog(m_errorRecords[index].first, m_errorRecords[index].second);
    dialog.exec();
}
