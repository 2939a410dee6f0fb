/*
 * Checks the list of groups and the colour legend against the data they are given. The group tests
 * fill one view with five groups, click in its rows and watch the signals by which it asks for a
 * change; new data from outside must move the switches without such a request. The legend tests
 * build small projects from a few resistivities and read the ticks, labels, range and colours back
 * from the Qwt scale widget. They cover a normal range, data with nothing to show, a single value
 * and several locales.
 */
#include "ViewProjects.h"
#include "core/ColorSchemes.h"
#include "processing/ui/views/PColorsViewWidget.h"
#include "processing/ui/views/PGroupWidget.h"
#include "processing/ui/views/PGroupsViewWidget.h"
#include "support/Gui.h"

#include <QCheckBox>
#include <QLocale>
#include <QSignalSpy>
#include <qwt_color_map.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <gmock/gmock.h>

#include <cfloat>

using testing::ElementsAre;

namespace {

PData groups(const PData::Groups& table)
{
    PData data;
    data.setGxGroupsNamesActives(table);
    return data;
}

/// Five groups whose names run against their keys; 1 and 3 are off.
const PData::Groups fiveGroups{
    {0, {"E", true}}, {1, {"D", false}}, {2, {"C", true}}, {3, {"B", false}}, {4, {"A", true}}};

// Shows the five groups before each test, so the rows are laid out and can be clicked.
class Groups : public testing::Test
{
protected:
    void SetUp() override
    {
        m_view.setData(groups(fiveGroups));
        m_view.resize(300, 300);
        m_view.show();
    }

    // Looks the rows up afresh on every call, so it also reveals rows that were added or replaced
    // by later data.
    QList<PGroupWidget*> rows() const { return m_view.findChildren<PGroupWidget*>(); }

    PGroupWidget& row(quint8 gx) const
    {
        for (PGroupWidget* row : rows()) {
            if (row->gx() == gx)
                return *row;
        }
        // qFatal() ends the program, so no reference has to be returned for a group without a row.
        qFatal("no row %d", gx);
    }

    PGroupsViewWidget m_view;
};

TEST_F(Groups, ListsTheGroupsInKeyOrderWithTheirSwitches)
{
    std::vector<std::tuple<int, QString, bool>> shown;
    QList<PGroupWidget*> all = rows();
    // Sorts by the position on screen, because the order of the child objects need not be the
    // order the user sees.
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    for (const PGroupWidget* row : all)
        shown.emplace_back(row->gx(), child<QCheckBox>(*row, "m_activeCheckBox").text(), row->isActive());
    EXPECT_THAT(shown,
                ElementsAre(std::tuple(0, "E", true), std::tuple(1, "D", false), std::tuple(2, "C", true),
                            std::tuple(3, "B", false), std::tuple(4, "A", true)));
}

TEST_F(Groups, AllSwitchesOnJustTheGroupsThatAreOff)
{
    QSignalSpy active(&m_view, &PViewWidget::s_active);
    click(m_view, "m_allPushButton");
    ASSERT_EQ(active.count(), 1);
    // Only the groups that are off are named, so a command made from this request concerns just 1
    // and 3.
    EXPECT_EQ(active.at(0).at(0).value<QSet<quint8>>(), (QSet<quint8>{1, 3}));
    EXPECT_TRUE(active.at(0).at(1).toBool());

    // The data comes back with them on; the boxes follow without a request of their own.
    PData::Groups on = fiveGroups;
    for (auto& group : on)
        group.second = true;
    m_view.setData(groups(on));
    EXPECT_TRUE(row(1).isActive() && row(3).isActive());
    click(m_view, "m_allPushButton");
    // The count still stands at 1 after both setData() and the second click, so neither of them
    // sent a request.
    EXPECT_EQ(active.count(), 1) << "nothing left to switch on";
}

TEST_F(Groups, EachRowAsksForItsOwnGroup)
{
    QSignalSpy active(&m_view, &PViewWidget::s_active);
    QSignalSpy solo(&m_view, &PViewWidget::s_solo);
    QSignalSpy info(&m_view, &PViewWidget::s_info);

    // Group 2 is on, so the click asks to switch it off, and the signal carries false.
    click(row(2), "m_activeCheckBox");
    click(row(4), "m_soloToolButton");
    click(row(1), "m_infoPushButton");
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(active.at(0).at(0).value<QSet<quint8>>(), QSet<quint8>{2});
    EXPECT_FALSE(active.at(0).at(1).toBool());
    ASSERT_EQ(solo.count(), 1);
    EXPECT_EQ(solo.at(0).at(0).value<uchar>(), 4);
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0).at(0).value<uchar>(), 1);
    EXPECT_FALSE(row(1).isActive()) << "Info leaves the switch alone";

    // The last active groups may go off too.
    click(row(0), "m_activeCheckBox");
    // Groups 1 and 3 were off from the start and 2 went off above, so this click leaves no group
    // active.
    click(row(4), "m_activeCheckBox");
    EXPECT_EQ(active.count(), 3);
    EXPECT_EQ(active.at(2).at(0).value<QSet<quint8>>(), QSet<quint8>{4});
}

