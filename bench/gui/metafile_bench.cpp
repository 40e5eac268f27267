// What converting a metafile in the helper program costs over converting it in this process:
// the helper's start (loading Qt Core, libwmf and libemf2svg), the bytes through two pipes and
// the reply checked. Each picture opened or pasted pays this once.
#include "gui/ui/metafile_helper.h"
#include "gui/ui/metafiles.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

QByteArray testPicture(const char *name)
{
    QFile file(QStringLiteral(ZALEN_TEST_DATA_DIR "/pictures/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void convertHere(benchmark::State &state, const char *name)
{
    const QByteArray bytes = testPicture(name);
    const gui::ui::MetafileKind kind = gui::ui::metafileKind(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(gui::ui::metafileToSvg(bytes, kind));
}

void convertInHelper(benchmark::State &state, const char *name)
{
    qputenv("ZALEN_PICTURE_HELPER", ZALEN_PICTURE_HELPER);
    const QByteArray bytes = testPicture(name);
    for (auto _ : state) {
        const gui::ui::MetafileSvg converted = gui::ui::metafileToSvgInHelper(bytes);
        if (!converted.error.isEmpty())
            state.SkipWithError("the helper did not convert the picture");
        benchmark::DoNotOptimize(converted);
    }
}

}  // namespace

BENCHMARK_CAPTURE(convertHere, wmf, "graph.wmf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertInHelper, wmf, "graph.wmf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertHere, emf, "graph.emf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertInHelper, emf, "graph.emf")->Unit(benchmark::kMillisecond);
