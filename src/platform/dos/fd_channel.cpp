// Output channels over host file descriptors and spooler pipes.
#include "platform/dos/fd_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

extern char** environ;

namespace dos {

namespace {

constexpr std::size_t BUFFER_SIZE = 65536;
// How long a write or a close waits between two questions to the waiting function.
constexpr int WAIT_STEP_MS = 20;

// Spoolers whose output was given up: nobody waits for them, but they are
// reaped once they end, at the next start or end of a spooler.
std::vector<pid_t>& abandonedSpoolers() {
    static std::vector<pid_t> children;
    return children;
}

void reapAbandoned() {
    auto& children = abandonedSpoolers();
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                   children.end());
}

void abandon(pid_t child) {
    if (child > 0 && ::waitpid(child, nullptr, WNOHANG) == 0) abandonedSpoolers().push_back(child);
}

}  // namespace

Error writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errorFromErrno(errno);
        }
        if (n == 0) return Error::DiskFull;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return Error::None;
}

FdChannel::~FdChannel() {
    // Skipped after close(), which sets fd_ to -1. Bytes still in buffer_ are not written here, so
    // close() is what delivers the tail.
    if (fd_ >= 0) ::close(fd_);
}

bool FdChannel::keepWaiting() {
    if (!keepWaiting_ || keepWaiting_()) return true;
    givenUp_ = true;
    return false;
}

Error FdChannel::writeOut(const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return errorFromErrno(errno);
            // The printer or spooler takes no more for now: wait until it does,
            // answering the caller in between.
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, keepWaiting_ ? WAIT_STEP_MS : -1);
            if (!keepWaiting()) return Error::None;
            continue;
        }
        if (n == 0) return Error::DiskFull;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return Error::None;
}

Error FdChannel::flush() {
    if (failed_ == Error::None && !givenUp_ && !buffer_.empty()) failed_ = writeOut(buffer_.data(), buffer_.size());
    buffer_.clear();
    return failed_;
}

Error FdChannel::write(const std::uint8_t* data, std::size_t size) {
    if (fd_ < 0) return Error::BadFileNumber;
    if (failed_ != Error::None || givenUp_) return failed_;
    if (buffer_.size() + size > BUFFER_SIZE) {
        if (flush() != Error::None || givenUp_) return failed_;
        if (size > BUFFER_SIZE) return failed_ = writeOut(data, size);
    }
    buffer_.insert(buffer_.end(), data, data + size);
    return Error::None;
}

Error FdChannel::close() {
    if (fd_ < 0) return Error::BadFileNumber;
    Error err = flush();
    if (::close(fd_) != 0 && err == Error::None) err = errorFromErrno(errno);
    fd_ = -1;
    return err;
}

ReplacingFileChannel::~ReplacingFileChannel() {
    if (!open_) return;
    file_.close();
    ::unlink(temporary_.c_str());
}

Error ReplacingFileChannel::close() {
    if (!open_) return Error::BadFileNumber;
    open_ = false;
    Error err = file_.close();
    if (err == Error::None && ::rename(temporary_.c_str(), target_.c_str()) != 0) err = errorFromErrno(errno);
    if (err != Error::None) ::unlink(temporary_.c_str());
    return err;
}

Error createTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary, int& fd) {
    std::string tmpl = (path.parent_path() / (std::string(TEMPORARY_PREFIX) + "XXXXXX")).string();
    fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    // The temporary lies beside the file: a name that is not there is its directory.
    if (fd < 0) return errno == ENOENT ? Error::PathNotFound : errorFromErrno(errno);
    temporary = tmpl;
    ::flock(fd, LOCK_EX);
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
#ifdef __EMSCRIPTEN__
        // The browser's file system answers umask with a mask of every bit.
        mode = 0666;
#endif
    }
    if (::fchmod(fd, mode) != 0) {
        const Error err = errorFromErrno(errno);
        ::close(fd);
        fd = -1;
        ::unlink(temporary.c_str());
        return err;
    }
    return Error::None;
}

std::unique_ptr<PipeChannel> PipeChannel::start(const std::string& command) {
    reapAbandoned();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    // The spooler starts with every signal as a new program has it: none blocked
    // (this program blocks the ending signals for all but one of its threads) and
    // the broken-pipe signal not ignored.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (const int sig : {SIGPIPE, SIGTERM, SIGHUP, SIGINT}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char sh[] = "/bin/sh", dashC[] = "-c";
    std::string text = command;
    char* argv[] = {sh, dashC, text.data(), nullptr};
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, sh, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(fds[0]);
    if (spawned != 0) {
        ::close(fds[1]);
        return nullptr;
    }
    // Writes that would wait return at once, so the caller can answer the user
    // while a spooler is slow to read.
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    return std::make_unique<PipeChannel>(fds[1], child);
}

PipeChannel::~PipeChannel() {
    // Left without a close (a failure unwinding): the spooler gets the end of its
    // input and is reaped once it ends.
    abandon(child_);
}

Error PipeChannel::close() {
    if (child_ <= 0) return Error::BadFileNumber;
    const Error err = FdChannel::close();
    int status = 0;
    pid_t done = 0;
    while (!givenUp()) {
        done = ::waitpid(child_, &status, waits() ? WNOHANG : 0);
        if (done < 0 && errno == EINTR) continue;
        if (done != 0 || !keepWaiting()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(WAIT_STEP_MS));
    }
    const pid_t child = std::exchange(child_, -1);
    if (done == 0) {
        // Given up: nobody waits for the spooler, which prints what it has.
        abandon(child);
        reapAbandoned();
        return err;
    }
    reapAbandoned();
    if (err != Error::None) return err;
    if (done < 0) return errorFromErrno(errno);
    // The spooler could not be started (127) or refused the job: the printer is
    // as good as not connected.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return Error::DeviceUnavailable;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Error::DeviceFault;
    return Error::None;
}

}  // namespace dos
