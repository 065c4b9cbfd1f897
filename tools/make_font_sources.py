#!/usr/bin/env python3
"""Makes the three text-font sources kept in data/ from the Debian font packages.

This was run once by hand; the build itself only reads the BDF files it wrote,
so building needs no font package.  To run it again (Debian 12):

    apt-get install xfonts-terminus xfonts-base pcf2bdf
    tools/make_font_sources.py            # writes data/text8x14.bdf, text8x10.bdf, text8x8.bdf

Each output holds exactly 256 glyphs, ENCODING 0..255 in code page 437 order,
every cell 8 dots wide:

* data/text8x14.bdf: Terminus Font 8x14 (ter-u14n_unicode.pcf.gz, xfonts-terminus),
  SIL Open Font License 1.1.  The code-page-437 glyphs are picked from the Unicode
  font by the code page's Unicode mapping; the font is renamed "ZibText" because
  the licence reserves the name "Terminus Font" for the original.
* data/text8x10.bdf: misc-fixed 6x10 (6x10.pcf.gz, xfonts-base), public domain.
  The 6-dot glyphs are placed one dot from the left of an 8-dot cell; the
  box-drawing glyphs are stretched to both cell edges so that box lines join,
  and the shades and half blocks are redrawn for the wider cell.
* data/text8x8.bdf: misc-fixed 5x8 (5x8.pcf.gz, xfonts-base), public domain, placed
  two dots from the left of an 8-dot cell and treated like the 6x10 font.  It is
  the source of the built-in 8x8 character set (src/platform/gx/builtin_font.cpp,
  written from it by `bdf2fon --cpp`).
"""
import gzip
import os
import subprocess
import sys
import tempfile

FONT_DIR = "/usr/share/fonts/X11/misc"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Code page 437 below 32 and at 127 shows pictures, not control characters.
LOW = [0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
       0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
       0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
       0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC]


def unicode_of(code):
    if code < 32:
        return LOW[code]
    if code == 127:
        return 0x2302
    if code == 255:
        return 0x0020  # no-break space: drawn blank
    return ord(bytes([code]).decode("cp437"))


def read_bdf(pcf_name):
    """Runs pcf2bdf on a packaged font; returns (properties, ascent, descent, glyphs by code point)."""
    with tempfile.TemporaryDirectory() as tmp:
        pcf = os.path.join(tmp, "font.pcf")
        bdf = os.path.join(tmp, "font.bdf")
        with gzip.open(os.path.join(FONT_DIR, pcf_name)) as src, open(pcf, "wb") as dst:
            dst.write(src.read())
        subprocess.run(["pcf2bdf", "-o", bdf, pcf], check=True)
        lines = open(bdf, encoding="latin-1").read().splitlines()
    props, glyphs = {}, {}
    i = 0
    while i < len(lines):
        words = lines[i].split()
        if words and words[0] in ("COPYRIGHT", "NOTICE", "FONT_ASCENT", "FONT_DESCENT"):
            props[words[0]] = lines[i].split(" ", 1)[1]
        if words and words[0] == "STARTCHAR":
            enc, bbx, rows = None, None, []
            i += 1
            while not lines[i].startswith("BITMAP"):
                w = lines[i].split()
                if w[0] == "ENCODING":
                    enc = int(w[1])
                elif w[0] == "BBX":
                    bbx = [int(v) for v in w[1:5]]
                i += 1
            i += 1
            while lines[i] != "ENDCHAR":
                rows.append(int(lines[i], 16))
                i += 1
            glyphs[enc] = (bbx, rows)
        i += 1
    return props, int(props["FONT_ASCENT"]), int(props["FONT_DESCENT"]), glyphs


def cell_of(glyph, ascent, height, x_shift):
    """The glyph as rows of dot sets in a cell `height` high, moved `x_shift` dots right."""
    (w, h, xo, yo), rows = glyph
    cell = [set() for _ in range(height)]
    bytes_per_row = (w + 7) // 8
    top = ascent - (h + yo)  # cell row of the bitmap's first row
    for r, bits in enumerate(rows):
        y = top + r
        if not 0 <= y < height:
            continue
        for x in range(w):
            if bits & (1 << (8 * bytes_per_row - 1 - x)):
                cx = x + xo + x_shift
                if 0 <= cx < 8:
                    cell[y].add(cx)
    return cell


