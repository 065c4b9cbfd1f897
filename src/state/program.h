// The program context: one value that owns everything that lives for the run.
// Every subsystem takes it (or the parts it needs) by reference; tests build one
// on an in-memory host, so no two tests share state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "areas/clipboard.h"
#include "files/program_files.h"
#include "files/menu_texts.h"
#include "files/settings.h"
#include "model/history.h"
#include "model/layout.h"
#include "model/model.h"
#include "platform/dos/dos.h"
#include "platform/gx/font.h"
#include "platform/gx/kit.h"
#include "state/rescue_copies.h"

namespace zib {

enum class DrawMode { Lines, Symbols };

// Font slots.
constexpr int TEXT_FONT = 0;
constexpr int SYMBOL_FONT = 1;

// A message for the start, and the graph file it offers to load (a recovery
// file in DOS form, "C:\RESCUE01.SPL"), empty when it offers none.
struct StartNotice {
    std::string text;
    std::string graphFile;
};

struct Program {
    Program(gx::Host& host, dos::Dos dosLayer) : kit(host), dos(std::move(dosLayer)) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    gx::Kit kit;
    dos::Dos dos;
    Settings settings;
    MenuTexts menus;
    ScreenLayout layout;
    std::array<Blackboard, 2> boards{};  // each with its colour table and areas
    // The undo and redo steps of each board, kept by runCommand.  They are held
    // apart from the boards' memory pool, which sizes only the element arrays.
    std::array<BoardHistory, 2> histories{};
    int activeBoard = 0;
    DrawMode drawMode = DrawMode::Lines;
    int currentEntry = 0;
    // One clipboard for both blackboards: a piece cut or copied on one can be
    // pasted on the other.  It lives for the run and starts empty.
    Clipboard clipboard;
    std::array<gx::Font, 2> fonts{};  // TEXT_FONT, SYMBOL_FONT
    // Each font slot keeps its own text colours, alignment and write operation
    // (the symbol font stays in exclusive-or for glyphs); selectFont swaps them.
    struct FontState {
        int fg = 15, bg = 0;
        int alignH = gx::ALIGN_LEFT, alignV = gx::ALIGN_TOP;
        int writeOp = gx::WRITE_REPLACE;
    };
    std::array<FontState, 2> fontStates{};
    int currentFont = TEXT_FONT;

    // The running binary's full host path; its directory is searched for the
    // program's own files after the current directory.
    ProgramLocation location;
    // The memory pool the budget is taken from, in bytes.
    long memoryPool = 0;
    // Messages shown one by one once the menu bar is up at the start (where the
    // last run kept unsaved work), then forgotten.
    std::vector<StartNotice> startNotices;
    // The graph (NAME.SPL on drive C:) to open into blackboard 1 once the screen is
    // up, as named on the command line; empty for none.
    std::string startGraph;
    // The graph bytes of the boards' unsaved work, made ready after every command
    // for a rescue from another thread; none when no rescue watches this run.
    std::shared_ptr<RescueCopies> rescueCopies;

    Blackboard& board() { return boards[static_cast<std::size_t>(activeBoard)]; }
    const Blackboard& board() const { return boards[static_cast<std::size_t>(activeBoard)]; }
    // The blackboard that is not active.
    Blackboard& otherBoard() { return boards[static_cast<std::size_t>(1 - activeBoard)]; }
    const Blackboard& otherBoard() const { return boards[static_cast<std::size_t>(1 - activeBoard)]; }
    BoardHistory& history() { return histories[static_cast<std::size_t>(activeBoard)]; }
    // The active board's colour table and areas; they change through the model's
    // operations on board().
    const ColourTable& colourTable() const { return board().colours; }
    const AreaList& areaList() const { return board().areas; }
    ScreenColours& screenColours() { return board().screenColours; }
};

}  // namespace zib
