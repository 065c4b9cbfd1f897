# The four screen fonts, made from the sources in this folder by the tools in tools/:
#
#   trm014S.FON  text font for VGA: text8x14.bdf (Terminus Font 8x14, SIL OFL 1.1, renamed)
#   trm010S.FON  text font for EGA: text8x10.bdf (misc-fixed 6x10, public domain, 8-dot cells)
#   zibvga.FON   symbol font for VGA, drawn from symbols.txt
#   zibega.FON   symbol font for EGA and MCGA, drawn from symbols.txt
#
# The built-in 8x8 set of MCGA is compiled in (src/platform/gx/builtin_font.cpp,
# generated once from text8x8.bdf by bdf2fon --cpp).
#
# Vertical placement.  Text aligned to a baseline y has its cell's top row at
# y - ascent, so the ascent given here is the cell row that stands on the baseline.
#
# Text fonts: the panel writes its numbers on baseline y = box top + 12 (VGA, 15-dot
# boxes) and box top + 9 (EGA, 11-dot boxes).  Ascent 11 (VGA, 14-row cell) and 8
# (EGA, 10-row cell) put the cell exactly inside the box, under its top edge, so
# the painted cell never covers a box outline.
#
# Symbol fonts: symbols are written with their cell's top left at the symbol anchor,
# 5 dots left of the crossing and round(sqH / 3) above it (EGA: one dot right and down
# of that).  French knots and Picots are written centred across and standing on the
# baseline, at their point's drawing position moved by a fixed offset per display:
#   French knot (position 5):  VGA y + 5;  EGA y + 4;  MCGA x + 1, y + 3.
#   Picot at the middle of a side (2 top, 4 left, 6 right, 8 bottom):
#     VGA   x - 1 at 4, x + 1 at 6;       y + 5 at 8, else y + 4
#     EGA   x at 4, x + 2 at 6, else x + 1;  y + 2 at 8, else y + 1
#     MCGA  x + 1 at 4, x + 5 at 6, else x + 3;  y + 2 at 8, else y + 1
# The knot is placed by the symbol box and the ascent.  The Picot, offset less far
# down than the knot, gets a box of its own (--glyph-box): 5 x 5 dots, the most that
# keeps it clear of the grid lines at all four sides of an 18 x 18 (VGA), 18 x 13
# (EGA) and 26 x 11 (MCGA) square, and placed so that it lies at the middle of its
# side, level with its point within a dot.  So:
#   VGA: 11 x 13 cell, symbol box 11 x 11 from row 1, ascent 11.  The anchor is 6 dots
#        above the crossing, so the box's middle row (6) lands on it; a knot's baseline
#        5 dots below its point puts the same middle row on the point.  The Picot's
#        box is columns 3..7, rows 5..9: its middle row (7) stands 4 rows above the
#        baseline, on the point at positions 2, 4, 6 and a dot below it at 8.  The
#        panel's baseline (box top + 12) puts the 13-row cell inside the 15-dot box.
#   EGA: 11 x 10 cell, symbol box 11 x 9 from row 0, ascent 8.  A knot's baseline 4
#        dots below its point puts the middle row (4) on the point; the symbol anchor
#        is only 3 dots above the crossing, so a symbol sits one dot low.  The Picot's
#        box is columns 2..6, rows 4..8: its middle row (6) stands 2 rows above the
#        baseline, on the point at position 8 and a dot above it elsewhere (MCGA
#        likewise), and its middle column is one left of the cell's, which the
#        offsets' extra dot to the right makes up.  The panel's baseline (box top + 9)
#        puts the 10-row cell inside the 11-dot box.
#        MCGA uses this font too; its 6-dot panel boxes cannot hold a 9-dot symbol,
#        so there the panel's symbols overlap the neighbouring boxes.
# The overview marks 128 and 129 (3 x 3 dots, 3 wide) are centred on the baseline row,
# as they are written centred on a point of the reduced chart.

set(ZIB_FONT_SOURCES ${CMAKE_CURRENT_SOURCE_DIR})

function(zib_text_font out bdf face ascent)
  add_custom_command(OUTPUT ${ZIB_RUNTIME_DIR}/${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZIB_RUNTIME_DIR}
    COMMAND $<TARGET_FILE:bdf2fon> ${ZIB_FONT_SOURCES}/${bdf} ${ZIB_RUNTIME_DIR}/${out}
            --name ${face} --ascent ${ascent}
    DEPENDS bdf2fon ${ZIB_FONT_SOURCES}/${bdf}
    COMMENT "Making ${out} from ${bdf}"
    VERBATIM)
  set(ZIB_RUNTIME_OUTPUTS ${ZIB_RUNTIME_OUTPUTS} ${ZIB_RUNTIME_DIR}/${out} PARENT_SCOPE)
endfunction()

