// Page pictures in the printing tests: the pages a job makes, PNG files read
// back, and PDF documents rendered back with poppler's pdftoppm and measured
// with pdfinfo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"
#include "printing/page_images.h"
#include "printing/print_job.h"

namespace printtest {

// Keeps every page it is given.
class PageCollector : public zib::PageSink {
public:
    dos::Error page(const zib::PageImage& image, const zib::PageLabel& label) override {
        pages.push_back(image);
        labels.push_back(label);
        return dos::Error::None;
    }
    dos::Error finish() override {
        ++finished;
        return dos::Error::None;
    }
    std::vector<zib::PageImage> pages;
    std::vector<zib::PageLabel> labels;
    int finished = 0;
};

// The pictures of a job's pages.
std::vector<zib::PageImage> pagePictures(const zib::Blackboard& board, const zib::PrinterSetup& setup,
                                         int doubledBorder, const zib::PrintSelection& selection = {});

// Whether two pictures have the same size, resolution and dots.
bool samePicture(const zib::PageImage& a, const zib::PageImage& b);
// Dots set in a rectangle of a picture (corners included).
int inkIn(const zib::PageImage& p, int x1, int y1, int x2, int y2);

// A PNG read back: dark pixels are ink.  The resolution comes from its pHYs
// chunk.  False when it is no PNG.
bool readPngPicture(const std::vector<std::uint8_t>& png, zib::PageImage& out);

// Runs a program with arguments (no shell); its standard output into `out`.
// True when it ran and ended with status 0.
bool runTool(const std::vector<std::string>& argv, std::string* out = nullptr);

// Each page of a PDF rendered back as 1-bit pictures at a resolution.
std::vector<zib::PageImage> renderPdf(const std::filesystem::path& pdf, zib::Resolution resolution);
// The pages' sizes in points, as pdfinfo reports them.
std::vector<std::pair<double, double>> pdfPageSizes(const std::filesystem::path& pdf);

}  // namespace printtest
