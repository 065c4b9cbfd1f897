// Drawing an exported chart with cairo: grid, lines, stitch figures and glyphs.
#include "export/chart_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zib {

namespace {

// Paints a board through cairo in a fixed order: background, grid, lines, then special records, so
// later elements cover earlier ones. drawChart hands its row window to the grid and to the tests
// that skip elements, which lets one scene be drawn in bands. The cairo context is shared and
// keeps its state, so each drawing step sets its own colour, pen and path before it strokes. A
// colour goes from a record's style or symbol to a colour-table entry, then to a palette number,
// then to RGB; a bad value at either lookup ends in the stitch colour.
void setColour(cairo_t* cr, gx::Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

gx::Rgb backgroundRgb(const ChartScene& scene) {
    return scene.mono || scene.onPaper ? gx::Rgb{0xFF, 0xFF, 0xFF} : screenRgb(EXPORT_BACKGROUND_COLOUR);
}
gx::Rgb gridRgb(const ChartScene& scene) {
    return scene.mono || scene.onPaper ? gx::Rgb{0, 0, 0} : screenRgb(EXPORT_GRID_COLOUR);
}
// On paper no element is lighter than this (of 255, by the eye's weights of red,
// green and blue): a colour the black screen shows well, its white above all,
// would vanish on white paper.
constexpr double PAPER_LIGHTEST = 153;

// On paper an element without a colour of its own is black, as the grid is, and
// a light colour is darkened to PAPER_LIGHTEST, keeping its hue.
gx::Rgb sceneElementRgb(const ChartScene& scene, int entry) {
    const ColourTable& colours = scene.board.colours;
    if (!scene.onPaper) return elementRgb(colours, entry, scene.mono);
    if (entry < 0 || entry > colours.lastColour || entry >= COLOUR_TABLE_SIZE) return gx::Rgb{0, 0, 0};
    const gx::Rgb c = elementRgb(colours, entry, scene.mono);
    const double light = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    if (light <= PAPER_LIGHTEST) return c;
    const double k = PAPER_LIGHTEST / light;
    auto dim = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * k)); };
    return gx::Rgb{dim(c.r), dim(c.g), dim(c.b)};
}

void setStroke(cairo_t* cr, double width, const DashPattern& dash, cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, cap);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // A count of 0 turns dashing off in cairo. Solid strokes need this call too, or they would
    // keep the dash pattern of the element drawn before.
    cairo_set_dash(cr, dash.dashes.empty() ? nullptr : dash.dashes.data(), static_cast<int>(dash.dashes.size()),
                   dash.offset);
}

// Adds an ellipse to the path; false (and nothing added) when it has no size, as a
// stitch with both ends on one point has, since a flat scale would put the
// drawing into an error state.
bool ellipsePath(cairo_t* cr, const EllipseF& e) {
    // Written as a negated "greater than" so that a radius that is not a number is turned away as
    // well.
    if (!(e.rx > 1e-9 && e.ry > 1e-9)) return false;
    cairo_save(cr);
    cairo_translate(cr, e.centre.x, e.centre.y);
    cairo_rotate(cr, e.angle);
    cairo_scale(cr, e.rx, e.ry);
    // Without a new sub-path the arc would be joined by a line to wherever the path last ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    // The path survives the restore but the scaling does not, so the caller's stroke has an even
    // width all round the ellipse.
    cairo_restore(cr);
    return true;
}

// Only adds to the path; the caller strokes it, which lets the grid collect many segments into one
// stroke. The width passed must be the one stroked with, as the snapping works from it.
void segment(cairo_t* cr, const ChartScene& scene, SegmentF s, double width, bool wholeEnds) {
    if (scene.snapToPixels) s = pixelSnapped(s, width, wholeEnds);
    cairo_move_to(cr, s.a.x, s.a.y);
    cairo_line_to(cr, s.b.x, s.b.y);
}

