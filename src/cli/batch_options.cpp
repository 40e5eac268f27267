/*
 * Turns the batch tool's argument list into BatchOptions, or into a usage error message.
 * parseBatchOptions walks the arguments once. It sets fields as it goes, and an option that takes
 * a value consumes the next argument for it. Once the loop ends, it checks the combinations of the
 * whole set in a fixed order, and the first failing check gives the message. The small parsers
 * below turn group lists, equation numbers and X lists into values, and each rejects a whole item
 * rather than a part of it. graphFormat both names the graph file's format and is the check that
 * --out must pass.
 */
#include "batch_options.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace cli {

// The help text; the --groups default it names, 0,1,2,4, is the initial groupSwitch of
// BatchOptions, {1,1,1,0,1,0}.
const char *const kUsage =
    "Usage: zalen-fit [--groups LIST] [--xyz] [--header] [--comments] [--summary | --json]\n"
    "                 [-o RESULT_FILE] DATAFILE...\n"
    "       zalen-fit [--groups LIST] [--xyz] [--header] [--comments] --table [-j N] DATAFILE...\n"
    "       zalen-fit [--groups LIST] [--header] [--comments] [--json] --predict X1,X2,... --eq N\n"
    "                 DATAFILE\n"
    "       zalen-fit [--groups LIST] [-o RESULT_FILE] --plot N --out FILE [--log-x] [--log-y]\n"
    "                 [--band] [--title TEXT] [--x-label TEXT] [--y-label TEXT] DATAFILE\n"
    "Fits the equation catalogue to the X,Y (or X,Y,Z) rows of each DATAFILE and writes the\n"
    "report, or, with --plot, the graph of one fitted equation. DATAFILE - is standard input.\n"
    "Several files are fitted one after another, each report headed by a line \"==> FILE <==\".\n"
    "\n"
    "  --groups LIST   group switches to turn on, comma-separated, 0-5 (default 0,1,2,4):\n"
    "                  0 polynomials, 1 hyperbolic, 2 power/exponential, 3 X-Y-Z power,\n"
    "                  4 multi-term and reciprocal-logarithmic, 5 rational power\n"
    "  --xyz           read X, Y and Z and fit Z = a X^b * Y^c alone\n"
    "  --header        skip the file's first line (with --comments, its first line that is not\n"
    "                  a comment); with --plot its names are the default axis captions\n"
    "  --comments      skip lines whose first non-blank character is #\n"
    "  --summary       write only the summary\n"
    "  --json          write one JSON object (format zalen-fit/2) instead of the report: the\n"
    "                  fitted equations with their statistics and coefficient errors, the\n"
    "                  equations left out and why, the best (☆) and the best by AICc; with\n"
    "                  several files, an array of these objects; not with --summary\n"
    "  --table         write one tab-separated line per file after a header line: file, rows,\n"
    "                  the best (☆) equation, its grade, Dev2 and the equation\n"
    "  -j N            with --table, fit N files at a time (default: one per core); the lines\n"
    "                  keep the order of the files\n"
    "  -o RESULT_FILE  also save the report lines to RESULT_FILE (CR LF line ends); one\n"
    "                  DATAFILE only. A link is followed to its file, a FIFO or terminal is\n"
    "                  written into, a folder or device is refused\n"
    "  --plot N        draw equation N as the plot window first shows it (the X range of the\n"
    "                  data, the Y range of data and curve) instead of writing the report;\n"
    "                  exit status 2 names the equations that can be drawn when N cannot\n"
    "  --predict LIST  with --eq N, instead of the report: equation N's Y at each X of the\n"
    "                  comma-separated LIST, with the 95 % interval of the mean and the 95 %\n"
    "                  prediction interval of a new observation, as a table (or JSON)\n"
    "  --eq N          the equation --predict evaluates\n"
    "  --out FILE      the graph's file: .png, .svg or .pdf (texts stay text in SVG and PDF),\n"
    "                  written as -o writes its file\n"
    "  --log-x         logarithmic X axis (drawn linear when the range reaches zero or below)\n"
    "  --log-y         logarithmic Y axis (likewise)\n"
    "  --band          with --plot, the 95 % confidence band of the mean around the curve as two\n"
    "                  dashed lines; an equation without standard errors is drawn without it\n"
    "                  and a note says why\n"
    "  --title TEXT    the graph's title (default none)\n"
    "  --x-label TEXT  the X axis caption (default \"Ｘ\")\n"
    "  --y-label TEXT  the Y axis caption, reading upward along the axis (default \"Ｙ\")\n"
    "  --help          show this help\n"
    "  --version       show the version\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read, fitted or written (the others are still\n"
    "fitted), 2 usage error.\n";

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
    // At most nine digits keep std::stoi inside int (999999999 is below 2^31 - 1), so it cannot
    // throw out_of_range; no sign or space is allowed, so "-1" fails, while "0" and "007" (read as
    // 7) pass.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// "1,2.5,1E3" -> those numbers; empty when an item is not a whole finite number.
