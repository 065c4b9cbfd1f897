// What every PDF output shares, whichever makes the document: which print
// destinations name a PDF file, and page sizes in points.
#include <cctype>

#include "printing/pdf_pages.h"

namespace zib {

bool namesPdfFile(const std::string& destination) {
    if (destination.size() < 4) return false;
    std::string end = destination.substr(destination.size() - 4);
    for (char& c : end) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return end == ".PDF";
}

double pointsFor(int dots, int dpi) { return dpi > 0 ? dots * 72.0 / dpi : 0; }

}  // namespace zib
