// The program-file search: where the program finds its own files (menu texts,
// settings, fonts, glyph files): the current directory, then the program's own
// directory, then the directory named by the environment variable ZIB.
#pragma once

#include <filesystem>
#include <string>

#include "platform/dos/dos.h"

namespace zib {

struct ProgramLocation {
    std::string programPath;       // the running binary, host path
    std::string programDirectory;  // its directory
};

// The host path of the file to open, or an empty path when it is found nowhere.
// Names are matched case-insensitively in each directory.
std::filesystem::path findProgramFile(const dos::Dos& dosLayer, const ProgramLocation& where,
                                      const std::string& name);

// The places the search looks in, in its order, for a message that says where a
// missing file was looked for: the current directory (in DOS form), the
// program's own directory and the directory named by ZIB.
std::string programFilePlaces(const dos::Dos& dosLayer, const ProgramLocation& where);

// A file of that name in a host directory, matched case-insensitively.
std::filesystem::path findInDirectory(const std::filesystem::path& dir, const std::string& name);

}  // namespace zib
