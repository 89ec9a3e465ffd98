#include "ephemeris/lunar_tables.h"

#include <QCoreApplication>

#include <array>

namespace kd {
namespace {

constexpr std::int32_t kFullCircle = 1296000;
constexpr std::int32_t kHalfCircle = 648000;
constexpr std::int32_t kPhaseStep = 43200;      // 12 degrees
constexpr std::int32_t kNakshatraStep = 48000;  // 13 degrees 20 minutes

// Phase steps counted from the conjunction: 1..14 waxing, 15 full Moon, 16..29 waning, 30 new Moon.
// The 16th step keeps its own spelling, with a leading blank and no blank after the number.
// `shown` gives the name as a person reads it, in the program's language; otherwise the German
// name the JSON keeps.
QString phaseName(int step, bool shown) {
    const auto text = [shown](const char* source) {
        return shown ? QCoreApplication::translate("kd::LunarPhase", source)
                     : QString::fromUtf8(source);
    };
    if (step <= 14) return text(QT_TRANSLATE_NOOP("kd::LunarPhase", "%1. zunehmende")).arg(step);
    if (step == 15) return text(QT_TRANSLATE_NOOP("kd::LunarPhase", "Vollmond"));
    if (step == 16) return text(QT_TRANSLATE_NOOP("kd::LunarPhase", " 1.abnehmende"));
    if (step <= 29)
        return text(QT_TRANSLATE_NOOP("kd::LunarPhase", "%1. abnehmende")).arg(step - 15);
    return text(QT_TRANSLATE_NOOP("kd::LunarPhase", "Neumond"));
}

constexpr std::array<const char*, 27> kNakshatras = {
    "Aswini",      "Bharani",      "Krittika",     "Rohini",  "Mrigasirsha", "Aridra",
    "Purnavasu",   "Pushya",       "Aslesha",      "Magha",   "Purva",       "Uttara",
    "Hasta",       "Chitta",       "Svathi",       "Visakha", "Anuradha",    "Jyeshtha",
    "Mula",        "Purvashadha",  "Uttarashadha", "Sravana", "Dhanishta",   "Satabhishak",
    "Purvabhadra", "Uttarabhadra", "Revathi",
};

bool inHouse(double v, double lower, double upper) {
    return lower <= v && v < upper;
}

}  // namespace

std::int32_t elongationOf(std::int32_t s, std::int32_t m) {
    return s <= m ? m - s : kFullCircle - s + m;
}

std::optional<NamedStep> lunarPhaseOf(std::int32_t elongation) {
    if (elongation < 1 || elongation > kFullCircle) return std::nullopt;
    const int step = (elongation - 1) / kPhaseStep + 1;
    // The German names the report keeps do not change with the language: written once.
    static const std::array<QString, 30> names = [] {
        std::array<QString, 30> n;
        for (int i = 1; i <= 30; ++i) n[std::size_t(i - 1)] = phaseName(i, false);
        return n;
    }();
    return NamedStep{names[std::size_t(step - 1)], kPhaseStep * step, phaseName(step, true)};
}

std::optional<NamedStep> nakshatraOf(std::int32_t arcsec) {
    if (arcsec < 1 || arcsec > kFullCircle) return std::nullopt;
    const int k = (arcsec - 1) / kNakshatraStep + 1;
    // The names are the same in every language: written once, shared by every pass after.
    static const std::array<QString, 27> names = [] {
        std::array<QString, 27> n;
        for (int i = 1; i <= 27; ++i)
            n[std::size_t(i - 1)] = QLatin1Char(' ') + QString::number(i) + QLatin1String(". ") +
                                    QLatin1String(kNakshatras[std::size_t(i - 1)]);
        return n;
    }();
    const QString& name = names[std::size_t(k - 1)];
    // The last nakshatra ends one arcsecond before 360 degrees: the quantity never reaches 360.
    return NamedStep{name, k == 27 ? kFullCircle - 1 : kNakshatraStep * k, name};
}

std::int32_t moonSignEndOf(int signIndex) {
    return signIndex == 12 ? kFullCircle - 1 : 108000 * signIndex + 1;
}

int nextSignOf(int signIndex) {
    return signIndex == 12 ? 1 : signIndex + 1;
}

std::optional<int> housePositionOf(double b, const double* cusps) {
    std::optional<int> house;
    for (int i = 1; i <= 12; ++i) {
        if (inHouse(b, cusps[i], cusps[i == 12 ? 1 : i + 1])) house = i;
    }
    if (house) return house;
    // The house across 0 degrees Aries has no interval of its own: test the opposite point.
    const double shifted = b <= kHalfCircle ? b + kHalfCircle : b - kHalfCircle;
    for (int i = 1; i <= 12; ++i) {
        if (inHouse(shifted, cusps[i], cusps[i == 12 ? 1 : i + 1])) house = i <= 6 ? i + 6 : i - 6;
    }
    return house;
}

}  // namespace kd
