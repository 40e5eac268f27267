#include "batch_options.h"

namespace cli {

const char *const kUsage =
    "Usage: zalen-fit [--groups LIST] [--xyz] [--summary] [--json] [-o RESULT_FILE] DATAFILE\n"
    "Fits the equation catalogue to the X,Y (or X,Y,Z) rows of DATAFILE and writes the report.\n"
    "\n"
    "  --groups LIST   group switches to turn on, comma-separated, 0-5 (default 0,1,2,4):\n"
    "                  0 polynomials, 1 hyperbolic, 2 power/exponential, 3 X-Y-Z power,\n"
    "                  4 multi-term and reciprocal-logarithmic, 5 rational power\n"
    "  --xyz           read X, Y and Z and fit Z = a X^b * Y^c alone\n"
    "  --summary       write only the summary\n"
    "  --json          write the fitted equations as JSON instead of the report\n"
    "  -o RESULT_FILE  also save the report lines to RESULT_FILE (CR LF line ends)\n"
    "  --help          show this help\n"
    "  --version       show the version\n";

namespace {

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
