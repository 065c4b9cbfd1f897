// Writing, reading and merging the graph file's colour section.
#include "colours/colour_section.h"

#include <algorithm>

#include "model/text.h"

namespace zib {

// Turns a colour table into the bytes of the graph file, reads them back and merges the result
// into a board's table. Writer and reader must keep the same order: pair count, style pairs,
// symbol pairs, last index, names, screen colours. Each item carries its own index, and the reader
// places it by that index, not by its position. Reading fills a separate table and
// mergeColourSection alone changes the active one, so a caller can drop a section whose status is
// not Ok.
void writeColourSection(const ColourTable& table, std::vector<std::uint8_t>& out) {
    putI16(out, COLOUR_SECTION_PAIRS);
    for (int i = 0; i < COLOUR_SECTION_PAIRS; ++i) {
        putI16(out, i);
        putI16(out, table.styleColour[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < COLOUR_SECTION_PAIRS; ++i) {
        putI16(out, i);
        putI16(out, table.symbolColour[static_cast<std::size_t>(i)]);
    }
    const int last = std::min<int>(table.lastColour, COLOUR_TABLE_SIZE - 1);
    // An empty table writes -1 and no entries. The section is then 2 + 2 * 27 * 4 + 2 = 220 bytes,
    // which is EMPTY_COLOUR_SECTION_SIZE.
    putI16(out, last < 0 ? -1 : last);
    for (int i = 0; i <= last; ++i) {
        putI16(out, i);
        // Index and name take 22 bytes, and index and screen colour take 4 more below: together
        // the 26 of COLOUR_ENTRY_SIZE.
        putPadded(out, table.colourName[static_cast<std::size_t>(i)], COLOUR_NAME_LENGTH);
    }
    for (int i = 0; i <= last; ++i) {
        putI16(out, i);
        putI16(out, table.screenColour[static_cast<std::size_t>(i)]);
    }
}

SectionStatus readColourSection(ByteReader& in, ColourTable& loaded) {
    // Styles and symbols that the file does not mention stay at -1 through this reset.
    resetColourAssignments(loaded);
    const int n = in.i16();
    if (in.failed()) return SectionStatus::Truncated;
    if (n < 0) return SectionStatus::BadCount;
    // Each count stands for one 4-byte pair in both lists, hence 8; 27 pairs need 216 bytes. A
    // negative count has to be refused before the cast, which would turn it into a huge size.
    if (!in.has(static_cast<std::size_t>(n) * 8)) return SectionStatus::Truncated;
    for (auto* list : {&loaded.styleColour, &loaded.symbolColour}) {
        for (int k = 0; k < n; ++k) {
            // Index and value are both read before the range test, so a dropped pair still moves
            // the reader on to the next one.
            const int index = in.i16();
            const std::int16_t value = in.i16();
            // An assignment that can name no entry of a table means no colour.
            if (index >= 0 && index < COLOUR_SECTION_PAIRS)
                (*list)[static_cast<std::size_t>(index)] = value >= -1 && value < COLOUR_TABLE_SIZE ? value : -1;
        }
    }
    const int m = in.i16();
    if (in.failed()) return SectionStatus::Truncated;
    // -1 is valid and means no colours: count becomes 0 and both loops below are skipped.
    if (m < -1) return SectionStatus::BadCount;
    const auto count = static_cast<std::size_t>(m + 1);
    if (!in.has(count * COLOUR_ENTRY_SIZE)) return SectionStatus::Truncated;
    // The table holds 55 colours; a file that names more keeps the first 55.
    loaded.lastColour = static_cast<std::int16_t>(std::min(m, COLOUR_TABLE_SIZE - 1));
    // Runs over the file's count, not the clamped lastColour. Names beyond the table must still be
    // read, or the screen colours would start at the wrong byte.
    for (std::size_t k = 0; k < count; ++k) {
        const int index = in.i16();
        // Takes off the padding the writer added, so that names compare equal in the merge.
        const std::string name = trimRight(in.text(COLOUR_NAME_LENGTH));
        if (index >= 0 && index < COLOUR_TABLE_SIZE) loaded.colourName[static_cast<std::size_t>(index)] = name;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const int index = in.i16();
        const std::int16_t colour = in.i16();
        // A screen colour is a palette index; one outside the palette shows as a
        // colour never picked.
        if (index >= 0 && index < COLOUR_TABLE_SIZE)
            loaded.screenColour[static_cast<std::size_t>(index)] =
                colour >= 0 && colour <= MAX_SCREEN_COLOUR ? colour : std::int16_t{15};
    }
    return in.failed() ? SectionStatus::Truncated : SectionStatus::Ok;
}

void mergeColourSection(ColourTable& active, const ColourTable& loaded) {
    // Only an empty table takes the loaded assignments. They are indexes into the loaded table and
    // would point at other colours in a table that has its own.
    if (active.lastColour < 0) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(COLOUR_SECTION_PAIRS); ++i) {
            active.styleColour[i] = loaded.styleColour[i];
            active.symbolColour[i] = loaded.symbolColour[i];
        }
        // From lastColour -1, loaded entry 0 lands at 0, 1 at 1 and so on, which keeps the copied
        // assignments right. Empty names are therefore copied too.
        for (int i = 0; i <= loaded.lastColour && active.lastColour < COLOUR_TABLE_SIZE - 1; ++i) {
            ++active.lastColour;
            active.colourName[static_cast<std::size_t>(active.lastColour)] = loaded.colourName[static_cast<std::size_t>(i)];
            active.screenColour[static_cast<std::size_t>(active.lastColour)] = loaded.screenColour[static_cast<std::size_t>(i)];
        }
    } else {
        for (int i = 0; i <= loaded.lastColour && active.lastColour < COLOUR_TABLE_SIZE - 1; ++i) {
            const std::string& name = loaded.colourName[static_cast<std::size_t>(i)];
            if (name.empty()) continue;
            bool present = false;
            // lastColour grows as names are added, so a name that occurs twice in the loaded table
            // is added once. Red, Blue merged with Blue, Green gives Red, Blue, Green.
            for (int j = 0; j <= active.lastColour && !present; ++j)
                present = active.colourName[static_cast<std::size_t>(j)] == name;
            if (present) continue;
            ++active.lastColour;
            active.colourName[static_cast<std::size_t>(active.lastColour)] = name;
            active.screenColour[static_cast<std::size_t>(active.lastColour)] = loaded.screenColour[static_cast<std::size_t>(i)];
        }
    }
    // A damaged file can assign colours the table does not hold; such an
    // assignment would name an entry that is not there.
    for (std::size_t i = 0; i < static_cast<std::size_t>(COLOUR_SECTION_PAIRS); ++i) {
        if (active.styleColour[i] < -1 || active.styleColour[i] > active.lastColour) active.styleColour[i] = -1;
        if (active.symbolColour[i] < -1 || active.symbolColour[i] > active.lastColour) active.symbolColour[i] = -1;
    }
}

}  // namespace zib
