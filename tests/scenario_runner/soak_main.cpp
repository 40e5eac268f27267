// zalen-soak [--seed S] [--actions N] [--watchdog SECONDS] [--log FILE] [--pictures DIR]...:
// random actions of a user on the program's real windows, on the offscreen platform, with checks
// after each (see soak_run.h). Exit status 0 when the run held; 1 when a check failed; a hang or
// a crash ends the process with a status of its own.

#include "gui/ui/fonts.h"
#include "gui/ui/metafile_helper.h"
#include "soak_crash_note.h"
#include "soak_run.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: zalen-soak [--seed S] [--actions N] [--watchdog SECONDS] "
                         "[--log FILE] [--pictures DIR]...\n");
    return 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Paths are named from the folder the soak starts in; each run of the program makes its own
    // home folder the current one.
    soak::SoakOptions options;
    for (int at = 1; at < argc; ++at) {
        const bool hasValue = at + 1 < argc;
        const QString value = hasValue ? QString::fromLocal8Bit(argv[at + 1]) : QString();
        bool ok = hasValue;
        if (std::strcmp(argv[at], "--seed") == 0)
            options.seed = value.toULongLong(&ok);
        else if (std::strcmp(argv[at], "--actions") == 0)
            options.actions = value.toInt(&ok);
        else if (std::strcmp(argv[at], "--watchdog") == 0)
            options.watchdogSeconds = value.toInt(&ok);
        else if (std::strcmp(argv[at], "--log") == 0)
            options.logPath = QFileInfo(value).absoluteFilePath();
        else if (std::strcmp(argv[at], "--pictures") == 0)
            options.fixtureFolders.append(QFileInfo(value).absoluteFilePath());
        else
            return usage();
        if (!ok)
            return usage();
        ++at;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName("zalen");
    gui::ui::installProgramFonts();
    soak::installCrashNote();
    // Without the converter every metafile is refused unread, and the digitiser's metafile
    // paths go untried: say so before the run.
    if (!QFileInfo(gui::ui::pictureHelperPath()).isExecutable())
        std::fprintf(stderr,
                     "soak: no metafile converter at %s (set ZALEN_PICTURE_HELPER): "
                     "every metafile will be refused\n",
                     qPrintable(gui::ui::pictureHelperPath()));

    const soak::SoakReport report = soak::runSoak(options);
    std::fputs(soak::formatReport(options, report).toUtf8().constData(), stdout);
    return report.failure ? 1 : 0;
}
