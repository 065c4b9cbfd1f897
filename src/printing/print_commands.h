// The print command (menu 5, item 1): the conversation around a print job.
#pragma once

#include "screen/command.h"
#include "printing/band_consumer.h"

namespace zib {

// Prints the active blackboard's chart on the printer of the settings, to its
// port or to the print-to-disk file.
DialogResult printChartCommand(CommandContext& context, int arg);

// The keyboard as the job's stop check: a Q (either case) stops the job.  Each
// check that reads the keyboard empties the type-ahead buffer after its key.  The
// keyboard is read at the first check and then at most every 50 ms, so a long
// job stays quick while a Q is still seen at once, and the window keeps showing.
// Once a Q is seen every later check says stop.
class KeyboardStop : public StopCheck {
public:
    explicit KeyboardStop(Program& program) : program_(program) {}
    bool stopRequested() override;
    // Whether a Q has been seen, without reading the keyboard.
    bool stopped() const { return stopped_; }

private:
    Program& program_;
    bool readOnce_ = false;
    bool stopped_ = false;
    long long lastReadMs_ = 0;
};

}  // namespace zib
