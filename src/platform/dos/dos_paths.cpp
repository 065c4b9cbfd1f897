// Drive letters mapped to host directories, the current drive and the current
// directory of each drive, and the resolution of a typed DOS path to a host path
// that never leaves the drive's directory.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/dos/dos.h"

namespace fs = std::filesystem;

namespace dos {

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

namespace {

std::string upper(std::string s) { return upperCase(std::move(s)); }

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && upper(a) == upper(b);
}

// Whether `p` lies in or below `root` (both canonical).
bool within(const fs::path& root, const fs::path& p) {
    auto r = root.begin();
    auto q = p.begin();
    for (; r != root.end(); ++r, ++q) {
        if (q == p.end() || *r != *q) return false;
    }
    return true;
}

// The entry of `dir` whose name matches `typed` ignoring case: an exact match
// first, else the first one in name order.  Empty when there is none.
std::string findEntry(const fs::path& dir, const std::string& typed) {
    std::error_code ec;
    if (fs::symlink_status(dir / typed, ec).type() != fs::file_type::not_found && !ec) return typed;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (sameIgnoringCase(name, typed)) matches.push_back(std::move(name));
    }
    if (matches.empty()) return {};
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

// Splits a typed path into its drive letter (0 when none), whether it starts at
// the root, and its components; both '\' and '/' separate.
struct Typed {
    char drive = 0;
    bool rooted = false;
    std::vector<std::string> parts;
};

Typed splitTyped(const std::string& text) {
    Typed t;
    std::string rest = text;
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        t.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
        rest = rest.substr(2);
    }
    if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) t.rooted = true;
    std::string part;
    for (char c : rest) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) t.parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) t.parts.push_back(part);
    return t;
}

fs::path hostPath(const fs::path& root, const std::vector<std::string>& components) {
    fs::path p = root;
    for (const std::string& c : components) p /= c;
    return p;
}

}  // namespace

Dos::Dos(std::map<char, fs::path> drives, char current) : current_(static_cast<char>(std::toupper(current))) {
    for (auto& [letter, dir] : drives) {
        std::error_code ec;
        fs::path root = fs::canonical(dir, ec);
        if (ec) root = fs::absolute(dir, ec).lexically_normal();
        drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = Drive{root, {}};
    }
}

Dos Dos::fromEnvironment(const fs::path& driveC) {
    std::map<char, fs::path> drives;
    std::error_code ec;
    drives['C'] = fs::current_path(ec);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name = std::string("ZIB_DRIVE_") + letter;
        if (const char* value = std::getenv(name.c_str()); value != nullptr && *value != '\0') drives[letter] = value;
    }
    if (!driveC.empty()) drives['C'] = driveC;
    return Dos(std::move(drives), 'C');
}

std::string Dos::currentDrive() const {
    if (drives_.count(current_) == 0) return {};
    return std::string(1, current_);
}

Error Dos::currentDirectory(const std::string& drive, std::string& directory) const {
    directory.clear();
    const std::string letter = drive.empty() ? currentDrive() : upper(drive.substr(0, 1));
    if (letter.empty()) return Error::DeviceUnavailable;
    const auto it = drives_.find(letter[0]);
    if (it == drives_.end()) return Error::DeviceUnavailable;
    std::error_code ec;
    if (!fs::is_directory(hostPath(it->second.root, it->second.cwd), ec)) return Error::PathNotFound;
    std::string text = letter + ":\\";
    for (std::size_t i = 0; i < it->second.cwd.size(); ++i) {
        if (i > 0) text += '\\';
        text += upper(it->second.cwd[i]);
    }
    directory = text;
    return Error::None;
}

Error Dos::changeDirectory(const std::string& path) {
    if (path.empty()) return Error::PathNotFound;
    Resolved r;
    const Error err = resolveFull(path, r);
    if (err != Error::None) return err;
    std::error_code ec;
    if (!r.lastExists || !fs::is_directory(r.host, ec)) return Error::PathNotFound;
    drives_[r.drive].cwd = r.components;
    return Error::None;
}

Error Dos::changeDrive(const std::string& drive) {
    if (drive.empty()) return Error::DeviceUnavailable;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
    const auto it = drives_.find(letter);
    if (it == drives_.end()) return Error::DeviceUnavailable;
    std::error_code ec;
    if (!fs::is_directory(it->second.root, ec)) return Error::DiskNotReady;
    current_ = letter;
    return Error::None;
}

fs::path Dos::currentHostDirectory() const {
    const auto it = drives_.find(current_);
    if (it == drives_.end()) return {};
    return hostPath(it->second.root, it->second.cwd);
}

Error Dos::resolve(const std::string& dosPath, fs::path& host) const {
    Resolved r;
    const Error err = resolveFull(dosPath, r);
    host = r.host;
    return err;
}

Error Dos::resolveFull(const std::string& dosPath, Resolved& out) const {
    out = Resolved{};
    Resolved r;
    const Typed typed = splitTyped(dosPath);
    r.drive = typed.drive != 0 ? typed.drive : current_;
    const auto it = drives_.find(r.drive);
    if (it == drives_.end()) return Error::DeviceUnavailable;
    const Drive& drive = it->second;
    std::error_code ec;
    if (!fs::is_directory(drive.root, ec)) return Error::DiskNotReady;
    if (!typed.rooted) r.components = drive.cwd;

    // Walk the typed components: "." stays, ".." goes up but never above the root,
    // anything else must be a valid DOS name and, except the last, an existing
    // directory below the root.
    for (std::size_t i = 0; i < typed.parts.size(); ++i) {
        const bool last = i + 1 == typed.parts.size();
        std::string part = typed.parts[i];
        if (part == ".") continue;
        if (part == "..") {
            if (!r.components.empty()) r.components.pop_back();
            continue;
        }
        if (part.size() > 1 && part.back() == '.') part.pop_back();  // "NAME." is NAME
        if (!validFileName(part)) return last ? Error::BadName : Error::PathNotFound;
        const fs::path dir = hostPath(drive.root, r.components);
        const std::string found = findEntry(dir, part);
        if (found.empty()) {
            if (!last) return Error::PathNotFound;
            r.components.push_back(part);
            continue;
        }
        r.components.push_back(found);
        const fs::path p = dir / found;
        // A symbolic link may only lead to somewhere inside the drive.
        const fs::path target = fs::canonical(p, ec);
        if (ec || !within(drive.root, target)) return last ? Error::OutsideDrive : Error::PathNotFound;
        if (!last && !fs::is_directory(target, ec)) return Error::PathNotFound;
    }
    r.host = hostPath(drive.root, r.components);
    r.lastExists = fs::exists(r.host, ec);
    out = r;
    return Error::None;
}

}  // namespace dos
