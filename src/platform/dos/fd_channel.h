// Output channels over host file descriptors and spooler pipes, with a small
// buffer so that byte-at-a-time printer output does not cost one system call per
// byte.  A printer port's descriptor is non-blocking: a write that must wait polls
// and asks the channel's waiting function in between (OutputChannel::whileWaiting).
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/dos/dos.h"

namespace dos {

class FdChannel : public OutputChannel {
public:
    explicit FdChannel(int fd) : fd_(fd) {}
    ~FdChannel() override;
    int write(const std::uint8_t* data, std::size_t size) override;
    using OutputChannel::write;
    int close() override;
    void whileWaiting(std::function<bool()> keepWaiting) override { keepWaiting_ = std::move(keepWaiting); }

protected:
    int flush();
    // Whether the caller gave the output up while it waited.
    bool givenUp() const { return givenUp_; }
    // Asks the waiting function whether to go on waiting (true without one).
    bool keepWaiting();
    bool waits() const { return static_cast<bool>(keepWaiting_); }

private:
    int writeOut(const std::uint8_t* data, std::size_t size);
    int fd_;
    int failed_ = ERR_OK;
    bool givenUp_ = false;
    std::vector<std::uint8_t> buffer_;
    std::function<bool()> keepWaiting_;
};

// A "|command" destination: the bytes go to the standard input of the command,
// run by the shell with no signal blocked or ignored.  The close waits for the
// command to end and takes its exit status, unless the output was given up.
class PipeChannel : public FdChannel {
public:
    // Starts the command; null when the shell cannot be started.
    static std::unique_ptr<PipeChannel> start(const std::string& command);
    PipeChannel(int fd, pid_t child) : FdChannel(fd), child_(child) {}
    ~PipeChannel() override;
    int close() override;

private:
    pid_t child_;
};

// Writes all of `data` to `fd`; 0 or the DOS error number.
int writeAll(int fd, const std::uint8_t* data, std::size_t size);

}  // namespace dos
