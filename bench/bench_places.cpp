// The places browser's search side by side with the same query stepped through SQLite alone.
#include <benchmark/benchmark.h>

#include "places/place_list.h"
#include "places/place_statements.h"
#include "places/places_paths.h"
#include "base/recording_messages.h"

#include <sqlite3.h>

namespace {

const QString kPattern = QStringLiteral("*e*");

// "Suche" for "e" over de_welt.db: open, query, fill the hidden list, close.
void BM_Suche(benchmark::State& bench) {
    const QString path = kd::placesDbPath(QStringLiteral("de_welt.db"));
    kd::RecordingMessages messages;
    kd::PlaceList list;
    int rows = 0;
    for (auto _ : bench) {
        rows = kd::fillList(list, path, kd::ortsdatenMatching(kPattern), QStringLiteral("-"),
                            messages);
        benchmark::DoNotOptimize(rows);
    }
    if (rows == 0) bench.SkipWithError("de_welt.db gave no rows");
    bench.counters["rows"] = rows;
}
BENCHMARK(BM_Suche)->Unit(benchmark::kMillisecond);

// The same statement with SQLite's C API alone: every cell of every row read as text.
void BM_SucheBareSqlite(benchmark::State& bench) {
    const QByteArray path = kd::placesDbPath(QStringLiteral("de_welt.db")).toUtf8();
    const QByteArray sql = kd::ortsdatenMatching(kPattern).sql.toUtf8();
    const QByteArray pattern = kPattern.toUtf8();
    int rows = 0;
    for (auto _ : bench) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, pattern.constData(), -1, SQLITE_TRANSIENT);
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < 11; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            ++rows;
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    bench.counters["rows"] = rows;
}
BENCHMARK(BM_SucheBareSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
