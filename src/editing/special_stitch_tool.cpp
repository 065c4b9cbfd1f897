// The special-stitch commands: French knots and Picot stitches on one point, and the
// stitch and stitch pairs between two points with their styles chosen in the panel.
#include <optional>
#include <string>
#include <vector>

#include "editing/shared_tools.h"
#include "editing/grid_tools.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/figures.h"
#include "screen/view.h"

namespace zib {

namespace {

// Runs the commands that add special stitches to the board, either at one clicked point or between
// two points with styles picked in the panel. A two-point element passes through a fixed chain:
// start click, rubber band to the end, conversion to stored board points, style choice, then
// storing and drawing. Nothing reaches the board until all the styles are chosen, so giving up
// earlier leaves no partial element. Room for a whole element is checked before it starts, and the
// storing step relies on that. Points stay view-relative while the user is marking and become
// board coordinates just before they are stored or compared with records.
constexpr const char* FULL = "Maximum number of special stitches reached.";

// Room for n more special records.
bool hasRoom(const Blackboard& board, int n) { return board.lastSpecial + n <= board.specialLimit - 1; }

// Accepts the middles of the four square sides; the corners and the centre, 5, are refused.
bool isPicotPosition(int position) { return position == 2 || position == 4 || position == 6 || position == 8; }

// Asks for the number of stitch pairs until the answer is 1, 2 or 3; 0 when cancelled.
int askPairCount(Program& program) {
    for (;;) {
        // Declared inside the loop, so a refused answer does not carry over into the next try.
        std::string value;
        if (inputField(program, prompt_at::NAME_FIELD, "Enter the number of stitch pairs(1-3):", value, "9") != DialogResult::Done)
            return 0;
        // Compares the whole text, so "", "0" and "12" all lead to another question, while "3"
        // gives '3' - '0' = 3.
        if (value == "1" || value == "2" || value == "3") return value[0] - '0';
    }
}

// The rubber band of a stitch's end point, with its own checks.  Returns false when
// the element is abandoned (Escape, or the right button off the grid).
bool markStitchEnd(Program& program, int mode, const PointAndPixel& s, GridPoint& end) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    PixelPos endPixel = s.pixel;
    GridPoint endPoint = s.point;
    // Draws in the exclusive-or mode that markOneStitch has set, so a second call with the same
    // endPixel erases the line.
    auto band = [&] { kit.line(s.pixel.x, s.pixel.y, endPixel.x, endPixel.y); };
    // Held in an optional so that the abandon path can show the cursor again before it waits for
    // the buttons. The successful path leaves it to the destructor.
    std::optional<gx::CursorHidden> hidden(std::in_place, kit);
    band();
    for (;;) {
        const gx::Point at = kit.pointer();
        const int region = regionAt(at.x, at.y, l, {});
        const PointAndPixel e = pixelToPoint(at.x, at.y, l);
        const int buttons = kit.buttons();
        const int key = kit.pollKey();
        discardKeys(program);
        if (!(e.pixel == endPixel)) {
            // Erase with the old end, move the end, draw with the new one: in another order, a
            // stale line would stay on the screen.
            band();
            endPixel = e.pixel;
            endPoint = e.point;
            band();
        }
        const bool onGrid = region == REGION_GRID;
        // Escape works anywhere, the right button just off the grid. A left press off the grid is
        // ignored by the next test.
        if (key == gx::KEY_ESCAPE || ((buttons & RIGHT_BUTTON) && !onGrid)) {
            band();
            hidden.reset();
            // Escape leaves the buttons as they are: a press that follows at once
            // is not this tool's.
            waitForButtonsUp(program.kit, MouseRead{at, buttons});
            return false;
        }
        if (buttons == 0 || !onGrid) continue;
        const gx::Point release = waitForButtonsUp(kit, at);
        // A drag is not accepted as an end point. The band stays up and the loop goes on, as it
        // does after the other refusals below.
        if (!isClick(at, release, STITCH_END_CLICK)) continue;
        // The position within the square is not compared, so two different spots in the same
        // square still count as no stitch.
        if (endPoint.col == s.point.col && endPoint.row == s.point.row) continue;
        if (mode == KIND_STITCH_PAIR) {
            const bool sameCol = endPoint.col == s.point.col, sameRow = endPoint.row == s.point.row;
            if (!sameCol && !sameRow) {
                showMessage(program, "Stitch must be either vertical or horizontal.");
                continue;
            }
            // The difference may be negative, which the test below allows, as -3 % 2 is -1 and not
            // 0. The pair runs between the facing sides of the two squares, so it spans one square
            // less than the difference: rows 3 and 7 differ by 4 and leave 3 squares between them,
            // which is odd and accepted.
            const int apart = sameCol ? endPoint.row - s.point.row : endPoint.col - s.point.col;
            if (apart % 2 != 0) {
                showMessage(program, "Stitch must be an odd number of squares long.");
                continue;
            }
        }
        band();
        // Still view-relative; storedEnds turns it into a board point. On the false return, end is
        // left untouched.
        end = endPoint;
        return true;
    }
}

}  // namespace

