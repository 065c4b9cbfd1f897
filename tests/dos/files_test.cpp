// Writing files: read-only directories, a write that fails part-way, and the
// printer ports mapped to host destinations.
#include <csignal>
#include <chrono>
#include <pthread.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "dos/dos_fixture.h"
#include "support/file_size_limit.h"

namespace dostest {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

std::size_t entriesIn(const fs::path& dir) {
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    return entries;
}

// What the operations on a read-only directory report, in order.
std::vector<dos::Error> readOnlyOutcomes(const fs::path& dir) {
    dos::Dos d({{'C', dir}}, 'C');
    return {createError(d, "NEW.SPL"), d.writeFileSafely("OLD.SPL", bytesOf("changed")), d.removeFile("OLD.SPL"),
            d.renameFile("OLD.SPL", "OLD.BKS")};
}

// Tries a real create instead of looking at the user id or the permission bits, so it gives a true
// answer for root as well. An open that fails for whatever reason counts as refused.
bool writesRefused(const fs::path& dir) {
    const int fd = ::open((dir / "PROBE").c_str(), O_WRONLY | O_CREAT, 0666);
    if (fd < 0) return true;
    ::close(fd);
    fs::remove(dir / "PROBE");
    return false;
}

// Runs readOnlyOutcomes on `dir` made read-only.  Permission bits do it for an
// ordinary user; root ignores them, so for root the directory is bind-mounted
// read-only in a private mount namespace of a child process, which leaves the
// rest of the system untouched.  Empty when neither way is possible here.
std::vector<dos::Error> outcomesInReadOnlyDirectory(const fs::path& dir) {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (writesRefused(dir)) return readOnlyOutcomes(dir);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);

    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const bool isolated = ::unshare(CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
        if (!isolated || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0 ||
            !writesRefused(dir))
            ::_exit(77);
        const std::vector<dos::Error> out = readOnlyOutcomes(dir);
        const ssize_t n = ::write(fds[1], out.data(), out.size() * sizeof(dos::Error));
        ::_exit(n == static_cast<ssize_t>(out.size() * sizeof(dos::Error)) ? 0 : 1);
    }
    ::close(fds[1]);
    std::vector<dos::Error> out(4);
    const ssize_t n = ::read(fds[0], out.data(), out.size() * sizeof(dos::Error));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || n != static_cast<ssize_t>(out.size() * sizeof(dos::Error)))
        return {};
    return out;
}

TEST_F(DosTest, ReadOnlyDirectoryIsWriteProtected) {
    const fs::path dir = root / "RO";
    putFile(dir / "OLD.SPL", "old");
    const std::vector<dos::Error> outcomes = outcomesInReadOnlyDirectory(dir);
    if (outcomes.empty()) GTEST_SKIP() << "no way to make a directory read-only for this user here";
    EXPECT_EQ(outcomes, (std::vector<dos::Error>{dos::Error::Permission, dos::Error::Permission, dos::Error::Permission,
                                          dos::Error::Permission}));
    EXPECT_EQ(readText(dir / "OLD.SPL"), "old");
}

using zibtest::FileSizeLimit;

TEST_F(DosTest, FailedSafeWriteKeepsTheOldFile) {
    putFile(root / "FLOWER.SPL", "the old graph");
    const std::vector<std::uint8_t> big(200000, 0x55);
    dos::Error err = dos::Error::None;
    {
        FileSizeLimit limit(4096);
        err = dos.writeFileSafely("FLOWER.SPL", big);
    }
    EXPECT_EQ(err, dos::Error::DiskFull);
    EXPECT_EQ(readText(root / "FLOWER.SPL"), "the old graph");
    // No temporary file is left behind.
    EXPECT_EQ(entriesIn(root), 1u);

    EXPECT_EQ(dos.writeFileSafely("FLOWER.SPL", big), dos::Error::None);
    EXPECT_EQ(fs::file_size(root / "FLOWER.SPL"), big.size());
}

// Files named on the command line are host paths; a bare name lies in the current
// directory, whose files can be missing (53) while a missing directory is 76.
TEST(HostFiles, BareNamesLieInTheCurrentDirectory) {
    const fs::path dir = freshDir("host");
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(dos::readHostFile("MISSING.SPL", bytes), dos::Error::FileNotFound);
    EXPECT_EQ(dos::readHostFile("nowhere/G.SPL", bytes), dos::Error::PathNotFound);
    EXPECT_EQ(dos::writeHostFileSafely("nowhere/chart.png", {1, 2}), dos::Error::PathNotFound);
    EXPECT_EQ(dos::writeHostFileSafely("chart.png", {1, 2, 3}), dos::Error::None);
    EXPECT_EQ(dos::readHostFile("chart.png", bytes), dos::Error::None);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(dos::readHostFile(".", bytes), dos::Error::Access);
    fs::current_path(before);
    zibtest::removeTestDirectory(dir);
}

