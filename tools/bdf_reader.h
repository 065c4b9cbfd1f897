// Reads a monospaced BDF text font into a glyph set of character codes 0..255.
#pragma once

#include <string>

#include "glyph_set.h"

namespace fonttools {

// Glyphs are placed by ENCODING (codes above 255 and negative ones are skipped);
// codes the font lacks are blank.  The cell is FONTBOUNDINGBOX wide and
// FONT_ASCENT + FONT_DESCENT high; the set's ascent is FONT_ASCENT.  Fails on a
// glyph whose advance differs from the cell width or whose dots leave the cell.
bool readBdf(const std::string& text, GlyphSet& out, std::string& error);

}  // namespace fonttools
