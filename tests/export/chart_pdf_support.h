// Chart PDFs in the export tests: a graph exported as a chart PDF, and the
// document read back with poppler's tools: its page count (pdfinfo), a page
// rendered in grey at a resolution (pdftoppm), its words with their boxes and its
// text as laid out (pdftotext).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "export/chart_export.h"
#include "export/export_fixture.h"
#include "printing/page_picture_support.h"

namespace exporttest {

inline zib::ChartPdfOptions pdfOptions(zib::Paper paper, int count, int margin = zib::DEFAULT_PAGE_MARGIN,
                                       bool mono = false) {
    zib::ChartPdfOptions o;
    o.paper = paper;
    o.count = count;
    o.marginMm = margin;
    o.mono = mono;
    return o;
}

inline Exported exportPdf(TestGraph& g, const zib::ChartPdfOptions& options) {
    zib::ExportRequest r;
    r.format = zib::ExportFormat::Pdf;
    r.pdf = options;
    r.mono = options.mono;
    Exported e = exportBytes(g.bytes(), r);
    return e;
}

inline int pdfPageCount(const fs::path& pdf) { return static_cast<int>(printtest::pdfPageSizes(pdf).size()); }

// A page in 8-bit grey, 0 black.
struct GreyPage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> grey;
    int at(int x, int y) const { return grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x]; }
};

inline GreyPage renderGrey(const fs::path& pdf, int page, int dpi) {
    GreyPage g;
    const fs::path dir = zibtest::freshTestDirectory("zib_pdfgrey");
    const std::string n = std::to_string(page);
    if (!printtest::runTool({"pdftoppm", "-gray", "-r", std::to_string(dpi), "-f", n, "-l", n, "-singlefile",
                             pdf.string(), (dir / "page").string()}))
        return g;
    const std::vector<std::uint8_t> bytes = zibtest::readBytes(dir / "page.pgm");
    zibtest::removeTestDirectory(dir);
    std::size_t i = 0;
    auto word = [&] {
        while (i < bytes.size() && std::isspace(bytes[i])) ++i;
        std::string w;
        while (i < bytes.size() && !std::isspace(bytes[i])) w += static_cast<char>(bytes[i++]);
        return w;
    };
    if (word() != "P5") return g;
    const int w = std::atoi(word().c_str()), h = std::atoi(word().c_str());
    if (std::atoi(word().c_str()) != 255) return g;
    ++i;
    if (w <= 0 || h <= 0 || i + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > bytes.size()) return g;
    g.width = w;
    g.height = h;
    g.grey.assign(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.begin() + static_cast<std::ptrdiff_t>(i) + w * h);
    return g;
}

// A word of a page and its box, in points from the page's top-left corner.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double xCentre() const { return (xMin + xMax) / 2; }
    double yCentre() const { return (yMin + yMax) / 2; }
};

inline std::vector<PdfWord> pdfWords(const fs::path& pdf, int page) {
    std::vector<PdfWord> words;
    std::string html;
    const std::string n = std::to_string(page);
    if (!printtest::runTool({"pdftotext", "-f", n, "-l", n, "-bbox", pdf.string(), "-"}, &html)) return words;
    static const std::regex WORD(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), WORD), end; it != end; ++it) {
        const std::smatch& m = *it;
        words.push_back(PdfWord{m[5].str(), std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str()),
                                std::stod(m[4].str())});
    }
    return words;
}

// The page's text as pdftotext lays it out.
inline std::string pdfLayoutText(const fs::path& pdf, int page) {
    std::string text;
    const std::string n = std::to_string(page);
    printtest::runTool({"pdftotext", "-f", n, "-l", n, "-layout", pdf.string(), "-"}, &text);
    return text;
}

}  // namespace exporttest