// Stays in a loop, adding one stitch per accepted click, until a click is cancelled or the board
// is full. Once the loop has been entered the result is Done, even if no stitch was added.
DialogResult specialStitchCommand(CommandContext& context, int kind) {
    Program& program = context.program;
    if (kind != KIND_FRENCH_KNOT && kind != KIND_PICOT) return DialogResult::Cancelled;
    // lastSpecial is the index of the last record and must stay at or below specialLimit - 1. With
    // a limit of 100 and lastSpecial 98 one more fits; at 99 none does.
    if (!hasRoom(program.board(), 1)) {
        showMessage(program, FULL);
        return DialogResult::Cancelled;
    }
    showPrompt(program, kind == KIND_FRENCH_KNOT
                            ? "Mark the grid square for French knots with the left mouse button."
                            : "Mark the position for Picot stitches with the left mouse button.");
    for (;;) {
        Blackboard& board = program.board();
        if (!hasRoom(board, 1)) {
            showMessage(program, FULL);
            break;
        }
        const ClickResult click = waitForClick(program);
        if (click.outcome == ClickOutcome::Cancelled) break;
        if (click.region != REGION_GRID) continue;
        GridPoint p = pixelToPoint(click.x, click.y, program.layout).point;
        // Forces one position for the whole square, so a second click anywhere in it gives an
        // equal point and is caught as a duplicate.
        if (kind == KIND_FRENCH_KNOT) p.position = 5;
        bool refused = kind == KIND_PICOT && !isPicotPosition(p.position);
        // Stored records hold board coordinates, so the point must be converted before the
        // duplicate search and before it is stored.
        p = toBoard(program, p);
        // A point refused above skips the search. Another kind of stitch on the same point is no
        // obstacle, since both kind and point must match.
        for (int i = 0; i <= board.lastSpecial && !refused; ++i) {
            const SpecialRecord& s = board.specials[static_cast<std::size_t>(i)];
            if (s.kind == kind && s.from == p) refused = true;
        }
        if (refused) {
            program.kit.beep();
            continue;
        }
        const SpecialRecord r =
            makeStitchRecord(kind, 1, p, p, kind == KIND_FRENCH_KNOT ? FRENCH_KNOT_GLYPH : PICOT_GLYPH);
        // Stored before the counts field is redrawn, so that the new stitch is part of the board
        // by then.
        appendSpecial(board, r);
        drawCountsField(program);
        drawGlyph(program, r, program.layout.stitchColour, 0);
        // The size field is redrawn just when the stitch has changed the board's extent.
        if (extendBySpecial(board, r, program.layout.sqW, program.layout.sqH)) drawSizeField(program);
    }
    showPrompt(program, "");
    return DialogResult::Done;
}

// Waits until a click lands in a region from 0 through DELETE_ENTRY and returns that region
// number. Other clicks are ignored, and -1 for a cancel cannot be mistaken for a region.
int chooseStyleFromPanel(Program& program) {
    for (;;) {
        const ClickResult click = waitForClick(program);
        if (click.outcome == ClickOutcome::Cancelled) return -1;
        if (click.region >= 0 && click.region <= DELETE_ENTRY) {
            // Two toggles in a row flash the entry and leave its highlight as it was.
            togglePanelHighlight(program, click.region);
            togglePanelHighlight(program, click.region);
            return click.region;
        }
    }
}

