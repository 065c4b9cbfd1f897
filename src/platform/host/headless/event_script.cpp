// The event-script parser: blank lines and lines starting with '#' are skipped;
// every other line must be one of the event forms, or the whole script is refused
// with the number of the first line that is not.
#include "platform/host/headless/event_script.h"

#include <cctype>
#include <sstream>
#include <utility>

#include "platform/gx/keys.h"

namespace zib::host {

namespace {

// Turns script text into a flat list of events in one pass, line by line. Each line is split into
// words, the first word picks the form, and small helpers check the numbers, buttons, key names
// and file names. One line may add several events, all carrying its line number, and the last is
// marked so that a reader of the list can tell when the line is finished. The output is filled as
// parsing goes, and a refusal empties it again.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool parseInt(const std::string& text, int& value) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. A sign is not a digit, so negative numbers are refused.
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

int buttonBit(const std::string& word) {
    if (word == "left") return 1;
    if (word == "right") return 2;
    return 0;
}

// A shot name is a plain file name ending in ".png", so it lands in the shots
// directory and nowhere else.
bool validShotName(const std::string& name) {
    // More than four characters means something must stand before the extension; it also keeps the
    // substr start in range. Case is ignored, so "A.PNG" passes.
    if (name.size() <= 4 || lower(name.substr(name.size() - 4)) != ".png") return false;
    if (name[0] == '.') return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
    }
    return true;
}

}  // namespace

int keyCodeFromName(const std::string& name) {
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        // A single character keeps its case: "A" gives 65 and "a" gives 97. The blank, 32, is left
        // out and has to be named as "space".
        return c > 32 && c < 127 ? c : -1;
    }
    static const std::pair<const char*, int> NAMES[] = {
        {"enter", gx::KEY_ENTER},       {"escape", gx::KEY_ESCAPE},     {"backspace", gx::KEY_BACKSPACE},
        {"tab", gx::KEY_TAB},           {"space", gx::KEY_SPACE},       {"delete", gx::KEY_DELETE},
        {"insert", gx::KEY_INSERT},     {"home", gx::KEY_HOME},         {"end", gx::KEY_END},
        {"pgup", gx::KEY_PGUP},         {"pgdn", gx::KEY_PGDN},         {"up", gx::KEY_UP},
        {"down", gx::KEY_DOWN},         {"left", gx::KEY_LEFT},         {"right", gx::KEY_RIGHT},
        {"ctrl+up", gx::KEY_CTRL_UP},   {"ctrl+down", gx::KEY_CTRL_DOWN}, {"ctrl+left", gx::KEY_CTRL_LEFT},
        {"ctrl+right", gx::KEY_CTRL_RIGHT},
    };
    const std::string l = lower(name);
    for (const auto& [n, code] : NAMES) {
        if (l == n) return code;
    }
    // Ctrl with a letter gives its control character (1 to 26), as on the PC.
    if (l.size() == 6 && l.compare(0, 5, "ctrl+") == 0 && l[5] >= 'a' && l[5] <= 'z') return l[5] - 'a' + 1;
    if (l.size() >= 2 && l[0] == 'f') {
        int n = 0;
        // "f10" parses to 10 and gives KEY_F1 + 9. This relies on the function key codes being
        // consecutive.
        if (parseInt(l.substr(1), n) && n >= 1 && n <= 10) return gx::KEY_F1 + n - 1;
    }
    return -1;
}

ScriptParseResult parseEventScript(const std::string& text, EventScript& out) {
    out = EventScript{};
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++lineNo;
        // getline leaves the carriage return of a CRLF ending, which would otherwise make a "type"
        // line fail its character check.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::vector<std::string> w = words(raw);
        if (w.empty() || w[0][0] == '#') continue;

        auto add = [&](EventKind kind, int a = 0, int b = 0, std::string name = {}) {
            out.events.push_back(ScriptEvent{kind, a, b, std::move(name), lineNo, false});
        };
        const std::string& verb = w[0];
        int x = 0, y = 0;
        bool ok = true;
        if (verb == "move" || verb == "click" || verb == "rclick") {
            ok = w.size() == 3 && parseInt(w[1], x) && parseInt(w[2], y);
            if (ok) {
                // The move comes first so that the button changes at the new place. "click 10 20"
                // becomes Move 10,20, then Press 1, then Release 1.
                add(EventKind::Move, x, y);
                if (verb != "move") {
                    const int bit = verb == "click" ? 1 : 2;
                    add(EventKind::Press, bit);
                    add(EventKind::Release, bit);
                }
            }
        } else if (verb == "press" || verb == "release") {
            // Zero stands for both a wrong word count and an unknown button.
            const int bit = w.size() == 2 ? buttonBit(w[1]) : 0;
            ok = bit != 0;
            if (ok) add(verb == "press" ? EventKind::Press : EventKind::Release, bit);
        } else if (verb == "key") {
            const int code = w.size() == 2 ? keyCodeFromName(w[1]) : -1;
            ok = code >= 0;
            if (ok) add(EventKind::Key, code);
        } else if (verb == "type") {
            // The text is the rest of the line after "type " exactly, blanks included.
            const std::size_t at = raw.find("type");
            const std::string rest = raw.size() > at + 5 ? raw.substr(at + 5) : std::string();
            ok = raw.size() > at + 4 && raw[at + 4] == ' ' && !rest.empty();
            for (unsigned char c : rest) {
                if (c < 32 || c > 126) ok = false;
            }
            if (ok) {
                for (unsigned char c : rest) add(EventKind::Key, c);
            }
        } else if (verb == "wait") {
            ok = w.size() == 2 && parseInt(w[1], x);
            if (ok) add(EventKind::Wait, x);
        } else if (verb == "shot") {
            ok = w.size() == 2 && validShotName(w[1]);
            if (ok) add(EventKind::Shot, 0, 0, w[1]);
        } else {
            ok = false;
        }
        if (!ok) {
            out = EventScript{};
            return {false, lineNo, "script line " + std::to_string(lineNo) + " cannot be parsed: " + raw};
        }
        // Every accepted form has added at least one event, so back() exists here. A new form must
        // keep to that.
        out.events.back().lastOfLine = true;
        ++out.lineCount;
    }
    return {};
}

}  // namespace zib::host
