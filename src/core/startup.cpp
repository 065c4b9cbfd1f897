// Start-up and shut-down: the memory budget, the settings load, allocation of the
// element arrays, per-board resets, display set-up, the banner, the main loop and
// the orderly end.
#include "core/startup.h"

#include <string>
#include <vector>

#include "files/budget.h"
#include "platform/gx/keys.h"
#include "core/main_loop.h"
#include "core/settings_load.h"
#include "files/file_commands.h"
#include "model/history.h"
#include "model/text.h"
#include "menus/menu_bar.h"
#include "screen/command.h"
#include "screen/dialogs.h"
#include "screen/display.h"

namespace zib {

namespace {

// The banner stays up this long unless a key is pressed.
constexpr std::uint32_t BANNER_MS = 2000;


// Keys typed before a message appears must not answer it: type-ahead is thrown
// away before every wait.
void waitForKey(Program& p) {
    p.kit.discardKeys();
    p.kit.waitKey();
}

void waitForEnter(Program& p) {
    p.kit.discardKeys();
    while (p.kit.waitKey() != gx::KEY_ENTER) {
    }
}

// A number as the adjustment report writes it: a leading blank (or minus) and a
// trailing blank.
std::string reportNumber(int v) { return numberText(v) + " "; }

// Fits the four limits into the budget and reports a lowering on the console.
void applyMemoryBudget(Program& p) {
    std::array<int, 2> lines{p.settings.lines[0], p.settings.lines[1]};
    std::array<int, 2> specials{p.settings.combine[0], p.settings.combine[1]};
    const bool adjusted = fitLimitsToBudget(memoryBudget(p.memoryPool), lines, specials);
    p.settings.lines = lines;
    p.settings.combine = specials;
    for (int b = 0; b < 2; ++b) {
        p.boards[static_cast<std::size_t>(b)].lineLimit = static_cast<std::int16_t>(lines[static_cast<std::size_t>(b)]);
        p.boards[static_cast<std::size_t>(b)].specialLimit =
            static_cast<std::int16_t>(specials[static_cast<std::size_t>(b)]);
    }
    if (!adjusted) return;
    gx::Host& h = p.kit.host();
    h.consoleLine("Blackboard line limits are set too high.");
    h.consoleLine("They are adjusted to: lines" + reportNumber(lines[0]) + " and" + reportNumber(lines[1]) +
                  " other stitches" + reportNumber(specials[0]) + " and" + reportNumber(specials[1]));
    h.consoleLine("Press Enter to continue");
    waitForEnter(p);
}

// Opens the graph named on the command line into blackboard 1, under the error
// handler like any command.  The board then holds the file as it is, so the open
// is no step to undo: the history starts from the opened graph.
void openStartGraph(Program& p) {
    p.kit.showCursor();
    CommandContext context(p);
    runCommand(context, openGraphCommand, 0);
    p.kit.hideCursor();
    BoardHistory& history = p.histories[0];
    BoardHistory fresh;
    fresh.stepLimit = history.stepLimit;
    fresh.byteLimit = history.byteLimit;
    history = std::move(fresh);
    noteSavedState(history, p.boards[0]);
}

void shutDown(Program& p) {
    freeFonts(p);
    p.kit.setMode(false);
}


}  // namespace

int runProgram(Program& p) {
    gx::Host& host = p.kit.host();

    // 1. The graphics reserve goes back to the system before anything else.
    const long poolBefore = p.memoryPool;
    if (poolBefore < GRAPHICS_RESERVE) {
        host.consoleLine("Not enough memory available. Hit any key to continue.");
        waitForKey(p);
        return EXIT_START_FAILED;
    }
    p.memoryPool = poolBefore - GRAPHICS_RESERVE;

    // 2. Settings and menu texts.  Without the menu texts no command, not even
    // Exit, could be reached: the console says what is missing and the run ends.
    if (!loadSettings(p)) {
        waitForKey(p);
        return EXIT_NO_MENU_TEXTS;
    }

    // 3, 4. Fit the capacities into the budget.
    applyMemoryBudget(p);

    // 5, 6. Allocate the element arrays once for the run; both boards start empty.
    for (auto& b : p.boards) allocateBoard(b);

    // 7. Per-board resets (colour tables and areas too); board 0 is left active.
    for (auto& b : p.boards) clearGraph(b);
    p.activeBoard = 0;

    // 8. Display.
    int mouseStatus = 0;
    const int status = setUpDisplay(p, mouseStatus);
    if (status != 0) {
        host.consoleLine("gxSetMode error: " + std::to_string(status));
        shutDown(p);
        return EXIT_START_FAILED;
    }
    if (mouseStatus != 0) {
        p.kit.setMode(false);
        p.kit.beep();
        host.consoleLine("mouse driver not present.");
        host.consoleLine("press Enter to continue");
        waitForKey(p);
        shutDown(p);
        return EXIT_START_FAILED;
    }

    // 9. Banner for up to two seconds or a key, then the menu bar and the loop.
    const ScreenColours& c = p.screenColours();
    writeTextAt(p, TEXT_FONT, c.menuFore, c.menuBack, 1, 1, std::string(80, ' '));
    writeTextAt(p, TEXT_FONT, c.menuFore, c.menuBack, 1, 1, std::string(6, ' ') + PROGRAM_NAME + ", version " + PROGRAM_VERSION);
    p.kit.discardKeys();
    p.kit.startTimer(BANNER_MS);
    while (p.kit.timerMillis() < BANNER_MS) {
        if (p.kit.pollKey() != gx::KEY_NONE) break;
    }
    drawMenuBar(p);
    // The graph named on the command line goes into blackboard 1 first; a kept
    // graph offered below then finds the next empty board.
    if (!p.startGraph.empty()) openStartGraph(p);
    // Messages for the start (where the last run kept unsaved work), each once.
    // A notice of a kept graph offers to load it, as Load Graph would.
    if (!p.startNotices.empty()) {
        p.kit.showCursor();
        for (std::size_t i = 0; i < p.startNotices.size(); ++i) {
            const StartNotice& notice = p.startNotices[i];
            showMessage(p, notice.text);
            const int target = rescuedGraphBoard(p);
            if (notice.graphFile.empty() || target < 0) continue;
            const std::string file = notice.graphFile.substr(notice.graphFile.find_last_of('\\') + 1);
            if (askYesNo(p, 9, 20, "Load " + file + " into blackboard " + std::to_string(target + 1) + "?") != Answer::Yes) continue;
            CommandContext context(p);
            runCommand(context, loadStartGraphCommand, static_cast<int>(i));
        }
        p.kit.hideCursor();
        p.startNotices.clear();
    }
    // What saves that did not end left behind.
    p.kit.showCursor();
    offerUnfinishedSaves(p);
    p.kit.hideCursor();
    runMainLoop(p);
    p.kit.hideCursor();
    p.kit.resetMouse();

    // 10. Shut down.
    shutDown(p);
    return 0;
}

}  // namespace zib
