// The print job: geometry, the band loop with its stop checks, and the drawing of
// each band from the board's lines and special records.
#include "printing/print_job.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zib {

namespace {

// The border field takes two digits, so no border is wider than 99 squares.
constexpr int MAX_DOUBLED_BORDER = 198;

// Only the column and row shift, the position is kept. The sums are made in int, so each is cast
// back to 16 bits.
GridPoint moved(const GridPoint& p, int dc, int dr) {
    return GridPoint{static_cast<std::int16_t>(p.col + dc), static_cast<std::int16_t>(p.row + dr), p.position};
}

// Both ends must lie past the same limit, so a figure is dropped only when it is wholly on one
// side. With limit 0, columns -1 and 3 are kept, while -2 and -1 are dropped.
bool bothBelow(int a, int b, int limit) { return a < limit && b < limit; }
bool bothAbove(int a, int b, int limit) { return a > limit && b > limit; }

}  // namespace

// Only the leading number is read, and whatever follows it is ignored. In the default rounding
// mode 1.25 gives 2.5 and so 2, while 1.75 gives 3.5 and so 4. The cap is applied while the value
// is still a double, so a huge number cannot overflow the cast to int.
int doubledBorderFromText(const std::string& typed) {
    const char* begin = typed.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v) || v <= 0) return 0;
    const double twice = std::nearbyint(v * 2);
    return static_cast<int>(std::min<double>(twice, MAX_DOUBLED_BORDER));
}

// Rounds up: with strips of 50, a width of 100 gives 99 / 50 + 1 = 2 and a width of 101 gives 3. A
// strip width not yet set gives 0 instead of a division by zero.
int JobGeometry::stripCount() const { return stripWidth <= 0 ? 0 : (printedWidth - 1) / stripWidth + 1; }

// The last strip takes what is left: strip 2 of a width of 101 in strips of 50 has 1 column. The
// index is 0-based and must be below stripCount(), or the result drops to zero or less.
int JobGeometry::stripColumns(int strip) const { return std::min(stripWidth, printedWidth - strip * stripWidth); }

int JobGeometry::pageCount() const { return laser ? (printedHeight - 1) / LASER_PAGE_ROWS + 1 : 1; }

int JobGeometry::pageRows(int page) const {
    return laser ? std::min(LASER_PAGE_ROWS, printedHeight - LASER_PAGE_ROWS * page) : printedHeight;
}

// A laser page of 70 rows fills 14 bands exactly, so its closing grid line needs a 15th. With 72
// rows the 15th band holds only two rows and has room for the line itself.
int JobGeometry::drawnBands(int page) const {
    const int rows = pageRows(page);
    const int bands = (rows - 1) / BAND_SQUARES + 1;
    return laser && rows % BAND_SQUARES == 0 ? bands + 1 : bands;
}

// Added to a board column, this gives the column within the strip. With border 2, left extent 3
// and strips of 50, strip 1 has offset 2 - 3 - 50 = -51, so board column 51 becomes column 0.
int JobGeometry::columnOffset(int strip) const { return border - extentLeft - strip * stripWidth; }

// The same for rows, counted from the top of the band. With border 2 and top extent 0, band 3 of
// laser page 1 has offset 2 - 70 - 15 = -83, so board row 83 becomes row 0.
int JobGeometry::rowOffset(int page, int band) const {
    return border - extentTop - (laser ? LASER_PAGE_ROWS * page : 0) - BAND_SQUARES * band;
}

