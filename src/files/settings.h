// The settings values that live for the run: read from ZIB.PRM at start-up,
// changed by the settings commands and written by the save-settings command.
// The screen colours that ZIB.PRM also holds live in each Blackboard.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/layout.h"
#include "model/model.h"
#include "printing/printer_model.h"

namespace zib {

struct Settings {
    // Typed here; the settings file keeps them as CRTTYPE=EGA/VGA/MCGA, the paper
    // width in inches (8, 13) and the printer type's number (1, 2, 3).
    DisplayKind displayType = DisplayKind::VGA;
    Carriage printWidth = Carriage::Normal;
    PrinterKind printerDriver = PrinterKind::NinePin;
    std::string printerPort = "LPT1";
    std::string printDestination = "LPT1";
    std::array<int, 2> viewStartRow{20, 20};  // 1-based
    std::array<int, 2> viewStartCol{20, 20};
    std::array<int, 2> lines{DEFAULT_LINE_LIMIT, DEFAULT_LINE_LIMIT};           // LINES1, LINES2
    std::array<int, 2> combine{DEFAULT_SPECIAL_LIMIT, DEFAULT_SPECIAL_LIMIT};   // COMBINE1, COMBINE2
    std::string dataDrive;   // "C"
    std::string dataPath;    // "C:\\GRAPHS"
    std::string startDrive;
    std::string startPath;
    std::string paletteName;
    std::array<std::uint8_t, 768> palette{};  // red, green, blue of colours 0..255
    bool settingsFileFound = false;
    // MCGA forces its own screen colours on both boards; these are the boards'
    // colours from before the display last became MCGA, given back when it stops
    // being MCGA (those of ZIB.PRM when the run started on MCGA).
    std::array<ScreenColours, 2> coloursOutsideMcga{};
};

}  // namespace zib
