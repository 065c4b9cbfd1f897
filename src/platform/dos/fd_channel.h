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
    int write(const std::uint8_t* data, std::size_t size) override;
    using OutputChannel::write;
    int close() override;

private:
    int flush();
    int fd_;
    int failed_ = ERR_OK;
    std::vector<std::uint8_t> buffer_;
};

// A "|command" destination: the bytes go to the command's standard input.
class PipeChannel : public OutputChannel {
public:
    explicit PipeChannel(FILE* pipe) : pipe_(pipe) {}
    ~PipeChannel() override;
    int write(const std::uint8_t* data, std::size_t size) override;
    using OutputChannel::write;
    int close() override;

private:
    FILE* pipe_;
    int failed_ = ERR_OK;
};

// Writes all of `data` to `fd`; 0 or the DOS error number.
int writeAll(int fd, const std::uint8_t* data, std::size_t size);

}  // namespace dos
