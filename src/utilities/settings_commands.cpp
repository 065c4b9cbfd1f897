// The settings commands: data drive and path, printer type, view start, printer
// port or print file, display type and the capacities of the blackboards.
#include "utilities/settings_commands.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "files/budget.h"
#include "files/program_files.h"
#include "files/error_report_commands.h"
#include "model/text.h"
#include "files/settings_format.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "model/grid_coords.h"
#include "screen/view.h"

namespace zib {

namespace {

// The commands below turn the picked item number straight into a printer driver number, an index
// into the view start values or a row of the display table, so the items must stay in the order
// they are given.
constexpr int NOT_SORTED = 1;

// A chooser list in a box whose screen is kept and put back; the item number
// picked, 0 when none.
int itemChosenInBox(Program& program, int top, int left, int bottom, int right, int& selection,
                    const std::vector<std::string>& items) {
    // selection works both ways: it goes in as the item marked at the start, and on Done it is
    // read back as the item picked. Items count from 1, which leaves 0 free to mean no choice, so
    // callers must rule out 0 before they subtract 1 for an index.
    const DialogResult status = chooseInBox(program, ListBox{top, left, bottom, right}, selection, NOT_SORTED, items);
    return status == DialogResult::Done ? selection : 0;
}

// The typed number rounded to an integer (halves to even), within 16 bits.
int typedNumber(const std::string& text) { return numberAfterKey(text); }

// A label such as "Blackboard 1, Row" has 17 characters, so four blanks follow it and the values
// of all four entries start in the same column.
constexpr std::size_t VIEW_START_LABEL_WIDTH = 21;


// Compared letter for letter with the typed port, so the entries stand in capitals and without a
// colon.
constexpr std::array<const char*, 5> PRINTER_PORTS = {"LPT1", "LPT2", "LPT3", "COM1", "COM2"};

}  // namespace

std::string viewStartEntry(const std::string& label, int value) {
    std::string entry = label;
    entry.resize(VIEW_START_LABEL_WIDTH, ' ');
    return entry + numberText(value);
}

// An empty name passes this test; printerPortCommand turns it away before asking.
bool validPrintFileName(const std::string& name) {
    if (name.find_first_of("/\\:") != std::string::npos) return false;
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return name.size() <= 8;
    // Only the first dot divides the name. In LEAVES.SPL it is at 6 and 10 - 6 - 1 = 3 characters
    // follow, so the name passes; LEAVES.SPLX leaves 4 and fails.
    return dot <= 8 && name.size() - dot - 1 <= 3;
}

// The drive that ends up in the settings is the one DOS reports after the attempt, not the letter
// typed, so a refused letter leaves setting and current drive in agreement.
DialogResult dataDriveCommand(CommandContext& context, int) {
    Program& program = context.program;
    Settings& s = program.settings;
    dos::Dos& d = program.dos;
    std::string typed;
    if (inputField(program, prompt_at::NAME_FIELD, "Current drive is " + s.dataDrive + ". Enter new drive letter:", typed, "!") !=
        DialogResult::Done)
        return DialogResult::Cancelled;
    const std::string old = s.dataDrive;
    // The empty test comes first so that an empty text never reaches changeDrive. Empty or
    // refused, the old drive is selected again, and the command still goes on to refresh the path
    // and the screen.
    if (typed.empty() || d.changeDrive(typed) != dos::Error::None) d.changeDrive(old);
    const std::string current = d.currentDrive();
    if (!current.empty())
        s.dataDrive = current;
    else
        d.changeDrive(old);
    // DOS keeps a current directory for each drive, so the stored path has to be read again once
    // the drive is settled.
    d.currentDirectory(s.dataDrive, s.dataPath);
    context.requestRedraw();
    return DialogResult::Done;
}

// Settings are written only after the directory change and both read-backs have succeeded; until
// then the stored drive and path serve as the way back.
DialogResult dataPathCommand(CommandContext& context, int) {
    Program& program = context.program;
    Settings& s = program.settings;
    dos::Dos& d = program.dos;
    std::string path = s.dataPath;
    // The field starts with the present path. Leaving it unchanged or emptying it cancels before
    // DOS is asked to change anything.
    if (inputField(program, prompt_at::PATH_NAME, "Enter new path:", path, std::string(34, '!')) != DialogResult::Done || path.empty() ||
        path == s.dataPath)
        return DialogResult::Cancelled;
    // The drive change fails quietly when the path does not start with a drive
    // letter (a path from the root or from the current directory); the
    // directory change then works on the current drive.
    d.changeDrive(path.substr(0, 1));
    if (d.changeDirectory(path) == dos::Error::None) {
        // The result is read back from DOS instead of storing the typed text, because a relative
        // path would mean something else once the current directory moves. The directory goes into
        // a local first, so a failed read cannot spoil s.dataPath.
        const std::string current = d.currentDrive();
        std::string directory;
        if (!current.empty() && d.currentDirectory(current, directory) == dos::Error::None) {
            s.dataDrive = current;
            s.dataPath = directory;
            drawStatusRow(program);
            return DialogResult::Done;
        }
    }
    // Reached when either the directory change or one of the read-backs failed. The settings are
    // still the old ones, so the stored drive can be selected again.
    d.changeDrive(s.dataDrive);
    showMessage(program, " Previous path retained. ");
    drawStatusRow(program);
    return DialogResult::Cancelled;
}

DialogResult printerTypeCommand(CommandContext& context, int) {
    Program& program = context.program;
    Settings& s = program.settings;
    // The list is in the order of the printer types' numbers.
    int selection = printerDriverNumber(s.printerDriver);
    const int picked =
        itemChosenInBox(program, 5, 9, 9, 28, selection, {"9 pin dot matrix ", "24 pin dot matrix", "LaserJet II      "});
    // The carriage question is put before either setting is stored, so cancelling it leaves both
    // the printer type and the width as they were.
    if (picked == 1 || picked == 2) {
        const Answer answer = askYesNo(program, prompt_at::LOWER_LEFT, "Do you have a wide carriage printer?");
        if (answer == Answer::Cancelled) return DialogResult::Cancelled;
        s.printWidth = answer == Answer::Yes ? Carriage::Wide : Carriage::Normal;
        s.printerDriver = printerKindFromDriver(picked);
    } else if (picked == 3) {
        // The stored width is left alone, since the question is asked only for the two dot matrix
        // types.
        s.printerDriver = PrinterKind::Laser;
    }
    // Leaving the list without a pick also ends here, with nothing stored.
    return DialogResult::Done;
}

// Each accepted value is written to the settings at once, and the list is built anew on every pass
// so that it shows the change.
DialogResult viewStartCommand(CommandContext& context, int) {
    Program& program = context.program;
    Settings& s = program.settings;
    for (;;) {
        // The order must match the labels below and the row test further down: item 3 is index 2,
        // the row of blackboard 2.
        const std::array<int*, 4> values = {&s.viewStartRow[0], &s.viewStartCol[0], &s.viewStartRow[1],
                                            &s.viewStartCol[1]};
        const std::array<const char*, 4> labels = {"Blackboard 1, Row", "Blackboard 1, Col", "Blackboard 2, Row",
                                                   "Blackboard 2, Col"};
        std::vector<std::string> items;
        for (std::size_t i = 0; i < 4; ++i) items.push_back(viewStartEntry(labels[i], *values[i]));
        int selection = 0;
        const int picked = itemChosenInBox(program, 5, 29, 10, 57, selection, items);
        // Leaving the list ends the command with every value as edited.
        if (picked < 1 || picked > 4) return DialogResult::Done;
        std::string typed;
        // A cancelled or empty field only drops this one edit and returns to the list.
        if (inputField(program, prompt_at::NUMBER_FIELD, "Enter new value:", typed, "999") != DialogResult::Done || typed.empty()) continue;
        const int value = typedNumber(typed);
        // View start values count from 1, so 0 or less is ignored and the old value stays.
        if (value < 1) continue;
        // Items 1 and 3 are rows, 2 and 4 columns. Each is capped at the last position for the
        // rows or columns now visible, so the limit depends on the display type in use.
        const bool row = picked == 1 || picked == 3;
        *values[static_cast<std::size_t>(picked - 1)] = std::min(value, row ? lastViewTop(program.layout.visibleRows) : lastViewLeft(program.layout.visibleCols));
    }
}

// Two settings are involved: printerPort holds a port name, while printDestination holds where
// output goes, either that port or a file.
DialogResult printerPortCommand(CommandContext& context, int) {
    Program& program = context.program;
    Settings& s = program.settings;
    const Answer answer = askYesNo(program, prompt_at::PRINT_TO_DISK, "Print to disk?");
    if (answer == Answer::Cancelled) return DialogResult::Cancelled;
    if (answer != Answer::Yes) {
        std::string port = s.printerPort;
        if (inputField(program, prompt_at::PORT_NAME, "Enter new port:", port, "!!!!") != DialogResult::Done || port.empty()) return DialogResult::Cancelled;
        // A closing colon is dropped before the lookup, because the table has none: "LPT1:"
        // compares as "LPT1".
        if (!port.empty() && port.back() == ':') port.pop_back();
        if (std::find(PRINTER_PORTS.begin(), PRINTER_PORTS.end(), port) == PRINTER_PORTS.end()) {
            showMessage(program, "Printer port must be LPT1, LPT2, LPT3, COM1, or COM2");
            return DialogResult::Cancelled;
        }
        s.printerPort = port;
        s.printDestination = port;
        return DialogResult::Done;
    }
    std::string name = s.printerPort;
    if (inputField(program, prompt_at::PORT_NAME, "Enter the file name:", name, std::string(12, '!')) != DialogResult::Done) return DialogResult::Cancelled;
    name = trimSpacesAndTabs(name);
    // Naming the destination already in use counts as no change.
    if (name.empty() || name == s.printDestination) return DialogResult::Cancelled;
    // Names with a drive or directory are refused before the disk is touched.
    if (!validPrintFileName(name)) {
        showMessage(program, "Invalid file name");
        return DialogResult::Cancelled;
    }
    // The test open: a file that does not exist yet is created when printing starts.
    std::vector<std::uint8_t> ignored;
    // The bytes read are thrown away; only the error code matters. Any error but FileNotFound is
    // reported and keeps the old destination.
    const dos::Error err = program.dos.readFile(name, ignored);
    if (err != dos::Error::None && err != dos::Error::FileNotFound) {
        reportDiskError(program, err);
        return DialogResult::Cancelled;
    }
    // printerPort keeps its value, so the port is still offered the next time a port is asked for.
    s.printDestination = name;
    return DialogResult::Done;
}

// Everything that can be checked beforehand, the mode and both font files, is checked while the
// old display still stands. After that the colours, the type and the display change together, and
// a failed set-up undoes all three.
DialogResult displayModeCommand(CommandContext& context, int) {
    Program& program = context.program;
    Settings& s = program.settings;
    // One item a row of the display table, its names padded to the longest.
    std::vector<std::string> items;
    std::size_t nameLength = 0;
    for (const DisplayTraits& t : displayTable()) nameLength = std::max(nameLength, std::string(t.name).size());
    for (const DisplayTraits& t : displayTable()) {
        std::string name = t.name;
        name.resize(nameLength, ' ');
        items.push_back(name);
    }
    // The current type is marked, except EGA, for which no entry is.
    int selection = s.displayType == DisplayKind::EGA ? 0 : static_cast<int>(s.displayType) + 1;
    const int count = static_cast<int>(items.size());
    // The box grows with the table: one row for each item plus the two edges. With 5 items the
    // bottom is 11, which leaves rows 6 to 10 for the list.
    const int picked = itemChosenInBox(program, 5, 30, 6 + count, 31 + static_cast<int>(nameLength), selection, items);
    if (picked < 1 || picked > count) return DialogResult::Cancelled;
    // Item n is row n - 1, and the type is taken from the row's own kind field.
    const DisplayTraits& chosen = displayTable()[static_cast<std::size_t>(picked - 1)];
    const DisplayKind type = chosen.kind;
    if (!verifyDisplayType(program, type)) {
        showMessage(program, "This display mode is not available on your computer");
        return DialogResult::Cancelled;
    }
    for (const char* font : {chosen.textFontFile, chosen.symbolFontFile}) {
        if (font[0] == '\0') continue;  // the built-in 8x8 set
        if (findProgramFile(program.dos, program.location, font).empty()) {
            showMessage(program, "Font file " + std::string(font) + " cannot be found.");
            return DialogResult::Cancelled;
        }
    }
    const DisplayKind oldType = s.displayType;
    const bool wasFixed = displayTraits(oldType).fixedColours;
    // Copies, because they serve twice: as the colours to remember when entering a fixed-colour
    // type, and as the ones to put back if the set-up fails.
    const std::array<ScreenColours, 2> oldColours{program.boards[0].screenColours, program.boards[1].screenColours};
    // Only the step from free to fixed colours stores them. Between two fixed types the remembered
    // colours must survive, or the forced ones would replace them.
    if (!wasFixed && chosen.fixedColours) s.coloursOutsideMcga = oldColours;
    // The colours MCGA forced (black on dark blue) are hard to read on a 16-colour
    // screen: leaving MCGA gives the boards back the colours they had before.
    if (wasFixed && !chosen.fixedColours)
        for (std::size_t n = 0; n < 2; ++n) program.boards[n].screenColours = s.coloursOutsideMcga[n];
    // setUpDisplay is not told the type in its arguments, so the setting has to be stored before
    // the call.
    s.displayType = type;
    program.kit.hideCursor();
    program.kit.resetMouse();
    freeFonts(program);
    int mouseStatus = 0;
    if (setUpDisplay(program, mouseStatus) != 0) {
        // The new type could not be set up after all: go back to the old one.
        s.displayType = oldType;
        for (std::size_t n = 0; n < 2; ++n) program.boards[n].screenColours = oldColours[n];
        // Fonts loaded by the failed attempt are released before the old type is set up again.
        freeFonts(program);
        setUpDisplay(program, mouseStatus);
    }
    // Another display shows another number of rows and columns; both views must
    // stay on the board.
    keepViewsOnTheBoards(program);
    // A fallback needs this redraw too, since the old display has been set up afresh.
    context.requestRedraw();
    return DialogResult::Done;
}

// All four answers are gathered in copies. Cancelling any question, or exceeding the budget, drops
// them together, so the settings never hold a half-edited set.
DialogResult capacitiesCommand(CommandContext& context, int) {
    Program& program = context.program;
    Settings& s = program.settings;
    std::array<int, 2> lines = s.lines;
    std::array<int, 2> specials = s.combine;
    for (std::size_t n = 0; n < 2; ++n) {
        const std::string board = numberText(static_cast<long>(n) + 1);
        std::string typed = std::to_string(lines[n]);
        if (inputField(program, prompt_at::NUMBER_FIELD, "New line maximum for blackboard" + board + ":", typed, "99999") != DialogResult::Done)
            return DialogResult::Cancelled;
        // An emptied field keeps the old value; a number outside the range is pulled to the nearer
        // limit instead of being refused.
        if (!typed.empty()) lines[n] = std::clamp(typedNumber(typed), 0, MAX_LINE_CAPACITY);
        typed = std::to_string(specials[n]);
        if (inputField(program, prompt_at::NUMBER_FIELD, "New special maximum for blackboard" + board + ":", typed, "99999") !=
            DialogResult::Done)
            return DialogResult::Cancelled;
        if (!typed.empty()) specials[n] = std::clamp(typedNumber(typed), 0, MAX_SPECIAL_CAPACITY);
    }
    const long budget = memoryBudget(program.memoryPool);
    // Both boards draw on one budget, so a limit can only be judged when all four numbers are
    // known.
    if (!fitsBudget(budget, lines, specials)) {
        const long remaining = budgetRemaining(budget, lines, specials);
        // The remainder is below zero when the limits do not fit, hence the changed sign. A
        // remainder of -250 gives 250 / 11 = 22, the fraction being dropped.
        showMessage(program, "Limits entered are too high by about" + numberText(-remaining / 11));
        return DialogResult::Cancelled;
    }
    if (lines == s.lines && specials == s.combine) return DialogResult::Cancelled;
    s.lines = lines;
    s.combine = specials;
    showMessage(program, "New limits: blackboard 1= Lines:" + numberText(lines[0]) + " Special:" + numberText(specials[0]));
    showMessage(program, "blackboard 2= Lines:" + numberText(lines[1]) + " Special:" + numberText(specials[1]));
    showMessage(program, "To use these, run Save Settings and exit and reenter the program.");
    return DialogResult::Done;
}

}  // namespace zib
