#include "processing/ui/PWorkSpace.h"

PWorkSpace::PWorkSpace(const PData& data, QObject* parent)
    : QObject(parent)
    , m_data(data)
{
    qRegisterMetaType<PData>();
}

void PWorkSpace::absolute(const QSet<quint32>& lxs)
{
    m_data.absolute(lxs);
    publish();
}

void PWorkSpace::active(const QSet<quint8>& gxs, bool active, bool silent)
{
    m_data.active(gxs, active);
    if (!silent)
        publish();
}

void PWorkSpace::enable(const QSet<quint32>& lxs, bool enable)
{
    m_data.enable(lxs, enable);
    publish();
}

void PWorkSpace::mark(const QSet<quint32>& lxs, bool mark)
{
    m_data.mark(lxs, mark);
    publish();
}

void PWorkSpace::setScope(const PScope& scope)
{
    m_data.setScope(scope);
    publish();
}

void PWorkSpace::setTarget(int target)
{
    m_data.setTarget(target);
    publish();
}

void PWorkSpace::update()
{
    m_data.update();
    publish();
}

void PWorkSpace::publish()
{
    emit s_data(m_data);
}