TEST_F(DosTest, CreatedFileReportsWriteFailures) {
    std::unique_ptr<dos::OutputChannel> out;
    ASSERT_EQ(dos.createFile("CHART.PRN", out), dos::Error::None);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->write(std::string("ab")), dos::Error::None);
    EXPECT_EQ(out->close(), dos::Error::None);
    EXPECT_EQ(readText(root / "CHART.PRN"), "ab");
    {
        FileSizeLimit limit(1000);
        ASSERT_EQ(dos.createFile("CHART.PRN", out), dos::Error::None);
        dos::Error writeErr = dos::Error::None;
        for (int i = 0; i < 100 && writeErr == dos::Error::None; ++i) writeErr = out->write(std::vector<std::uint8_t>(1000, 1));
        const dos::Error closeErr = out->close();
        EXPECT_EQ(writeErr != dos::Error::None ? writeErr : closeErr, dos::Error::DiskFull);
    }
    // The failed file took neither the name nor any other: the earlier one is kept.
    EXPECT_EQ(readText(root / "CHART.PRN"), "ab");
    EXPECT_EQ(entriesIn(root), 1u);
    // A new file given up without being closed leaves nothing behind.
    ASSERT_EQ(dos.createFile("NEW.PRN", out), dos::Error::None);
    EXPECT_EQ(out->write(std::string("part")), dos::Error::None);
    out.reset();
    EXPECT_FALSE(fs::exists(root / "NEW.PRN"));
    EXPECT_EQ(entriesIn(root), 1u);
}

class PrinterTest : public DosTest {
protected:
    ~PrinterTest() override {
        for (const char* v : {"ZIB_LPT1", "ZIB_LPT2", "ZIB_LPT3", "ZIB_COM1", "ZIB_COM2"}) ::unsetenv(v);
    }
    static std::string send(dos::Dos& d, const std::string& port, const std::string& bytes, dos::Error& openErr) {
        std::unique_ptr<dos::OutputChannel> out;
        openErr = d.openPrinter(port, out);
        if (!out) return "open failed";
        const dos::Error w = out->write(bytes);
        const dos::Error c = out->close();
        return "write " + std::to_string(dos::errorNumber(w)) + " close " + std::to_string(dos::errorNumber(c));
    }
    static dos::Error openError(dos::Dos& d, const std::string& port) {
        std::unique_ptr<dos::OutputChannel> out;
        const dos::Error err = d.openPrinter(port, out);
        EXPECT_EQ(out == nullptr, err != dos::Error::None) << port;
        return err;
    }
};

TEST_F(PrinterTest, PortsWriteToTheirMappedFile) {
    const fs::path target = root / "printer.out";
    putFile(target, "an earlier, longer job");
    ::setenv("ZIB_LPT2", target.c_str(), 1);
    dos::Error err = dos::Error::DiskFull;
    EXPECT_EQ(send(dos, "lpt2:", "\x1b" "E", err), "write 0 close 0");
    EXPECT_EQ(err, dos::Error::None);
    EXPECT_EQ(readText(target), "\x1b" "E");  // truncated, not appended
}

TEST_F(PrinterTest, PortsPipeIntoACommand) {
    const fs::path target = root / "spooled.out";
    ::setenv("ZIB_COM1", ("|cat > '" + target.string() + "'").c_str(), 1);
    dos::Error err = dos::Error::DiskFull;
    EXPECT_EQ(send(dos, "COM1", "bytes", err), "write 0 close 0");
    EXPECT_EQ(readText(target), "bytes");
    ::setenv("ZIB_COM2", "|exit 3", 1);
    EXPECT_EQ(send(dos, "COM2", "x", err), "write 0 close " + std::to_string(dos::errorNumber(dos::Error::DeviceFault)));
}

TEST_F(PrinterTest, UnmappedOrMissingPortIsUnavailable) {
    EXPECT_EQ(openError(dos, "LPT3"), dos::Error::DeviceUnavailable);
    ::setenv("ZIB_LPT1", (root / "no" / "such" / "device").c_str(), 1);
    EXPECT_EQ(openError(dos, "LPT1"), dos::Error::DeviceUnavailable);
    // A named pipe that no one reads is a printer that is not connected, at once.
    const fs::path fifo = root / "unread.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::setenv("ZIB_LPT1", fifo.c_str(), 1);
    EXPECT_EQ(openError(dos, "LPT1"), dos::Error::DeviceUnavailable);
    dos::Error err = dos::Error::None;
    ::setenv("ZIB_LPT1", "/dev/full", 1);
    EXPECT_EQ(send(dos, "LPT1", "x", err), "write 0 close " + std::to_string(dos::errorNumber(dos::Error::DiskFull)));
}

