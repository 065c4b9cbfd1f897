// A fresh host directory per test, mapped as drive C:, with helpers to put files
// into it and read them back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

class DosTest : public ::testing::Test {
protected:
    DosTest() : root(freshDir("c")), dos({{'C', root}}, 'C') {}
    ~DosTest() override { zibtest::removeTestDirectory(root); }
    fs::path root;
    dos::Dos dos;
};

}  // namespace dostest
