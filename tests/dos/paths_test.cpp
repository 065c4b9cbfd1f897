// Drive mapping, current directories, and the rule that no typed path reaches
// outside a mapped directory.
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "dos/dos_fixture.h"

namespace dostest {
namespace {

// The drive is mapped one level below the fresh directory, so the parent can hold a file that a
// climb past the root would hit.
TEST(DosPaths, DotDotNeverLeavesTheDrive) {
    const fs::path parent = freshDir("dotdot");
    const fs::path root = parent / "C";
    putFile(root / "GRAPHS" / "A.SPL", "a");
    putFile(parent / "SECRET.SPL", "secret");
    dos::Dos dos({{'C', root}}, 'C');

    // Starting from an error that is not expected makes the later check for None show that the
    // call's own result arrived.
    dos::Error err = dos::Error::DiskFull;
    EXPECT_EQ(resolved(dos, "..\\..\\..\\X.SPL", err), fs::canonical(root) / "X.SPL");
    EXPECT_EQ(err, dos::Error::None);
    // The file beside the drive's directory is not reachable by climbing.
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(dos.readFile("..\\SECRET.SPL", bytes), dos::Error::FileNotFound);
    // One level down and two up: the first climb returns to the root and the second is dropped.
    // The name looked up is C:\SECRET.SPL, which does not exist yet.
    EXPECT_EQ(dos.readFile("GRAPHS\\..\\..\\SECRET.SPL", bytes), dos::Error::FileNotFound);
    // The write succeeds, but on the drive's own SECRET.SPL. It has to follow the two reads, which
    // expect that name to be missing.
    EXPECT_EQ(dos.writeFileSafely("..\\SECRET.SPL", {1}), dos::Error::None);
    EXPECT_EQ(readText(parent / "SECRET.SPL"), "secret");
    EXPECT_TRUE(fs::exists(root / "SECRET.SPL"));

    ASSERT_EQ(dos.changeDirectory("GRAPHS"), dos::Error::None);
    // From C:\GRAPHS the first climb reaches the root and the other two stay there, which counts
    // as success.
    EXPECT_EQ(dos.changeDirectory("..\\..\\.."), dos::Error::None);
    EXPECT_EQ(currentDirectoryOf(dos), "C:\\");
    fs::remove_all(parent);
}

// The links cover a directory, an existing file and a file that does not exist, all outside the
// drive, plus one directory link that stays inside.
TEST_F(DosTest, SymbolicLinksOutOfTheDriveAreRefused) {
    const fs::path outside = freshDir("outside");
    putFile(outside / "SECRET.SPL", "secret");
    fs::create_directory_symlink(outside, root / "OUT");
    fs::create_symlink(outside / "SECRET.SPL", root / "LINK.SPL");
    // The target is absent, so a create that followed this link would make a new file outside the
    // drive.
    fs::create_symlink(outside / "NEW.SPL", root / "DANGLE.SPL");
    fs::create_directory(root / "INSIDE");
    fs::create_directory_symlink(root / "INSIDE", root / "ALIAS");

    std::vector<std::uint8_t> bytes;
    // An outward link in the middle of a path is reported as a missing directory. As the last part
    // of the path, as in the calls below, it gives OutsideDrive.
    EXPECT_EQ(dos.readFile("OUT\\SECRET.SPL", bytes), dos::Error::PathNotFound);
    EXPECT_EQ(dos.readFile("LINK.SPL", bytes), dos::Error::OutsideDrive);
    EXPECT_EQ(dos.changeDirectory("OUT"), dos::Error::OutsideDrive);
    EXPECT_EQ(createError(dos, "DANGLE.SPL"), dos::Error::OutsideDrive);
    EXPECT_FALSE(fs::exists(outside / "NEW.SPL"));
    EXPECT_EQ(dos.writeFileSafely("LINK.SPL", {1, 2}), dos::Error::OutsideDrive);
    EXPECT_EQ(readText(outside / "SECRET.SPL"), "secret");
    dos::Error err = dos::Error::DiskFull;
    // LINK.SPL and DANGLE.SPL match the pattern by name but are left out of the list. Finding
    // nothing is an empty list without an error.
    EXPECT_TRUE(filesFound(dos, "*.SPL", err).empty());
    EXPECT_EQ(err, dos::Error::None);
    // A link that stays inside the drive is followed.
    EXPECT_EQ(dos.changeDirectory("ALIAS"), dos::Error::None);
    // The fixture's destructor removes only its own root, so the second directory is removed here.
    fs::remove_all(outside);
}

TEST_F(DosTest, MissingDirectoryIsPathNotFound) {
    EXPECT_EQ(createError(dos, "NODIR\\A.SPL"), dos::Error::PathNotFound);
    EXPECT_EQ(dos.writeFileSafely("\\NODIR\\A.SPL", {1}), dos::Error::PathNotFound);
    std::vector<std::string> names;
    EXPECT_EQ(dos.findFiles("NODIR\\*.SPL", names), dos::Error::PathNotFound);
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(dos.readFile("NODIR\\A.SPL", bytes), dos::Error::PathNotFound);
    // A failed change leaves the current directory as it was.
    fs::create_directory(root / "WORK");
    ASSERT_EQ(dos.changeDirectory("\\WORK"), dos::Error::None);
    EXPECT_EQ(dos.changeDirectory("\\NODIR"), dos::Error::PathNotFound);
    // An empty path is refused rather than taken as the root or as no change. WORK is current by
    // now, so the next check would notice either failed call moving it.
    EXPECT_EQ(dos.changeDirectory(""), dos::Error::PathNotFound);
    EXPECT_EQ(currentDirectoryOf(dos), "C:\\WORK");
}

TEST_F(DosTest, NamesAreFoundIgnoringCaseAndCreatedAsTyped) {
    putFile(root / "graphs" / "flower.spl", "petals");
    ASSERT_EQ(dos.changeDirectory("C:\\GRAPHS"), dos::Error::None);
    // The drive may be given in lower case with a colon, and the directory on disk is spelled
    // "graphs", yet the answer is in capitals.
    EXPECT_EQ(currentDirectoryOf(dos, "c:"), "C:\\GRAPHS");
    EXPECT_TRUE(dos.exists("FLOWER.SPL"));
    EXPECT_TRUE(dos.exists("Flower.Spl"));
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(dos.readFile("FLOWER.SPL", bytes), dos::Error::None);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "petals");

