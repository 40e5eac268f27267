#pragma once

// Standard output of the batch tool, with every write and the final close checked: a full disk,
// a closed pipe or a standard output the caller closed is reported once, and the tool then ends
// with status 1 instead of claiming a success that wrote nothing.

#include <string>
#include <string_view>

namespace cli {

// Writes all of `bytes` to an open descriptor, again after an interruption and, on a
// descriptor that another program made non-blocking, after waiting until it takes more; 0 on
// success, else the error number.
int writeWhole(int descriptor, std::string_view bytes);

class StandardOutput
{
public:
    // Takes standard output and standard error in hand. One that the caller closed is held open
    // on the null device, so that no file the tool opens later takes its number and receives
    // the report or the messages; a closed standard output still counts as failed at the first
    // write into it.
    StandardOutput();
    StandardOutput(const StandardOutput &) = delete;
    StandardOutput &operator=(const StandardOutput &) = delete;

    // Writes all of `bytes` at once (nothing is kept back in a buffer); false from the first
    // failed write on, and every later write is skipped.
    bool write(std::string_view bytes);

    bool failed() const { return !m_error.empty(); }
    // Why writing failed; empty while all is well.
    const std::string &error() const { return m_error; }

    // Closes standard output (a delayed write error shows only here); the reason when anything
    // written was lost, empty otherwise. Nothing is written after it.
    std::string close();

    // The one message of a failure, for standard error: "zalen-fit: standard output: 書込めません。
    // (reason)" and a line end.
    std::string failureMessage() const;

private:
    bool m_closedByCaller = false;
    bool m_closed = false;
    bool m_written = false;
    std::string m_error;
};

}  // namespace cli
