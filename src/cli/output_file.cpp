#include "output_file.h"

#include "data_input.h"
#include "standard_output.h"

#include "core/data/file_path.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifdef __linux__
#include <sys/sysmacros.h>
#endif

namespace cli {

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMostLinks = 40;

// A refusal names what the links led to, since the user named the first link.
OutputTarget refused(const std::string &given, const std::string &found, const std::string &why)
{
    return {OutputKind::Refused, found, given == found ? why : "it leads to " + found + ", " + why};
}

// Whether a character device is a terminal, judged by its device number alone: opening an
// unknown device to ask it can set it going (a watchdog starts its count when opened). These
// are the numbers Linux gives terminals: the virtual consoles and serial lines, /dev/tty and
// the console, and the pseudo-terminals of terminal windows.
bool isTerminalDevice([[maybe_unused]] dev_t device)
{
#ifdef __linux__
    const unsigned number = major(device);
    const unsigned minorNumber = minor(device);
    return number == 4 || (number == 5 && minorNumber <= 1) || (number >= 136 && number <= 143);
#else
    return false;
#endif
}

bool isStream(const struct stat &found)
{
    return S_ISFIFO(found.st_mode) || (S_ISCHR(found.st_mode) && isTerminalDevice(found.st_rdev));
}

// Opens a FIFO or terminal for writing in place; -1 with errno set when it cannot be, or when
// what was opened is no longer what `outputTarget` found there. Opened without waiting first: a
// serial line must not wait for its carrier, and a FIFO that no one reads yet is named on
// standard error before the tool waits for its reader, as cat's output would wait.
int openStream(const std::string &path)
{
    constexpr int kFlags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    int descriptor = open(path.c_str(), kFlags | O_NONBLOCK);
    if (descriptor < 0 && errno == ENXIO) {
        std::cerr << "zalen-fit: " << path << ": waiting for a reader of this FIFO\n";
        descriptor = open(path.c_str(), kFlags);
    }
    if (descriptor < 0)
        return -1;
    struct stat opened
    {
    };
    const bool same =
        fstat(descriptor, &opened) == 0 && (S_ISFIFO(opened.st_mode) || isatty(descriptor) == 1);
    if (!same) {
        close(descriptor);
        errno = ENODEV;
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

}  // namespace

OutputTarget outputTarget(const std::string &path)
{
    // A FIFO or terminal is opened through the name as given, its links followed as opening
    // follows them: that also serves /dev/stdout and the /dev/fd names of a shell's process
    // substitution, whose links lead to a pipe that has no path.
    struct stat end
    {
    };
    if (stat(path.c_str(), &end) == 0 && isStream(end))
        return {OutputKind::Stream, path, {}};
    // Otherwise the links are followed one by one, to replace the file at their end.
    std::string current = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat found
        {
        };
        if (lstat(current.c_str(), &found) != 0) {
            // Nothing there yet: a new file by that name (a missing folder on the way is
            // reported when the file is opened).
            if (errno == ENOENT)
                return {OutputKind::Replace, current, {}};
            return refused(path, current, std::strerror(errno));
        }
        if (S_ISLNK(found.st_mode)) {
            std::error_code error;
            const std::filesystem::path link(current);
            const std::filesystem::path leadsTo = std::filesystem::read_symlink(link, error);
            if (error)
                return refused(path, current, error.message());
            current = (leadsTo.is_absolute() ? leadsTo : link.parent_path() / leadsTo).string();
            continue;
        }
        if (S_ISREG(found.st_mode))
            return {OutputKind::Replace, current, {}};
        if (S_ISDIR(found.st_mode))
            return refused(path, current, "a folder, not a file");
        return refused(path, current, "not a regular file, FIFO or terminal; left as it is");
    }
    return refused(path, path, std::strerror(ELOOP));
}

OutputFile::OutputFile(const std::string &path, const std::vector<std::string> &inputs)
{
    const OutputTarget target = outputTarget(path);
    if (target.kind == OutputKind::Refused) {
        m_error = target.refusal;
        return;
    }
    for (const std::string &input : inputs) {
        std::error_code error;
        if (!isStandardInput(input) &&
            std::filesystem::equivalent(core::data::fsPath(target.path), core::data::fsPath(input),
                                        error)) {
            m_error = "it is the data file " + input + "; its data would be lost";
            return;
        }
    }
    if (target.kind == OutputKind::Stream) {
        m_stream = openStream(target.path);
        if (m_stream < 0)
            m_error = std::strerror(errno);
        return;
    }
    m_replacement.emplace(target.path);
    m_error = m_replacement->error();
}

OutputFile::~OutputFile()
{
    if (m_stream >= 0)
        close(m_stream);
}

void OutputFile::write(std::string_view bytes)
{
    if (!m_error.empty())
        return;
    if (m_replacement) {
        m_replacement->write(bytes);
        m_error = m_replacement->error();
    } else if (const int error = writeWhole(m_stream, bytes); error != 0) {
        m_error = std::strerror(error);
    }
}

std::string OutputFile::commit()
{
    if (!m_error.empty())
        return m_error;
    if (m_replacement) {
        m_error = m_replacement->commit();
        return m_error;
    }
    const int stream = m_stream;
    m_stream = -1;
    if (close(stream) != 0 && errno != EINTR)
        m_error = std::strerror(errno);
    return m_error;
}

}  // namespace cli
