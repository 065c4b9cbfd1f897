// The colour chart's printer streams and its picture.
#include "colours/colour_chart_output.h"

#include <algorithm>
#include <cmath>

namespace zib {

namespace {

constexpr std::uint8_t ESC = 27;

std::string esc(const std::string& rest) { return std::string(1, static_cast<char>(ESC)) + rest; }

std::string at(int x, int y) { return esc("*p" + std::to_string(x) + "x" + std::to_string(y) + "Y"); }

// The rows of an entry's canvas that the laser form sends and the vertical
// position of the first: a sample's rows 0 to 9 from the slot's top, a glyph's
// rows 0 to 39 from 10 dots above it.
int sentRows(const ColourChartEntry& e) { return e.symbol ? LASER_GLYPH_SENT_ROWS : LASER_SAMPLE_ROWS; }
int firstRowY(const ColourChartEntry& e) { return 50 * e.slot - (e.symbol ? 10 : 0); }
int textY(const ColourChartEntry& e) { return 50 * e.slot + 20; }

}  // namespace

// ---------------------------------------------------------------------------
// Laser

dos::Error LaserColourChartEncoder::begin(const std::string& graphName) {
    out_.add(at(70, 0));
    out_.add("Color Chart for Graph: " + graphName);
    return out_.flush();
}

dos::Error LaserColourChartEncoder::entry(const ColourChartEntry& e, const Band& canvas) {
    out_.add(at(0, textY(e)));
    out_.add(laserEntryNumber(e.number));
    const std::string rowStart = esc("*t300R") + esc("*r1A") + esc("*b" + std::to_string(canvas.rowBytes()) + "W");
    for (int r = 0; r < sentRows(e); ++r) {
        if (canvas.rowIsBlank(r)) continue;
        out_.add(at(70, firstRowY(e) + r));
        out_.add(rowStart);
        out_.add(canvas.row(r), static_cast<std::size_t>(canvas.rowBytes()));
        out_.add(esc("*rB"));
    }
    out_.add(at(400, textY(e)));
    out_.add(e.colour);
    return out_.flush();
}

dos::Error LaserColourChartEncoder::end() {
    out_.add(esc("E"));
    return out_.flush();
}

// ---------------------------------------------------------------------------
// Dot matrix

dos::Error DotMatrixColourChartEncoder::begin(const std::string& graphName) {
    out_.add("Color Chart for Graph: " + graphName);
    for (int b : {10, 13, int{' '}, 10, 10, 13}) out_.add(static_cast<std::uint8_t>(b));
    return out_.flush();
}

dos::Error DotMatrixColourChartEncoder::entry(const ColourChartEntry& e, const Band& canvas) {
    out_.add(dotMatrixEntryNumber(e.number));
    out_.add(form_.command.data(), form_.command.size());
    out_.add(static_cast<std::uint8_t>(DOT_CHART_COLUMNS % 256));
    out_.add(static_cast<std::uint8_t>(DOT_CHART_COLUMNS / 256));
    // Nine pins: byte row 0, column by column; 24 pins: the three bytes of byte
    // rows 0 to 2 of each column in turn.
    const int byteRows = form_.pins == 9 ? 1 : 3;
    for (int x = 0; x < DOT_CHART_COLUMNS; ++x)
        for (int j = 0; j < byteRows; ++j) out_.add(canvas.row(j)[x]);
    out_.add(" " + e.colour);
    out_.add(std::uint8_t{13});
    out_.add(std::uint8_t{10});
    return out_.flush();
}

dos::Error DotMatrixColourChartEncoder::end() {
    out_.add(std::uint8_t{12});
    out_.add(esc("@"));
    return out_.flush();
}

// ---------------------------------------------------------------------------
// Picture

namespace {

// Laser: the page of a chart page; dot matrix: the number's three characters,
// the bit image and a blank with 20 characters of colour text.
int pictureWidth(const PrinterSetup& printer, const PrinterFont& font, Resolution r) {
    if (printer.kind == PrinterKind::Laser) return wholePointDots(laserPageWidth(50), r.x);
    return wholePointDots(static_cast<int>(std::ceil(24 * font.cellWidth)) + DOT_CHART_COLUMNS, r.x);
}

}  // namespace

ColourChartPicture::ColourChartPicture(PageSink& sink, const PrinterSetup& printer)
    : sink_(sink), printer_(printer), font_(printerFont(printer)), resolution_(printerResolution(printer)) {
    lineRows_ = resolution_.y / 6;
}

dos::Error ColourChartPicture::begin(const std::string& graphName) {
    const std::string title = "Color Chart for Graph: " + graphName;
    if (printer_.kind == PrinterKind::Laser) {
        page_ = PageImage(pictureWidth(printer_, font_, resolution_), LASER_PAGE_HEIGHT, resolution_);
        drawPrinterText(page_, font_, 70, LASER_CHART_TOP, title);
        return dos::Error::None;
    }
    page_ = PageImage(pictureWidth(printer_, font_, resolution_), 3 * lineRows_, resolution_);
    drawPrinterText(page_, font_, 0, font_.ascent, title);
    // Line feed, carriage return, a blank, two line feeds.
    headRow_ = 3 * lineRows_;
    return dos::Error::None;
}

dos::Error ColourChartPicture::entry(const ColourChartEntry& e, const Band& canvas) {
    if (printer_.kind == PrinterKind::Laser) {
        drawPrinterText(page_, font_, 0, LASER_CHART_TOP + textY(e), laserEntryNumber(e.number));
        for (int r = 0; r < sentRows(e); ++r) {
            const int y = LASER_CHART_TOP + firstRowY(e) + r;
            for (int x = 0; x < 8 * canvas.rowBytes(); ++x)
                if ((canvas.row(r)[x / 8] & (0x80u >> (x % 8))) != 0) page_.set(70 + x, y);
        }
        drawPrinterText(page_, font_, 400, LASER_CHART_TOP + textY(e), e.colour);
        return dos::Error::None;
    }
    // The number, the bit image from where the number left the head, a blank
    // and the colour text, all on the head's line; then a line feed.
    const int pins = dotChartForm(printer_).pins;
    page_.growTo(headRow_ + std::max(lineRows_, 8 * (pins == 9 ? 1 : 3)));
    drawPrinterText(page_, font_, 0, headRow_ + font_.ascent, dotMatrixEntryNumber(e.number));
    const int imageLeft = static_cast<int>(std::lround(3 * font_.cellWidth));
    for (int j = 0; j < (pins == 9 ? 1 : 3); ++j)
        for (int x = 0; x < DOT_CHART_COLUMNS; ++x)
            for (int bit = 0; bit < 8; ++bit)
                if ((canvas.row(j)[x] & (0x80u >> bit)) != 0) page_.set(imageLeft + x, headRow_ + 8 * j + bit);
    drawPrinterText(page_, font_, imageLeft + DOT_CHART_COLUMNS, headRow_ + font_.ascent, " " + e.colour);
    headRow_ += lineRows_;
    return dos::Error::None;
}

dos::Error ColourChartPicture::end() {
    if (printer_.kind != PrinterKind::Laser)
        page_.growTo(wholePointDots(std::max(headRow_, page_.height()), resolution_.y));
    const dos::Error e = sink_.page(page_, PageLabel{0, 0, printer_.kind == PrinterKind::Laser});
    return e != dos::Error::None ? e : sink_.finish();
}

}  // namespace zib
