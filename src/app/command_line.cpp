// Reading the command line against its table, and the usage and help texts
// made from the same table.
#include "app/command_line.h"

#include <algorithm>
#include <cstring>

namespace zib::app {

namespace {

// Parsing takes two passes over a table of option rows. The first matches the words from left to
// right, collecting values and at most one mode. The second checks the rows tied to a mode, so the
// mode may come before or after them on the command line. The first error ends the parse with its
// message, and ok is set only once both passes succeed. Operand rows are skipped here, so a bare
// word equal to an operand's name is still taken as its value.
const OptionRow* findOption(std::span<const OptionRow> options, const std::string& word) {
    for (const OptionRow& row : options) {
        if (isOperand(row)) continue;
        if (word == row.name || (row.shortName != nullptr && word == row.shortName)) return &row;
    }
    return nullptr;
}

const OptionRow* findOperand(std::span<const OptionRow> options) {
    for (const OptionRow& row : options)
        if (isOperand(row)) return &row;
    return nullptr;
}

// Four spaces stand in for a missing short name, the width of "-x, ", which keeps the long names
// aligned.
std::string shown(const OptionRow& row) {
    std::string text = row.shortName != nullptr ? std::string(row.shortName) + ", " : std::string("    ");
    text += row.name;
    if (row.argument != nullptr) text += std::string(" ") + row.argument;
    return text;
}

ParseResult failure(std::string error) {
    ParseResult r;
    r.error = std::move(error);
    return r;
}

}  // namespace

bool isOperand(const OptionRow& row) { return row.name[0] != '-'; }

// An option given without an argument is stored with an empty value, so an empty result does not
// prove the option absent.
std::string Invocation::value(const std::string& name) const {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
}

ParseResult parseCommandLine(std::span<const OptionRow> options, const std::vector<std::string>& args) {
    ParseResult result;
    Invocation& inv = result.invocation;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        std::string name = word;
        std::string attached;
        bool hasAttached = false;
        // Only words starting with "--" are split, and at the first '=': "--out=a=b" gives "--out"
        // and "a=b". An operand containing '=' stays whole.
        if (const auto eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = word.substr(0, eq);
            attached = word.substr(eq + 1);
            hasAttached = true;
        }
        const OptionRow* row = findOption(options, name);
        if (row == nullptr) {
            if (!word.empty() && word[0] == '-') return failure("unknown option " + word);
            const OptionRow* operand = findOperand(options);
            // Only the table's first operand row is ever filled, so a second bare word fails here.
            if (operand == nullptr || inv.has(operand->name) || word.empty())
                return failure("unexpected argument " + word);
            inv.values[operand->name] = word;
            continue;
        }
        if (inv.has(row->name)) return failure(std::string(row->name) + " is given twice");
        std::string value;
        if (row->argument != nullptr) {
            if (hasAttached) {
                value = attached;
            } else if (i + 1 < args.size()) {
                // The next word is consumed whatever it begins with, even a dash.
                value = args[++i];
            }
            // Catches a missing last word, an empty word and "--name=" alike.
            if (value.empty()) return failure(std::string(row->name) + " needs " + row->argument);
        } else if (hasAttached) {
            return failure(std::string(row->name) + " takes no argument");
        }
        if (row->run != nullptr) {
            if (inv.mode != nullptr)
                return failure(std::string(inv.mode->name) + " and " + row->name + " cannot be used together");
            // The mode points into the caller's table, which must outlive the result.
            inv.mode = row;
        }
        // Keyed by the row's name, so the short and long forms count as the same option in the
        // duplicate check.
        inv.values[row->name] = value;
    }
    for (const OptionRow& row : options) {
        if (row.within == nullptr || !inv.has(row.name)) continue;
        if (isOperand(row)) {
            // An operand is also accepted with no mode at all, whereas an option with within set
            // needs exactly that mode.
            if (inv.mode != nullptr && std::strcmp(inv.mode->name, row.within) != 0)
                return failure(std::string(inv.mode->name) + " takes no " + row.name);
            continue;
        }
        if (inv.mode == nullptr || std::strcmp(inv.mode->name, row.within) != 0)
            return failure(std::string(row.name) + " needs " + row.within);
    }
    result.ok = true;
    return result;
}

std::string usageText(std::span<const OptionRow> options) {
    std::string text = "usage: zib [OPTION]...";
    for (const OptionRow& row : options)
        if (isOperand(row)) text += std::string(" [") + row.name + "]";
    text += "\n\nOptions:\n";
    std::size_t width = 0;
    for (const OptionRow& row : options) width = std::max(width, shown(row).size());
    for (const OptionRow& row : options) {
        const std::string left = shown(row);
        // With a width of 12, a 9-character entry gets 5 spaces, so the help column starts two
        // past the longest entry.
        text += "  " + left + std::string(width - left.size() + 2, ' ') + row.help + "\n";
    }
    return text;
}

std::string helpText(const std::string& summary, std::span<const OptionRow> options,
                     std::span<const EnvironmentRow> environment) {
    std::string text = usageText(options);
    // The first blank line is the one usageText puts before "Options:", so the summary lands
    // between the usage line and the options.
    text.insert(text.find("\n\n") + 2, summary + "\n\n");
    text += "\nEnvironment:\n";
    std::size_t width = 0;
    for (const EnvironmentRow& row : environment) width = std::max(width, std::strlen(row.name));
    for (const EnvironmentRow& row : environment) {
        text += std::string("  ") + row.name + std::string(width - std::strlen(row.name) + 2, ' ') + row.help + "\n";
    }
    return text;
}

}  // namespace zib::app
