/*
 * Runs the metafile conversion in a separate helper process and turns any failure of it into one
 * cannot-read result. The bytes go to the helper's standard input, and its output is collected
 * under a byte cap and a single deadline that covers starting, feeding and reading. Before exec
 * the child is limited in core dumps, processor time and, outside sanitizer builds, address space.
 * Only a reply from a normal exit with code 0 reaches decodeMetafileReply.
 */
#include "gui/ui/metafile_helper.h"

#include "gui/ui/metafile_reply.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>

// The sanitizers reserve their shadow memory as address space at start-up, far past any limit
// worth setting on it.
#if defined(__SANITIZE_ADDRESS__)
#define ZALEN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZALEN_ADDRESS_SANITIZER 1
#endif
#endif

namespace gui::ui {

namespace {

constexpr const char *kHelperName = "zalen-picture";

MetafileSvg cannotRead()
{
    MetafileSvg failed;
    failed.error = QStringLiteral("メタファイルとして読めません。");
    return failed;
}

void limitChild(rlim_t memoryBytes, rlim_t cpuSeconds)
{
    // Runs in the child between fork and exec: system calls only.
    const rlimit noCore{0, 0};
    // No core file is written when the helper crashes.
    setrlimit(RLIMIT_CORE, &noCore);
    // Past the soft limit the kernel sends SIGXCPU; one second later, at the hard limit, it sends
    // SIGKILL.
    const rlimit cpu{cpuSeconds, cpuSeconds + 1};
    setrlimit(RLIMIT_CPU, &cpu);
#ifndef ZALEN_ADDRESS_SANITIZER
    const rlimit memory{memoryBytes, memoryBytes};
    setrlimit(RLIMIT_AS, &memory);
#else
    (void)memoryBytes;
#endif
}

QProcessEnvironment helperEnvironment([[maybe_unused]] qint64 memoryBytes)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef ZALEN_ADDRESS_SANITIZER
    // The default 1 GiB gives 1024 for both options. The floor of 1 keeps a memoryBytes under one
    // megabyte from dividing down to 0.
    const qint64 megabytes = std::max<qint64>(1, memoryBytes / (1024 * 1024));
    QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Options already set are kept, and the new ones are appended after a colon.
    if (!options.isEmpty())
        options += QLatin1Char(':');
    options += QStringLiteral("max_allocation_size_mb=%1:hard_rss_limit_mb=%1").arg(megabytes);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), options);
#endif
    return environment;
}

void stop(QProcess &process)
{
    process.kill();
    // Waiting lets the killed child be reaped before the QProcess goes away.
    process.waitForFinished(1000);
}

}  // namespace

QString pictureHelperPath()
{
    const QString chosen = qEnvironmentVariable("ZALEN_PICTURE_HELPER");
    if (!chosen.isEmpty())
        return chosen;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kHelperName));
}

MetafileSvg metafileToSvgInHelper(const QByteArray &data, const PictureHelperLimits &limits)
{
    const QString program = pictureHelperPath();
    if (!QFileInfo(program).isExecutable())
        return cannotRead();
    const QDeadlineTimer deadline(limits.timeoutMs);
    const auto memoryBytes = rlim_t(limits.memoryBytes);
    // Rounded up to whole seconds, at least 1: 10000 ms gives 10, 1500 ms gives 2, and 0 ms gives
    // 1.
    const auto cpuSeconds = rlim_t(std::max(1, (limits.timeoutMs + 999) / 1000));

    QProcess process;
    process.setProgram(program);
    process.setProcessEnvironment(helperEnvironment(limits.memoryBytes));
    // The libraries' complaints about a broken file go where this program's own would.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier(
        [memoryBytes, cpuSeconds] { limitChild(memoryBytes, cpuSeconds); });
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(int(deadline.remainingTime())))
        return cannotRead();
    process.write(data);
    process.closeWriteChannel();

    // Read as it comes, so that a reply past the cap is refused before it is all held; the
    // waits also feed the helper its input.
    QByteArray reply;
    for (;;) {
        reply += process.readAllStandardOutput();
        if (reply.size() > limits.replyBytes || deadline.hasExpired()) {
            stop(process);
            return cannotRead();
        }
        if (process.state() == QProcess::NotRunning)
            break;
        // At least 1 ms, so each wait is short and bounded; the deadline check above ends the loop
        // once time is up.
        const int wait = int(std::max<qint64>(1, deadline.remainingTime()));
        if (!process.waitForReadyRead(wait) && process.state() != QProcess::NotRunning)
            process.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    // Picks up output that arrived after the last read but before the process ended.
    reply += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        reply.size() > limits.replyBytes)
        return cannotRead();
    const std::optional<MetafileSvg> converted = decodeMetafileReply(reply);
    return converted ? *converted : cannotRead();
}

}  // namespace gui::ui