// The shapes of one glyph design, filling `box`: design units 0..100 run from the
// centre of the box's first stroke to that of its last, so strokes stay inside.
void drawGlyph(cairo_t* cr, const SymbolDesign& design, const BoxF& box, double stroke) {
    const double inner = std::max(box.side - stroke, 0.0);
    // With a box side of 20 and a stroke of 2, inner is 18: design unit 0 lands 1 inside the near
    // edge and 100 lands at 19, so the stroke covers 0 to 20 exactly.
    auto mx = [&](int v) { return box.x + stroke / 2.0 + v * inner / 100.0; };
    auto my = [&](int v) { return box.y + stroke / 2.0 + v * inner / 100.0; };
    setStroke(cr, stroke, DashPattern{}, CAIRO_LINE_CAP_SQUARE);
    // Even-odd filling leaves a hole where a filled polygon overlaps itself.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (const Shape& s : design.shapes) {
        const std::vector<int>& v = s.coords;
        cairo_new_path(cr);
        switch (s.kind) {
            case ShapeKind::Dot:
                // A dot is a filled square one stroke wide. It skips the common stroke at the end
                // of the loop, which would enlarge it.
                cairo_rectangle(cr, mx(v[0]) - stroke / 2.0, my(v[1]) - stroke / 2.0, stroke, stroke);
                cairo_fill(cr);
                continue;
            case ShapeKind::Line:
                cairo_move_to(cr, mx(v[0]), my(v[1]));
                for (std::size_t i = 2; i + 1 < v.size(); i += 2) cairo_line_to(cr, mx(v[i]), my(v[i + 1]));
                break;
            case ShapeKind::Rect: {
                // The design may give the two corners in either order; sorting them keeps width
                // and height from going negative.
                const double x1 = mx(std::min(v[0], v[2])), x2 = mx(std::max(v[0], v[2]));
                const double y1 = my(std::min(v[1], v[3])), y2 = my(std::max(v[1], v[3]));
                cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
                break;
            }
            case ShapeKind::Ellipse: {
                const double x1 = mx(std::min(v[0], v[2])), x2 = mx(std::max(v[0], v[2]));
                const double y1 = my(std::min(v[1], v[3])), y2 = my(std::max(v[1], v[3]));
                EllipseF e{PointF{(x1 + x2) / 2.0, (y1 + y2) / 2.0}, (x2 - x1) / 2.0, (y2 - y1) / 2.0, 0};
                if (!ellipsePath(cr, e)) {
                    // A flat ellipse is the line across it.
                    cairo_move_to(cr, x1, y1);
                    cairo_line_to(cr, x2, y2);
                }
                break;
            }
            case ShapeKind::Poly:
                cairo_move_to(cr, mx(v[0]), my(v[1]));
                for (std::size_t i = 2; i + 1 < v.size(); i += 2) cairo_line_to(cr, mx(v[i]), my(v[i + 1]));
                cairo_close_path(cr);
                break;
        }
        // A filled shape takes its outline as well, as the screen's glyphs do.
        if (s.filled) cairo_fill_preserve(cr);
        // Stroking also clears the path, which the fill before it had to preserve.
        cairo_stroke(cr);
    }
}

// Deleted runs by grid line of the frame, gathered once per drawing.
struct GridRuns {
    std::vector<std::vector<GridSpan>> vertical;    // by column offset 0..cols
    std::vector<std::vector<GridSpan>> horizontal;  // by row offset 0..rows
};

GridRuns gatherRuns(const Blackboard& board, const ChartFrame& f) {
    GridRuns g;
    for (int c = 0; c <= f.cols; ++c) g.vertical.push_back(verticalRuns(board.specials, board.lastSpecial, f.firstCol + c));
    for (int r = 0; r <= f.rows; ++r)
        g.horizontal.push_back(horizontalRuns(board.specials, board.lastSpecial, f.firstRow + r));
    return g;
}

