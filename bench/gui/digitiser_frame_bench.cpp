// The digitiser frame's share of one read-out tick on a large picture: the pointer moves over
// the picture, the crosshair and the cursor tag follow it, and the surface repaints what they
// uncovered. The tick is 30 ms; this must stay far inside it.
#include "core/state/app_state.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/ui/window_clock.h"
#include "gui/windows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Digitiser
{
    QTemporaryDir root;
    core::state::AppState state;
    gui::Windows windows{state, gui::ui::Folders{root.path(), root.filePath("config")},
                         gui::ui::WindowClock::Mode::Manual};
    gui::digitiser::DigitiserFrame *frame = nullptr;
    QWidget *surface = nullptr;

    // A 4000 × 3000 scan in a frame of 1200 × 900 pixels.
    Digitiser()
    {
        QImage scan(4000, 3000, QImage::Format_RGB32);
        scan.fill(Qt::white);
        const QString path = root.filePath("scan.png");
        scan.save(path);
        frame = windows.form<gui::digitiser::DigitiserFrame>();
        frame->resize(1200, 900);
        frame->show();
        std::string error;
        frame->loadPictureFile(path.toStdString(), error);
        frame->setTagText(QStringLiteral("Xmax"));
        surface = frame->findChild<QWidget *>(QStringLiteral("Picture1"));
        QApplication::processEvents();
    }

    void movePointer(QPointF to)
    {
        QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton,
                         Qt::NoButton, {});
        QApplication::sendEvent(surface, &move);
    }
};

void BM_ReadoutTickPointerWork(benchmark::State &state)
{
    Digitiser digitiser;
    int step = 0;
    for (auto _ : state) {
        step = (step + 7) % 600;
        digitiser.movePointer(QPointF(100 + step, 80 + step / 2));
        digitiser.frame->moveCrosshair();
        QApplication::processEvents();  // the repaint of what moved
    }
}
BENCHMARK(BM_ReadoutTickPointerWork)->Unit(benchmark::kMicrosecond);

}  // namespace
