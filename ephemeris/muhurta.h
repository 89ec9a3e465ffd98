#pragma once

#include "base/bodies.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <string_view>

namespace kd {

// The Vedic weekday: it runs from one sunrise to the next, so a moment before the day's sunrise
// still belongs to the day before.
struct Vara {
    int index = 0;  // 0 = Sunday .. 6 = Saturday
    Body ruler = Body::sonne;
};

// The vara of a weekday index (0 = Sunday .. 6 = Saturday; any integer, taken modulo 7).
Vara varaOfIndex(int index);

// The vara index of an ISO weekday (1 = Monday .. 7 = Sunday).
int varaIndexOfIsoWeekday(int isoWeekday);

// The vara at a UT second, given the whole second of the local day's sunrise and the local
// weekday (0 = Sunday) on which that sunrise falls: before the sunrise it is the day before's.
Vara varaAt(qint64 second, qint64 sunriseSecond, int sunriseWeekdayIndex);

// The seven choghadiya in the order of their cycle.
enum class Choghadiya { udveg, char_, labh, amrit, kaal, shubh, rog };

// Its machine key ("udveg", "char", ...), never translated.
std::string_view choghadiyaKey(Choghadiya name);
// Its name as a person reads it, through the translation.
QString choghadiyaShownName(Choghadiya name);
// Udveg, Kaal and Rog are inauspicious; the others auspicious.
bool isAuspicious(Choghadiya name);

// The day's named windows.
enum class MuhurtaWindowKind { rahuKalam, yamaganda, gulikaKalam, abhijit, brahma };

// Its machine key as the almanac writes it ("rahuKalam", ...).
std::string_view muhurtaWindowKey(MuhurtaWindowKind kind);
// Its name as a person reads it, through the translation.
QString muhurtaWindowShownName(MuhurtaWindowKind kind);

// A span of whole UT seconds (counted from 1899-12-30 00:00): start and end are each the first
// whole second at or after the exact moment.
struct MuhurtaWindow {
    qint64 start = 0;
    qint64 end = 0;
};

struct ChoghadiyaWindow {
    qint64 start = 0;
    qint64 end = 0;  // the next one's start
    Choghadiya name = Choghadiya::udveg;
    bool daytime = true;  // the first eight lie between sunrise and sunset
};

// The library's unrounded moments (Julian days UT) that bound a day and the night before it.
struct SunDayMoments {
    double previousSunsetJd = 0;  // the sunset that begins the night ending at sunriseJd
    double sunriseJd = 0;
    double sunsetJd = 0;
    double nextSunriseJd = 0;
};

struct MuhurtaDay {
    Vara vara;
    MuhurtaWindow rahuKalam;
    MuhurtaWindow yamaganda;
    MuhurtaWindow gulikaKalam;
    MuhurtaWindow abhijit;
    MuhurtaWindow brahma;
    std::array<ChoghadiyaWindow, 16> choghadiya;  // the day's eight, then the night's eight

    const MuhurtaWindow& window(MuhurtaWindowKind kind) const;
};

// The windows of the day that begins at sun.sunriseJd, whose sunrise falls on the local weekday
// varaIndex (0 = Sunday .. 6 = Saturday).
MuhurtaDay muhurtaDayOf(const SunDayMoments& sun, int varaIndex);

}  // namespace kd
