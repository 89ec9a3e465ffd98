/*
 * Builds a settings dialog of three drop-down lists, for house system, ayanamsa and sunrise
 * convention, plus a label that repeats the chosen sunrise entry's tooltip. Each item carries a
 * key as its data: the house letter as a QChar, the ayanamsa number or the convention's text key.
 * showOptions and showSunrise select by that key with showing_ raised, so only the user's picks
 * emit optionsChosen or sunriseChosen. A timer that runs only while the dialog is shown calls
 * keepPlaced to follow the main window.
 */
#include "app/ui/frmeinstellungen.h"

#include "app/ui/frminfo.h"
#include "ephemeris/ayanamsas.h"
#include "ephemeris/house_systems.h"
#include "uikit/tool_window.h"
#include "uikit/twips.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace kd {
namespace {

// One entry of the sunrise list; its name and explanation are untranslated source texts marked for
// the translation tools in the kd::frmeinstellungen context, and tr() in buildControls translates
// them at run time.
struct SunriseChoice {
    SunriseConvention convention;
    const char* name;
    const char* explanation;
};
// The list shows these in this order; showSunrise with a convention not in this table finds index
// -1, which leaves the list without a selection and the label empty.
constexpr SunriseChoice kSunriseChoices[] = {
    {SunriseConvention::limb, QT_TRANSLATE_NOOP("kd::frmeinstellungen", "Oberer Sonnenrand"),
     QT_TRANSLATE_NOOP("kd::frmeinstellungen",
                       "Der obere Rand der Sonne erreicht den Horizont, mit Lichtbrechung (wie "
                       "in Kalendern üblich).")},
    {SunriseConvention::centre, QT_TRANSLATE_NOOP("kd::frmeinstellungen", "Sonnenmitte"),
     QT_TRANSLATE_NOOP("kd::frmeinstellungen",
                       "Die Mitte der Sonnenscheibe erreicht den Horizont, mit Lichtbrechung.")},
    {SunriseConvention::hindu, QT_TRANSLATE_NOOP("kd::frmeinstellungen", "Hinduistisch"),
     QT_TRANSLATE_NOOP("kd::frmeinstellungen",
                       "Die Mitte der Sonnenscheibe, ohne Lichtbrechung, vom Erdmittelpunkt aus "
                       "gesehen (der Sonnenaufgang des Panchang).")},
};

}  // namespace

frmeinstellungen::frmeinstellungen(AppState& state, QWidget* mainWindow)
    : QDialog(mainWindow, kToolWindowFlags), state_(state), mainWindow_(mainWindow) {
    setUpToolWindow(*this, QStringLiteral("frmeinstellungen"), tr("Einstellungen"));
    buildControls();
    setMinimumWidth(twipsToPx(kWidthTwips, *this));
    setMinimumHeight(twipsToPx(kHeightTwips, *this));

    // Created but not started: showEvent starts it and hideEvent stops it, so the 25 ms polling
    // runs only while the dialog is visible.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kPlacementMs);
    connect(timer1_, &QTimer::timeout, this, &frmeinstellungen::keepPlaced);
    keepPlaced();
}

