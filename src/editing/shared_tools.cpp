// Shared pieces of the editing tools: button waits, the rubber band, pick tests,
// the dialog-backed answers for the overlap resolver, and redraw helpers.
#include "editing/shared_tools.h"

#include <algorithm>
#include <cstdlib>

#include "model/text.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "screen/view.h"

namespace zib {

// Gives the editing tools their common steps: telling a click from a drag, running a rubber band,
// testing whether a click lies near a line or a stitch end, and answering the overlap resolver
// through dialogs. The band is drawn in exclusive-or, so its code depends on strict pairs of
// drawing and erasing. Both pick tests turn stored points into screen pixels with the current view
// origin before they compare them with the click. The text helpers shift stored numbers that start
// at 0 to the ones the user sees.
bool pressWasClick(CommandContext& context) {
    const gx::Point release = waitForButtonsUp(context.program.kit, context.press);
    return isClick(context.press, release, DIALOG_CLICK);
}

BandResult runRubberBand(Program& program, PixelPos fixed, GridPoint startPoint, PixelPos start) {
    gx::Kit& kit = program.kit;
    BandResult r;
    r.end = startPoint;
    r.endPixel = start;
    int buttons = 0;
    gx::Point lastAt{start.x, start.y};
    // Hidden until the buttons are up again.
    const gx::CursorHidden hidden(kit);
    {
        // The guard has its own scope so that the drawing state is put back before the wait for
        // the buttons below.
        gx::DrawStateGuard guard(kit);
        setLineStyle(program, RUBBER_BAND_STYLE);
        kit.setWriteOp(gx::WRITE_XOR);
        kit.setColour(program.layout.highlightColour);
        kit.setGraphicsClipping(true);
        // Reads r.endPixel at the time of the call, so a second call erases the line only while
        // r.endPixel is unchanged.
        auto band = [&] { kit.line(fixed.x, fixed.y, r.endPixel.x, r.endPixel.y); };
        band();
        discardKeys(program);
        for (;;) {
            const gx::Point at = kit.pointer();
            lastAt = at;
            buttons = kit.buttons();
            const int key = kit.pollKey();
            if (key == gx::KEY_ESCAPE) {
                r.cancelled = true;
                break;
            }
            const PointAndPixel e = pixelToPoint(at.x, at.y, program.layout);
            // Compares snapped positions, so pointer moves that snap to the same place cause no
            // redraw. The old line must go before r.endPixel changes.
            if (!(e.pixel == r.endPixel)) {
                band();
                r.end = e.point;
                r.endPixel = e.pixel;
                band();
            }
            if (buttons != 0) break;
        }
        // Both ways out of the loop leave one band on the screen, and this call erases it.
        band();
    }
    if (buttons & RIGHT_BUTTON) r.cancelled = true;
    // Escape ends the band with the buttons up: nothing is left to wait for, and a
    // click made at once belongs to the main loop.
    r.release = waitForButtonsUp(program.kit, MouseRead{lastAt, buttons});
    return r;
}

bool linePicked(const Program& program, const LineRecord& line, gx::Point click, int distanceLimit) {
    const ViewOrigin v = viewOrigin(program);
    const PixelPos a = pointToScreen(line.from, program.layout, v);
    const PixelPos b = pointToScreen(line.to, program.layout, v);
    // A line whose ends coincide on the screen has no direction: only the box counts.
    int distance = 0;
    distanceToLine(a, b, PixelPos{click.x, click.y}, distance);
    // A distance equal to the limit is already a miss: with limit 6, 5 passes and 6 fails.
    if (distance >= distanceLimit) return false;
    // Keeps the hit near the segment itself: for ends at x 10 and 50, a click must have x from 7
    // to 53, however close it is to the line's direction.
    return click.x >= std::min(a.x, b.x) - 3 && click.x <= std::max(a.x, b.x) + 3 &&
           click.y >= std::min(a.y, b.y) - 3 && click.y <= std::max(a.y, b.y) + 3;
}

// Tests the two end points, not the stretch between them. Squared distances avoid a root, and the
// limit itself counts as near: with limit 4, an offset of (0, 4) gives 16 <= 16 and hits, while
// (3, 3) gives 18 and misses.
bool stitchNear(const Program& program, const SpecialRecord& record, gx::Point click, int limit) {
    const ViewOrigin v = viewOrigin(program);
    for (const GridPoint& p : {record.from, record.to}) {
        const PixelPos s = pointToScreen(p, program.layout, v);
        const long dx = s.x - click.x, dy = s.y - click.y;
        if (dx * dx + dy * dy <= static_cast<long>(limit) * limit) return true;
    }
    return false;
}

OverlapAsker dialogAsker(Program& program) {
    // The returned function keeps a reference to program, so program must outlive it.
    return [&program](OverlapQuestion q) {
        std::string value;
        DialogResult status;
        if (q == OverlapQuestion::Covers) {
            const Answer answer = askYesNo(program, prompt_at::OVERLAP_QUESTION, COVERS_QUESTION);
            status = answer == Answer::Cancelled ? DialogResult::Cancelled : DialogResult::Done;
            value = answer == Answer::Yes ? "Y" : answer == Answer::No ? "N" : "";
        } else {
            status = inputField(program, prompt_at::SHORTEN_FIELD, SHORTEN_PROMPT, value, SHORTEN_MASK);
        }
        // A "No" also gives status Add, and the letter 'N' carries the refusal. An empty value
        // becomes '\0', because value[0] would hold no answer.
        return OverlapAnswer{status == DialogResult::Done ? ResolveStatus::Add : ResolveStatus::Cancelled,
                             value.empty() ? '\0' : value[0]};
    };
}

void drawStitchLine(Program& program, const LineRecord& line) {
    gx::DrawStateGuard guard(program.kit);
    program.kit.setColour(program.layout.stitchColour);
    drawLineRecord(program, line);
}

std::string lineTypeText(const LineRecord& line) { return "Selected line has type" + numberText(line.style + 1); }

std::string stitchTypeText(const SpecialRecord& stitch) {
    // The pair index is stored from 1 and shown as it is, while the style is stored from 0: style
    // 0 reads as type 1.
    return "Special stitch in position" + numberText(stitch.pairIndex) + " has type:" +
           numberText(stitch.style + 1);
}

std::string symbolTypeText(const SpecialRecord& symbol) {
    return "Symbol has type:" + numberText(symbol.symbol() + 1);
}

}  // namespace zib
