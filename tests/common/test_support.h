#pragma once

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define KD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KD_ADDRESS_SANITIZER 1
#endif
#endif

namespace kd::test {

// AddressSanitizer keeps freed memory in quarantine and pads every allocation, so the resident
// size of a sanitizer build says nothing about growth.
#ifdef KD_ADDRESS_SANITIZER
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// Resident memory of this process in kB (VmRSS); 0 where /proc is not there.
long residentKb();

// Pins the program's locale for one test and restores the user's afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
};

inline QLocale german() { return QLocale(QLocale::German, QLocale::Germany); }
inline QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

// Feeds every file of tests/fuzz-corpus/<target>/ to the fuzz target's entry function, as the
// fuzzer did when the file found a fault; fails when the folder holds no input.
void replayFuzzCorpus(const QString& target, int (*entry)(const std::uint8_t*, std::size_t));

// A file of the source tree ("docs/almanac.schema.json").
QString sourcePath(const QString& relative);

}  // namespace kd::test
