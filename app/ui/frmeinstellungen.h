#pragma once

#include "base/app_state.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/sunrise_convention.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

class QComboBox;
class QLabel;
class QHideEvent;
class QShowEvent;
class QTimer;

namespace kd {

// The window "Einstellungen" (menu "E&xtras"): the house system and the ayanamsa of the
// computation, each chosen from a list of German names with a German explanation as tooltip,
// and what counts as sunrise, its one-line explanation beneath the list.
// A choice is announced at once; the main window applies it from the next pass on and keeps it
// in the settings file. It sits beside the main window, as the info window does.
class frmeinstellungen : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kWidthTwips = 4600;
    static constexpr int kHeightTwips = 1500;
    static constexpr int kPlacementMs = 25;

    // The main window is also the Qt parent, so the window goes with it.
    frmeinstellungen(AppState& state, QWidget* mainWindow);

    // Shows the choice without announcing it.
    void showOptions(const CalculationOptions& options);
    CalculationOptions options() const { return options_; }
    // Shows the sunrise convention without announcing it.
    void showSunrise(SunriseConvention sunrise);
    SunriseConvention sunrise() const { return sunrise_; }

    QComboBox* houseSystems() const { return houses_; }
    QComboBox* ayanamsas() const { return ayanamsas_; }
    QComboBox* sunrises() const { return sunrises_; }
    QLabel* sunriseExplanation() const { return sunriseExplanation_; }

    QPoint placement() const;
    void keepPlaced();

  signals:
    void optionsChosen(const kd::CalculationOptions& options);
    void sunriseChosen(kd::SunriseConvention sunrise);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void buildControls();
    void takeChoice();
    void takeSunrise();
    void explainSunrise();

    const AppState& state_;
    QPointer<QWidget> mainWindow_;
    CalculationOptions options_;
    QComboBox* houses_ = nullptr;
    QComboBox* ayanamsas_ = nullptr;
    QComboBox* sunrises_ = nullptr;
    QLabel* sunriseExplanation_ = nullptr;
    SunriseConvention sunrise_ = SunriseConvention::limb;
    QTimer* timer1_ = nullptr;
    bool showing_ = false;  // while showOptions sets the lists, their changes are no choice
};

}  // namespace kd