JobGeometry jobGeometry(const Blackboard& board, const PrinterSetup& printer, int doubledBorder) {
    JobGeometry g;
    // Negative extents are raised to 0 before the sizes are taken from them.
    g.extentTop = std::max<int>(0, board.extentTop);
    g.extentLeft = std::max<int>(0, board.extentLeft);
    // Extents include both end squares, hence the + 1: columns 3 to 12 make a width of 10. A
    // negative right extent counts as one square, so the printed width never falls to zero here.
    g.graphWidth = board.extentRight < 0 ? 1 : board.extentRight - g.extentLeft + 1;
    g.graphHeight = board.extentBottom < 0 ? 1 : board.extentBottom - g.extentTop + 1;
    g.doubledBorder = std::clamp(doubledBorder, 0, MAX_DOUBLED_BORDER);
    // An odd doubled border leaves its spare square on the right and below: 5 gives 2 squares on
    // the left and top, while the full 5 go into the printed size.
    g.border = g.doubledBorder / 2;
    g.printedWidth = g.graphWidth + g.doubledBorder;
    g.printedHeight = g.graphHeight + g.doubledBorder;
    g.laser = printer.kind == PrinterKind::Laser;
    // Must follow the printed width, because the laser's strip width is chosen from it.
    const PrinterGeometry pg = printerGeometry(printer, g.printedWidth);
    g.stripWidth = pg.stripWidth;
    g.sw = pg.sw;
    g.sh = pg.sh;
    return g;
}

bool enoughMemoryFor(long freeBytes, long neededBytes) { return freeBytes > neededBytes + 2048; }

std::string printTitle(const std::string& graphName) { return "Printout for Graph: " + graphName; }

namespace {

// Draws one glyph record, loading its set when it differs from the one in memory.
struct GlyphCache {
    // Borrowed, so the glyph file must outlive the cache. drawBand makes a new cache for each
    // band.
    const GlyphFile& file;
    int glyphKind = 0;  // 0 laser, else the dot-matrix region
    int loaded = -1;
    bool valid = false;
    LaserGlyph laser;
    DotGlyph dot;

    // The set number is noted even when reading it fails, and the outcome is kept in `valid`. A
    // run of records that use an unreadable set therefore tries the file once, not once per
    // record.
    bool load(int set) {
        if (set != loaded) {
            loaded = set;
            valid = glyphKind == 0 ? file.laserGlyph(set, laser) : file.dotGlyph(glyphKind, set, dot);
        }
        return valid;
    }
};

// Expects a record already moved to strip and band coordinates. Records out of reach are turned
// away before the cache is asked, so they never cause a glyph set to be loaded.
void drawGlyphRecord(Band& band, const RasterParams& p, const SpecialRecord& r, int columns, GlyphCache& cache) {
    const bool laser = !isDotMatrix(p);
    if (r.kind == KIND_SYMBOL) {
        const int col = r.at().col, row = r.at().row;
        // A symbol is judged by its single point. The margins let in symbols that sit just outside
        // the band, so that the part reaching into it is drawn: one square on the laser, two on a
        // dot matrix, with rows from -1 to 6 or from -2 to 7.
        const int lo = laser ? -1 : -2, hiCol = columns + (laser ? 1 : 2), hiRow = laser ? 6 : 7;
        if (col < lo || col > hiCol || row < lo || row > hiRow) return;
    } else {
        if (bothBelow(r.from.col, r.to.col, -3) || bothBelow(r.from.row, r.to.row, -3) ||
            bothAbove(r.from.col, r.to.col, columns + 1) || bothAbove(r.from.row, r.to.row, 6))
            return;
        // On the laser a French knot must also start within columns 0 to `columns`, both included,
        // which is tighter than the general limits above.
        if (laser && r.kind == KIND_FRENCH_KNOT && (r.from.col < 0 || r.from.col > columns)) return;
    }
    // A set that cannot be loaded leaves out this record alone; the band goes on.
    if (!cache.load(glyphSetOf(r))) return;
    if (laser)
        placeLaserGlyph(band, p, cache.laser, laserGlyphOrigin(r));
    else
        placeDotGlyph(band, p, cache.dot, dotGlyphOrigin(p, r));
}

}  // namespace

