// The conversation pieces every printed output shares: the disk-file warning, the
// plotter-density question, loading the glyph file and opening and closing the
// destination, each failure shown with its message.
#pragma once

#include <memory>

#include "printing/print_setup.h"
#include "state/program.h"

namespace zib {

// Shows the disk-file warning (waiting for a key) when the set-up prints to a
// disk file.
void warnOfDiskFile(Program& program, const PrintSetup& setup);

// On a dot-matrix printer asks "Do you want to print using plotter density?:"
// ("N" preset) and keeps the answer in the set-up; false when it is cancelled.
bool askPlotterDensity(Program& program, PrintSetup& setup);

// Loads the glyph file of the set-up's printer; false (its message shown) when
// the file is missing or cannot be read.
bool loadGlyphsFor(Program& program, const PrintSetup& setup, GlyphFile& glyphs);

// Opens the set-up's destination; null (the printer message shown) when it cannot.
// While the destination is slow to take the bytes the keyboard is read, and a Q
// gives the output up (OutputChannel::whileWaiting).
std::unique_ptr<dos::OutputChannel> openPrintOutput(Program& program, const PrintSetup& setup);

// Closes the destination and shows the printer message for the job's error, or
// else for the close's; returns the error shown.
dos::Error closePrintOutput(Program& program, std::unique_ptr<dos::OutputChannel> channel, dos::Error jobError);

}  // namespace zib
