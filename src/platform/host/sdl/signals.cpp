// Signal handlers that only note what was asked, and the watchdog thread that
// makes sure an ending request is answered within a second.  The handlers do
// nothing but store a flag and write one byte to a pipe, both safe in a handler.
#include "platform/host/sdl/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

namespace zib::host {

namespace {

// The program answers at its next input read, which comes within a few tens of
// milliseconds when it is waiting for the user; the watchdog allows a little less
// than the second a system asks for.
constexpr auto ANSWER_WITHIN = std::chrono::milliseconds(900);
constexpr auto WATCH_STEP = std::chrono::milliseconds(10);

std::atomic<bool> interruptRequested{false};
std::atomic<int> termination{0};
std::atomic<bool> ending{false};
std::atomic<std::uint32_t> endingGraceMs{0};
int wakePipe[2] = {-1, -1};

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "flags set in a signal handler must be lock-free");

extern "C" void onInterrupt(int) { interruptRequested.store(true); }

extern "C" void onTermination(int sig) {
    int expected = 0;
    if (termination.compare_exchange_strong(expected, sig) && wakePipe[1] >= 0) {
        const char byte = 'T';
        [[maybe_unused]] const ssize_t n = ::write(wakePipe[1], &byte, 1);
    }
}

void sayAndEnd(const char* text, int status) {
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text, std::strlen(text));
    ::_exit(status);
}

void watch() {
    char byte = 0;
    for (;;) {
        const ssize_t n = ::read(wakePipe[0], &byte, 1);
        if (n == 1) break;
        if (n < 0 && errno == EINTR) continue;
        return;  // the pipe is gone: nothing to watch
    }
    const int sig = termination.load();
    const auto asked = std::chrono::steady_clock::now();
    while (!ending.load() && std::chrono::steady_clock::now() - asked < ANSWER_WITHIN)
        std::this_thread::sleep_for(WATCH_STEP);
    if (!ending.load()) sayAndEnd("zib: ended by a signal while busy; unsaved changes could not be kept\n", 128 + sig);
    const auto started = std::chrono::steady_clock::now();
    const auto grace = std::chrono::milliseconds(endingGraceMs.load());
    while (std::chrono::steady_clock::now() - started < grace) std::this_thread::sleep_for(WATCH_STEP);
    sayAndEnd("zib: ended by a signal; keeping the unsaved changes took too long\n", 128 + sig);
}

void install(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls are restarted, so that a file being written when
    // the signal comes is not reported as a failed write.
    action.sa_flags = SA_RESTART;
    ::sigaction(sig, &action, nullptr);
}

}  // namespace

void installSignalHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (::pipe2(wakePipe, O_CLOEXEC) == 0) std::thread(watch).detach();
        install(SIGINT, onInterrupt);
        install(SIGTERM, onTermination);
        install(SIGHUP, onTermination);
    });
}

bool takeInterruptRequest() { return interruptRequested.exchange(false); }

int terminationSignal() { return termination.load(); }

void endingStarted(std::uint32_t graceMs) {
    endingGraceMs.store(graceMs);
    ending.store(true);
}

}  // namespace zib::host
