// The DOS layer: drive letters mapped to host directories, the current drive and
// directory of each drive, directory search, files with DOS error numbers, and the
// printer ports mapped to host destinations.  No path, whatever is typed, reaches
// outside the mapped directories.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dos {

// DOS error numbers the messages are keyed by.
constexpr int ERR_OK = 0;
constexpr int ERR_DEVICE_TIMEOUT = 24;
constexpr int ERR_DEVICE_FAULT = 25;
constexpr int ERR_OUT_OF_PAPER = 27;
constexpr int ERR_BAD_FILE_NUMBER = 52;
constexpr int ERR_FILE_NOT_FOUND = 53;
constexpr int ERR_DEVICE_IO = 57;
constexpr int ERR_DISK_FULL = 61;
constexpr int ERR_READ_PAST_END = 62;
constexpr int ERR_BAD_NAME = 64;
constexpr int ERR_DEVICE_UNAVAILABLE = 68;
constexpr int ERR_PERMISSION = 70;
constexpr int ERR_DISK_NOT_READY = 71;
constexpr int ERR_MEDIA = 72;
constexpr int ERR_PATH_NOT_FOUND = 76;
constexpr int ERR_FILE_EXISTS = 58;
constexpr int ERR_RENAME_ACROSS_DISKS = 74;
constexpr int ERR_ACCESS = 75;  // path/file access error (a directory where a file was expected)

// Maps a host errno value to the DOS error number.
int errorFromErrno(int hostErrno);

// The text with its letters in upper case, as DOS compares and shows names.
std::string upperCase(std::string text);

// Whether one path component is a name DOS accepts: a base of 1 to 8 characters and
// an optional extension of up to 3 after a single dot, none of them a blank, a
// control character or one of  + , ; = [ ] " * ? < > | / \ :
bool validFileName(const std::string& component);

// Whole-file reads and safe writes on host paths, for files named on the command
// line rather than through the drives; the same rules and error numbers as the
// members of the same names below.
int readHostFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out);
int writeHostFileSafely(const std::filesystem::path& path, const std::vector<std::uint8_t>& data);

// A sequential output (a file being written or a printer port).
class OutputChannel {
public:
    virtual ~OutputChannel() = default;
    virtual int write(const std::uint8_t* data, std::size_t size) = 0;  // DOS error number
    int write(const std::vector<std::uint8_t>& data) { return write(data.data(), data.size()); }
    int write(const std::string& text) {
        return write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    virtual int close() = 0;  // flushes; DOS error number
    // For outputs that can keep the program waiting (a printer port, a spooler
    // that reads slowly): while a write or the close waits, `keepWaiting` is called
    // every few tens of milliseconds, so the caller can keep the screen and the
    // keyboard answering.  When it returns false the output is given up: what is
    // not written yet and whatever is written after is dropped without an error,
    // and the close does not wait for the spooler to end.  Disk files ignore it.
    virtual void whileWaiting(std::function<bool()> keepWaiting) { (void)keepWaiting; }
};

class Dos {
public:
    // drives maps an upper-case letter to a host directory; `current` is the
    // current drive letter.  Each drive's current directory starts at its root.
    Dos(std::map<char, std::filesystem::path> drives, char current);
    // C: is the host's current directory unless ZIB_DRIVE_C names another;
    // ZIB_DRIVE_A .. ZIB_DRIVE_Z map further letters.  A non-empty `driveC` puts
    // that directory behind C: whatever the environment says.
    static Dos fromEnvironment(const std::filesystem::path& driveC = {});

    // The letter of the current drive ("C"), or empty on failure.
    std::string currentDrive() const;
    // The full current directory of a drive in DOS form ("C:\GRAPHS"); an empty
    // drive text is replaced by the current drive; the drive text is upper-cased
    // and cut to its first letter in place.  Empty on failure.
    std::string currentDirectory(std::string& drive) const;
    // 0 when the current directory is now that path, 1 when the change failed.
    int changeDirectory(const std::string& path);
    // Makes that drive current when the text is not empty; on failure the text is emptied.
    void changeDrive(std::string& drive);

    // Resolves a DOS path (relative to the current directory, or rooted, or with a
    // drive) to a host path.  Existing components are matched case-insensitively; a
    // missing last component is named as typed.  err gets a DOS error number.
    std::filesystem::path resolve(const std::string& dosPath, int& err) const;
    // The host directory behind the current directory.
    std::filesystem::path currentHostDirectory() const;

    bool exists(const std::string& name) const;
    // Names (upper case, as DOS shows them) of the files of the current directory
    // matching a pattern such as "*.SPL", in directory order.
    std::vector<std::string> findFiles(const std::string& pattern, int& err) const;
    int removeFile(const std::string& name);
    int renameFile(const std::string& from, const std::string& to);
    int readFile(const std::string& name, std::vector<std::uint8_t>& out) const;
    // Opens a file for writing (created or truncated).
    std::unique_ptr<OutputChannel> createFile(const std::string& name, int& err);
    // Writes a whole file so that a failure part-way never damages an existing
    // file of that name: the bytes go to a temporary file that is flushed and only
    // then renamed over the target.
    int writeFileSafely(const std::string& name, const std::vector<std::uint8_t>& data);

    // Printer ports LPT1..LPT3, COM1, COM2 (case-insensitive).
    static bool isPrinterPort(const std::string& name);
    // Opens a port (mapped by ZIB_LPT1..ZIB_COM2 to a device or file path, or
    // "|command" for a spooler) or, for any other name, a disk file.
    std::unique_ptr<OutputChannel> openPrinter(const std::string& destination, int& err);

private:
    struct Drive {
        std::filesystem::path root;    // canonical host directory
        std::vector<std::string> cwd;  // components below the root, as on disk
    };
    // A DOS path taken apart: the drive, the on-disk components below its root
    // (the last one named as typed when it does not exist), and the host path.
    struct Resolved {
        char drive = 0;
        std::vector<std::string> components;
        std::filesystem::path host;
        bool lastExists = false;
    };
    Resolved resolveFull(const std::string& dosPath, int& err) const;
    std::map<char, Drive> drives_;
    char current_;
};

}  // namespace dos
