/*
 * Orders steps greedily, one per pass, so that potential electrodes rest as long as possible after
 * serving as a or b. A step scores the rest of its least rested potential electrode, and the
 * highest score wins. Ties go to the step whose a and b are least needed as potentials by the
 * steps left, then to the earliest. The second function makes repeatable input for it.
 */
#include "support/MeasuringOrderLiteral.h"

#include <QMap>

#include <limits>
#include <numeric>

QVector<int> measuringOrderLiteral(const QVector<StepElectrodes>& steps)
{
    QMap<Electrode, int> rest;
    QMap<Electrode, int> pending;
    for (const StepElectrodes& step : steps) {
        rest[step.a] = 0;
        rest[step.b] = 0;
        for (const Electrode& electrode : step.potentials) {
            rest[electrode] = 0;
            ++pending[electrode];
        }
    }

    QVector<int> left(steps.size());
    std::iota(left.begin(), left.end(), 0);
    QVector<int> order;
    while (!left.isEmpty()) {
        // Counted before scoring, so every rest is at least 1 and beats the initial best of 0;
        // candidates is therefore never empty. A step without potentials keeps the maximum score
        // and goes first.
        for (int& value : rest)
            ++value;

        QVector<int> candidates;
        uint best = 0;
        for (int position = 0; position < left.size(); ++position) {
            uint score = std::numeric_limits<uint>::max();
            for (const Electrode& electrode : steps.at(left.at(position)).potentials)
                score = std::min(score, uint(rest.value(electrode)));
            if (score > best) {
                best = score;
                candidates.clear();
            }
            if (score == best)
                candidates << position;
        }

        int chosen = candidates.first();
        uint smallest = std::numeric_limits<uint>::max();
        for (const int position : qAsConst(candidates)) {
            const StepElectrodes& step = steps.at(left.at(position));
            // With steps a=1, b=2, potentials 3, 4 and a=3, b=4, potentials 5, 6, both score 1 at
            // first; the sums are 0 and 2, so the first goes before 3 and 4 lose their rest.
            const uint sum = uint(pending.value(step.a) + pending.value(step.b));
            if (sum < smallest) {
                smallest = sum;
                chosen = position;
            }
        }

        const StepElectrodes& step = steps.at(left.at(chosen));
        rest[step.a] = 0;
        rest[step.b] = 0;
        for (const Electrode& electrode : step.potentials)
            --pending[electrode];
        // Last, because chosen is a position in left; takeAt keeps the others in their original
        // order.
        order << left.takeAt(chosen);
    }
    return order;
}

QVector<StepElectrodes> syntheticSteps(int count, int electrodes, int channels)
{
    QVector<StepElectrodes> steps;
    for (int i = 0; steps.size() < count; ++i) {
        // For 32 electrodes, 4 channels and i = 33: a = 2, spacing = 2, b = 4, and two channels
        // with the pairs 7, 8 and 9, 10. Numbers wrap from the last electrode to 1, and must fit
        // in a quint8.
        const int a = 1 + i % electrodes;
        const int spacing = 1 + (i / electrodes) % 4;
        const int b = 1 + (a - 1 + spacing) % electrodes;
        StepElectrodes step{Electrode(0, quint8(a)), Electrode(0, quint8(b)), {}};
        for (int channel = 0; channel < 1 + i % channels; ++channel) {
            const int m = 1 + (b + spacing * (channel + 1) + i / (4 * electrodes)) % electrodes;
            step.potentials << Electrode(0, quint8(m)) << Electrode(0, quint8(1 + m % electrodes));
        }
        steps << step;
    }
    return steps;
}
