// Printer ports LPT1..LPT3, COM1 and COM2, each mapped by an environment variable
// (ZIB_LPT1 .. ZIB_COM2) to a host device or file, or to "|command" to pipe the
// bytes into a spooler.  Any other destination is a disk file on a mapped drive.
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos/dos.h"
#include "platform/dos/fd_channel.h"

namespace dos {

namespace {

std::string portName(const std::string& destination) {
    std::string s;
    for (char c : destination) {
        if (c != ' ') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (!s.empty() && s.back() == ':') s.pop_back();  // "LPT1:" is LPT1
    return s;
}

}  // namespace

bool Dos::isPrinterPort(const std::string& name) {
    const std::string p = portName(name);
    return p == "LPT1" || p == "LPT2" || p == "LPT3" || p == "COM1" || p == "COM2";
}

Error Dos::openPrinter(const std::string& destination, std::unique_ptr<OutputChannel>& out) {
    out.reset();
    if (!isPrinterPort(destination)) return createFile(destination, out);

    const std::string variable = "ZIB_" + portName(destination);
    const char* target = std::getenv(variable.c_str());
    if (target == nullptr || *target == '\0') return Error::DeviceUnavailable;
    if (target[0] == '|') {
        // A spooler that stops reading must give a write error, not end the program.
        std::signal(SIGPIPE, SIG_IGN);
        std::unique_ptr<PipeChannel> pipe = PipeChannel::start(target + 1);
        if (pipe == nullptr) return Error::DeviceUnavailable;
        out = std::move(pipe);
        return Error::None;
    }
    // Opened without waiting, so that a named pipe nobody reads (ENXIO) is a
    // printer that is not connected instead of a program that hangs.
    const int fd = ::open(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        // A device or file that is not there is a printer that is not connected.
        return (errno == ENOENT || errno == ENOTDIR || errno == ENXIO) ? Error::DeviceUnavailable : errorFromErrno(errno);
    }
    // A device or a pipe may keep a write waiting: it is written without blocking
    // (see OutputChannel::whileWaiting).  A file is written as files are.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    out = std::make_unique<FdChannel>(fd);
    return Error::None;
}

}  // namespace dos
