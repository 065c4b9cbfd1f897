// Exporting a graph file as an SVG or PNG picture.
#include "export/chart_export.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csetjmp>
#include <memory>

#include "colours/colour_section.h"
#include "export/cairo_output.h"
#include "export/chart_drawing.h"
#include "export/chart_pdf.h"
#include "export/symbol_source.h"
#include "files/error_messages.h"
#include "files/graph_format.h"
#include "model/text.h"
#include "platform/dos/dos.h"

namespace zib {

namespace {

// The square size the extent is worked out with: the VGA screen's, whose tie
// marks decide which squares a stitch reaches into.
constexpr int EXTENT_SQUARE = 18;

// About this many bytes of picture are drawn at a time into a PNG.
constexpr std::size_t PNG_BAND_BYTES = 4u << 20;

// Draws a PNG's rows band by band: each band is drawn into one image surface of the
// picture's width, moved up the picture by the surface's device offset.
class BandPainter {
public:
    BandPainter(const ChartScene& scene, int bandRows)
        : scene_(scene),
          bandRows_(bandRows),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, scene.frame.width, bandRows)) {}

    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }

    // Puts picture row y into `rgb` (three bytes a pixel).  Rows come in order.
    bool row(int y, std::uint8_t* rgb) {
        if (bandTop_ < 0 || y >= bandTop_ + bandRows_) {
            if (!paintBand(y)) return false;
        }
        const unsigned char* data = cairo_image_surface_get_data(surface_.get());
        const int stride = cairo_image_surface_get_stride(surface_.get());
        const auto* px = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y - bandTop_) * stride);
        for (int x = 0; x < scene_.frame.width; ++x) {
            const std::uint32_t p = px[x];
            rgb[3 * x] = static_cast<std::uint8_t>(p >> 16);
            rgb[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
            rgb[3 * x + 2] = static_cast<std::uint8_t>(p);
        }
        return true;
    }

private:
    bool paintBand(int top) {
        bandTop_ = top;
        cairo_surface_set_device_offset(surface_.get(), 0, -top);
        ContextPtr cr(cairo_create(surface_.get()));
        const ChartFrame& f = scene_.frame;
        // The board rows this band shows, and one more each side.
        RowWindow w;
        w.first = f.firstRow + static_cast<int>(std::floor((top - f.top) / f.square)) - 1;
        w.last = f.firstRow + static_cast<int>(std::floor((top + bandRows_ - f.top) / f.square)) + 1;
        drawChart(cr.get(), scene_, w);
        cairo_surface_flush(surface_.get());
        return cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS;
    }

    const ChartScene& scene_;
    int bandRows_;
    int bandTop_ = -1;
    SurfacePtr surface_;
};

struct PngOutput {
    std::vector<std::uint8_t>* bytes;
    bool failed = false;
};

void pngWrite(png_structp png, png_bytep data, png_size_t length) noexcept {
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    if (out->failed) return;
    try {
        out->bytes->insert(out->bytes->end(), data, data + length);
    } catch (...) {
        out->failed = true;
    }
}

void pngFlush(png_structp) noexcept {}

// Encodes the painter's rows as an 8-bit RGB PNG.  libpng reports its own failures
// by jumping back to the setjmp below, so nothing with a destructor is made
// between that point and the end.
bool encodePng(BandPainter& painter, int width, int height, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    PngOutput sink{&out};
    bool painted = true;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, pngWrite, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A chart's rows mostly repeat the row above (grid lines, flat colour), which
    // the "up" filter alone turns into runs of zeros: as small a file as trying
    // every filter on every row, in half the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < height && painted; ++y) {
        painted = painter.row(y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return painted && !sink.failed;
}

}  // namespace

std::string graphFileMessage(dos::Error error) {
    return error == dos::Error::FileNotFound ? "The graph cannot be found." : diskErrorMessage(error);
}

std::string pictureFileMessage(dos::Error error) {
    return diskErrorMessage(error == dos::Error::FileNotFound ? dos::Error::PathNotFound : error);
}

bool loadExportGraph(const std::vector<std::uint8_t>& bytes, Blackboard& board, std::string& message) {
    GraphData data;
    const GraphStatus status = readGraphFile(bytes, data);
    if (status == GraphStatus::EarlierRelease) {
        message = "This file is for an earlier release=" + numberText(data.version);
        return false;
    }
    if (status != GraphStatus::Ok) {
        // As the recall command reports a damaged file: a read past its end.
        message = diskErrorMessage(dos::Error::ReadPastEnd);
        return false;
    }
    // The board holds what the file holds, however many records that is.
    constexpr std::size_t MOST = 32767;
    board.lineLimit = static_cast<std::int16_t>(std::clamp<std::size_t>(data.lines.size(), 1, MOST) - 1);
    board.specialLimit = static_cast<std::int16_t>(std::min(data.specials.size() + 1, MOST));
    allocateBoard(board);
    for (const LineRecord& l : data.lines) appendLine(board, l);
    // A recall skips an unknown kind too.
    for (const SpecialRecord& s : data.specials)
        if (isKnownKind(s.kind)) appendSpecial(board, s);
    ColourTable colours;
    mergeColourSection(colours, data.colours);
    replaceColours(board, colours);
    recomputeExtent(board, EXTENT_SQUARE, EXTENT_SQUARE);
    return true;
}

