/*
 * Runs the tests, each inside a Sandbox that a listener creates before the test and destroys after
 * it. The one QApplication outlives all of them, as Sandbox needs it.
 */
#include "core/Language.h"
#include "support/Sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <optional>

namespace {

class SandboxPerTest : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        m_sandbox.emplace();
        // For looking at the screenshots of a run in another language.
        if (qEnvironmentVariableIsSet("OMBREL_LOCALE")) {
            setLanguageIndex(qEnvironmentVariableIntValue("OMBREL_LOCALE"));
            installTranslators();
        }
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override { m_sandbox.reset(); }

    std::optional<Sandbox> m_sandbox;
};

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    // QApplication picks its platform when it is constructed, so the variable has to be set
    // before.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("OMBREL_TEST_PLATFORM", "offscreen").toLocal8Bit());
    QApplication application(argc, argv);
    // The list of listeners takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);
    return RUN_ALL_TESTS();
}
