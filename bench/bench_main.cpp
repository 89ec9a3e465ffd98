// The benchmarks' program: a GUI application off screen and an allocator that keeps its blocks.
#include <benchmark/benchmark.h>

#include "base/program_folder.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <malloc.h>

#include <cstdio>

namespace {

// glibc takes large blocks straight from the kernel below a threshold that it raises as such
// blocks are freed, and hands the heap's free top back to the kernel. With those defaults the two
// sides of a pair can meet the allocator in different states: a loop that opens and closes a
// database maps and unmaps SQLite's page cache at every iteration on one side (some 360 page
// faults) and reuses it on the other, and its time doubles or halves from run to run. Fixed
// thresholds above anything a benchmark allocates give every iteration the same allocator.
constexpr int kMmapThresholdBytes = 32 << 20;
constexpr int kTrimThresholdBytes = 64 << 20;

void keepAllocatorBlocks() {
    if (mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes) != 1 ||
        mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes) != 1) {
        std::fputs(
            "kalvora-bench: the allocator's thresholds could not be fixed; pairs that "
            "allocate large blocks may vary from run to run\n",
            stderr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    keepAllocatorBlocks();
    // The month page's benchmark paints text, which needs a GUI application; off screen, so the
    // benchmarks need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kd::setProgramFolder(QCoreApplication::applicationDirPath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
