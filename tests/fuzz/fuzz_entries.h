#pragma once

// The entry functions of the fuzz targets: each hands one input to a reader of outside text and
// checks what that reader promises. The fuzz build (tools/fuzz.sh) drives them with libFuzzer;
// the test programs replay the kept inputs of tests/fuzz-corpus/<target>/ through the same
// functions. A broken promise aborts.

#include <cstddef>
#include <cstdint>

namespace kd::fuzz {

int zoneFile(const std::uint8_t* data, std::size_t size);      // tests/timebase
int posixRule(const std::uint8_t* data, std::size_t size);     // tests/timebase
int placeNumbers(const std::uint8_t* data, std::size_t size);  // tests/places
int placeFields(const std::uint8_t* data, std::size_t size);   // tests/places
int angleText(const std::uint8_t* data, std::size_t size);     // tests/ephemeris
int ephemerisFile(const std::uint8_t* data, std::size_t size);  // tests/ephemeris
int optionValues(const std::uint8_t* data, std::size_t size);  // tests/app

}  // namespace kd::fuzz
