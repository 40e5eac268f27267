// zalen-fit: the batch tool. Reads a data file, runs the calculation as the main window's
// "計算開始" does, and writes the report (or the fitted equations as JSON).

#include "batch_options.h"
#include "graph_file.h"
#include "json_output.h"

#include "core/data/clock_text.h"
#include "core/data/data_file.h"
#include "core/data/number_text.h"
#include "core/data/row_check.h"
#include "core/data/table_rows.h"
#include "core/data/text_file.h"
#include "core/engine/calculation.h"
#include "core/engine/report.h"
#include "core/state/app_state.h"

#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr const char *kBadFileMessage = "不正なファイルの為、読込めません";
constexpr const char *kNoFileMessage = "該当ファイルなし";

// Shows the rational power search's stage on one rewritten line, only on a terminal, and writes
// the report out as the engine produces it: to the result file (CR LF) and to standard output
// (LF), each gathered into blocks of a quarter of a megabyte. The report's data lines are then
// never kept: a table of 10,000 rows writes 210,000 lines, and keeping each as a string of its own
// cost more than formatting it.
class BatchObserver final : public core::engine::CalculationObserver
{
public:
    struct Outputs
    {
        bool dataLines = true;                         // the report needs the blocks' data lines
        bool stream = false;                           // the whole report goes out as it is written
        core::data::AtomicFileWriter *file = nullptr;  // the result file, when there is one
        bool standardOutput = false;                   // the report goes to standard output too
    };

    explicit BatchObserver(const Outputs &outputs)
        : m_enabled(isatty(STDERR_FILENO) == 1), m_outputs(outputs)
    {
        if (m_outputs.stream) {
            m_fileBlock.reserve(kBlock + 4096);
            m_outBlock.reserve(kBlock + 4096);
        }
    }
    ~BatchObserver() override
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

    bool wantsDataLines() const override { return m_outputs.dataLines; }
    bool keepsDataLines() const override { return !m_outputs.stream; }

    void reportLineWritten(std::string_view line) override
    {
        if (!m_outputs.stream)
            return;
        if (m_outputs.file) {
            m_fileBlock.append(line);
            m_fileBlock.append("\r\n");
            if (m_fileBlock.size() >= kBlock)
                flushFile();
        }
        if (m_outputs.standardOutput) {
            m_outBlock.append(line);
            m_outBlock.push_back('\n');
            if (m_outBlock.size() >= kBlock)
                flushStandardOutput();
        }
    }

    // Writes what is gathered; false when standard output failed.
    bool finish()
    {
        flushFile();
        return flushStandardOutput();
    }

private:
    // Big enough that the write calls cost nothing, small enough that the two blocks' memory is
    // soon in place.
    static constexpr std::size_t kBlock = 1 << 18;

    void flushFile()
    {
        if (m_outputs.file)
            m_outputs.file->write(m_fileBlock);
        m_fileBlock.clear();
    }

    bool flushStandardOutput()
    {
        const bool written =
            std::fwrite(m_outBlock.data(), 1, m_outBlock.size(), stdout) == m_outBlock.size();
        m_outBlock.clear();
        m_standardOutputFailed = m_standardOutputFailed || !written;
        return !m_standardOutputFailed;
    }

    bool m_enabled;
    Outputs m_outputs;
    bool m_shown = false;
    bool m_standardOutputFailed = false;
    std::string m_fileBlock;
    std::string m_outBlock;
};

int fail(const std::string &file, const std::string &message)
{
    std::cerr << "zalen-fit: " << file << ": " << message << '\n';
    return 1;
}

int readFailure(const std::string &file, const core::data::ReadResult &read)
{
    switch (read.failure) {
    case core::data::ReadFailure::NotDataFile:
    case core::data::ReadFailure::BadLine:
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

    if (options.plotEquation) {
        if (const std::optional<int> status = cli::drawGraphElsewhere(argv))
            return *status;
    }

    core::data::ReadOptions readOptions;
    readOptions.dropTrailingEmptyLines = true;
    core::data::ReadResult read = core::data::readDataFile(options.dataFile, readOptions);
    if (read.failure != core::data::ReadFailure::None)
        return readFailure(options.dataFile, read);
    if (read.rows.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 64))
        return fail(options.dataFile, "too many rows");

    core::state::AppState state;
    core::state::applyStartValues(state);
    core::data::fillTable(state.data, std::move(read.rows));
    state.data.xyzMode = options.xyz ? 1 : 0;
    for (std::size_t s = 0; s < state.groupSwitch.size(); ++s)
        state.groupSwitch[s] = options.groupSwitch[s];
    if (const long long badRow = core::data::firstBadRow(state.data, options.xyz))
        return fail(options.dataFile, core::data::badRowMessage(badRow));
    state.dataFilePath = options.dataFile;

    // The whole report goes out line by line as it is written; the summary and the JSON are
    // taken from the listing at the end. Only the whole report needs the blocks' data lines.
    std::optional<core::data::AtomicFileWriter> resultFile;
    if (options.resultFile) {
        resultFile.emplace(*options.resultFile);
        if (!resultFile->error().empty())
            return fail(*options.resultFile, "書込めません。 (" + resultFile->error() + ")");
    }
    const bool wholeReport = !options.summaryOnly && (resultFile || !options.json);
    BatchObserver::Outputs outputs;
    outputs.dataLines = wholeReport;
    outputs.stream = wholeReport;
    outputs.file = resultFile ? &*resultFile : nullptr;
    outputs.standardOutput = !options.json && !options.plotEquation;
    bool standardOutputWritten = true;
    {
        BatchObserver observer(outputs);
        core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, observer,
                                     core::data::reportDateTimeText());
        standardOutputWritten = observer.finish();
    }

    if (options.summaryOnly) {
        const int first = state.listing.summaryStartLine;
        const std::span<const std::string> lines(
            state.listing.reportLines.data() + first,
            static_cast<std::size_t>(state.listing.reportLineTotal - first + 1));
        if (resultFile) {
            for (const std::string &line : lines) {
                resultFile->write(line);
                resultFile->write("\r\n");
            }
        }
        if (!options.json && !options.plotEquation) {
            for (const std::string &line : lines) {
                std::fwrite(line.data(), 1, line.size(), stdout);
                std::fputc('\n', stdout);
            }
        }
    }
    if (resultFile) {
        const std::string error = resultFile->commit();
        if (!error.empty())
            return fail(*options.resultFile, "書込めません。 (" + error + ")");
    }

    if (options.plotEquation)
        return cli::writeGraph(argc, argv, state, options);
    if (options.json) {
        const std::string json = cli::fitResultsJson(state);
        std::fwrite(json.data(), 1, json.size(), stdout);
    }
    if (!standardOutputWritten)
        return 1;
    return std::fflush(stdout) == 0 ? 0 : 1;
}