ChartFrame exportFrame(const Blackboard& board, int scale, bool wholeBoard) {
    if (wholeBoard) return chartFrame(0, 0, BOARD_COLS, BOARD_ROWS, scale);
    if (board.extentTop < 0 || board.hasNoElements()) return chartFrame(0, 0, 0, 0, scale);
    return chartFrame(board.extentLeft, board.extentTop, extentCols(board), extentRows(board), scale);
}

bool builtInSymbolDesigns(const std::vector<SymbolDesign>*& designs, std::string& error) {
    static std::vector<SymbolDesign> parsed;
    static std::string parseError;
    static const bool ok = parseSymbolDesign(std::string(symbolDesignSource()), parsed, parseError);
    designs = &parsed;
    error = parseError;
    return ok;
}

std::vector<std::uint8_t> renderSvg(const Blackboard& board, const std::vector<SymbolDesign>& designs,
                                    const ChartFrame& frame, bool mono) {
    std::vector<std::uint8_t> out;
    {
        SurfacePtr surface(cairo_svg_surface_create_for_stream(appendBytes, &out, frame.width, frame.height));
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
        {
            ContextPtr cr(cairo_create(surface.get()));
            // Its user units are the PNG's pixels: strokes are put on the same pixel
            // grid, so that a renderer shows the same whole pixels the PNG holds.
            drawChart(cr.get(), ChartScene{board, designs, frame, mono, true});
        }
        cairo_surface_finish(surface.get());
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) out.clear();
    }
    return out;
}

bool renderPng(const Blackboard& board, const std::vector<SymbolDesign>& designs, const ChartFrame& frame,
               bool mono, std::vector<std::uint8_t>& out, std::string& error, int bandRows) {
    out.clear();
    if (frame.width > MAX_PNG_SIDE || frame.height > MAX_PNG_SIDE) {
        error = "The picture would be " + std::to_string(frame.width) + " by " + std::to_string(frame.height) +
                " pixels, more than " + std::to_string(MAX_PNG_SIDE) + " a side; choose a smaller --scale.";
        return false;
    }
    const ChartScene scene{board, designs, frame, mono, true};
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 4;
    if (bandRows <= 0)
        bandRows = static_cast<int>(std::clamp<std::size_t>(PNG_BAND_BYTES / rowBytes, 1,
                                                            static_cast<std::size_t>(frame.height)));
    BandPainter painter(scene, bandRows);
    if (!painter.ok() || !encodePng(painter, frame.width, frame.height, out)) {
        out.clear();
        error = "There is not enough memory for the picture.";
        return false;
    }
    return true;
}

ExportResult exportChart(const ExportRequest& request) {
    ExportResult result;
    std::vector<std::uint8_t> bytes;
    result.subject = request.graph;
    if (const dos::Error err = dos::readHostFile(request.graph, bytes); err != dos::Error::None) {
        result.message = graphFileMessage(err);
        return result;
    }
    Blackboard board;
    if (!loadExportGraph(bytes, board, result.message)) return result;
    const std::vector<SymbolDesign>* designs = nullptr;
    if (!builtInSymbolDesigns(designs, result.message)) return result;

    result.subject = request.output;
    const ChartFrame frame = exportFrame(board, request.scale, request.wholeBoard);
    std::vector<std::uint8_t> picture;
    if (request.format == ExportFormat::Pdf) {
        ChartPdfOptions options = request.pdf;
        options.mono = request.mono;
        std::string name = request.graph.stem().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (!renderChartPdf(board, *designs, name, options, picture, result.message)) return result;
    } else if (request.format == ExportFormat::Svg) {
        picture = renderSvg(board, *designs, frame, request.mono);
        if (picture.empty()) {
            result.message = "There is not enough memory for the picture.";
            return result;
        }
    } else if (!renderPng(board, *designs, frame, request.mono, picture, result.message)) {
        return result;
    }
    if (const dos::Error err = dos::writeHostFileSafely(request.output, picture); err != dos::Error::None) {
        result.message = pictureFileMessage(err);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace zib
