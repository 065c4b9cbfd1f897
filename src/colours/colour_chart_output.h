// Where a printed colour chart goes: the laser's PCL page, the dot-matrix
// printers' lines of text and bit image, or a picture of the printed sheet for a
// PDF document.
#pragma once

#include <string>

#include "colours/colour_chart_form.h"
#include "platform/dos/dos.h"
#include "printing/page_images.h"
#include "printing/printer_output.h"
#include "printing/printer_text.h"

namespace zib {

// LaserJet II: the title, then per entry its number, its non-blank sample or glyph
// rows and its colour text, each at its position; ESC "E" at the end.  No font,
// margin or page eject is sent: the reset prints the page.
class LaserColourChartEncoder : public ColourChartConsumer {
public:
    explicit LaserColourChartEncoder(dos::OutputChannel& channel) : out_(channel) {}
    dos::Error begin(const std::string& graphName) override;
    dos::Error entry(const ColourChartEntry& entry, const Band& canvas) override;
    dos::Error end() override;

private:
    ChannelWriter out_;
};

// Dot matrix: two title lines, then one line per entry (its number, a bit image
// of 180 columns, a blank and the colour text), a form feed and ESC 64.  No line
// spacing is sent: each entry takes one line feed of the printer's own.
class DotMatrixColourChartEncoder : public ColourChartConsumer {
public:
    DotMatrixColourChartEncoder(dos::OutputChannel& channel, const PrinterSetup& printer)
        : out_(channel), form_(dotChartForm(printer)) {}
    dos::Error begin(const std::string& graphName) override;
    dos::Error entry(const ColourChartEntry& entry, const Band& canvas) override;
    dos::Error end() override;

private:
    ChannelWriter out_;
    DotChartForm form_;
};

// The printed sheet as a picture, handed to a PageSink at the end: a laser page
// at 300 dots an inch whose top is one line above the printer's top margin (the
// title's base line is the margin itself), or a strip of continuous paper at the
// resolution of the dot-matrix form's bit images.
class ColourChartPicture : public ColourChartConsumer {
public:
    ColourChartPicture(PageSink& sink, const PrinterSetup& printer);
    dos::Error begin(const std::string& graphName) override;
    dos::Error entry(const ColourChartEntry& entry, const Band& canvas) override;
    dos::Error end() override;
    const PageImage& picture() const { return page_; }

private:
    PageSink& sink_;
    PrinterSetup printer_;
    PrinterFont font_;
    Resolution resolution_;
    PageImage page_;
    int lineRows_ = 0;  // dot matrix: one line feed, 1/6 inch
    int headRow_ = 0;   // dot matrix: where the print head is
};

// The laser picture's top, above the printer's top margin.
constexpr int LASER_CHART_TOP = 50;

}  // namespace zib
