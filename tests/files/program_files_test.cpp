// The program-file search: the current directory, then the program's own directory
// (or, for an installed program, share/zib beside its bin directory) while the
// program still has its own name, then the directory named by ZIB.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/program_files.h"
#include "support/test_files.h"

namespace zib {
namespace {

namespace fs = std::filesystem;

// Where a copy of the file is put, relative to the test's directory.
constexpr const char* WORK = "work";            // drive C:, the current directory
constexpr const char* SUB = "work/SUB";         // a directory below it
constexpr const char* BIN = "prog/bin";         // the program's own directory
constexpr const char* SHARE = "prog/share/zib"; // an installed program's files
constexpr const char* ENV = "env";              // the directory named by ZIB

struct SearchCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;  // (directory, file name)
    const char* program;   // the binary's file name
    bool cdToSub;          // the DOS current directory is C:\SUB
    const char* expected;  // the directory of the file found, or nullptr for none
    const char* expectedName = "ZIB.DAT";
};

const SearchCase CASES[] = {
    {"the current directory comes first", {{WORK, "ZIB.DAT"}, {BIN, "ZIB.DAT"}, {ENV, "ZIB.DAT"}}, "zib", false,
     WORK},
    {"names match ignoring case", {{WORK, "zib.dat"}}, "zib", false, WORK, "zib.dat"},
    {"the current directory is the DOS one", {{WORK, "ZIB.DAT"}, {SUB, "ZIB.DAT"}}, "zib", true, SUB},
    {"the program's own directory next", {{BIN, "ZIB.DAT"}, {ENV, "ZIB.DAT"}}, "zib", false, BIN},
    {"ZIB.EXE is the program's name too", {{BIN, "ZIB.DAT"}, {ENV, "ZIB.DAT"}}, "ZIB.EXE", false, BIN},
    {"an installed program finds share/zib", {{SHARE, "ZIB.DAT"}, {ENV, "ZIB.DAT"}}, "zib", false, SHARE},
    {"a renamed program skips its own directory", {{BIN, "ZIB.DAT"}, {ENV, "ZIB.DAT"}}, "zib-old", false, ENV},
    {"the ZIB variable last", {{ENV, "ZIB.DAT"}}, "zib", false, ENV},
    {"found nowhere", {{SUB, "ZIB.DAT"}}, "zib", false, nullptr},
};

class EnvVar {
public:
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProgramFiles, SearchOrder) {
    for (const SearchCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const fs::path root = zibtest::freshTestDirectory("zib_program_files");
        for (const char* d : {WORK, SUB, BIN, SHARE, ENV}) fs::create_directories(root / d);
        for (const auto& [dir, file] : c.files) zibtest::writeText(root / dir / file, dir);
        dos::Dos dosLayer({{'C', root / WORK}}, 'C');
        if (c.cdToSub) {
            ASSERT_EQ(dosLayer.changeDirectory("SUB"), dos::Error::None);
        }
        const ProgramLocation where{(root / BIN / c.program).string(), (root / BIN).string()};
        const EnvVar zib("ZIB", (root / ENV).string());

        const fs::path found = findProgramFile(dosLayer, where, "ZIB.DAT");
        if (c.expected == nullptr) {
            EXPECT_TRUE(found.empty()) << found;
        } else {
            ASSERT_FALSE(found.empty());
            EXPECT_TRUE(fs::equivalent(found, root / c.expected / c.expectedName)) << found;
        }
        zibtest::removeTestDirectory(root);
    }
}

}  // namespace
}  // namespace zib
