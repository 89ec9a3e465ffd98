/*
 * Maps a Moon sign to its element and to the plant part that element favours, and gives both their
 * fixed machine words and their names, in German and translated. It also converts the zodiac
 * setting to and from its word. moonElementTexts chains these steps: sign to element, element to
 * plant part, then a title pairing the part with the sign's shown name from moonChangeTexts.
 */
#include "ephemeris/moon_elements.h"

#include <QCoreApplication>

#include <array>

namespace kd {
namespace {

// Indexed by the PlantPart value, so the order must stay Fruit, Root, Flower, Leaf.
constexpr std::array<const char*, 4> kPlantPartNames = {
    QT_TRANSLATE_NOOP("kd::MoonElements", "Frucht"),
    QT_TRANSLATE_NOOP("kd::MoonElements", "Wurzel"),
    QT_TRANSLATE_NOOP("kd::MoonElements", "Blüte"),
    QT_TRANSLATE_NOOP("kd::MoonElements", "Blatt"),
};

}  // namespace

std::optional<MoonElement> elementOfSign(int signIndex) {
    if (signIndex < 1 || signIndex > 12) return std::nullopt;
    // The four elements repeat in enum order every four signs: sign 5 gives 4 % 4 = 0, Fire, and
    // sign 12 gives 11 % 4 = 3, Water.
    return MoonElement((signIndex - 1) % 4);
}

PlantPart plantPartOf(MoonElement element) {
    switch (element) {
        case MoonElement::Fire:
            return PlantPart::Fruit;
        case MoonElement::Earth:
            return PlantPart::Root;
        case MoonElement::Air:
            return PlantPart::Flower;
        case MoonElement::Water:
            return PlantPart::Leaf;
    }
    // Reached only by a value outside the enumerators.
    return PlantPart::Fruit;
}

QString moonElementKey(MoonElement element) {
    switch (element) {
        case MoonElement::Fire:
            return QStringLiteral("fire");
        case MoonElement::Earth:
            return QStringLiteral("earth");
        case MoonElement::Air:
            return QStringLiteral("air");
        case MoonElement::Water:
            return QStringLiteral("water");
    }
    return {};
}

QString plantPartKey(PlantPart part) {
    switch (part) {
        case PlantPart::Fruit:
            return QStringLiteral("fruit");
        case PlantPart::Root:
            return QStringLiteral("root");
        case PlantPart::Flower:
            return QStringLiteral("flower");
        case PlantPart::Leaf:
            return QStringLiteral("leaf");
    }
    return {};
}

QString plantPartGermanName(PlantPart part) {
    return QString::fromUtf8(kPlantPartNames[size_t(part)]);
}

QString plantPartShownName(PlantPart part) {
    return QCoreApplication::translate("kd::MoonElements", kPlantPartNames[size_t(part)]);
}

QString zodiacKey(Zodiac zodiac) {
    return zodiac == Zodiac::Sidereal ? QStringLiteral("sidereal") : QStringLiteral("tropical");
}

std::optional<Zodiac> zodiacOfKey(const QString& key) {
    // The comparison is case-sensitive, so "Sidereal" names no zodiac.
    for (const Zodiac zodiac : {Zodiac::Tropical, Zodiac::Sidereal}) {
        if (key == zodiacKey(zodiac)) return zodiac;
    }
    return std::nullopt;
}

MoonChangeTexts moonElementTexts(int signIndex) {
    MoonChangeTexts texts;
    const std::optional<MoonElement> element = elementOfSign(signIndex);
    if (!element) return texts;
    const PlantPart part = plantPartOf(*element);
    texts.name = plantPartGermanName(part);
    texts.shownName = plantPartShownName(part);
    // Sign 1 gives Fire, then Fruit, so the German summary reads "Frucht (Widder)".
    texts.summary =
        QCoreApplication::translate("kd::MoonElements", "%1 (%2)")
            .arg(texts.shownName, moonChangeTexts(EventKind::Sign, signIndex).shownName);
    return texts;
}

}  // namespace kd
