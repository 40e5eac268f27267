// zalen-fit: the batch tool. Reads data files (or standard input), runs the calculation on each
// as the main window's "計算開始" does, and writes the report (or the fitted equations as JSON, or
// one summary line per file).

#include "batch_options.h"
#include "data_input.h"
#include "graph_file.h"
#include "heap_setup.h"
#include "json_output.h"
#include "output_file.h"
#include "prediction_output.h"
#include "standard_output.h"
#include "summary_table.h"

#include "core/data/clock_text.h"
#include "core/data/data_file.h"
#include "core/data/number_text.h"
#include "core/data/row_check.h"
#include "core/data/table_rows.h"
#include "core/data/text_file.h"
#include "core/engine/calculation.h"
#include "core/engine/report.h"
#include "core/state/app_state.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Shows the rational power search's stage on one rewritten line, only on a terminal, and writes
// the report out as the engine produces it: to the result file (CR LF) and to standard output
// (LF), each gathered into blocks of a quarter of a megabyte, every block's write checked. The
// report's data lines are then never kept: a table of 10,000 rows writes 210,000 lines, and keeping
// each as a string of its own cost more than formatting it.
class BatchObserver final : public core::engine::CalculationObserver
{
public:
    struct Outputs
    {
        bool dataLines = true;            // the report needs the blocks' data lines
        bool stream = false;              // the whole report goes out as it is written
        cli::OutputFile *file = nullptr;  // the result file, when there is one
        cli::StandardOutput *standardOutput = nullptr;  // the report goes to standard output too
        bool progress = true;  // the search's stage on a terminal (not when files run together)
    };

    explicit BatchObserver(const Outputs &outputs)
        : m_enabled(outputs.progress && isatty(STDERR_FILENO) == 1), m_outputs(outputs)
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

    // Writes what is gathered; the result file and standard output keep their own errors.
    void finish()
    {
        flushFile();
        flushStandardOutput();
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

    void flushStandardOutput()
    {
        if (m_outputs.standardOutput)
            m_outputs.standardOutput->write(m_outBlock);
        m_outBlock.clear();
    }

    bool m_enabled;
    Outputs m_outputs;
    bool m_shown = false;
    std::string m_fileBlock;
    std::string m_outBlock;
};

int fail(const std::string &file, const std::string &message)
{
    std::cerr << "zalen-fit: " << file << ": " << message << '\n';
    return 1;
}

// Standard input can be read once: a second "-" finds it at its end, as cat does.
std::optional<std::string> takeStandardInput(bool &taken)
{
    if (taken)
        return std::string();
    taken = true;
    return cli::readStandardInput();
}

// Reads the file `name` into `state` and `values`, set as the calculation finds it after the main
// window read the file; the reason when it cannot be fitted. `standardInput`: the bytes for "-".
// The rows' texts go into the table only for a graph, which shows them; a calculation reads
// `values` alone, so a big file's texts are never held.
std::string prepareCalculation(const std::string &name, const cli::BatchOptions &options,
                               const std::optional<std::string> &standardInput,
                               core::state::AppState &state, core::data::TableValues &values,
                               std::optional<core::data::DataRow> &headerNames)
{
    cli::InputChoices choices;
    choices.header = options.header;
    choices.comments = options.comments;
    choices.keepTexts = options.plotEquation.has_value();
    choices.xyz = options.xyz;
    choices.withZ = options.xyz || options.groupSwitch[3] == 1;
    cli::DataInput input = cli::readDataInput(name, choices, standardInput);
    if (!input.error.empty())
        return input.error;
    if (input.values.x.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 64))
        return "too many rows";
    core::state::applyStartValues(state);
    const int rows = input.values.count();
    if (choices.keepTexts)
        core::data::fillTable(state.data, std::move(input.rows));
    state.data.dataCount = rows;
    state.data.xyzMode = options.xyz ? 1 : 0;
    for (std::size_t s = 0; s < state.groupSwitch.size(); ++s)
        state.groupSwitch[s] = options.groupSwitch[s];
    if (input.firstBadRow != 0)
        return core::data::badRowMessage(input.firstBadRow);
    state.dataFilePath = cli::displayName(name);
    headerNames = std::move(input.headerNames);
    values = std::move(input.values);
    return {};
}

