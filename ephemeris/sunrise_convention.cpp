/*
 * Maps each sunrise convention to its machine key and to the bits it adds to the library's rise
 * search, all from one table of three rows. Every lookup by convention goes through rowOf, and the
 * lookup by key walks the same rows the other way, so a row added to the table reaches all four
 * functions.
 */
#include "ephemeris/sunrise_convention.h"

#include <swephexp.h>

#include <array>

namespace kd {
namespace {

struct ConventionRow {
    SunriseConvention convention;
    std::string_view key;
    std::int32_t bits;
};
constexpr std::array<ConventionRow, 3> kConventions = {{
    {SunriseConvention::limb, "limb", 0},
    {SunriseConvention::centre, "centre", SE_BIT_DISC_CENTER},
    {SunriseConvention::hindu, "hindu", SE_BIT_HINDU_RISING},
}};

const ConventionRow& rowOf(SunriseConvention convention) {
    for (const ConventionRow& row : kConventions) {
        if (row.convention == convention) return row;
    }
    // A value not found in the table falls back to the first row: key "limb" and no extra bits.
    return kConventions[0];
}

}  // namespace

std::string_view sunriseConventionKey(SunriseConvention convention) {
    return rowOf(convention).key;
}

QString sunriseConventionText(SunriseConvention convention) {
    const std::string_view key = sunriseConventionKey(convention);
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

std::optional<SunriseConvention> sunriseConventionOfKey(const QString& key) {
    for (const ConventionRow& row : kConventions) {
        // The comparison is exact and case-sensitive, so "Limb" or " limb" names no convention and
        // gives none.
        if (key == sunriseConventionText(row.convention)) return row.convention;
    }
    return std::nullopt;
}

std::int32_t riseSearchBits(SunriseConvention convention) {
    return rowOf(convention).bits;
}

}  // namespace kd
