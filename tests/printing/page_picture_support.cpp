// The page-picture helpers of the printing tests.
#include "printing/page_picture_support.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "printing/print_support.h"
#include "support/test_files.h"

namespace printtest {

using namespace zib;
namespace fs = std::filesystem;

std::vector<PageImage> pagePictures(const Blackboard& board, const PrinterSetup& setup, int doubledBorder,
                                    const PrintSelection& selection) {
    // The job pushes its output through the consumer, which turns it into pages and passes them to
    // the collector. The collector is declared first because the consumer is built on it and must
    // not outlive it. The job's result is dropped, so callers judge a job by the pages that came
    // out.
    PageCollector pages;
    PageImageConsumer consumer(pages);
    NeverStop never;
    runPrintJob(board, setup, doubledBorder, selection, runtimeGlyphs(setup.kind == PrinterKind::Laser), consumer,
                never);
    return pages.pages;
}

bool samePicture(const PageImage& a, const PageImage& b) {
    if (a.width() != b.width() || a.height() != b.height() || !(a.resolution() == b.resolution())) return false;
    // Equal widths and heights are settled first, so both pictures have the same rows to walk.
    // Whole packed rows are compared, so the spare bits after the last dot of a row count too.
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.stride())) != 0) return false;
    return true;
}

// The rectangle is clamped to the picture, so corners may lie outside it: on a picture 13 dots
// wide, x2 = 20 counts up to column 12. A rectangle with x1 > x2 or y1 > y2 holds 0 dots.
int inkIn(const PageImage& p, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(0, y1); y <= std::min(y2, p.height() - 1); ++y)
        for (int x = std::max(0, x1); x <= std::min(x2, p.width() - 1); ++x) n += p.at(x, y) ? 1 : 0;
    return n;
}

namespace {

struct Reader {
    // A reference, so the caller's bytes must outlive the reader.
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
};

// libpng expects exactly `length` bytes or no return at all. With 100 bytes held and 90 read, a
// request for 20 raises png_error, which jumps back into decode() before anything is copied.
void readBytesFrom(png_structp png, png_bytep data, png_size_t length) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (r->at + length > r->bytes.size()) png_error(png, "past the end");
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
}

// libpng's long jump returns here; nothing with a destructor lives in this frame
// besides what the caller owns.
bool decode(Reader& reader, int& width, int& height, int& dpiX, int& dpiY, std::vector<std::uint8_t>& grey) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Set before the first read, since every later png_error, including those raised in
    // readBytesFrom, lands here and becomes a plain false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, readBytesFrom);
    png_read_info(png, info);
    png_set_expand(png);  // 1-bit grey to 8-bit grey
    png_set_strip_16(png);
    // Must follow the transformations above, so that the channel count and row size describe the
    // converted rows.
    png_read_update_info(png, info);
    // One channel of 8 bits makes a row exactly `width` bytes, which the size of `grey` relies on.
    if (png_get_channels(png, info) != 1) png_error(png, "not greyscale");
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    png_uint_32 rx = 0, ry = 0;
    int unit = 0;
    dpiX = dpiY = 0;
    if (png_get_pHYs(png, info, &rx, &ry, &unit) != 0 && unit == PNG_RESOLUTION_METER) {
        // pHYs holds whole dots per metre, so the product must be rounded: 300 dots an inch is
        // stored as 11811, and 11811 * 0.0254 = 299.9994. Without a usable chunk both values stay
        // 0.
        dpiX = static_cast<int>(std::lround(rx * 0.0254));
        dpiY = static_cast<int>(std::lround(ry * 0.0254));
    }
    grey.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) png_read_row(png, grey.data() + static_cast<std::size_t>(y) * width, nullptr);
    // Reads on to the end chunk, so a file cut off after its last row fails as well.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool readPngPicture(const std::vector<std::uint8_t>& bytes, PageImage& out) {
    Reader reader{bytes};
    int width = 0, height = 0, dpiX = 0, dpiY = 0;
    std::vector<std::uint8_t> grey;
    // On failure `out` is left as it was.
    if (!decode(reader, width, height, dpiX, dpiY, grey)) return false;
    out = PageImage(width, height, Resolution{dpiX, dpiY});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (grey[static_cast<std::size_t>(y) * width + x] < 128) out.set(x, y);
    return true;
}

