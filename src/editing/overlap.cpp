// The overlap resolver.  The scan only records what it decides; the board is changed
// once at the end, in one pass, so a long scan costs time linear in the stored lines.
//
// Two outcomes here are this program's own choice:
//  - Same-style lines merged into a new line that is then dropped (a covers question
//    answered "N", or a question cancelled) stay on the board: merges take effect
//    only when the new line is added.  Removals and shortenings the user answered
//    for other old lines stand either way.
//  - A new line of another style that lies within an old line and reaches beyond
//    neither of its ends: "N" leaves nothing of the new line, so it is dropped
//    (status 0).  "O" keeps the parts of the old line beyond the new one: when they
//    share an end the old line is shortened, and when the new line lies strictly
//    inside, the old line is split in two around it.  A split needs one more line;
//    when the board has no room for it the new line is refused (status 0, noRoom)
//    and nothing of the old line is lost.
#include "editing/overlap.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zib {

LineEquation lineEquation(PixelPos p1, PixelPos p2) {
    LineEquation e;
    if (p1.x == p2.x) {
        e.slope = VERTICAL_SLOPE;
        e.intercept = static_cast<float>(p1.x);
        return e;
    }
    e.slope = static_cast<float>(static_cast<double>(p2.y - p1.y) / static_cast<double>(p2.x - p1.x));
    e.intercept = static_cast<float>(static_cast<double>(p1.y) - static_cast<double>(p1.x) * e.slope);
    return e;
}

namespace {

struct Removal {
    int index;
    bool merge;  // a same-style line merged into the new one
};

OverlapAnswer answerCovers(ResolveMode mode, const OverlapAsker& ask) {
    if (mode == ResolveMode::KeepOld) return {ResolveStatus::Add, 'N'};
    if (mode == ResolveMode::NewWins) return {ResolveStatus::Add, 'Y'};
    if (!ask) return {ResolveStatus::Cancelled, 0};
    OverlapAnswer a = ask(OverlapQuestion::Covers);
    a.answer = static_cast<char>(std::toupper(static_cast<unsigned char>(a.answer)));
    return a;
}

OverlapAnswer answerShorten(ResolveMode mode, const OverlapAsker& ask) {
    if (mode == ResolveMode::KeepOld) return {ResolveStatus::Add, 'N'};
    if (mode == ResolveMode::NewWins) return {ResolveStatus::Add, 'O'};
    if (!ask) return {ResolveStatus::Cancelled, 0};
    for (;;) {
        OverlapAnswer a = ask(OverlapQuestion::Shorten);
        if (a.status != ResolveStatus::Add) return a;
        a.answer = static_cast<char>(std::toupper(static_cast<unsigned char>(a.answer)));
        if (a.answer == 'N' || a.answer == 'O') return a;
    }
}

bool beyond(int lo, int hi, int a, int b) { return a > hi || b < lo; }

}  // namespace

namespace {

// What the scan decided; nothing of it is on the board yet.
struct Plan {
    ResolveStatus status = ResolveStatus::Add;
    bool noRoom = false;
    std::vector<Removal> removals;                      // in falling index order
    std::vector<std::pair<int, LineRecord>> shortened;  // index, new record
    std::vector<LineRecord> splits;                     // pieces to append
};

// An old line on the new line's own line, seen along the running coordinate (x
// for a level line, y otherwise): its lower and higher ends by geometry (a line
// stored the other way round, after a rotation, is read by its geometry) and
// where they lie.
struct Collinear {
    int a = 0, b = 0;  // running positions of the lower and the higher end
    bool fromIsLow = true;
    GridPoint lowEnd, highEnd;
};

// The scan of the board's lines against a new line: it decides, asking where the
// mode says so, what becomes of each old line the new one meets.  The new line's
// ends move with merges and shortenings; the board is only read.
class Scan {
public:
    Scan(const Blackboard& board, ResolveMode mode, LineRecord& newLine, int skipIndex, int sqW, int sqH,
         const OverlapAsker& ask)
        : board_(board), mode_(mode), newLine_(newLine), skipIndex_(skipIndex), sqW_(sqW), sqH_(sqH), ask_(ask) {
        PixelPos p1 = geometricPosition(newLine.from, sqW, sqH);
        PixelPos p2 = geometricPosition(newLine.to, sqW, sqH);
        equation_ = lineEquation(p1, p2);
        if (p2.y < p1.y || (p2.y == p1.y && p2.x < p1.x)) {
            std::swap(newLine.from, newLine.to);
            std::swap(p1, p2);
        }
        // The tests below use the new line as it was when the scan began.
        horizontal_ = equation_.slope == 0.0f;
        u1_ = std::min(along(p1), along(p2));
        u2_ = std::max(along(p1), along(p2));
        colLo_ = std::min(newLine.from.col, newLine.to.col);
        colHi_ = std::max(newLine.from.col, newLine.to.col);
        rowLo_ = std::min(newLine.from.row, newLine.to.row);
        rowHi_ = std::max(newLine.from.row, newLine.to.row);
    }