def widen_box(cell, src_left, src_right):
    """Carries strokes that touch the source cell's side edges on to the 8-dot cell's edges."""
    for row in cell:
        if src_left in row:
            row.update(range(0, src_left))
        if src_right in row:
            row.update(range(src_right + 1, 8))


def block(code, height):
    """Shades and half blocks drawn for an 8-dot cell."""
    cell = [set() for _ in range(height)]
    for y in range(height):
        for x in range(8):
            on = {
                176: (x % 4 == 2) if y % 2 == 0 else (x % 4 == 0),
                177: (x + y) % 2 == 0,
                178: not ((x % 4 == 0) if y % 2 == 0 else (x % 4 == 2)),
                219: True,
                220: y >= height // 2,
                221: x < 4,
                222: x >= 4,
                223: y < height // 2,
            }[code]
            if on:
                cell[y].add(x)
    return cell


def write_bdf(path, name, family, comments, copyright_, notice, ascent, descent, cells):
    height = ascent + descent
    out = ["STARTFONT 2.1"]
    out += ["COMMENT " + c for c in comments]
    out += [f"FONT -zib-{family}-Medium-R-Normal--{height}-{height * 10}-72-72-C-80-IBM-CP437",
            f"SIZE {height} 72 72", f"FONTBOUNDINGBOX 8 {height} 0 {-descent}",
            "STARTPROPERTIES 8", f'FAMILY_NAME "{family}"', f"COPYRIGHT {copyright_}",
            f"NOTICE {notice}", 'SPACING "C"', 'CHARSET_REGISTRY "IBM"', 'CHARSET_ENCODING "CP437"',
            f"FONT_ASCENT {ascent}", f"FONT_DESCENT {descent}", "ENDPROPERTIES", "CHARS 256"]
    for code, cell in enumerate(cells):
        out += [f"STARTCHAR cp{code:03d}", f"ENCODING {code}", "SWIDTH 571 0", "DWIDTH 8 0",
                f"BBX 8 {height} 0 {-descent}", "BITMAP"]
        out += ["%02X" % sum(0x80 >> x for x in row) for row in cell]
        out.append("ENDCHAR")
    out.append("ENDFONT")
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(out) + "\n")
    print("wrote", path, f"({name})")


def convert(pcf_name, out_name, family, x_shift, src_width, comments, copyright_=None, notice=None):
    props, ascent, descent, glyphs = read_bdf(pcf_name)
    height = ascent + descent
    cells = []
    for code in range(256):
        u = unicode_of(code)
        if code == 0 or u not in glyphs:
            cells.append([set() for _ in range(height)])
            continue
        cell = cell_of(glyphs[u], ascent, height, x_shift)
        if src_width < 8:
            if code in (176, 177, 178, 219, 220, 221, 222, 223):
                cell = block(code, height)
            elif 179 <= code <= 218:
                widen_box(cell, x_shift, x_shift + src_width - 1)
        cells.append(cell)
    write_bdf(os.path.join(ROOT, "data", out_name), out_name, family, comments,
              copyright_ or props.get("COPYRIGHT", '""'), notice or props.get("NOTICE", '""'),
              ascent, descent, cells)


def main():
    convert("ter-u14n_unicode.pcf.gz", "text8x14.bdf", "ZibText", 0, 8,
            ["ZibText 8x14: the code page 437 glyphs of Terminus Font 8x14 (ter-u14n),",
             "re-encoded in code page 437 order and renamed as the SIL Open Font",
             "License 1.1 asks for modified versions (Reserved Font Name: Terminus Font).",
             "Licence text: LICENSE-OFL.txt.  Made by tools/make_font_sources.py."])
    convert("6x10.pcf.gz", "text8x10.bdf", "ZibFixed", 1, 6,
            ["ZibFixed 8x10: misc-fixed 6x10 (public domain) in code page 437 order,",
             "widened to 8-dot cells with box lines carried to the cell edges.",
             "Made by tools/make_font_sources.py."])
    convert("5x8.pcf.gz", "text8x8.bdf", "ZibFixed", 2, 5,
            ["ZibFixed 8x8: misc-fixed 5x8 (public domain) in code page 437 order,",
             "widened to 8-dot cells with box lines carried to the cell edges.",
             "Made by tools/make_font_sources.py."])
    return 0


if __name__ == "__main__":
    sys.exit(main())
