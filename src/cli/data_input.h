#pragma once

// One DATAFILE of the batch tool: a file, or standard input for "-", read by the data file rules.
// Two choices are added around those rules, never inside them (the windows keep them as they
// are): --header skips the first line, --comments skips lines that start with "#". A file that
// is refused at its first line only because that line is a header says so. A file is read in
// pieces: its numbers are kept, never its whole text, and a line longer than any data line
// refuses it as soon as it is seen.

#include "core/data/data_file.h"
#include "core/data/table_values.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The most rows a calculation takes; a file with more is refused as soon as they are read.
constexpr std::size_t kMostRows = std::numeric_limits<int>::max() / 64;

struct InputChoices
{
    bool header = false;
    bool comments = false;
    // The rows' texts are kept only for what shows them (a graph's captions and ranges); a
    // calculation needs their numbers alone, which are always read.
    bool keepTexts = true;
    bool xyz = false;    // the first row that is not a number counts Z too
    bool withZ = false;  // the values include Z
};

struct DataInput
{
    std::vector<core::data::DataRow> rows;  // only with keepTexts
    // Every row's numbers, each text read as the table's texts are read for a calculation.
    core::data::TableValues values;
    // The first row (from 1) whose texts are not all numbers a calculation accepts; 0 if none.
    long long firstBadRow = 0;
    // Not empty: why the file cannot be fitted, one line without the file's name.
    std::string error;
    // The names of the line --header skipped, split as a data line, quotes around them dropped.
    std::optional<core::data::DataRow> headerNames;
};

// "-" stands for standard input.
bool isStandardInput(const std::string &name);

// The name messages, headings and report line 1 show: "standard input" for "-".
std::string displayName(const std::string &name);

// The whole of standard input as it was sent; nothing when it cannot be read.
std::optional<std::string> readStandardInput();

// Reads the file `name`; for "-", `standardInput` holds the bytes already read from it. A file
// too big for memory is refused with a message, like any other the tool cannot fit.
DataInput readDataInput(const std::string &name, const InputChoices &choices,
                        const std::optional<std::string> &standardInput);

// The rows of a text already decoded to UTF-8. A long text's (or a long piece's) numbers are read
// as two halves side by side (readDataInputHalves) where that gives what one pass gives.
DataInput readDataInputText(std::string_view text, const InputChoices &choices);

// The numbers of `text` read as two halves, split at `split` (just after a line end), side by
// side: exactly what one pass gives, or nothing when the halves cannot give it (a failed file,
// texts kept, a first half that ends before its first data line or with blank lines waiting for
// what follows). Then one pass reads the text.
std::optional<DataInput> readDataInputHalves(std::string_view text, const InputChoices &choices,
                                             std::size_t split);

}  // namespace cli
