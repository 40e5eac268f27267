// The conversion work of one tick of the digitiser's read-out: the pointer's position converted
// on both axes and written as the read-out shows it. The tick comes every 30 ms; this must stay
// a tiny part of it, with the crosshair move on top.
#include "core/digitiser/conversion.h"
#include "core/digitiser/digitised_text.h"
#include "core/state/app_state.h"

#include <benchmark/benchmark.h>

namespace {

core::state::DigitiserState calibrated(bool intermediate)
{
    core::state::DigitiserState d;
    d.screenXmin = 1000;
    d.screenXmax = 9000;
    d.screenYmin = 7000;
    d.screenYmax = 1000;
    d.valueXmin = 1;
    d.valueXmax = 1000;
    d.valueYmin = 0;
    d.valueYmax = 250;
    if (intermediate) {
        d.xMidActive = 1;
        d.screenXmid = 4000;
        d.valueXmid = 20;
        d.yMidActive = 1;
        d.screenYmid = 3000;
        d.valueYmid = 180;
    }
    return d;
}

void readoutTick(benchmark::State &run, bool intermediate, bool exponent)
{
    core::state::DigitiserState d = calibrated(intermediate);
    int step = 0;
    for (auto _ : run) {
        // The pointer wanders over the picture so no two ticks are alike.
        d.pointX = static_cast<float>(1000 + (step * 37) % 8000);
        d.pointY = static_cast<float>(1000 + (step * 53) % 6000);
        ++step;
        const core::digitiser::Converted x =
            core::digitiser::convertPointX(d, core::digitiser::Scale::Log);
        const core::digitiser::Converted y =
            core::digitiser::convertPointY(d, core::digitiser::Scale::Linear);
        std::string xText = x.ok() ? core::digitiser::formatDigitised(x.value(), exponent) : "";
        std::string yText = y.ok() ? core::digitiser::formatDigitised(y.value(), exponent) : "";
        benchmark::DoNotOptimize(xText);
        benchmark::DoNotOptimize(yText);
    }
}

void BM_ReadoutTick(benchmark::State &run)
{
    readoutTick(run, false, false);
}
void BM_ReadoutTickIntermediate(benchmark::State &run)
{
    readoutTick(run, true, false);
}
void BM_ReadoutTickExponentForm(benchmark::State &run)
{
    readoutTick(run, false, true);
}

}  // namespace

BENCHMARK(BM_ReadoutTick);
BENCHMARK(BM_ReadoutTickIntermediate);
BENCHMARK(BM_ReadoutTickExponentForm);
