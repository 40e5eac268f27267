// The digitiser frame's share of one read-out tick on a large picture: the pointer moves over
// the picture, the crosshair and the cursor tag follow it, and the surface repaints what they
// uncovered. The tick is 30 ms; this must stay far inside it.
#include "core/state/app_state.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/ui/window_clock.h"
#include "gui/windows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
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

// One frame of panning at a zoom (the argument, in percent; 0 is the whole picture): the view
// scrolls on and the whole viewport is painted again at once. A frame is 16 ms.
void BM_PanRedrawAtZoom(benchmark::State &state)
{
    Digitiser digitiser;
    if (state.range(0) == 0)
        digitiser.frame->showWhole();
    else
        digitiser.frame->zoomAbout(state.range(0) / 100.0, {0, 0});
    auto *scroll = digitiser.frame->findChild<QScrollArea *>(QStringLiteral("PictureScroll"));
    int step = 0;
    for (auto _ : state) {
        step = (step + 37) % 2000;
        scroll->horizontalScrollBar()->setValue(step);
        scroll->verticalScrollBar()->setValue(step / 2);
        scroll->viewport()->repaint();
    }
}
BENCHMARK(BM_PanRedrawAtZoom)->Arg(0)->Arg(100)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond);

// One step of zoom about the pointer and the repaint of the whole viewport, in and out between
// 8:1 and 16:1 (the largest images to scale).
void BM_ZoomStepRedraw(benchmark::State &state)
{
    Digitiser digitiser;
    auto *scroll = digitiser.frame->findChild<QScrollArea *>(QStringLiteral("PictureScroll"));
    bool in = true;
    for (auto _ : state) {
        digitiser.frame->zoomAbout(in ? 16.0 : 8.0, {400, 300});
        in = !in;
        scroll->viewport()->repaint();
    }
}
BENCHMARK(BM_ZoomStepRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