TEST_F(Groups, AnUndoneSwitchComesBackWithoutARequest)
{
    QSignalSpy active(&m_view, &PViewWidget::s_active);
    PData::Groups changed = fiveGroups;
    // One group goes off and another comes on, so both directions of an outside change are
    // covered.
    changed[0].second = false;
    changed[1].second = true;
    m_view.setData(groups(changed));
    EXPECT_FALSE(row(0).isActive());
    EXPECT_TRUE(row(1).isActive());
    m_view.setData(groups(fiveGroups));
    EXPECT_TRUE(row(0).isActive());
    // If a box reported changes made by the program, an undo would at once ask for a new change.
    EXPECT_EQ(active.count(), 0);
    EXPECT_EQ(rows().size(), 5) << "no row is added on later data";
}

// Copies the ticks into a standard vector, to be compared element by element with a tolerance.
std::vector<double> majorTicks(const PColorsViewWidget& legend)
{
    const QList<double> ticks = legend.scaleWidget()->scaleDraw()->scaleDiv().ticks(QwtScaleDiv::MajorTick);
    return {ticks.begin(), ticks.end()};
}

TEST(ColorLegend, SpansTheShownRangeOnALogarithmicScaleInTheLinesColours)
{
    // Each entry gives a line's key, its position and its resistivity; here 1 and 1000 become the
    // ends of the range.
    PData data = projectOf({{lineKey(0, 1), {1, 0, 1}, 1}, {lineKey(0, 2), {2, 0, 1}, 1000}});
    ASSERT_FLOAT_EQ(data.colorRange().minimum(), 1);
    ASSERT_FLOAT_EQ(data.colorRange().maximum(), 1000);
    PColorsViewWidget legend;
    legend.setData(data);
    // On a logarithmic scale the range from 1 to 1000 has its major ticks at the powers of ten;
    // the tolerance allows for rounding in the calculation.
    EXPECT_THAT(majorTicks(legend),
                testing::Pointwise(testing::DoubleNear(1e-9), {1.0, 10.0, 100.0, 1000.0}));
    const QwtInterval bar = legend.scaleWidget()->colorBarInterval();
    EXPECT_DOUBLE_EQ(bar.minValue(), 1);
    EXPECT_DOUBLE_EQ(bar.maxValue(), 1000);
    const QwtColorMap* map = legend.scaleWidget()->colorMap();
    const QVector<QColor>& scheme = colorSchemes().at(0).second;
    // The ends of the range must get exactly the first and the last colour of the scheme.
    EXPECT_EQ(QColor(map->rgb(bar, 1)), scheme.first());
    EXPECT_EQ(QColor(map->rgb(bar, 1000)), scheme.last());
    // Each line is drawn in the colour the legend gives its value.
    for (const PLine& line : data.lxLines())
        EXPECT_EQ(QColor(map->rgb(bar, line.targetValue())), line.color());
    EXPECT_TRUE(legend.scaleWidget()->isColorBarEnabled());
}

