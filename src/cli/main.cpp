// zalen-fit: the batch tool. Reads a data file, runs the calculation as the main window's
// "計算開始" does, and writes the report (or the fitted equations as JSON).

#include "batch_options.h"
#include "graph_file.h"
#include "json_output.h"

#include "data/clock_text.h"
#include "data/data_file.h"
#include "data/number_text.h"
#include "data/row_check.h"
#include "data/table_rows.h"
#include "data/text_file.h"
#include "engine/calculation.h"
#include "engine/report.h"
#include "state/app_state.h"

#include <cstdio>
#include <iostream>
#include <limits>
#include <span>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr const char *kBadFileMessage = "不正なファイルの為、読込めません";
constexpr const char *kNoFileMessage = "該当ファイルなし";

// Shows the rational power search's stage on one rewritten line, only on a terminal, and tells
// the engine whether the report's data lines are wanted.
class TerminalProgress final : public engine::CalculationObserver
{
public:
    explicit TerminalProgress(bool dataLines)
        : m_enabled(isatty(STDERR_FILENO) == 1), m_dataLines(dataLines)
    {}
    ~TerminalProgress() override
    {
        if (m_shown)
            std::fputs("\r\033[K", stderr);
    }

    void progressText(const std::string &first, const std::string &second) override
    {
        if (!m_enabled)
            return;
        std::fprintf(stderr, "\r\033[K%s %s", first.c_str(), second.c_str());
        std::fflush(stderr);
        m_shown = true;
    }

    bool wantsDataLines() const override { return m_dataLines; }

private:
    bool m_enabled;
    bool m_dataLines;
    bool m_shown = false;
};

int fail(const std::string &file, const std::string &message)
{
    std::cerr << "zalen-fit: " << file << ": " << message << '\n';
    return 1;
}

int readFailure(const std::string &file, const data::ReadResult &read)
{
    switch (read.failure) {
    case data::ReadFailure::NotDataFile:
    case data::ReadFailure::BadLine:
        return fail(file, "line " + std::to_string(read.failedLine) + ": " + kBadFileMessage);
    default:
        return fail(file, std::string(kNoFileMessage) + " (missing, unreadable or empty)");
    }
}

}  // namespace

int main(int argc, char **argv)
{
    const cli::ParsedOptions parsed =
        cli::parseBatchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "zalen-fit: " << parsed.error << "\n" << cli::kUsage;
        return 2;
    }
    const cli::BatchOptions &options = parsed.options;
    if (options.help) {
        std::cout << cli::kUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "zalen-fit " << ZALEN_VERSION << '\n';
        return 0;
    }

    data::ReadOptions readOptions;
    readOptions.dropTrailingEmptyLines = true;
    data::ReadResult read = data::readDataFile(options.dataFile, readOptions);
    if (read.failure != data::ReadFailure::None)
        return readFailure(options.dataFile, read);
    if (read.rows.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 64))
        return fail(options.dataFile, "too many rows");

    state::AppState state;
    state::applyStartValues(state);
    data::fillTable(state.data, std::move(read.rows));
    state.data.xyzMode = options.xyz ? 1 : 0;
    for (std::size_t s = 0; s < state.groupSwitch.size(); ++s)
        state.groupSwitch[s] = options.groupSwitch[s];
    if (const long long badRow = data::firstBadRow(state.data, options.xyz))
        return fail(options.dataFile, data::badRowMessage(badRow));
    state.dataFilePath = options.dataFile;

    {
        // JSON alone reads only the fit slots; a report file needs every line.
        TerminalProgress progress(!options.json || options.resultFile.has_value());
        engine::runCalculation(state, engine::CalculationOrigin::Main, progress,
                               data::reportDateTimeText());
    }

    // The lines are written straight from the listing: a million-row report is gigabytes.
    const int first = options.summaryOnly ? state.listing.summaryStartLine : 1;
    const std::span<const std::string> lines(
        state.listing.reportLines.data() + first,
        static_cast<std::size_t>(state.listing.reportLineTotal - first + 1));
    if (options.resultFile) {
        const std::string error = data::writeLinesAtomically(*options.resultFile, lines);
        if (!error.empty())
            return fail(*options.resultFile, "書込めません。 (" + error + ")");
    }

    if (options.plotEquation)
        return cli::writeGraph(argc, argv, state, options);

    // A large report is many short lines: a big buffer saves most of the write calls.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
    if (options.json) {
        const std::string json = cli::fitResultsJson(state);
        std::fwrite(json.data(), 1, json.size(), stdout);
    } else {
        for (const std::string &line : lines) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
