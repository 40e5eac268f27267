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

// Written before each action, read only while dying: plain bytes, no allocation.
char g_note[1024] = "no action ran yet\n";

void writeNote()
{
    const ssize_t written = ::write(STDERR_FILENO, g_note, std::strlen(g_note));
    (void)written;
}

#if !defined(__SANITIZE_ADDRESS__)
void onFatalSignal(int signal)
{
    writeNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

}  // namespace

void installCrashNote()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(writeNote);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFatalSignal);
#endif
}

void noteAction(std::uint64_t seed, int number, const QString &text)
{
    const QByteArray first = QString(text.left(600)).replace('\n', QStringLiteral(" ; ")).toUtf8();
    std::snprintf(g_note, sizeof g_note, "soak: died in seed %llu action %d\n    %d | %s\n",
                  static_cast<unsigned long long>(seed), number, number, first.constData());
}

}  // namespace soak
