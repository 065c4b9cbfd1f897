// The DOS layer: drive letters mapped to host directories, the current drive and
// directory of each drive, directory search, files with DOS errors, and the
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

// What a DOS call reports: None, or the system's error number of the failure.
// Every call of this layer returns one; the message tables turn it into words by
// its number (errorNumber), nothing else needs the number.  A host failure the
// layer does not map keeps its own number (see errorFromErrno).
enum class Error : int {
    None = 0,
    DeviceTimeout = 24,
    DeviceFault = 25,
    OutOfPaper = 27,
    BadFileNumber = 52,
    FileNotFound = 53,
    DeviceIo = 57,
    FileExists = 58,
    DiskFull = 61,
    ReadPastEnd = 62,
    BadName = 64,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    Permission = 70,
    DiskNotReady = 71,
    Media = 72,
    RenameAcrossDisks = 74,
    Access = 75,  // path/file access error (a directory where a file was expected)
    PathNotFound = 76,
    // Not a system error: a name that is a symbolic link leading out of its drive.
    OutsideDrive = 256,
};

constexpr int errorNumber(Error e) { return static_cast<int>(e); }

// Maps a host errno value to the DOS error.
Error errorFromErrno(int hostErrno);

// The text with its letters in upper case, as DOS compares and shows names.
std::string upperCase(std::string text);

// Whether one path component is a name DOS accepts: a base of 1 to 8 characters and
// an optional extension of up to 3 after a single dot, none of them a blank, a
// control character or one of  + , ; = [ ] " * ? < > | / \ :
bool validFileName(const std::string& component);

// Whole-file reads and safe writes on host paths, for files named on the command
// line rather than through the drives; the same rules and errors as the members
// of the same names below.
Error readHostFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out);
Error writeHostFileSafely(const std::filesystem::path& path, const std::vector<std::uint8_t>& data);
// For outputs of several files that take their names together: writes a whole
// file, flushed, under a temporary name beside `path` (`temporary` gets it) and
// leaves it there, to be renamed into place with placeHostFile or removed.
Error writeHostFileAside(const std::filesystem::path& path, const std::vector<std::uint8_t>& data,
                         std::filesystem::path& temporary);
Error placeHostFile(const std::filesystem::path& temporary, const std::filesystem::path& path);

// A sequential output (a file being written or a printer port).
class OutputChannel {
public:
    virtual ~OutputChannel() = default;
    virtual Error write(const std::uint8_t* data, std::size_t size) = 0;
    Error write(const std::vector<std::uint8_t>& data) { return write(data.data(), data.size()); }
    Error write(const std::string& text) {
        return write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    virtual Error close() = 0;  // flushes
    // For outputs that can keep the program waiting (a printer port, a spooler
    // that reads slowly): while a write or the close waits, `keepWaiting` is called
    // every few tens of milliseconds, so the caller can keep the screen and the
    // keyboard answering.  When it returns false the output is given up: what is
    // not written yet and whatever is written after is dropped without an error,
    // and the close does not wait for the spooler to end.  Disk files ignore it.
    virtual void whileWaiting(std::function<bool()> keepWaiting) { (void)keepWaiting; }
};

// Opens a host file for writing under a temporary name beside it: closed with
// every write done it takes its name, replacing an earlier file; a failed file,
// or one given up without being closed, is removed.
Error createHostFile(const std::filesystem::path& path, std::unique_ptr<OutputChannel>& out);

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
    // The full current directory of a drive in DOS form ("C:\GRAPHS"); the drive
    // is the first letter of `drive`, or the current drive when it is empty.
    Error currentDirectory(const std::string& drive, std::string& directory) const;
    // Makes a path the current directory of its drive.
    Error changeDirectory(const std::string& path);
    // Makes the drive named by the first letter of the text current.
    Error changeDrive(const std::string& drive);

    // Resolves a DOS path (relative to the current directory, or rooted, or with a
    // drive) to a host path.  Existing components are matched case-insensitively; a
    // missing last component is named as typed.
    Error resolve(const std::string& dosPath, std::filesystem::path& host) const;
    // The host directory behind the current directory.
    std::filesystem::path currentHostDirectory() const;

    bool exists(const std::string& name) const;
    // Names (upper case, as DOS shows them) of the files of the current directory
    // matching a pattern such as "*.SPL", in directory order.
    Error findFiles(const std::string& pattern, std::vector<std::string>& names) const;
    Error removeFile(const std::string& name);
    // Renames a file as DOS does: an existing file of the new name refuses it.
    Error renameFile(const std::string& from, const std::string& to);
    // Renames a file over another of the new name, replacing it in one step.
    Error replaceFile(const std::string& from, const std::string& to);
    // Gives a file a further name, replacing a file of that name in one step: a
    // hard link where the disk allows one, else a flushed copy.
    Error linkFile(const std::string& from, const std::string& to);
    // When a file was last written.
    Error modificationTime(const std::string& name, std::filesystem::file_time_type& time) const;
    // Removes from a directory the temporary files that writes of programs that
    // ended part-way left behind; those of writes still running are left alone.
    Error removeLeftoverTemporaries(const std::string& directory);
    Error readFile(const std::string& name, std::vector<std::uint8_t>& out) const;
    // Opens a file for writing as createHostFile does: it takes its name, replacing
    // an earlier file, only when closed with every write done.
    Error createFile(const std::string& name, std::unique_ptr<OutputChannel>& out);
    // Writes a whole file so that a failure part-way never damages an existing
    // file of that name: the bytes go to a temporary file that is flushed and only
    // then renamed over the target.
    Error writeFileSafely(const std::string& name, const std::vector<std::uint8_t>& data);

    // Printer ports LPT1..LPT3, COM1, COM2 (case-insensitive).
    static bool isPrinterPort(const std::string& name);
    // Opens a port (mapped by ZIB_LPT1..ZIB_COM2 to a device or file path, or
    // "|command" for a spooler) or, for any other name, a disk file.
    Error openPrinter(const std::string& destination, std::unique_ptr<OutputChannel>& out);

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
    Error resolveFull(const std::string& dosPath, Resolved& out) const;
    // Both names of a rename: `from` must exist, and both lie on one drive.
    Error resolveRename(const std::string& from, const std::string& to, Resolved& a, Resolved& b) const;
    std::map<char, Drive> drives_;
    char current_;
};

}  // namespace dos
