#pragma once

#include "processing/data/PData.h"

#include <QSet>
#include <QWidget>

/// Base of the views of the processing window. A view redraws from the data it is given and never changes
/// it: every edit or dialog it wants is a request, one of the signals below, that the window turns into an
/// undoable command. Line keys (lx) and group keys (gx) are those of PData.
class PViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PViewWidget(QWidget* parent = nullptr);

    /// Called with the complete state after every change of the working copy.
    virtual void setData(PData data) = 0;

signals:
    /// Switch the groups on or off.
    void s_active(QSet<quint8> gxs, bool active);
    /// Copy the lines to the clipboard.
    void s_copy(QSet<quint32> lxs);
    void s_enable(QSet<quint32> lxs, bool enable);
    void s_mark(QSet<quint32> lxs, bool mark);
    /// Show the information of one group.
    void s_info(uchar gx);
    /// Move the scope to this box.
    void s_scope(PScope scope);
    /// Make one group the only active one.
    void s_solo(uchar gx);
    /// Show the recorded signals of one line.
    void s_signals(uint lx);
    /// Recolour and redraw every view.
    void s_update();
};

Q_DECLARE_METATYPE(PScope)
