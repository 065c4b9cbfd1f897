// Filling the clipboard from a rectangle of a board and placing it on a board.
#include "areas/clipboard.h"

#include <algorithm>

#include "editing/grid_runs.h"
#include "editing/overlap.h"

namespace zib {

namespace {

// Moves pieces of a board through a shared list of entries whose positions are offsets from the
// copied rectangle's first corner. Filling subtracts that corner and placing adds the target
// square, so a point at column 13 copied from corner column 10 is stored as 3 and lands on 43 when
// pasted at 40. The entries up to lastEntry are the piece, and both directions depend on that
// index. Sums and differences are limited to the 16-bit range instead of wrapping, so a far-off
// position stays far off for the board test.
std::int16_t clamp16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// For example, column 32760 + 10 becomes 32767, where a plain narrowing would give -32766.
GridPoint placed(int col, int row, int position) {
    return GridPoint{clamp16(col), clamp16(row), static_cast<std::uint8_t>(position)};
}

void setFirst(ClipEntry& e, const GridPoint& p, const GridPoint& corner) {
    e.firstCol = clamp16(p.col - corner.col);
    e.firstRow = clamp16(p.row - corner.row);
    e.firstPosition = p.position;
}

void setSecond(ClipEntry& e, const GridPoint& p, const GridPoint& corner) {
    e.secondCol = clamp16(p.col - corner.col);
    e.secondRow = clamp16(p.row - corner.row);
    e.secondPosition = p.position;
}

// Appends to the clipboard, or notes the kind's message once when it is full.
class Filler {
public:
    Filler(Clipboard& clipboard, CopyOutcome& outcome) : clipboard_(clipboard), outcome_(outcome) {}