/// The labels that the legend writes at its major ticks.
QStringList labels(const PColorsViewWidget& legend)
{
    const QwtScaleDraw* scale = legend.scaleWidget()->scaleDraw();
    QStringList texts;
    for (const double tick : scale->scaleDiv().ticks(QwtScaleDiv::MajorTick))
        texts.append(scale->label(tick).text());
    return texts;
}

TEST(ColorLegend, WritesNoNumberWhenNothingShownWasMeasuredAndSaysSo)
{
    const PData notMeasured = projectOf({{lineKey(0, 1), {1, 0, 1}, FLT_MAX}});
    // Resistivities measured, chargeability of none, and chargeability shown.
    PData chargeabilityOfNone = projectOf({{lineKey(0, 1), {1, 0, 1}, 10}, {lineKey(0, 2), {2, 0, 1}, 20}});
    PData::Lines lines = chargeabilityOfNone.lxLines();
    for (PLine& line : lines)
        line.setChargeability(FLT_MAX);
    chargeabilityOfNone.setLxLines(lines);
    // Shows chargeability, of which there is none, while the resistivities of 10 and 20 are valid;
    // the legend must judge by the shown target only.
    chargeabilityOfNone.setTarget(1);
    // A negative value has no place on a logarithmic scale, so it counts as nothing to show, like
    // a missing one.
    const std::vector<std::pair<const char*, PData>> empty{
        {"negative only", projectOf({{lineKey(0, 1), {1, 0, 1}, -5}})},
        {"not measured", notMeasured},
        {"chargeability of none", chargeabilityOfNone},
        {"never recoloured", PData()}};
    PColorsViewWidget legend;
    legend.setData(projectOf({{lineKey(0, 1), {1, 0, 1}, 10}, {lineKey(0, 2), {2, 0, 1}, 2000}}));
    // Taken while real numbers are shown, as the measure that the empty legends must keep.
    const int height = legend.scaleWidget()->sizeHint().height();
    for (const auto& [what, data] : empty) {
        legend.setData(data);
        // The sentence must be the only label, so no number from the data shown before may remain.
        EXPECT_EQ(labels(legend), QStringList("No measured value to show")) << what;
        // The bar keeps its place and its colours, so the window does not jump.
        EXPECT_EQ(legend.scaleWidget()->sizeHint().height(), height) << what;
        EXPECT_TRUE(legend.scaleWidget()->isColorBarEnabled());
        // The logarithmic scale needs a lower end above zero even when there is nothing to show.
        EXPECT_GT(legend.scaleWidget()->colorBarInterval().minValue(), 0) << what;
    }

    // One line of 1 Ohm*m gives the same narrow range, but a measured one.
    legend.setData(projectOf({{lineKey(0, 1), {1, 0, 1}, 1}}));
    EXPECT_THAT(labels(legend), testing::Contains("1"));
    // A single value has no width, so the range is stretched a little, from 1 to 1.0001.
    EXPECT_NEAR(legend.scaleWidget()->colorBarInterval().maxValue(), 1.0001, 1e-6);
}

TEST(ColorLegend, WritesItsNumbersAsTheTableDoesInAnyLocale)
{
    // A default-built QLocale is a copy of the current default, kept here to be put back at the
    // end.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::German)}) {
        // Set before the legend is built, so that anything in it that follows the default locale
        // would pick this one up.
        QLocale::setDefault(locale);
        PColorsViewWidget legend;
        legend.setData(projectOf({{lineKey(0, 1), {1, 0, 1}, 0.5}, {lineKey(0, 2), {2, 0, 1}, 3000}}));
        const QwtScaleDraw* scale = legend.scaleWidget()->scaleDraw();
        // The US locale would group this as "3,000", and the German one would write the half below
        // as "0,5"; both must stay plain.
        EXPECT_EQ(scale->label(3000).text(), "3000") << qPrintable(locale.name());
        EXPECT_EQ(scale->label(0.5).text(), "0.5") << qPrintable(locale.name());
    }
    // The default locale holds for the whole process, so leaving it changed would affect later
    // tests.
    QLocale::setDefault(before);
}

} // namespace
