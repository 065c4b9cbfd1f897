// End-to-end: the print preview from the command line (PNG pages and a PDF of a
// graph file, the options it refuses), and a chart printed through the menus to
// a disk file named CHART.PDF, which renders as the preview shows it.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;
namespace fs = e2e::fs;

// The fixture tree is only read from here; tests work on a copy of the chart, so whatever a run
// writes lands in its own directory.
const fs::path GOLDEN = fs::path(ZIB_FIXTURES_DIR) / "print";

// The status starts at -1, which no test expects, so a run that could not be forked fails the
// first status check instead of passing as a success.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Runs the program with `args` in `workDir` (no event script, no window).
ToolRun runWith(const std::vector<std::string>& args, const fs::path& workDir) {
    ToolRun run;
    // The two capture files sit beside the working directory, not in it, so they never mix with
    // files the program writes. The child opens these paths after its chdir and the parent reads
    // them without one, so workDir has to be absolute.
    const fs::path out = workDir.parent_path() / "stdout.txt", err = workDir.parent_path() / "stderr.txt";
    const pid_t child = ::fork();
    if (child < 0) return run;
    if (child == 0) {
        // The child leaves through _exit, so it neither flushes output buffers copied from the
        // test process nor runs its exit handlers. 126 marks failed preparation and 127 a failed
        // exec, both distinct from the 0, 1 and 2 the tests expect.
        if (::chdir(workDir.c_str()) != 0) ::_exit(126);
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(126);
        ::unsetenv("ZIB");
        std::vector<char*> argv{const_cast<char*>(ZIB_BINARY)};
        // These pointers refer into the strings of args, which stay alive until exec replaces the
        // process image; the list must end with a null pointer.
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(ZIB_BINARY, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A crash is folded into the status as 128 plus the signal: SIGSEGV, 11, gives 139, which
    // matches no expected exit status.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = e2e::readText(out);
    run.err = e2e::readText(err);
    return run;
}

fs::path workWithChart() {
    const fs::path work = e2e::freshRunDirectory() / "work";
    fs::create_directories(work);
    fs::copy_file(GOLDEN / "PRINTME.SPL", work / "PRINTME.SPL");
    return work;
}

// Runs a tool of poppler's; its standard output, or "" when it failed.
std::string poppler(const std::vector<std::string>& args, const fs::path& dir) {
    // Each call overwrites this file, so the text must be taken before the next tool runs in the
    // same directory.
    const fs::path out = dir / "tool.txt";
    const pid_t child = ::fork();
    if (child == 0) {
        if (!std::freopen(out.c_str(), "w", stdout)) ::_exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The added space keeps a success distinguishable from a failure when the tool prints nothing,
    // as pdftoppm does when it writes its pages to files. Callers only compare with "" or search
    // the text.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? e2e::readText(out) + " " : "";
}

// The ink of a 1-bit PNG page or of a PBM page pdftoppm rendered, as 0/1 per
// pixel.
std::vector<bool> pngInk(const fs::path& png, int& w, int& h) {
    e2e::PngImage img;
    // On an unreadable file w and h keep the caller's values, which is why callers start them at
    // 0.
    if (!e2e::readPng(png, img)) return {};
    w = img.width;
    h = img.height;
    std::vector<bool> ink;
    // Red alone decides, which is enough for black and white pages: 0 becomes ink, 255 paper.
    for (const e2e::Rgb& p : img.pixels) ink.push_back(p.r < 128);
    return ink;
}
std::vector<bool> pbmInk(const fs::path& pbm, int& w, int& h) {
    const std::string s = e2e::readText(pbm);
    std::size_t at = 0;
    // Returns the next header token and leaves `at` on the whitespace right after it. At the end
    // of the text it returns an empty string.
    auto word = [&] {
        while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
        std::string t;
        while (at < s.size() && !std::isspace(static_cast<unsigned char>(s[at]))) t += s[at++];
        return t;
    };
    if (word() != "P4") return {};
    w = std::stoi(word());
    h = std::stoi(word());
    // Exactly one whitespace byte separates the height from the pixel data. Skipping more would
    // swallow pixel bytes that happen to have a whitespace value.
    ++at;
    // Each row is padded to a whole byte: a width of 2100 takes 263 bytes, with the last 4 bits
    // unused.
    const std::size_t stride = (static_cast<std::size_t>(w) + 7) / 8;
    std::vector<bool> ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The leftmost pixel is the highest bit and a set bit is black. For x = 10 that is
            // byte 1 of the row with mask 0x20. Bytes beyond the end of a short file count as
            // paper.
            const std::size_t i = at + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) / 8;
            ink.push_back(i < s.size() && (static_cast<unsigned char>(s[i]) & (0x80 >> (x % 8))) != 0);
        }
    return ink;
}

TEST(E2ePreview, TheCommandLineWritesPngPagesAndAPdfOfTheSamePages) {
    const fs::path work = workWithChart();
    const ToolRun run = runWith({"--print-preview", "PRINTME.SPL", "--printer", "9pin", "--plotter", "--wide", "--border",
                             "2", "--out", "pages", "--pdf", "chart.pdf"},
                            work);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "pages/strip01.png\nchart.pdf\n");
    // A 1-bit greyscale PNG (bit depth and colour type of its header chunk).
    const std::string png = e2e::readText(work / "pages" / "strip01.png");
    // Guards the two reads below. The 8-byte signature, the chunk's length and type, and the width
    // and height of 4 bytes each come to 24, so the bit depth is byte 24 and the colour type byte
    // 25.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], 1);
    EXPECT_EQ(png[25], 0);
    // The PDF renders at 144 x 72 dots an inch to the PNG's dots.
    const std::string info = poppler({"pdfinfo", (work / "chart.pdf").string()}, work);
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // "Pages:" is 6 characters long, and stoi skips the blanks that follow it.
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), 1) << info;
    // Anti-aliasing is off for text and vectors, so each rendered dot is plain black or white and
    // can be compared exactly. The single page comes out as render-1.pbm.
    ASSERT_NE(poppler({"pdftoppm", "-rx", "144", "-ry", "72", "-mono", "-aa", "no", "-aaVector", "no",
                       (work / "chart.pdf").string(), (work / "render").string()},
                      work),
              "");
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const std::vector<bool> a = pngInk(work / "pages" / "strip01.png", w1, h1);
    const std::vector<bool> b = pbmInk(work / "render-1.pbm", w2, h2);
    EXPECT_EQ(w1, 1920);  // 80 squares of 24 dots
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(h1, h2);
    // Two empty vectors would compare equal, so a page that could not be read must be ruled out
    // separately.
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
}

