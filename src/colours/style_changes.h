// Changing one line style (or symbol type) into another in every element of a
// blackboard, optionally only within a rectangle of squares, and deleting every
// element of one style or symbol type.  French knots hold 15 in their style byte,
// so they follow line style 16 as the user counts it.
#pragma once

#include <optional>

#include "model/model.h"

namespace zib {

// A rectangle of squares, both corners included.
struct SquareRect {
    int lowCol = 0, lowRow = 0, highCol = 0, highRow = 0;
    bool contains(const GridPoint& p) const {
        return p.col >= lowCol && p.col <= highCol && p.row >= lowRow && p.row <= highRow;
    }
};

// The rectangle two marked corners span, whichever way round they were marked.
SquareRect squareRectBetween(const GridPoint& a, const GridPoint& b);

// Every line of style `from` and every stitch record (kinds 1, 3, 4, 5) whose
// style byte is `from` gets style `to`; with a rectangle only those whose two
// points both lie inside it.  Records keep their places.  Returns how many changed.
int changeLineStyle(Blackboard& board, int from, int to, const std::optional<SquareRect>& within);

// Every symbol of type `from` becomes type `to`; with a rectangle only those whose
// intersection lies inside it.  Returns how many changed.
int changeSymbolType(Blackboard& board, int from, int to, const std::optional<SquareRect>& within);

// Deletes every line of style `style`; the others keep their order.  Returns how
// many were deleted.
int deleteLinesOfStyle(Blackboard& board, int style);
// Deletes every stitch record (kinds 1, 3, 4, 5) whose style byte is `style`.
int deleteStitchesOfStyle(Blackboard& board, int style);
// Deletes every symbol of type `symbol`.
int deleteSymbolsOfType(Blackboard& board, int symbol);

}  // namespace zib
