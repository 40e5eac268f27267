#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// What the command line asks of the batch tool.
struct BatchOptions
{
    std::string dataFile;
    std::array<short, 6> groupSwitch{1, 1, 1, 0, 1, 0};
    bool xyz = false;
    bool summaryOnly = false;
    bool json = false;
    std::optional<std::string> resultFile;
    bool help = false;
    bool version = false;
};

struct ParsedOptions
{
    BatchOptions options;
    std::string error;  // not empty: a usage error
};

ParsedOptions parseBatchOptions(const std::vector<std::string> &arguments);

extern const char *const kUsage;

}  // namespace cli
