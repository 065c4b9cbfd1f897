// The undo tests' program: commands run as the menus and the main loop run them
// (through runCommand), what an undo must put back of a board, the clicks the
// commands' dialogs take, and the row of the table of commands taken back and
// made again.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "editing/grid_tools.h"
#include "editing/undo_commands.h"
#include "editing_fixture.h"
#include "files/graph_format.h"
#include "model/history.h"
#include "support/test_files.h"

namespace editingtest {

inline zibtest::ProgramSetup undoSetup() {
    zibtest::ProgramSetup s = EditingFixture::editingSetup();
    s.configure = [](zib::Program& p) { zibtest::startOnDriveC(p); };
    return s;
}

// What an undo must put back: the graph as a save would write it, and what the
// file does not hold.
struct Observed {
    std::vector<std::uint8_t> bytes;
    std::string name;
    bool changed = false;
    std::uint64_t revision = 0;
    bool operator==(const Observed&) const = default;
};

// The bytes are shown by their count and a checksum, so two that differ show it.
inline void PrintTo(const Observed& o, std::ostream* out) {
    std::uint32_t sum = 2166136261u;  // FNV-1a
    for (std::uint8_t byte : o.bytes) sum = (sum ^ byte) * 16777619u;
    *out << o.bytes.size() << " bytes (checksum " << std::hex << sum << std::dec << "), name \"" << o.name << "\", "
         << (o.changed ? "changed" : "unchanged") << ", revision " << o.revision;
}

class UndoFixture : public EditingFixture {
public:
    UndoFixture() : EditingFixture(undoSetup()) {}

    static Observed observe(const zib::Blackboard& b) {
        return Observed{zib::writeGraphFile(b), b.graphName, b.changed, b.revision};
    }
    Observed observe() { return observe(board()); }
    zib::Blackboard& boardAt(int k) { return prog().boards[static_cast<std::size_t>(k)]; }
    const zib::BoardHistory& historyOf(int k) { return prog().histories[static_cast<std::size_t>(k)]; }

    // The grid and the status row, as an undo must draw them again.
    std::vector<std::uint8_t> viewAndStatus() const {
        std::vector<std::uint8_t> out;
        const zib::ScreenLayout& l = layout();
        for (int y = l.gridTop; y <= l.gridBottom; ++y)
            for (int x = l.gridLeft; x <= l.gridRight; ++x) out.push_back(at(x, y));
        for (int y = (l.statusRow - 1) * l.ch; y < l.statusRow * l.ch; ++y)
            for (int x = 0; x < l.screenWidth; ++x) out.push_back(at(x, y));
        return out;
    }

    zib::DialogResult run(zib::CommandFn command, int arg = 0, gx::Point press = {}) {
        zib::CommandContext context(prog());
        context.press = press;
        return zib::runCommand(context, command, arg);
    }
    zib::DialogResult undo() { return run(zib::undoCommand); }
    zib::DialogResult redo() { return run(zib::redoCommand); }

    // A left press at `from` read by the main loop, the release, and the click that
    // ends a line at `to`.
    void lineScript(gx::Point from, gx::Point to) {
        pressAt(from);
        host.release(1);
        click(to);
    }
    // A line of the current panel entry drawn as the main loop draws it, from
    // view-relative square (c1, r1) to (c2, r2).
    void drawLine(int c1, int r1, int c2, int r2) {
        lineScript(on(c1, r1), on(c2, r2));
        run(zib::gridPressTool, 0, on(c1, r1));
    }
    void typeLine(const std::string& text) { host.type(text).key(gx::KEY_ENTER); }

    // A click with a pointer line after the press and after the release, so that
    // the dialogs that read the pointer and the buttons in either order see it.
    zibtest::TestHost& clickSeen(gx::Point p) { return clickAt(p.x, p.y); }
    // The same click with nothing after the release, for a dialog that reads keys
    // next.
    zibtest::TestHost& clickBeforeKeys(gx::Point p) { return ProgramFixture::clickBeforeKeys(p.x, p.y); }
    zibtest::TestHost& rightClick() { return host.move(300, 300).press(2).move(300, 300).release(2); }

    // Marks the rectangle from position 1 of view-relative square (c1, r1) to
    // position 9 of square (c2, r2).
    void markRect(int c1, int r1, int c2, int r2) {
        clickSeen(on(c1, r1, 1));
        const gx::Point b = on(c2, r2, 9);
        host.move(b.x, b.y).move(b.x, b.y);
        clickSeen(b);
    }
    // List position k (from 1) of the area chooser.
    void chooseListedArea(int k, bool keysFollow = false) {
        const gx::Point p{19 * 8 + 4, (8 + k - 1) * 14 + 7};
        keysFollow ? clickBeforeKeys(p) : clickSeen(p);
    }
    // Panel entry e (0..26 the styles or symbols, 27 the Delete box).
    void clickPanelEntry(int e) {
        clickSeen(gx::Point{30, layout().gridTop + e * layout().entryHeight + layout().entryHeight / 2});
    }

    // FLOWER.SPL: a style-4 line, a symbol, two named colours and an area.
    void writeFlower() {
        zib::Blackboard b;
        b.lineLimit = 10;
        b.specialLimit = 10;
        zib::allocateBoard(b);
        zib::appendLine(b, zib::LineRecord{abs(0, 0, 1), abs(2, 0, 3), 4});
        zib::appendSpecial(b, zib::makeSymbol(1 + VIEW, 1 + VIEW, 3));
        zib::replaceColours(b, flowerColours());
        zib::addArea(b, zib::Area{"BUD", abs(0, 0, 1), abs(2, 1, 9)});
        zib::recomputeExtent(b, layout().sqW, layout().sqH);
        zibtest::writeBytes(dir / "FLOWER.SPL", zib::writeGraphFile(b));
    }
    // Two named colours, style 4 on the first and symbol 3 on the second.
    static zib::ColourTable flowerColours() {
        zib::ColourTable colours;
        colours.lastColour = 1;
        colours.colourName[0] = "ROSE RED";
        colours.colourName[1] = "LEAF GREEN";
        colours.screenColour[0] = 4;
        colours.screenColour[1] = 2;
        colours.styleColour[4] = 0;
        colours.symbolColour[3] = 1;
        return colours;
    }
};

// One command: what the boards hold first, the input it is given, and how it runs.
struct UndoRow {
    const char* name;
    std::function<void(UndoFixture&)> prepare;
    std::function<void(UndoFixture&)> script;
    zib::CommandFn command;
    int arg = 0;
    std::function<gx::Point(UndoFixture&)> press = nullptr;  // grid tools only
    // The command changes the other board (a transfer): the step is that board's,
    // taken back there after a switch of boards.
    bool stepOnOtherBoard = false;
};

// Parameterised cases print their names.
inline void PrintTo(const UndoRow& row, std::ostream* out) { *out << row.name; }

// Instantiated with each table of rows.
class UndoEveryCommand : public UndoFixture, public ::testing::WithParamInterface<UndoRow> {};

}  // namespace editingtest
