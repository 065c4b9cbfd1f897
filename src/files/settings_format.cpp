// Reading and writing ZIB.PRM.
#include "files/settings_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "files/list_input.h"
#include "model/text.h"
#include "model/text.h"
#include "model/grid_coords.h"

namespace zib {

namespace {

constexpr const char* KEY_CRTTYPE = "CRTTYPE=";
constexpr const char* KEY_PRINTWIDTH = "PRINTWIDTH=";
constexpr const char* KEY_DRIVER = "PRINTER DRIVER=";
constexpr const char* KEY_PORT = "PORT=";
constexpr std::array<std::array<const char*, 3>, 2> KEY_COLOURS = {{
    {"COLOR PROJ 1 MENU FORE=", "COLOR PROJ 1 MENU BACK=", "COLOR PROJ 1 LINE     ="},
    {"COLOR PROJ 2 MENU FORE=", "COLOR PROJ 2 MENU BACK=", "COLOR PROJ 2 LINE     ="},
}};
constexpr std::array<const char*, 2> KEY_VIEW_ROW = {"VIEW PROJ 1 ROW=", "VIEW PROJ 2 ROW="};
constexpr std::array<const char*, 2> KEY_VIEW_COL = {"VIEW PROJ 1 COL=", "VIEW PROJ 2 COL="};
constexpr std::array<const char*, 2> KEY_LINES = {"LINES1=", "LINES2="};
constexpr std::array<const char*, 2> KEY_COMBINE = {"COMBINE1=", "COMBINE2="};

constexpr std::size_t CRTTYPE_CHARS = 4;
constexpr std::size_t PORT_CHARS = 20;
constexpr int MAX_COLOUR = 255;
constexpr char END_OF_FILE_MARK = 0x1A;

bool startsWith(const std::string& text, const char* key) { return text.rfind(key, 0) == 0; }

std::string after(const std::string& text, const char* key) { return text.substr(std::strlen(key)); }

int clampTo(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

std::int16_t colourValue(const std::string& rest) {
    return static_cast<std::int16_t>(clampTo(numberAfterKey(rest), 0, MAX_COLOUR));
}

std::string numberLine(const char* key, long value) { return std::string(key) + numberText(value) + " "; }

// The text values are kept without trailing blanks and come from the list input
// in one of two forms.  From an unquoted item a value holds no comma and no
// end-of-file mark, and written as it stands (quotes inside it included) it reads
// back the same.  From a quoted item it holds no quote but may hold a comma or an
// end-of-file mark, either of which would change it on reading when written bare
// (a comma would even start another setting); written as a quoted item it reads
// back the same.  Line ends cannot be in a value read from the file and are never
// written.
std::string textLine(const char* key, const std::string& value) {
    const bool quoted = value.find_first_of(std::string(",") + END_OF_FILE_MARK) != std::string::npos ||
                        trimRight(value) != value;
    std::string line = key;
    for (const char c : value)
        if (c != '\r' && c != '\n' && !(quoted && c == '"')) line.push_back(c);
    return quoted ? '"' + line + '"' : line;
}

}  // namespace

int numberAfterKey(const std::string& text) {
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && (text[p] == ' ' || text[p] == '\t')) ++p;
    bool negative = false;
    if (p < n && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    double value = 0;
    bool digits = false;
    while (p < n && text[p] >= '0' && text[p] <= '9') {
        value = value * 10 + (text[p] - '0');
        digits = true;
        ++p;
    }
    if (p < n && text[p] == '.') {
        ++p;
        double scale = 0.1;
        while (p < n && text[p] >= '0' && text[p] <= '9') {
            value += (text[p] - '0') * scale;
            scale /= 10;
            digits = true;
            ++p;
        }
    }
    if (!digits) return 0;
    if (negative) value = -value;
    // Limited before rounding so that an absurd number cannot overflow the conversion.
    value = std::max(-32768.0, std::min(32767.0, value));
    return roundHalfEven(value);
}

void readSettingsFile(const std::vector<std::uint8_t>& bytes, Settings& s, std::array<ScreenColours, 2>& colours) {
    ListReader reader(bytes);
    std::string item;
    while (reader.next(item)) {
        if (startsWith(item, KEY_CRTTYPE)) {
            // Any name but those of the display table is read as VGA.
            const std::string name = trimRight(after(item, KEY_CRTTYPE).substr(0, CRTTYPE_CHARS));
            if (!parseDisplayName(name, s.displayType)) s.displayType = DisplayKind::VGA;
            continue;
        }
        if (startsWith(item, KEY_PRINTWIDTH)) {
            s.printWidth = carriageFromInches(numberAfterKey(after(item, KEY_PRINTWIDTH)));
            continue;
        }
        if (startsWith(item, KEY_DRIVER)) {
            s.printerDriver = printerKindFromDriver(numberAfterKey(after(item, KEY_DRIVER)));
            continue;
        }
        if (startsWith(item, KEY_PORT)) {
            // Trailing blanks name no port; without them the value also reads back
            // the same after save settings (an unquoted item loses them).
            s.printerPort = trimRight(after(item, KEY_PORT).substr(0, PORT_CHARS));
            continue;
        }
        for (std::size_t b = 0; b < 2; ++b) {
            if (startsWith(item, KEY_COLOURS[b][0])) colours[b].menuFore = colourValue(after(item, KEY_COLOURS[b][0]));
            if (startsWith(item, KEY_COLOURS[b][1])) colours[b].menuBack = colourValue(after(item, KEY_COLOURS[b][1]));
            if (startsWith(item, KEY_COLOURS[b][2])) colours[b].line = colourValue(after(item, KEY_COLOURS[b][2]));
            // A view start outside the board would put the view origin off it.
            if (startsWith(item, KEY_VIEW_ROW[b]))
                s.viewStartRow[b] = clampTo(numberAfterKey(after(item, KEY_VIEW_ROW[b])), 1, BOARD_ROWS);
            if (startsWith(item, KEY_VIEW_COL[b]))
                s.viewStartCol[b] = clampTo(numberAfterKey(after(item, KEY_VIEW_COL[b])), 1, BOARD_COLS);
            // Capacities size the element arrays: never negative.  One beyond what
            // the capacities command accepts is lowered by start-up, which reports it.
            if (startsWith(item, KEY_LINES[b]))
                s.lines[b] = std::max(numberAfterKey(after(item, KEY_LINES[b])), 0);
            if (startsWith(item, KEY_COMBINE[b]))
                s.combine[b] = std::max(numberAfterKey(after(item, KEY_COMBINE[b])), 0);
        }
    }
}

std::vector<std::uint8_t> writeSettingsFile(const Settings& s, const std::array<ScreenColours, 2>& colours) {
    std::vector<std::string> lines;
    lines.push_back(textLine(KEY_CRTTYPE, displayName(s.displayType)));
    lines.push_back(numberLine(KEY_PRINTWIDTH, carriageInches(s.printWidth)));
    lines.push_back(numberLine(KEY_DRIVER, printerDriverNumber(s.printerDriver)));
    lines.push_back(textLine(KEY_PORT, s.printerPort));
    for (std::size_t b = 0; b < 2; ++b) {
        lines.push_back(numberLine(KEY_COLOURS[b][0], colours[b].menuFore));
        lines.push_back(numberLine(KEY_COLOURS[b][1], colours[b].menuBack));
        lines.push_back(numberLine(KEY_COLOURS[b][2], colours[b].line));
    }
    for (std::size_t b = 0; b < 2; ++b) {
        lines.push_back(numberLine(KEY_VIEW_ROW[b], s.viewStartRow[b]));
        lines.push_back(numberLine(KEY_VIEW_COL[b], s.viewStartCol[b]));
    }
    for (std::size_t b = 0; b < 2; ++b) lines.push_back(numberLine(KEY_LINES[b], s.lines[b]));
    for (std::size_t b = 0; b < 2; ++b) lines.push_back(numberLine(KEY_COMBINE[b], s.combine[b]));
    std::vector<std::uint8_t> out;
    for (const std::string& line : lines) {
        out.insert(out.end(), line.begin(), line.end());
        out.push_back('\r');
        out.push_back('\n');
    }
    return out;
}

}  // namespace zib
