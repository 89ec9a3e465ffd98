#pragma once

#include <QString>

#include <array>

namespace kd {

// The table's columns in their order; rows are read whole and cells taken by position.
enum PlaceColumn {
    kColId,
    kColName,
    kColBreiteGrad,
    kColBreiteMinuten,
    kColBreiteNS,
    kColLaengeGrad,
    kColLaengeMinuten,
    kColLaengeEW,
    kColZeitzone,
    kColNormalzeit,
    kColSommerzeit,
    kPlaceColumnCount
};

// One row of Ortsdaten or Standortdaten as the database returned it: every cell as text.
struct PlaceRow {
    std::array<QString, kPlaceColumnCount> cells;
};

}  // namespace kd
