// Output channels over host file descriptors and pipes.
#include "platform/dos/fd_channel.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dos {

namespace {
constexpr std::size_t BUFFER_SIZE = 65536;
}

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
    if (fd_ >= 0) ::close(fd_);
}

Error FdChannel::flush() {
    if (failed_ == Error::None && !buffer_.empty()) failed_ = writeAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return failed_;
}

Error FdChannel::write(const std::uint8_t* data, std::size_t size) {
    if (fd_ < 0) return Error::BadFileNumber;
    if (failed_ != Error::None) return failed_;
    if (buffer_.size() + size > BUFFER_SIZE) {
        if (flush() != Error::None) return failed_;
        if (size > BUFFER_SIZE) return failed_ = writeAll(fd_, data, size);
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

PipeChannel::~PipeChannel() {
    if (pipe_ != nullptr) ::pclose(pipe_);
}

Error PipeChannel::write(const std::uint8_t* data, std::size_t size) {
    if (pipe_ == nullptr) return Error::BadFileNumber;
    if (failed_ != Error::None) return failed_;
    if (size > 0 && std::fwrite(data, 1, size, pipe_) != size) failed_ = errorFromErrno(errno);
    return failed_;
}

Error PipeChannel::close() {
    if (pipe_ == nullptr) return Error::BadFileNumber;
    if (std::fflush(pipe_) != 0 && failed_ == Error::None) failed_ = errorFromErrno(errno);
    const int status = ::pclose(pipe_);
    pipe_ = nullptr;
    if (failed_ != Error::None) return failed_;
    if (status == -1) return errorFromErrno(errno);
    // The spooler could not be started (127) or refused the job: the printer is
    // as good as not connected.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return Error::DeviceUnavailable;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Error::DeviceFault;
    return Error::None;
}

}  // namespace dos
