// The inputs that found faults while fuzzing, replayed through the fuzz targets' entries.
#include "tests/common/test_support.h"
#include "tests/fuzz/fuzz_entries.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

TEST(FuzzCorpus, PlaceNumbers) {
    const test::ScopedLocale locale(test::german());  // the entry sets the locale itself
    test::replayFuzzCorpus(QStringLiteral("place-numbers"), fuzz::placeNumbers);
}

TEST(FuzzCorpus, PlaceFields) {
    const test::ScopedLocale locale(test::german());  // the entry sets the locale itself
    test::replayFuzzCorpus(QStringLiteral("place-fields"), fuzz::placeFields);
}

}  // namespace
}  // namespace kd
