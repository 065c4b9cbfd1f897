// Reading the export's command line and reporting how the export went.
#include "export/export_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zib {

namespace {

// Turns a list of arguments into an export request, carries it out and reports the outcome as an
// exit status. The arguments are read in one pass from left to right, and the picture format is
// settled afterwards from the output file's extension. A refused command line comes back as an
// empty optional with the reason in `error`, printed together with the usage text; an export that
// fails is reported with the file it concerns and has its own status.
constexpr const char* USAGE =
    "usage: zib --export GRAPH.SPL --to FILE.svg|FILE.png [--scale N] [--board] [--mono]";

std::string lowerExtension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Comparing `ptr` with the end refuses trailing characters: "20" passes, while "20x" stops at the
// x. Empty text and numbers too large for an int fail through `ec`. `scale` may already be
// overwritten when the range test fails, so the caller drops the request.
bool parseScale(const std::string& text, int& scale) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, scale);
    return ec == std::errc() && ptr == end && scale >= MIN_EXPORT_SCALE && scale <= MAX_EXPORT_SCALE;
}

}  // namespace

bool isExportCommand(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--export") != args.end();
}

std::optional<ExportRequest> parseExportArguments(const std::vector<std::string>& args, std::string& error) {
    ExportRequest r;
    bool haveGraph = false, haveOutput = false, haveScale = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool more = i + 1 < args.size();
        // An option given twice, or given last without its value, fails these conditions and ends
        // up as an unexpected argument. The value is taken whatever it looks like, so `--export
        // --mono` names a graph "--mono".
        if (a == "--export" && more && !haveGraph) {
            r.graph = args[++i];
            haveGraph = true;
        } else if (a == "--to" && more && !haveOutput) {
            r.output = args[++i];
            haveOutput = true;
        } else if (a == "--scale" && more && !haveScale) {
            if (!parseScale(args[++i], r.scale)) {
                error = "--scale takes a whole number of units a square from " + std::to_string(MIN_EXPORT_SCALE) +
                        " to " + std::to_string(MAX_EXPORT_SCALE);
                return std::nullopt;
            }
            haveScale = true;
        } else if (a == "--board") {
            r.wholeBoard = true;
        } else if (a == "--mono") {
            r.mono = true;
        } else {
            error = "unexpected argument " + a;
            return std::nullopt;
        }
    }
    // An empty argument sets the flag too, hence the separate test for an empty path.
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
    } else {
        error = "the picture file must end in .svg or .png";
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