    Plan run() {
        for (int i = board_.lastLine; i >= 0; --i) {
            if (i == skipIndex_) continue;
            const LineRecord& old = board_.lines[static_cast<std::size_t>(i)];
            // Most lines lie elsewhere: the squares they span are tested first.
            if (!spansMeet(old)) continue;
            Collinear c;
            if (!overlaps(old, c)) continue;
            if (old.style == newLine_.style) {
                merge(i, c);
                continue;
            }
            const bool goOn = c.a >= u1_ && c.b <= u2_ ? covers(i) : shorten(i, old, c);
            if (!goOn) break;
        }
        return plan_;
    }

private:
    int along(PixelPos p) const { return horizontal_ ? p.x : p.y; }
    int running(const GridPoint& p) const { return along(geometricPosition(p, sqW_, sqH_)); }

    // True when the columns and the rows `old` spans meet those of the new line.
    bool spansMeet(const LineRecord& old) const {
        return !beyond(colLo_, colHi_, std::min(old.from.col, old.to.col), std::max(old.from.col, old.to.col)) &&
               !beyond(rowLo_, rowHi_, std::min(old.from.row, old.to.row), std::max(old.from.row, old.to.row));
    }

    // True when `old` lies on the new line's line and shares at least a point
    // with it; `c` then describes it.
    bool overlaps(const LineRecord& old, Collinear& c) const {
        const PixelPos q1 = geometricPosition(old.from, sqW_, sqH_);
        const PixelPos q2 = geometricPosition(old.to, sqW_, sqH_);
        const LineEquation e = lineEquation(q1, q2);
        if (e.slope != equation_.slope || e.intercept != equation_.intercept) return false;
        const int r1 = along(q1), r2 = along(q2);
        c.fromIsLow = r1 <= r2;
        c.lowEnd = c.fromIsLow ? old.from : old.to;
        c.highEnd = c.fromIsLow ? old.to : old.from;
        c.a = std::min(r1, r2);
        c.b = std::max(r1, r2);
        return !(c.a > u2_ || c.b < u1_);
    }

    // A same-style line: the merged line spans both.  An end moves out only, never
    // back in, so a line merged earlier in the scan is not cut short by a later one
    // (boards read from a file can hold overlapping lines of one style).
    void merge(int i, const Collinear& c) {
        if (c.a < u1_ && c.a < running(newLine_.from)) newLine_.from = c.lowEnd;
        if (c.b > u2_ && c.b > running(newLine_.to)) newLine_.to = c.highEnd;
        plan_.removals.push_back({i, true});
    }

    // The new line covers old line i: "Y" removes it, "N" drops the new line.
    // False when the scan ends here.
    bool covers(int i) {
        const OverlapAnswer ans = answerCovers(mode_, ask_);
        if (ans.status != ResolveStatus::Add) {
            plan_.status = ans.status;
            return false;
        }
        if (ans.answer != 'Y') {
            plan_.status = ResolveStatus::Dropped;
            return false;
        }
        plan_.removals.push_back({i, false});
        ++firmRemovals_;
        return true;
    }

