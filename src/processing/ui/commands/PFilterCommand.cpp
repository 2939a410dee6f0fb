#include "processing/ui/commands/PFilterCommand.h"

#include "processing/ui/PWorkSpace.h"

#include <QObject>

PFilterCommand::PFilterCommand(PWorkSpace* workSpace, const QVector<PFilter>& filters, bool andLogic,
                               bool remove, const QString& source, QUndoCommand* parent)
    : PUndoCommand(workSpace, source, parent)
    , m_filters(filters)
    , m_andLogic(andLogic)
    , m_remove(remove)
{
    QStringList rules;
    for (const PFilter& filter : m_filters)
        rules.append(filter.text());
    const QString joint = andLogic ? QObject::tr("and") : QObject::tr("or");
    setText(QString("%1: %2%3")
                .arg(m_source, remove ? QObject::tr("Remove") : QObject::tr("Keep"), rules.join(joint)));
}

void PFilterCommand::redo()
{
    if (m_lxs.isEmpty()) {
        const PData::Lines& lines = m_workSpace->data().lxLines();
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            if (line->isActive() && line->isEnabled() && line->isInside() && matches(*line) == m_remove)
                m_lxs.insert(line.key());
        }
        if (m_lxs.isEmpty())
            return;
    }
    m_workSpace->enable(m_lxs, false);
}

void PFilterCommand::undo()
{
    if (!m_lxs.isEmpty())
        m_workSpace->enable(m_lxs, true);
}

bool PFilterCommand::matches(const PLine& line) const
{
    for (const PFilter& filter : m_filters) {
        const bool holds = filter.accepts(line);
        if (m_andLogic && !holds)
            return false;
        if (!m_andLogic && holds)
            return true;
    }
    return m_andLogic;
}