TEST(E2ePreview, OptionsItCannotTakeAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Status 2 goes with a command line that is refused, 1 with a well-formed one whose graph file
    // is not there.
    const Case cases[] = {
        {{"--print-preview", "PRINTME.SPL", "--out", "p"}, 2, "--printer takes laser, 9pin or 24pin"},
        {{"--print-preview", "PRINTME.SPL", "--printer", "inkjet", "--out", "p"}, 2, "--printer takes"},
        {{"--print-preview", "PRINTME.SPL", "--printer", "laser", "--plotter", "--out", "p"}, 2,
         "--plotter and --wide are for the dot-matrix printers"},
        {{"--print-preview", "PRINTME.SPL", "--printer", "24pin", "--border", "100", "--out", "p"}, 2,
         "--border takes a number of squares from 0 to 99"},
        {{"--print-preview", "PRINTME.SPL", "--printer", "laser"}, 2, "needs --out DIR, --pdf FILE or both"},
        {{"--out", "p"}, 2, "usage:"},
        {{"--print-preview", "PRINTME.SPL", "--script", "x"}, 2, "usage:"},
        {{"--print-preview", "NONE.SPL", "--printer", "laser", "--out", "p"}, 1, "zib: NONE.SPL: The graph cannot be found."},
        {{"--print-preview", "PRINTME.SPL", "--printer", "laser", "--pdf", "p.png"}, 2,
         "--pdf takes a file name ending in .pdf"},
        {{"--print-preview", "PRINTME.SPL", "--printer", "laser", "--out", "p", "--pdf", "pages"}, 2,
         "--pdf takes a file name ending in .pdf"},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps a "p" made by one case from failing the check of the
        // next.
        const fs::path work = workWithChart();
        const ToolRun run = runWith(c.args, work);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(work / "p")) << c.message;
    }
}

