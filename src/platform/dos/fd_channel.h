// Output channels over host file descriptors and spooler pipes, with a small
// buffer so that byte-at-a-time printer output does not cost one system call per
// byte.  A printer port's descriptor is non-blocking: a write that must wait polls
// and asks the channel's waiting function in between (OutputChannel::whileWaiting).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/dos/dos.h"

namespace dos {

class FdChannel : public OutputChannel {
public:
    explicit FdChannel(int fd) : fd_(fd) {}
    ~FdChannel() override;
    Error write(const std::uint8_t* data, std::size_t size) override;
    using OutputChannel::write;
    Error close() override;
    void whileWaiting(std::function<bool()> keepWaiting) override { keepWaiting_ = std::move(keepWaiting); }

protected:
    Error flush();
    // Whether the caller gave the output up while it waited.
    bool givenUp() const { return givenUp_; }
    // Asks the waiting function whether to go on waiting (true without one).
    bool keepWaiting();
    bool waits() const { return static_cast<bool>(keepWaiting_); }

private:
    Error writeOut(const std::uint8_t* data, std::size_t size);
    int fd_;
    Error failed_ = Error::None;
    bool givenUp_ = false;
    std::vector<std::uint8_t> buffer_;
    std::function<bool()> keepWaiting_;
};

// A disk file written under a temporary name beside it: closed with every write
// done it takes the file's name, replacing an earlier file; a failed file, or one
// given up without being closed, is removed, so a failure leaves nothing new and
// keeps the earlier file.
class ReplacingFileChannel : public OutputChannel {
public:
    ReplacingFileChannel(int fd, std::filesystem::path temporary, std::filesystem::path target)
        : file_(fd), temporary_(std::move(temporary)), target_(std::move(target)) {}
    ~ReplacingFileChannel() override;
    Error write(const std::uint8_t* data, std::size_t size) override { return file_.write(data, size); }
    using OutputChannel::write;
    Error close() override;

private:
    FdChannel file_;
    std::filesystem::path temporary_, target_;
    bool open_ = true;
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
    Error close() override;

private:
    pid_t child_;
};

// Writes all of `data` to `fd`.
Error writeAll(int fd, const std::uint8_t* data, std::size_t size);

// Creates a temporary file beside `path` (a hidden name no DOS directory search
// sees) with the permissions of the file at `path`, or the usual ones for a new
// file, locked while it is open so that a search for the leftovers of ended
// programs passes it by.  `fd` gets the open descriptor.
Error createTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary, int& fd);

// The prefix of those temporary names.
constexpr const char* TEMPORARY_PREFIX = ".zib-save-";

}  // namespace dos
