/*
 * A row keeps its own copy of the group's name and reports by signal what the operator asked for.
 * Renaming is carried out here; the arrangement and remove buttons only pass the click on.
 */
#include "processing/ui/project/PProjectGroupWidget.h"

#include "core/Brushes.h"
#include "widgets/Style.h"
#include "widgets/dialogs/RenameDialog.h"

PProjectGroupWidget::PProjectGroupWidget(quint8 gx, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_gx(gx)
    , m_name(name)
{
    setupUi(this);
    m_nameLabel->setText(name);
    styleLabel(m_nameLabel, true, false, Qt::AlignLeft | Qt::AlignVCenter, grayBrush.color());
    connect(m_renamePushButton, &QPushButton::clicked, this, &PProjectGroupWidget::rename);
    connect(m_arrangementPushButton, &QPushButton::clicked, this, &PProjectGroupWidget::s_arrangement);
    connect(m_removeToolButton, &QToolButton::clicked, this, &PProjectGroupWidget::s_remove);
}

void PProjectGroupWidget::highlight()
{
    styleLabel(m_nameLabel, true, false, Qt::AlignLeft | Qt::AlignVCenter, greenBrush.color());
}

void PProjectGroupWidget::rename()
{
    RenameDialog dialog(m_name);
    // A cancelled dialog and an unchanged name both end here, so s_rename() is emitted only for a
    // different name.
    if (dialog.exec() != QDialog::Accepted || dialog.text() == m_name)
        return;
    // Set before the signal, because a receiver reads the new name from name().
    m_name = dialog.text();
    m_nameLabel->setText(m_name);
    emit s_rename();
}