TEST_F(PrinterTest, OtherDestinationsAreDiskFiles) {
    EXPECT_TRUE(dos::Dos::isPrinterPort("com2"));
    EXPECT_FALSE(dos::Dos::isPrinterPort("LPT4"));
    dos::Error err = dos::Error::DiskFull;
    EXPECT_EQ(send(dos, "CHART.PRN", "page", err), "write 0 close 0");
    EXPECT_EQ(readText(root / "CHART.PRN"), "page");
    EXPECT_EQ(openError(dos, "BAD+NAME.PRN"), dos::Error::BadName);
}


// A printer that is slow to take the bytes: a spooler that reads nothing for a
// while, and a named pipe whose reader sleeps.  While a write waits, the waiting
// function is asked again and again; when it says no, the output is given up at
// once: nothing more is written, no error is reported and the close does not
// wait for the spooler.
TEST_F(PrinterTest, ASlowPrinterAsksTheWaitingFunctionAndCanBeGivenUp) {
    const fs::path fifo = root / "printer.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // never reads
    ASSERT_GE(reader, 0);
    const std::pair<const char*, std::string> destinations[] = {
        {"spooler", "|sleep 5; cat > /dev/null"},
        {"named pipe", fifo.string()},
    };
    for (const auto& [what, target] : destinations) {
        SCOPED_TRACE(what);
        ::setenv("ZIB_LPT1", target.c_str(), 1);
        std::unique_ptr<dos::OutputChannel> out;
        ASSERT_EQ(dos.openPrinter("LPT1", out), dos::Error::None);
        ASSERT_NE(out, nullptr);
        int asked = 0;
        out->whileWaiting([&asked] { return ++asked < 3; });
        const auto begun = std::chrono::steady_clock::now();
        // Far more than a pipe holds.
        EXPECT_EQ(out->write(std::vector<std::uint8_t>(1 << 20, 'x')), dos::Error::None);
        EXPECT_EQ(asked, 3);
        EXPECT_EQ(out->write(std::vector<std::uint8_t>(1 << 20, 'y')), dos::Error::None);
        EXPECT_EQ(out->close(), dos::Error::None);
        EXPECT_EQ(asked, 3);  // given up: nothing more waited for
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(2));
    }
    ::close(reader);
}

TEST_F(PrinterTest, TheCloseWaitsForTheSpoolerAskingTheWaitingFunction) {
    const fs::path target = root / "spooled.out";
    ::setenv("ZIB_LPT1", ("|sleep 0.3; cat > '" + target.string() + "'; exit 3").c_str(), 1);
    std::unique_ptr<dos::OutputChannel> out;
    ASSERT_EQ(dos.openPrinter("LPT1", out), dos::Error::None);
    ASSERT_NE(out, nullptr);
    int asked = 0;
    out->whileWaiting([&asked] { return ++asked > 0; });
    EXPECT_EQ(out->write(std::string("page")), dos::Error::None);
    EXPECT_EQ(out->close(), dos::Error::DeviceFault);  // its exit status is still taken
    EXPECT_GT(asked, 3);
    EXPECT_EQ(readText(target), "page");
}

TEST_F(PrinterTest, TheSpoolerStartsWithNoSignalBlockedOrIgnored) {
    // The program blocks the ending signals in its threads and ignores a broken
    // pipe; a spooler must not inherit either, or it could not be stopped.
    sigset_t blocked, old;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGHUP);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &old), 0);
    const fs::path target = root / "status.out";
    ::setenv("ZIB_LPT1", ("|grep -E '^Sig(Blk|Ign)' /proc/self/status > '" + target.string() + "'").c_str(), 1);
    dos::Error err = dos::Error::DiskFull;
    const std::string sent = send(dos, "LPT1", "", err);
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    EXPECT_EQ(sent, "write 0 close 0");
    const std::string status = readText(target);
    EXPECT_NE(status.find("SigBlk:\t0000000000000000"), std::string::npos) << status;
    const std::size_t ign = status.find("SigIgn:\t");
    ASSERT_NE(ign, std::string::npos) << status;
    const unsigned long long ignored = std::stoull(status.substr(ign + 8, 16), nullptr, 16);
    EXPECT_EQ(ignored & (1ULL << (SIGPIPE - 1)), 0ULL) << status;
}

}  // namespace
}  // namespace dostest
