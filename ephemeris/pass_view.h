#pragma once

#include "ephemeris/pass_result.h"

#include <QString>

namespace kd {

// Where a calculation pass shows what it computed. The program's presenter writes the main
// window's controls; tests may record the values instead.
class PassView {
  public:
    virtual ~PassView() = default;
    // The positions, the lunar phase, the sidereal Moon and the nakshatra of a pass.
    virtual void showPositions(const PassResult& result) = 0;
    // The cusps and the house of each body.
    virtual void showHouses(const PassResult& result) = 0;
    // No houses at all: the location cannot be used.
    virtual void clearHouses() = 0;
    // A message box with an OK button ("Illegal Date").
    virtual void showMessage(const QString& text) = 0;
};

}  // namespace kd
