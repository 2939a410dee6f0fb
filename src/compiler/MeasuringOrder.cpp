#include "compiler/MeasuringOrder.h"

#include "session/data/eri/SEriDataUnit.h"

#include <QHash>

namespace {

constexpr int none = -1;

/// How long a step's potential electrodes have rested is told by the latest pass that used one of them as
/// A or B: the earlier, the longer. The steps are kept in buckets by that pass; a pass moves only the steps
/// that measure on its current electrodes into its own bucket, and the next step is chosen from the oldest
/// bucket. Buckets are linked lists, so a move costs the same however many steps there are.
class Order
{
public:
    explicit Order(const QVector<StepElectrodes>& steps)
        : m_count(steps.size())
        , m_next(m_count, none)
        , m_previous(m_count, none)
        , m_bucket(m_count, 0)
        , m_first(m_count + 2, none)
        , m_last(m_count + 2, none)
    {
        for (int i = 0; i < m_count; ++i) {
            const StepElectrodes& step = steps.at(i);
            m_a << id(step.a);
            m_b << id(step.b);
            QVector<int> potentials;
            for (const Electrode& electrode : step.potentials) {
                const int e = id(electrode);
                ++m_pending[e];
                if (!potentials.contains(e))
                    m_potentialUsers[e] << i;
                potentials << e;
            }
            m_potentials << potentials;
            // A step without channels has nothing that could be disturbed: it rests longest.
            append(i, potentials.isEmpty() ? noPotentialsBucket : bucketOfPass(0));
        }
    }

    QVector<int> run()
    {
        QVector<int> order;
        order.reserve(m_count);
        for (int pass = 1; pass <= m_count; ++pass) {
            const int chosen = choose();
            unlink(chosen);
            m_bucket[chosen] = none;
            order << chosen;
            rest(chosen, pass);
        }
        return order;
    }

private:
    static constexpr int noPotentialsBucket = 0;
    static int bucketOfPass(int pass) { return pass + 1; }

    int id(const Electrode& electrode)
    {
        const auto found = m_ids.constFind(electrode);
        if (found != m_ids.cend())
            return *found;
        const int e = m_ids.size();
        m_ids.insert(electrode, e);
        m_pending << 0;
        m_potentialUsers.append(QVector<int>());
        return e;
    }

    /// In the oldest bucket, the step whose current electrodes the steps left need least as potential ones;
    /// the first of them in the given order.
    int choose()
    {
        while (m_first.at(m_oldest) == none)
            ++m_oldest;
        int best = none;
        int bestSum = 0;
        for (int i = m_first.at(m_oldest); i != none; i = m_next.at(i)) {
            const int sum = m_pending.at(m_a.at(i)) + m_pending.at(m_b.at(i));
            if (best == none || sum < bestSum || (sum == bestSum && i < best)) {
                best = i;
                bestSum = sum;
            }
        }
        return best;
    }

    void rest(int chosen, int pass)
    {
        for (const int e : {m_a.at(chosen), m_b.at(chosen)}) {
            for (const int i : qAsConst(m_potentialUsers.at(e))) {
                if (m_bucket.at(i) != none && m_bucket.at(i) != bucketOfPass(pass)) {
                    unlink(i);
                    append(i, bucketOfPass(pass));
                }
            }
        }
        for (const int e : qAsConst(m_potentials.at(chosen)))
            --m_pending[e];
    }

    void append(int i, int bucket)
    {
        m_bucket[i] = bucket;
        m_previous[i] = m_last.at(bucket);
        m_next[i] = none;
        if (m_last.at(bucket) == none)
            m_first[bucket] = i;
        else
            m_next[m_last.at(bucket)] = i;
        m_last[bucket] = i;
    }

    void unlink(int i)
    {
        const int bucket = m_bucket.at(i);
        if (m_previous.at(i) == none)
            m_first[bucket] = m_next.at(i);
        else
            m_next[m_previous.at(i)] = m_next.at(i);
        if (m_next.at(i) == none)
            m_last[bucket] = m_previous.at(i);
        else
            m_previous[m_next.at(i)] = m_previous.at(i);
    }

    const int m_count;
    QHash<Electrode, int> m_ids;
    QVector<int> m_pending; ///< By electrode: channels of the steps left that use it as M or N.
    QVector<QVector<int>> m_potentialUsers; ///< By electrode: the steps that use it as M or N.
    QVector<int> m_a;                       ///< By step.
    QVector<int> m_b;
    QVector<QVector<int>> m_potentials; ///< By step: M and N of every channel.
    QVector<int> m_next;                ///< By step: the next one in its bucket.
    QVector<int> m_previous;
    QVector<int> m_bucket; ///< By step; none once chosen.
    QVector<int> m_first;  ///< By bucket.
    QVector<int> m_last;
    int m_oldest = 0;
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