// What the files of one call share on standard output: with several files, a heading before
// each report as head and tail write them, or one JSON array of the files' objects.
struct Sections
{
    bool several = false;
    int written = 0;  // files whose output has begun
};

// One file: read, calculate, write. Returns the exit status of this file alone; a failed
// standard output is left in `out` for the caller to report once.
int fitFile(const std::string &name, const cli::BatchOptions &options,
            const std::optional<std::string> &standardInput, Sections &sections,
            cli::StandardOutput &out, int argc, char **argv)
{
    const std::string shown = cli::displayName(name);
    // The state holds every table of the calculation: too big for a thread's stack.
    auto state = std::make_unique<core::state::AppState>();
    core::data::TableValues values;
    std::optional<core::data::DataRow> headerNames;
    if (const std::string error =
            prepareCalculation(name, options, standardInput, *state, values, headerNames);
        !error.empty())
        return fail(shown, error);

    // The whole report goes out line by line as it is written; the summary and the JSON are
    // taken from the listing at the end. Only the whole report needs the blocks' data lines.
    std::optional<cli::OutputFile> resultFile;
    if (options.resultFile) {
        resultFile.emplace(*options.resultFile, options.dataFiles);
        if (!resultFile->error().empty())
            return fail(*options.resultFile, "書込めません。 (" + resultFile->error() + ")");
    }
    if (sections.several && !options.json) {
        out.write((sections.written > 0 ? "\n==> " : "==> ") + shown + " <==\n");
        ++sections.written;
    }
    const bool predicting = options.predictEquation.has_value();
    const bool wholeReport = !options.summaryOnly && (resultFile || (!options.json && !predicting));
    BatchObserver::Outputs outputs;
    outputs.dataLines = wholeReport;
    outputs.stream = wholeReport;
    outputs.file = resultFile ? &*resultFile : nullptr;
    if (!options.json && !options.plotEquation && !predicting)
        outputs.standardOutput = &out;
    {
        BatchObserver observer(outputs);
        core::engine::runCalculation(*state, values, core::engine::CalculationOrigin::Main,
                                     observer, core::data::reportDateTimeText());
        observer.finish();
    }

    if (options.summaryOnly) {
        const int first = state->listing.summaryStartLine;
        const std::span<const std::string> lines(
            state->listing.reportLines.data() + first,
            static_cast<std::size_t>(state->listing.reportLineTotal - first + 1));
        if (resultFile) {
            for (const std::string &line : lines) {
                resultFile->write(line);
                resultFile->write("\r\n");
            }
        }
        if (!options.json && !options.plotEquation) {
            std::string summary;
            for (const std::string &line : lines)
                summary.append(line).push_back('\n');
            out.write(summary);
        }
    }
    if (resultFile) {
        const std::string error = resultFile->commit();
        if (!error.empty())
            return fail(*options.resultFile, "書込めません。 (" + error + ")");
    }

    if (options.plotEquation) {
        // The names of a header line skipped by --header caption the axes the options leave.
        cli::BatchOptions plotOptions = options;
        if (headerNames && !plotOptions.xLabel && !headerNames->x.empty())
            plotOptions.xLabel = headerNames->x;
        if (headerNames && !plotOptions.yLabel && !headerNames->y.empty())
            plotOptions.yLabel = headerNames->y;
        return cli::writeGraph(argc, argv, *state, plotOptions);
    }
    if (predicting) {
        const int equationNo = *options.predictEquation;
        if (const std::string refusal = cli::cannotPredictMessage(*state, equationNo);
            !refusal.empty()) {
            std::cerr << "zalen-fit: " << refusal << '\n';
            return 2;
        }
        out.write(options.json
                      ? cli::predictionJson(*state, values, equationNo, options.predictX, name)
                      : cli::predictionTable(*state, values, equationNo, options.predictX));
        return 0;
    }
    if (options.json) {
        std::string json = cli::calculationJson(*state, values, name);
        if (sections.several) {
            json.pop_back();  // its line end: the array's separator or its end follows
            if (sections.written > 0)
                json = ",\n" + json;
            ++sections.written;
        }
        out.write(json);
    }
    return 0;
}

