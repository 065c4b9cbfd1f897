// The overlap resolver: reconciles a new line with the collinear lines already on a
// board.  Same-style lines that meet or overlap the new one are merged into it;
// lines of other styles are removed or shortened according to the resolve mode,
// asking the user through a function the caller passes in when the mode is 0.
#pragma once

#include <functional>
#include <vector>

#include "model/model.h"

namespace zib {

// How the resolver answers its questions.
enum class ResolveMode {
    Ask,      // asks each question
    KeepOld,  // covers "N", shorten "N"
    NewWins,  // covers "Y", shorten "O"
};

// How a resolution ended: the new line is to be added, was dropped, or a question
// was cancelled.  The values are the dialogs' results (3, 1) and 0 for a drop.
enum class ResolveStatus { Dropped = 0, Cancelled = 1, Add = 3 };

// The two questions of ResolveMode::Ask (where each is asked is in the prompt
// table of the screen).
constexpr const char* COVERS_QUESTION = "New line covers old line-Remove old?";
constexpr const char* SHORTEN_PROMPT = "New line overlaps old line. Shorten (N)ew or (O)ld?";
constexpr const char* SHORTEN_MASK = "!";

enum class OverlapQuestion { Covers, Shorten };

// An answer: status Add with 'Y' / 'N' (covers) or 'N' / 'O' (shorten), or status
// Cancelled when the user cancelled.  The shorten question is asked again for any
// other letter.
struct OverlapAnswer {
    ResolveStatus status = ResolveStatus::Add;
    char answer = 'N';
};
using OverlapAsker = std::function<OverlapAnswer(OverlapQuestion)>;

struct OverlapOutcome {
    bool changed = false;  // any old line was merged, removed or shortened
    ResolveStatus status = ResolveStatus::Add;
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
// stored here: the caller appends it when the status is Add.  sqW and sqH give the
// geometric positions.  `ask` answers the questions in ResolveMode::Ask (without
// one, every question counts as cancelled).
OverlapOutcome resolveOverlaps(Blackboard& board, ResolveMode resolveMode, LineRecord& newLine, int skipIndex,
                               int sqW, int sqH, const OverlapAsker& ask = {});

}  // namespace zib
