#include "compiler/MeasuringOrder.h"

#include "session/data/SEriDataUnit.h"

#include <QHash>

#include <map>
#include <set>

namespace {

/// Steps scoring alike, best first: (current electrodes' pending uses, index).
using Bucket = std::set<std::pair<int, int>>;

/// Rest is counted by the number of the pass that last used an electrode as A or B: the smaller the
/// largest such number among a step's potential electrodes, the longer they have all rested.
class Order
{
public:
    explicit Order(const QVector<StepElectrodes>& steps)
        : m_steps(steps)
        , m_key(steps.size(), noPotentials)
        , m_sum(steps.size(), 0)
        , m_done(steps.size(), false)
    {
        for (int i = 0; i < steps.size(); ++i) {
            const StepElectrodes& step = steps.at(i);
            m_currentUsers[id(step.a)] << i;
            if (step.b != step.a)
                m_currentUsers[id(step.b)] << i;
            QVector<int> seen;
            for (const Electrode& electrode : step.potentials) {
                const int e = id(electrode);
                ++m_pending[e];
                if (!seen.contains(e)) {
                    seen << e;
                    m_potentialUsers[e] << i;
                }
            }
            if (!step.potentials.isEmpty())
                m_key[i] = 0;
        }
        for (int i = 0; i < steps.size(); ++i) {
            m_sum[i] = pendingSum(i);
            attach(i);
        }
    }

    QVector<int> run()
    {
        QVector<int> order;
        order.reserve(m_steps.size());
        for (int pass = 1; !m_buckets.empty(); ++pass) {
            const int chosen = m_buckets.begin()->second.begin()->second;
            remove(chosen);
            order << chosen;
            rest(chosen, pass);
        }
        return order;
    }

private:
    // A step without channels has nothing that could be disturbed.
    static constexpr int noPotentials = -1;

    int id(const Electrode& electrode)
    {
        const auto found = m_ids.constFind(electrode);
        if (found != m_ids.cend())
            return *found;
        const int e = m_ids.size();
        m_ids.insert(electrode, e);
        m_pending << 0;
        m_currentUsers.append(QVector<int>());
        m_potentialUsers.append(QVector<int>());
        return e;
    }

    int pendingSum(int i) { return m_pending.at(id(m_steps.at(i).a)) + m_pending.at(id(m_steps.at(i).b)); }

    void remove(int i)
    {
        detach(i);
        m_done[i] = true;
    }

    void detach(int i)
    {
        auto bucket = m_buckets.find(m_key[i]);
        bucket->second.erase({m_sum[i], i});
        if (bucket->second.empty())
            m_buckets.erase(bucket);
    }

    void attach(int i) { m_buckets[m_key[i]].insert({m_sum[i], i}); }

    void rest(int chosen, int pass)
    {
        const StepElectrodes& step = m_steps.at(chosen);
        for (const Electrode& electrode : {step.a, step.b}) {
            const int e = id(electrode);
            for (const int i : qAsConst(m_potentialUsers.at(e))) {
                if (!m_done[i] && m_key[i] != pass) {
                    detach(i);
                    m_key[i] = pass;
                    attach(i);
                }
            }
        }
        QVector<int> changed;
        for (const Electrode& electrode : step.potentials) {
            const int e = id(electrode);
            --m_pending[e];
            if (!changed.contains(e))
                changed << e;
        }
        for (const int e : qAsConst(changed)) {
            for (const int i : qAsConst(m_currentUsers.at(e))) {
                const int sum = pendingSum(i);
                if (!m_done[i] && sum != m_sum[i]) {
                    detach(i);
                    m_sum[i] = sum;
                    attach(i);
                }
            }
        }
    }

    const QVector<StepElectrodes>& m_steps;
    QHash<Electrode, int> m_ids;
    QVector<int> m_pending;         ///< By electrode: channels of the steps left that use it as M or N.
    QVector<QVector<int>> m_currentUsers;   ///< By electrode: the steps that use it as A or B.
    QVector<QVector<int>> m_potentialUsers; ///< By electrode: the steps that use it as M or N.
    QVector<int> m_key;  ///< By step: the latest pass that used one of its potential electrodes as A or B.
    QVector<int> m_sum;  ///< By step: the pending uses of its A and B.
    QVector<bool> m_done;
    std::map<int, Bucket> m_buckets; ///< By key.
};

} // namespace

QVector<int> measuringOrder(const QVector<StepElectrodes>& steps)
{
    return Order(steps).run();
}

void orderEriDataUnits(QList<SEriDataUnit>& units)
{
    QVector<StepElectrodes> steps;
    steps.reserve(units.size());
    for (const SEriDataUnit& unit : qAsConst(units)) {
        const SInputEriDataUnit& input = unit.inputEriDataUnit();
        StepElectrodes step{input.abx().first, input.abx().second, {}};
        for (const auto& channel : input.cgmnx())
            step.potentials << channel.second.first << channel.second.second;
        steps << step;
    }
    QList<SEriDataUnit> ordered;
    ordered.reserve(units.size());
    for (const int i : measuringOrder(steps))
        ordered << units.at(i);
    units = ordered;
}
