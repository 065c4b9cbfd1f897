// The save-settings and load-palette commands.
#include "files/program_files.h"
#include "files/catalogue_commands.h"
#include "files/file_commands.h"
#include "files/error_report_commands.h"
#include "files/palette_format.h"
#include "files/settings_format.h"
#include "screen/dialogs.h"

namespace zib {

DialogResult saveSettingsCommand(CommandContext& context, int) {
    Program& program = context.program;
    // MCGA shows colours of its own instead of the boards' screen colours; the
    // colours kept for the other displays are the ones that are the user's.
    const std::array<ScreenColours, 2> colours =
        displayTraits(program.settings.displayType).fixedColours
            ? program.settings.coloursOutsideMcga
            : std::array<ScreenColours, 2>{program.boards[0].screenColours, program.boards[1].screenColours};
    // Written whole beside the old file and then put in its place, so a failure
    // never leaves a half-written ZIB.PRM.
    if (const dos::Error err = program.dos.writeFileSafely("ZIB.PRM", writeSettingsFile(program.settings, colours));
        err != dos::Error::None) {
        reportDiskError(program, err);
        return DialogResult::Cancelled;
    }
    discardKeys(program);
    return DialogResult::Done;
}

DialogResult loadPaletteCommand(CommandContext& context, int) {
    Program& program = context.program;
    Settings& s = program.settings;
    if (!displayTraits(s.displayType).loadsPalette) {
        showMessage(program, "This command can not be used with the current display type");
        return DialogResult::Cancelled;
    }
    s.paletteName.clear();
    std::string name;
    chooseGraph(program, "VPL", name);
    if (name.empty()) return DialogResult::Cancelled;
    const std::filesystem::path path = findProgramFile(program.dos, program.location, name + ".VPL");
    if (path.empty()) {
        showMessage(program, "Palette file could not be found");
        return DialogResult::Cancelled;
    }
    std::vector<std::uint8_t> bytes;
    if (const dos::Error err = dos::readHostFile(path, bytes); err != dos::Error::None) {
        reportDiskError(program, err);
        return DialogResult::Cancelled;
    }
    Palette palette;
    // A file that ends before the colours its header announces is a read past
    // the end of the file.
    if (!readPaletteFile(bytes, palette)) {
        reportDiskError(program, dos::Error::ReadPastEnd);
        return DialogResult::Cancelled;
    }
    s.palette = palette;
    s.paletteName = name;
    return DialogResult::Done;
}

}  // namespace zib