std::optional<std::vector<double>> parseNumberList(const std::string &list)
{
    std::vector<double> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string item =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const char *begin = item.c_str();
        char *end = nullptr;
        // strtod must consume the whole item: "2x" leaves end short and fails, an empty item from
        // "1,,2" or a trailing comma fails, and "inf", "nan" or an overflowing "1e999" parse but
        // fail the finiteness test.
        const double value = std::strtod(begin, &end);
        if (item.empty() || end != begin + item.size() || !std::isfinite(value))
            return std::nullopt;
        numbers.push_back(value);
        if (comma == std::string::npos)
            return numbers;
        start = comma + 1;
    }
}

// "0,1,4" -> those switches on, the others off.
bool parseGroups(const std::string &list, std::array<short, 6> &switches)
{
    // All six are cleared first, so a second --groups replaces the first instead of adding to it,
    // and a refused list leaves every switch off.
    switches = {0, 0, 0, 0, 0, 0};
    if (list.empty())
        return false;
    std::size_t start = 0;
    // start can equal size after a trailing comma, so "0," yields an empty last item and is
    // refused; each item must be one digit from 0 to 5, so "12" fails, while a repeat such as
    // "1,1" only sets the same switch twice.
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

// On a refusal the error text is set and the options hold whatever was parsed up to then; when a
// value option is repeated, the later value overwrites the earlier one.
ParsedOptions parseBatchOptions(const std::vector<std::string> &arguments)
{
    ParsedOptions parsed;
    BatchOptions &options = parsed.options;
    // refuse copies parsed with the problem written in, so each check can return in one statement.
    const auto refuse = [&parsed](const std::string &problem) {
        parsed.error = problem;
        return parsed;
    };
    bool groupsGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // Options that take a value consume it with ++i, so the value is never read as an option
        // itself, even when it begins with a dash, as in --title -draft.
        const bool hasValue = i + 1 < arguments.size();
        // A lone "-" (standard input), an empty argument and anything not starting with a dash are
        // data files, as is every argument after "--", even "--help".
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            options.dataFiles.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--xyz") {
            options.xyz = true;
        } else if (argument == "--summary") {
            options.summaryOnly = true;
        } else if (argument == "--json") {
            options.json = true;
        } else if (argument == "--table") {
            options.table = true;
        } else if (argument == "--header") {
            options.header = true;
        } else if (argument == "--comments") {
            options.comments = true;
        } else if (argument == "--groups") {
            if (!hasValue)
                return refuse("--groups needs a list of group switches, like 0,1,4");
            const std::string &list = arguments[++i];
            if (!parseGroups(list, options.groupSwitch))
                return refuse("bad group list '" + list + "': switches 0 to 5, comma-separated");
            groupsGiven = true;
        } else if (argument == "-j" || (argument.rfind("-j", 0) == 0 && argument.size() > 2)) {
            if (argument == "-j" && !hasValue)
                return refuse("-j needs a number of files to fit at a time");
            const std::string value = argument == "-j" ? arguments[++i] : argument.substr(2);
            options.jobs = parseWholeNumber(value);
            if (!options.jobs || *options.jobs < 1)
                return refuse("-j needs a whole number of 1 or more, not '" + value + "'");
        } else if (argument == "-o") {
            if (!hasValue)
                return refuse("-o needs a result file name");
            options.resultFile = arguments[++i];
        } else if (argument == "--plot") {
            if (!hasValue)
                return refuse("--plot needs an equation number");
            // Only a non-negative whole number is checked here: "--plot 0" passes and no upper
            // bound is applied by the parser.
            options.plotEquation = parseWholeNumber(arguments[++i]);
            if (!options.plotEquation)
                return refuse("--plot needs an equation number, not '" + arguments[i] + "'");
        } else if (argument == "--out" || argument == "--title" || argument == "--x-label" ||
                   argument == "--y-label") {
            if (!hasValue)
                return refuse(argument + " needs a value");
            const std::string &value = arguments[++i];
            if (argument == "--out")
                options.plotFile = value;
            else if (argument == "--title")
                options.title = value;
            else if (argument == "--x-label")
                options.xLabel = value;
            else
                options.yLabel = value;
        } else if (argument == "--predict") {
            if (!hasValue)
                return refuse("--predict needs a list of X values, like 1,2.5,10");
            const std::optional<std::vector<double>> numbers = parseNumberList(arguments[++i]);
            if (!numbers)
                return refuse("bad X list '" + arguments[i] + "': numbers, comma-separated");
            options.predictX = *numbers;
        } else if (argument == "--eq") {
            if (!hasValue)
                return refuse("--eq needs an equation number");
            options.predictEquation = parseWholeNumber(arguments[++i]);
            if (!options.predictEquation)
                return refuse("--eq needs an equation number, not '" + arguments[i] + "'");
        } else if (argument == "--log-x") {
            options.logX = true;
        } else if (argument == "--log-y") {
            options.logY = true;
        } else if (argument == "--band") {
            options.band = true;
        } else {
            return refuse("unknown option '" + argument + "'");
        }
    }
    // --help or --version ends the checking, so no data file is needed and conflicting options go
    // unreported; an unknown option or a missing value met in the loop has already returned its
    // error before this point.
    if (options.help || options.version)
        return parsed;
    if (options.dataFiles.empty())
        return refuse("no DATAFILE given");
    // A title or label counts even when it is given as an empty string, because only its presence
    // is tested; --out "" does not count, since it leaves plotFile empty.
    const bool graphOptions = !options.plotFile.empty() || options.logX || options.logY ||
                              options.title || options.xLabel || options.yLabel;
    if (options.plotEquation && options.plotFile.empty())
        return refuse("--plot needs --out FILE");
    if (!options.plotEquation && options.band)
        return refuse("--band needs --plot N");
    if (!options.plotEquation && graphOptions)
        return refuse("--out, --log-x, --log-y, --title, --x-label and --y-label need --plot N");
    // graphFormat gives nothing for any other extension, so --plot 3 --out graph.jpg is refused
    // here.
    if (options.plotEquation && !graphFormat(options.plotFile))
        return refuse("--out must name a .png, .svg or .pdf file");
    if (options.plotEquation && options.json)
        return refuse("--plot and --json cannot be combined");
    if (options.table && (options.json || options.summaryOnly || options.plotEquation))
        return refuse("--table cannot be combined with --json, --summary or --plot");
    if (options.table && options.resultFile)
        return refuse("--table writes no report: -o cannot be combined with it");
    if (options.json && options.summaryOnly)
        return refuse("--json and --summary cannot be combined: the JSON holds the summary");
    // This refuses exactly one of the pair: --predict alone makes the left side false and the
    // right side true, while both or neither make the two sides equal. parseNumberList never
    // returns an empty list, so an empty predictX means --predict was absent.
    if (options.predictX.empty() != !options.predictEquation)
        return refuse("--predict and --eq N go together");
    if (options.predictEquation &&
        (options.table || options.plotEquation || options.summaryOnly || options.resultFile ||
         options.xyz || options.dataFiles.size() > 1))
        return refuse("--predict takes one DATAFILE of X-Y data, without --table, --plot, "
                      "--summary, -o or --xyz");
    // One result file and one graph file hold one calculation: several files would overwrite
    // each other's.
    if (options.dataFiles.size() > 1 && options.resultFile)
        return refuse(
            "-o takes one DATAFILE; for several, redirect the output or run once per file");
    if (options.dataFiles.size() > 1 && options.plotEquation)
        return refuse("--plot takes one DATAFILE");
    // The check runs after the loop, so --xyz and --groups conflict in either order, and even
    // --groups 3 is refused. The switches are then forced to group 3 alone, the X-Y-Z power group.
    if (options.xyz) {
        if (groupsGiven)
            return refuse("--xyz and --groups cannot be combined");
        options.groupSwitch = {0, 0, 0, 1, 0, 0};
    }
    return parsed;
}

}  // namespace cli
