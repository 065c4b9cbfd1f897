// Writing and parsing the graph file.
#include "files/graph_format.h"

#include "areas/area_section.h"
#include "colours/colour_section.h"
#include "files/byte_io.h"

namespace zib {

namespace {

// Turns a blackboard into the bytes of a graph file and parses such bytes back into a GraphData.
// Both directions follow one order: version, last line index, last special index, colours, areas,
// special records, lines. A change to a field on one side therefore needs the same change on the
// other. Points of known kinds are written relative to the extent's corner and stay relative after
// reading, until the merge shifts them. Reading stops at the first structural failure and returns
// its status.
void putSpecial(std::vector<std::uint8_t>& out, const SpecialRecord& r, int dCol, int dRow) {
    putI16(out, r.kind);
    if (r.kind == KIND_SYMBOL) {
        putPoint(out, r.at(), dCol, dRow);
        putU8(out, r.symbol());
        // The filler takes the place of the pair byte and second point a symbol lacks, because the
        // reader counts one size for every special record.
        putFill(out, 6);
    } else if (r.kind == KIND_DELETED_GRID) {
        putPoint(out, r.from, dCol, dRow);
        putPoint(out, r.to, dCol, dRow);
        putFill(out, 2);
    } else {
        // Stitch form, which is also how a record of an unknown kind stands.  Only
        // the stitch kinds are made relative: a record of an unknown kind is
        // written exactly as it stands in memory.
        const bool relative = isStitchKind(r.kind);
        putU8(out, r.pairIndex);
        putPoint(out, r.from, relative ? dCol : 0, relative ? dRow : 0);
        putPoint(out, r.to, relative ? dCol : 0, relative ? dRow : 0);
        putU8(out, r.style);
    }
}

// The kind is a word in both layouts and has to be read first, since it decides which fields
// follow.
SpecialRecord readSpecial(ByteReader& in, bool wide) {
    SpecialRecord r;
    r.kind = in.i16();
    auto byteField = [&] { return wide ? in.lowByteOfWord() : in.u8(); };
    auto point = [&] { return wide ? in.widePoint() : in.point(); };
    if (r.kind == KIND_SYMBOL) {
        r.from = point();
        r.to = r.from;
        r.style = byteField();
        // In the wide layout this makes 2 (kind) + 6 (point) + 2 (symbol) + 8 = 18 bytes, which is
        // OLD_SPECIAL_RECORD_SIZE.
        in.skip(wide ? 8 : 6);
    } else if (r.kind == KIND_DELETED_GRID) {
        r.from = point();
        r.to = point();
        r.style = 0;
        in.skip(wide ? 4 : 2);
    } else {
        r.pairIndex = byteField();
        r.from = point();
        r.to = point();
        r.style = byteField();
    }
    return r;
}

LineRecord readLine(ByteReader& in, bool wide) {
    LineRecord l;
    l.from = wide ? in.widePoint() : in.point();
    l.to = wide ? in.widePoint() : in.point();
    l.style = wide ? in.lowByteOfWord() : in.u8();
    return l;
}

}  // namespace

std::vector<std::uint8_t> writeGraphFile(const Blackboard& board, std::vector<int>* invalidKinds) {
    const ColourTable& colours = board.colours;
    const AreaList& areas = board.areas;
    const int dCol = board.extentLeft;
    const int dRow = board.extentTop;
    std::vector<std::uint8_t> out;
    // lastLine and lastSpecial are indexes, -1 when there are none, so adding 1 gives the counts.
    const int lines = board.lastLine + 1;
    const int specials = board.lastSpecial + 1;
    out.reserve(GRAPH_HEADER_SIZE + 2 + EMPTY_COLOUR_SECTION_SIZE + 26 * static_cast<std::size_t>(std::max(0, colours.lastColour + 1)) +
                AREA_ENTRY_SIZE * areas.areas.size() + SPECIAL_RECORD_SIZE * static_cast<std::size_t>(std::max(0, specials)) +
                LINE_RECORD_SIZE * static_cast<std::size_t>(std::max(0, lines)));
    putI16(out, GRAPH_VERSION);
    putI16(out, board.lastLine);
    putI16(out, board.lastSpecial);
    writeColourSection(colours, out);
    writeAreaSection(areas, dCol, dRow, out);
    for (int i = 0; i < specials; ++i) {
        const SpecialRecord& r = board.specials[static_cast<std::size_t>(i)];
        // An unknown kind is only listed here, once per record, and is still written below, so the
        // count in the header stays true.
        if (invalidKinds && !isKnownKind(r.kind))
            invalidKinds->push_back(r.kind);
        putSpecial(out, r, dCol, dRow);
    }
    for (int i = 0; i < lines; ++i) {
        const LineRecord& l = board.lines[static_cast<std::size_t>(i)];
        putPoint(out, l.from, dCol, dRow);
        putPoint(out, l.to, dCol, dRow);
        putU8(out, l.style);
    }
    return out;
}

GraphStatus readGraphFile(const std::vector<std::uint8_t>& bytes, GraphData& data) {
    // Clears what an earlier parse left, so an early return shows only this file's values.
    data = GraphData{};
    ByteReader in(bytes);
    data.version = in.i16();
    if (in.failed()) return GraphStatus::Truncated;
    if (data.version < OLDEST_GRAPH_VERSION) return GraphStatus::EarlierRelease;
    // Version 100 and 101 hold each byte field in a word; anything above 102 is
    // read as 102.
    const bool wide = data.version < GRAPH_VERSION;
    data.lastLine = in.i16();
    data.lastSpecial = in.i16();
    if (in.failed()) return GraphStatus::Truncated;
    // Set before the counts are judged: checkRecalledFile tests it before comparing them with the
    // board's room.
    data.headerRead = true;
    // -1 means none. A lower count such as -2 would become -1 below and turn into a huge size_t.
    if (data.lastLine < -1 || data.lastSpecial < -1) return GraphStatus::BadCount;

    // The colour section is read the same way for every version; only the areas and records depend
    // on wide.
    switch (readColourSection(in, data.colours)) {
        case SectionStatus::Ok: break;
        case SectionStatus::Truncated: return GraphStatus::Truncated;
        case SectionStatus::BadCount: return GraphStatus::BadCount;
    }
    switch (readAreaSection(in, wide, data.areas)) {
        case AreaSectionStatus::Ok: break;
        case AreaSectionStatus::Truncated: return GraphStatus::Truncated;
        case AreaSectionStatus::BadCount: return GraphStatus::BadCount;
    }

    const auto specials = static_cast<std::size_t>(data.lastSpecial + 1);
    const auto lines = static_cast<std::size_t>(data.lastLine + 1);
    // For version 101 with lastSpecial 1 and lastLine 2, the check below asks for 2 * 18 + 3 * 14
    // = 78 bytes.
    const std::size_t specialSize = wide ? OLD_SPECIAL_RECORD_SIZE : SPECIAL_RECORD_SIZE;
    const std::size_t lineSize = wide ? OLD_LINE_RECORD_SIZE : LINE_RECORD_SIZE;
    // The counts are checked against the bytes left before anything is sized by them.
    if (!in.has(specials * specialSize + lines * lineSize)) return GraphStatus::Truncated;
    data.specials.reserve(specials);
    for (std::size_t k = 0; k < specials; ++k) data.specials.push_back(readSpecial(in, wide));
    data.lines.reserve(lines);
    for (std::size_t k = 0; k < lines; ++k) data.lines.push_back(readLine(in, wide));
    // Bytes left over after the last line are not looked at, so a longer file is still Ok.
    return in.failed() ? GraphStatus::Truncated : GraphStatus::Ok;
}

}  // namespace zib
