// zalen-scenario [--show] SCRIPT...: runs scenario files against the program's real windows,
// on the offscreen platform unless --show asks for the display. Exit status 0 only when every
// scenario passed.

#include "gui/ui/fonts.h"
#include "scenario_runner.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    bool show = false;
    QStringList scripts;
    // --show may appear anywhere; every other argument is a script path.
    for (int at = 1; at < argc; ++at) {
        if (std::strcmp(argv[at], "--show") == 0)
            show = true;
        else
            scripts.append(QString::fromLocal8Bit(argv[at]));
    }
    if (scripts.isEmpty()) {
        std::fprintf(stderr, "usage: zalen-scenario [--show] SCRIPT...\n");
        // No scripts is a usage error with status 2, distinct from the 1 for failed scenarios.
        return 2;
    }
    // This must be set before QApplication is constructed, which is when Qt chooses its platform
    // plugin.
    if (!show)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Qt is handed only the program name, so script paths are never read as Qt options.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName("zalen");
    gui::ui::installProgramFonts();

    scenario::RunOptions options;
    if (show)
        options.pauseMilliseconds = 300;
    int failed = 0;
    for (const QString &script : scripts) {
        QElapsedTimer timer;
        timer.start();
        // The timer covers this script only, and only a pass prints the time.
        const std::optional<scenario::Failure> failure = scenario::runScenarioFile(script, options);
        if (failure) {
            ++failed;
            std::printf("FAIL %s\n", qPrintable(failure->format()));
        } else {
            std::printf("PASS %s (%lld ms)\n", qPrintable(script),
                        static_cast<long long>(timer.elapsed()));
        }
    }
    std::printf("%lld of %lld scenarios passed\n", static_cast<long long>(scripts.size() - failed),
                static_cast<long long>(scripts.size()));
    return failed == 0 ? 0 : 1;
}
