#include "ProfilesFixtures.h"
#include "core/SGps.h"
#include "link/protocol/STaskManager.h"
#include "session/common/SFailureDialog.h"
#include "session/common/settings/SettingsTransfer.h"
#include "session/data/eri/SEriResult.h"
#include "session/profiles/SCrpWidget.h"
#include "session/profiles/SSpWidget.h"
#include "session/profiles/SVesWidget.h"
#include "support/Gui.h"
#include "support/Operator.h"
#include "support/SimulatedLink.h"

#include <QGeoPositionInfo>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// A profiling or sounding session whose instrument restarts with its defaults goes on under the session's
// own settings, for each method: the settings reach the instrument before the first measurement on the new
// connection.

namespace {

/// Not the model's defaults (100 V and 5 samples), and what every reading below must show.
SEriSettings sessionSettings()
{
    SEriSettings settings = defaultSettings("Bovra");
    settings.setOutputVoltage(50000); // mV
    settings.setSelfPotentialSamples(12);
    return settings;
}

/// Restarts the instrument and waits until the program has noticed.
void restart(SimulatedLink& link)
{
    QSignalSpy lost(STaskManager::instance()->client(), &Client::s_connected);
    ASSERT_TRUE(link.restartInstrument());
    ASSERT_TRUE(lost.wait(10000));
}

/// A towed array measured while the operator walks; Retry after the failure. Output voltages in V.
QList<float> measureProfile(SimulatedLink& link)
{
    SCrpData data;
    SCrpDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(sessionSettings());
    info.setCrpConfiguration(towedArray({0, 2}, {{4, 6}, {8, 10}}));
    data.setCrpDataInfo(info);
    SCrpWidget widget(data);
    widget.show();
    const QGeoCoordinate origin(47.3769, 170.5417);
    emit SGps::instance()->s_geoPosition(QGeoPositionInfo(origin, QDateTime::currentDateTimeUtc()));

    QList<float> volts;
    QObject::connect(&widget, &SCrpWidget::s_eriResult, [&](const SEriResult& result) {
        volts << result.outputVoltage();
        if (volts.size() == 3)
            QTimer::singleShot(0, [&] { EXPECT_TRUE(link.restartInstrument()); });
    });
    Operator user;
    user.alwaysAnswer<SFailureDialog>([](SFailureDialog& dialog) { click(dialog, "m_retryPushButton"); });
    click(widget, "m_startPushButton");
    EXPECT_TRUE(waitUntil([&] { return volts.size() >= 6; }));
    click(widget, "m_cancelPushButton");
    EXPECT_TRUE(waitUntil([&] { return child<QWidget>(widget, "m_startPushButton").isVisible(); }));
    return volts;
}

/// Three points, the second one twice: its first try finds the link gone. Output voltages in V.
QList<float> measureSounding(SimulatedLink& link)
{
    SVesData data;
    QList<SVesDataUnit> points;
    for (float halfAb : {1.5F, 3.0F, 4.5F}) {
        SInputVesDataUnit input;
        input.setHalfAb(halfAb);
        input.setHalfMn(0.5F);
        SVesDataUnit point;
        point.setInputVesDataUnit(input);
        points.append(point);
    }
    data.setVesData(points);
    SVesDataInfo info;
    info.setInstrumentName("Bovra");
    info.setGroups(1);
    info.setEriSettings(sessionSettings());
    data.setVesDataInfo(info);
    SVesWidget widget(data);
    widget.show();

    QSignalSpy updated(&widget, &SVesWidget::s_updated);
    QSignalSpy errors(&widget, &SVesWidget::s_errorRecords);
    click(widget, "m_startPushButton");
    EXPECT_TRUE(updated.wait(10000));
    restart(link);
    click(widget, "m_startPushButton");
    EXPECT_TRUE(waitUntil([&] { return errors.size() == 1; }));
    for (int point = 1; point < 3; ++point) {
        click(widget, "m_startPushButton");
        EXPECT_TRUE(updated.wait(10000));
    }
    QList<float> volts;
    for (const SVesDataUnit& point : widget.vesData().vesData()) {
        EXPECT_TRUE(point.isOutput());
        volts << point.outputVesDataUnit().outputVoltage() / 1000;
    }
    return volts;
}

/// Two passes over three pairs, and a pass between them that finds the link gone. Samples per reading.
QList<float> measureSelfPotential(SimulatedLink& link)
{
    SSpData data;
    data.setInputSpData({spUnit({{0, {1, 2}}}), spUnit({{0, {3, 4}}}), spUnit({{0, {5, 6}}})});
    SSpDataInfo info;
    info.setInstrumentName("Bovra");
    info.setEriSettings(sessionSettings());
    data.setSpDataInfo(info);
    SSpWidget widget(data);
    widget.show();
    widget.start();
    restart(link);
    widget.start();
    EXPECT_EQ(widget.spData().spDataInfo().errorRecords().size(), 1);
    widget.start();
    QList<float> samples;
    for (const SSpDataUnit& unit : widget.spData().outputSpData()) {
        for (const SOutputSpDataSubUnit& channel : unit.outputSpDataUnit().channelsOutputSpDataSubUnits())
            samples << float(channel.inputVoltageSamples().size());
    }
    return samples;
}

struct MethodCase
{
    const char* name;
    std::function<QList<float>(SimulatedLink&)> measure;
    MessageType task;
    float reading; ///< What each reading shows under the session's settings.
    int readings;
};

class MeasuringAfterARestart : public testing::TestWithParam<MethodCase>
{
};

} // namespace

TEST_P(MeasuringAfterARestart, KeepsTheSessionsSettings)
{
    const MethodCase& method = GetParam();
    SimulatedLink link("Bovra");
    ASSERT_TRUE(link.isConnected());
    ASSERT_TRUE(link.sendSettings(toSettingsTask(sessionSettings())));

    const QList<float> readings = method.measure(link);

    EXPECT_GE(readings.size(), method.readings);
    for (float reading : readings)
        EXPECT_NEAR(reading, method.reading, method.reading / 100);
    EXPECT_EQ(link.connections(), 2);
    const QList<MessageType> sent = link.receivedOnLastConnection();
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.mid(0, 3),
              (QList<MessageType>{MessageType::Initialize, MessageType::Settings, method.task}));
    EXPECT_EQ(sent.count(MessageType::Settings), 1);
}

INSTANTIATE_TEST_SUITE_P(, MeasuringAfterARestart,
                         testing::Values(MethodCase{"Crp", measureProfile, MessageType::Eri, 50, 6},
                                         MethodCase{"Ves", measureSounding, MessageType::Eri, 50, 3},
                                         MethodCase{"Sp", measureSelfPotential, MessageType::Sp, 12, 6}),
                         [](const testing::TestParamInfo<MethodCase>& info) {
                             return std::string(info.param.name);
                         });
