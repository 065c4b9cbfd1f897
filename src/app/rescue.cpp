// Writing the unsaved blackboards under recovery names, and the note that the
// next start reads.
#include "app/rescue.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "files/graph_format.h"
#include "platform/dos/dos.h"

namespace zib::app {

namespace fs = std::filesystem;

namespace {

constexpr int SHORT_NAMES = 99;   // RESCUE01..RESCUE99
constexpr int LONG_NAMES = 9999;  // then RESC0100..RESC9999
constexpr const char* EXTENSIONS[] = {".SPL", ".BKS", ".$$$"};

// The directory's names in upper case, to compare as DOS does.
std::set<std::string> upperNames(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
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
// errno of the failure (EEXIST when the name was taken after all).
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
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) ::unlink(path.c_str());  // a part of a graph is no help
    return err;
}

std::string boardText(int board, const std::string& graphName) {
    std::string text = "blackboard " + std::to_string(board);
    if (!graphName.empty()) text += " (" + graphName + ")";
    return text;
}

std::string trimmed(const std::string& s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

}  // namespace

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

RescueReport rescueUnsavedBoards(const Program& program, const fs::path& dir) {
    RescueReport report;
    int next = 1;
    for (std::size_t b = 0; b < program.boards.size(); ++b) {
        const Blackboard& board = program.boards[b];
        if (!board.changed || board.hasNoElements()) continue;
        const int number = static_cast<int>(b) + 1;
        const std::string name = trimmed(board.graphName);
        // The save command brings the extent up to date before writing; the
        // board itself is left as it is.
        Blackboard copy = board;
        recomputeExtent(copy, program.layout.sqW, program.layout.sqH);
        const std::vector<std::uint8_t> bytes = writeGraphFile(copy);

        int err = EEXIST;
        fs::path path;
        while (err == EEXIST) {
            const std::set<std::string> taken = upperNames(dir);
            std::string base;
            while (base.empty() || !nameIsFree(taken, base)) {
                base = rescueName(next++);
                if (base.empty()) break;
            }
            if (base.empty()) break;
            path = dir / (base + ".SPL");
            err = createNew(path, bytes);
        }
        if (err != 0) {
            const std::string why = err == EEXIST ? "every recovery name is taken" : std::strerror(err);
            report.failures.push_back("the unsaved changes of " + boardText(number, name) + " could not be kept in " +
                                      dir.string() + ": " + why);
            continue;
        }
        report.kept.push_back({number, name, path});
    }
    if (!report.kept.empty()) {
        std::ofstream note(dir / RESCUE_NOTE, std::ios::app);
        for (const RescuedFile& f : report.kept)
            note << f.path.filename().string() << '\t' << f.board << '\t' << f.graphName << '\n';
    }
    return report;
}

std::vector<std::string> rescueReportLines(const RescueReport& report) {
    std::vector<std::string> lines;
    for (const RescuedFile& f : report.kept)
        lines.push_back("the unsaved changes of " + boardText(f.board, f.graphName) + " are kept in " + f.path.string());
    lines.insert(lines.end(), report.failures.begin(), report.failures.end());
    return lines;
}

std::vector<std::string> takeRescueNotices(const fs::path& dir) {
    std::vector<std::string> texts;
    for (RescueNotice& n : takeRescues(dir)) texts.push_back(std::move(n.text));
    return texts;
}

std::vector<RescueNotice> takeRescues(const fs::path& dir) {
    const fs::path notePath = dir / RESCUE_NOTE;
    std::vector<RescueNotice> notices;
    std::ifstream note(notePath);
    if (!note) return notices;
    for (std::string line; std::getline(note, line);) {
        std::istringstream fields(line);
        std::string file, board, graph;
        std::getline(fields, file, '\t');
        std::getline(fields, board, '\t');
        std::getline(fields, graph);
        // Only the recovery files the note may name, and only those still there.
        if (file.empty() || file.find('/') != std::string::npos || file[0] == '.') continue;
        std::error_code ec;
        if (!fs::is_regular_file(dir / file, ec)) continue;
        const std::string whose = board == "1" || board == "2" ? "blackboard " + board : std::string("a blackboard");
        notices.push_back({"Unsaved work of " + whose + (graph.empty() ? "" : " (" + graph.substr(0, 8) + ")") +
                               " was kept in " + file.substr(0, 12),
                           file});
    }
    note.close();
    std::error_code ec;
    fs::remove(notePath, ec);
    return notices;
}

}  // namespace zib::app
