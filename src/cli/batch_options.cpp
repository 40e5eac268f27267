#include "batch_options.h"

#include <cctype>
#include <optional>

namespace cli {

const char *const kUsage =
    "Usage: zalen-fit [--groups LIST] [--xyz] [--summary] [--json] [-o RESULT_FILE] DATAFILE\n"
    "       zalen-fit [--groups LIST] [-o RESULT_FILE] --plot N --out FILE [--log-x] [--log-y]\n"
    "                 [--title TEXT] [--x-label TEXT] [--y-label TEXT] DATAFILE\n"
    "Fits the equation catalogue to the X,Y (or X,Y,Z) rows of DATAFILE and writes the report,\n"
    "or, with --plot, the graph of one fitted equation.\n"
    "\n"
    "  --groups LIST   group switches to turn on, comma-separated, 0-5 (default 0,1,2,4):\n"
    "                  0 polynomials, 1 hyperbolic, 2 power/exponential, 3 X-Y-Z power,\n"
    "                  4 multi-term and reciprocal-logarithmic, 5 rational power\n"
    "  --xyz           read X, Y and Z and fit Z = a X^b * Y^c alone\n"
    "  --summary       write only the summary\n"
    "  --json          write the fitted equations as JSON instead of the report\n"
    "  -o RESULT_FILE  also save the report lines to RESULT_FILE (CR LF line ends)\n"
    "  --plot N        draw equation N as the plot window first shows it (the X range of the\n"
    "                  data, the Y range of data and curve) instead of writing the report;\n"
    "                  exit status 2 names the equations that can be drawn when N cannot\n"
    "  --out FILE      the graph's file: .png, .svg or .pdf (texts stay text in SVG and PDF)\n"
    "  --log-x         logarithmic X axis (drawn linear when the range reaches zero or below)\n"
    "  --log-y         logarithmic Y axis (likewise)\n"
    "  --title TEXT    the graph's title (default none)\n"
    "  --x-label TEXT  the X axis caption (default \"Ｘ\")\n"
    "  --y-label TEXT  the Y axis caption, reading upward along the axis (default \"Ｙ\")\n"
    "  --help          show this help\n"
    "  --version       show the version\n";

std::optional<GraphFormat> graphFormat(const std::string &path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    std::string extension = path.substr(dot + 1);
    for (char &c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "png")
        return GraphFormat::Png;
    if (extension == "svg")
        return GraphFormat::Svg;
    if (extension == "pdf")
        return GraphFormat::Pdf;
    return std::nullopt;
}

namespace {

// A whole decimal number, nothing else.
std::optional<int> parseWholeNumber(const std::string &text)
{
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// "0,1,4" -> those switches on, the others off.
bool parseGroups(const std::string &list, std::array<short, 6> &switches)
{
    switches = {0, 0, 0, 0, 0, 0};
    if (list.empty())
        return false;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string item =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.size() != 1 || item[0] < '0' || item[0] > '5')
            return false;
        switches[static_cast<std::size_t>(item[0] - '0')] = 1;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return true;
}

}  // namespace

ParsedOptions parseBatchOptions(const std::vector<std::string> &arguments)
{
    ParsedOptions parsed;
    BatchOptions &options = parsed.options;
    bool groupsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--xyz") {
            options.xyz = true;
        } else if (argument == "--summary") {
            options.summaryOnly = true;
        } else if (argument == "--json") {
            options.json = true;
        } else if (argument == "--groups") {
            if (!hasValue || !parseGroups(arguments[++i], options.groupSwitch)) {
                parsed.error = "--groups needs a comma-separated list of switches 0 to 5";
                return parsed;
            }
            groupsGiven = true;
        } else if (argument == "-o") {
            if (!hasValue) {
                parsed.error = "-o needs a result file name";
                return parsed;
            }
            options.resultFile = arguments[++i];
        } else if (argument == "--plot") {
            options.plotEquation = hasValue ? parseWholeNumber(arguments[++i]) : std::nullopt;
            if (!options.plotEquation) {
                parsed.error = "--plot needs an equation number";
                return parsed;
            }
        } else if (argument == "--out" || argument == "--title" || argument == "--x-label" ||
                   argument == "--y-label") {
            if (!hasValue) {
                parsed.error = argument + " needs a value";
                return parsed;
            }
            const std::string &value = arguments[++i];
            if (argument == "--out")
                options.plotFile = value;
            else if (argument == "--title")
                options.title = value;
            else if (argument == "--x-label")
                options.xLabel = value;
            else
                options.yLabel = value;
        } else if (argument == "--log-x") {
            options.logX = true;
        } else if (argument == "--log-y") {
            options.logY = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            parsed.error = "unknown option " + argument;
            return parsed;
        } else if (options.dataFile.empty()) {
            options.dataFile = argument;
        } else {
            parsed.error = "only one DATAFILE may be given";
            return parsed;
        }
    }
    if (options.help || options.version)
        return parsed;
    if (options.dataFile.empty()) {
        parsed.error = "no DATAFILE given";
        return parsed;
    }
    const bool graphOptions = !options.plotFile.empty() || options.logX || options.logY ||
                              options.title || options.xLabel || options.yLabel;
    if (options.plotEquation && options.plotFile.empty()) {
        parsed.error = "--plot needs --out FILE";
        return parsed;
    }
    if (!options.plotEquation && graphOptions) {
        parsed.error = "--out, --log-x, --log-y, --title, --x-label and --y-label need --plot N";
        return parsed;
    }
    if (options.plotEquation && !graphFormat(options.plotFile)) {
        parsed.error = "--out must name a .png, .svg or .pdf file";
        return parsed;
    }
    if (options.plotEquation && options.json) {
        parsed.error = "--plot and --json cannot be combined";
        return parsed;
    }
    if (options.xyz) {
        if (groupsGiven) {
            parsed.error = "--xyz and --groups cannot be combined";
            return parsed;
        }
        options.groupSwitch = {0, 0, 0, 1, 0, 0};
    }
    return parsed;
}

}  // namespace cli
