// The command line as a table: each row is an option with its argument and its
// line of help.  An option with a run function picks a way of running the program
// (the window when none is given, `--script`, `--help`...); an option that only
// qualifies one names the option it belongs to (`--shots` with `--script`).  A new
// way of running is one row and the function it runs.  A row whose name does not
// start with '-' is an operand, a word given without an option (`GRAPH.SPL`).
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace zib::app {

struct Invocation;

// What a way of running needs besides its options.
struct RunContext {
    const char* argv0 = "zib";
};

using ModeRun = int (*)(const Invocation&, const RunContext&);

struct OptionRow {
    const char* name;       // "--script"
    const char* shortName;  // "-h", or nullptr
    const char* argument;   // what follows it in the help ("FILE"), or nullptr for none
    const char* help;       // one line
    ModeRun run;            // set for an option that picks how the program runs
    const char* within;     // for a qualifying option: the option it needs, else nullptr;
                            // for an operand: the one mode it may come with besides the default
};

// Whether the row is an operand (its name is no option: "GRAPH.SPL").
bool isOperand(const OptionRow& row);

struct EnvironmentRow {
    const char* name;
    const char* help;
};

// The options given, by their long names; a flag has an empty value.
struct Invocation {
    const OptionRow* mode = nullptr;  // nullptr: the default way of running
    std::map<std::string, std::string> values;

    bool has(const std::string& name) const { return values.count(name) != 0; }
    std::string value(const std::string& name) const;
};

struct ParseResult {
    bool ok = false;
    Invocation invocation;
    std::string error;  // names the argument at fault
};

// Reads the arguments (without the program name).  An option's argument may
// follow it as the next word or after '=' (`--script=FILE`).  Refused: an unknown
// option, a missing or empty argument, an argument given to a flag, an option
// given twice, two ways of running at once, a qualifying option without the one it
// belongs to, and any word that is no option, unless the table has an operand row:
// then one such word is that operand's value, kept under the operand's name, and
// it is refused with any mode other than the default and the one the row names.
ParseResult parseCommandLine(std::span<const OptionRow> options, const std::vector<std::string>& args);

// The usage line and the options; with the environment rows, the whole help.
std::string usageText(std::span<const OptionRow> options);
std::string helpText(const std::string& summary, std::span<const OptionRow> options,
                     std::span<const EnvironmentRow> environment);

}  // namespace zib::app
