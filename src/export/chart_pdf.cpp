// Drawing the chart PDF: the whole chart with its pages, the key and the chart
// pages, page after page onto one cairo PDF surface.
#include "export/chart_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "export/cairo_output.h"
#include "export/chart_drawing.h"
#include "printing/printer_text.h"
#include "utilities/design_area.h"

namespace zib {

namespace {

// The drawing routine's units a square: at this scale its strokes have the
// screen's proportions to the square, whatever size the square is on paper.
constexpr int UNITS = DEFAULT_EXPORT_SCALE;

constexpr const char* FONT = "sans-serif";
constexpr double HEADING_SIZE = 10;   // points
constexpr double NUMBER_SIZE = 7;
constexpr double KEY_TEXT_SIZE = 9;
constexpr double PAGE_NUMBER_SIZE = 14;
constexpr double OVERLAP_SHADE = 0.18;  // the black laid over repeated squares
constexpr const char* EN_DASH = "\u2013";

// The key's columns, in points from the margin, and its rows.
constexpr double KEY_NAME_AT = 90;
constexpr double KEY_COLOUR_AT = 250;
constexpr double KEY_COUNT_AT = 420;
constexpr double KEY_ROW_GAP = 6;
// Keeps a row tall enough for its text at fine counts, where the sample shrinks: at count 40 its
// two squares are only 3.6 points high.
constexpr double KEY_MIN_ROW = 14;
constexpr double KEY_FIRST_ROW = 52;  // below the heading, the design size and the column heads

// Takes spaces off both ends. A text of nothing but spaces is handled first, as there is no
// position to cut from.
std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

enum class Align { Left, Centre, Right };

// Writes a text with its baseline at y, starting, centred or ending at x.
void text(cairo_t* cr, double x, double y, const std::string& s, double size, Align align = Align::Left,
          bool bold = false) {
    // Face and size are set at each call, so callers need not keep track of them. The colour is
    // not set here and is whatever the caller last chose.
    cairo_select_font_face(cr, FONT, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // The shift uses the advance, not the inked width, so it follows the space the text takes up
    // on the line.
    const double shift = align == Align::Left ? 0 : align == Align::Centre ? e.x_advance / 2 : e.x_advance;
    cairo_move_to(cr, x - shift, y);
    cairo_show_text(cr, s.c_str());
}

// The height of a figure's top above the baseline, for numbers set beside a line.
constexpr double digitHeight(double size) { return 0.72 * size; }

// A frame of `cols` by `rows` squares from board square (firstCol, firstRow), its
// top-left crossing at the origin.
ChartFrame unitFrame(int firstCol, int firstRow, int cols, int rows) {
    // Unlike chartFrame this leaves no margin: left and top stay 0, which lets drawSquares place
    // the grid's corner by a translation alone.
    ChartFrame f;
    f.firstCol = firstCol;
    f.firstRow = firstRow;
    f.cols = cols;
    f.rows = rows;
    f.square = UNITS;
    f.width = cols * UNITS;
    f.height = rows * UNITS;
    return f;
}

// The whole chart's squares are drawn without the grid when they are smaller
// than this, as the grid would only darken them.
constexpr double MIN_GRID_SQUARE = 3;  // points

// Draws the frame's squares with their top-left corner at (x, y) on paper, a
// square `square` points a side, clipped to the grid and half a thick line round it.
void drawSquares(cairo_t* cr, const Blackboard& board, const std::vector<SymbolDesign>& designs, const ChartFrame& f,
                 double x, double y, double square, bool mono, bool withGrid = true) {
    // The translation, scale and clip hold only until the matching restore. Without it everything
    // later on the page would be shrunk and cut to this grid.
    cairo_save(cr);
    // Moving comes before scaling so that x and y are taken in points. At count 14 a square of
    // 5.14 points then gives a scale of about 0.257 for the 20 units.
    cairo_translate(cr, x, y);
    cairo_scale(cr, square / UNITS, square / UNITS);
    // Half of the 3 unit thick line, 1.5 units, so a thick line on the outer edge keeps its full
    // width while figures reaching further are kept out of the number bands.
    const double half = thickGridWidth(f) / 2;
    cairo_rectangle(cr, -half, -half, f.cols * UNITS + 2 * half, f.rows * UNITS + 2 * half);
    cairo_clip(cr);
    ChartScene scene{board, designs, f, mono};
    scene.onPaper = true;
    scene.withGrid = withGrid;
    // The windows start one row and one column before the frame, and the clip cuts off whatever is
    // drawn outside it.
    drawChart(cr, scene, RowWindow{f.firstRow - 1, f.firstRow + f.rows}, RowWindow{f.firstCol - 1, f.firstCol + f.cols});
    cairo_restore(cr);
}

// Leaves the colour black, which the column heads of the key page rely on.
void heading(cairo_t* cr, const PageFrame& f, const std::string& graphName, const std::string& place) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Text is placed by its baseline, so one text size is added to keep the letters below the top
    // margin.
    const double baseline = f.headingTop + HEADING_SIZE;
    text(cr, f.margin, baseline, graphName, HEADING_SIZE, Align::Left, true);
    text(cr, f.paper.width - f.margin, baseline, place, HEADING_SIZE, Align::Right);
}

void overviewPage(cairo_t* cr, const ChartPdfPlan& plan, const Blackboard& board,
                  const std::vector<SymbolDesign>& designs, const std::string& graphName, bool mono) {
    const PageFrame& f = plan.layout.frame;
    const ChartFrame& chart = plan.chart;
    heading(cr, f, graphName,
            "page 1 of " + std::to_string(plan.layout.totalPages()) + ", the whole chart, " +
                std::to_string(chart.cols) + " x " + std::to_string(chart.rows) + " squares");
    // This page has no row or column numbers, so the picture takes their bands as well: it starts
    // right under the heading and runs from margin to margin.
    const double top = f.gridTop - f.numberBand, left = f.margin;
    const double roomW = f.paper.width - 2 * f.margin, roomH = f.paper.height - f.margin - top;
    // The smaller of the two fits decides, so the whole chart stays on the page with square
    // squares. The chart must have at least one square each way, or this divides by zero.
    const double square = std::min(roomW / chart.cols, roomH / chart.rows);
    // On A4 with 10 mm margins there are about 538.6 points across, so a chart 180 squares wide
    // gets squares of 2.99 points and loses its grid.
    drawSquares(cr, board, designs, chart, left, top, square, mono, square >= MIN_GRID_SQUARE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_rectangle(cr, left, top, chart.cols * square, chart.rows * square);
    cairo_stroke(cr);
    // The chart pages, each outlined and numbered in the middle of the squares it
    // alone shows.
    cairo_save(cr);
    if (mono) cairo_set_source_rgb(cr, 0, 0, 0);
    else cairo_set_source_rgb(cr, 0.8, 0, 0);
    cairo_set_line_width(cr, 1);
    for (const ChartPage& p : plan.layout.pages) {
        cairo_rectangle(cr, left + p.firstCol * square, top + p.firstRow * square, p.cols * square, p.rows * square);
        cairo_stroke(cr);
    }
    // The numbers get a second pass so that no outline of a later page is drawn over them.
    for (const ChartPage& p : plan.layout.pages) {
        // The repeated squares are left out of the middle. A page starting at column 96 with 98
        // columns, 2 of them repeated, has its number at 96 + 50 = 146, midway between 98 and 194.
        const double cx = left + (p.firstCol + (p.repeatedCols + p.cols) / 2.0) * square;
        const double cy = top + (p.firstRow + (p.repeatedRows + p.rows) / 2.0) * square;
        // Moving the baseline down by half a figure's height centres the number on the point.
        text(cr, cx, cy + digitHeight(PAGE_NUMBER_SIZE) / 2, std::to_string(p.number), PAGE_NUMBER_SIZE, Align::Centre,
             true);
    }
    cairo_restore(cr);
}

// keyPage counts from 0. It picks the slice of the key to list, and the page's number is 2 more,
// as the whole chart is page 1.
void keyPage(cairo_t* cr, const ChartPdfPlan& plan, const Blackboard& board, const std::vector<SymbolDesign>& designs,
             const std::string& graphName, const ChartPdfOptions& options, int keyPage) {
    const PageFrame& f = plan.layout.frame;
    heading(cr, f, graphName, "page " + std::to_string(2 + keyPage) + " of " + std::to_string(plan.layout.totalPages()) +
                                  ", key");
    const double left = f.margin;
    double y = f.headingTop + HEADING_SIZE + 18;
    text(cr, left, y, designSizeText(plan.chart.cols, plan.chart.rows, options.count), KEY_TEXT_SIZE);
    y = f.headingTop + KEY_FIRST_ROW - 8;
    text(cr, left, y, "Sample", KEY_TEXT_SIZE, Align::Left, true);
    text(cr, left + KEY_NAME_AT, y, "Stitch", KEY_TEXT_SIZE, Align::Left, true);
    text(cr, left + KEY_COLOUR_AT, y, "Color", KEY_TEXT_SIZE, Align::Left, true);
    text(cr, left + KEY_COUNT_AT, y, "Count", KEY_TEXT_SIZE, Align::Right, true);

    const double square = squarePoints(options.count);
    // The same sum as in chartPdfPlan, which worked out from it how many rows fit. Both must
    // change together, or the rows no longer match the page.
    const double rowHeight = std::max(KEY_SAMPLE_ROWS * square, KEY_MIN_ROW) + KEY_ROW_GAP;
    const std::size_t first = static_cast<std::size_t>(keyPage) * static_cast<std::size_t>(plan.keyRowsPerPage);
    // The last key page may be partly filled. An empty key makes the range empty, leaving only the
    // heading and column heads.
    const std::size_t last = std::min(plan.key.size(), first + static_cast<std::size_t>(plan.keyRowsPerPage));
    y = f.headingTop + KEY_FIRST_ROW;
    for (std::size_t i = first; i < last; ++i) {
        const KeyEntry& e = plan.key[i];
        // Each entry gets a new board, so nothing of the sample before it shows.
        Blackboard sample;
        keySampleBoard(e, board.colours, sample);
        // The sample is drawn at the size its squares have on the chart pages, so it can be
        // compared with them directly.
        drawSquares(cr, sample, designs, unitFrame(KEY_SAMPLE_FIRST, KEY_SAMPLE_FIRST, KEY_SAMPLE_COLS, KEY_SAMPLE_ROWS), left, y, square,
                    options.mono);
        cairo_set_source_rgb(cr, 0, 0, 0);
        // The text is centred on the row without the gap that parts it from the next.
        const double baseline = y + (rowHeight - KEY_ROW_GAP) / 2 + digitHeight(KEY_TEXT_SIZE) / 2;
        text(cr, left + KEY_NAME_AT, baseline, keyEntryName(e), KEY_TEXT_SIZE);
        text(cr, left + KEY_COLOUR_AT, baseline, keyColourName(board.colours, e.colourEntry), KEY_TEXT_SIZE);
        text(cr, left + KEY_COUNT_AT, baseline, std::to_string(e.count), KEY_TEXT_SIZE, Align::Right);
        y += rowHeight;
    }
}

void chartPage(cairo_t* cr, const ChartPdfPlan& plan, const ChartPage& p, const Blackboard& board,
               const std::vector<SymbolDesign>& designs, const std::string& graphName, const ChartPdfOptions& options) {
    const PageFrame& f = plan.layout.frame;
    heading(cr, f, graphName, pagePlaceText(p, plan.layout.totalPages()));
    const double square = squarePoints(options.count);
    // A page's squares count from the chart's first square, while the frame wants board squares,
    // so the corner of the graph's extent is added.
    const ChartFrame squares =
        unitFrame(plan.chart.firstCol + p.firstCol, plan.chart.firstRow + p.firstRow, p.cols, p.rows);
    drawSquares(cr, board, designs, squares, f.gridLeft, f.gridTop, square, options.mono);

    // The squares the page before shows as well.
    cairo_set_source_rgba(cr, 0, 0, 0, OVERLAP_SHADE);
    // Only the pages after the first across or down have repeated squares, so the first chart page
    // gets no shade.
    if (p.repeatedCols > 0) cairo_rectangle(cr, f.gridLeft, f.gridTop, p.repeatedCols * square, p.rows * square);
    // This strip starts to the right of the repeated columns, so the two rectangles meet at the
    // corner without overlapping.
    if (p.repeatedRows > 0)
        cairo_rectangle(cr, f.gridLeft + p.repeatedCols * square, f.gridTop, (p.cols - p.repeatedCols) * square,
                        p.repeatedRows * square);
    // One fill paints both rectangles. With neither added the path is empty and nothing is
    // painted.
    cairo_fill(cr);

    // Every tenth line numbered on all four sides, by the squares before it.
    cairo_set_source_rgb(cr, 0, 0, 0);
    const double right = f.gridLeft + p.cols * square, bottom = f.gridTop + p.rows * square;
    const double gap = 3;
    for (int c = p.firstCol; c <= p.firstCol + p.cols; ++c) {
        if (c == 0 || c % 10 != 0) continue;
        const double x = f.gridLeft + (c - p.firstCol) * square;
        text(cr, x, f.gridTop - gap, std::to_string(c), NUMBER_SIZE, Align::Centre);
        text(cr, x, bottom + gap + digitHeight(NUMBER_SIZE), std::to_string(c), NUMBER_SIZE, Align::Centre);
    }
    for (int r = p.firstRow; r <= p.firstRow + p.rows; ++r) {
        if (r == 0 || r % 10 != 0) continue;
        // The line's position is lowered by half a figure's height, so that the number stands
        // level with its line.
        const double y = f.gridTop + (r - p.firstRow) * square + digitHeight(NUMBER_SIZE) / 2;
        text(cr, f.gridLeft - gap, y, std::to_string(r), NUMBER_SIZE, Align::Right);
        text(cr, right + gap, y, std::to_string(r), NUMBER_SIZE, Align::Left);
    }
}

}  // namespace

// Settles everything the pages need before any drawing: the chart's extent, the key and how it is
// split, and the cut into pages. Nothing is returned, and error holds the reason, when the graph
// is empty or the paper leaves too little room.
std::optional<ChartPdfPlan> chartPdfPlan(const Blackboard& board, const ChartPdfOptions& options, std::string& error) {
    if (board.hasNoElements() || board.extentTop < 0) {
        error = "The graph holds nothing to chart.";
        return std::nullopt;
    }
    ChartPdfPlan plan;
    // Only this frame knows where the chart lies on the board. The layout is given just its size,
    // so its pages count squares from 0.
    plan.chart = unitFrame(board.extentLeft, board.extentTop, extentCols(board), extentRows(board));
    plan.key = chartKey(board);
    const PageFrame f = pageFrame(options);
    const double rowHeight = std::max(KEY_SAMPLE_ROWS * squarePoints(options.count), KEY_MIN_ROW) + KEY_ROW_GAP;
    // On A4 with a 10 mm margin at count 14 a row is 20 points and about 733 points are left,
    // giving 36 rows. At least 1 is kept, as the page count below divides by it.
    plan.keyRowsPerPage =
        std::max(1, static_cast<int>((f.paper.height - f.margin - f.headingTop - KEY_FIRST_ROW) / rowHeight));
    // Rounds up: with 36 rows a page, 36 entries take one page and 37 take two. An empty key still
    // has its page, which also carries the design size.
    const int keyPages = std::max<int>(
        1, static_cast<int>((plan.key.size() + static_cast<std::size_t>(plan.keyRowsPerPage) - 1) /
                            static_cast<std::size_t>(plan.keyRowsPerPage)));
    // The key has to be split first, because the chart pages are numbered after its pages.
    std::optional<ChartPageLayout> layout = chartPageLayout(plan.chart.cols, plan.chart.rows, keyPages, options, error);
    if (!layout) return std::nullopt;
    plan.layout = std::move(*layout);
    return plan;
}

// The decimal and the eighths are written from the same reportSize values, so both describe one
// size.
std::string designSizeText(int cols, int rows, int count) {
    const long w = reportSize(cols, count), h = reportSize(rows, count);
    return "Design size at count " + std::to_string(count) + ": " + std::to_string(cols) + " x " +
           std::to_string(rows) + " squares, " + trimmed(decimalText(w)) + " x " + trimmed(decimalText(h)) +
           " inches (" + trimmed(eighthsText(w)) + " x " + trimmed(eighthsText(h)) + ")";
}

// Rows and columns are counted from 1 here. A page of 141 rows from row 0 reads 1 to 141, and the
// one below it, starting at 139, begins with 140, so the two repeated rows appear in both ranges.
std::string pagePlaceText(const ChartPage& p, int totalPages) {
    return "page " + std::to_string(p.number) + " of " + std::to_string(totalPages) + ", rows " +
           std::to_string(p.firstRow + 1) + EN_DASH + std::to_string(p.firstRow + p.rows) + ", columns " +
           std::to_string(p.firstCol + 1) + EN_DASH + std::to_string(p.firstCol + p.cols);
}

bool renderChartPdf(const Blackboard& board, const std::vector<SymbolDesign>& designs, const std::string& graphName,
                    const ChartPdfOptions& options, std::vector<std::uint8_t>& out, std::string& error) {
    // Emptied before anything can fail, so a refusal by the plan leaves no old bytes behind.
    out.clear();
    const std::optional<ChartPdfPlan> plan = chartPdfPlan(board, options, error);
    if (!plan) return false;
    releaseFontsAtExit();
    const PageFrame& f = plan->layout.frame;
    {
        // The surface writes through appendBytes into out, up to and including the finish below,
        // so out must not be touched by others meanwhile. The size is in points, the unit of the
        // page frame.
        SurfacePtr surface(
            cairo_pdf_surface_create_for_stream(appendBytes, &out, f.paper.width, f.paper.height));
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, ("Chart of " + graphName).c_str());
        {
            // The inner scope lets go of the context before the surface is finished.
            ContextPtr cr(cairo_create(surface.get()));
            overviewPage(cr.get(), *plan, board, designs, graphName, options.mono);
            // Ends the page and leaves a blank one for the next drawing. Each page is closed this
            // way, in the order its number was given in the layout.
            cairo_show_page(cr.get());
            for (int k = 0; k < plan->layout.keyPages; ++k) {
                keyPage(cr.get(), *plan, board, designs, graphName, options, k);
                cairo_show_page(cr.get());
            }
            for (const ChartPage& p : plan->layout.pages) {
                chartPage(cr.get(), *plan, p, board, designs, graphName, options);
                cairo_show_page(cr.get());
            }
        }
        // Finishing writes the rest of the document, so the status is read only afterwards. A
        // cairo surface keeps its first error, which makes this one check enough for failures
        // during the pages too.
        cairo_surface_finish(surface.get());
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            // Part of a document may already be in out, and it is dropped so that a caller never
            // sees half a file.
            out.clear();
            error = "There is not enough memory for the chart.";
            return false;
        }
    }
    return true;
}

}  // namespace zib