// The grid is drawn first, then the lines, then the special records, each moved from board to band
// coordinates by the same two offsets. The stop check is asked before every line and special
// record, so a crowded board can be given up in the middle of a band.
bool drawBand(Band& band, const Blackboard& board, const JobGeometry& g, const PrinterSetup& printer, int strip,
              int page, int k, const GlyphFile& glyphs, StopCheck& stop) {
    band.clear();
    const int columns = g.stripColumns(strip);
    const RasterParams p = rasterParams(printer, columns);
    GridBand grid;
    grid.index = k;
    // Rows from the top of this band to the end of the page. For a page of 70 rows, band 14 has 70
    // - 70 = 0 left, which marks the laser's extra band; for 72 rows it has 2.
    grid.rowsLeft = g.pageRows(page) - BAND_SQUARES * k;
    grid.columns = columns;
    grid.colOffset = g.columnOffset(strip);
    grid.rowOffset = g.rowOffset(page, k);
    // Set for the dot matrix only, since the laser has its own way to close a page. With 12 rows
    // the last band is 11 / 5 = 2.
    grid.lastBand = !g.laser && k == (g.pageRows(page) - 1) / BAND_SQUARES;
    if (g.laser && grid.rowsLeft == 0) {
        // The extra band below a page whose rows are a multiple of 5.
        drawBottomLine(band, p, grid, board.specials, board.lastSpecial);
        return true;
    }
    drawGrid(band, p, grid, board.specials, board.lastSpecial);

    const int dc = grid.colOffset, dr = grid.rowOffset;
    // `lastLine` is the index of the last line in use, so -1 means none. The size test keeps the
    // index inside the vector if the two disagree.
    for (int i = 0; i <= board.lastLine && i < static_cast<int>(board.lines.size()); ++i) {
        if (stop.stopRequested()) return false;
        const LineRecord& src = board.lines[static_cast<std::size_t>(i)];
        // A moved copy: the board keeps its own coordinates, which the next band needs for its own
        // offsets.
        const LineRecord line{moved(src.from, dc, dr), moved(src.to, dc, dr), src.style};
        // Lines exactly on an edge stay in. With 50 columns, a line on the border between two
        // strips is at column 50 of the first and column 0 of the second, and passes in both.
        if (bothBelow(line.from.col, line.to.col, 0) || bothBelow(line.from.row, line.to.row, 0) ||
            bothAbove(line.from.col, line.to.col, columns) || bothAbove(line.from.row, line.to.row, BAND_SQUARES))
            continue;
        drawLine(band, p, line);
    }

    GlyphCache cache{glyphs, g.laser ? 0 : dotMatrixDensity(printer.kind, printer.plotter).glyphKind};
    for (int i = 0; i <= board.lastSpecial && i < static_cast<int>(board.specials.size()); ++i) {
        if (stop.stopRequested()) return false;
        SpecialRecord r = board.specials[static_cast<std::size_t>(i)];
        r.from = moved(r.from, dc, dr);
        r.to = moved(r.to, dc, dr);
        switch (r.kind) {
            case KIND_STITCH_PAIR:
            case KIND_STITCH:
                // A third stitch pair reaches two squares past its record's column or
                // row, so the limits on the right and below leave one square more
                // than for the other figures; otherwise a band would lose the part
                // of its oval and tie that reaches into it.
                if (bothBelow(r.from.col, r.to.col, -3) || bothBelow(r.from.row, r.to.row, -3) ||
                    bothAbove(r.from.col, r.to.col, columns + 2) || bothAbove(r.from.row, r.to.row, BAND_SQUARES + 2))
                    break;
                drawStitchFigure(band, p, r);
                break;
            case KIND_FRENCH_KNOT:
            case KIND_PICOT:
            case KIND_SYMBOL: drawGlyphRecord(band, p, r, columns, cache); break;
            default: break;  // deleted grid lines are left out by the grid; others draw nothing
        }
    }
    return true;
}

