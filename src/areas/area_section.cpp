// Writing and reading the graph file's area section.
#include "areas/area_section.h"

#include "model/text.h"

namespace zib {

// Turns the area list into bytes and back: a 16-bit count, then a padded name and two corners per
// area. The shift is subtracted on writing, and reading does not add it back.
void writeAreaSection(const AreaList& list, int dCol, int dRow, std::vector<std::uint8_t>& out) {
    putI16(out, list.count());
    for (const Area& a : list.areas) {
        putPadded(out, a.name, AREA_FILE_NAME_LENGTH);
        putPoint(out, a.first, dCol, dRow);
        putPoint(out, a.second, dCol, dRow);
    }
}

AreaSectionStatus readAreaSection(ByteReader& in, bool wide, std::vector<Area>& areas) {
    areas.clear();
    const int count = in.i16();
    if (in.failed()) return AreaSectionStatus::Truncated;
    if (count < 0) return AreaSectionStatus::BadCount;
    const std::size_t size = wide ? OLD_AREA_ENTRY_SIZE : AREA_ENTRY_SIZE;
    // Checked before reserving, so a count larger than the bytes left fails without a large
    // allocation: three entries need 90 bytes now, or 96 when wide.
    if (!in.has(static_cast<std::size_t>(count) * size)) return AreaSectionStatus::Truncated;
    areas.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        Area a;
        a.name = trimRight(in.text(AREA_FILE_NAME_LENGTH));
        a.first = wide ? in.widePoint() : in.point();
        a.second = wide ? in.widePoint() : in.point();
        areas.push_back(a);
    }
    return in.failed() ? AreaSectionStatus::Truncated : AreaSectionStatus::Ok;
}

}  // namespace zib
