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
// strip01.png (dot matrix).  The pages are written under temporary names and take
// their own together, by place(), once the whole job is done; pages never placed
// are removed, so a failed job leaves the earlier files as they were.
class PngPageFiles : public PageSink {
public:
    explicit PngPageFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}
    ~PngPageFiles() override;
    PngPageFiles(const PngPageFiles&) = delete;
    PngPageFiles& operator=(const PngPageFiles&) = delete;
    dos::Error page(const PageImage& image, const PageLabel& label) override;
    dos::Error finish() override { return dos::Error::None; }
    // Renames the pages into place; the DOS error of the first that fails.
    dos::Error place();

    static std::string fileName(const PageLabel& label);
    // The pages placed.
    const std::vector<std::filesystem::path>& written() const { return written_; }
    // The file that could not be written, after a failure.
    const std::filesystem::path& failedFile() const { return failed_; }

private:
    struct Pending {
        std::filesystem::path temporary, file;
    };
    std::filesystem::path directory_;
    std::vector<Pending> pending_;
    std::vector<std::filesystem::path> written_;
    std::filesystem::path failed_;
};

}  // namespace zib
