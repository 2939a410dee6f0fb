/*
 * Translates mouse events on a plot canvas into Qwt picker commands, with the idle or drawing
 * state deciding what a left press means. Presses and moves share one closeness test, so the
 * signal sent on a move agrees with what a press at that place would do.
 */
#include "processing/ui/views/PPickerPolygonMachine.h"

#include "widgets/Measures.h"

#include <QMouseEvent>
#include <qwt_event_pattern.h>

#include <climits>
#include <cmath>

namespace {

const QPoint noPoint(INT_MAX, INT_MAX);

enum State { Idle = 0, Drawing = 1 };

} // namespace

// The distance is rounded to whole pixels: a box 13 high gives 6.5, hence 7. The test is strict,
// so offsets up to 6 count as close.
PPickerPolygonMachine::PPickerPolygonMachine(QObject* parent)
    : QObject(parent)
    , m_firstPoint(INT_MIN, INT_MIN)
    , m_lastPoint(noPoint)
    , m_closeDistance(int(std::floor(float(checkBoxHeight()) * 0.5f + 0.5f)))
{
    setState(Idle);
}

bool PPickerPolygonMachine::isCloseToFirst(const QPoint& point) const
{
    // In 64 bits: the corners start at the ends of the int range.
    return std::abs(qint64(point.x()) - m_firstPoint.x()) < m_closeDistance &&
           std::abs(qint64(point.y()) - m_firstPoint.y()) < m_closeDistance;
}

QList<QwtPickerMachine::Command> PPickerPolygonMachine::transition(const QwtEventPattern& pattern,
                                                                   const QEvent* event)
{
    QList<Command> commands;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouseEvent = static_cast<const QMouseEvent*>(event);
        if (!pattern.mouseMatch(QwtEventPattern::MouseSelect1, mouseEvent))
            break;
        const QPoint position = mouseEvent->localPos().toPoint();
        if (state() == Idle) {
            // Qwt's Move shifts the last point, so the second Append supplies one to follow the
            // cursor while the first stays fixed.
            commands << Begin << Append << Append;
            setState(Drawing);
            m_firstPoint = m_lastPoint = position;
        } else if (position != m_lastPoint) {
            m_lastPoint = position;
            commands << Append;
            // The corner is appended before this test, so End comes after the closing point has
            // joined the selection.
            if (isCloseToFirst(m_lastPoint)) {
                commands << End;
                setState(Idle);
                m_firstPoint = m_lastPoint = noPoint;
            }
        }
        break;
    }
    case QEvent::MouseMove:
        if (state() == Drawing) {
            commands << Move;
            emit s_close(isCloseToFirst(static_cast<const QMouseEvent*>(event)->localPos().toPoint()));
        }
        break;
    default:
        break;
    }
    return commands;
}
