// Reading the export's command line and reporting how the export went.
#include "export/export_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zib {

namespace {

// Turns a list of arguments into an export request, runs it and maps the outcome to an exit
// status. The arguments are walked once, each number or paper name being checked as it is stored
// in the request. Rules that span several options wait until the output file's extension has
// settled the format. A refused command line prints its reason and the usage text, while a failed
// export prints only its subject and message.
constexpr const char* USAGE =
    "usage: zib --export GRAPH.SPL --to FILE.svg|FILE.png [--scale N] [--board] [--mono]\n"
    "       zib --export GRAPH.SPL --to FILE.pdf [--paper a4|letter] [--count N] [--margin MM] [--mono]";

// The result keeps its dot, so "Chart.SVG" gives ".svg" and a name without an extension gives an
// empty string. The unsigned char parameter matters because tolower is undefined for negative
// values other than EOF.
std::string lowerExtension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// The number must fill the whole text: from_chars stops at the first other character, so "12x"
// leaves ptr short of end and fails. Empty text, a leading plus or space, and a number too large
// for int fail too. A number outside least to most has already been stored in value, so use it
// only after true.
bool parseWhole(const std::string& text, int& value, int least, int most) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= least && value <= most;
}

// Works on its own copy of the text, and leaves paper untouched when neither name matches.
bool parsePaper(std::string text, Paper& paper) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "a4") paper = Paper::A4;
    else if (text == "letter") paper = Paper::Letter;
    else return false;
    return true;
}

}  // namespace

bool isExportCommand(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--export") != args.end();
}

std::optional<ExportRequest> parseExportArguments(const std::vector<std::string>& args, std::string& error) {
    ExportRequest r;
    // The locale's paper stands unless --paper replaces it.
    r.pdf.paper = localePaper();
    // These flags record that an option was given, which the request's values can't show: --paper
    // with the locale's own paper changes nothing in r, yet must still be refused for a picture.
    bool haveGraph = false, haveOutput = false, haveScale = false, havePaper = false, haveCount = false,
         haveMargin = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that comes last, or a valued one given twice, fails its condition and drops to
        // the final else. In "--paper a4 --paper letter" the second --paper is reported as
        // unexpected.
        const bool more = i + 1 < args.size();
        if (a == "--export" && more && !haveGraph) {
            r.graph = args[++i];
            haveGraph = true;
        } else if (a == "--to" && more && !haveOutput) {
            r.output = args[++i];
            haveOutput = true;
        } else if (a == "--scale" && more && !haveScale) {
            if (!parseWhole(args[++i], r.scale, MIN_EXPORT_SCALE, MAX_EXPORT_SCALE)) {
                error = "--scale takes a whole number of units a square from " + std::to_string(MIN_EXPORT_SCALE) +
                        " to " + std::to_string(MAX_EXPORT_SCALE);
                return std::nullopt;
            }
            haveScale = true;
        } else if (a == "--paper" && more && !havePaper) {
            if (!parsePaper(args[++i], r.pdf.paper)) {
                error = "--paper takes a4 or letter";
                return std::nullopt;
            }
            havePaper = true;
        } else if (a == "--count" && more && !haveCount) {
            if (!parseWhole(args[++i], r.pdf.count, MIN_FABRIC_COUNT, MAX_FABRIC_COUNT)) {
                error = "--count takes a whole number of squares an inch from " + std::to_string(MIN_FABRIC_COUNT) +
                        " to " + std::to_string(MAX_FABRIC_COUNT);
                return std::nullopt;
            }
            haveCount = true;
        } else if (a == "--margin" && more && !haveMargin) {
            if (!parseWhole(args[++i], r.pdf.marginMm, 0, MAX_PAGE_MARGIN)) {
                error = "--margin takes a whole number of millimetres from 0 to " + std::to_string(MAX_PAGE_MARGIN);
                return std::nullopt;
            }
            haveMargin = true;
        } else if (a == "--board") {
            r.wholeBoard = true;
        } else if (a == "--mono") {
            r.mono = true;
        } else {
            error = "unexpected argument " + a;
            return std::nullopt;
        }
    }
    // An empty argument sets its flag in the loop, so the path is tested as well.
    if (!haveGraph || r.graph.empty()) {
        error = "--export needs the graph file";
        return std::nullopt;
    }
    if (!haveOutput || r.output.empty()) {
        error = "--to needs the picture file";
        return std::nullopt;
    }
    const std::string ext = lowerExtension(r.output);
    if (ext == ".svg") {
        r.format = ExportFormat::Svg;
    } else if (ext == ".png") {
        r.format = ExportFormat::Png;
    } else if (ext == ".pdf") {
        r.format = ExportFormat::Pdf;
    } else {
        error = "the picture file must end in .svg, .png or .pdf";
        return std::nullopt;
    }
    // A chart PDF's squares are the count's size, and it charts the design.
    if (r.format == ExportFormat::Pdf && (haveScale || r.wholeBoard)) {
        error = "--scale and --board are for an .svg or .png picture";
        return std::nullopt;
    }
    // --mono appears in neither of these checks, so it goes with all three formats.
    if (r.format != ExportFormat::Pdf && (havePaper || haveCount || haveMargin)) {
        error = "--paper, --count and --margin are for a .pdf chart";
        return std::nullopt;
    }
    return r;
}

int runExportCommand(const std::vector<std::string>& args, std::ostream& err) {
    std::string error;
    const std::optional<ExportRequest> request = parseExportArguments(args, error);
    if (!request) {
        err << "zib: " << error << '\n' << USAGE << '\n';
        return EXPORT_USAGE;
    }
    const ExportResult result = exportChart(*request);
    if (result.ok) return EXPORT_DONE;
    err << "zib: " << result.subject.string() << ": " << result.message << '\n';
    return EXPORT_FAILED;
}

}  // namespace zib
