/*
 * Turns an event kind and its index into a German name for machine output, the name in the
 * program's language, and a title. Kinds without a lunar quantity take their kind's names, at
 * index 0 only. Signs, yogas and karanas come from the tables here, while nakshatras and phase
 * steps are looked up in the lunar tables by the arc where they begin. Any index outside a kind's
 * range leaves all three texts empty.
 */
#include "ephemeris/moon_change_texts.h"

#include "ephemeris/lunar_tables.h"

#include <QCoreApplication>

#include <array>

namespace kd {
namespace {

// Sign 1 (Widder) sits at position 0. The German is both the machine name and the source text
// looked up in the kd::Zodiac context, so that context must match the one passed to translated.
constexpr std::array<const char*, 12> kSignNames = {
    QT_TRANSLATE_NOOP("kd::Zodiac", "Widder"),     QT_TRANSLATE_NOOP("kd::Zodiac", "Stier"),
    QT_TRANSLATE_NOOP("kd::Zodiac", "Zwillinge"),  QT_TRANSLATE_NOOP("kd::Zodiac", "Krebs"),
    QT_TRANSLATE_NOOP("kd::Zodiac", "Löwe"),       QT_TRANSLATE_NOOP("kd::Zodiac", "Jungfrau"),
    QT_TRANSLATE_NOOP("kd::Zodiac", "Waage"),      QT_TRANSLATE_NOOP("kd::Zodiac", "Skorpion"),
    QT_TRANSLATE_NOOP("kd::Zodiac", "Schütze"),    QT_TRANSLATE_NOOP("kd::Zodiac", "Steinbock"),
    QT_TRANSLATE_NOOP("kd::Zodiac", "Wassermann"), QT_TRANSLATE_NOOP("kd::Zodiac", "Fische"),
};

// The Moon "in" each sign, with the article German uses; each is a whole sentence to translate,
// since other languages put the sign's name in other forms.
constexpr std::array<const char*, 12> kMoonInSign = {
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond im Widder"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond im Stier"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond in den Zwillingen"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond im Krebs"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond im Löwen"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond in der Jungfrau"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond in der Waage"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond im Skorpion"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond im Schützen"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond im Steinbock"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond im Wassermann"),
    QT_TRANSLATE_NOOP("kd::MoonChangeTexts", "Mond in den Fischen"),
};

QString translated(const char* context, const char* german) {
    return QCoreApplication::translate(context, german);
}

// Yoga names are not marked for translation, so name and shownName are the same text.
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

// Karana 1 and 58..60 are fixed; 2..57 are eight rounds of the seven moving names. For example, 9
// gives (9 - 2) % 7 = 0, Bava, and 57 gives 55 % 7 = 6, Vishti. Any other index gives an empty
// string.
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

MoonChangeTexts moonChangeTexts(EventKind kind, int index) {
    MoonChangeTexts texts;
    const std::optional<LunarQuantity> quantity = lunarQuantityOf(kind);
    if (!quantity) {
        // No value of their own: the event is called by its kind's name.
        if (index == 0) {
            texts.name = eventKindGermanName(kind);
            texts.shownName = eventKindShownName(kind);
            texts.summary = texts.shownName;
        }
        // For these kinds, any index but 0 returns all three texts empty.
        return texts;
    }
    switch (*quantity) {
        case LunarQuantity::Sign:
            if (index >= 1 && index <= 12) {
                texts.name = QString::fromUtf8(kSignNames[index - 1]);
                texts.shownName = translated("kd::Zodiac", kSignNames[index - 1]);
                texts.summary = translated("kd::MoonChangeTexts", kMoonInSign[index - 1]);
            }
            break;
        // 27 nakshatras of 48000 arcseconds fill the circle's 1,296,000, so index 2 asks for
        // 48001, one past the first's end. An index below 1 leaves the texts empty whatever the
        // lookup returns.
        case LunarQuantity::Nakshatra:
            // The window's own table: the first arcsecond of the nakshatra names it.
            if (const auto n = nakshatraOf(48000 * (index - 1) + 1); n && index >= 1) {
                texts.name = n->name.trimmed();
                texts.shownName = texts.name;
                texts.summary = QCoreApplication::translate("kd::MoonChangeTexts", "Nakshatra %1")
                                    .arg(texts.name);
            }
            break;
        // The 30 phase steps take 43200 arcseconds each, so step 16 asks for 15 × 43200 + 1 =
        // 648001, just past the half circle. Names are trimmed so machine output has no leading
        // blanks.
        case LunarQuantity::Phase:
            if (const auto p = lunarPhaseOf(43200 * (index - 1) + 1); p && index >= 1) {
                texts.name = p->name.trimmed();
                texts.shownName = p->shownName.trimmed();
                texts.summary =
                    index == kNewMoonStep
                        ? QCoreApplication::translate("kd::MoonChangeTexts", "Neumond exakt")
                    : index == kFullMoonStep
                        ? QCoreApplication::translate("kd::MoonChangeTexts", "Vollmond exakt")
                        : texts.shownName;
            }
            break;
        case LunarQuantity::Yoga:
            if (index >= 1 && index <= 27) {
                texts.name = QString::fromUtf8(kYogaNames[index - 1]);
                texts.shownName = texts.name;
                texts.summary =
                    QCoreApplication::translate("kd::MoonChangeTexts", "Yoga %1").arg(texts.name);
            }
            break;
        // There is no range check here: outside 1..60 karanaName is empty, so shownName stays
        // empty and the summary is skipped.
        case LunarQuantity::Karana:
            texts.name = karanaName(index);
            texts.shownName = texts.name;
            if (!texts.name.isEmpty())
                texts.summary =
                    QCoreApplication::translate("kd::MoonChangeTexts", "Karana %1").arg(texts.name);
            break;
    }
    return texts;
}

}  // namespace kd
