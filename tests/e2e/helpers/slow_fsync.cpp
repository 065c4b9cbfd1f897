// A library the end-to-end tests preload into the program to make its disk
// flushes slow, as on a disk that is slow to answer: every fsync first leaves a
// mark file (ZIB_TEST_FSYNC_MARK) and then waits ZIB_TEST_FSYNC_DELAY_MS
// milliseconds before it runs.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (const char* mark = std::getenv("ZIB_TEST_FSYNC_MARK"); mark != nullptr) {
        const int m = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (m >= 0) ::close(m);
    }
    if (const char* ms = std::getenv("ZIB_TEST_FSYNC_DELAY_MS"); ms != nullptr) {
        const long wait = std::atol(ms);
        timespec left{wait / 1000, (wait % 1000) * 1000000L};
        while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
    return real != nullptr ? real(fd) : -1;
}
