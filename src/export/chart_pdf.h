// A chart to stitch from, as a PDF document at the fabric's count: a first page
// with the whole chart small and the chart pages drawn and numbered on it, the
// key pages, then the chart pages, each with its row and column numbers every ten
// squares, its place in the chart and the graph name, and the two rows and
// columns it repeats from its neighbours shaded.  Everything is drawn by the
// export's one chart drawing routine onto cairo's PDF surface.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/chart_geometry.h"
#include "export/chart_key.h"
#include "export/chart_pages.h"
#include "model/model.h"
#include "symbols/symbol_design.h"

namespace zib {

// What the document holds: the chart's squares, its key and its pages.
struct ChartPdfPlan {
    ChartFrame chart;          // the squares of the design, at the drawing routine's 20 units a square
    std::vector<KeyEntry> key;
    int keyRowsPerPage = 0;
    ChartPageLayout layout;
};

// The plan for a board holding a graph; nothing (and the reason) for a graph
// without elements or paper without room for the grid.
std::optional<ChartPdfPlan> chartPdfPlan(const Blackboard& board, const ChartPdfOptions& options, std::string& error);

// The text at the top of the key: the design's size in squares and in inches at
// the count, by the design-area report's arithmetic.
std::string designSizeText(int cols, int rows, int count);

// The text of a chart page's place ("page 3 of 8, rows 1–140, columns 95–190").
std::string pagePlaceText(const ChartPage& page, int totalPages);

// The document's bytes; false (with the reason) when there is nothing to chart,
// no room for it, or the drawing failed.
bool renderChartPdf(const Blackboard& board, const std::vector<SymbolDesign>& designs, const std::string& graphName,
                    const ChartPdfOptions& options, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace zib
