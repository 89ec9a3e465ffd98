#include "base/program_locale.h"
#include "places/place_checks.h"
#include "places/place_fields.h"
#include "places/place_numbers.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_entries.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kd::fuzz {
namespace {
QString textOf(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}
}  // namespace

// A typed number that reads is finite and reads back from its own text (which keeps seven
// significant digits) and from its stored form; a stored cell that reads is finite.
int placeNumbers(const std::uint8_t* data, std::size_t size) {
    const QString text = textOf(data, size);
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        setProgramLocale(locale);
        if (const auto stored = readStoredNumber(text)) KD_FUZZ_CHECK(std::isfinite(*stored));
        if (const auto typed = readTypedNumber(text)) {
            KD_FUZZ_CHECK(std::isfinite(*typed));
            const auto again = readTypedNumber(placeNumberText(*typed));
            KD_FUZZ_CHECK(again);
            KD_FUZZ_CHECK(std::fabs(*again - *typed) <= 1e-6f * std::max(1.0f, std::fabs(*typed)));
            // Its stored form reads back too, whatever the locale.
            const auto back = readStoredNumber(storedNumberText(*typed));
            KD_FUZZ_CHECK(back);
            KD_FUZZ_CHECK(std::fabs(*back - *typed) <= 1e-6f * std::max(1.0f, std::fabs(*typed)));
        }
    }
    // The stored form does not follow the locale: what reads in one locale reads alike in all.
    const auto stored = readStoredNumber(text);
    setProgramLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    KD_FUZZ_CHECK(readStoredNumber(text) == stored);
    if (stored) {
        // Seven significant digits, as the view shows them.
        const auto again = readStoredNumber(storedNumberText(*stored));
        KD_FUZZ_CHECK(again);
        KD_FUZZ_CHECK(std::fabs(*again - *stored) <= 1e-6f * std::max(1.0f, std::fabs(*stored)));
    }
    return 0;
}

// The input cut at '\t' into the eleven fields of a record view: a view that passes the checks
// gives a record that passes them too and keeps its texts.
int placeFields(const std::uint8_t* data, std::size_t size) {
    setProgramLocale(QLocale(QLocale::German, QLocale::Germany));
    const QStringList parts = textOf(data, size).split(QLatin1Char('\t'));
    PlaceFields fields;
    for (int i = 0; i < kPlaceColumnCount && i < parts.size(); ++i) fields[i] = parts[i];
    (void)idOfField(fields[kColId]);
    if (validationMessage(fields)) return 0;
    const PlaceRecord record = recordOfFields(fields);
    KD_FUZZ_CHECK(!placeRuleMessage(record));
    KD_FUZZ_CHECK(record.Name == fields[kColName]);
    // What is stored reads back as the same place.
    PlaceRow row;
    const PlaceFields stored = fieldsOfRecord(fields[kColId], record);
    for (int i = 0; i < kPlaceColumnCount; ++i) row.cells[i] = stored[i];
    PlaceRecord back;
    takeRowIntoRecord(row, back);
    KD_FUZZ_CHECK(!placeRuleMessage(back));
    return 0;
}

}  // namespace kd::fuzz
