// The batch tool's command line: the bytes split into arguments at NUL bytes, parsed, and the
// options that parse checked for what the tool relies on.

#include "batch_options.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Failing a check prints what went wrong and aborts, so libFuzzer keeps the input as a crash.
void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "batch_options: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::vector<std::string> arguments;
    // Arguments are split at each NUL byte. The loop runs while start reaches the end, so a
    // trailing NUL gives a last empty argument and empty input gives one empty argument: "a\0b\0"
    // gives a, b and an empty one.
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        arguments.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    const cli::ParsedOptions parsed = cli::parseBatchOptions(arguments);
    const cli::BatchOptions &options = parsed.options;
    // Inputs the parser rejects, and requests for help or the version, need no data file, so the
    // checks below apply only to options accepted for a run.
    if (!parsed.error.empty() || options.help || options.version)
        return 0;
    require(!options.dataFiles.empty(), "accepted without a data file");
    for (const short groupSwitch : options.groupSwitch)
        require(groupSwitch == 0 || groupSwitch == 1, "a group switch other than 0 or 1");
    require(!options.jobs || *options.jobs >= 1, "fewer than one file at a time");
    require(!options.plotEquation || cli::graphFormat(options.plotFile),
            "a graph without a file format");
    require(!options.resultFile || options.dataFiles.size() == 1,
            "one result file for several data files");
    return 0;
}
