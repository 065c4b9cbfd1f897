// The start-up load of the settings and menu texts.
#include "core/settings_load.h"

#include <vector>

#include "files/program_files.h"
#include "files/menu_file.h"
#include "files/settings_format.h"
#include "screen/display.h"

namespace zib {

void settleDisplayType(Program& p) {
    DisplayKind& type = p.settings.displayType;
    if (verifyDisplayType(p, type)) return;
    for (DisplayKind candidate : {DisplayKind::VGA, DisplayKind::MCGA, DisplayKind::EGA}) {
        if (verifyDisplayType(p, candidate)) {
            type = candidate;
            return;
        }
    }
    p.kit.host().consoleLine("Your computer cannot use EGA, MCGA, or VGA display modes that the program needs.");
}

namespace {

// The name of a program file for a message: its DOS name when it lies on a drive
// (the current directory is searched first), else its host path; the bare name
// when it was found nowhere.
std::string fileNameForMessage(const Program& p, const std::filesystem::path& found, const std::string& name) {
    if (found.empty()) return name;
    if (p.dos.exists(name)) {
        std::string dir;
        p.dos.currentDirectory("", dir);
        return dir.size() <= 3 ? dir + name : dir + "\\" + name;
    }
    return found.string();
}

}  // namespace

bool loadSettings(Program& p) {
    for (auto& b : p.boards) setExtent(b, -1, -1, -1, -1);
    p.settings = Settings{};
    for (auto& b : p.boards) b.screenColours = ScreenColours{};

    // Menu texts.  A failure here also skips the settings file.
    bool failed = false;
    const std::filesystem::path dat = findProgramFile(p.dos, p.location, "ZIB.DAT");
    std::vector<std::uint8_t> bytes;
    if (dat.empty() || dos::readHostFile(dat, bytes) != dos::Error::None || !readMenuFile(bytes, p.menus)) {
        p.kit.host().consoleLine("Error reading file " + fileNameForMessage(p, dat, "ZIB.DAT"));
        p.kit.host().consoleLine("It was looked for in " + programFilePlaces(p.dos, p.location) +
                                 ". Hit any key to continue.");
        failed = true;
    }

    // Settings file.
    if (!failed) {
        const std::filesystem::path prm = findProgramFile(p.dos, p.location, "ZIB.PRM");
        if (!prm.empty()) {
            std::array<ScreenColours, 2> colours{p.boards[0].screenColours, p.boards[1].screenColours};
            if (dos::readHostFile(prm, bytes) == dos::Error::None) {
                readSettingsFile(bytes, p.settings, colours);
                p.boards[0].screenColours = colours[0];
                p.boards[1].screenColours = colours[1];
                p.settings.settingsFileFound = true;
                // The display is not set up yet: the view's first square is kept on
                // the board here, and the whole view once the layout is known.
                for (std::size_t b = 0; b < 2; ++b)
                    setViewOrigin(p.boards[b], p.settings.viewStartRow[b] - 1, p.settings.viewStartCol[b] - 1, 1, 1);
            } else {
                p.kit.host().consoleLine("Error reading file " + prm.string());
            }
        }
    }

    p.settings.printDestination = p.settings.printerPort;
    p.settings.dataDrive = p.dos.currentDrive();
    p.settings.startDrive = p.settings.dataDrive;
    p.dos.currentDirectory(p.settings.dataDrive, p.settings.dataPath);
    p.settings.startPath = p.settings.dataPath;

    settleDisplayType(p);
    if (displayTraits(p.settings.displayType).fixedColours) {
        p.settings.coloursOutsideMcga = {p.boards[0].screenColours, p.boards[1].screenColours};
        p.boards[0].screenColours = ScreenColours{0, 1, 1};
        p.boards[1].screenColours = p.boards[0].screenColours;
    }
    return !failed;
}

}  // namespace zib
