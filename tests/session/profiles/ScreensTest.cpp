/*
 * Fills the session screens with simulated measurements, takes pictures of them and checks that
 * the plots hold the expected amount of data. The measuring runs through the real widgets, by
 * button clicks, position fixes or direct calls of start(), and the tests wait on signals or
 * visible state before looking at the result. The last test measures nothing: it builds the widest
 * windows, with thirteen channels, and asks for whatever is out of reach in each language.
 */
#include "ProfilesFixtures.h"
#include "core/SGps.h"
#include "session/profiles/SCrpConfigurationPlotDialog.h"
#include "session/profiles/SCrpPlotWidget.h"
#include "session/profiles/SCrpRasterColumn.h"
#include "session/profiles/SCrpSessionCentralWidget.h"
#include "session/profiles/SCrpWidget.h"
#include "session/profiles/SSpPlotWidget.h"
#include "session/profiles/SSpProgressDialog.h"
#include "session/profiles/SSpSessionCentralWidget.h"
#include "session/profiles/SSpWidget.h"
#include "session/profiles/SVesSessionCentralWidget.h"
#include "session/profiles/SVesWidget.h"
#include "support/Fit.h"
#include "support/Gui.h"
#include "support/SimulatedLink.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <gmock/gmock.h>

// Each session screen at the size of a field tablet, filled by the simulated instrument. The pictures are
// kept when OMBREL_SCREENSHOTS names a directory.

namespace {

constexpr QSize tablet(1024, 600);

// settle() comes after the switch so that a picture taken next shows the new page and not a half
// laid out one.
void showTab(QWidget& screen, const QString& tabWidget, int index)
{
    child<QTabWidget>(screen, tabWidget).setCurrentIndex(index);
    settle();
}

} // namespace

TEST(Screens, CrpSessionShowsItsTablesAndItsPseudoSection)
{
    SimulatedLink link("Bovra");
    SCrpData data;
    SCrpDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(defaultSettings("Bovra"));
    // The first pair is the current dipole and the others are the receiving pairs, five channels
    // in all.
    info.setCrpConfiguration(
        towedArray({0, 1}, {{2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}})); // where the simulator has them
    data.setCrpDataInfo(info);
    SCrpSessionCentralWidget screen({}, data);
    screen.resize(tablet);
    screen.show();
    auto* widget = screen.findChild<SCrpWidget*>();
    const QGeoCoordinate origin(47.3769, 8.5417);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    // A fix goes out before the first result, so the results of the first second have a fix on
    // either side.
    emit SGps::instance()->s_geoPosition(QGeoPositionInfo(origin, start));
    // The spy has to exist before the click, or early results would be missing from the count.
    QSignalSpy results(widget, &SCrpWidget::s_eriResult);
    click(screen, "m_startPushButton");
    for (int second = 1; second <= 8; ++second) {
        // The count is cumulative: at least 3 results by the first fix and 24 by the eighth. This
        // keeps results between neighbouring fixes however fast the simulator replies.
        ASSERT_TRUE(waitUntil([&] { return results.size() >= 3 * second; }));
        // Both the place and the stamp are made up: 10 m further east and one second later each
        // time, whatever the real time taken.
        emit SGps::instance()->s_geoPosition(
            QGeoPositionInfo(origin.atDistanceAndAzimuth(10.0 * second, 90), start.addSecs(second)));
    }
    click(screen, "m_cancelPushButton");
    // Cancelling may take a moment; the start button coming back marks its end.
    ASSERT_TRUE(waitUntil([&] { return child<QWidget>(screen, "m_startPushButton").isVisible(); }));
    settle();
    screenshot(screen);
    showTab(screen, "m_tabWidget", 0);
    showTab(*widget, "m_tabWidget", 1);
    const auto* plot = widget->findChild<SCrpPlotWidget*>();
    EXPECT_GE(plot->columns().size(), 2);
    // Columns can exist without being shown, so the visible ones are counted apart from the total.
    int visible = 0;
    for (const SCrpRasterColumn* column : plot->columns())
        visible += column->isVisible();
    EXPECT_GE(visible, 2);
    screenshot(screen);
    showTab(screen, "m_tabWidget", 1);
    screenshot(screen);
}

