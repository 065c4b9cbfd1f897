// Host failures turned into the DOS errors the messages are keyed by, and
// the rule for a valid DOS file name.
#include <cerrno>
#include <cstring>

#include "platform/dos/dos.h"

namespace dos {

namespace {

// The numbers the message tables name; a host failure we do not map must not be
// mistaken for one of them.
bool isKeyedNumber(int n) {
    switch (n) {
        case 24: case 25: case 27: case 52: case 53: case 57: case 58: case 61: case 62:
        case 64: case 67: case 68: case 70: case 71: case 72: case 74: case 75: case 76: case 255: case 256:
            return true;
        default:
            return false;
    }
}

}  // namespace

Error errorFromErrno(int hostErrno) {
    switch (hostErrno) {
        case 0: return Error::None;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Error::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
        case ETXTBSY: return Error::Permission;
        case ENOENT: return Error::FileNotFound;
        case ENOTDIR: return Error::PathNotFound;
        case ENAMETOOLONG:
        case EILSEQ: return Error::BadName;
        case ENXIO:
        case ENODEV:
        case ECONNREFUSED: return Error::DeviceUnavailable;
        case EPIPE: return Error::DeviceFault;
        case ETIMEDOUT: return Error::DeviceTimeout;
        case EIO: return Error::DeviceIo;
        case EEXIST:
        case ENOTEMPTY: return Error::FileExists;
        case EXDEV: return Error::RenameAcrossDisks;
        case EISDIR: return Error::Access;
        case EMFILE:
        case ENFILE: return Error::TooManyFiles;
        default:
            // Anything else keeps its own number, moved out of the way when it would
            // read as one of the keyed failures.
            return static_cast<Error>(isKeyedNumber(hostErrno) ? 1000 + hostErrno : hostErrno);
    }
}

bool validFileName(const std::string& component) {
    static const char* const FORBIDDEN = "+,;=[]\"*?<>|/\\: ";
    std::size_t base = 0, ext = 0;
    bool dot = false;
    for (char ch : component) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127) return false;
        if (c == '.') {
            if (dot) return false;
            dot = true;
            continue;
        }
        if (c < 128 && std::strchr(FORBIDDEN, c) != nullptr) return false;
        (dot ? ext : base) += 1;
    }
    return base >= 1 && base <= 8 && ext <= 3;
}

}  // namespace dos
