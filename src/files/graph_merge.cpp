// Merging a parsed graph file into a blackboard.
#include "files/graph_merge.h"

#include <algorithm>

#include "colours/colour_section.h"
#include "editing/overlap.h"

namespace zib {

namespace {

template <typename Record>
void shiftPoints(Record& r, int col, int row) {
    r.from = shiftedPoint(r.from, col, row);
    r.to = shiftedPoint(r.to, col, row);
}

// The first stored deleted-grid-line run that the new run joins (overlaps or
// touches, for runs stored from the smaller to the larger end), or -1.
int joiningRun(const Blackboard& board, const SpecialRecord& n) {
    const bool vertical = n.from.col == n.to.col;
    for (int i = 0; i <= board.lastSpecial; ++i) {
        const SpecialRecord& e = board.specials[static_cast<std::size_t>(i)];
        if (e.kind != KIND_DELETED_GRID) continue;
        if (vertical) {
            if (e.from.col == n.from.col && e.to.col == n.from.col &&
                (n.from.row <= e.from.row || n.from.row <= e.to.row) &&
                (n.to.row >= e.from.row || n.to.row >= e.to.row))
                return i;
        } else {
            if (e.from.row == n.from.row && e.to.row == n.from.row &&
                (n.from.col <= e.from.col || n.from.col <= e.to.col) &&
                (n.to.col >= e.from.col || n.to.col >= e.to.col))
                return i;
        }
    }
    return -1;
}

}  // namespace

RecallCapacity checkRecallCapacity(const Blackboard& board, int fileLastLine, int fileLastSpecial) {
    // The board holds lastLine + 1 of its lineLimit + 1 lines and lastSpecial + 1
    // of its specialLimit special records.
    if ((board.lastLine + 1) + (fileLastLine + 1) > board.lineLimit + 1) return RecallCapacity::TooManyLines;
    if ((board.lastSpecial + 1) + (fileLastSpecial + 1) > board.specialLimit) return RecallCapacity::TooManySpecials;
    return RecallCapacity::Fits;
}

RecallPlace recallPlace(const GraphData& data, int col, int row) {
    // Each element that lies on the board as saved must lie on it once moved; one
    // that does not (written by an older release, which let recalled graphs reach
    // past the edges) cannot be brought onto the board by the choice of a square,
    // so it does not count: it is placed if it lands on the board and dropped
    // otherwise.  Moving it one way at a time tells which way it is too far.
    RecallPlace place;
    const auto test = [&](auto record) {
        if (!liesOnBoard(record)) return;
        auto across = record, down = record;
        shiftPoints(across, col, 0);
        shiftPoints(down, 0, row);
        if (!liesOnBoard(across)) place.tooWide = true;
        if (!liesOnBoard(down)) place.tooTall = true;
    };
    for (const LineRecord& l : data.lines) test(l);
    for (const SpecialRecord& s : data.specials) test(s);
    return place;
}

namespace {

// The recalled colours join the board's table; the areas are shifted and their
// far corners kept on the board's edge, as far as the list has room.
void mergeColoursAndAreas(Blackboard& board, const GraphData& data, int col, int row) {
    ColourTable colours = board.colours;
    mergeColourSection(colours, data.colours);
    replaceColours(board, colours);
    for (Area a : data.areas) {
        a.first = shiftedPoint(a.first, col, row);
        a.second = shiftedPoint(a.second, col, row);
        a.second.col = std::min<std::int16_t>(a.second.col, BOARD_COLS);
        a.second.row = std::min<std::int16_t>(a.second.row, BOARD_ROWS);
        addArea(board, a);  // a full list takes no more
    }
}

// Widens stored run `index` by the run r of the same grid line.
void joinRun(Blackboard& board, int index, const SpecialRecord& r) {
    SpecialRecord run = board.specials[static_cast<std::size_t>(index)];
    if (r.from.col == r.to.col) {
        run.from.row = std::min(run.from.row, r.from.row);
        run.to.row = std::max(run.to.row, r.to.row);
    } else {
        run.from.col = std::min(run.from.col, r.from.col);
        run.to.col = std::max(run.to.col, r.to.col);
    }
    replaceSpecial(board, index, run);
}

// The special records by kind, shifted: a deleted run joins a stored run it meets,
// a symbol on a crossing that has one replaces it when the new ones win (and is
// dropped otherwise), stitches are added, unknown kinds skipped.
void mergeSpecials(Blackboard& board, const GraphData& data, int col, int row, MergePreference preference,
                   MergeOutcome& outcome) {
    const bool merging = preference != MergePreference::None;
    auto append = [&](const SpecialRecord& r) {
        if (board.canAddSpecial())
            appendSpecial(board, r);
        else
            outcome.specialsDropped = true;
    };
    for (SpecialRecord r : data.specials) {
        shiftPoints(r, col, row);
        if (isKnownKind(r.kind) && !liesOnBoard(r)) {
            ++outcome.offBoard;
            continue;
        }
        switch (r.kind) {
            case KIND_DELETED_GRID: {
                const int e = merging ? joiningRun(board, r) : -1;
                if (e < 0) append(r);
                else joinRun(board, e, r);
                break;
            }
            case KIND_SYMBOL: {
                const int s = merging ? findSymbol(board, r.at().col, r.at().row) : -1;
                if (s < 0) append(r);
                else if (preference == MergePreference::New) replaceSpecial(board, s, r);
                break;
            }
            case KIND_STITCH_PAIR:
            case KIND_STITCH:
            case KIND_FRENCH_KNOT:
            case KIND_PICOT: append(r); break;
            default: break;  // an unknown kind is skipped
        }
    }
}

// The lines, shifted; when merging, each goes through the overlap resolution with
// the fixed answers of the preference.
void mergeLines(Blackboard& board, const GraphData& data, int col, int row, MergePreference preference, int sqW,
                int sqH, MergeOutcome& outcome) {
    const bool merging = preference != MergePreference::None;
    const ResolveMode mode = preference == MergePreference::New ? ResolveMode::NewWins : ResolveMode::KeepOld;
    for (LineRecord l : data.lines) {
        shiftPoints(l, col, row);
        if (!liesOnBoard(l)) {
            ++outcome.offBoard;
            continue;
        }
        if (merging) {
            const OverlapOutcome o = resolveOverlaps(board, mode, l, -1, sqW, sqH);
            if (o.status != ResolveStatus::Add) {
                ++outcome.linesDropped;
                continue;
            }
        }
        // The capacity test before the merge settles that the lines fit; the
        // test here only guards against a resolution that split old lines.
        if (board.canAddLine())
            appendLine(board, l);
        else
            ++outcome.linesDropped;
    }
}

}  // namespace

MergeOutcome mergeGraph(Blackboard& board, const GraphData& data, int col, int row, MergePreference preference,
                        int sqW, int sqH) {
    MergeOutcome outcome;
    mergeColoursAndAreas(board, data, col, row);
    mergeSpecials(board, data, col, row, preference, outcome);
    mergeLines(board, data, col, row, preference, sqW, sqH, outcome);
    recomputeExtent(board, sqW, sqH);
    return outcome;
}

}  // namespace zib