bool runTool(const std::vector<std::string>& argv, std::string* out) {
    const fs::path dir = zibtest::freshTestDirectory("zib_tool");
    const fs::path capture = dir / "stdout.txt";
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // Output goes to a file, so the tool cannot block on a full pipe while the parent waits.
        // The child leaves by _exit, which skips the exit handlers and buffered output inherited
        // from the test program.
        if (std::freopen(capture.c_str(), "w", stdout) == nullptr) ::_exit(126);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Read after the child has ended and before its directory goes; the text is handed over even
    // when the tool failed.
    if (out != nullptr) *out = zibtest::readText(capture);
    zibtest::removeTestDirectory(dir);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

// A binary PBM (P4) as a picture.
bool readPbm(const fs::path& file, Resolution resolution, PageImage& out) {
    const std::vector<std::uint8_t> bytes = zibtest::readBytes(file);
    std::size_t i = 0;
    // Stops on the blank after a word without consuming it, which the single step past the height
    // depends on. For "P4", "13 5" and a newline, the pixels start at byte 8.
    auto word = [&]() {
        while (i < bytes.size() && std::isspace(bytes[i])) ++i;
        std::string w;
        while (i < bytes.size() && !std::isspace(bytes[i])) w += static_cast<char>(bytes[i++]);
        return w;
    };
    if (word() != "P4") return false;
    const int width = std::atoi(word().c_str()), height = std::atoi(word().c_str());
    ++i;  // the one blank after the height
    const std::size_t stride = (static_cast<std::size_t>(width) + 7) / 8;
    // Rows are padded to whole bytes: 13 x 5 dots need 2 * 5 = 10 bytes after the header.
    if (width <= 0 || height <= 0 || i + stride * static_cast<std::size_t>(height) > bytes.size()) return false;
    out = PageImage(width, height, resolution);
    for (int y = 0; y < height; ++y)
        for (std::size_t b = 0; b < stride; ++b) out.orByte(y, static_cast<int>(b), bytes[i + y * stride + b]);
    return true;
}

}  // namespace

std::vector<PageImage> renderPdf(const fs::path& pdf, Resolution r) {
    std::vector<PageImage> pages;
    const fs::path dir = zibtest::freshTestDirectory("zib_pdftoppm");
    // Anti-aliasing is off so that each dot comes back purely black or white.
    if (!runTool({"pdftoppm", "-rx", std::to_string(r.x), "-ry", std::to_string(r.y), "-mono", "-aa", "no",
                  "-aaVector", "no", pdf.string(), (dir / "page").string()})) {
        zibtest::removeTestDirectory(dir);
        return pages;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
    // page-1.pbm, page-2.pbm ... padded to the same width, so the names sort.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        PageImage p;
        // An unreadable page is left out, so callers must compare the number of pages.
        if (readPbm(f, r, p)) pages.push_back(std::move(p));
    }
    zibtest::removeTestDirectory(dir);
    return pages;
}

std::vector<std::pair<double, double>> pdfPageSizes(const fs::path& pdf) {
    std::vector<std::pair<double, double>> sizes;
    std::string out;
    if (!runTool({"pdfinfo", "-f", "1", "-l", "9999", pdf.string()}, &out)) return sizes;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        // "Page    1 size: 503.04 x 720 pts"
        double w = 0, h = 0;
        int n = 0;
        // A blank in the format matches any run of blanks. Lines such as "Pages: 4" yield fewer
        // than three values and are passed over.
        if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &n, &w, &h) == 3) sizes.emplace_back(w, h);
    }
    return sizes;
}

}  // namespace printtest
