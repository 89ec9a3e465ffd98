#pragma once

#include "base/daily_display.h"
#include "ephemeris/pass_view.h"

namespace kd {

// Writes what a calculation pass computed into the main window's named controls.
class PassPresenter : public PassView {
  public:
    explicit PassPresenter(DailyDisplay& display) : display_(display) {}

    void showPositions(const PassResult& result) override;
    void showHouses(const PassResult& result) override;
    void clearHouses() override;
    void showMessage(const QString& text) override;

  private:
    DailyDisplay& display_;
};

}  // namespace kd
