// Cutting a chart into pages, and the paper of the user's locale.
#include "export/chart_pages.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zib {

namespace {

constexpr double HEADING_MM = 8;      // the page's place and the graph name
constexpr double NUMBER_BAND_MM = 6;  // row or column numbers, each side of the grid

// A square's worth of rounding is allowed for: a grid that fits to a millionth of
// a point fits.
int wholeSquares(double room, double square) {
    // No room, or less than none after a wide margin, counts as 0 squares, which chartPageLayout
    // then refuses. The small addition keeps a quotient such as 7.9999999 from losing its eighth
    // square.
    return room <= 0 ? 0 : static_cast<int>(std::floor(room / square + 1e-6));
}

// The countries whose paper is Letter.
constexpr const char* LETTER_TERRITORIES[] = {"US", "CA", "MX", "PH", "PR", "CL", "CO",
                                              "CR", "DO", "GT", "NI", "PA", "SV", "VE"};

}  // namespace

PaperSize paperSize(Paper paper) {
    // Letter comes to 612 by 792 points and A4 to about 595.3 by 841.9.
    return paper == Paper::Letter ? PaperSize{8.5 * POINTS_PER_INCH, 11 * POINTS_PER_INCH}
                                  : PaperSize{pointsFromMm(210), pointsFromMm(297)};
}

// On A4 with a 10 mm margin the grid has 210 - 20 - 12 = 178 mm across and 297 - 20 - 8 - 12 = 257
// mm down. At count 14 that holds 98 columns and 141 rows.
PageFrame pageFrame(const ChartPdfOptions& options) {
    PageFrame f;
    f.paper = paperSize(options.paper);
    f.margin = pointsFromMm(options.marginMm);
    f.numberBand = pointsFromMm(NUMBER_BAND_MM);
    f.headingTop = f.margin;
    f.gridLeft = f.margin + f.numberBand;
    f.gridTop = f.margin + pointsFromMm(HEADING_MM) + f.numberBand;
    f.gridWidth = f.paper.width - 2 * f.margin - 2 * f.numberBand;
    // The heading is taken off once, the margins and number bands twice, as they lie on both sides
    // of the grid.
    f.gridHeight = f.paper.height - 2 * f.margin - pointsFromMm(HEADING_MM) - 2 * f.numberBand;
    const double square = squarePoints(options.count);
    f.cols = wholeSquares(f.gridWidth, square);
    f.rows = wholeSquares(f.gridHeight, square);
    return f;
}

// A chart 250 squares long on pages of 98 starts at 0, 96 and 192. The loop stops there because
// 192 + 98 reaches the end. A chart of no squares still gets the one start at 0.
std::vector<int> pageStarts(int squares, int perPage) {
    std::vector<int> starts{0};
    // With no more squares than the overlap a page would not advance, and the loop below would
    // never end.
    if (perPage <= PAGE_OVERLAP) return starts;
    while (starts.back() + perPage < squares) starts.push_back(starts.back() + perPage - PAGE_OVERLAP);
    return starts;
}

std::optional<ChartPageLayout> chartPageLayout(int cols, int rows, int keyPages, const ChartPdfOptions& options,
                                               std::string& error) {
    ChartPageLayout layout;
    layout.frame = pageFrame(options);
    layout.keyPages = keyPages;
    const PageFrame& f = layout.frame;
    // Each page must show at least one square beyond the overlap, the same limit at which
    // pageStarts stops cutting.
    if (f.cols <= PAGE_OVERLAP || f.rows <= PAGE_OVERLAP) {
        error = "a margin of " + std::to_string(options.marginMm) + " mm leaves no room for the chart on the paper";
        return std::nullopt;
    }
    const std::vector<int> colStarts = pageStarts(cols, f.cols);
    const std::vector<int> rowStarts = pageStarts(rows, f.rows);
    layout.across = static_cast<int>(colStarts.size());
    layout.down = static_cast<int>(rowStarts.size());
    // Page 1 is the whole chart and the key follows it, so with one key page the first chart page
    // is number 3.
    int number = 2 + keyPages;
    for (int d = 0; d < layout.down; ++d) {
        for (int a = 0; a < layout.across; ++a) {
            ChartPage p;
            p.number = number++;
            p.across = a;
            p.down = d;
            p.firstCol = colStarts[static_cast<std::size_t>(a)];
            p.firstRow = rowStarts[static_cast<std::size_t>(d)];
            // The last page across or down gets only what is left: of 250 columns the page
            // starting at 192 shows 58, two of them repeated.
            p.cols = std::max(std::min(f.cols, cols - p.firstCol), 0);
            p.rows = std::max(std::min(f.rows, rows - p.firstRow), 0);
            p.repeatedCols = a > 0 ? PAGE_OVERLAP : 0;
            p.repeatedRows = d > 0 ? PAGE_OVERLAP : 0;
            layout.pages.push_back(p);
        }
    }
    return layout;
}

Paper paperOfLocaleName(const std::string& name) {
    // language[_territory][.codeset][@modifier]
    const std::size_t underscore = name.find('_');
    // A name without a territory, such as "C", gives A4.
    if (underscore == std::string::npos) return Paper::A4;
    // Only the two letters after the underscore are compared, so the codeset and modifier play no
    // part.
    const std::string territory = name.substr(underscore + 1, 2);
    for (const char* t : LETTER_TERRITORIES)
        if (territory == t) return Paper::Letter;
    return Paper::A4;
}

Paper localePaper() {
    // The empty name takes the locale from the environment without changing the program's own
    // locale. The result is null when that locale is not installed, and the names below decide
    // instead.
    if (locale_t loc = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr)); loc != nullptr) {
        // The C library hands the paper's height in millimetres back as the pointer's value.
        const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, loc)));
        freelocale(loc);
        // Letter's 11 inches are 279.4 mm, held as 279. A height of 0 or less says nothing and
        // falls through to the names.
        if (height > 0) return height == 279 ? Paper::Letter : Paper::A4;
    }
    // The first variable that is set and not empty settles the matter, even when its name has no
    // territory.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return paperOfLocaleName(value);
    }
    return Paper::A4;
}

}  // namespace zib
