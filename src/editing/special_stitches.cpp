// The special-stitch commands: French knots and Picot stitches on one point, and the
// stitch and stitch pairs between two points with their styles chosen in the panel.
#include <string>
#include <vector>

#include "editing/tool_support.h"
#include "editing/tools.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/figures.h"
#include "screen/view.h"

namespace zib {

namespace {

// Adds special stitches to the board from mouse input: knots and Picot stitches at one point, and
// stitches or groups of one to three pairs between two points. For the two-point kinds,
// stitchCommand holds the whole sequence in one loop, from the start click through markStitchEnd
// and the style choice to storing and drawing. Prompts, panel highlights and figures share the
// kit's drawing state, so clipping, write mode and colour are switched between the steps. A
// cancelled start click or one off the grid ends the command, while giving up later drops just the
// current element.
constexpr const char* FULL = "Maximum number of special stitches reached.";
// Used as a bit mask on the button state, so it also matches when another button is held: 3 & 2 is
// 2.
constexpr int RIGHT = 2;

// Room for n more special records.
bool hasRoom(const Blackboard& board, int n) { return board.lastSpecial + n <= board.specialLimit - 1; }

// These are the middles of the square's sides, the same positions that stitchCommand gives to the
// ends of a pair.
bool isPicotPosition(int position) { return position == 2 || position == 4 || position == 6 || position == 8; }

// Asks for the number of stitch pairs until the answer is 1, 2 or 3; 0 when cancelled.
int askPairCount(Program& program) {
    for (;;) {
        // Starts empty on each round, so text from a refused answer is not offered again.
        std::string value;
        if (inputField(program, 15, 19, "Enter the number of stitch pairs(1-3):", value, "9") != DIALOG_DONE)
            return 0;
        // One digit has to be the whole answer: "2" returns 2, while "20" or an empty text asks
        // again.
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
    auto band = [&] { kit.line(s.pixel.x, s.pixel.y, endPixel.x, endPixel.y); };
    // Hidden by hand, so both returns below must call showCursor; a new way out has to do the
    // same.
    kit.hideCursor();
    band();
    for (;;) {
        const gx::Point at = kit.pointer();
        const int region = regionAt(at.x, at.y, l, {});
        const PointAndPixel e = pixelToPoint(at.x, at.y, l);
        const int buttons = kit.buttons();
        const int key = kit.pollKey();
        discardKeys(program);
        // Redraws when the snapped position changes, not on each pointer move. The first call
        // erases at the old end, the second draws at the new one.
        if (!(e.pixel == endPixel)) {
            band();
            endPixel = e.pixel;
            endPoint = e.point;
            band();
        }
        const bool onGrid = region == REGION_GRID;
        if (key == gx::KEY_ESCAPE || ((buttons & RIGHT) && !onGrid)) {
            // Erases the band while endPixel still matches what is on the screen.
            band();
            kit.showCursor();
            // After Escape with no button down this returns at once.
            waitButtonsUp(program, at);
            return false;
        }
        if (buttons == 0 || !onGrid) continue;
        const gx::Point release = waitButtonsUp(program, at);
        // Three pixels of movement still make a click: pressed at x 100, a release at 103 is
        // accepted and one at 104 is not. After a refusal the band stays up for another try.
        if (apartMoreThan(release, at, 3)) continue;
        // Needs a different square; moving to another position inside the start square is not
        // enough.
        if (endPoint.col == s.point.col && endPoint.row == s.point.row) continue;
        if (mode == KIND_STITCH_PAIR) {
            const bool sameCol = endPoint.col == s.point.col, sameRow = endPoint.row == s.point.row;
            if (!sameCol && !sameRow) {
                showMessage(program, "Stitch must be either vertical or horizontal.");
                continue;
            }
            const int apart = sameCol ? endPoint.row - s.point.row : endPoint.col - s.point.col;
            // An even difference leaves an odd number of squares between the two ends: columns 2
            // and 4 have one between them and pass, while columns 2 and 5 have two and are
            // refused. The test also holds for negative differences, where the remainder is -1.
            if (apart % 2 != 0) {
                showMessage(program, "Stitch must be an odd number of squares long.");
                continue;
            }
        }
        band();
        kit.showCursor();
        // Handed over in view-relative form and set on this path alone; the caller must not use it
        // after false.
        end = endPoint;
        return true;
    }
}

}  // namespace

// Repeats until a cancelled click or a full board. An unknown kind or a board that is full from
// the start gives Cancelled; afterwards the result is Done, whatever was added.
DialogResult specialStitchCommand(CommandContext& context, int kind) {
    Program& program = context.program;
    if (kind != KIND_FRENCH_KNOT && kind != KIND_PICOT) return DialogResult::Cancelled;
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
        if (click.cancelled != 0) {
            // Lets the cancelling press come up before the command ends. The returned point is not
            // used, so a default one will do.
            waitButtonsUp(program, gx::Point{});
            break;
        }
        if (click.region != REGION_GRID) continue;
        GridPoint p = pixelToPoint(click.x, click.y, program.layout).point;
        // Makes clicks anywhere in one square equal, which the duplicate search below relies on.
        if (kind == KIND_FRENCH_KNOT) p.position = 5;
        // Checked on the clicked position itself. A refused point still passes through toBoard but
        // skips the search and ends in the beep.
        bool refused = kind == KIND_PICOT && !isPicotPosition(p.position);
        p = toBoard(program, p);
        for (int i = 0; i <= board.lastSpecial && !refused; ++i) {
            const SpecialRecord& s = board.specials[static_cast<std::size_t>(i)];
            // Two records clash when both kind and point agree, so a knot does not block a Picot
            // stitch.
            if (s.kind == kind && s.from == p) refused = true;
        }
        if (refused) {
            program.kit.beep();
            continue;
        }
        // A one-point stitch uses p for both ends and pair index 1.
        const SpecialRecord r =
            makeStitchRecord(kind, 1, p, p, kind == KIND_FRENCH_KNOT ? FRENCH_KNOT_GLYPH : PICOT_GLYPH);
        appendSpecial(board, r);
        drawCountsField(program);
        drawGlyph(program, r, program.layout.stitchColour, 0);
        if (extendBySpecial(board, r, program.layout.sqW, program.layout.sqH)) drawSizeField(program);
    }
    showPrompt(program, "");
    return DialogResult::Done;
}

// Returns the clicked panel region as the style, or -1 on a cancel; clicks outside the range are
// ignored.
int chooseStyleFromPanel(Program& program) {
    for (;;) {
        const ClickResult click = waitForClick(program);
        if (click.cancelled != 0) {
            waitButtonsUp(program, gx::Point{});
            return -1;
        }
        if (click.region >= 0 && click.region <= DELETE_ENTRY) {
            // Flashes the chosen entry. The pair of toggles must stay together, or the entry would
            // keep a changed highlight.
            togglePanelHighlight(program, click.region);
            togglePanelHighlight(program, click.region);
            return click.region;
        }
    }
}

DialogResult stitchCommand(CommandContext& context, int mode) {
    Program& program = context.program;
    if (mode != KIND_STITCH && mode != KIND_STITCH_PAIR) return DialogResult::Cancelled;
    int n = 1;
    if (mode == KIND_STITCH_PAIR) {
        // The count comes first because the room check needs it; 0 stands for a cancelled
        // question.
        n = askPairCount(program);
        if (n == 0) return DialogResult::Cancelled;
    }
    if (!hasRoom(program.board(), n)) {
        showMessage(program, FULL);
        return DialogResult::Cancelled;
    }
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    gx::DrawStateGuard guard(kit);
    // The earlier setting is kept here and put back after the loop, before the last prompt is
    // cleared.
    const bool wasClipping = kit.setGraphicsClipping(true);
    kit.setWriteOp(gx::WRITE_XOR);
    kit.setColour(l.highlightColour);

    static const char* const FOLLOWING[] = {"Choose the second stitch pair line style.",
                                            "Choose the third stitch pair line style."};
    for (;;) {
        Blackboard& board = program.board();
        // Covers all the records of the coming element, since the appending loop below does not
        // check again.
        if (!hasRoom(board, n)) {
            showMessage(program, FULL);
            break;
        }
        kit.setLineStyle(0xFFFF, 1);
        showPrompt(program, "Mark the start of the stitch with the left mouse button.");
        const ClickResult click = waitForClick(program);
        // A start click that misses the grid ends the command just as a cancel does, which is how
        // the user leaves this loop.
        if (click.cancelled != 0 || click.region != REGION_GRID) {
            waitButtonsUp(program, gx::Point{});
            break;
        }
        showPrompt(program, "Position the end point and click the left button.");
        const PointAndPixel s = pixelToPoint(click.x, click.y, l);
        // Needed on each round: the previous element ended with the stitch colour set, but the
        // band is drawn in the highlight colour.
        kit.setWriteOp(gx::WRITE_XOR);
        kit.setColour(l.highlightColour);
        kit.setGraphicsClipping(true);
        GridPoint e;
        if (!markStitchEnd(program, mode, s, e)) continue;

        GridPoint from = s.point, to = e;
        if (mode == KIND_STITCH_PAIR) {
            const bool sameCol = from.col == to.col;
            // Orders the pair from the smaller row or column to the larger, so that the positions
            // below face each other. Columns 9 to 5 in one row become 5 at position 6 and 9 at
            // position 4.
            if (sameCol ? from.row > to.row : from.col > to.col) std::swap(from, to);
            from.position = sameCol ? 8 : 6;
            to.position = sameCol ? 2 : 4;
        }
        from = toBoard(program, from);
        to = toBoard(program, to);

        // The prompts and panel highlights that follow are drawn without clipping.
        kit.setGraphicsClipping(false);
        showPrompt(program, mode == KIND_STITCH_PAIR ? "Choose the stitch pair line style."
                                                     : "Choose the stitch line style.");
        togglePanelHighlight(program, program.currentEntry);
        std::vector<int> styles;
        for (int i = 0; i < n; ++i) {
            // i - 1 stays within the two texts because askPairCount allows at most 3.
            if (i > 0) showPrompt(program, FOLLOWING[i - 1]);
            const int style = chooseStyleFromPanel(program);
            if (style < 0) break;
            styles.push_back(style);
        }
        // Also reached after a cancel, so the current entry's highlight ends as it began.
        togglePanelHighlight(program, program.currentEntry);
        // All or nothing: one missing style drops the whole element before any record is appended.
        if (static_cast<int>(styles.size()) < n) {
            kit.beep();
            kit.setGraphicsClipping(true);
            continue;
        }
        kit.setGraphicsClipping(true);
        for (int i = 0; i < n; ++i) {
            const SpecialRecord r = makeStitchRecord(mode, i + 1, from, to, styles[static_cast<std::size_t>(i)]);
            appendSpecial(board, r);
            kit.setWriteOp(gx::WRITE_XOR);
            kit.setColour(l.stitchColour);
            // Drawn in exclusive-or, so drawing the same record once more would erase it.
            drawFigure(program, r);
            // Its result is ignored because the size field is redrawn after the loop anyway.
            extendBySpecial(board, r, l.sqW, l.sqH);
        }
        drawSizeField(program);
        drawCountsField(program);
    }
    drawSizeField(program);
    kit.setGraphicsClipping(wasClipping);
    showPrompt(program, "");
    return DialogResult::Done;
}

}  // namespace zib
