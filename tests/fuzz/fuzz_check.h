#pragma once

#include <cstdio>
#include <cstdlib>

// A promise of the reader under test; aborts (which libFuzzer and the replay test both report)
// when it is broken.
#define KD_FUZZ_CHECK(condition)                                                        \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                               \
        }                                                                               \
    } while (0)
