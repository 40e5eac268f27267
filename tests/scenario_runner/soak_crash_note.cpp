/*
 * Keeps two fixed buffers, one for the action about to run and one for the windows reached, filled
 * by noteAction and noteReached with snprintf while the process is healthy. writeCrashNote sends
 * both to standard error with raw write calls. installCrashNote hooks that to the sanitizer's
 * death callback or, in a build without it, to handlers for fatal signals.
 */
#include "soak_crash_note.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace soak {

namespace {

// Written before each action and at each window reached, read only while dying: plain bytes, no
// allocation.
char g_action[1024] = "no action ran yet\n";
char g_reached[1024] = "";

void writeAll(const char *text)
{
    const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)written;
}

void writeCrashNote()
{
    writeAll(g_action);
    writeAll(g_reached);
}

#if !defined(__SANITIZE_ADDRESS__)
void onFatalSignal(int signal)
{
    writeCrashNote();
    // Restoring the default before raising makes the re-raised signal end the process with its
    // usual status, instead of entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

}  // namespace

void writeReachedNote()
{
    writeAll(g_reached);
}

void installCrashNote()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(writeCrashNote);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFatalSignal);
#endif
}

void noteAction(std::uint64_t seed, int number, const QString &text)
{
    const QByteArray first = QString(text.left(600)).replace('\n', QStringLiteral(" ; ")).toUtf8();
    std::snprintf(g_action, sizeof g_action, "soak: died in seed %llu action %d\n    %d | %s\n",
                  static_cast<unsigned long long>(seed), number, number, first.constData());
}

void noteReached(const QStringList &forms, qsizetype total)
{
    const QByteArray names = forms.join(' ').toUtf8();
    std::snprintf(g_reached, sizeof g_reached, "windows reached: %lld of %lld: %s\n",
                  static_cast<long long>(forms.size()), static_cast<long long>(total),
                  names.constData());
}

}  // namespace soak
