// The inputs that found faults while fuzzing, replayed through the fuzz targets' entries.
#include "tests/common/test_support.h"
#include "tests/fuzz/fuzz_entries.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

TEST(FuzzCorpus, ZoneFile) { test::replayFuzzCorpus(QStringLiteral("zone-file"), fuzz::zoneFile); }

TEST(FuzzCorpus, PosixRule) { test::replayFuzzCorpus(QStringLiteral("posix-rule"), fuzz::posixRule); }

}  // namespace
}  // namespace kd
