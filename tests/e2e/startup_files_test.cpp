// Start-up without the program's own files: a copy of the program in a directory
// that holds none of them, with ZIB unset, says which file it could not read and
// where it looked, and ends with a non-zero status after a key.
#include <string>

#include "e2e/e2e_support.h"

namespace {

// A copy of the program in a directory of its own, which holds no program files.
e2e::RunOptions aloneCopy(e2e::fs::path& alone) {
    alone = e2e::freshRunDirectory() / "alone";
    e2e::fs::create_directories(alone);
    e2e::fs::copy_file(ZIB_BINARY, alone / "zib");
    e2e::RunOptions options;
    options.binary = alone / "zib";
    return options;
}

TEST(E2eStartupFiles, WithoutZibDatTheRunNamesTheFileAndThePlacesAndFails) {
    e2e::fs::path alone;
    const e2e::RunOptions options = aloneCopy(alone);
    const e2e::ZibRun run = e2e::runZib("key Space\n", options);
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string out = run.out + run.err;
    EXPECT_NE(out.find("Error reading file ZIB.DAT\n"), std::string::npos) << out;
    EXPECT_NE(out.find("It was looked for in the current directory C:\\, the program's directory " + alone.string() +
                       " and " + (alone.parent_path() / "share" / "zib").string() +
                       ", and the directory named by ZIB (not set). Hit any key to continue.\n"),
              std::string::npos)
        << out;
    // Nothing else ran: no script line is left and no screen was drawn.
    EXPECT_EQ(out.find("left"), std::string::npos) << out;
    EXPECT_TRUE(e2e::fs::is_empty(run.shotsDir));
}

// With ZIB naming a directory that holds the files, the same copy starts.
TEST(E2eStartupFiles, TheDirectoryNamedByZibIsSearchedToo) {
    e2e::fs::path alone;
    e2e::RunOptions options = aloneCopy(alone);
    options.env = {{"ZIB", e2e::fs::path(ZIB_BINARY).parent_path().string()}};
    const e2e::ZibRun run = e2e::runZib("wait 3000\nshot started.png\n", options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ((run.out + run.err).find("Error reading file"), std::string::npos) << run.out << run.err;
    e2e::PngImage img;
    EXPECT_TRUE(e2e::readPng(run.shotsDir / "started.png", img));
}

}  // namespace
