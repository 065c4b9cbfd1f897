// Event scripts for headless runs: one event per line (move, press, release, click,
// rclick, key, type, wait, shot), parsed into the single events the runner hands
// out, each remembering the script line it came from.
#pragma once

#include <string>
#include <vector>

#include "platform/gx/input_script.h"

namespace zib::host {

using EventKind = gx::ScriptEventKind;
using ScriptEvent = gx::ScriptEvent;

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
