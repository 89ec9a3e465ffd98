// The gardener's month: what drawing its page costs beside the astronomy. BM_MonthEvents finds
// the month's events alone (the event engine's searches the month is made of); BM_MonthPage
// makes the whole month from them and paints its page into an image the size of the window.
// The page should cost at most three times the events.
#include <benchmark/benchmark.h>

#include "app/month/month_page.h"
#include "bench/berlin_zone.h"
#include "engine/moon_month.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr kd::GeoPosition kHamburg{53.55, 9.99};

kd::MoonMonthRequest april2027() {
    kd::MoonMonthRequest request;
    request.year = 2027;
    request.month = 4;
    request.place = kHamburg;
    request.placeName = QStringLiteral("Hamburg");
    return request;
}

void BM_MonthEvents(benchmark::State& bench) {
    kd::bench::BerlinZone berlin;
    kd::SystemClock clock;
    kd::TzZoneSource zone;
    const kd::TimeZoneFacade facade(zone, clock);
    for (auto _ : bench) {
        const kd::MoonCalendar calendar = kd::moonMonthEvents(april2027(), facade);
        if (!calendar.complete) bench.SkipWithError("the month's events are incomplete");
        benchmark::DoNotOptimize(calendar.entries.data());
    }
}
BENCHMARK(BM_MonthEvents)->Unit(benchmark::kMillisecond);

void BM_MonthPage(benchmark::State& bench) {
    kd::bench::BerlinZone berlin;
    kd::SystemClock clock;
    kd::TzZoneSource zone;
    const kd::TimeZoneFacade facade(zone, clock);
    QImage image(1100, 720, QImage::Format_RGB32);
    for (auto _ : bench) {
        const kd::MoonMonth month = kd::moonMonthOf(april2027(), facade);
        if (!month.complete) bench.SkipWithError("the month is incomplete");
        QPainter painter(&image);
        kd::paintMonthPage(painter, QRectF(image.rect()), month);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_MonthPage)->Unit(benchmark::kMillisecond);

}  // namespace
