// The laser and dot-matrix encoders: what each band, page and strip sends.
#include "printing/printer_output.h"

#include <algorithm>

#include "model/text.h"

namespace zib {

namespace {

constexpr std::uint8_t ESC = 27;

std::string esc(const std::string& rest) { return std::string(1, static_cast<char>(ESC)) + rest; }

}  // namespace

dos::Error ChannelWriter::flush() {
    if (buffer_.empty()) return dos::Error::None;
    const dos::Error e = channel_.write(buffer_.data(), buffer_.size());
    if (e == dos::Error::None) written_ += buffer_.size();
    buffer_.clear();
    return e;
}

// ---------------------------------------------------------------------------
// Laser

dos::Error LaserEncoder::beginJob(const JobInfo&) { return CONSUMER_OK; }

dos::Error LaserEncoder::beginPage(const PageInfo& page) {
    // Plain text at the printer's cursor at the top of the page, with no line end.
    out_.add("Strip:" + numberText(page.strip + 1) + " Page:" + numberText(page.page + 1));
    return out_.flush();
}

dos::Error LaserEncoder::band(const Band& band, const BandInfo& info, StopCheck& stop) {
    const int n = band.rowBytes();
    const std::string rowStart = esc("*t300R") + esc("*r1A") + esc("*b" + std::to_string(n) + "W");
    const int rows = std::min(info.rasterRowsToSend, band.rows());
    for (int r = 0; r < rows; ++r) {
        if (stop.stopRequested()) {
            const dos::Error e = out_.flush();
            return e != dos::Error::None ? e : CONSUMER_STOPPED;
        }
        if (band.rowIsBlank(r)) continue;
        const int y = LASER_BAND_ROWS * info.index + LASER_BAND_TOP + r;
        out_.add(esc("*p" + std::to_string(LASER_RASTER_LEFT) + "x" + std::to_string(y) + "Y"));
        out_.add(rowStart);
        out_.add(band.row(r), static_cast<std::size_t>(n));
        out_.add(esc("*rB"));
    }
    return out_.flush();
}

dos::Error LaserEncoder::endPage(const PageInfo& page, const std::string& title) {
    if (!title.empty()) {
        const int y = (page.rows + 1) * LASER_SQUARE + 85;
        out_.add(esc("*p116x" + std::to_string(y) + "Y"));
        out_.add(std::uint8_t{10});
        out_.add(std::uint8_t{13});
        out_.add(title);
    }
    out_.add(esc("&l0H"));
    return out_.flush();
}

dos::Error LaserEncoder::endJob() {
    out_.add(esc("E"));
    return out_.flush();
}

// ---------------------------------------------------------------------------
// Dot matrix

dos::Error DotMatrixEncoder::beginJob(const JobInfo& job) {
    job_ = job;
    const DotMatrixDensity& d = dotMatrixDensity(job.printer.kind, job.printer.plotter);
    pins_ = d.pins;
    passLength_ = job.stripWidth * d.sw;
    const int byteRows = dotMatrixByteRows(d);
    const int shortfall = BAND_SQUARES * d.sh - 8 * byteRows;
    // ESC "J" k feeds k/216 inch on nine pins (3 units a dot row) and k/180 inch
    // on 24 pins (1 unit a dot row), so every band moves the paper 5 x sh dots.
    finalFeed_ = pins_ == 9 ? shortfall * 3 + 24 : shortfall + 24;
    return CONSUMER_OK;
}

dos::Error DotMatrixEncoder::beginStrip(const StripInfo& strip) {
    out_.add(esc("3"));
    out_.add(std::uint8_t{24});
    out_.add(std::uint8_t{13});
    out_.add("Strip:" + numberText(strip.strip + 1));
    out_.add(std::uint8_t{13});
    out_.add(std::uint8_t{10});
    out_.add(std::uint8_t{10});
    return out_.flush();
}

dos::Error DotMatrixEncoder::band(const Band& band, const BandInfo& info, StopCheck& stop) {
    const DotMatrixDensity& d = dotMatrixDensity(job_.printer.kind, job_.printer.plotter);
    const int rows = band.rows();
    const int step = pins_ == 9 ? 1 : 3;
    const int length = std::min(passLength_, band.rowBytes());
    auto blankFrom = [&](int first, int last) {
        for (int j = first; j <= last && j < rows; ++j)
            if (!band.rowIsBlank(j, length)) return false;
        return true;
    };
    for (int j = 0; j < rows; j += step) {
        if (stop.stopRequested()) {
            const dos::Error e = out_.flush();
            return e != dos::Error::None ? e : CONSUMER_STOPPED;
        }
        // Nothing more in the band: no further pass is sent.  The strip's last
        // band ends here, so that the title follows its last dots; any other band
        // still moves the paper by the rows it leaves out (8 a byte row sent or
        // fed so far), so that the band below prints in its place.
        if (blankFrom(j, rows - 1)) {
            if (!info.last) feedDotRows(BAND_SQUARES * d.sh - 8 * j);
            break;
        }
        const bool lastPass = j + step > rows - 1;
        // An empty pass with dots below it only feeds the paper, so that the rest
        // of the band still prints in its place.
        if (!blankFrom(j, j + step - 1)) {
            out_.add(ESC);
            for (int i = 0; i < d.modeLength; ++i) out_.add(static_cast<std::uint8_t>(d.mode[i]));
            out_.add(static_cast<std::uint8_t>(passLength_ % 256));
            out_.add(static_cast<std::uint8_t>(passLength_ / 256));
            if (pins_ == 9) {
                out_.add(band.row(j), static_cast<std::size_t>(length));
                out_.buffer().insert(out_.buffer().end(), static_cast<std::size_t>(passLength_ - length), 0);
            } else {
                auto& buf = out_.buffer();
                for (int x = 0; x < passLength_; ++x)
                    for (int i = 0; i < 3; ++i)
                        buf.push_back(x < length && j + i < rows ? band.row(j + i)[x] : std::uint8_t{0});
            }
        }
        out_.add(std::uint8_t{13});
        if (lastPass) {
            out_.add(ESC);
            out_.add(static_cast<std::uint8_t>('J'));
            out_.add(static_cast<std::uint8_t>(finalFeed_));
        } else {
            out_.add(std::uint8_t{10});
        }
    }
    return out_.flush();
}

void DotMatrixEncoder::feedDotRows(int dotRows) {
    // ESC "J" n feeds n/216 inch on nine pins (3 units a dot row of 1/72 inch)
    // and n/180 inch on 24 pins (1 unit a dot row); n is one byte.
    int units = pins_ == 9 ? 3 * dotRows : dotRows;
    while (units > 0) {
        const int n = std::min(units, 255);
        out_.add(ESC);
        out_.add(static_cast<std::uint8_t>('J'));
        out_.add(static_cast<std::uint8_t>(n));
        units -= n;
    }
}

dos::Error DotMatrixEncoder::endStrip(const StripInfo&, const std::string& title) {
    if (!title.empty()) {
        out_.add(std::uint8_t{10});
        out_.add(std::uint8_t{13});
        out_.add(title);
        out_.add(std::uint8_t{13});
        out_.add(std::uint8_t{10});
    }
    out_.add(std::uint8_t{12});
    return out_.flush();
}

dos::Error DotMatrixEncoder::endJob() {
    out_.add(esc("@"));
    return out_.flush();
}

}  // namespace zib
