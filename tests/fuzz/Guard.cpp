#include "Guard.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OMBREL_FUZZ_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define OMBREL_FUZZ_ASAN 1
#endif

namespace {

/// No input of a few kilobytes may need more than this beyond what the program holds at its start.
constexpr unsigned long long headroomBytes = 1ULL << 30;

/// An input that keeps a reader busy this long is taken for a hang. It is far beyond the slowest input of
/// the slowest (sanitized) build; tests never wait for it.
constexpr auto hangLimit = std::chrono::seconds(60);

#ifdef OMBREL_FUZZ_ASAN

} // namespace

// The sanitizer reserves terabytes of shadow memory, so the address space cannot be limited; its allocator
// refuses the large allocations instead, and the process ends with a report.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=0:max_allocation_size_mb=1024:hard_rss_limit_mb=6144";
}

namespace {

#else

/// The address space that the process has mapped at start-up.
unsigned long long mappedBytes()
{
    unsigned long long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%llu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

/// Set before main(), so that every allocation of the tests is under the ceiling.
const bool addressSpaceLimited = [] {
    const unsigned long long mapped = mappedBytes();
    // Without /proc, a ceiling that the program's start surely fits in.
    const rlim_t ceiling = mapped > 0 ? rlim_t(mapped + headroomBytes) : rlim_t(4 * headroomBytes);
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < ceiling)
        return false;
    limit.rlim_cur = ceiling;
    return setrlimit(RLIMIT_AS, &limit) == 0;
}();

#endif

/// The name of the input being read, for the last words of a crash; written only by guardInput().
char crashLabel[256] = "no input";

void sayCrashLabel()
{
    constexpr char prefix[] = "\nDied on ";
    ssize_t written = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    written += write(STDERR_FILENO, crashLabel, std::strlen(crashLabel));
    written += write(STDERR_FILENO, "\n", 1);
    static_cast<void>(written);
}

#ifdef OMBREL_FUZZ_ASAN

} // namespace

extern "C" void __sanitizer_set_death_callback(void (*callback)());

namespace {

const bool deathCallbackSet = [] {
    __sanitizer_set_death_callback(sayCrashLabel);
    return true;
}();

#else

void onCrash(int signal)
{
    sayCrashLabel();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

const bool crashHandlersSet = [] {
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, onCrash);
    return true;
}();

#endif

class Watchdog
{
public:
    void guard(const QString& label)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_label = label.toUtf8();
            qstrncpy(crashLabel, m_label.constData(), sizeof crashLabel);
            m_busy = true;
            m_since = std::chrono::steady_clock::now();
        }
        std::call_once(m_started, [this] { std::thread([this] { watch(); }).detach(); });
    }

    void release()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_busy = false;
    }

private:
    [[noreturn]] void watch()
    {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_busy && std::chrono::steady_clock::now() - m_since > hangLimit) {
                std::fprintf(stderr, "Hung on %s\n", m_label.constData());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::once_flag m_started;
    std::mutex m_mutex;
    QByteArray m_label;
    bool m_busy = false;
    std::chrono::steady_clock::time_point m_since;
};

Watchdog& watchdog()
{
    static auto* instance = new Watchdog; // Never destroyed: its thread outlives main().
    return *instance;
}

} // namespace

void guardInput(const QString& label)
{
    watchdog().guard(label);
}

void releaseInput()
{
    watchdog().release();
}
