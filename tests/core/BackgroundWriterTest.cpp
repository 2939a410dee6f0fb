#include "core/storage/BackgroundWriter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

/// Holds a write until it is let go, so that asks can be made while it runs.
class Gate
{
public:
    /// On the writer's thread.
    void pass(const std::function<bool()>& isOpen)
    {
        m_entered = true;
        while (!isOpen())
            std::this_thread::yield();
    }
    void pass()
    {
        pass([this] { return bool(m_open); });
    }
    void open() { m_open = true; }

    /// Returns once the write has begun.
    void awaitEntered() const
    {
        while (!m_entered)
            std::this_thread::yield();
    }

private:
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_entered{false};
};

/// What the writes did, in order; filled on the writer's thread.
struct Log
{
    void add(const QString& entry)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        entries << entry;
    }
    QStringList taken()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return entries;
    }
    std::mutex mutex;
    QStringList entries;
};

} // namespace

TEST(BackgroundWriter, AsksDuringAWriteLeadToOneMoreWriteOfTheNewestNotToAQueue)
{
    Gate gate;
    Log log;
    BackgroundWriter writer;
    EXPECT_TRUE(writer.isIdle());
    writer.ask([&] {
        gate.pass();
        log.add("first");
    });
    gate.awaitEntered();
    for (const char* name : {"second", "third", "fourth"})
        writer.ask([&log, name] { log.add(name); });
    EXPECT_FALSE(writer.isIdle());
    EXPECT_TRUE(log.taken().isEmpty()); // the asks returned while the first write was held
    gate.open();
    writer.finish();
    EXPECT_TRUE(writer.isIdle());
    EXPECT_EQ(log.taken(), QStringList({"first", "fourth"}));
}

TEST(BackgroundWriter, AReplacedWriteIsDroppedOnTheWritersThreadAndNeverRuns)
{
    Gate gate;
    std::atomic<bool> ran{false};
    std::thread::id droppedOn;
    /// Says on which thread the write holding it went.
    struct Witness
    {
        std::thread::id* on = nullptr;
        ~Witness()
        {
            if (on)
                *on = std::this_thread::get_id();
        }
    };
    BackgroundWriter writer;
    writer.ask([&gate] { gate.pass(); });
    gate.awaitEntered();
    {
        auto witness = std::make_shared<Witness>();
        witness->on = &droppedOn;
        writer.ask([witness, &ran] { ran = true; });
    }
    writer.ask([] {});
    gate.open();
    writer.finish();
    EXPECT_FALSE(ran);
    EXPECT_NE(droppedOn, std::thread::id());
    EXPECT_NE(droppedOn, std::this_thread::get_id());
}

TEST(BackgroundWriter, FinishingWaitsForTheWriteUnderWayAndTheOneAskedMeanwhile)
{
    Gate gate;
    Log log;
    BackgroundWriter writer;
    writer.ask([&] {
        // Held until someone waits for it: whoever finishes must not return before it has ended.
        gate.pass([&writer] { return writer.waiting() > 0; });
        log.add("under way");
    });
    gate.awaitEntered();
    writer.ask([&] { log.add("newest"); });
    writer.finish();
    EXPECT_EQ(log.taken(), QStringList({"under way", "newest"}));
}

TEST(BackgroundWriter, GoingAwayEndsWhatWasAskedFirst)
{
    Log log;
    {
        Gate gate;
        BackgroundWriter writer;
        writer.ask([&] {
            gate.pass([&writer] { return writer.waiting() > 0; });
            log.add("under way");
        });
        gate.awaitEntered();
        writer.ask([&] { log.add("newest"); });
    }
    EXPECT_EQ(log.taken(), QStringList({"under way", "newest"}));
}
