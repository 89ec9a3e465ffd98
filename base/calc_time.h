#pragma once

#include <QString>

namespace kd {

// One instant in Universal Time as the six texts the calculation reads.
struct CalcTime {
    QString yyyy;
    QString mm;
    QString dd;
    QString hh;
    QString nn;
    QString ss;

    bool operator==(const CalcTime&) const = default;
};

}  // namespace kd
