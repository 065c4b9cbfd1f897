// The program-file search.
#include "core/program_files.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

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

fs::path findProgramFile(const dos::Dos& dosLayer, const ProgramLocation& where, const std::string& name) {
    // 1. The current directory.
    if (dosLayer.exists(name)) {
        int err = 0;
        fs::path p = dosLayer.resolve(name, err);
        if (err == 0 && isRegularFile(p)) return p;
    }
    // 2. The program's own directory, when the program is still called by its name
    //    (a renamed binary skips it); an installed binary finds its files in
    //    ../share/zib beside its own directory.
    const std::string file = upper(fs::path(where.programPath).filename().string());
    if (file == "ZIB" || file == "ZIB.EXE") {
        if (fs::path p = findInDirectory(where.programDirectory, name); !p.empty()) return p;
        if (!where.programDirectory.empty()) {
            fs::path share = fs::path(where.programDirectory).parent_path() / "share" / "zib";
            if (fs::path p = findInDirectory(share, name); !p.empty()) return p;
        }
    }
    // 3. The directory named by ZIB.
    if (const char* env = std::getenv("ZIB"); env && *env) {
        if (fs::path p = findInDirectory(env, name); !p.empty()) return p;
    }
    return {};
}

}  // namespace zib
