// Replacing and deleting the elements of one line style or symbol type.
#include "colours/style_changes.h"

#include <algorithm>

namespace zib {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Removes the specials that match in one pass: the same result as removing them
// one by one from the last to the first.
template <typename Match>
int removeSpecialsWhere(Blackboard& board, Match match) {
    std::vector<int> doomed;
    for (int i = 0; i <= board.lastSpecial; ++i)
        if (match(board.specials[at(i)])) doomed.push_back(i);
    removeSpecials(board, doomed);
    return static_cast<int>(doomed.size());
}

}  // namespace

SquareRect squareRectBetween(const GridPoint& a, const GridPoint& b) {
    return SquareRect{std::min<int>(a.col, b.col), std::min<int>(a.row, b.row), std::max<int>(a.col, b.col),
                      std::max<int>(a.row, b.row)};
}

int changeLineStyle(Blackboard& board, int from, int to, const std::optional<SquareRect>& within) {
    const auto inside = [&](const GridPoint& a, const GridPoint& b) {
        return !within || (within->contains(a) && within->contains(b));
    };
    int changed = 0;
    for (int i = 0; i <= board.lastLine; ++i) {
        LineRecord line = board.lines[at(i)];
        if (line.style != from || !inside(line.from, line.to)) continue;
        line.style = static_cast<std::uint8_t>(to);
        replaceLine(board, i, line);
        ++changed;
    }
    for (int i = 0; i <= board.lastSpecial; ++i) {
        SpecialRecord s = board.specials[at(i)];
        if (!isStitchKind(s.kind) || s.style != from || !inside(s.from, s.to)) continue;
        s.style = static_cast<std::uint8_t>(to);
        replaceSpecial(board, i, s);
        ++changed;
    }
    return changed;
}

int changeSymbolType(Blackboard& board, int from, int to, const std::optional<SquareRect>& within) {
    int changed = 0;
    for (int i = 0; i <= board.lastSpecial; ++i) {
        SpecialRecord s = board.specials[at(i)];
        if (s.kind != KIND_SYMBOL || s.symbol() != from || (within && !within->contains(s.at()))) continue;
        s.symbol() = static_cast<std::uint8_t>(to);
        replaceSpecial(board, i, s);
        ++changed;
    }
    return changed;
}

int deleteLinesOfStyle(Blackboard& board, int style) {
    // Removed in one pass: the same result as removing them one by one from the
    // last to the first, without moving the rest once per deleted line.
    std::vector<int> doomed;
    for (int i = 0; i <= board.lastLine; ++i)
        if (board.lines[at(i)].style == style) doomed.push_back(i);
    removeLines(board, doomed);
    return static_cast<int>(doomed.size());
}

int deleteStitchesOfStyle(Blackboard& board, int style) {
    return removeSpecialsWhere(board, [style](const SpecialRecord& s) { return isStitchKind(s.kind) && s.style == style; });
}

int deleteSymbolsOfType(Blackboard& board, int symbol) {
    return removeSpecialsWhere(board,
                               [symbol](const SpecialRecord& s) { return s.kind == KIND_SYMBOL && s.symbol() == symbol; });
}

}  // namespace zib
