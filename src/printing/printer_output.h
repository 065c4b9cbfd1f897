// The two printer encoders, consumers of the print job's bands: the laser's PCL
// raster rows and pages, and the dot-matrix printers' ESC/P bit-image passes and
// strips.  Every byte goes to the output channel exactly as built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "printing/band_consumer.h"

namespace zib {

// Collects the bytes of one step and writes them to the channel in one piece.
class ChannelWriter {
public:
    explicit ChannelWriter(dos::OutputChannel& channel) : channel_(channel) {}
    std::vector<std::uint8_t>& buffer() { return buffer_; }
    void add(const std::string& text) { buffer_.insert(buffer_.end(), text.begin(), text.end()); }
    void add(std::uint8_t byte) { buffer_.push_back(byte); }
    void add(const std::uint8_t* data, std::size_t size) { buffer_.insert(buffer_.end(), data, data + size); }
    // Writes what was collected; the DOS error of the write.
    dos::Error flush();
    std::uint64_t bytesWritten() const { return written_; }

private:
    dos::OutputChannel& channel_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t written_ = 0;
};

// LaserJet II: a page header, positioned raster rows (blank rows left out), the
// title on the first strip's last page, a page eject per page, a reset at the end.
class LaserEncoder : public BandConsumer {
public:
    explicit LaserEncoder(dos::OutputChannel& channel) : out_(channel) {}
    dos::Error beginJob(const JobInfo& job) override;
    dos::Error beginStrip(const StripInfo&) override { return CONSUMER_OK; }
    dos::Error beginPage(const PageInfo& page) override;
    dos::Error band(const Band& band, const BandInfo& info, StopCheck& stop) override;
    dos::Error endPage(const PageInfo& page, const std::string& title) override;
    dos::Error endStrip(const StripInfo&, const std::string&) override { return CONSUMER_OK; }
    dos::Error endJob() override;
    std::uint64_t bytesWritten() const { return out_.bytesWritten(); }

private:
    ChannelWriter out_;
};

// 9-pin and 24-pin ESC/P printers: per strip the line spacing, a header, each
// band as passes of the print head with paper feeds, the title after the first
// strip and a form feed; a reset at the end.
class DotMatrixEncoder : public BandConsumer {
public:
    explicit DotMatrixEncoder(dos::OutputChannel& channel) : out_(channel) {}
    dos::Error beginJob(const JobInfo& job) override;
    dos::Error beginStrip(const StripInfo& strip) override;
    dos::Error beginPage(const PageInfo&) override { return CONSUMER_OK; }
    dos::Error band(const Band& band, const BandInfo& info, StopCheck& stop) override;
    dos::Error endPage(const PageInfo&, const std::string&) override { return CONSUMER_OK; }
    dos::Error endStrip(const StripInfo& strip, const std::string& title) override;
    dos::Error endJob() override;
    std::uint64_t bytesWritten() const { return out_.bytesWritten(); }

private:
    // Moves the paper down by dot rows of the band with ESC "J".
    void feedDotRows(int dotRows);

    ChannelWriter out_;
    JobInfo job_;
    int pins_ = 9;
    int passLength_ = 0;  // L: dots sent per pass
    int finalFeed_ = 0;   // k of ESC "J" k after a band's last pass
};

}  // namespace zib
