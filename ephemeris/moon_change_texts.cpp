#include "ephemeris/moon_change_texts.h"

#include "ephemeris/lunar_tables.h"

#include <array>

namespace kd {
namespace {

constexpr std::array<const char*, 12> kSignNames = {
    "Widder", "Stier",    "Zwillinge", "Krebs",     "Löwe",       "Jungfrau",
    "Waage",  "Skorpion", "Schütze",   "Steinbock", "Wassermann", "Fische",
};

// The Moon "in" each sign, with the article German uses.
constexpr std::array<const char*, 12> kMoonInSign = {
    "Mond im Widder",   "Mond im Stier",        "Mond in den Zwillingen", "Mond im Krebs",
    "Mond im Löwen",    "Mond in der Jungfrau", "Mond in der Waage",      "Mond im Skorpion",
    "Mond im Schützen", "Mond im Steinbock",    "Mond im Wassermann",     "Mond in den Fischen",
};

constexpr std::array<const char*, 27> kYogaNames = {
    "Vishkambha", "Priti",  "Ayushman",  "Saubhagya", "Shobhana", "Atiganda",  "Sukarma",
    "Dhriti",     "Shula",  "Ganda",     "Vriddhi",   "Dhruva",   "Vyaghata",  "Harshana",
    "Vajra",      "Siddhi", "Vyatipata", "Variyana",  "Parigha",  "Shiva",     "Siddha",
    "Sadhya",     "Shubha", "Shukla",    "Brahma",    "Indra",    "Vaidhriti",
};

// The seven moving karanas repeat eight times between the fixed first and the three last.
constexpr std::array<const char*, 7> kMovingKaranas = {
    "Bava", "Balava", "Kaulava", "Taitila", "Garaja", "Vanija", "Vishti",
};

QString karanaName(int index) {
    if (index == 1) return QStringLiteral("Kimstughna");
    if (index >= 2 && index <= 57) return QString::fromUtf8(kMovingKaranas[(index - 2) % 7]);
    if (index == 58) return QStringLiteral("Shakuni");
    if (index == 59) return QStringLiteral("Chatushpada");
    if (index == 60) return QStringLiteral("Naga");
    return {};
}

constexpr int kNewMoonStep = 1;    // the step that begins at the conjunction
constexpr int kFullMoonStep = 16;  // the step that begins at the opposition

}  // namespace

MoonChangeTexts moonChangeTexts(MoonChangeKind kind, int index) {
    MoonChangeTexts texts;
    switch (kind) {
        case MoonChangeKind::Sign:
            texts.key = "sign";
            texts.category = "Mondzeichen";
            if (index >= 1 && index <= 12) {
                texts.name = QString::fromUtf8(kSignNames[index - 1]);
                texts.summary = QString::fromUtf8(kMoonInSign[index - 1]);
            }
            break;
        case MoonChangeKind::Nakshatra:
            texts.key = "nakshatra";
            texts.category = "Nakshatra";
            // The window's own table: the first arcsecond of the nakshatra names it.
            if (const auto n = nakshatraOf(48000 * (index - 1) + 1); n && index >= 1) {
                texts.name = n->name.trimmed();
                texts.summary = QStringLiteral("Nakshatra ") + texts.name;
            }
            break;
        case MoonChangeKind::Phase:
            texts.key = "phase";
            texts.category = "Mondphase";
            if (const auto p = lunarPhaseOf(43200 * (index - 1) + 1); p && index >= 1) {
                texts.name = p->name.trimmed();
                texts.summary = index == kNewMoonStep    ? QStringLiteral("Neumond exakt")
                                : index == kFullMoonStep ? QStringLiteral("Vollmond exakt")
                                                         : texts.name;
            }
            break;
        case MoonChangeKind::Yoga:
            texts.key = "yoga";
            texts.category = "Yoga";
            if (index >= 1 && index <= 27) {
                texts.name = QString::fromUtf8(kYogaNames[index - 1]);
                texts.summary = QStringLiteral("Yoga ") + texts.name;
            }
            break;
        case MoonChangeKind::Karana:
            texts.key = "karana";
            texts.category = "Karana";
            texts.name = karanaName(index);
            if (!texts.name.isEmpty()) texts.summary = QStringLiteral("Karana ") + texts.name;
            break;
    }
    return texts;
}

}  // namespace kd