namespace {

// The two points of a stitch as stored: for a stitch pair, ordered along its line
// and at the middles of the facing square sides; on the board.
void storedEnds(const Program& program, int mode, GridPoint& from, GridPoint& to) {
    // Gives a pair one stored form whichever end was marked first. Marked from row 7 up to row 3
    // in one column, it is swapped to run from row 3 at position 8 to row 7 at position 2. A plain
    // stitch keeps its direction and the exact positions clicked.
    if (mode == KIND_STITCH_PAIR) {
        const bool sameCol = from.col == to.col;
        if (sameCol ? from.row > to.row : from.col > to.col) std::swap(from, to);
        from.position = sameCol ? 8 : 6;
        to.position = sameCol ? 2 : 4;
    }
    from = toBoard(program, from);
    to = toBoard(program, to);
}

// The styles of the n records of one element, chosen in the panel one after
// another; fewer than n when the user cancelled.
std::vector<int> chooseStitchStyles(Program& program, int mode, int n) {
    // Read with i - 1, so i = 1 asks for the second style and i = 2 for the third. A count above 3
    // would run past the end of this array.
    static const char* const FOLLOWING[] = {"Choose the second stitch pair line style.",
                                            "Choose the third stitch pair line style."};
    showPrompt(program, mode == KIND_STITCH_PAIR ? "Choose the stitch pair line style." : "Choose the stitch line style.");
    // Paired with the toggle after the loop, which a cancel reaches as well because it breaks
    // instead of returning.
    togglePanelHighlight(program, program.currentEntry);
    std::vector<int> styles;
    for (int i = 0; i < n; ++i) {
        if (i > 0) showPrompt(program, FOLLOWING[i - 1]);
        const int style = chooseStyleFromPanel(program);
        if (style < 0) break;
        styles.push_back(style);
    }
    togglePanelHighlight(program, program.currentEntry);
    return styles;
}

// Stores and draws the records of one element, pair index 1.. in style order.
void storeStitches(Program& program, int mode, GridPoint from, GridPoint to, const std::vector<int>& styles) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    Blackboard& board = program.board();
    for (std::size_t i = 0; i < styles.size(); ++i) {
        // Records of one element share both end points and differ in pair index and style: styles
        // {4, 0} give index 1 with style 4 and index 2 with style 0.
        const SpecialRecord r = makeStitchRecord(mode, static_cast<int>(i) + 1, from, to, styles[i]);
        appendSpecial(board, r);
        // Deleting a stitch draws the same figure again in this mode and colour, so the two places
        // must stay in step.
        kit.setWriteOp(gx::WRITE_XOR);
        kit.setColour(l.stitchColour);
        drawFigure(program, r);
        // The result is not needed here, as the size field is redrawn once after the loop in any
        // case.
        extendBySpecial(board, r, l.sqW, l.sqH);
    }
    drawSizeField(program);
    drawCountsField(program);
}

// Next keeps the command running, also after an abandoned element; End leaves its loop.
enum class StitchStep { Next, End };

// One element: the start click, the end point and the styles.  Ends when the
// start click is cancelled or misses the grid.
StitchStep markOneStitch(Program& program, int mode, int n) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    kit.setLineStyle(0xFFFF, 1);
    showPrompt(program, "Mark the start of the stitch with the left mouse button.");
    const ClickResult click = waitForClick(program);
    if (click.outcome == ClickOutcome::Cancelled || click.region != REGION_GRID) return StitchStep::End;
    showPrompt(program, "Position the end point and click the left button.");
    const PointAndPixel s = pixelToPoint(click.x, click.y, l);
    // Set anew for each element, because storeStitches leaves the stitch colour behind and the
    // band needs the highlight colour.
    kit.setWriteOp(gx::WRITE_XOR);
    kit.setColour(l.highlightColour);
    kit.setGraphicsClipping(true);
    GridPoint from = s.point, to;
    if (!markStitchEnd(program, mode, s, to)) return StitchStep::Next;
    storedEnds(program, mode, from, to);

    // Clipping is off while the style prompts and panel highlights are drawn, and on again before
    // any figure is.
    kit.setGraphicsClipping(false);
    const std::vector<int> styles = chooseStitchStyles(program, mode, n);
    kit.setGraphicsClipping(true);
    // A short list means a cancel. With n = 3 and a cancel at the third question, the two styles
    // already chosen are dropped and nothing is stored.
    if (static_cast<int>(styles.size()) < n) {
        kit.beep();
        return StitchStep::Next;
    }
    storeStitches(program, mode, from, to, styles);
    return StitchStep::Next;
}

}  // namespace

DialogResult stitchCommand(CommandContext& context, int mode) {
    Program& program = context.program;
    if (mode != KIND_STITCH && mode != KIND_STITCH_PAIR) return DialogResult::Cancelled;
    int n = 1;
    if (mode == KIND_STITCH_PAIR) {
        // Asked before the room check, because the number of records needed depends on the answer.
        n = askPairCount(program);
        if (n == 0) return DialogResult::Cancelled;
    }
    if (!hasRoom(program.board(), n)) {
        showMessage(program, FULL);
        return DialogResult::Cancelled;
    }
    gx::Kit& kit = program.kit;
    gx::DrawStateGuard guard(kit);
    // Keeps the caller's clipping setting, which is put back by hand after the loop.
    const bool wasClipping = kit.setGraphicsClipping(true);
    kit.setWriteOp(gx::WRITE_XOR);
    kit.setColour(program.layout.highlightColour);
    for (;;) {
        // Checked for all n records before the element starts, because storeStitches appends them
        // without a check of its own.
        if (!hasRoom(program.board(), n)) {
            showMessage(program, FULL);
            break;
        }
        if (markOneStitch(program, mode, n) == StitchStep::End) break;
    }
    drawSizeField(program);
    kit.setGraphicsClipping(wasClipping);
    showPrompt(program, "");
    return DialogResult::Done;
}

}  // namespace zib