void frmeinstellungen::buildControls() {
    houses_ = new QComboBox(this);
    houses_->setObjectName(QStringLiteral("cmbhaussystem"));
    for (const HouseSystemInfo& system : offeredHouseSystems()) {
        houses_->addItem(houseSystemDisplayName(system.letter), QChar(QLatin1Char(system.letter)));
        houses_->setItemData(houses_->count() - 1, houseSystemExplanation(system.letter),
                             Qt::ToolTipRole);
    }
    ayanamsas_ = new QComboBox(this);
    ayanamsas_->setObjectName(QStringLiteral("cmbayanamsa"));
    for (const AyanamsaInfo& ayanamsa : offeredAyanamsas()) {
        ayanamsas_->addItem(ayanamsa.name, ayanamsa.number);
        ayanamsas_->setItemData(ayanamsas_->count() - 1, ayanamsa.explanation, Qt::ToolTipRole);
    }
    sunrises_ = new QComboBox(this);
    sunrises_->setObjectName(QStringLiteral("cmbsonnenaufgang"));
    for (const SunriseChoice& choice : kSunriseChoices) {
        // The data is the language-independent key, not the translated name, so findData in
        // showSunrise matches in any language and takeSunrise turns it back with
        // sunriseConventionOfKey.
        sunrises_->addItem(tr(choice.name), sunriseConventionText(choice.convention));
        sunrises_->setItemData(sunrises_->count() - 1, tr(choice.explanation), Qt::ToolTipRole);
    }
    sunriseExplanation_ = new QLabel(this);
    sunriseExplanation_->setObjectName(QStringLiteral("lblsonnenaufgang"));
    sunriseExplanation_->setWordWrap(true);
    // The lists are as wide as their longest name, whatever font the desktop gives.
    houses_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ayanamsas_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sunrises_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Häusersystem:"), houses_);
    form->addRow(tr("Ayanamsa:"), ayanamsas_);
    form->addRow(tr("Sonnenaufgang:"), sunrises_);
    form->addRow(QString(), sunriseExplanation_);
    form->setSizeConstraint(QLayout::SetMinimumSize);

    // currentIndexChanged also fires from setCurrentIndex in showOptions and showSunrise; showing_
    // keeps those changes from counting as a choice.
    connect(houses_, &QComboBox::currentIndexChanged, this, &frmeinstellungen::takeChoice);
    connect(ayanamsas_, &QComboBox::currentIndexChanged, this, &frmeinstellungen::takeChoice);
    connect(sunrises_, &QComboBox::currentIndexChanged, this, &frmeinstellungen::takeSunrise);
    showOptions(options_);
    showSunrise(sunrise_);
}

void frmeinstellungen::showOptions(const CalculationOptions& options) {
    options_ = options;
    showing_ = true;
    houses_->setCurrentIndex(houses_->findData(QChar(QLatin1Char(options.houseSystem))));
    ayanamsas_->setCurrentIndex(ayanamsas_->findData(options.ayanamsa));
    showing_ = false;
}

// Reads both lists whenever either one changes and emits the complete options; a list without a
// selection has no data and leaves its field of options_ as it was.
void frmeinstellungen::takeChoice() {
    if (showing_) return;
    const QChar letter = houses_->currentData().toChar();
    if (!letter.isNull()) options_.houseSystem = letter.toLatin1();
    const QVariant number = ayanamsas_->currentData();
    if (number.isValid()) options_.ayanamsa = number.toInt();
    emit optionsChosen(options_);
}

void frmeinstellungen::showSunrise(SunriseConvention sunrise) {
    sunrise_ = sunrise;
    showing_ = true;
    sunrises_->setCurrentIndex(sunrises_->findData(sunriseConventionText(sunrise)));
    showing_ = false;
    // Needed because takeSunrise runs only when the index actually changes; this call covers a
    // convention that was already selected.
    explainSunrise();
}

void frmeinstellungen::explainSunrise() {
    sunriseExplanation_->setText(sunrises_->currentData(Qt::ToolTipRole).toString());
}

void frmeinstellungen::takeSunrise() {
    // Comes before the showing_ check, so the label follows selections made by showSunrise as well
    // as by the user.
    explainSunrise();
    if (showing_) return;
    const auto chosen = sunriseConventionOfKey(sunrises_->currentData().toString());
    if (!chosen) return;
    sunrise_ = *chosen;
    emit sunriseChosen(sunrise_);
}

QPoint frmeinstellungen::placement() const {
    // When the main window is gone the QPointer is null and the current position is returned, so
    // keepPlaced does not move the dialog.
    if (!mainWindow_) return pos();
    // The same offsets as frminfo, converted with the main window's metrics: 8820 twips right of
    // the main window while the location window is open, 5430 otherwise, with the top edges level.
    const int besideTwips = state_.locationWindowOpen ? frminfo::kBesideLocationWindowTwips
                                                      : frminfo::kBesideMainWindowTwips;
    return mainWindow_->pos() + QPoint(twipsToPx(besideTwips, *mainWindow_), 0);
}

void frmeinstellungen::keepPlaced() {
    const QPoint target = placement();
    if (pos() != target) move(target);
}

void frmeinstellungen::showEvent(QShowEvent* event) {
    keepPlaced();
    timer1_->start();
    QDialog::showEvent(event);
}

void frmeinstellungen::hideEvent(QHideEvent* event) {
    timer1_->stop();
    QDialog::hideEvent(event);
}

}  // namespace kd
