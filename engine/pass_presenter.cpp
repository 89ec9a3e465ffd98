#include "engine/pass_presenter.h"

#include "ephemeris/house_systems.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <string>

namespace kd {
namespace {

// The cusp controls of house i: its text "haus<i>" and its sign picture "imghaus<i>".
constexpr std::array<const char*, 13> kCuspLabels = {
    "",      "haus1", "haus2", "haus3",  "haus4",  "haus5",  "haus6",
    "haus7", "haus8", "haus9", "haus10", "haus11", "haus12",
};
constexpr std::array<const char*, 13> kCuspPictures = {
    "",         "imghaus1", "imghaus2", "imghaus3",  "imghaus4",  "imghaus5",  "imghaus6",
    "imghaus7", "imghaus8", "imghaus9", "imghaus10", "imghaus11", "imghaus12",
};
const char* cuspLabel(int i) {
    return kCuspLabels[std::size_t(i)];
}
const char* cuspPicture(int i) {
    return kCuspPictures[std::size_t(i)];
}

// The rows of the four angles: the label with the angle's name and, at the same place, the one
// with the house's number that stands in for it where the cusp is not that angle.
struct AngleRow {
    const char* angleLabel;
    const char* angleName;  // as the window's design names the row
    const char* numberLabel;
    const char* number;
    bool ascendantAxis;  // AC and DC; otherwise MC and IC
};
constexpr std::array<AngleRow, 4> kAngleRows = {{
    {"Label6", "AC", "hausnummer1", "1", true},
    {"Label11", "IC", "hausnummer4", "4", false},
    {"Label14", "DC", "hausnummer7", "7", true},
    {"Label17", "MC", "hausnummer10", "10", false},
}};

void labelAngleRows(DailyDisplay& display, AngleCusps cusps) {
    for (const AngleRow& row : kAngleRows) {
        const bool isAngle = row.ascendantAxis ? cusps.ascendant : cusps.mc;
        // Hidden first, then shown and written: the window fits a text beside the visible ones.
        display.setVisible(isAngle ? row.numberLabel : row.angleLabel, false);
        display.setVisible(isAngle ? row.angleLabel : row.numberLabel, true);
        if (isAngle) {
            display.setText(row.angleLabel,
                            QCoreApplication::translate("kd::DailyLayout", row.angleName));
        } else {
            display.setText(row.numberLabel, QString::fromLatin1(row.number));
        }
    }
}

// "6°♏08'": degree in the sign, the sign's symbol and the minutes, short enough for both angles
// to share the line under the cusps.
QString compactAngleText(const AngleParts& angle) {
    const int sign = std::clamp(angle.signIndex, 1, 12);
    return QString::number(angle.degInSign) + QStringLiteral("°") +
           QChar(char16_t(0x2648 + sign - 1)) + angle.minutes + QLatin1Char('\'');
}

// The angles that are no cusps of the system, named as the rows name them; empty where both are.
QString anglesLineText(const PassResult& result, AngleCusps cusps) {
    QStringList parts;
    if (!cusps.ascendant)
        parts << QCoreApplication::translate("kd::DailyLayout", "AC") + QLatin1Char(' ') +
                     compactAngleText(result.ascendant);
    if (!cusps.mc)
        parts << QCoreApplication::translate("kd::DailyLayout", "MC") + QLatin1Char(' ') +
                     compactAngleText(result.mc);
    return parts.join(QStringLiteral("  "));
}

}  // namespace

void PassPresenter::showPositions(const PassResult& result) {
    for (const BodyInfo& body : kBodies) {
        const PassResult::BodyValue& value = result[body.body];
        display_.setText(body.degreeLabel, shortDisplayText(value.angle));
        if (body.showsRetrograde) display_.setText(body.retroLabel, retroText(value.retrograde));
        display_.setPicture(body.signPicture, signPicturePath(value.angle.signIndex));
    }
    display_.setPicture("imgmondwechsel", signPicturePath(result.nextMoonSign));
    // A blank rather than an empty text: the labels keep their height at elongation 0 and at 0".
    display_.setText("Label7", result.phase ? result.phase->shownName : QStringLiteral(" "));
    display_.setText("Label9",
                     result.nakshatra ? result.nakshatra->shownName : QStringLiteral(" "));
}

void PassPresenter::showHouses(const PassResult& result) {
    for (int i = 1; i <= 12; ++i) {
        display_.setText(cuspLabel(i), shortDisplayText(result.cusps[i]));
        const int sign = result.cusps[i].signIndex;
        if (sign >= 1 && sign <= 12) display_.setPicture(cuspPicture(i), signPicturePath(sign));
    }
    const AngleCusps angles = angleCuspsOf(result.houseSystem);
    labelAngleRows(display_, angles);
    display_.setText("hausachsen", anglesLineText(result, angles));
    // Placidus needs no note; any other system is named, the polar fallback says what it shows
    // and why.
    const bool fallback = result.houseSystem != result.chosenHouseSystem;
    const bool named = result.houseSystem != kDefaultHouseSystem;
    display_.setText("haussystem", named ? houseSystemDisplayName(result.houseSystem) : QString());
    QString tip;
    if (fallback) {
        tip = QCoreApplication::translate("kd::PassPresenter",
                                          "Jenseits der Polarkreise sind die Häuser nach %1 nicht "
                                          "definiert; gezeigt werden die Häuser nach Porphyry.")
                  .arg(houseSystemDisplayName(result.chosenHouseSystem));
    } else if (named) {
        tip = houseSystemExplanation(result.houseSystem);
    }
    display_.setToolTip("haussystem", tip);
    // A body no house test placed keeps the house it showed before.
    for (const BodyInfo& body : kBodies) {
        if (body.houseLabel.empty()) continue;
        if (const auto house = result[body.body].house)
            display_.setText(body.houseLabel, houseText(*house));
    }
}

void PassPresenter::clearHouses() {
    for (int i = 1; i <= 12; ++i) display_.setText(cuspLabel(i), QString());
    for (const BodyInfo& body : kBodies) {
        if (!body.houseLabel.empty()) display_.setText(body.houseLabel, QString());
    }
    display_.setText("haussystem", QString());
    display_.setToolTip("haussystem", QString());
    labelAngleRows(display_, kAscendantAndMcAreCusps);
    display_.setText("hausachsen", QString());
}

void PassPresenter::showMessage(const QString& text) {
    display_.showMessage(text);
}

}  // namespace kd
