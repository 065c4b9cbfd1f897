// Page pictures as PNG files: 1-bit greyscale, black ink on white paper, with the
// printer's resolution recorded so that a viewer can show the page at its size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "printing/page_images.h"

namespace zib {

// The PNG bytes of a page; empty when libpng failed.
std::vector<std::uint8_t> encodePng(const PageImage& page);

// Writes each page into a directory as strip01-page01.png (laser) or
// strip01.png (dot matrix).
class PngPageFiles : public PageSink {
public:
    explicit PngPageFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}
    int page(const PageImage& image, const PageLabel& label) override;
    int finish() override { return 0; }

    static std::string fileName(const PageLabel& label);
    const std::vector<std::filesystem::path>& written() const { return written_; }
    // The file that could not be written, after a failure.
    const std::filesystem::path& failedFile() const { return failed_; }

private:
    std::filesystem::path directory_;
    std::vector<std::filesystem::path> written_;
    std::filesystem::path failed_;
};

}  // namespace zib