// The consumer is called in a fixed nesting: beginJob, then for each strip beginStrip, for each
// page beginPage, its bands and endPage, then endStrip, and endJob last. After a stop, whatever
// page and strip are open are still ended, and so is the job. A failure returns at once, with none
// of the remaining end calls.
JobResult runPrintJob(const Blackboard& board, const PrinterSetup& printer, int doubledBorder,
                      const PrintSelection& selection, const GlyphFile& glyphs, BandConsumer& consumer,
                      StopCheck& stop) {
    const JobGeometry g = jobGeometry(board, printer, doubledBorder);
    JobInfo info;
    info.printer = printer;
    info.sw = g.sw;
    info.sh = g.sh;
    info.stripWidth = g.stripWidth;
    info.stripCount = g.stripCount();
    info.printedWidth = g.printedWidth;
    info.printedHeight = g.printedHeight;
    info.pagesPerStrip = g.pageCount();
    info.graphName = board.graphName;

    // The one band buffer of the job.
    Band band;
    if (g.laser) {
        band = Band::laser(laserRowBytes(g.stripWidth));
    } else {
        const DotMatrixDensity& d = dotMatrixDensity(printer.kind, printer.plotter);
        // The row length depends on the carriage alone, so one size serves every density.
        band = Band::dotMatrix(dotMatrixByteRows(d), dotMatrixRowLength(printer.wideCarriage));
    }

    auto failed = [](dos::Error error) { return JobResult{JobEnd::Failed, error}; };
    if (const dos::Error e = consumer.beginJob(info); isFailure(e)) return failed(e);

    const int firstStrip = selection.strip > 0 ? selection.strip - 1 : 0;
    // A strip number beyond the last leaves the first index above the last. Strip 5 of 3 gives 4
    // and 2: the loop does not run, and the job completes with only beginJob and endJob.
    const int lastStrip = selection.strip > 0 ? std::min(selection.strip - 1, g.stripCount() - 1) : g.stripCount() - 1;
    const std::string title = printTitle(board.graphName);
    bool stopped = false;
    for (int s = firstStrip; s <= lastStrip && !stopped; ++s) {
        if (stop.stopRequested()) {
            stopped = true;
            break;
        }
        // `last` means the last strip of this run, so a single chosen strip is also the last.
        StripInfo strip{s, g.stripColumns(s), s == lastStrip};
        if (const dos::Error e = consumer.beginStrip(strip); isFailure(e)) return failed(e);
        // The page choice counts for the laser only; a dot-matrix strip is one page.
        const bool onePage = g.laser && selection.page > 0;
        const int firstPage = onePage ? selection.page - 1 : 0;
        const int lastPage = onePage ? std::min(selection.page - 1, g.pageCount() - 1) : g.pageCount() - 1;
        for (int pg = firstPage; pg <= lastPage; ++pg) {
            if (stop.stopRequested()) {
                stopped = true;
                break;
            }
            PageInfo page{s, pg, g.pageRows(pg), g.drawnBands(pg), pg == lastPage};
            if (const dos::Error e = consumer.beginPage(page); isFailure(e)) return failed(e);
            for (int k = 0; k < page.bands; ++k) {
                // A band given up half drawn is never handed to the consumer.
                if (stop.stopRequested() || !drawBand(band, board, g, printer, s, pg, k, glyphs, stop)) {
                    stopped = true;
                    break;
                }
                BandInfo b;
                b.strip = s;
                b.page = pg;
                b.index = k;
                // For a page of 12 rows the three bands get 12, 7 and 2.
                b.rowsBelowTop = page.rows - BAND_SQUARES * k;
                b.bottomLineOnly = g.laser && b.rowsBelowTop == 0;
                b.rasterRowsToSend = b.bottomLineOnly ? 3 : band.dotRows();
                b.last = k == page.bands - 1;
                const dos::Error e = consumer.band(band, b, stop);
                // Tested before isFailure, so a stop reported by the consumer ends the job as
                // Stopped and not as Failed.
                if (e == CONSUMER_STOPPED) {
                    stopped = true;
                    break;
                }
                if (isFailure(e)) return failed(e);
            }
            // The title goes under the last printed page of the first strip, or under the page
            // where the job was stopped. A run that starts at a later strip has no title.
            const bool titled = s == 0 && (page.last || stopped);
            if (const dos::Error e = consumer.endPage(page, titled ? title : std::string()); isFailure(e)) return failed(e);
            if (stopped) break;
        }
        if (const dos::Error e = consumer.endStrip(strip, s == 0 ? title : std::string()); isFailure(e)) return failed(e);
    }
    if (const dos::Error e = consumer.endJob(); isFailure(e)) return failed(e);
    return JobResult{stopped ? JobEnd::Stopped : JobEnd::Completed, dos::Error::None};
}

}  // namespace zib
