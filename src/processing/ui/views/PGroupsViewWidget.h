#pragma once

#include "processing/ui/views/PViewWidget.h"
#include "ui_PGroupsViewWidget.h"

#include <QMap>

class PGroupWidget;

/// The Groups tab: one row per data group, in key order, to switch it on or off, make it the only one
/// switched on, or ask for its information; All switches every group on. The rows are made from the first
/// data, since the groups of an open project do not change.
class PGroupsViewWidget : public PViewWidget, private Ui::PGroupsViewWidget
{
    Q_OBJECT

public:
    explicit PGroupsViewWidget(QWidget* parent = nullptr);

    void setData(PData data) override;

private:
    void addRow(quint8 gx, const QString& name, bool active);
    void activateAll();

    QMap<quint8, PGroupWidget*> m_gxGroupWidgets;
};