void drawGrid(cairo_t* cr, const ChartScene& scene, RowWindow w) {
    const ChartFrame& f = scene.frame;
    if (f.cols <= 0 || f.rows <= 0) return;
    const GridRuns runs = gatherRuns(scene.board, f);
    const int rowLo = std::max(f.firstRow, w.first), rowHi = std::min(f.firstRow + f.rows, w.last + 1);
    if (rowLo > rowHi) return;
    // Thin lines first, then the thick tenth lines over them, each as one path.
    for (const bool thick : {false, true}) {
        const double width = thick ? thickGridWidth(f) : thinGridWidth(f);
        // Lines reach half their width past the outer crossings, so that the frame's
        // corners are whole; at a deleted run they stop at the crossing.
        const double half = width / 2.0;
        cairo_new_path(cr);
        for (int c = f.firstCol; c <= f.firstCol + f.cols; ++c) {
            if (isTenthGridLine(c) != thick) continue;
            for (const GridSpan& p : gridPieces(f.firstRow, f.firstRow + f.rows,
                                            runs.vertical[static_cast<std::size_t>(c - f.firstCol)])) {
                const int a = std::max(p.from, rowLo), b = std::min(p.to, rowHi);
                if (a >= b) continue;
                PointF top = crossingPosition(f, c, a), bottom = crossingPosition(f, c, b);
                top.y -= a == f.firstRow ? half : 0;
                bottom.y += b == f.firstRow + f.rows ? half : 0;
                segment(cr, scene, SegmentF{top, bottom}, width, false);
            }
        }
        for (int r = rowLo; r <= rowHi; ++r) {
            if (isTenthGridLine(r) != thick) continue;
            for (const GridSpan& p : gridPieces(f.firstCol, f.firstCol + f.cols,
                                            runs.horizontal[static_cast<std::size_t>(r - f.firstRow)])) {
                PointF left = crossingPosition(f, p.from, r), right = crossingPosition(f, p.to, r);
                left.x -= p.from == f.firstCol ? half : 0;
                right.x += p.to == f.firstCol + f.cols ? half : 0;
                segment(cr, scene, SegmentF{left, right}, width, false);
            }
        }
        setColour(cr, gridRgb(scene));
        setStroke(cr, width, DashPattern{});
        cairo_stroke(cr);
    }
}

// True when the rows a to b, in either order and widened by the margin, touch the window. For rows
// 12 and 9 and a window starting at 14, margin 1 reaches 13 and fails, while margin 2 reaches 14
// and passes.
bool rowsMeet(int a, int b, int margin, RowWindow w) {
    return std::max(a, b) + margin >= w.first && std::min(a, b) - margin <= w.last;
}

void drawLine(cairo_t* cr, const ChartScene& scene, const LineRecord& line) {
    const ChartFrame& f = scene.frame;
    const double width = styleWidth(f, line.style);
    setColour(cr, sceneElementRgb(scene, lineColourEntry(scene.board.colours, line)));
    setStroke(cr, width, styleDash(f, line.style));
    cairo_new_path(cr);
    segment(cr, scene, SegmentF{pointPosition(f, line.from), pointPosition(f, line.to)}, width, true);
    cairo_stroke(cr);
}

void drawSpecial(cairo_t* cr, const ChartScene& scene, const SpecialRecord& s) {
    const ChartFrame& f = scene.frame;
    setColour(cr, sceneElementRgb(scene, specialColourEntry(scene.board.colours, s)));
    cairo_new_path(cr);
    switch (s.kind) {
        case KIND_STITCH_PAIR: {
            const PairFigure fig = stitchPairFigure(f, s);
            const double width = styleWidth(f, s.style);
            setStroke(cr, width, styleDash(f, s.style));
            if (ellipsePath(cr, fig.oval)) cairo_stroke(cr);
            for (const SegmentF& bar : fig.bars) {
                segment(cr, scene, bar, width, true);
                cairo_stroke(cr);
            }
            break;
        }
        case KIND_STITCH: {
            const StitchFigure fig = stitchFigure(f, s);
            const double width = styleWidth(f, s.style);
            setStroke(cr, width, styleDash(f, s.style));
            if (ellipsePath(cr, fig.loop)) cairo_stroke(cr);
            segment(cr, scene, fig.tie, width, true);
            cairo_stroke(cr);
            break;
        }
        case KIND_FRENCH_KNOT:
        case KIND_PICOT: {
            const SymbolDesign* d = findSymbolDesign(scene.designs, 65 + s.style);
            if (d == nullptr) break;
            const PointF at = pointPosition(f, s.from);
            drawGlyph(cr, *d, s.kind == KIND_PICOT ? picotBox(f, at) : symbolBox(f, at, d->span), glyphStroke(f));
            break;
        }
        case KIND_SYMBOL: {
            const SymbolDesign* d = findSymbolDesign(scene.designs, 65 + s.symbol());
            if (d == nullptr) break;
            drawGlyph(cr, *d, symbolBox(f, crossingPosition(f, s.at().col, s.at().row), d->span), glyphStroke(f));
            break;
        }
        default:
            // Deleted grid lines are left out of the grid; other kinds draw nothing.
            break;
    }
}

