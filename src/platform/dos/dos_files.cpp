// Files of the mapped drives: existence, directory search with a DOS wildcard
// pattern, delete, rename, whole-file reads, and writes that never damage the
// file they replace.
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <set>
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
int fileError(int hostErrno, const fs::path& p) {
    if (hostErrno == ENOENT) {
        std::error_code ec;
        if (!fs::is_directory(p.parent_path(), ec)) return ERR_PATH_NOT_FOUND;
    }
    return errorFromErrno(hostErrno);
}

}  // namespace

bool Dos::exists(const std::string& name) const {
    int err = ERR_OK;
    const fs::path p = resolve(name, err);
    std::error_code ec;
    return err == ERR_OK && fs::is_regular_file(p, ec);
}

std::vector<std::string> Dos::findFiles(const std::string& pattern, int& err) const {
    err = ERR_OK;
    std::vector<std::string> names;
    // An optional directory in front of the pattern is resolved like any path.
    const std::size_t cut = pattern.find_last_of("\\/:");
    const std::string dirText = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
    const std::string mask = upper(cut == std::string::npos ? pattern : pattern.substr(cut + 1));
    fs::path dir = currentHostDirectory();
    if (!dirText.empty()) {
        dir = resolve(dirText, err);
        if (err != ERR_OK) return names;
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        err = ERR_PATH_NOT_FOUND;
        return names;
    }
    fs::directory_iterator it(dir, ec);
    if (ec) {
        err = errorFromErrno(ec.value());
        return names;
    }
    std::set<std::string> seen;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            err = errorFromErrno(ec.value());
            break;
        }
        const std::string name = upper(it->path().filename().string());
        // Only names DOS could hold are seen by a DOS program, and only files
        // that stay inside the drive.
        if (!validFileName(name) || !matchesPattern(mask, name)) continue;
        std::error_code sec;
        if (!fs::is_regular_file(it->path(), sec)) continue;
        int rerr = ERR_OK;
        (void)resolve(dirText + name, rerr);
        if (rerr != ERR_OK) continue;
        if (seen.insert(name).second) names.push_back(name);
    }
    return names;
}

int Dos::removeFile(const std::string& name) {
    int err = ERR_OK;
    const Resolved r = resolveFull(name, err);
    if (err != ERR_OK) return err;
    if (!r.lastExists) return ERR_FILE_NOT_FOUND;
    std::error_code ec;
    if (fs::is_directory(r.host, ec)) return ERR_PERMISSION;
    if (::unlink(r.host.c_str()) != 0) return fileError(errno, r.host);
    return ERR_OK;
}

int Dos::renameFile(const std::string& from, const std::string& to) {
    int err = ERR_OK;
    const Resolved a = resolveFull(from, err);
    if (err != ERR_OK) return err;
    if (!a.lastExists) return ERR_FILE_NOT_FOUND;
    const Resolved b = resolveFull(to, err);
    if (err != ERR_OK) return err;
    if (a.drive != b.drive) return ERR_RENAME_ACROSS_DISKS;
    std::error_code ec;
    // The same file under another spelling is renamed to the new spelling; any
    // other existing target refuses the rename, as DOS does.
    if (b.lastExists && !fs::equivalent(a.host, b.host, ec)) return ERR_FILE_EXISTS;
    fs::path target = b.host;
    if (b.lastExists) {
        // Only the spelling changes: the file takes the last component as typed.
        std::string typed = to;
        const std::size_t cut = typed.find_last_of("\\/:");
        if (cut != std::string::npos) typed = typed.substr(cut + 1);
        target = b.host.parent_path() / typed;
    }
    if (::rename(a.host.c_str(), target.c_str()) != 0) return fileError(errno, target);
    return ERR_OK;
}

int Dos::readFile(const std::string& name, std::vector<std::uint8_t>& out) const {
    out.clear();
    int err = ERR_OK;
    const Resolved r = resolveFull(name, err);
    if (err != ERR_OK) return err;
    if (!r.lastExists) return ERR_FILE_NOT_FOUND;
    return readHostFile(r.host, out);
}

int readHostFile(const fs::path& given, std::vector<std::uint8_t>& out) {
    out.clear();
    std::error_code ec;
    // Made absolute, so that a bare name's directory is the current one.
    const fs::path path = fs::absolute(given, ec);
    if (fs::is_directory(path, ec)) return ERR_ACCESS;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fileError(errno, path);
    int err = ERR_OK;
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

std::unique_ptr<OutputChannel> Dos::createFile(const std::string& name, int& err) {
    const Resolved r = resolveFull(name, err);
    if (err != ERR_OK) return nullptr;
    std::error_code ec;
    if (fs::is_directory(r.host, ec)) {
        err = ERR_ACCESS;
        return nullptr;
    }
    const int fd = ::open(r.host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        err = fileError(errno, r.host);
        return nullptr;
    }
    return std::make_unique<FdChannel>(fd);
}

int Dos::writeFileSafely(const std::string& name, const std::vector<std::uint8_t>& data) {
    int err = ERR_OK;
    const Resolved r = resolveFull(name, err);
    if (err != ERR_OK) return err;
    return writeHostFileSafely(r.host, data);
}

int writeHostFileSafely(const fs::path& given, const std::vector<std::uint8_t>& data) {
    std::error_code ec;
    const fs::path path = fs::absolute(given, ec);
    if (fs::is_directory(path, ec)) return ERR_ACCESS;
    const fs::path parent = path.parent_path();

    // The temporary name starts with a dot, so no DOS directory search sees it.
    std::string tmpl = (parent / ".zib-save-XXXXXX").string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return fileError(errno, path);
    const fs::path tmp = tmpl;

    // The new file gets the old one's permissions, or the usual ones for a new file.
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
    int err = writeAll(fd, data.data(), data.size());
    if (err == ERR_OK && ::fchmod(fd, mode) != 0) err = errorFromErrno(errno);
    if (err == ERR_OK && ::fsync(fd) != 0) err = errorFromErrno(errno);
    if (::close(fd) != 0 && err == ERR_OK) err = errorFromErrno(errno);
    if (err == ERR_OK && ::rename(tmp.c_str(), path.c_str()) != 0) err = errorFromErrno(errno);
    if (err != ERR_OK) {
        ::unlink(tmp.c_str());
        return err;
    }
    // Make the rename itself durable.
    const int dirFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return ERR_OK;
}

}  // namespace dos
