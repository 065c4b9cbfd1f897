// A fresh host directory per test, mapped as drive C:, with helpers to put files
// into it and read them back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "support/test_files.h"

namespace dostest {

namespace fs = std::filesystem;

inline fs::path freshDir(const std::string& tag) { return zibtest::freshTestDirectory("zib_dos_" + tag); }

inline void putFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    zibtest::writeText(p, text);
}

using zibtest::readText;

// The calls' outputs, for comparisons in one line.
inline std::string currentDirectoryOf(const dos::Dos& d, const std::string& drive = "") {
    std::string directory;
    d.currentDirectory(drive, directory);
    return directory;
}
inline std::vector<std::string> filesFound(const dos::Dos& d, const std::string& pattern, dos::Error& err) {
    std::vector<std::string> names;
    err = d.findFiles(pattern, names);
    return names;
}
inline fs::path resolved(const dos::Dos& d, const std::string& path, dos::Error& err) {
    fs::path host;
    err = d.resolve(path, host);
    return host;
}
// The error of creating a file; nothing is left open.
inline dos::Error createError(dos::Dos& d, const std::string& name) {
    std::unique_ptr<dos::OutputChannel> out;
    const dos::Error err = d.createFile(name, out);
    EXPECT_EQ(out == nullptr, err != dos::Error::None) << name;
    return err;
}

class DosTest : public ::testing::Test {
protected:
    DosTest() : root(freshDir("c")), dos({{'C', root}}, 'C') {}
    ~DosTest() override { zibtest::removeTestDirectory(root); }
    fs::path root;
    dos::Dos dos;
};

}  // namespace dostest