TEST(Screens, VesSessionShowsItsPointsAndCurves)
{
    SimulatedLink link("Bovra");
    SVesData data;
    QList<SVesDataUnit> points;
    // AB/2 and MN/2 of each point. AB/2 of 5 occurs with both MN/2 values, so the two groups
    // overlap there.
    const float spreads[][2] = {{1.5, 0.5}, {2, 0.5}, {3, 0.5}, {5, 0.5}, {5, 2}, {8, 2}, {13, 2}, {20, 2}};
    for (const auto& spread : spreads) {
        SInputVesDataUnit input;
        input.setHalfAb(spread[0]);
        input.setHalfMn(spread[1]);
        SVesDataUnit point;
        point.setInputVesDataUnit(input);
        // The group is the index of the MN/2 value: 0 for 0.5 and 1 for 2, which agrees with the
        // two groups set below.
        point.setGroup(spread[1] == 2 ? 1 : 0);
        points.append(point);
    }
    data.setVesData(points);
    SVesDataInfo info;
    info.setInstrumentName("Bovra");
    info.setScheduleFileName("Sounding.vessch");
    info.setGroups(2);
    info.setEriSettings(defaultSettings("Bovra"));
    data.setVesDataInfo(info);
    SVesSessionCentralWidget screen({}, data);
    screen.resize(tablet);
    screen.show();
    auto* widget = screen.findChild<SVesWidget*>();
    QSignalSpy updated(widget, &SVesWidget::s_updated);
    // Six of the eight points are measured: the four of group 0 and two of group 1. Both groups
    // have data and the table still shows unmeasured rows.
    for (int point = 0; point < 6; ++point) {
        click(screen, "m_startPushButton");
        ASSERT_TRUE(updated.wait(10000));
    }
    screenshot(screen);
    showTab(*widget, "m_tabWidget", 1);
    // The points are summed over all curves, so the check does not depend on how they are divided
    // among them.
    int drawn = 0;
    for (const QwtPlotItem* item : widget->findChild<QwtPlot*>()->itemList(QwtPlotItem::Rtti_PlotCurve))
        drawn += int(static_cast<const QwtPlotCurve*>(item)->dataSize());
    EXPECT_EQ(drawn, 6);
    screenshot(screen);
    showTab(screen, "m_tabWidget", 1);
    screenshot(screen);
}

TEST(Screens, SpSessionShowsThePairsPassByPass)
{
    SimulatedLink link("Bovra");
    SSpData data;
    data.setInputSpData(
        {spUnit({{0, {1, 2}}, {1, {3, 4}}, {2, {5, 6}}}), spUnit({{0, {7, 8}}, {1, {9, 10}}})});
    SSpDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(defaultSettings("Bovra"));
    data.setSpDataInfo(info);
    SSpSessionCentralWidget screen({}, data);
    screen.resize(tablet);
    screen.show();
    auto* widget = screen.findChild<SSpWidget*>();
    // start() returns when its pass is over, so no waiting is needed between passes.
    for (int pass = 0; pass < 5; ++pass)
        widget->start();
    const auto* plot = widget->findChild<SSpPlotWidget*>();
    // The first series gains one value per pass.
    EXPECT_EQ(plot->series().first().size(), 5);
    screenshot(screen);
    showTab(screen, "m_tabWidget", 1);
    screenshot(screen);
}

TEST(Screens, WithThirteenChannelsAreWholeOnTheSmallestFieldScreenInEveryLanguage)
{
    SimulatedLink link("Bovra");
    const SCrpConfiguration array = towedArray({0, 1}, {{2, 3},
                                                        {4, 5},
                                                        {6, 7},
                                                        {8, 9},
                                                        {10, 11},
                                                        {12, 13},
                                                        {14, 15},
                                                        {16, 17},
                                                        {18, 19},
                                                        {20, 21},
                                                        {22, 23},
                                                        {24, 25},
                                                        {26, 27}});
    QMap<quint8, std::pair<quint8, quint8>> pairs;
    // Channel c takes electrodes 2c + 1 and 2c + 2, so channel 0 has 1 and 2, and channel 12 has
    // 25 and 26.
    for (quint8 channel = 0; channel < 13; ++channel)
        pairs.insert(channel, {quint8(2 * channel + 1), quint8(2 * channel + 2)});
    const QList<SSpDataUnit> units{spUnit(pairs), spUnit(pairs)};
    // These are factories and not finished windows, so that the check can build a window itself,
    // as often as it has languages. The captured array and units must outlive the loop below.
    const std::function<std::unique_ptr<QWidget>()> windows[] = {
        [&] { return std::make_unique<SCrpConfigurationPlotDialog>(array); },
        [&] { return std::make_unique<SSpProgressDialog>(units); },
        [&] {
            SCrpData data;
            SCrpDataInfo info;
            info.setInstrumentName("Bovra");
            info.setEriSettings(defaultSettings("Bovra"));
            info.setCrpConfiguration(array);
            data.setCrpDataInfo(info);
            return std::make_unique<SCrpSessionCentralWidget>(QString(), data);
        },
        [&] {
            SSpData data;
            data.setInputSpData(units);
            SSpDataInfo info;
            info.setInstrumentName("Bovra");
            info.setEriSettings(defaultSettings("Bovra"));
            data.setSpDataInfo(info);
            return std::make_unique<SSpSessionCentralWidget>(QString(), data);
        },
    };
    for (const auto& make : windows)
        EXPECT_THAT(outOfReachInEachLanguage(make), testing::IsEmpty());
}
