/*
 * Checks the repeat timer widget: it waits only if its box is checked when start() is called,
 * fires once, and drops the wait on stop() or unchecking.
 */
#include "session/profiles/STimeoutWidget.h"

#include "support/Gui.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

class Timeout : public testing::Test
{
protected:
    Timeout()
        : timeouts(&widget, &STimeoutWidget::s_timeout)
    {
        // The first interval added is the one in force until a test chooses another, so a wait of
        // 300 ms ends well within the 5 s allowed below.
        widget.addInterval("short", 300);
        widget.addInterval("long", 3600000);
        widget.show();
    }

    QCheckBox& box() { return child<QCheckBox>(widget, "m_checkBox"); }

    STimeoutWidget widget{"Continuously"};
    QSignalSpy timeouts;
};

} // namespace

TEST_F(Timeout, WaitsOnlyWhileChecked)
{
    EXPECT_EQ(box().text(), "Continuously");
    widget.start();
    EXPECT_FALSE(widget.isWaiting());
    box().click();
    EXPECT_FALSE(widget.isWaiting()) << "checking arms nothing";
    widget.start();
    EXPECT_TRUE(widget.isWaiting());
    ASSERT_TRUE(timeouts.wait(5000));
    EXPECT_FALSE(widget.isWaiting()) << "it does not re-arm itself";
    auto& bar = child<QProgressBar>(widget, "m_progressBar");
    EXPECT_TRUE(waitUntil([&] { return bar.value() == 0; }));
}

TEST_F(Timeout, UncheckingOrStoppingCancelsTheWait)
{
    box().click();
    widget.start();
    widget.stop();
    EXPECT_FALSE(widget.isWaiting());
    // A second stop with nothing waiting must change nothing.
    widget.stop();
    widget.start();
    box().click();
    EXPECT_FALSE(widget.isWaiting());
    box().click();
    EXPECT_FALSE(widget.isWaiting()) << "checking again does not restart it";

    choose(widget, "m_comboBox", "long");
    widget.start();
    auto& bar = child<QProgressBar>(widget, "m_progressBar");
    // The hour has barely begun, so the bar must stand at 0 although the wait goes on; hence
    // isWaiting() is checked separately.
    EXPECT_TRUE(waitUntil([&] { return bar.value() == 0; }, 1000));
    EXPECT_TRUE(widget.isWaiting());
    EXPECT_EQ(timeouts.size(), 0);
}
