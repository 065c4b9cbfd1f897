// The thread that waits for the ending signals and answers them.  The signals are
// blocked everywhere else, so they wait for this thread whatever the others do;
// it is an ordinary thread, so the termination action may open and write files.
#include "platform/host/sdl/signals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace zib::host {

namespace {

std::atomic<bool> interruptRequested{false};
std::atomic<int> termination{0};
std::atomic<TerminationAction> terminationAction{nullptr};
std::atomic<std::uint32_t> terminationGraceMs{5000};

void sayAndEnd(const char* text, int status) {
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text, std::strlen(text));
    ::_exit(status);
}

[[noreturn]] void terminate(int sig) {
    termination.store(sig);
    // The action's writes may hang as well (a disk that stopped answering): the
    // process ends when the grace has passed, whatever it is doing.
    const auto grace = std::chrono::milliseconds(terminationGraceMs.load());
    std::thread([sig, grace] {
        std::this_thread::sleep_for(grace);
        sayAndEnd("zib: ended by a signal; keeping the unsaved changes took too long\n", 128 + sig);
    }).detach();
    if (const TerminationAction action = terminationAction.load(); action != nullptr) action(sig);
    ::_exit(128 + sig);
}

void watch(sigset_t waited) {
    for (;;) {
        int sig = 0;
        if (::sigwait(&waited, &sig) != 0) continue;
        if (sig == SIGINT)
            interruptRequested.store(true);
        else
            terminate(sig);
    }
}

// The waiting thread, for the handler below.
pthread_t watcher{};
std::atomic<bool> watching{false};

// A thread started by a library with its own signal mask may still take one of
// the signals: the handler passes it on to the waiting thread (pthread_kill is
// safe in a handler), where it waits, blocked, for sigwait.
extern "C" void passOn(int sig) {
    if (watching.load()) ::pthread_kill(watcher, sig);
}

void startWatching(bool interrupt) {
    static std::once_flag once;
    std::call_once(once, [interrupt] {
        sigset_t waited;
        sigemptyset(&waited);
        sigaddset(&waited, SIGTERM);
        sigaddset(&waited, SIGHUP);
        if (interrupt) sigaddset(&waited, SIGINT);
        if (::pthread_sigmask(SIG_BLOCK, &waited, nullptr) != 0) return;
        std::thread thread(watch, waited);
        watcher = thread.native_handle();
        thread.detach();
        watching.store(true);
        struct sigaction action {};
        action.sa_handler = passOn;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int sig : {SIGTERM, SIGHUP, SIGINT})
            if (sig != SIGINT || interrupt) ::sigaction(sig, &action, nullptr);
    });
}

}  // namespace

void setTerminationAction(TerminationAction action, std::uint32_t graceMs) {
    terminationGraceMs.store(graceMs);
    terminationAction.store(action);
}

void installSignalHandlers() { startWatching(true); }

void installTerminationHandlers() { startWatching(false); }

bool takeInterruptRequest() { return interruptRequested.exchange(false); }

int terminationSignal() { return termination.load(); }

void awaitEnding() {
    for (;;) ::pause();
}

}  // namespace zib::host
