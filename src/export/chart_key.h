// The key of a chart: every line style, stitch kind and symbol a graph uses, how
// many of each it holds and the colour each is assigned, with a one-element
// board that shows a sample of it.
#pragma once

#include <string>
#include <vector>

#include "model/model.h"

namespace zib {

enum class KeyKind { Line, Stitch, StitchPair, FrenchKnot, Picot, Symbol };

struct KeyEntry {
    KeyKind kind = KeyKind::Line;
    int style = 0;        // the line style, the knot's or Picot's glyph, or the symbol type
    int count = 0;        // records of it in the graph
    int colourEntry = -1; // index into the colour table, or -1
    bool operator==(const KeyEntry&) const = default;
};

// The entries in the order lines, stitches, stitch pairs, French knots, Picot
// stitches, symbols, each by style; deleted grid lines are no stitch and have none.
std::vector<KeyEntry> chartKey(const Blackboard& board);

// What the key calls an entry ("Line style 5", "Symbol 12", "French knot"), style
// numbers counted from 1 as the panel shows them.
std::string keyEntryName(const KeyEntry& entry);

// The entry's colour name from the table, or "no color assigned".
std::string keyColourName(const ColourTable& colours, int entry);

// The sample's squares across and down, from board square (KEY_SAMPLE_FIRST,
// KEY_SAMPLE_FIRST): off the board's tenth lines, so its grid is all thin.
constexpr int KEY_SAMPLE_COLS = 4;
constexpr int KEY_SAMPLE_ROWS = 2;
constexpr int KEY_SAMPLE_FIRST = 1;

// A board holding one element of the entry in the sample's squares, with the
// graph's colour table, to be drawn by the chart's own routine.
void keySampleBoard(const KeyEntry& entry, const ColourTable& colours, Blackboard& sample);

}  // namespace zib
