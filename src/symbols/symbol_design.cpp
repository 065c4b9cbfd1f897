// Parsing of the symbol design source into glyphs of shapes on the design box.
#include "symbols/symbol_design.h"

#include <cstdlib>
#include <set>
#include <sstream>

namespace zib {

namespace {

// Turns the design text into glyphs in one pass, line by line. A glyph line opens a new entry in a
// local list and each shape line after it goes to the newest entry, so the order of lines matters.
// Failures leave through the helper here, which writes the line number and reason and returns
// false, so the parser can report and stop in one statement. The caller's list is replaced only
// once the whole text has passed.
bool fail(std::string& error, int line, const std::string& what) {
    error = "line " + std::to_string(line) + ": " + what;
    return false;
}

bool readCoords(std::istringstream& words, std::vector<int>& coords) {
    std::string w;
    while (words >> w) {
        // A word starting with "#" ends the coordinates, and the rest of the line is comment.
        if (w[0] == '#') break;
        char* end = nullptr;
        const long v = std::strtol(w.c_str(), &end, 10);
        // The whole word must be a number: "12x" stops at the x and "5.5" at the point, so both
        // are refused, as are -1 and 101.
        if (*end != '\0' || v < 0 || v > 100) return false;
        coords.push_back(static_cast<int>(v));
    }
    return true;
}

}  // namespace

bool parseSymbolDesign(const std::string& text, std::vector<SymbolDesign>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    std::vector<SymbolDesign> designs;
    std::set<int> codes;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string key;
        if (!(words >> key) || key[0] == '#') continue;
        if (key == "glyph") {
            SymbolDesign d;
            if (!(words >> d.code >> d.name) || d.code < 0 || d.code > 255)
                return fail(error, lineNo, "glyph needs a code 0..255 and a name");
            // The insert reports false when the code is already in the set, which catches a repeat
            // however far apart the two glyph lines are.
            if (!codes.insert(d.code).second) return fail(error, lineNo, "code " + std::to_string(d.code) + " given twice");
            std::string opt;
            while (words >> opt) {
                if (opt[0] == '#') break;
                if (opt == "baseline") d.onBaseline = true;
                else if (opt == "narrow") d.narrow = true;
                else if (opt.rfind("span=", 0) == 0) {
                    // Text without a leading number gives 0 here, so "span=" and "span=x" are
                    // refused by the range check below.
                    d.span = std::atoi(opt.c_str() + 5);
                    if (d.span < 1 || d.span > 100) return fail(error, lineNo, "span must be 1..100");
                } else
                    return fail(error, lineNo, "unknown glyph option " + opt);
            }
            designs.push_back(d);
            continue;
        }
        if (designs.empty()) return fail(error, lineNo, "shape before the first glyph line");
        Shape s;
        if (key == "fill") {
            s.filled = true;
            // The word after "fill" takes the place of the key, so filled and plain shapes go
            // through the same chain of tests.
            if (!(words >> key)) return fail(error, lineNo, "fill needs a shape");
        }
        // The starting values suit rect and ellipse, which take exactly four numbers. Line and
        // poly lift the exact count: a line of six numbers is a polyline of three points, while
        // five fail as an odd count.
        std::size_t minCoords = 4;
        bool even = true, exact = true;
        if (key == "line") {
            s.kind = ShapeKind::Line;
            exact = false;
        } else if (key == "rect") {
            s.kind = ShapeKind::Rect;
        } else if (key == "ellipse") {
            s.kind = ShapeKind::Ellipse;
        } else if (key == "poly") {
            s.kind = ShapeKind::Poly;
            minCoords = 6;
            exact = false;
        } else if (key == "dot") {
            s.kind = ShapeKind::Dot;
            minCoords = 2;
        } else {
            return fail(error, lineNo, "unknown shape " + key);
        }
        if ((s.filled && (s.kind == ShapeKind::Line || s.kind == ShapeKind::Dot)))
            return fail(error, lineNo, "only rect, ellipse and poly can be filled");
        if (!readCoords(words, s.coords)) return fail(error, lineNo, "coordinates must be whole numbers 0..100");
        if (s.coords.size() < minCoords || (even && s.coords.size() % 2 != 0) ||
            (exact && s.coords.size() != minCoords))
            return fail(error, lineNo, "wrong number of coordinates for " + key);
        designs.back().shapes.push_back(s);
    }
    // A glyph may gain shapes until the text ends, so this waits for the last line, and the error
    // carries that line's number.
    for (const SymbolDesign& d : designs)
        if (d.shapes.empty()) return fail(error, lineNo, "glyph " + std::to_string(d.code) + " has no shape");
    out = std::move(designs);
    return true;
}

// The pointer leads into the caller's vector and holds only while that vector lives and its
// elements are not moved.
const SymbolDesign* findSymbolDesign(const std::vector<SymbolDesign>& designs, int code) {
    for (const SymbolDesign& d : designs)
        if (d.code == code) return &d;
    return nullptr;
}

}  // namespace zib
