#pragma once

#include "base/app_state.h"
#include "ephemeris/calculation_options.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

class QComboBox;
class QHideEvent;
class QShowEvent;
class QTimer;

namespace kd {

// The window "Einstellungen" (menu "E&xtras"): the house system and the ayanamsa of the
// computation, each chosen from a list of German names with a German explanation as tooltip.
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

    QComboBox* houseSystems() const { return houses_; }
    QComboBox* ayanamsas() const { return ayanamsas_; }

    QPoint placement() const;
    void keepPlaced();

  signals:
    void optionsChosen(const kd::CalculationOptions& options);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void buildControls();
    void takeChoice();

    const AppState& state_;
    QPointer<QWidget> mainWindow_;
    CalculationOptions options_;
    QComboBox* houses_ = nullptr;
    QComboBox* ayanamsas_ = nullptr;
    QTimer* timer1_ = nullptr;
    bool showing_ = false;  // while showOptions sets the lists, their changes are no choice
};

}  // namespace kd
