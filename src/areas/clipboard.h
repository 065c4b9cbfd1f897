// The clipboard: a rectangular piece of a graph held in memory with positions
// relative to the rectangle's first corner, shared by both blackboards.  Cut and
// copy fill it from a marked rectangle; paste places it at a square through the
// same rules as drawing (the overlap resolver with the new lines winning, equal
// specials and symbols overwritten in place, deleted runs merged).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "areas/membership.h"
#include "areas/not_stored.h"
#include "model/layout.h"
#include "model/model.h"

namespace zib {

constexpr int CLIPBOARD_SIZE = 201;

// Entry kinds.
constexpr std::int16_t CLIP_LINE = 0;
constexpr std::int16_t CLIP_SPECIAL = 1;  // special kinds 1, 3, 4, 5
constexpr std::int16_t CLIP_SYMBOL = 2;
constexpr std::int16_t CLIP_SEGMENT = 3;  // a deleted grid-line run

constexpr const char* CLIP_LINES_LEFT_OUT = "Not all lines were copied to clipboard.";
constexpr const char* CLIP_SPECIALS_LEFT_OUT = "Not all special figures were copied to clipboard.";
constexpr const char* CLIP_SYMBOLS_LEFT_OUT = "Not all symbols were copied to clipboard.";
constexpr const char* CLIP_SEGMENTS_LEFT_OUT = "Not all deleted grid lines were copied to clipboard.";
constexpr const char* PASTE_NO_ROOM_LINES = "not enough room left to draw lines";
constexpr const char* PASTE_NO_ROOM_SPECIALS = "not enough room left to draw special stitches";
constexpr const char* PASTE_ACTIVATE_PROMPT = "Activate the clipboard by clicking the left button";
constexpr const char* PASTE_POSITION_PROMPT = "Position the clipboard and click the left button";
constexpr const char* PASTE_MOVED_TOO_FAR = "the mouse moved too far.";

// One element of the piece.  Offsets are from the first corner of the rectangle
// it was copied from; a kind uses only some fields and the others keep whatever
// an earlier entry left in them.
struct ClipEntry {
    std::int16_t entryKind = CLIP_LINE;
    std::int16_t specialKind = 0;   // CLIP_SPECIAL: the record's kind
    std::uint8_t pairIndex = 0;     // CLIP_SPECIAL: the record's pair index
    std::int16_t firstCol = 0;      // `from` (a symbol's `at`) less the first corner
    std::int16_t firstRow = 0;
    std::uint8_t firstPosition = 0;
    std::int16_t secondCol = 0;     // `to` less the first corner (not for symbols)
    std::int16_t secondRow = 0;
    std::uint8_t secondPosition = 0;
    std::uint8_t style = 0;         // the line style, or a symbol's type
};

struct Clipboard {
    std::array<ClipEntry, CLIPBOARD_SIZE> entries{};
    int lastEntry = -1;  // -1 when empty

    int count() const { return lastEntry + 1; }
    bool full() const { return lastEntry >= CLIPBOARD_SIZE - 1; }
    const ClipEntry& entry(int i) const { return entries[static_cast<std::size_t>(i)]; }
};

enum class ClipAction { Cut, Copy };

struct CopyOutcome {
    // The "Not all ... were copied" messages, each at most once, in the order the
    // scan met a member that found no room.
    std::vector<std::string> messages;
    int removed = 0;  // elements a cut took off the board
};

// Empties the clipboard and fills it with the board's elements inside the
// rectangle: lines from the last to the first, then the special records from the
// last to the first.  A cut removes every element it copied.
CopyOutcome copyToClipboard(Blackboard& board, Clipboard& clipboard, const Corners& corners, ClipAction action,
                            const ScreenLayout& layout);

enum class PasteRoom { Fits, TooManyLines, TooManySpecials };

// Whether the board has room for every line and every other entry of the piece.
PasteRoom checkPasteRoom(const Blackboard& board, const Clipboard& clipboard);

// An entry placed with its first corner at square (col, row), absolute.  Lines
// and specials keep the stored positions inside squares.
LineRecord clipLineAt(const ClipEntry& entry, int col, int row);
SpecialRecord clipSpecialAt(const ClipEntry& entry, int col, int row);

struct PlaceOutcome {
    // -1 when elements already on the board were replaced or changed (the view
    // needs a redraw), else 0.
    int changedFlag = 0;
    // Symbols that were on the board where the piece put new ones, as they were:
    // drawing each once more with exclusive-or takes it off the screen.
    std::vector<SpecialRecord> replacedSymbols;
    // Entries that were not stored: a line the overlap resolver refused (splitting
    // an old line needed room the board lacked), or a record that found the board
    // full.  The piece drawn on the screen then differs from the board.
    NotStored dropped;
    // Entries the anchor put off the board, left out.
    int offBoard = 0;
};

// Places every entry of the clipboard with its first corner at square (col, row).
PlaceOutcome placeClipboard(Blackboard& board, const Clipboard& clipboard, int col, int row,
                            const ScreenLayout& layout);

}  // namespace zib
