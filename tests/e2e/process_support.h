// Helpers for end-to-end tests that run programs as a person would: zib with any
// arguments and environment, left running while the test sends it signals or
// pointer events, waited for with a deadline; a helper program run to its end with
// its output captured; and an Xvfb server on a free display for the window tests.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/test_files.h"

namespace e2e {

namespace fs = std::filesystem;

struct Launch {
    std::vector<std::string> args;  // after the program name
    fs::path workDir;               // the working directory (drive C:); a fresh one when empty
    std::vector<std::pair<std::string, std::string>> env;  // set for the run
    std::vector<std::string> unset;                        // removed for the run
};

// A program left running; the destructor kills it if the test did not wait for it.
class Running {
public:
    Running() = default;
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    Running(Running&& o) noexcept { *this = std::move(o); }
    Running& operator=(Running&& o) noexcept {
        std::swap(pid, o.pid);
        std::swap(status, o.status);
        workDir = o.workDir;
        outFile = o.outFile;
        errFile = o.errFile;
        return *this;
    }
    ~Running() {
        if (pid > 0 && !status) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // The exit status (128 + signal when killed by one) once it has ended, waiting
    // at most `limit`; empty when it is still running then.
    std::optional<int> waitFor(std::chrono::milliseconds limit) {
        if (status) return status;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            int s = 0;
            const pid_t done = ::waitpid(pid, &s, WNOHANG);
            if (done == pid) {
                status = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
                return status;
            }
            if (done < 0 || std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    bool running() { return !waitFor(std::chrono::milliseconds(0)); }
    void signal(int sig) const { ::kill(pid, sig); }
    std::string out() const { return zibtest::readText(outFile); }
    std::string err() const { return zibtest::readText(errFile); }

    pid_t pid = -1;
    std::optional<int> status;
    fs::path workDir, outFile, errFile;
};

// Starts `program` with the launch's arguments and environment, standard input
// closed, standard output and error to files beside the working directory.
inline Running start(const std::string& program, const Launch& launch) {
    Running r;
    const fs::path base = zibtest::freshTestDirectory("zib_e2e_run");
    r.workDir = launch.workDir.empty() ? base / "work" : launch.workDir;
    fs::create_directories(r.workDir);
    r.outFile = base / "stdout.txt";
    r.errFile = base / "stderr.txt";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), launch.args.begin(), launch.args.end());
    const pid_t child = ::fork();
    if (child < 0) return r;
    if (child == 0) {
        if (::chdir(r.workDir.c_str()) != 0) ::_exit(126);
        const int in = ::open("/dev/null", O_RDONLY);
        if (in < 0 || ::dup2(in, 0) < 0) ::_exit(126);
        if (!std::freopen(r.outFile.c_str(), "w", stdout) || !std::freopen(r.errFile.c_str(), "w", stderr))
            ::_exit(126);
        for (char c = 'A'; c <= 'Z'; ++c) ::unsetenv((std::string("ZIB_DRIVE_") + c).c_str());
        for (const char* v : {"ZIB", "ZIB_LPT1", "ZIB_LPT2", "ZIB_LPT3", "ZIB_COM1", "ZIB_COM2"}) ::unsetenv(v);
        for (const std::string& v : launch.unset) ::unsetenv(v.c_str());
        for (const auto& [name, value] : launch.env) ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> cargs;
        for (std::string& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        ::execvp(cargs[0], cargs.data());
        ::_exit(127);
    }
    r.pid = child;
    return r;
}

inline Running startZib(const Launch& launch) { return start(ZIB_BINARY, launch); }

// Tells a program that is still running to end by `sig` and expects it to end
// by that signal within a second.
inline void expectEndsAtOnce(Running& run, int sig) {
    ASSERT_TRUE(run.running()) << run.err();
    const auto asked = std::chrono::steady_clock::now();
    run.signal(sig);
    ASSERT_EQ(run.waitFor(std::chrono::seconds(5)), 128 + sig) << run.err();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
}

// Runs a helper program to its end (at most `limit`) and returns its standard
// output; `status` gets its exit status, or -1 when it did not end in time.
inline std::string capture(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env,
                           int& status, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    Launch l;
    l.args.assign(argv.begin() + 1, argv.end());
    l.env = env;
    Running r = start(argv[0], l);
    const std::optional<int> s = r.waitFor(limit);
    status = s ? *s : -1;
    return r.out();
}

// Whether a program is on the PATH.
inline bool onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string dirs = path;
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        if (::access((fs::path(dirs.substr(at, end - at)) / name).c_str(), X_OK) == 0) return true;
        at = end + 1;
    }
    return false;
}

// Under the leak checker, what the system libraries behind the window keep for
// the whole run is left out of its report (the file says which and why): the
// environment a window run is given for that.
inline std::string withOptions(const char* variable, const std::string& more) {
    const char* given = std::getenv(variable);
    return (given != nullptr && *given != '\0' ? std::string(given) + ":" : std::string()) + more;
}
inline std::vector<std::pair<std::string, std::string>> windowLeakCheckerSettings() {
    return {{"LSAN_OPTIONS", withOptions("LSAN_OPTIONS", "suppressions=" ZIB_FIXTURES_DIR
                                                         "/window_leaks.supp:print_suppressions=0")},
            {"ASAN_OPTIONS", withOptions("ASAN_OPTIONS", "fast_unwind_on_malloc=0")}};
}

// An Xvfb server on a display number it picks itself (-displayfd), ended with the
// value.  display() is empty when it could not start; why() says what failed.
class VirtualDisplay {
public:
    // `screen` is Xvfb's screen: width x height x depth.
    explicit VirtualDisplay(const std::string& screen = "1600x1200x24") {
        if (!onPath("Xvfb")) {
            why_ = "Xvfb is not installed";
            return;
        }
        int fds[2];
        if (::pipe(fds) != 0) {
            why_ = "no pipe for Xvfb";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const int quiet = ::open("/dev/null", O_RDWR);
            ::dup2(quiet, 0);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes the display number once it is ready to take clients.
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        while (std::chrono::steady_clock::now() < deadline) {
            char c = 0;
            const ssize_t n = ::read(fds[0], &c, 1);
            if (n == 1 && c == '\n') break;
            if (n == 1) number += c;
            if (n == 0) break;  // it ended
            if (n < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(fds[0]);
        if (number.empty()) {
            why_ = "Xvfb did not start";
            return;
        }
        display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }

private:
    pid_t pid_ = -1;
    std::string display_, why_;
};

}  // namespace e2e