// --table: the files are fitted on `jobs` threads at once, each calculation on a state of its
// own (the engine keeps nothing outside the state it is given), and their lines are written in
// the order of the arguments as soon as each one and those before it are done.
int writeSummaryTable(const cli::BatchOptions &options, cli::StandardOutput &out)
{
    const std::vector<std::string> &files = options.dataFiles;
    struct Outcome
    {
        std::string line;
        std::string error;
    };
    // Standard input is read here, before any thread starts, so that only one reads it.
    std::vector<std::optional<std::string>> standardInputs(files.size());
    bool standardInputTaken = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (cli::isStandardInput(files[i]))
            standardInputs[i] = takeStandardInput(standardInputTaken);
    }
    std::vector<std::promise<Outcome>> outcomes(files.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            auto state = std::make_unique<core::state::AppState>();
            core::data::TableValues values;
            std::optional<core::data::DataRow> headerNames;
            Outcome outcome;
            outcome.error = prepareCalculation(files[i], options, standardInputs[i], *state, values,
                                               headerNames);
            if (outcome.error.empty()) {
                BatchObserver::Outputs outputs;
                outputs.dataLines = false;
                outputs.progress = false;
                BatchObserver observer(outputs);
                core::engine::runCalculation(*state, values, core::engine::CalculationOrigin::Main,
                                             observer, core::data::reportDateTimeText());
                outcome.line = cli::summaryTableLine(files[i], *state);
            }
            outcomes[i].set_value(std::move(outcome));
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t jobs =
        std::min(files.size(), options.jobs ? static_cast<std::size_t>(*options.jobs) : cores);
    std::vector<std::jthread> workers;
    for (std::size_t j = 0; j < jobs; ++j)
        workers.emplace_back(work);

    // A line is out as soon as it is known, so a long run can be watched. Once standard output
    // fails, no file is begun any more: nothing of it could be written.
    out.write(cli::summaryTableHeader());
    int status = 0;
    for (std::size_t i = 0; i < files.size() && !out.failed(); ++i) {
        const Outcome outcome = outcomes[i].get_future().get();
        if (!outcome.error.empty()) {
            status = fail(cli::displayName(files[i]), outcome.error);
            continue;
        }
        out.write(outcome.line);
    }
    if (out.failed())
        next = files.size();
    return status;
}

// Closes standard output and ends with `status`, or with 1 and one message when anything
// written to it was lost.
int finish(cli::StandardOutput &out, int status)
{
    if (out.close().empty())
        return status;
    std::cerr << out.failureMessage();
    return std::max(status, 1);
}

}  // namespace

int main(int argc, char **argv)
{
    cli::prepareHeap();
    cli::StandardOutput out;
    const cli::ParsedOptions parsed =
        cli::parseBatchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "zalen-fit: " << parsed.error << "\nTry 'zalen-fit --help'.\n";
        return 2;
    }
    const cli::BatchOptions &options = parsed.options;
    if (options.help || options.version) {
        out.write(options.help ? std::string(cli::kUsage)
                               : std::string("zalen-fit ") + ZALEN_VERSION + "\n");
        return finish(out, 0);
    }

    if (options.plotEquation) {
        if (const std::optional<int> status = cli::drawGraphElsewhere(argv))
            return *status;
    }

    int status = 0;
    if (options.table) {
        status = writeSummaryTable(options, out);
    } else {
        Sections sections;
        sections.several = options.dataFiles.size() > 1;
        if (sections.several && options.json)
            out.write("[\n");
        bool standardInputTaken = false;
        for (const std::string &name : options.dataFiles) {
            // Once standard output fails, the files after it are not fitted: nothing of them
            // could be written.
            if (out.failed())
                break;
            std::optional<std::string> standardInput;
            if (cli::isStandardInput(name))
                standardInput = takeStandardInput(standardInputTaken);
            status =
                std::max(status, fitFile(name, options, standardInput, sections, out, argc, argv));
        }
        if (sections.several && options.json)
            out.write("\n]\n");
    }
    return finish(out, status);
}
