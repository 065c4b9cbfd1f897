// The program-file search.
#include "files/program_files.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace zib {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string s) { return dos::upperCase(std::move(s)); }

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

fs::path findInDirectory(const fs::path& dir, const std::string& name) {
    if (dir.empty() || name.empty()) return {};
    // A name with a directory part is not a program file.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return {};
    fs::path exact = dir / name;
    if (isRegularFile(exact)) return exact;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return {};
    const std::string wanted = upper(name);
    for (const auto& entry : it) {
        if (upper(entry.path().filename().string()) == wanted && isRegularFile(entry.path())) return entry.path();
    }
    return {};
}

namespace {

// The program's own directories, when the search looks in them: its directory and
// ../share/zib beside it, as long as the program is still called by its name.
std::vector<fs::path> ownDirectories(const ProgramLocation& where) {
    const std::string file = upper(fs::path(where.programPath).filename().string());
    if (file != "ZIB" && file != "ZIB.EXE") return {};
    std::vector<fs::path> dirs{where.programDirectory};
    if (!where.programDirectory.empty()) dirs.push_back(fs::path(where.programDirectory).parent_path() / "share" / "zib");
    return dirs;
}

}  // namespace

std::string programFilePlaces(const dos::Dos& dosLayer, const ProgramLocation& where) {
    std::string current;
    dosLayer.currentDirectory("", current);
    std::string text = "the current directory " + current;
    const std::vector<fs::path> own = ownDirectories(where);
    if (own.empty()) {
        text += ", the program's directory (not searched: the program is not called zib)";
    } else {
        text += ", the program's directory " + own[0].string();
        if (own.size() > 1) text += " and " + own[1].string();
    }
    const char* env = std::getenv("ZIB");
    text += env && *env ? ", and the directory named by ZIB, " + std::string(env)
                        : ", and the directory named by ZIB (not set)";
    return text;
}

fs::path findProgramFile(const dos::Dos& dosLayer, const ProgramLocation& where, const std::string& name) {
    // 1. The current directory.
    if (dosLayer.exists(name)) {
        fs::path p;
        if (dosLayer.resolve(name, p) == dos::Error::None && isRegularFile(p)) return p;
    }
    // 2. The program's own directory, when the program is still called by its name
    //    (a renamed binary skips it); an installed binary finds its files in
    //    ../share/zib beside its own directory.
    for (const fs::path& dir : ownDirectories(where))
        if (fs::path p = findInDirectory(dir, name); !p.empty()) return p;
    // 3. The directory named by ZIB.
    if (const char* env = std::getenv("ZIB"); env && *env) {
        if (fs::path p = findInDirectory(env, name); !p.empty()) return p;
    }
    return {};
}

}  // namespace zib
