// The inputs that found faults while fuzzing, replayed through the fuzz targets' entries.
#include "tests/common/test_support.h"
#include "tests/fuzz/fuzz_entries.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

TEST(FuzzCorpus, AngleText) { test::replayFuzzCorpus(QStringLiteral("angle-text"), fuzz::angleText); }
TEST(FuzzCorpus, EphemerisFile) {
    test::replayFuzzCorpus(QStringLiteral("ephemeris-file"), fuzz::ephemerisFile);
}

}  // namespace
}  // namespace kd
