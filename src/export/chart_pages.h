// How a chart PDF cuts a graph into pages: the paper sizes, the square's size on
// paper at a fabric count, the parts of a page (margin, heading, the bands of row
// and column numbers, the grid) and which squares each page shows, with the two
// rows and columns it repeats from its neighbours.  Pure arithmetic in points.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zib {

constexpr double POINTS_PER_INCH = 72.0;
constexpr double MM_PER_INCH = 25.4;
constexpr double pointsFromMm(double mm) { return mm * POINTS_PER_INCH / MM_PER_INCH; }

enum class Paper { A4, Letter };

struct PaperSize {
    double width = 0;   // points
    double height = 0;
};
PaperSize paperSize(Paper paper);

constexpr int MIN_FABRIC_COUNT = 6;
constexpr int MAX_FABRIC_COUNT = 40;
constexpr int DEFAULT_FABRIC_COUNT = 14;
constexpr int MAX_PAGE_MARGIN = 50;  // millimetres
constexpr int DEFAULT_PAGE_MARGIN = 10;

// A page repeats this many rows and columns of the page before it.
constexpr int PAGE_OVERLAP = 2;

struct ChartPdfOptions {
    Paper paper = Paper::A4;
    int count = DEFAULT_FABRIC_COUNT;        // squares per inch of the fabric
    int marginMm = DEFAULT_PAGE_MARGIN;
    bool mono = false;                       // black on white
};

// A square's side on paper: an inch divided by the count.
constexpr double squarePoints(int count) { return POINTS_PER_INCH / count; }

// The parts of every page, in points from the paper's top-left corner.
struct PageFrame {
    PaperSize paper;
    double margin = 0;
    double headingTop = 0;     // the line with the page's place and the graph name
    double gridLeft = 0;       // the top-left corner of the grid
    double gridTop = 0;
    double gridWidth = 0;      // room for the grid
    double gridHeight = 0;
    double numberBand = 0;     // the width of the bands of numbers around the grid
    int cols = 0;              // whole squares that fit across and down
    int rows = 0;
};
PageFrame pageFrame(const ChartPdfOptions& options);

// The squares of one chart page, counted from the chart's first square (0).
struct ChartPage {
    int number = 0;     // in the document, from 1
    int across = 0;     // its place among the pages, from 0
    int down = 0;
    int firstCol = 0;
    int firstRow = 0;
    int cols = 0;
    int rows = 0;
    int repeatedCols = 0;  // leading columns shown on the page to the left as well
    int repeatedRows = 0;  // leading rows shown on the page above as well
};

// The document's pages: the whole chart small, the key pages, then the chart
// pages row of pages by row of pages.
struct ChartPageLayout {
    PageFrame frame;
    int keyPages = 0;
    int across = 0;  // chart pages across and down
    int down = 0;
    std::vector<ChartPage> pages;
    int totalPages() const { return 1 + keyPages + static_cast<int>(pages.size()); }
};

// Where pages of `perPage` squares start along a chart `squares` long, each but
// the first beginning with the last PAGE_OVERLAP squares of the one before.
std::vector<int> pageStarts(int squares, int perPage);

// The layout of a chart `cols` by `rows` squares with `keyPages` pages of key;
// nothing (and the reason) when the paper leaves too little room for the grid.
std::optional<ChartPageLayout> chartPageLayout(int cols, int rows, int keyPages, const ChartPdfOptions& options,
                                               std::string& error);

// The paper of a locale, by its name ("en_US.UTF-8"): Letter in the countries that
// use it, A4 elsewhere.
Paper paperOfLocaleName(const std::string& name);
// The paper of the user's locale (LC_ALL, LC_PAPER, LANG, in that order): the
// locale's own paper size where the locale is installed, else by its name.
Paper localePaper();

}  // namespace zib
