// The Moon's change texts in another language: what a person reads follows the translator, the
// machine output (kind, category, JSON name) stays German.
#include "ephemeris/lunar_tables.h"
#include "ephemeris/moon_calendar.h"
#include "ephemeris/moon_change_texts.h"
#include "tests/common/table_translator.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

test::TableTranslator englishExcerpt() {
    return {
        {"kd::Zodiac", "Steinbock", "Capricorn"},
        {"kd::Zodiac", "Zwillinge", "Gemini"},
        {"kd::MoonChangeTexts", "Mond im Steinbock", "Moon in Capricorn"},
        {"kd::MoonChangeTexts", "Nakshatra %1", "Nakshatra: %1"},
        {"kd::MoonChangeTexts", "Yoga %1", "Yoga: %1"},
        {"kd::MoonChangeTexts", "Karana %1", "Karana: %1"},
        {"kd::MoonChangeTexts", "Neumond exakt", "exact New Moon"},
        {"kd::MoonChangeTexts", "Vollmond exakt", "exact Full Moon"},
        {"kd::LunarPhase", "%1. zunehmende", "%1. waxing"},
        {"kd::LunarPhase", " 1.abnehmende", " 1. waning"},
        {"kd::LunarPhase", "%1. abnehmende", "%1. waning"},
        {"kd::LunarPhase", "Vollmond", "Full Moon"},
        {"kd::LunarPhase", "Neumond", "New Moon"},
    };
}

struct LanguageCase {
    EventKind kind;
    int index;
    const char* key;
    const char* category;
    const char* name;  // German in every language
    const char* shownName;
    const char* summary;
};

const LanguageCase kCases[] = {
    {EventKind::Sign, 10, "sign", "Mondzeichen", "Steinbock", "Capricorn", "Moon in Capricorn"},
    // A sign the excerpt names but whose sentence it lacks keeps the German sentence.
    {EventKind::Sign, 3, "sign", "Mondzeichen", "Zwillinge", "Gemini", "Mond in den Zwillingen"},
    {EventKind::Phase, 1, "phase", "Mondphase", "1. zunehmende", "1. waxing", "exact New Moon"},
    {EventKind::Phase, 14, "phase", "Mondphase", "14. zunehmende", "14. waxing", "14. waxing"},
    {EventKind::Phase, 15, "phase", "Mondphase", "Vollmond", "Full Moon", "Full Moon"},
    {EventKind::Phase, 16, "phase", "Mondphase", "1.abnehmende", "1. waning", "exact Full Moon"},
    {EventKind::Phase, 29, "phase", "Mondphase", "14. abnehmende", "14. waning", "14. waning"},
    {EventKind::Phase, 30, "phase", "Mondphase", "Neumond", "New Moon", "New Moon"},
    {EventKind::Nakshatra, 2, "nakshatra", "Nakshatra", "2. Bharani", "2. Bharani",
     "Nakshatra: 2. Bharani"},
    {EventKind::Yoga, 1, "yoga", "Yoga", "Vishkambha", "Vishkambha", "Yoga: Vishkambha"},
    {EventKind::Karana, 60, "karana", "Karana", "Naga", "Naga", "Karana: Naga"},
};

TEST(MoonChangeLanguage, PeopleReadTheTranslationMachinesTheGerman) {
    const test::TableTranslator english = englishExcerpt();
    for (const LanguageCase& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.index));
        const MoonChangeTexts texts = moonChangeTexts(c.kind, c.index);
        EXPECT_EQ(eventKindInfo(c.kind).key, c.key);
        EXPECT_EQ(eventKindGermanName(c.kind), QString::fromUtf8(c.category));
        EXPECT_EQ(texts.name, QString::fromUtf8(c.name));
        EXPECT_EQ(texts.shownName, QString::fromUtf8(c.shownName));
        EXPECT_EQ(texts.summary, QString::fromUtf8(c.summary));
        EXPECT_EQ(moonChangeName(c.kind, c.index), QString::fromUtf8(c.name));
        EXPECT_EQ(moonChangeShownName(c.kind, c.index), QString::fromUtf8(c.shownName));
    }
}

// The window's phase label and the JSON's phase name come from two spellings of the same steps:
// with no translator they must agree to the byte, leading blank of the 16th step included.
TEST(MoonChangeLanguage, WithoutATranslatorTheShownPhaseIsTheGermanOne) {
    for (int step = 1; step <= 30; ++step) {
        const auto p = lunarPhaseOf(43200 * (step - 1) + 1);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->shownName, p->name) << "step " << step;
    }
    for (int k = 1; k <= 27; ++k) {
        const auto n = nakshatraOf(48000 * (k - 1) + 1);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(n->shownName, n->name) << "nakshatra " << k;
    }
    for (int sign = 1; sign <= 12; ++sign) {
        const MoonChangeTexts texts = moonChangeTexts(EventKind::Sign, sign);
        EXPECT_EQ(texts.shownName, texts.name) << "sign " << sign;
    }
}

TEST(MoonChangeLanguage, ThePassKeepsTheGermanPhaseBesideTheShownOne) {
    const test::TableTranslator english = englishExcerpt();
    const auto p = lunarPhaseOf(43200 * 15 + 1);  // the 16th step
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->name, QStringLiteral(" 1.abnehmende"));
    EXPECT_EQ(p->shownName, QStringLiteral(" 1. waning"));
}

}  // namespace
}  // namespace kd
