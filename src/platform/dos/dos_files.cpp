// Files of the mapped drives: existence, directory search with a DOS wildcard
// pattern, delete, rename, whole-file reads, and writes that never damage the
// file they replace.
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos/dos.h"
#include "platform/dos/fd_channel.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

std::string upper(std::string s) { return upperCase(std::move(s)); }

// DOS wildcard matching on one part of a name: '?' matches any one character (or
// none at the end), '*' the rest of the part.
bool matchPart(const std::string& pattern, const std::string& text) {
    std::size_t i = 0;
    for (; i < pattern.size(); ++i) {
        if (pattern[i] == '*') return true;
        if (pattern[i] == '?') continue;
        if (i >= text.size() || pattern[i] != text[i]) return false;
    }
    if (text.size() <= i) return true;
    return false;
}

void splitName(const std::string& name, std::string& base, std::string& ext) {
    const std::size_t dot = name.find('.');
    base = dot == std::string::npos ? name : name.substr(0, dot);
    ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool matchesPattern(const std::string& pattern, const std::string& name) {
    std::string pb, pe, nb, ne;
    splitName(pattern, pb, pe);
    splitName(name, nb, ne);
    if (pattern.find('.') == std::string::npos) pe = "";
    return matchPart(pb, nb) && matchPart(pe, ne);
}

// The error for a host failure on an existing path's parent: a directory that has
// gone missing reads as "path not found".
Error fileError(int hostErrno, const fs::path& p) {
    if (hostErrno == ENOENT) {
        std::error_code ec;
        if (!fs::is_directory(p.parent_path(), ec)) return Error::PathNotFound;
    }
    return errorFromErrno(hostErrno);
}

}  // namespace

bool Dos::exists(const std::string& name) const {
    fs::path p;
    std::error_code ec;
    return resolve(name, p) == Error::None && fs::is_regular_file(p, ec);
}

Error Dos::findFiles(const std::string& pattern, std::vector<std::string>& names) const {
    names.clear();
    // An optional directory in front of the pattern is resolved like any path.
    const std::size_t cut = pattern.find_last_of("\\/:");
    const std::string dirText = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
    const std::string mask = upper(cut == std::string::npos ? pattern : pattern.substr(cut + 1));
    fs::path dir = currentHostDirectory();
    if (!dirText.empty()) {
        if (const Error err = resolve(dirText, dir); err != Error::None) return err;
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return Error::PathNotFound;
    fs::directory_iterator it(dir, ec);
    if (ec) return errorFromErrno(ec.value());
    std::set<std::string> seen;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return errorFromErrno(ec.value());
        const std::string name = upper(it->path().filename().string());
        // Only names DOS could hold are seen by a DOS program, and only files
        // that stay inside the drive.
        if (!validFileName(name) || !matchesPattern(mask, name)) continue;
        std::error_code sec;
        if (!fs::is_regular_file(it->path(), sec)) continue;
        fs::path host;
        if (resolve(dirText + name, host) != Error::None) continue;
        if (seen.insert(name).second) names.push_back(name);
    }
    return Error::None;
}

Error Dos::removeFile(const std::string& name) {
    Resolved r;
    if (const Error err = resolveFull(name, r); err != Error::None) return err;
    if (!r.lastExists) return Error::FileNotFound;
    std::error_code ec;
    if (fs::is_directory(r.host, ec)) return Error::Permission;
    if (::unlink(r.host.c_str()) != 0) return fileError(errno, r.host);
    return Error::None;
}

Error Dos::resolveRename(const std::string& from, const std::string& to, Resolved& a, Resolved& b) const {
    if (const Error err = resolveFull(from, a); err != Error::None) return err;
    if (!a.lastExists) return Error::FileNotFound;
    if (const Error err = resolveFull(to, b); err != Error::None) return err;
    return a.drive != b.drive ? Error::RenameAcrossDisks : Error::None;
}

Error Dos::renameFile(const std::string& from, const std::string& to) {
    Resolved a, b;
    if (const Error err = resolveRename(from, to, a, b); err != Error::None) return err;
    std::error_code ec;
    // The same file under another spelling is renamed to the new spelling; any
    // other existing target refuses the rename, as DOS does.
    if (b.lastExists && !fs::equivalent(a.host, b.host, ec)) return Error::FileExists;
    fs::path target = b.host;
    if (b.lastExists) {
        // Only the spelling changes: the file takes the last component as typed.
        std::string typed = to;
        const std::size_t cut = typed.find_last_of("\\/:");
        if (cut != std::string::npos) typed = typed.substr(cut + 1);
        target = b.host.parent_path() / typed;
    }
    if (::rename(a.host.c_str(), target.c_str()) != 0) return fileError(errno, target);
    return Error::None;
}

Error Dos::replaceFile(const std::string& from, const std::string& to) {
    Resolved a, b;
    if (const Error err = resolveRename(from, to, a, b); err != Error::None) return err;
    std::error_code ec;
    if (fs::is_directory(b.host, ec)) return Error::Access;
    if (::rename(a.host.c_str(), b.host.c_str()) != 0) return fileError(errno, b.host);
    return Error::None;
}

