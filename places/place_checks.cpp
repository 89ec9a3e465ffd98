/*
 * Checks a place record and returns the first rule it breaks as a translated message, or none when
 * all pass. The checks run in a fixed order: the unreadable number, the name, latitude, longitude,
 * the zone name, then both offsets. Only the earliest failure is reported. storedPlaceMessage puts
 * such a message after the place's name. Field names and ranges are marked with QT_TRANSLATE_NOOP
 * under the same context, so they are translated only when a message is built.
 */
#include "places/place_checks.h"

#include "base/visible_text.h"
#include "places/place_numbers.h"
#include "timebase/zone_names.h"

#include <QCoreApplication>

namespace kd {
namespace {

// Field names and ranges are translation sources of this file's context.
QString translated(const char* german) {
    return QCoreApplication::translate("kd::PlaceChecks", german);
}

// The value is written with placeNumberText, and the field name and the range are translated
// before they are put in.
QString rangeMessage(const char* field, float value, const char* range) {
    return QCoreApplication::translate(
               "kd::PlaceChecks", "%1 „%2“ liegt außerhalb des erlaubten Bereichs. Erlaubt ist %3.")
        .arg(translated(field), placeNumberText(value), translated(range));
}

// Both bounds are inclusive, and a NaN fails both comparisons, so it counts as out of range.
bool within(float value, float low, float high) {
    return value >= low && value <= high;
}

std::optional<QString> angleMessage(const char* degreeField, float degrees, float maxDegrees,
                                    const char* degreeRange, const char* minuteField,
                                    float minutes) {
    // Degrees are checked before minutes, so a record with both wrong reports only the degrees.
    if (!within(degrees, 0, maxDegrees)) return rangeMessage(degreeField, degrees, degreeRange);
    if (!within(minutes, 0, 59))
        return rangeMessage(minuteField, minutes, QT_TRANSLATE_NOOP("kd::PlaceChecks", "0 bis 59"));
    // At the maximum, any minute would pass the limit: 90° 30' latitude is rejected, while 89° 59'
    // passes.
    if (degrees == maxDegrees && minutes != 0) {
        return QCoreApplication::translate(
                   "kd::PlaceChecks",
                   "%1 „%2“ ist bei %3° nicht erlaubt. Erlaubt sind dort nur 0 Minuten.")
            .arg(translated(minuteField), placeNumberText(minutes), placeNumberText(maxDegrees));
    }
    return std::nullopt;
}

std::optional<QString> letterMessage(const char* field, const QString& letter, const char* a,
                                     const char* b) {
    // The comparison is exact and case-sensitive, so "n" or " N" is rejected.
    if (letter == QLatin1String(a) || letter == QLatin1String(b)) return std::nullopt;
    return QCoreApplication::translate("kd::PlaceChecks",
                                       "%1 „%2“ ist nicht erlaubt. Erlaubt ist %3 oder %4.")
        .arg(translated(field), leftVisible(letter, 20), QString::fromLatin1(a),
             QString::fromLatin1(b));
}

}  // namespace

constexpr const char* kOffsetRange = QT_TRANSLATE_NOOP("kd::PlaceChecks", "-12 bis +14 Stunden");

std::optional<QString> placeRuleMessage(const PlaceRecord& p) {
    // A non-empty unreadableNumber is already a message and is returned ahead of every other rule.
    if (!p.unreadableNumber.isEmpty()) return p.unreadableNumber;
    if (p.Name.contains(QLatin1Char('\n')) || p.Name.contains(QLatin1Char('\r'))) {
        return QCoreApplication::translate("kd::PlaceChecks",
                                           "Der Ortsname darf keinen Zeilenumbruch enthalten.");
    }
    // The length is counted with visibleLength, not QString::size, and compared with
    // kMaxPlaceNameLength.
    if (const int length = visibleLength(p.Name); length > kMaxPlaceNameLength) {
        return QCoreApplication::translate(
                   "kd::PlaceChecks",
                   "Der Ortsname hat %1 Zeichen. Erlaubt sind höchstens %2 Zeichen.")
            .arg(length)
            .arg(kMaxPlaceNameLength);
    }
    if (auto m = angleMessage(QT_TRANSLATE_NOOP("kd::PlaceChecks", "Die Breite in Grad"),
                              p.Breite_Grad, 90, QT_TRANSLATE_NOOP("kd::PlaceChecks", "0 bis 90"),
                              QT_TRANSLATE_NOOP("kd::PlaceChecks", "Die Breite in Minuten"),
                              p.Breite_Minuten)) {
        return m;
    }
    if (auto m = letterMessage(QT_TRANSLATE_NOOP("kd::PlaceChecks", "Die Breite N/S"), p.BreiteNS,
                               "N", "S"))
        return m;
    if (auto m = angleMessage(QT_TRANSLATE_NOOP("kd::PlaceChecks", "Die Länge in Grad"),
                              p.Laenge_Grad, 180, QT_TRANSLATE_NOOP("kd::PlaceChecks", "0 bis 180"),
                              QT_TRANSLATE_NOOP("kd::PlaceChecks", "Die Länge in Minuten"),
                              p.Laenge_Minuten)) {
        return m;
    }
    if (auto m = letterMessage(QT_TRANSLATE_NOOP("kd::PlaceChecks", "Die Länge E/W"), p.LaengeEW,
                               "E", "W"))
        return m;
    // Surrounding spaces are ignored, and an empty zone passes; any other text must be a known
    // zone name.
    const QString zone = p.Zeitzone.trimmed();
    if (!zone.isEmpty() && !isKnownZoneName(zone.toStdString())) {
        return QCoreApplication::translate(
                   "kd::PlaceChecks",
                   "Die Zeitzone „%1“ ist in der Zeitzonen-Datenbank nicht bekannt. Erlaubt ist "
                   "ein Name wie Europe/Berlin oder ein leeres Feld.")
            .arg(leftVisible(zone, 60));
    }
    // Both offsets are hours within -12 to +14 inclusive and share one range text.
    if (!within(p.Normalzeit, -12, 14)) {
        return rangeMessage(QT_TRANSLATE_NOOP("kd::PlaceChecks", "Die Normalzeit"), p.Normalzeit,
                            kOffsetRange);
    }
    if (!within(p.Sommerzeit, -12, 14)) {
        return rangeMessage(QT_TRANSLATE_NOOP("kd::PlaceChecks", "Die Sommerzeit"), p.Sommerzeit,
                            kOffsetRange);
    }
    return std::nullopt;
}

// The name is shortened and only its first line is kept, since a stored name may itself break the
// rule being reported.
QString storedPlaceMessage(const PlaceRecord& place, const QString& ruleMessage) {
    return QCoreApplication::translate("kd::PlaceChecks",
                                       "Der gespeicherte Ort „%1“ kann nicht verwendet werden: %2")
        .arg(leftVisible(place.Name, kMaxPlaceNameLength).section(QLatin1Char('\n'), 0, 0),
             ruleMessage);
}

}  // namespace kd