    // Replacing an existing file keeps its name on disk; a new one is named as typed.
    ASSERT_EQ(dos.writeFileSafely("FLOWER.SPL", {'n', 'e', 'w'}), dos::Error::None);
    EXPECT_EQ(readText(root / "graphs" / "flower.spl"), "new");
    ASSERT_EQ(dos.writeFileSafely("BIRD.SPL", {'b'}), dos::Error::None);
    EXPECT_TRUE(fs::exists(root / "graphs" / "BIRD.SPL"));
    dos::Error err = dos::Error::DiskFull;
    // Two files, flower.spl and BIRD.SPL: the write to FLOWER.SPL replaced the existing file
    // instead of adding one that differs only in case.
    EXPECT_EQ(filesFound(dos, "*.SPL", err).size(), 2u);

    // Rename, including a change of spelling only.
    EXPECT_EQ(dos.renameFile("FLOWER.SPL", "FLOWER.BKS"), dos::Error::None);
    EXPECT_TRUE(fs::exists(root / "graphs" / "FLOWER.BKS"));
    EXPECT_EQ(dos.renameFile("FLOWER.SPL", "X.SPL"), dos::Error::FileNotFound);
    // The new name is compared ignoring case too, so flower.bks collides with FLOWER.BKS and
    // nothing is overwritten.
    EXPECT_EQ(dos.renameFile("BIRD.SPL", "flower.bks"), dos::Error::FileExists);
    EXPECT_EQ(dos.removeFile("flower.BKS"), dos::Error::None);
    EXPECT_EQ(dos.removeFile("FLOWER.BKS"), dos::Error::FileNotFound);
}

TEST_F(DosTest, BadNamesAreRefused) {
    // Besides forbidden characters, the list has a nine-letter name, a four-letter extension, a
    // second dot, a space and an empty name before the dot. Wildcards are refused here, though
    // findFiles accepts them in a pattern.
    for (const char* name : {"A+B.SPL", "A,B.SPL", "A;B", "A=B", "[A].SPL", "A\"B", "A*.SPL", "A?.SPL", "A<B",
                             "A>B", "A|B", "ABCDEFGHI.SPL", "ABC.SPLX", "A.B.C", "A B.SPL", ".SPL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(createError(dos, name), dos::Error::BadName);
        EXPECT_EQ(dos.writeFileSafely(name, {1}), dos::Error::BadName);
    }
    // These sit at the limits: exactly eight letters and three, no extension at all, and a
    // trailing dot with nothing after it.
    for (const char* name : {"ABCDEFGH.TXT", "CHART.PRN", "PRINTOUT", "A_B-C!.$$$", "NAME."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dos.writeFileSafely(name, {1}), dos::Error::None);
    }
}

TEST_F(DosTest, FindFilesMatchesTheExtensionPattern) {
    // longfilename.spl and E.SPLX do not fit eight letters plus three, so neither is listed below,
    // even for *.*.
    for (const char* n : {"A.SPL", "b.spl", "C.BKS", "D", "longfilename.spl", "E.SPLX"}) putFile(root / n, "x");
    // A directory is not listed, even when its name matches the pattern.
    fs::create_directory(root / "DIR.SPL");
    putFile(root / "SUB" / "F.SPL", "x");
    dos::Error err = dos::Error::DiskFull;
    std::vector<std::string> spl = filesFound(dos, "*.SPL", err);
    EXPECT_EQ(err, dos::Error::None);
    // Sorting keeps the comparison independent of the order in which the names are returned.
    std::sort(spl.begin(), spl.end());
    EXPECT_EQ(spl, (std::vector<std::string>{"A.SPL", "B.SPL"}));
    std::vector<std::string> all = filesFound(dos, "*.*", err);
    std::sort(all.begin(), all.end());
    // The pattern *.* also takes D, which has no extension, and b.spl appears in capitals. F.SPL
    // is absent because subdirectories are not searched.
    EXPECT_EQ(all, (std::vector<std::string>{"A.SPL", "B.SPL", "C.BKS", "D"}));
    EXPECT_TRUE(filesFound(dos, "*.VPL", err).empty());
    EXPECT_EQ(err, dos::Error::None);
    // The names come back without the directory part of the pattern.
    EXPECT_EQ(filesFound(dos, "SUB\\*.SPL", err), std::vector<std::string>{"F.SPL"});
}

TEST(DosDrives, LettersMapToDirectoriesFromTheEnvironment) {
    const fs::path c = freshDir("envc"), d = freshDir("envd");
    fs::create_directory(d / "work");
    ::setenv("ZIB_DRIVE_C", c.c_str(), 1);
    ::setenv("ZIB_DRIVE_D", d.c_str(), 1);
    // The mapping is read once here: the variables are unset straight afterwards, and the drives
    // keep working.
    dos::Dos dos = dos::Dos::fromEnvironment();
    ::unsetenv("ZIB_DRIVE_C");
    ::unsetenv("ZIB_DRIVE_D");

    EXPECT_EQ(dos.currentDrive(), "C");
    EXPECT_EQ(dos.currentHostDirectory(), fs::canonical(c));
    EXPECT_EQ(dos.changeDrive("d"), dos::Error::None);
    EXPECT_EQ(dos.currentDrive(), "D");
    // DOS keeps one current directory per drive; changing another drive's
    // directory does not change the current drive.
    ASSERT_EQ(dos.changeDirectory("WORK"), dos::Error::None);
    // The path names drive C, so only C's directory is set; D stays current and keeps \WORK.
    ASSERT_EQ(dos.changeDirectory("C:\\"), dos::Error::None);
    EXPECT_EQ(dos.currentDrive(), "D");
    EXPECT_EQ(currentDirectoryOf(dos), "D:\\WORK");

    // An unmapped drive is reported as unavailable by every call, which leaves the
    // current drive as it was.
    EXPECT_EQ(dos.changeDrive("Q"), dos::Error::DeviceUnavailable);
    EXPECT_EQ(dos.changeDrive(""), dos::Error::DeviceUnavailable);
    EXPECT_EQ(dos.currentDrive(), "D");
    EXPECT_EQ(createError(dos, "Q:\\A.SPL"), dos::Error::DeviceUnavailable);
    // The old text shows that a failed call clears its output instead of leaving it untouched.
    std::string directory = "old";
    EXPECT_EQ(dos.currentDirectory("Q", directory), dos::Error::DeviceUnavailable);
    EXPECT_EQ(directory, "");
    fs::remove_all(c);
    fs::remove_all(d);
}

TEST(DosErrors, HostFailuresMapToDosNumbers) {
    // Several host errors share one number: a full disk, an exceeded quota and a file over the
    // size limit all read as 61. Zero, meaning no error, stays zero.
    const std::pair<int, int> table[] = {
        {ENOSPC, 61}, {EDQUOT, 61}, {EFBIG, 61}, {EROFS, 70}, {EACCES, 70}, {EPERM, 70},
        {ENOENT, 53}, {ENOTDIR, 76}, {ENAMETOOLONG, 64}, {ENXIO, 68}, {ENODEV, 68}, {EIO, 57},
        {0, 0},
    };
    for (const auto& [host, dosNumber] : table) EXPECT_EQ(dos::errorNumber(dos::errorFromErrno(host)), dosNumber) << host;
    // An unmapped host number keeps its own value unless it would read as a keyed one.
    EXPECT_EQ(dos::errorNumber(dos::errorFromErrno(EHOSTUNREACH)), EHOSTUNREACH);
#ifdef __linux__
    // ENODATA is 61 on Linux, so it is moved up by 1000 to 1061. Other systems may number it
    // differently, hence the condition.
    EXPECT_EQ(dos::errorNumber(dos::errorFromErrno(ENODATA)), 1061);  // 61 would read as "disk full"
#endif
}

}  // namespace
}  // namespace dostest
