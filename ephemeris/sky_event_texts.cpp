/*
 * Turns sky events into a German name for machine output, a name in the program's language and a
 * summary for a person. The German source texts are only marked for translation with
 * QT_TRANSLATE_NOOP under the context kd::SkyEventTexts, and shown() translates them when called,
 * so the German stays at hand as the machine name. skyEventTexts chooses its texts by the event's
 * kind: from the body table, the kind names, moonChangeTexts for sign names and moonElementTexts
 * for elements. The key functions give fixed English words that are never translated.
 */
#include "ephemeris/sky_event_texts.h"

#include "ephemeris/moon_elements.h"

#include <QCoreApplication>

namespace kd {
namespace {

// Pairs a body with its untranslated German name, a pointer to a string literal that lives for the
// whole program.
struct BodyName {
    Body body;
    const char* german;
};
// Searched front to back by germanBodyName: a body without a row has no shown name, and a second
// row for the same body would never be reached.
constexpr BodyName kBodyNames[] = {
    {Body::sonne, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Sonne")},
    {Body::mond, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Mond")},
    {Body::merkur, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Merkur")},
    {Body::venus, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Venus")},
    {Body::mars, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Mars")},
    {Body::jupiter, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Jupiter")},
    {Body::saturn, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Saturn")},
    {Body::uranus, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Uranus")},
    {Body::neptun, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Neptun")},
    {Body::pluto, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Pluto")},
    {Body::chiron, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Chiron")},
    {Body::mondknoten, QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Mondknoten")},
};

// Looks the German text up under the same context the marks used; a text without a translation
// comes back unchanged.
QString shown(const char* german) {
    return QCoreApplication::translate("kd::SkyEventTexts", german);
}

const char* germanBodyName(Body body) {
    for (const BodyName& b : kBodyNames) {
        if (b.body == body) return b.german;
    }
    // The null pointer lets skyBodyShownName return an empty text rather than translate nothing.
    return nullptr;
}

}  // namespace

QString skyBodyShownName(Body body) {
    const char* german = germanBodyName(body);
    return german ? shown(german) : QString();
}

QString stationDirectionKey(StationDirection direction) {
    return direction == StationDirection::Retrograde ? QStringLiteral("retrograde")
                                                     : QStringLiteral("direct");
}

QString nodeDirectionKey(NodeDirection direction) {
    return direction == NodeDirection::North ? QStringLiteral("north") : QStringLiteral("south");
}

QString eclipseTypeKey(EclipseType type) {
    switch (type) {
        case EclipseType::Total:
            return QStringLiteral("total");
        case EclipseType::Annular:
            return QStringLiteral("annular");
        case EclipseType::Hybrid:
            return QStringLiteral("hybrid");
        case EclipseType::Partial:
            return QStringLiteral("partial");
        case EclipseType::Penumbral:
            return QStringLiteral("penumbral");
    }
    // Reached only by a value outside the five enumerators, such as one cast from an integer; it
    // gives an empty key.
    return {};
}

QString eclipseTypeShownName(EclipseType type) {
    switch (type) {
        case EclipseType::Total:
            return shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts", "total"));
        case EclipseType::Annular:
            return shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts", "ringförmig"));
        case EclipseType::Hybrid:
            return shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts", "hybrid"));
        case EclipseType::Partial:
            return shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts", "partiell"));
        case EclipseType::Penumbral:
            return shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts", "halbschattig"));
    }
    return {};
}

MoonChangeTexts skyEventTexts(const EventEntry& e) {
    MoonChangeTexts texts;
    // An event without a body gets an empty name: the ingress then has no summary, and the
    // station's %1 is filled with nothing.
    const QString body = e.body ? skyBodyShownName(*e.body) : QString();
    switch (e.kind) {
        case EventKind::Ingress: {
            // The sign's name, as the Moon's sign changes give it.
            const MoonChangeTexts sign = moonChangeTexts(EventKind::Sign, e.index);
            texts.name = sign.name;
            texts.shownName = sign.shownName;
            // When moonChangeTexts gives no name for the index, or the body has none, the summary
            // stays empty instead of half filled.
            if (!texts.name.isEmpty() && !body.isEmpty())
                texts.summary = shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts", "%1 in %2"))
                                    .arg(body, texts.shownName);
            break;
        }
        case EventKind::Station:
            // Called by the kind's name, as every kind without a value; the direction is its own
            // field.
            texts.name = eventKindGermanName(e.kind);
            texts.shownName = eventKindShownName(e.kind);
            // Without a StationDetail in the variant the summary stays empty; the direction
            // chooses the whole sentence, not only one word of it.
            if (const auto* d = std::get_if<StationDetail>(&e.detail)) {
                texts.summary =
                    d->direction == StationDirection::Retrograde
                        ? shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts", "%1 wird rückläufig"))
                              .arg(body)
                        : shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts", "%1 wird direktläufig"))
                              .arg(body);
            }
            break;
        case EventKind::Perigee:
        case EventKind::Apogee:
        case EventKind::Ascending:
        case EventKind::Descending:
            texts.name = eventKindGermanName(e.kind);
            texts.shownName = eventKindShownName(e.kind);
            // These kinds carry no body or value in their title, so the summary is the kind's
            // shown name itself.
            texts.summary = texts.shownName;
            break;
        case EventKind::Eclipse: {
            // Any body other than the Sun counts as lunar, and so does an event with no body,
            // since an empty optional never equals a value.
            const bool solar = e.body == Body::sonne;
            const char* german = solar ? QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Sonnenfinsternis")
                                       : QT_TRANSLATE_NOOP("kd::SkyEventTexts", "Mondfinsternis");
            texts.name = eventKindGermanName(e.kind);
            texts.shownName = eventKindShownName(e.kind);
            texts.summary = shown(german);
            break;
        }
        case EventKind::Node:
            texts.name = eventKindGermanName(e.kind);
            texts.shownName = eventKindShownName(e.kind);
            if (const auto* d = std::get_if<NodeDetail>(&e.detail)) {
                texts.summary = d->direction == NodeDirection::North
                                    ? shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts",
                                                              "Mond im aufsteigenden Knoten"))
                                    : shown(QT_TRANSLATE_NOOP("kd::SkyEventTexts",
                                                              "Mond im absteigenden Knoten"));
            }
            break;
        case EventKind::Element:
            // Named by the plant part of the sign it enters, in whichever zodiac it was counted.
            texts = moonElementTexts(e.index);
            break;
        case EventKind::Sign:
        case EventKind::Nakshatra:
        case EventKind::Phase:
        case EventKind::Yoga:
        case EventKind::Karana:
        case EventKind::Voc:
        case EventKind::Sunrise:
        case EventKind::Sunset:
        case EventKind::Moonrise:
        case EventKind::Moonset:
            // These kinds keep all three texts empty.
            break;  // named by moonChangeTexts
    }
    return texts;
}

}  // namespace kd
