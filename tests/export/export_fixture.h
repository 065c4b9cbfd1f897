// Graphs for the export tests, built on a board and written as graph-file bytes,
// and the exported pictures read back: the SVG's paths through libxml2, the PNG's
// pixels through libpng.
#pragma once

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/colour_table.h"
#include "model/model.h"
#include "export/chart_export.h"
#include "files/graph_format.h"
#include "platform/gx/kit.h"
#include "support/png_pixels.h"
#include "support/test_files.h"

namespace exporttest {

namespace fs = std::filesystem;
using zibtest::PngImage;
using zibtest::Rgb;

inline zib::GridPoint pt(int col, int row, int position = 5) {
    return zib::GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                          static_cast<std::uint8_t>(position)};
}

// A graph made on a board, as the program would save it.
struct TestGraph {
    zib::Blackboard board;
    zib::ColourTable colours;  // put on the board when the file is written

    explicit TestGraph(int lineLimit = 3999, int specialLimit = 2000) {
        board.lineLimit = static_cast<std::int16_t>(lineLimit);
        board.specialLimit = static_cast<std::int16_t>(specialLimit);
        zib::allocateBoard(board);
    }
    TestGraph& line(zib::GridPoint a, zib::GridPoint b, int style = 0) {
        zib::appendLine(board, zib::LineRecord{a, b, static_cast<std::uint8_t>(style)});
        return *this;
    }
    TestGraph& special(const zib::SpecialRecord& r) {
        zib::appendSpecial(board, r);
        return *this;
    }
    // Adds a named colour with a screen colour; returns its index.
    int colour(const std::string& name, int screenColour) {
        const auto i = static_cast<std::size_t>(++colours.lastColour);
        colours.colourName[i] = name;
        colours.screenColour[i] = static_cast<std::int16_t>(screenColour);
        return static_cast<int>(i);
    }
    std::vector<std::uint8_t> bytes() {
        zib::replaceColours(board, colours);
        zib::recomputeExtent(board, 18, 18);
        return zib::writeGraphFile(board);
    }
};

// A picture exported from graph bytes written to a fresh directory.
struct Exported {
    zib::ExportResult result;
    fs::path dir;
    fs::path output;
    std::vector<std::uint8_t> bytes;  // the picture file, empty when none was written
};

inline zib::ExportRequest requestFor(const fs::path& dir, zib::ExportFormat format, int scale) {
    zib::ExportRequest r;
    r.graph = dir / "GRAPH.SPL";
    r.output = dir / (format == zib::ExportFormat::Svg ? "chart.svg" : "chart.png");
    r.format = format;
    r.scale = scale;
    return r;
}

inline Exported exportBytes(const std::vector<std::uint8_t>& graphBytes, zib::ExportRequest request) {
    Exported e;
    e.dir = zibtest::freshTestDirectory("zib_export");
    const zib::ExportRequest defaults = requestFor(e.dir, request.format, request.scale);
    if (request.graph.empty()) request.graph = defaults.graph;
    if (request.output.empty()) request.output = defaults.output;
    zibtest::writeBytes(request.graph, graphBytes);
    e.output = request.output;
    e.result = zib::exportChart(request);
    if (fs::exists(e.output)) e.bytes = zibtest::readBytes(e.output);
    return e;
}

inline Exported exportGraph(TestGraph& g, zib::ExportFormat format, int scale = zib::DEFAULT_EXPORT_SCALE,
                            bool wholeBoard = false, bool mono = false) {
    zib::ExportRequest r;
    r.format = format;
    r.scale = scale;
    r.wholeBoard = wholeBoard;
    r.mono = mono;
    return exportBytes(g.bytes(), r);
}

inline PngImage decodePng(const Exported& e) {
    PngImage img;
    EXPECT_TRUE(zibtest::readPng(e.bytes, img)) << e.result.message;
    return img;
}

inline Rgb rgbOf(const gx::Rgb& c) { return Rgb{c.r, c.g, c.b}; }
inline Rgb screenColour(int n) { return rgbOf(gx::defaultPalette256()[static_cast<std::size_t>(n)]); }

// Where the grid rule puts a grid point of the graph (relative to its top-left
// square) in a picture of `scale` units a square: one square of margin, grid lines
// on pixel centres, and the nine positions at the quarter points of the square.
inline double ruleX(int col, int position, int scale) {
    return scale + 0.5 + (col + 0.25 * ((position - 1) % 3 + 1)) * scale;
}
inline double ruleY(int row, int position, int scale) {
    return scale + 0.5 + (row + 0.25 * ((position - 1) / 3 + 1)) * scale;
}

// One drawing command of an SVG path: M, L, C or Z with its numbers.
struct PathCommand {
    char op = 0;
    std::vector<double> args;
};

