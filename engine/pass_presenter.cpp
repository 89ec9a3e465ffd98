#include "engine/pass_presenter.h"

#include "ephemeris/house_systems.h"

#include <QCoreApplication>

#include <string>

namespace kd {
namespace {

// The cusp controls of house i: its text "haus<i>" and its sign picture "imghaus<i>".
std::string cuspLabel(int i) {
    return "haus" + std::to_string(i);
}
std::string cuspPicture(int i) {
    return "imghaus" + std::to_string(i);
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
}

void PassPresenter::showMessage(const QString& text) {
    display_.showMessage(text);
}

}  // namespace kd
