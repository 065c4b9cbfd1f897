// Event scripts for headless runs: one event per line (move, press, release, click,
// rclick, key, type, wait, shot), parsed into the single events the runner hands
// out, each remembering the script line it came from.
#pragma once

#include <string>
#include <vector>

namespace zib::host {

enum class EventKind { Move, Press, Release, Key, Wait, Shot };

struct ScriptEvent {
    EventKind kind = EventKind::Wait;
    int a = 0;  // x, button bit (1 left, 2 right), key code or milliseconds
    int b = 0;  // y
    std::string name;  // shot file name
    int line = 0;      // the script line it came from, counted from 1
    bool lastOfLine = true;  // a line is taken when its last event is
};

struct EventScript {
    std::vector<ScriptEvent> events;
    int lineCount = 0;  // lines that hold an event
};

struct ScriptParseResult {
    bool ok = true;
    int errorLine = 0;  // the first line that cannot be parsed
    std::string message;
};

// The key code a `key` line names: a printable character as itself, or one of
// Enter Escape Backspace Tab Space Delete Insert Home End PgUp PgDn Up Down Left
// Right F1..F10 Ctrl+Up Ctrl+Down Ctrl+Left Ctrl+Right, or Ctrl+A..Ctrl+Z (character
// codes 1 to 26).  -1 for anything else.
int keyCodeFromName(const std::string& name);

ScriptParseResult parseEventScript(const std::string& text, EventScript& out);

}  // namespace zib::host
