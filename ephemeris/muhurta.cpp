/*
 * Builds a Vedic day's named windows and its sixteen choghadiya from the unrounded sunrise and
 * sunset moments, and names weekdays, choghadiya and windows. Tables indexed by weekday choose
 * which eighth of daylight Rahu Kalam, Yamaganda and Gulika Kalam take, and which choghadiya opens
 * the day. The cycle table, indexed by enum value, gives keys, translatable names and
 * auspiciousness. Every span comes from part, which cuts an interval into equal pieces and rounds
 * each boundary up to a whole second, so neighbouring windows share a boundary exactly.
 */
#include "ephemeris/muhurta.h"

#include "ephemeris/rise_set.h"

#include <QCoreApplication>

namespace kd {
namespace {

constexpr const char* kContext = "kd::Muhurta";

struct ChoghadiyaInfo {
    Choghadiya name;
    std::string_view key;
    const char* shown;
    bool auspicious;
};
// Indexed by the Choghadiya value, so entries must follow the enum's order; stepped wraps from rog
// back to udveg.
constexpr std::array<ChoghadiyaInfo, 7> kCycle = {{
    {Choghadiya::udveg, "udveg", QT_TRANSLATE_NOOP("kd::Muhurta", "Udveg"), false},
    {Choghadiya::char_, "char", QT_TRANSLATE_NOOP("kd::Muhurta", "Char"), true},
    {Choghadiya::labh, "labh", QT_TRANSLATE_NOOP("kd::Muhurta", "Labh"), true},
    {Choghadiya::amrit, "amrit", QT_TRANSLATE_NOOP("kd::Muhurta", "Amrit"), true},
    {Choghadiya::kaal, "kaal", QT_TRANSLATE_NOOP("kd::Muhurta", "Kaal"), false},
    {Choghadiya::shubh, "shubh", QT_TRANSLATE_NOOP("kd::Muhurta", "Shubh"), true},
    {Choghadiya::rog, "rog", QT_TRANSLATE_NOOP("kd::Muhurta", "Rog"), false},
}};

// The day's first choghadiya, Sunday to Saturday.
constexpr std::array<Choghadiya, 7> kFirstOfDay = {
    Choghadiya::udveg, Choghadiya::amrit, Choghadiya::rog, Choghadiya::labh,
    Choghadiya::shubh, Choghadiya::char_, Choghadiya::kaal};

// Which of the day's eight parts each window takes, Sunday to Saturday (1 = the first).
constexpr std::array<int, 7> kRahuPart = {8, 2, 7, 5, 6, 4, 3};
constexpr std::array<int, 7> kYamagandaPart = {5, 4, 3, 2, 1, 7, 6};
constexpr std::array<int, 7> kGulikaPart = {7, 6, 5, 4, 3, 2, 1};

struct WindowInfo {
    MuhurtaWindowKind kind;
    std::string_view key;
    const char* shown;
};
// Indexed by the MuhurtaWindowKind value, so the order must match the enum.
constexpr std::array<WindowInfo, 5> kWindows = {{
    {MuhurtaWindowKind::rahuKalam, "rahuKalam", QT_TRANSLATE_NOOP("kd::Muhurta", "Rahu Kalam")},
    {MuhurtaWindowKind::yamaganda, "yamaganda", QT_TRANSLATE_NOOP("kd::Muhurta", "Yamaganda")},
    {MuhurtaWindowKind::gulikaKalam, "gulikaKalam",
     QT_TRANSLATE_NOOP("kd::Muhurta", "Gulika Kalam")},
    {MuhurtaWindowKind::abhijit, "abhijit", QT_TRANSLATE_NOOP("kd::Muhurta", "Abhijit-Muhurta")},
    {MuhurtaWindowKind::brahma, "brahma", QT_TRANSLATE_NOOP("kd::Muhurta", "Brahma-Muhurta")},
}};

// Keeps results in 0..6 for negative values too: -1 gives ((-1 % 7) + 7) % 7 = 6.
int modulo7(int value) {
    return ((value % 7) + 7) % 7;
}

const ChoghadiyaInfo& infoOf(Choghadiya name) {
    return kCycle[static_cast<size_t>(name)];
}

Choghadiya stepped(Choghadiya name, int steps) {
    return kCycle[static_cast<size_t>(modulo7(static_cast<int>(name) + steps))].name;
}

// The whole second at or after the k-th of n equal boundaries from one exact moment to another;
// the first and last are the moments themselves, not a sum that may miss them by a rounding.
qint64 boundary(double from, double to, int k, int n) {
    if (k <= 0) return secondAtOrAfter(from);
    if (k >= n) return secondAtOrAfter(to);
    return secondAtOrAfter(from + (to - from) * k / n);
}

// Part numbers start at 1: part 1 of 8 runs from boundary 0 to boundary 1, and part k's end is the
// same second as part k + 1's start.
MuhurtaWindow part(double from, double to, int number, int count) {
    return {boundary(from, to, number - 1, count), boundary(from, to, number, count)};
}

}  // namespace

Vara varaOfIndex(int index) {
    const int sundayFirst = modulo7(index);
    // rulerOfWeekday is given 1..6 for Monday..Saturday and 7 for Sunday.
    return {sundayFirst, rulerOfWeekday(sundayFirst == 0 ? 7 : sundayFirst).body};
}

int varaIndexOfIsoWeekday(int isoWeekday) {
    return modulo7(isoWeekday);
}

Vara varaAt(qint64 second, qint64 sunriseSecond, int sunriseWeekdayIndex) {
    // Before sunrise the day before counts: on a Sunday (0) this gives -1, which varaOfIndex wraps
    // to 6, Saturday.
    return varaOfIndex(second < sunriseSecond ? sunriseWeekdayIndex - 1 : sunriseWeekdayIndex);
}

std::string_view choghadiyaKey(Choghadiya name) {
    return infoOf(name).key;
}

QString choghadiyaShownName(Choghadiya name) {
    return QCoreApplication::translate(kContext, infoOf(name).shown);
}

bool isAuspicious(Choghadiya name) {
    return infoOf(name).auspicious;
}

std::string_view muhurtaWindowKey(MuhurtaWindowKind kind) {
    return kWindows[static_cast<size_t>(kind)].key;
}

QString muhurtaWindowShownName(MuhurtaWindowKind kind) {
    return QCoreApplication::translate(kContext, kWindows[static_cast<size_t>(kind)].shown);
}

const MuhurtaWindow& MuhurtaDay::window(MuhurtaWindowKind kind) const {
    switch (kind) {
        case MuhurtaWindowKind::rahuKalam:
            return rahuKalam;
        case MuhurtaWindowKind::yamaganda:
            return yamaganda;
        case MuhurtaWindowKind::gulikaKalam:
            return gulikaKalam;
        case MuhurtaWindowKind::abhijit:
            return abhijit;
        case MuhurtaWindowKind::brahma:
            break;
    }
    // Reached by brahma and by any value outside the enumerators.
    return brahma;
}

MuhurtaDay muhurtaDayOf(const SunDayMoments& sun, int varaIndex) {
    MuhurtaDay day;
    day.vara = varaOfIndex(varaIndex);
    const auto w = static_cast<size_t>(day.vara.index);
    const double rise = sun.sunriseJd;
    const double set = sun.sunsetJd;
    day.rahuKalam = part(rise, set, kRahuPart[w], 8);
    day.yamaganda = part(rise, set, kYamagandaPart[w], 8);
    day.gulikaKalam = part(rise, set, kGulikaPart[w], 8);
    // Abhijit is the 8th of 15 parts of daylight, the middle one; Brahma is the 14th of 15 parts
    // of the night before sunrise.
    day.abhijit = part(rise, set, 8, 15);
    day.brahma = part(sun.previousSunsetJd, rise, 14, 15);

    // The day's eight step forward through the cycle; the night's begin five steps after the
    // day's first and step two back each.
    const Choghadiya dayFirst = kFirstOfDay[w];
    // On a Sunday dayFirst is udveg, so the day runs udveg, char, labh, amrit, kaal, shubh, rog,
    // udveg. The night starts at 5 (shubh), then 3 (amrit), 1 (char), and -1 wrapped to 6 (rog).
    for (int i = 0; i < 8; ++i) {
        const MuhurtaWindow span = part(rise, set, i + 1, 8);
        day.choghadiya[size_t(i)] = {span.start, span.end, stepped(dayFirst, i), true};
        const MuhurtaWindow night = part(set, sun.nextSunriseJd, i + 1, 8);
        day.choghadiya[size_t(8 + i)] = {night.start, night.end, stepped(dayFirst, 5 - 2 * i),
                                         false};
    }
    return day;
}

}  // namespace kd
