// The timetable's label tick while nothing moves, side by side with formatting both captions on
// every tick.
#include <benchmark/benchmark.h>

#include "timebase/date_value.h"
#include "timebase/ui/timetable_captions.h"

namespace {

const double kLocal = kd::makeDateValue(2025, 3, 30, 12, 0, 0);
const double kUtc = kd::makeDateValue(2025, 3, 30, 10, 0, 0);

void BM_TimetableTickIdle(benchmark::State& bench) {
    kd::TimetableCaptions captions;
    captions.update(kLocal, kUtc);
    for (auto _ : bench) benchmark::DoNotOptimize(captions.update(kLocal, kUtc));
}
BENCHMARK(BM_TimetableTickIdle);

void BM_TimetableTickFormatting(benchmark::State& bench) {
    kd::TimetableCaptions captions;
    for (auto _ : bench) {
        captions.invalidate();
        benchmark::DoNotOptimize(captions.update(kLocal, kUtc));
    }
}
BENCHMARK(BM_TimetableTickFormatting);

}  // namespace
