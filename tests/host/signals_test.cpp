// The ending signals reach the thread that waits for them and its action runs,
// whichever thread the system hands them to: also one started with the signals
// unblocked (as a library's own thread may be), and while the program's thread
// is busy.  Each case runs in a child process, which the action ends.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/host/sdl/signals.h"

namespace {

int reported[2] = {-1, -1};

// The action: says which signal came through a pipe to the test.
void report(int sig) {
    const unsigned char byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(reported[1], &byte, 1);
}

// Runs `send` in a child with the handlers installed; the signal the action
// reported and the child's exit status.
std::pair<int, int> endChild(void (*send)()) {
    EXPECT_EQ(::pipe(reported), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(reported[0]);
        zib::host::setTerminationAction(report, 2000);
        zib::host::installTerminationHandlers();
        send();
        std::this_thread::sleep_for(std::chrono::seconds(5));  // busy: never reads input
        ::_exit(0);
    }
    ::close(reported[1]);
    unsigned char byte = 0;
    const ssize_t n = ::read(reported[0], &byte, 1);
    ::close(reported[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {n == 1 ? byte : 0, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status) + 1000};
}

TEST(Signals, TerminationReachesTheWaitingThreadFromAnyThread) {
    // To the process, while its thread sleeps.
    EXPECT_EQ(endChild([] { ::kill(::getpid(), SIGHUP); }), std::make_pair(SIGHUP, 128 + SIGHUP));
    // To a thread that has the signals unblocked: passed on, not the default end.
    EXPECT_EQ(endChild([] {
                  std::thread([] {
                      sigset_t all;
                      sigfillset(&all);
                      ::pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
                      ::pthread_kill(::pthread_self(), SIGTERM);
                      std::this_thread::sleep_for(std::chrono::seconds(5));
                  }).detach();
              }),
              std::make_pair(SIGTERM, 128 + SIGTERM));
}

}  // namespace
