/*
 * Produces the month page's words in the program's language. The arrays and literals are marked
 * with QT_TRANSLATE_NOOP so they can be extracted, and they are translated only when a function is
 * called, so each call uses the catalogue loaded at that time. All lookups use the "kd::MonthPage"
 * context. Month and weekday numbers outside their range give an empty string. Degrees are
 * formatted by the program locale.
 */
#include "app/month/month_page_texts.h"

#include "base/program_locale.h"
#include "ephemeris/ayanamsas.h"
#include "timebase/date_value.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace kd {
namespace {

// The context here must match the one in the QT_TRANSLATE_NOOP markers, or the lookup falls back
// to the German source.
QString translated(const char* source) {
    return QCoreApplication::translate("kd::MonthPage", source);
}

// Indexed by month − 1, so January is index 0.
constexpr std::array<const char*, 12> kMonths = {
    QT_TRANSLATE_NOOP("kd::MonthPage", "Januar"),    QT_TRANSLATE_NOOP("kd::MonthPage", "Februar"),
    QT_TRANSLATE_NOOP("kd::MonthPage", "März"),      QT_TRANSLATE_NOOP("kd::MonthPage", "April"),
    QT_TRANSLATE_NOOP("kd::MonthPage", "Mai"),       QT_TRANSLATE_NOOP("kd::MonthPage", "Juni"),
    QT_TRANSLATE_NOOP("kd::MonthPage", "Juli"),      QT_TRANSLATE_NOOP("kd::MonthPage", "August"),
    QT_TRANSLATE_NOOP("kd::MonthPage", "September"), QT_TRANSLATE_NOOP("kd::MonthPage", "Oktober"),
    QT_TRANSLATE_NOOP("kd::MonthPage", "November"),  QT_TRANSLATE_NOOP("kd::MonthPage", "Dezember"),
};

constexpr std::array<const char*, 7> kWeekdays = {
    QT_TRANSLATE_NOOP("kd::MonthPage", "Mo"), QT_TRANSLATE_NOOP("kd::MonthPage", "Di"),
    QT_TRANSLATE_NOOP("kd::MonthPage", "Mi"), QT_TRANSLATE_NOOP("kd::MonthPage", "Do"),
    QT_TRANSLATE_NOOP("kd::MonthPage", "Fr"), QT_TRANSLATE_NOOP("kd::MonthPage", "Sa"),
    QT_TRANSLATE_NOOP("kd::MonthPage", "So"),
};

// The hemisphere comes from the sign and the number from its absolute value, with two decimals.
// −9.99 becomes "9.99° W" with the locale's decimal separator, and 0 counts as positive.
QString degreesText(double value, const char* positive, const char* negative) {
    return QCoreApplication::translate("kd::MonthPage", "%1° %2")
        .arg(programLocale().toString(std::abs(value), 'f', 2),
             translated(value < 0 ? negative : positive));
}

}  // namespace

QString elementName(MoonElement element) {
    switch (element) {
        case MoonElement::Fire:
            return translated(QT_TRANSLATE_NOOP("kd::MonthPage", "Feuer"));
        case MoonElement::Earth:
            return translated(QT_TRANSLATE_NOOP("kd::MonthPage", "Erde"));
        case MoonElement::Air:
            return translated(QT_TRANSLATE_NOOP("kd::MonthPage", "Luft"));
        case MoonElement::Water:
            return translated(QT_TRANSLATE_NOOP("kd::MonthPage", "Wasser"));
    }
    // Reached only for a value outside the four enum cases.
    return {};
}

// Month 1 reads kMonths[0]; 0 or 13 give an empty name.
QString monthName(int month) {
    return month >= 1 && month <= 12 ? translated(kMonths[size_t(month - 1)]) : QString();
}

QString weekdayShortName(int weekday) {
    return weekday >= 1 && weekday <= 7 ? translated(kWeekdays[size_t(weekday - 1)]) : QString();
}

// The month name fills %1 and the year fills %2, so a translation can reorder them.
QString monthPageTitle(int year, int month) {
    return QCoreApplication::translate("kd::MonthPage", "Mondkalender %1 %2")
        .arg(monthName(month))
        .arg(year);
}

// Every zodiac other than Tropical is shown as sidereal, with its ayanamsa's display name.
QString zodiacText(const CalculationOptions& options) {
    if (options.zodiac == Zodiac::Tropical)
        return translated(QT_TRANSLATE_NOOP("kd::MonthPage", "tropischer Tierkreis"));
    return QCoreApplication::translate("kd::MonthPage", "siderischer Tierkreis (%1)")
        .arg(ayanamsaDisplayName(options.ayanamsa));
}

QString placeText(const MoonMonthRequest& request) {
    const QString coordinates =
        degreesText(request.place.latitude, QT_TRANSLATE_NOOP("kd::MonthPage", "N"),
                    QT_TRANSLATE_NOOP("kd::MonthPage", "S")) +
        QLatin1Char(' ') +
        degreesText(request.place.longitude, QT_TRANSLATE_NOOP("kd::MonthPage", "O"),
                    QT_TRANSLATE_NOOP("kd::MonthPage", "W"));
    // A name that is empty or only whitespace leaves just the coordinates; otherwise the trimmed
    // name comes first.
    if (request.placeName.trimmed().isEmpty()) return coordinates;
    return QCoreApplication::translate("kd::MonthPage", "%1, %2")
        .arg(request.placeName.trimmed(), coordinates);
}

// Phase marks are checked first: only the index kNewMoonPhaseStep reads as new moon, and every
// other phase index reads as full moon. Node marks come next, and any other kind uses its general
// shown name.
QString markName(const EventEntry& event) {
    if (event.kind == EventKind::Phase) {
        return event.index == kNewMoonPhaseStep
                   ? translated(QT_TRANSLATE_NOOP("kd::MonthPage", "Neumond"))
                   : translated(QT_TRANSLATE_NOOP("kd::MonthPage", "Vollmond"));
    }
    if (const auto* node = std::get_if<NodeDetail>(&event.detail)) {
        return node->direction == NodeDirection::North
                   ? translated(QT_TRANSLATE_NOOP("kd::MonthPage", "Nordknoten"))
                   : translated(QT_TRANSLATE_NOOP("kd::MonthPage", "Südknoten"));
    }
    return eventKindShownName(event.kind);
}

// Only hours and minutes are shown, both zero-padded, and the seconds are dropped: 14:23:59 reads
// "14:23".
QString clockText(qint64 localSecond) {
    const DateFields f = splitSeconds(localSecond);
    return QStringLiteral("%1:%2")
        .arg(f.hour, 2, 10, QLatin1Char('0'))
        .arg(f.minute, 2, 10, QLatin1Char('0'));
}

}  // namespace kd
