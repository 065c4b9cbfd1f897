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

int writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errorFromErrno(errno);
        }
        if (n == 0) return ERR_DISK_FULL;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return ERR_OK;
}

FdChannel::~FdChannel() {
    if (fd_ >= 0) ::close(fd_);
}

int FdChannel::flush() {
    if (failed_ == ERR_OK && !buffer_.empty()) failed_ = writeAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return failed_;
}

int FdChannel::write(const std::uint8_t* data, std::size_t size) {
    if (fd_ < 0) return ERR_BAD_FILE_NUMBER;
    if (failed_ != ERR_OK) return failed_;
    if (buffer_.size() + size > BUFFER_SIZE) {
        if (flush() != ERR_OK) return failed_;
        if (size > BUFFER_SIZE) return failed_ = writeAll(fd_, data, size);
    }
    buffer_.insert(buffer_.end(), data, data + size);
    return ERR_OK;
}

int FdChannel::close() {
    if (fd_ < 0) return ERR_BAD_FILE_NUMBER;
    int err = flush();
    if (::close(fd_) != 0 && err == ERR_OK) err = errorFromErrno(errno);
    fd_ = -1;
    return err;
}

ReplacingFileChannel::~ReplacingFileChannel() {
    if (!open_) return;
    file_.close();
    ::unlink(temporary_.c_str());
}

int ReplacingFileChannel::close() {
    if (!open_) return ERR_BAD_FILE_NUMBER;
    open_ = false;
    int err = file_.close();
    if (err == ERR_OK && ::rename(temporary_.c_str(), target_.c_str()) != 0) err = errorFromErrno(errno);
    if (err != ERR_OK) ::unlink(temporary_.c_str());
    return err;
}

int createTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary, int& err) {
    std::string tmpl = (path.parent_path() / (std::string(TEMPORARY_PREFIX) + "XXXXXX")).string();
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        // The temporary lies beside the file: a name that is not there is its directory.
        err = errno == ENOENT ? ERR_PATH_NOT_FOUND : errorFromErrno(errno);
        return -1;
    }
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
    }
    if (::fchmod(fd, mode) != 0) {
        err = errorFromErrno(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return -1;
    }
    err = ERR_OK;
    return fd;
}

PipeChannel::~PipeChannel() {
    if (pipe_ != nullptr) ::pclose(pipe_);
}

int PipeChannel::write(const std::uint8_t* data, std::size_t size) {
    if (pipe_ == nullptr) return ERR_BAD_FILE_NUMBER;
    if (failed_ != ERR_OK) return failed_;
    if (size > 0 && std::fwrite(data, 1, size, pipe_) != size) failed_ = errorFromErrno(errno);
    return failed_;
}

int PipeChannel::close() {
    if (pipe_ == nullptr) return ERR_BAD_FILE_NUMBER;
    if (std::fflush(pipe_) != 0 && failed_ == ERR_OK) failed_ = errorFromErrno(errno);
    const int status = ::pclose(pipe_);
    pipe_ = nullptr;
    if (failed_ != ERR_OK) return failed_;
    if (status == -1) return errorFromErrno(errno);
    // The spooler could not be started (127) or refused the job: the printer is
    // as good as not connected.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return ERR_DEVICE_UNAVAILABLE;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return ERR_DEVICE_FAULT;
    return ERR_OK;
}

}  // namespace dos