Error Dos::linkFile(const std::string& from, const std::string& to) {
    Resolved a;
    if (const Error err = resolveFull(from, a); err != Error::None) return err;
    if (!a.lastExists) return Error::FileNotFound;
    Resolved b;
    if (const Error err = resolveFull(to, b); err != Error::None) return err;
    std::error_code ec;
    if (fs::is_directory(b.host, ec)) return Error::Access;
    // The link is made under a temporary name and renamed over the new name, so
    // that the earlier file of that name stays until the new one is there.
    fs::path temporary;
    int fd = -1;
    if (const Error err = createTemporaryBeside(b.host, temporary, fd); err != Error::None) return err;
    ::unlink(temporary.c_str());
    ::close(fd);
    if (::link(a.host.c_str(), temporary.c_str()) == 0) {
        const Error err = ::rename(temporary.c_str(), b.host.c_str()) == 0 ? Error::None : fileError(errno, b.host);
        // A rename onto another name of the same file does nothing: the temporary
        // name is still there then.
        ::unlink(temporary.c_str());
        return err;
    }
    // A disk without hard links (or a link across disks) takes a copy.
    std::vector<std::uint8_t> bytes;
    if (const Error readErr = readHostFile(a.host, bytes); readErr != Error::None) return readErr;
    return writeHostFileSafely(b.host, bytes);
}

Error Dos::modificationTime(const std::string& name, fs::file_time_type& time) const {
    Resolved r;
    if (const Error err = resolveFull(name, r); err != Error::None) return err;
    if (!r.lastExists) return Error::FileNotFound;
    std::error_code ec;
    time = fs::last_write_time(r.host, ec);
    return ec ? errorFromErrno(ec.value()) : Error::None;
}

Error Dos::removeLeftoverTemporaries(const std::string& directory) {
    fs::path dir = currentHostDirectory();
    if (!directory.empty()) {
        if (const Error err = resolve(directory, dir); err != Error::None) return err;
    }
    std::error_code ec;
    const std::string prefix = TEMPORARY_PREFIX;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code sec;
        if (name.compare(0, prefix.size(), prefix) != 0 || !it->is_regular_file(sec)) continue;
        // A write that is still running holds its temporary file locked.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(it->path().c_str());
        ::close(fd);
    }
    return ec ? errorFromErrno(ec.value()) : Error::None;
}

Error Dos::readFile(const std::string& name, std::vector<std::uint8_t>& out) const {
    out.clear();
    Resolved r;
    if (const Error err = resolveFull(name, r); err != Error::None) return err;
    if (!r.lastExists) return Error::FileNotFound;
    return readHostFile(r.host, out);
}

Error readHostFile(const fs::path& given, std::vector<std::uint8_t>& out) {
    out.clear();
    std::error_code ec;
    // Made absolute, so that a bare name's directory is the current one.
    const fs::path path = fs::absolute(given, ec);
    if (fs::is_directory(path, ec)) return Error::Access;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fileError(errno, path);
    Error err = Error::None;
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errorFromErrno(errno);
            break;
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return err;
}

Error Dos::createFile(const std::string& name, std::unique_ptr<OutputChannel>& out) {
    out.reset();
    Resolved r;
    if (const Error err = resolveFull(name, r); err != Error::None) return err;
    return createHostFile(r.host, out);
}

Error createHostFile(const fs::path& given, std::unique_ptr<OutputChannel>& out) {
    out.reset();
    std::error_code ec;
    const fs::path path = fs::absolute(given, ec);
    if (fs::is_directory(path, ec)) return Error::Access;
    fs::path temporary;
    int fd = -1;
    if (const Error err = createTemporaryBeside(path, temporary, fd); err != Error::None) return err;
    out = std::make_unique<ReplacingFileChannel>(fd, temporary, path);
    return Error::None;
}

Error Dos::writeFileSafely(const std::string& name, const std::vector<std::uint8_t>& data) {
    Resolved r;
    if (const Error err = resolveFull(name, r); err != Error::None) return err;
    return writeHostFileSafely(r.host, data);
}

namespace {

// Makes a rename in `directory` durable.
void syncDirectory(const fs::path& directory) {
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Writes `data` whole to a new temporary file beside `path`, flushed; when
// `placeOpen`, renames it over `path` while it is still open and locked, so that
// no search for leftovers takes it in between.
Error writeBeside(const fs::path& path, const std::vector<std::uint8_t>& data, bool placeOpen, fs::path& tmp) {
    int fd = -1;
    if (const Error err = createTemporaryBeside(path, tmp, fd); err != Error::None) return err;
    Error err = writeAll(fd, data.data(), data.size());
    if (err == Error::None && ::fsync(fd) != 0) err = errorFromErrno(errno);
    if (err == Error::None && placeOpen && ::rename(tmp.c_str(), path.c_str()) != 0) err = errorFromErrno(errno);
    if (err != Error::None) ::unlink(tmp.c_str());
    if (::close(fd) != 0 && err == Error::None) err = errorFromErrno(errno);
    return err;
}

}  // namespace

Error writeHostFileSafely(const fs::path& given, const std::vector<std::uint8_t>& data) {
    std::error_code ec;
    const fs::path path = fs::absolute(given, ec);
    if (fs::is_directory(path, ec)) return Error::Access;
    fs::path tmp;
    if (const Error err = writeBeside(path, data, true, tmp); err != Error::None) return err;
    syncDirectory(path.parent_path());
    return Error::None;
}

Error writeHostFileAside(const fs::path& given, const std::vector<std::uint8_t>& data, fs::path& temporary) {
    std::error_code ec;
    const fs::path path = fs::absolute(given, ec);
    if (fs::is_directory(path, ec)) return Error::Access;
    return writeBeside(path, data, false, temporary);
}

Error placeHostFile(const fs::path& temporary, const fs::path& path) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const Error err = errorFromErrno(errno);
        ::unlink(temporary.c_str());
        return err;
    }
    syncDirectory(path.parent_path());
    return Error::None;
}

}  // namespace dos