# Any further arguments go to render_symbols as they are (--glyph-box ...).
function(zib_symbol_font out face cell box boxTop ascent descent)
  add_custom_command(OUTPUT ${ZIB_RUNTIME_DIR}/${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZIB_RUNTIME_DIR}
    COMMAND $<TARGET_FILE:render_symbols> ${ZIB_FONT_SOURCES}/symbols.txt ${ZIB_RUNTIME_DIR}/${out}
            --cell ${cell} --box ${box} --box-top ${boxTop} --ascent ${ascent} --descent ${descent}
            --name ${face} ${ARGN}
    DEPENDS render_symbols ${ZIB_FONT_SOURCES}/symbols.txt
    COMMENT "Drawing ${out} from symbols.txt"
    VERBATIM)
  set(ZIB_RUNTIME_OUTPUTS ${ZIB_RUNTIME_OUTPUTS} ${ZIB_RUNTIME_DIR}/${out} PARENT_SCOPE)
endfunction()

zib_text_font(trm014S.FON text8x14.bdf "ZibText 8x14" 11)
zib_text_font(trm010S.FON text8x10.bdf "ZibFixed 8x10" 8)
zib_symbol_font(zibvga.FON "ZibSymbols VGA" 11x13 11x11 1 11 1 --glyph-box 92=5x5+3+5)
zib_symbol_font(zibega.FON "ZibSymbols EGA" 11x10 11x9 0 8 1 --glyph-box 92=5x5+2+4)

# An install puts the fonts with the program's other files in share/zib, where the
# installed binary looks for them.
install(FILES ${ZIB_RUNTIME_DIR}/trm014S.FON ${ZIB_RUNTIME_DIR}/trm010S.FON ${ZIB_RUNTIME_DIR}/zibvga.FON
              ${ZIB_RUNTIME_DIR}/zibega.FON DESTINATION share/zib)

# The built-in 8x8 set is checked in as generated C++; the build makes it again
# from text8x8.bdf and fails when the checked-in file no longer matches.
set(ZIB_BUILTIN_FONT_CHECK ${CMAKE_CURRENT_BINARY_DIR}/builtin_font.cpp)
add_custom_command(OUTPUT ${ZIB_BUILTIN_FONT_CHECK}.ok
  COMMAND $<TARGET_FILE:bdf2fon> ${ZIB_FONT_SOURCES}/text8x8.bdf ${ZIB_BUILTIN_FONT_CHECK}
          --cpp --ascent 6 --name "ZibFixed 8x8"
  COMMAND ${CMAKE_COMMAND} -E compare_files ${ZIB_BUILTIN_FONT_CHECK}
          ${PROJECT_SOURCE_DIR}/src/platform/gx/builtin_font.cpp
  COMMAND ${CMAKE_COMMAND} -E touch ${ZIB_BUILTIN_FONT_CHECK}.ok
  DEPENDS bdf2fon ${ZIB_FONT_SOURCES}/text8x8.bdf ${PROJECT_SOURCE_DIR}/src/platform/gx/builtin_font.cpp
  COMMENT "Checking src/platform/gx/builtin_font.cpp against text8x8.bdf (regenerate with bdf2fon --cpp)"
  VERBATIM)
list(APPEND ZIB_RUNTIME_OUTPUTS ${ZIB_BUILTIN_FONT_CHECK}.ok)

# The printer glyph files, drawn from the same symbols.txt by render_printer_glyphs
# (tools/render_printer_glyphs.cpp says where each glyph sits and how wide its
# strokes are): ZIBFONT.DAT for the laser, ZIBDFONT.DAT for the dot-matrix printers.
add_custom_command(OUTPUT ${ZIB_RUNTIME_DIR}/ZIBFONT.DAT ${ZIB_RUNTIME_DIR}/ZIBDFONT.DAT
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZIB_RUNTIME_DIR}
  COMMAND $<TARGET_FILE:render_printer_glyphs> ${ZIB_FONT_SOURCES}/symbols.txt
          ${ZIB_RUNTIME_DIR}/ZIBFONT.DAT ${ZIB_RUNTIME_DIR}/ZIBDFONT.DAT
  DEPENDS render_printer_glyphs ${ZIB_FONT_SOURCES}/symbols.txt
  COMMENT "Drawing ZIBFONT.DAT and ZIBDFONT.DAT from symbols.txt"
  VERBATIM)
list(APPEND ZIB_RUNTIME_OUTPUTS ${ZIB_RUNTIME_DIR}/ZIBFONT.DAT ${ZIB_RUNTIME_DIR}/ZIBDFONT.DAT)
install(FILES ${ZIB_RUNTIME_DIR}/ZIBFONT.DAT ${ZIB_RUNTIME_DIR}/ZIBDFONT.DAT DESTINATION share/zib)