TEST(E2ePreview, AFileThatCannotBeMadeIsNamedWithItsReasonAsTheExportNamesIt) {
    const fs::path work = workWithChart();
    const ToolRun preview = runWith({"--print-preview", "PRINTME.SPL", "--printer", "laser", "--pdf", "/nonexistent/x.pdf"}, work);
    const ToolRun exported = runWith({"--export", "PRINTME.SPL", "--to", "/nonexistent/x.png"}, work);
    EXPECT_EQ(preview.status, 1);
    EXPECT_EQ(exported.status, 1);
    const std::string prefix = "zib: /nonexistent/x.pdf: ";
    // rfind with position 0 tests for a prefix. It has to be an ASSERT, since the substr below
    // throws if the message is shorter than the prefix.
    ASSERT_EQ(preview.err.rfind(prefix, 0), 0u) << preview.err;
    const std::string reason = preview.err.substr(prefix.size());
    // The reason still carries the message's final newline, so a lone newline would mean that no
    // reason was given. The newline also lets the whole export message be compared below.
    EXPECT_NE(reason, "\n");
    EXPECT_EQ(exported.err, "zib: /nonexistent/x.png: " + reason);
}

TEST(E2ePreview, AChartPrintedThroughTheMenusToCHART_PDFIsThePreviewsPage) {
    e2e::RunOptions options;
    options.workDir = workWithChart();
    std::string script = "wait 3000\n";
    // Clicks the middle of text row e, rows being 14 pixels high: item 4 is at y = 63, item 6 at y
    // = 91.
    auto settingsItem = [](int e) { return click(484, e * 14 + 7); };
    // Settings: printer type LaserJet II, then print to disk into CHART.PDF.
    script += click(476, 7) + settingsItem(4) + click(76, 105);
    script += settingsItem(6) + "key Y\nwait 10\n";
    // Clears the four characters of the port name LPT1 that the field starts with; otherwise the
    // typed name would be joined to it.
    for (int i = 0; i < 4; ++i) script += "key Delete\n";
    script += "type CHART.PDF\nkey Enter\nwait 10\nkey Escape\nwait 10\n";
    // File: recall PRINTME at square (3, 2); Printing: print it with a border of 2.
    script += click(12, 7) + click(20, 2 * 14 + 7) + "type PRINTME\nkey Enter\nwait 10\n" + clickSquare(3, 2);
    script += "key Escape\nwait 10\n";
    // The space answers the warning about the disk file, and only then is the border asked for.
    script += e2e::openMenu(5) + e2e::chooseItem(5, 1) + "key Space\nwait 10\ntype 2\nkey Enter\n";
    // The job's keyboard checks do not take pointer lines, so these hold the script back until
    // printing has ended and the file is complete.
    script += "move 600 400\nmove 600 400\n" + e2e::snap("printed.png");
    const e2e::ZibRun printed = e2e::runZib(script, options);
    ASSERT_EQ(printed.status, 0) << printed.err;
    ASSERT_TRUE(fs::exists(options.workDir / "CHART.PDF"));

    // Printer and border must match the choices made through the menus, or the two pages would
    // differ for reasons unrelated to the printing path.
    const ToolRun preview =
        runWith({"--print-preview", "PRINTME.SPL", "--printer", "laser", "--border", "2", "--out", "pages"},
                options.workDir);
    ASSERT_EQ(preview.status, 0) << preview.err;
    ASSERT_NE(poppler({"pdftoppm", "-r", "300", "-mono", "-aa", "no", "-aaVector", "no",
                       (options.workDir / "CHART.PDF").string(), (options.workDir / "render").string()},
                      options.workDir),
              "");
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const std::vector<bool> a = pngInk(options.workDir / "pages" / "strip01-page01.png", w1, h1);
    const std::vector<bool> b = pbmInk(options.workDir / "render-1.pbm", w2, h2);
    // At 300 dots an inch this is a page area of 7 by 10 inches. The fixed sizes also catch two
    // unreadable pages, which would otherwise agree as 0 by 0 and empty.
    EXPECT_EQ(w1, 2100);
    EXPECT_EQ(h1, 3000);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(h1, h2);
    EXPECT_TRUE(a == b);
}

}  // namespace