    // The next free entry, or nullptr (after noting `message`) when full.
    ClipEntry* next(const char* message) {
        if (clipboard_.full()) {
            // The search compares text, so fifty lines that find no room add one message, not
            // fifty.
            if (std::find(outcome_.messages.begin(), outcome_.messages.end(), message) == outcome_.messages.end())
                outcome_.messages.emplace_back(message);
            return nullptr;
        }
        // The entry counts as part of the piece from here on, so a caller that takes one must fill
        // it.
        ++clipboard_.lastEntry;
        return &clipboard_.entries[static_cast<std::size_t>(clipboard_.lastEntry)];
    }

private:
    Clipboard& clipboard_;
    CopyOutcome& outcome_;
};

const char* leftOutMessage(std::int16_t kind) {
    switch (kind) {
        case KIND_SYMBOL: return CLIP_SYMBOLS_LEFT_OUT;
        case KIND_DELETED_GRID: return CLIP_SEGMENTS_LEFT_OUT;
        default: return CLIP_SPECIALS_LEFT_OUT;
    }
}

}  // namespace

CopyOutcome copyToClipboard(Blackboard& board, Clipboard& clipboard, const Corners& corners, ClipAction action,
                            const ScreenLayout& layout) {
    CopyOutcome outcome;
    // Resets the index alone. The old entries keep their fields, so each kind below must set every
    // field that placing it will read.
    clipboard.lastEntry = -1;
    Filler filler(clipboard, outcome);
    const GridPoint& origin = corners.first;
    const bool cut = action == ClipAction::Cut;

    // Runs downwards because a cut removes records on the way, and the lower indexes still to be
    // visited must keep their meaning.
    for (int i = board.lastLine; i >= 0; --i) {
        const LineRecord line = board.lines[static_cast<std::size_t>(i)];
        if (!lineInside(line, corners, AreaUse::Clipboard, layout)) continue;
        ClipEntry* e = filler.next(CLIP_LINES_LEFT_OUT);
        // An element without an entry is skipped before the removal step, so a cut leaves on the
        // board what the clipboard could not hold.
        if (e == nullptr) continue;
        e->entryKind = CLIP_LINE;
        setFirst(*e, line.from, origin);
        setSecond(*e, line.to, origin);
        e->style = line.style;
        if (cut) {
            removeLine(board, i);
            ++outcome.removed;
        }
    }

    for (int i = board.lastSpecial; i >= 0; --i) {
        const SpecialRecord s = board.specials[static_cast<std::size_t>(i)];
        if (!specialInside(s, corners, AreaUse::Clipboard, layout)) continue;
        ClipEntry* e = filler.next(leftOutMessage(s.kind));
        // The scan goes on when the clipboard is full, so that a later record of another kind can
        // still add its own message.
        if (e == nullptr) continue;
        setFirst(*e, s.from, origin);
        switch (s.kind) {
            case KIND_SYMBOL:
                e->entryKind = CLIP_SYMBOL;
                e->style = s.symbol();
                break;
            case KIND_DELETED_GRID:
                e->entryKind = CLIP_SEGMENT;
                setSecond(*e, s.to, origin);
                break;
            default:
                e->entryKind = CLIP_SPECIAL;
                e->specialKind = s.kind;
                e->pairIndex = s.pairIndex;
                setSecond(*e, s.to, origin);
                e->style = s.style;
                break;
        }
        if (cut) {
            removeSpecial(board, i);
            ++outcome.removed;
        }
    }
    return outcome;
}

// Counts one new record per entry, although a symbol or stitch that replaces an equal one needs
// none. Splitting an old line can need more than was counted, so placing checks for room again.
PasteRoom checkPasteRoom(const Blackboard& board, const Clipboard& clipboard) {
    int lines = 0, others = 0;
    for (int i = 0; i <= clipboard.lastEntry; ++i) (clipboard.entry(i).entryKind == CLIP_LINE ? lines : others) += 1;
    // Both tests count from the last index in use, so a piece that fills the board
    // exactly still fits.
    if (board.lastLine + lines > board.lineLimit) return PasteRoom::TooManyLines;
    // With a limit of 100 and 90 records in use, lastSpecial is 89: ten more give 99 and fit,
    // eleven give 100 and are refused.
    if (board.lastSpecial + others > board.specialLimit - 1) return PasteRoom::TooManySpecials;
    return PasteRoom::Fits;
}

LineRecord clipLineAt(const ClipEntry& e, int col, int row) {
    LineRecord line;
    line.from = placed(col + e.firstCol, row + e.firstRow, e.firstPosition);
    line.to = placed(col + e.secondCol, row + e.secondRow, e.secondPosition);
    line.style = e.style;
    return line;
}

// The second point is worked out for every kind, but a symbol ignores it, since its entry may
// still hold another element's offsets there.
SpecialRecord clipSpecialAt(const ClipEntry& e, int col, int row) {
    const GridPoint first = placed(col + e.firstCol, row + e.firstRow, e.firstPosition);
    const GridPoint second = placed(col + e.secondCol, row + e.secondRow, e.secondPosition);
    switch (e.entryKind) {
        case CLIP_SYMBOL: return makeSymbol(first.col, first.row, e.style);
        case CLIP_SEGMENT: return makeDeletedGridLine(first, second);
        default: return makeStitchRecord(e.specialKind, e.pairIndex, first, second, e.style);
    }
}

PlaceOutcome placeClipboard(Blackboard& board, const Clipboard& clipboard, int col, int row,
                            const ScreenLayout& layout) {
    PlaceOutcome outcome;
    // A special stitch or a symbol overwrites the record `found` (when there is
    // one) or is appended; either way the extent grows by it.
    auto store = [&](const SpecialRecord& s, int found) {
        // Replacing comes before the room test because it takes no new record, so it works on a
        // full board too.
        if (found >= 0) {
            replaceSpecial(board, found, s);
            outcome.changedFlag = -1;
        } else if (board.canAddSpecial()) {
            appendSpecial(board, s);
        } else {
            // Returns before the extent grows, as a record that was not stored must not widen it.
            ++outcome.dropped.specials;
            return;
        }
        extendBySpecial(board, s, layout.sqW, layout.sqH);
    };
    for (int i = 0; i <= clipboard.lastEntry; ++i) {
        const ClipEntry& e = clipboard.entry(i);
        // An entry the anchor puts off the board is left out and counted: no view
        // could show it, so it could never be edited, and a graph file read back
        // would drop it.
        if (e.entryKind == CLIP_LINE) {
            LineRecord line = clipLineAt(e, col, row);
            if (!liesOnBoard(line)) {
                ++outcome.offBoard;
                continue;
            }
            extendByLine(board, line);
            const OverlapOutcome o = resolveOverlaps(board, ResolveMode::NewWins, line, -1, layout.sqW, layout.sqH);
            // Noted whatever the status, because old lines may have changed even when the new one
            // is not added.
            if (o.changed) outcome.changedFlag = -1;
            if (o.status == ResolveStatus::Add && board.canAddLine())
                appendLine(board, line);
            else
                ++outcome.dropped.lines;
            continue;
        }
        const SpecialRecord s = clipSpecialAt(e, col, row);
        if (!liesOnBoard(s)) {
            ++outcome.offBoard;
            continue;
        }
        switch (e.entryKind) {
            case CLIP_SYMBOL: {
                const int found = findSymbol(board, s.at().col, s.at().row);
                // The old symbol is copied before store overwrites its record; afterwards the
                // caller could no longer draw it off the screen.
                if (found >= 0) outcome.replacedSymbols.push_back(board.specials[static_cast<std::size_t>(found)]);
                store(s, found);
                break;
            }
            case CLIP_SEGMENT: {
                // deleteRun merges a run that meets one already deleted and grows
                // the extent by what it stores.
                const RunOutcome run = deleteRun(board, s).outcome;
                if (run == RunOutcome::Merged) outcome.changedFlag = -1;
                if (run == RunOutcome::Full) ++outcome.dropped.specials;
                break;
            }
            default: store(s, findEqualSpecial(board, s)); break;
        }
    }
    return outcome;
}

}  // namespace zib
