// One libFuzzer target; KD_FUZZ_ENTRY names the entry function (tests/fuzz/fuzz_entries.h).
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kd::fuzz::KD_FUZZ_ENTRY(data, size);
}
