/*
 * Lists and names the library's sidereal modes as the program offers them. A fixed table holds
 * translatable German names and explanations for some mode numbers. infoOf joins that text with
 * the library's own name, and falls back to that name and a general explanation for any number the
 * table lacks. Listing, parsing user text and display names all count a number as offered just
 * when the library returns a name for it that is not empty.
 */
#include "ephemeris/ayanamsas.h"

#include "ephemeris/swe_api.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace kd {
namespace {

// German names and explanations where the library's own name needs one; the others keep the
// library's name and get the general explanation.
struct GermanText {
    std::int32_t number;
    const char* name;
    const char* explanation;
};

// QT_TRANSLATE_NOOP only marks these texts for the translation tools. infoOf translates them later
// under the same "Ayanamsas" context, which must match for a translation to be found.
const GermanText kGermanTexts[] = {
    {0, QT_TRANSLATE_NOOP("Ayanamsas", "Fagan/Bradley"),
     QT_TRANSLATE_NOOP("Ayanamsas",
                       "Das Ayanamsa der westlichen siderischen Astrologie "
                       "(Cyril Fagan und Donald Bradley).")},
    {1, QT_TRANSLATE_NOOP("Ayanamsas", "Lahiri"),
     QT_TRANSLATE_NOOP("Ayanamsas",
                       "Das amtliche Ayanamsa Indiens (Chitrapaksha), die Vorgabe "
                       "der vedischen Astrologie.")},
    {3, QT_TRANSLATE_NOOP("Ayanamsas", "Raman"),
     QT_TRANSLATE_NOOP("Ayanamsas", "Nach B. V. Raman; etwa 1,5° kleiner als Lahiri.")},
    {5, QT_TRANSLATE_NOOP("Ayanamsas", "Krishnamurti"),
     QT_TRANSLATE_NOOP("Ayanamsas", "Nach K. S. Krishnamurti (KP-System); nahe bei Lahiri.")},
    {7, QT_TRANSLATE_NOOP("Ayanamsas", "Yukteshwar"),
     QT_TRANSLATE_NOOP("Ayanamsas", "Nach Sri Yukteshwar (»Die heilige Wissenschaft«).")},
    {17, QT_TRANSLATE_NOOP("Ayanamsas", "Galaktisches Zentrum auf 0° Schütze"),
     QT_TRANSLATE_NOOP("Ayanamsas", "Das Zentrum der Milchstraße steht auf 0° Schütze.")},
    {18, QT_TRANSLATE_NOOP("Ayanamsas", "J2000"),
     QT_TRANSLATE_NOOP("Ayanamsas", "Der Frühlingspunkt zur Epoche J2000 als Nullpunkt.")},
    {19, QT_TRANSLATE_NOOP("Ayanamsas", "J1900"),
     QT_TRANSLATE_NOOP("Ayanamsas", "Der Frühlingspunkt zur Epoche J1900 als Nullpunkt.")},
    {20, QT_TRANSLATE_NOOP("Ayanamsas", "B1950"),
     QT_TRANSLATE_NOOP("Ayanamsas", "Der Frühlingspunkt zur Epoche B1950 als Nullpunkt.")},
    {27, QT_TRANSLATE_NOOP("Ayanamsas", "Wahre Chitra"),
     QT_TRANSLATE_NOOP("Ayanamsas", "Der Stern Spica (Chitra) steht stets genau auf 0° Waage.")},
    {28, QT_TRANSLATE_NOOP("Ayanamsas", "Wahre Revati"),
     QT_TRANSLATE_NOOP("Ayanamsas",
                       "Der Stern Zeta Piscium (Revati) steht stets auf 29°50' Fische.")},
    {29, QT_TRANSLATE_NOOP("Ayanamsas", "Wahres Pushya"),
     QT_TRANSLATE_NOOP("Ayanamsas", "Der Stern Delta Cancri (Pushya) steht stets auf 16° Krebs.")},
    {35, QT_TRANSLATE_NOOP("Ayanamsas", "Wahre Mula"),
     QT_TRANSLATE_NOOP("Ayanamsas",
                       "Der Stern Lambda Scorpii (Mula) steht stets auf 0° Schütze "
                       "(nach Chandra Hari).")},
};

// Searches the table in order and gives null for an unlisted number, which sends infoOf to its
// fallback.
const GermanText* germanTextOf(std::int32_t number) {
    const auto it = std::find_if(std::begin(kGermanTexts), std::end(kGermanTexts),
                                 [number](const GermanText& t) { return t.number == number; });
    return it == std::end(kGermanTexts) ? nullptr : &*it;
}

AyanamsaInfo infoOf(std::int32_t number) {
    AyanamsaInfo info;
    info.number = number;
    // The library name is kept for every number, whether the table lists it or not.
    info.libraryName = swe::ayanamsaName(number);
    if (const GermanText* german = germanTextOf(number)) {
        info.name = QCoreApplication::translate("Ayanamsas", german->name);
        info.explanation = QCoreApplication::translate("Ayanamsas", german->explanation);
    } else {
        info.name = info.libraryName;
        // The first placeholder takes the library name, the second the number.
        info.explanation = QCoreApplication::translate(
                               "Ayanamsas", "Das Ayanamsa »%1« der Swiss Ephemeris (Nummer %2).")
                               .arg(info.libraryName)
                               .arg(number);
    }
    return info;
}

}  // namespace

std::vector<AyanamsaInfo> offeredAyanamsas() {
    // The default is pushed first and skipped in the loop, so it appears once. The rest follow in
    // ascending number below ayanamsaCount().
    std::vector<AyanamsaInfo> list{infoOf(kDefaultAyanamsa)};
    for (std::int32_t n = 0; n < swe::ayanamsaCount(); ++n) {
        if (n != kDefaultAyanamsa && isOfferedAyanamsa(n)) list.push_back(infoOf(n));
    }
    return list;
}

bool isOfferedAyanamsa(std::int32_t number) {
    return !swe::ayanamsaName(number).isEmpty();
}

std::optional<std::int32_t> ayanamsaOfText(const QString& text) {
    // Digits only: no sign, no blanks, no "0x"; a leading zero is harmless.
    if (text.isEmpty() || text.size() > 4) return std::nullopt;
    // Each character must be an ASCII digit. With at most four of them, toInt below can neither
    // fail nor exceed 9999, and "0027" reads as 27.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    }
    const std::int32_t number = text.toInt();
    // A number in range still needs a library name to count.
    if (!isOfferedAyanamsa(number)) return std::nullopt;
    return number;
}

QString ayanamsaDisplayName(std::int32_t number) {
    // Unnamed numbers still get a display text rather than an empty one.
    if (!isOfferedAyanamsa(number)) return QString::number(number);
    return infoOf(number).name;
}

}  // namespace kd
