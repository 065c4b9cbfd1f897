// Exporting a graph file as a picture: the graph read as a recall into an empty
// board would read it, its extent (or the whole board) drawn by the one chart
// drawing routine onto a cairo SVG surface or, band by band, into a PNG, or cut
// into the pages of a chart PDF, and the file put in place only when all of it
// was made.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/dos/dos.h"
#include "export/chart_geometry.h"
#include "export/chart_pages.h"
#include "symbols/symbol_design.h"

namespace zib {

enum class ExportFormat { Svg, Png, Pdf };

struct ExportRequest {
    std::filesystem::path graph;   // the .SPL (or .BKS) file
    std::filesystem::path output;  // the picture to write
    ExportFormat format = ExportFormat::Svg;
    int scale = DEFAULT_EXPORT_SCALE;  // picture units (PNG pixels) a square
    bool wholeBoard = false;           // all 400 x 400 squares instead of the extent
    bool mono = false;                 // black on white
    // A PDF's paper, count and margin (its `mono` is the request's).
    ChartPdfOptions pdf;
};

struct ExportResult {
    bool ok = false;
    std::string message;            // why not, in the program's words
    std::filesystem::path subject;  // the file the message is about
};

// A PNG is at most this many pixels a side (the drawing library's own limit).
constexpr int MAX_PNG_SIDE = 32767;

// Reads graph file bytes onto a board as the export draws them: every element of
// the file, however many, with the graph's top-left square at square (0, 0), and
// the file's colour table.  A file of an earlier release, or one that is damaged
// (shorter than its counts announce, impossible counts or records), gives the
// message the recall command shows for it and false.
bool loadExportGraph(const std::vector<std::uint8_t>& bytes, Blackboard& board, std::string& message);

// The squares a picture of the graph shows: its extent, or the whole board.
ChartFrame exportFrame(const Blackboard& board, int scale, bool wholeBoard);

// The symbol designs built into the program from the design source; false (with
// the parser's message) should that source not parse.
bool builtInSymbolDesigns(const std::vector<SymbolDesign>*& designs, std::string& error);

// The picture's bytes.
std::vector<std::uint8_t> renderSvg(const Blackboard& board, const std::vector<SymbolDesign>& designs,
                                    const ChartFrame& frame, bool mono);
// The PNG is drawn in bands of `bandRows` rows (0: as many as make about 4 MiB).
// False when the picture is too large or memory ran out.
bool renderPng(const Blackboard& board, const std::vector<SymbolDesign>& designs, const ChartFrame& frame,
               bool mono, std::vector<std::uint8_t>& out, std::string& error, int bandRows = 0);

// The message for a failure reading a graph file: the disk table has no message
// for a missing file, so the recall command's own words are used, less the key it
// waits for.
std::string graphFileMessage(dos::Error error);
// The message for a failure making a picture file (or a preview's page file): a
// file being made cannot be missing, so a failure that reads so is its directory's.
std::string pictureFileMessage(dos::Error error);

// The whole export.  Nothing is written unless it succeeds.
ExportResult exportChart(const ExportRequest& request);

}  // namespace zib