// A <path> element of an SVG picture, with what its style says about its stroke.
struct SvgPath {
    bool stroked = false;
    bool filled = false;
    Rgb stroke;
    double width = 0;
    std::string dashes;  // stroke-dasharray, empty when solid
    double dashOffset = 0;
    std::vector<PathCommand> commands;
    // A single straight line: one move and one line.
    bool isStraightLine() const {
        return commands.size() == 2 && commands[0].op == 'M' && commands[1].op == 'L';
    }
};

// "rgb(100%,100%,33.333333%)" as 8-bit components.
inline Rgb percentRgb(const std::string& text) {
    Rgb c;
    double v[3] = {0, 0, 0};
    if (std::sscanf(text.c_str(), "rgb(%lf%%,%lf%%,%lf%%)", &v[0], &v[1], &v[2]) != 3) return c;
    auto byte = [](double pct) { return static_cast<std::uint8_t>(std::lround(pct * 255.0 / 100.0)); };
    return Rgb{byte(v[0]), byte(v[1]), byte(v[2])};
}

inline std::vector<PathCommand> parsePathData(const std::string& d) {
    std::vector<PathCommand> out;
    std::istringstream in(d);
    std::string tok;
    while (in >> tok) {
        if (std::isalpha(static_cast<unsigned char>(tok[0]))) {
            out.push_back(PathCommand{tok[0], {}});
        } else if (!out.empty()) {
            out.back().args.push_back(std::strtod(tok.c_str(), nullptr));
        }
    }
    return out;
}

inline void collectPaths(xmlNode* node, std::vector<SvgPath>& out) {
    for (xmlNode* n = node; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST "path") == 0) {
            SvgPath p;
            xmlChar* style = xmlGetProp(n, BAD_CAST "style");
            xmlChar* d = xmlGetProp(n, BAD_CAST "d");
            std::istringstream parts(style != nullptr ? reinterpret_cast<const char*>(style) : "");
            std::string part;
            while (std::getline(parts, part, ';')) {
                const std::size_t colon = part.find(':');
                if (colon == std::string::npos) continue;
                const std::string key = part.substr(0, colon), value = part.substr(colon + 1);
                if (key == "stroke" && value != "none") {
                    p.stroked = true;
                    p.stroke = percentRgb(value);
                } else if (key == "fill" && value != "none") {
                    p.filled = true;
                } else if (key == "stroke-width") {
                    p.width = std::strtod(value.c_str(), nullptr);
                } else if (key == "stroke-dasharray" && value != "none") {
                    p.dashes = value;
                } else if (key == "stroke-dashoffset") {
                    p.dashOffset = std::strtod(value.c_str(), nullptr);
                }
            }
            if (d != nullptr) p.commands = parsePathData(reinterpret_cast<const char*>(d));
            xmlFree(style);
            xmlFree(d);
            out.push_back(p);
        }
        collectPaths(n->children, out);
    }
}

// Parses an SVG document; a document that is not well-formed XML fails the test.
struct SvgPicture {
    bool parsed = false;
    double width = 0;
    double height = 0;
    int images = 0;  // <image> elements: a vector picture has none
    std::vector<SvgPath> paths;
};

inline void countImages(xmlNode* node, int& n) {
    for (xmlNode* c = node; c != nullptr; c = c->next) {
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST "image") == 0) ++n;
        countImages(c->children, n);
    }
}

inline SvgPicture parseSvg(const std::vector<std::uint8_t>& bytes) {
    SvgPicture pic;
    xmlDoc* doc = xmlReadMemory(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()),
                                "chart.svg", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    EXPECT_NE(doc, nullptr) << "the SVG is not well-formed XML";
    if (doc == nullptr) return pic;
    xmlNode* root = xmlDocGetRootElement(doc);
    pic.parsed = root != nullptr && xmlStrcmp(root->name, BAD_CAST "svg") == 0;
    if (pic.parsed) {
        for (const char* attr : {"width", "height"}) {
            xmlChar* v = xmlGetProp(root, BAD_CAST attr);
            (std::string(attr) == "width" ? pic.width : pic.height) =
                v != nullptr ? std::strtod(reinterpret_cast<const char*>(v), nullptr) : 0;
            xmlFree(v);
        }
        collectPaths(root->children, pic.paths);
        countImages(root->children, pic.images);
    }
    xmlFreeDoc(doc);
    return pic;
}

// The straight paths stroked in one colour: the lines drawn in it.
inline std::vector<SvgPath> straightLinesIn(const SvgPicture& pic, Rgb colour) {
    std::vector<SvgPath> out;
    for (const SvgPath& p : pic.paths)
        if (p.stroked && !p.filled && p.stroke == colour && p.isStraightLine()) out.push_back(p);
    return out;
}

}  // namespace exporttest
