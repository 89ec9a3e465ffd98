#include "ephemeris/moon_change_summary.h"

#include "ephemeris/moon_calendar.h"

#include <array>

namespace kd {
namespace {

// The Moon "in" each sign, with the article German uses.
constexpr std::array<const char*, 12> kMoonInSign = {
    "Mond im Widder",   "Mond im Stier",        "Mond in den Zwillingen", "Mond im Krebs",
    "Mond im Löwen",    "Mond in der Jungfrau", "Mond in der Waage",      "Mond im Skorpion",
    "Mond im Schützen", "Mond im Steinbock",    "Mond im Wassermann",     "Mond in den Fischen",
};

constexpr int kNewMoonStep = 1;    // the step that begins at the conjunction
constexpr int kFullMoonStep = 16;  // the step that begins at the opposition

}  // namespace

QString moonChangeSummary(MoonChangeKind kind, int index) {
    switch (kind) {
        case MoonChangeKind::Sign:
            if (index < 1 || index > 12) return {};
            return QString::fromUtf8(kMoonInSign[index - 1]);
        case MoonChangeKind::Nakshatra:
            return QStringLiteral("Nakshatra ") + moonChangeName(kind, index);
        case MoonChangeKind::Phase:
            if (index == kNewMoonStep) return QStringLiteral("Neumond exakt");
            if (index == kFullMoonStep) return QStringLiteral("Vollmond exakt");
            return moonChangeName(kind, index);
    }
    return {};
}

}  // namespace kd
