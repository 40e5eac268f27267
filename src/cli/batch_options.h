#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// What the command line asks of the batch tool.
struct BatchOptions
{
    // The files to fit, in the order given; "-" is standard input.
    std::vector<std::string> dataFiles;
    std::array<short, 6> groupSwitch{1, 1, 1, 0, 1, 0};
    bool xyz = false;
    bool summaryOnly = false;
    bool json = false;
    // One tab-separated line per file: its best equation.
    bool table = false;
    // Files fitted at the same time with --table; none: one per core.
    std::optional<int> jobs;
    // Reading around the data file rules: skip the first line, skip "#" lines.
    bool header = false;
    bool comments = false;
    std::optional<std::string> resultFile;
    // A graph instead of the report: equation plotEquation drawn to plotFile (.png, .svg or
    // .pdf), with its axes and texts.
    std::optional<int> plotEquation;
    std::string plotFile;
    bool logX = false;
    bool logY = false;
    // --band: the 95 % confidence band of the mean drawn around the curve.
    bool band = false;
    std::optional<std::string> title;
    std::optional<std::string> xLabel;
    std::optional<std::string> yLabel;
    // --predict X1,X2,... --eq N: equation N's value at each X with its 95 % intervals instead
    // of the report.
    std::vector<double> predictX;
    std::optional<int> predictEquation;
    bool help = false;
    bool version = false;
};

enum class GraphFormat
{
    Png,
    Svg,
    Pdf,
};

// The graph file's format by the extension of its name (any case); empty for another.
std::optional<GraphFormat> graphFormat(const std::string &path);

struct ParsedOptions
{
    BatchOptions options;
    std::string error;  // not empty: a usage error
};

ParsedOptions parseBatchOptions(const std::vector<std::string> &arguments);

extern const char *const kUsage;

}  // namespace cli
