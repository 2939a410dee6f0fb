#pragma once

#include <QObject>
#include <QPoint>
#include <qwt_picker_machine.h>

/// The polygon rules of the plot views: each left click adds a corner, and a click close to the first corner
/// closes the polygon (it stays as the last corner). Neither a double click nor another button ends it, so a
/// slip of the hand does not select half a polygon.
class PPickerPolygonMachine : public QObject, public QwtPickerPolygonMachine
{
    Q_OBJECT

public:
    explicit PPickerPolygonMachine(QObject* parent = nullptr);

    QList<Command> transition(const QwtEventPattern& pattern, const QEvent* event) override;

    /// In pixels, in x and in y alike: half a check-box height.
    int closeDistance() const { return m_closeDistance; }

signals:
    /// On every move while drawing: whether a click here would close the polygon.
    void s_close(bool close);

private:
    bool isCloseToFirst(const QPoint& point) const;

    QPoint m_firstPoint;
    QPoint m_lastPoint;
    int m_closeDistance;
};
