// The overlap resolver: reconciles a new line with the collinear lines already on a
// board.  Same-style lines that meet or overlap the new one are merged into it;
// lines of other styles are removed or shortened according to the resolve mode,
// asking the user through a function the caller passes in when the mode is 0.
#pragma once

#include <functional>
#include <vector>

#include "model/model.h"

namespace zib {

// resolveMode values.
constexpr int RESOLVE_ASK = 0;       // ask each question
constexpr int RESOLVE_KEEP_OLD = 1;  // covers "N", shorten "N"
constexpr int RESOLVE_NEW_WINS = 2;  // covers "Y", shorten "O"

// status values (the dialogs' results, and 0 for a dropped line).
constexpr int RESOLVE_ADD = 3;
constexpr int RESOLVE_DROPPED = 0;
constexpr int RESOLVE_CANCELLED = 1;

// The two questions of mode 0, with the text cell where each is asked.
constexpr const char* COVERS_QUESTION = "New line covers old line-Remove old?";
constexpr int COVERS_ROW = 11;
constexpr int COVERS_COL = 20;
constexpr const char* SHORTEN_PROMPT = "New line overlaps old line. Shorten (N)ew or (O)ld?";
constexpr const char* SHORTEN_MASK = "!";
constexpr int SHORTEN_ROW = 15;
constexpr int SHORTEN_COL = 19;

enum class OverlapQuestion { Covers, Shorten };

// An answer: status 3 with 'Y' / 'N' (covers) or 'N' / 'O' (shorten), or status 1
// when the user cancelled.  The shorten question is asked again for any other letter.
struct OverlapAnswer {
    int status = RESOLVE_ADD;
    char answer = 'N';
};
using OverlapAsker = std::function<OverlapAnswer(OverlapQuestion)>;

struct OverlapOutcome {
    int changed = 0;        // 1 if any old line was merged, removed or shortened
    int status = RESOLVE_ADD;
    int skipIndex = -1;     // the skipped line's index after the removals below it
    // The new line was refused because keeping the old line around it (split in
    // two) needed one more line than the board holds.
    bool noRoom = false;
    // Old lines as they were on the board before they were removed or changed
    // (draw each once more with exclusive-or to take it off the screen) ...
    std::vector<LineRecord> erased;
    // ... and the changed old lines as they now are (shortened lines, split pieces).
    std::vector<LineRecord> drawn;
};

// Slope and intercept of a line through two board-wide positions, in single
// precision; a vertical line has slope VERTICAL_SLOPE and its x as intercept.
constexpr float VERTICAL_SLOPE = 1.0e38f;
struct LineEquation {
    float slope = 0;
    float intercept = 0;
};
LineEquation lineEquation(PixelPos p1, PixelPos p2);

// Resolves `newLine` against the lines of `board` (all but skipIndex).  The new line
// may have its ends moved and comes back with `from` as its upper end; it is never
// stored here: the caller appends it when status is 3.  sqW and sqH give the
// geometric positions.  `ask` answers the questions in mode 0 (without one, every
// question counts as cancelled).
OverlapOutcome resolveOverlaps(Blackboard& board, int resolveMode, LineRecord& newLine, int skipIndex,
                               int sqW, int sqH, const OverlapAsker& ask = {});

}  // namespace zib
