// Writing the unsaved blackboards under recovery names in the first place that
// takes them, and the notes that the next start reads.
#include "app/rescue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/dos/dos.h"

namespace zib::app {

namespace fs = std::filesystem;

namespace {

constexpr int SHORT_NAMES = 99;   // RESCUE01..RESCUE99
constexpr int LONG_NAMES = 9999;  // then RESC0100..RESC9999
constexpr const char* EXTENSIONS[] = {".SPL", ".BKS", ".$$$"};
// The message row holds this many characters with the frame around them.
constexpr std::size_t NOTICE_WIDTH = 76;

// The directory's names in upper case, to compare as DOS does.
std::set<std::string> upperNames(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    // The error_code forms keep an unreadable directory from throwing. The set is then empty or
    // partial, and createNew still refuses a name that exists.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.insert(dos::upperCase(it->path().filename().string()));
    return names;
}

bool nameIsFree(const std::set<std::string>& taken, const std::string& base) {
    for (const char* ext : EXTENSIONS) {
        if (taken.count(base + ext) != 0) return false;
    }
    return true;
}

// Creates `path` holding `bytes` only if no file of that name exists.  0, or the
// errno of the failure (EEXIST when the name was taken after all).  The data is
// flushed to the disk with fdatasync: the file's contents and length are what
// matter, and it is a different call from the fsync of a save that may be the
// very thing the program is stuck in.
int createNew(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    std::size_t done = 0;
    int err = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (err == 0 && ::fdatasync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) ::unlink(path.c_str());  // a part of a graph is no help
    return err;
}

// Writes the bytes under the first free recovery name of `dir`; the path, or
// empty with `err` set.
fs::path writeUnderFreeName(const fs::path& dir, const std::vector<std::uint8_t>& bytes, int& next, int& err) {
    err = EEXIST;
    while (err == EEXIST) {
        const std::set<std::string> taken = upperNames(dir);
        std::string base;
        while (base.empty() || !nameIsFree(taken, base)) {
            base = rescueName(next++);
            if (base.empty()) return {};
        }
        const fs::path path = dir / (base + ".SPL");
        err = createNew(path, bytes);
        if (err == 0) return path;
    }
    return {};
}

// Whether a shared place is this user's own directory that no one else may
// write in.
bool ownPrivateDirectory(const fs::path& dir) {
    struct stat st {};
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Makes a fallback place that is not there yet; the directory behind drive C:
// must be there already.  Empty when the place is ready, else why not.
std::string placeProblem(const RescuePlace& place) {
    std::error_code ec;
    if (place.graphs) return fs::is_directory(place.dir, ec) ? std::string() : std::strerror(ENOENT);
    if (place.shared) {
        if (::mkdir(place.dir.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
        return ownPrivateDirectory(place.dir) ? std::string() : "not a directory of this user's own";
    }
    if (!fs::create_directories(place.dir, ec) && ec) return ec.message();
    return fs::is_directory(place.dir, ec) ? std::string() : std::strerror(ENOTDIR);
}

std::string boardText(int board, const std::string& graphName) {
    std::string text = "blackboard " + std::to_string(board);
    if (!graphName.empty()) text += " (" + graphName + ")";
    return text;
}

// A host path as the user knows it: the home directory as "~".
std::string shownPath(const fs::path& path) {
    const std::string text = path.string();
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0' || std::strcmp(home, "/") == 0) return text;
    const std::string h = fs::path(home).lexically_normal().string();
    if (text.size() > h.size() && text.compare(0, h.size(), h) == 0 && text[h.size()] == '/')
        return "~" + text.substr(h.size());
    return text;
}

// The notices for one kept file: the file alone where Load Graph finds it (and
// the start may offer to load it), else the whole path, on a second message when
// one line cannot hold it.
void addNotices(std::vector<RescueNotice>& notices, const std::string& whose, const std::string& file,
                const RescuePlace& place) {
    const std::string start = "Unsaved work of " + whose + " was kept in ";
    if (place.graphs) {
        notices.push_back({start + file, file});
        return;
    }
    const std::string whole = start + shownPath(place.dir / file);
    if (whole.size() <= NOTICE_WIDTH) {
        notices.push_back({whole, {}});
        return;
    }
    notices.push_back({start + file + " in the folder", {}});
    std::string folder = shownPath(place.dir);
    if (folder.size() > NOTICE_WIDTH) folder = "..." + folder.substr(folder.size() - (NOTICE_WIDTH - 3));
    notices.push_back({folder, {}});
}

}  // namespace

// 99 gives RESCUE99 and 100 gives RESC0100; 0 or 10000 gives the empty string, which ends the
// search for a name.
std::string rescueName(int n) {
    char text[16];
    if (n >= 1 && n <= SHORT_NAMES) {
        std::snprintf(text, sizeof text, "RESCUE%02d", n);
    } else if (n > SHORT_NAMES && n <= LONG_NAMES) {
        std::snprintf(text, sizeof text, "RESC%04d", n);
    } else {
        return {};
    }
    return text;
}

std::vector<RescuePlace> rescuePlaces(const fs::path& driveC) {
    std::vector<RescuePlace> places;
    if (!driveC.empty()) places.push_back({driveC, true});
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME names no data directory: it is passed over for
    // the home's own.
    if (data != nullptr && data[0] == '/')
        places.push_back({fs::path(data) / "zib" / "rescue", false});
    else if (home != nullptr && home[0] == '/')
        places.push_back({fs::path(home) / ".local" / "share" / "zib" / "rescue", false});
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    places.push_back({(ec ? fs::path("/tmp") : temp) / ("zib-rescue-" + std::to_string(::geteuid())), false, true});
    return places;
}

RescueReport writeRescueCopies(const RescueCopyList& copies, const std::vector<RescuePlace>& places) {
    RescueReport report;
    std::vector<int> next(places.size(), 1);
    std::vector<std::vector<RescuedFile>> keptIn(places.size());
    for (const auto& copy : copies) {
        if (!copy) continue;
        std::string why;
        bool kept = false;
        for (std::size_t i = 0; i < places.size() && !kept; ++i) {
            const RescuePlace& place = places[i];
            if (const std::string problem = placeProblem(place); !problem.empty()) {
                why += (why.empty() ? "" : "; ") + place.dir.string() + ": " + problem;
                continue;
            }
            int err = 0;
            const fs::path path = writeUnderFreeName(place.dir, copy->bytes, next[i], err);
            if (err == 0 && !path.empty()) {
                const RescuedFile file{copy->board, copy->graphName, path};
                report.kept.push_back(file);
                keptIn[i].push_back(file);
                kept = true;
                break;
            }
            if (!why.empty()) why += "; ";
            why += place.dir.string() + ": " + (err == EEXIST || err == 0 ? "every recovery name is taken" : std::strerror(err));
        }
        if (!kept)
            report.failures.push_back("the unsaved changes of " + boardText(copy->board, copy->graphName) +
                                      " could not be kept (" + why + ")");
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (keptIn[i].empty()) continue;
        std::ofstream note(places[i].dir / RESCUE_NOTE, std::ios::app);
        for (const RescuedFile& f : keptIn[i])
            note << f.path.filename().string() << '\t' << f.board << '\t' << f.graphName << '\n';
    }
    return report;
}

RescueReport rescueUnsavedBoards(const Program& program, const fs::path& dir) {
    RescueCopyList copies;
    for (std::size_t b = 0; b < program.boards.size(); ++b)
        if (auto copy = rescueCopyOf(program, b)) copies.push_back(std::move(copy));
    return writeRescueCopies(copies, std::vector<RescuePlace>{{dir, true}});
}

std::vector<std::string> rescueReportLines(const RescueReport& report) {
    std::vector<std::string> lines;
    for (const RescuedFile& f : report.kept)
        lines.push_back("the unsaved changes of " + boardText(f.board, f.graphName) + " are kept in " + f.path.string());
    lines.insert(lines.end(), report.failures.begin(), report.failures.end());
    return lines;
}

std::vector<RescueNotice> takeRescues(const std::vector<RescuePlace>& places) {
    std::vector<RescueNotice> notices;
    for (const RescuePlace& place : places) {
        if (place.shared && !ownPrivateDirectory(place.dir)) continue;
        const fs::path notePath = place.dir / RESCUE_NOTE;
        std::ifstream note(notePath);
        if (!note) continue;
        for (std::string line; std::getline(note, line);) {
            std::istringstream fields(line);
            std::string file, board, graph;
            std::getline(fields, file, '\t');
            std::getline(fields, board, '\t');
            std::getline(fields, graph);
            // Only the recovery files the note may name, and only those still there.
            if (file.empty() || file.size() > 12 || file.find('/') != std::string::npos || file[0] == '.') continue;
            std::error_code ec;
            if (!fs::is_regular_file(place.dir / file, ec)) continue;
            const std::string whose =
                board == "1" || board == "2" ? "blackboard " + board : std::string("a blackboard");
            addNotices(notices, whose + (graph.empty() ? "" : " (" + graph.substr(0, 8) + ")"), file, place);
        }
        note.close();
        std::error_code ec;
        fs::remove(notePath, ec);
    }
    return notices;
}

std::vector<RescueNotice> takeRescues(const fs::path& dir) {
    return takeRescues(std::vector<RescuePlace>{{dir, true}});
}

std::vector<std::string> takeRescueNotices(const std::vector<RescuePlace>& places) {
    std::vector<std::string> texts;
    for (RescueNotice& n : takeRescues(places)) texts.push_back(std::move(n.text));
    return texts;
}

std::vector<std::string> takeRescueNotices(const fs::path& dir) {
    return takeRescueNotices(std::vector<RescuePlace>{{dir, true}});
}

}  // namespace zib::app
