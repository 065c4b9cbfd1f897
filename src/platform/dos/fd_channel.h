// Output channels over host file descriptors and pipes, with a small buffer so
// that byte-at-a-time printer output does not cost one system call per byte.
#pragma once

#include <cstdio>

#include "platform/dos/dos.h"

namespace dos {

class FdChannel : public OutputChannel {
public:
    explicit FdChannel(int fd) : fd_(fd) {}
    ~FdChannel() override;
    Error write(const std::uint8_t* data, std::size_t size) override;
    using OutputChannel::write;
    Error close() override;

private:
    Error flush();
    int fd_;
    Error failed_ = Error::None;
    std::vector<std::uint8_t> buffer_;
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

// A "|command" destination: the bytes go to the command's standard input.
class PipeChannel : public OutputChannel {
public:
    explicit PipeChannel(FILE* pipe) : pipe_(pipe) {}
    ~PipeChannel() override;
    Error write(const std::uint8_t* data, std::size_t size) override;
    using OutputChannel::write;
    Error close() override;

private:
    FILE* pipe_;
    Error failed_ = Error::None;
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