    // The lines overlap in part: "N" shortens the new line (or drops it when it
    // lies within the old one), "O" shortens the old line or splits it around the
    // new one.  False when the scan ends here.
    bool shorten(int i, const LineRecord& old, const Collinear& c) {
        const OverlapAnswer ans = answerShorten(mode_, ask_);
        if (ans.status != ResolveStatus::Add) {
            plan_.status = ans.status;
            return false;
        }
        if (ans.answer == 'N') {
            if (c.a <= u1_ && c.b >= u2_) {
                plan_.status = ResolveStatus::Dropped;
                return false;
            }
            if (c.a > u1_) newLine_.to = c.lowEnd;
            else newLine_.from = c.highEnd;
            return true;
        }
        LineRecord changed = old;
        GridPoint& lowField = c.fromIsLow ? changed.from : changed.to;
        GridPoint& highField = c.fromIsLow ? changed.to : changed.from;
        if (c.a < u1_ && c.b > u2_) {
            if (!roomForSplit()) {
                plan_.status = ResolveStatus::Dropped;
                plan_.noRoom = true;
                return false;
            }
            plan_.splits.push_back(LineRecord{newLine_.to, c.highEnd, old.style});
            highField = newLine_.from;
        } else if (c.a < u1_) {
            highField = newLine_.from;
        } else {
            lowField = newLine_.to;
        }
        plan_.shortened.emplace_back(i, changed);
        return true;
    }

    // A split needs one more line.  A drawn line still needs its own slot; an
    // edited one keeps the slot of the line it replaces.
    bool roomForSplit() const {
        const int ownSlot = skipIndex_ < 0 ? 1 : 0;
        const int room = (board_.lineLimit + 1) - (board_.lastLine + 1) - ownSlot -
                         static_cast<int>(plan_.splits.size()) + firmRemovals_;
        return room >= 1;
    }

    const Blackboard& board_;
    ResolveMode mode_;
    LineRecord& newLine_;
    int skipIndex_, sqW_, sqH_;
    const OverlapAsker& ask_;
    LineEquation equation_;
    bool horizontal_ = false;
    int u1_ = 0, u2_ = 0;
    int colLo_ = 0, colHi_ = 0, rowLo_ = 0, rowHi_ = 0;
    int firmRemovals_ = 0;  // removals that stand even when the new line is dropped
    Plan plan_;
};

// Puts the plan on the board: shortened lines replaced, removed lines taken out in
// one pass, split pieces appended, and what went off and came on the screen noted.
void apply(Blackboard& board, const Plan& plan, int skipIndex, OverlapOutcome& out) {
    out.status = plan.status;
    out.noRoom = plan.noRoom;

    const bool added = out.status == ResolveStatus::Add;
    for (const auto& [index, record] : plan.shortened) {
        out.erased.push_back(board.lines[static_cast<std::size_t>(index)]);
        out.drawn.push_back(record);
        replaceLine(board, index, record);
    }
    // One pass removes every chosen line, keeping the order of the rest.
    std::vector<int> gone;
    gone.reserve(plan.removals.size());
    for (auto it = plan.removals.rbegin(); it != plan.removals.rend(); ++it)
        if (added || !it->merge) gone.push_back(it->index);
    for (const int index : gone) {
        out.erased.push_back(board.lines[static_cast<std::size_t>(index)]);
        if (skipIndex >= 0 && index < skipIndex) --out.skipIndex;
    }
    removeLines(board, gone);
    for (const LineRecord& piece : plan.splits) {
        appendLine(board, piece);
        out.drawn.push_back(piece);
    }
    out.changed = !plan.shortened.empty() || !gone.empty() || !plan.splits.empty();
}

}  // namespace

OverlapOutcome resolveOverlaps(Blackboard& board, ResolveMode resolveMode, LineRecord& newLine, int skipIndex,
                               int sqW, int sqH, const OverlapAsker& ask) {
    OverlapOutcome out;
    out.skipIndex = skipIndex;
    const Plan plan = Scan(board, resolveMode, newLine, skipIndex, sqW, sqH, ask).run();
    apply(board, plan, skipIndex, out);
    return out;
}

}  // namespace zib
