/*
 * Checks the order in which packed steps are measured, which keeps potential electrodes away from
 * those that have just carried current. The result is a list of indices into the given steps.
 * Small cases spell out the expected order; larger synthetic ones compare measuringOrder() with
 * measuringOrderLiteral(), which must agree index by index.
 */
#include "compiler/MeasuringOrder.h"

#include "support/MeasuringOrderLiteral.h"

#include <gtest/gtest.h>

namespace {

/// Current pair and potential pairs on hub 0.
StepElectrodes step(int a, int b, std::initializer_list<std::pair<int, int>> potentials)
{
    // The potentials form one flat list, M and N in turn.
    StepElectrodes result{Electrode(0, quint8(a)), Electrode(0, quint8(b)), {}};
    for (const auto& [m, n] : potentials)
        result.potentials << Electrode(0, quint8(m)) << Electrode(0, quint8(n));
    return result;
}

} // namespace

TEST(MeasuringOrder, PotentialElectrodesRestAfterCarryingCurrent)
{
    EXPECT_TRUE(measuringOrder({}).isEmpty());
    EXPECT_EQ(measuringOrder({step(1, 4, {{2, 3}})}), QVector<int>{0});

    // S2 and S3 measure on electrode 4 just after S1 drove current through it, S4 does not.
    const QVector<StepElectrodes> steps = {step(1, 4, {{2, 3}}), step(2, 5, {{3, 4}}), step(3, 6, {{4, 5}}),
                                           step(4, 7, {{5, 6}})};
    // S4 (index 3) goes second because its potentials 5 and 6 are rested. It drives current
    // through 4 again, so S2 and S3 are then equally affected and keep their packing order.
    EXPECT_EQ(measuringOrder(steps), QVector<int>({0, 3, 1, 2}));
    EXPECT_EQ(measuringOrderLiteral(steps), QVector<int>({0, 3, 1, 2}));
}

TEST(MeasuringOrder, TiesKeepThePackingOrder)
{
    // No electrode occurs twice, so there is no reason to move a step.
    const QVector<StepElectrodes> steps = {step(10, 11, {{1, 2}}), step(12, 13, {{3, 4}}),
                                           step(14, 15, {{5, 6}})};
    EXPECT_EQ(measuringOrder(steps), QVector<int>({0, 1, 2}));
}

TEST(MeasuringOrder, AgreesWithThePassByPassOrder)
{
    struct
    {
        int count;
        int electrodes;
        int channels;
    } const cases[] = {{50, 8, 1}, {300, 24, 3}, {700, 48, 11}, {400, 10, 13}};
    for (const auto& c : cases) {
        const QVector<StepElectrodes> steps = syntheticSteps(c.count, c.electrodes, c.channels);
        const QVector<int> order = measuringOrder(steps);
        EXPECT_EQ(order, measuringOrderLiteral(steps)) << c.count << " " << c.electrodes;
        // Proves that the input really caused a reordering; two functions that returned the steps
        // untouched would agree as well.
        EXPECT_FALSE(std::is_sorted(order.cbegin(), order.cend()));
    }

    // Several hubs, a current pair that is also measured on, and a step without channels.
    QVector<StepElectrodes> mixed = syntheticSteps(200, 16, 5);
    for (int i = 0; i < mixed.size(); i += 3)
        mixed[i].potentials.last().setHub(1);
    // Step 5 now drives current through an electrode it also measures on.
    mixed[5].b = mixed[5].potentials.first();
    mixed[7].potentials.clear();
    EXPECT_EQ(measuringOrder(mixed), measuringOrderLiteral(mixed));
}
