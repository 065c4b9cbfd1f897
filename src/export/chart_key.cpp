// Gathering a chart's key from its records, and the sample of each entry.
#include "export/chart_key.h"

#include <array>
#include <map>
#include <utility>

#include "export/chart_drawing.h"

namespace zib {

namespace {

// A point of the sample, by its square counted from the sample's first.
GridPoint point(int col, int row, int position) {
    return GridPoint{static_cast<std::int16_t>(KEY_SAMPLE_FIRST + col), static_cast<std::int16_t>(KEY_SAMPLE_FIRST + row),
                     static_cast<std::uint8_t>(position)};
}

// Any kind without a case of its own falls to Symbol, so chartKey has to leave out the records
// that are neither stitch nor symbol before it asks.
KeyKind kindOfSpecial(int kind) {
    switch (kind) {
        case KIND_STITCH: return KeyKind::Stitch;
        case KIND_STITCH_PAIR: return KeyKind::StitchPair;
        case KIND_FRENCH_KNOT: return KeyKind::FrenchKnot;
        case KIND_PICOT: return KeyKind::Picot;
        default: return KeyKind::Symbol;
    }
}

}  // namespace

std::vector<KeyEntry> chartKey(const Blackboard& board) {
    // Kept by kind and style, which is the order the key lists them in.
    std::map<std::pair<KeyKind, int>, KeyEntry> found;
    auto add = [&](KeyKind kind, int style, int colourEntry) {
        // The first record of a kind and style makes a default entry with count 0, so the
        // increment below is right from the start. The colour is written again by each record, and
        // the last one's stays.
        KeyEntry& e = found[{kind, style}];
        e.kind = kind;
        e.style = style;
        e.colourEntry = colourEntry;
        ++e.count;
    };
    // lastLine and lastSpecial are the indexes of the last records, not counts, hence the <= in
    // both loops.
    for (int i = 0; i <= board.lastLine; ++i) {
        const LineRecord& l = board.lines[static_cast<std::size_t>(i)];
        add(KeyKind::Line, l.style, lineColourEntry(board.colours, l));
    }
    for (int i = 0; i <= board.lastSpecial; ++i) {
        const SpecialRecord& s = board.specials[static_cast<std::size_t>(i)];
        // This test must come before kindOfSpecial, which would count a deleted grid line as a
        // symbol.
        if (!isStitchKind(s.kind) && s.kind != KIND_SYMBOL) continue;
        add(kindOfSpecial(s.kind), s.style, specialColourEntry(board.colours, s));
    }
    std::vector<KeyEntry> key;
    key.reserve(found.size());
    // The map compares kind first and style second, so the order of the KeyKind enumerators is the
    // order of the key. Moving one there reorders the printed list.
    for (const auto& [where, entry] : found) key.push_back(entry);
    return key;
}

std::string keyEntryName(const KeyEntry& e) {
    const std::string n = std::to_string(e.style + 1);
    switch (e.kind) {
        case KeyKind::Line: return "Line style " + n;
        case KeyKind::Stitch: return "Stitch, line style " + n;
        case KeyKind::StitchPair: return "Stitch pair, line style " + n;
        // A knot or Picot drawn with another glyph than its own says which.
        case KeyKind::FrenchKnot: return e.style == FRENCH_KNOT_GLYPH ? "French knot" : "French knot, glyph " + n;
        case KeyKind::Picot: return e.style == PICOT_GLYPH ? "Picot stitch" : "Picot stitch, glyph " + n;
        case KeyKind::Symbol: return "Symbol " + n;
    }
    return n;
}

std::string keyColourName(const ColourTable& colours, int entry) {
    // An unassigned entry is -1. The table's own last index and the array size are both checked,
    // so a lastColour beyond the array cannot lead to a read past its end.
    if (entry < 0 || entry > colours.lastColour || entry >= COLOUR_TABLE_SIZE) return "no color assigned";
    return colours.colourName[static_cast<std::size_t>(entry)];
}

void keySampleBoard(const KeyEntry& e, const ColourTable& colours, Blackboard& sample) {
    sample.lineLimit = 0;
    sample.specialLimit = 1;
    allocateBoard(sample);
    replaceColours(sample, colours);
    const auto style = static_cast<std::uint8_t>(e.style);
    // Lines and stitches run along the sample a quarter of a square above its
    // middle; glyphs sit by its centre.
    switch (e.kind) {
        case KeyKind::Line:
            // Positions 7 and 9 are the lower left and lower right points of a square, so the line
            // runs from 0.25 to 3.75 squares across at 0.75 down.
            appendLine(sample, LineRecord{point(0, 0, 7), point(KEY_SAMPLE_COLS - 1, 0, 9), style});
            break;
        case KeyKind::Stitch:
            // The stitch ends a square earlier than the line, at 2.75 squares, because its tie
            // mark reaches a third of a square past the end point's square. That puts the tip at
            // 3.33, inside the four squares. Ending in the last square it would be cut off.
            appendSpecial(sample, makeStitchRecord(KIND_STITCH, 1, point(0, 0, 7), point(KEY_SAMPLE_COLS - 2, 0, 9), style));
            break;
        case KeyKind::StitchPair:
            appendSpecial(sample,
                          makeStitchRecord(KIND_STITCH_PAIR, 1, point(0, 0, 7), point(KEY_SAMPLE_COLS - 1, 0, 9), style));
            break;
        case KeyKind::FrenchKnot:
            // A knot has one point, given as both ends. Position 9 of the second square lies at
            // 1.75 across and 0.75 down, a quarter square from the centre each way.
            appendSpecial(sample, makeStitchRecord(KIND_FRENCH_KNOT, 1, point(1, 0, 9), point(1, 0, 9), style));
            break;
        case KeyKind::Picot:
            appendSpecial(sample, makeStitchRecord(KIND_PICOT, 1, point(1, 0, 9), point(1, 0, 9), style));
            break;
        case KeyKind::Symbol:
            // A symbol sits on a crossing, here the middle one of the 4 by 2 sample, board
            // crossing (3, 2).
            appendSpecial(sample, makeSymbol(KEY_SAMPLE_FIRST + KEY_SAMPLE_COLS / 2, KEY_SAMPLE_FIRST + KEY_SAMPLE_ROWS / 2,
                                             e.style));
            break;
    }
}

}  // namespace zib