// How many squares beyond its points' rows (or columns) an element may reach.
int reachInRows(const SpecialRecord& s) {
    // The result is the margin for rowsMeet. If it were too small, a figure would be missing from
    // a band it reaches into; too large only costs drawing time. A pair with pairIndex 2 gets 3
    // rows.
    switch (s.kind) {
        case KIND_STITCH_PAIR: return s.pairIndex + 1;
        case KIND_STITCH: return 2;
        default: return 1;
    }
}

}  // namespace

gx::Rgb screenRgb(int screenColour) {
    // Replaced before the lookup, because the cast would turn -1 into a huge index.
    if (screenColour < 0 || screenColour > 255) screenColour = EXPORT_STITCH_COLOUR;
    return gx::defaultPalette256()[static_cast<std::size_t>(screenColour)];
}

gx::Rgb elementRgb(const ColourTable& colours, int entry, bool mono) {
    if (mono) return gx::Rgb{0, 0, 0};
    // The entry must lie within the colours in use and also within the array, so a lastColour that
    // is too large cannot lead past the end.
    if (entry < 0 || entry > colours.lastColour || entry >= COLOUR_TABLE_SIZE) return screenRgb(EXPORT_STITCH_COLOUR);
    return screenRgb(colours.screenColour[static_cast<std::size_t>(entry)]);
}

int lineColourEntry(const ColourTable& colours, const LineRecord& line) {
    return line.style < LINE_STYLES ? colours.styleColour[line.style] : -1;
}

int specialColourEntry(const ColourTable& colours, const SpecialRecord& s) {
    // Each index is checked against the size of the table it goes into: line styles for stitches,
    // symbol types for knots and symbols. The -1 makes elementRgb choose the stitch colour.
    switch (s.kind) {
        case KIND_STITCH_PAIR:
        case KIND_STITCH: return s.style < LINE_STYLES ? colours.styleColour[s.style] : -1;
        case KIND_FRENCH_KNOT: return s.style < SYMBOL_TYPES ? colours.symbolColour[s.style] : -1;
        case KIND_SYMBOL: return s.symbol() < SYMBOL_TYPES ? colours.symbolColour[s.symbol()] : -1;
        default: return -1;
    }
}

void drawChart(cairo_t* cr, const ChartScene& scene, RowWindow rows, RowWindow cols) {
    cairo_save(cr);
    cairo_new_path(cr);
    setColour(cr, backgroundRgb(scene));
    cairo_paint(cr);
    if (scene.withGrid) drawGrid(cr, scene, rows);

    const Blackboard& b = scene.board;
    for (int i = 0; i <= b.lastLine; ++i) {
        const LineRecord& line = b.lines[static_cast<std::size_t>(i)];
        if (rowsMeet(line.from.row, line.to.row, 1, rows) && rowsMeet(line.from.col, line.to.col, 1, cols))
            drawLine(cr, scene, line);
    }
    for (int i = 0; i <= b.lastSpecial; ++i) {
        const SpecialRecord& s = b.specials[static_cast<std::size_t>(i)];
        if (s.kind == KIND_DELETED_GRID) continue;
        const bool single = s.kind == KIND_SYMBOL;
        if (rowsMeet(s.from.row, single ? s.from.row : s.to.row, reachInRows(s), rows) &&
            rowsMeet(s.from.col, single ? s.from.col : s.to.col, reachInRows(s), cols))
            drawSpecial(cr, scene, s);
    }
    cairo_restore(cr);
}

}  // namespace zib
