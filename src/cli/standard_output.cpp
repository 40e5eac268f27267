/*
 * Writes standard output straight through descriptor 1 and keeps the first error for the final
 * message. A descriptor 1 or 2 found closed at start gets the null device, so a later open cannot
 * take that number, yet writes to a standard output closed by the caller still fail.
 */
#include "standard_output.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace cli {

namespace {

bool isClosed(int descriptor)
{
    return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}

// Puts the null device on `descriptor`, which the caller left closed.
void holdOpen(int descriptor)
{
    const int null = open("/dev/null", O_WRONLY);
    // When open itself returned that number, the null device already sits there and stays open.
    if (null < 0 || null == descriptor)
        return;
    dup2(null, descriptor);
    ::close(null);
}

}  // namespace

int writeWhole(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
            continue;
        }
        // Zero bytes written for a nonempty buffer is taken as EIO, so the loop cannot spin.
        if (count == 0)
            return EIO;
        if (errno == EINTR)
            continue;
        // A full non-blocking descriptor: poll waits with no timeout until it can take data, then
        // the write is retried.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd ready{descriptor, POLLOUT, 0};
            poll(&ready, 1, -1);
            continue;
        }
        return errno;
    }
    return 0;
}

StandardOutput::StandardOutput()
{
    m_closedByCaller = isClosed(STDOUT_FILENO);
    if (m_closedByCaller)
        holdOpen(STDOUT_FILENO);
    if (isClosed(STDERR_FILENO))
        holdOpen(STDERR_FILENO);
}

bool StandardOutput::write(std::string_view bytes)
{
    if (failed() || bytes.empty())
        return !failed();
    if (m_closedByCaller || m_closed) {
        m_error = std::strerror(EBADF);
        return false;
    }
    m_written = true;
    if (const int error = writeWhole(STDOUT_FILENO, bytes); error != 0) {
        m_error = std::strerror(error);
        return false;
    }
    return true;
}

std::string StandardOutput::close()
{
    if (m_closed || m_closedByCaller)
        return m_error;
    // Marked first so a second call returns the kept error without closing again; a close error
    // counts only if nothing failed before and bytes were written.
    m_closed = true;
    // Some file systems (NFS among them) report a lost write only when the file is closed.
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR && m_error.empty() && m_written)
        m_error = std::strerror(errno);
    return m_error;
}

std::string StandardOutput::failureMessage() const
{
    return "zalen-fit: standard output: 書込めません。 (" + m_error + ")\n";
}

}  // namespace cli
