#pragma once

#include <QString>

namespace kd {

// "YYYY-MM-DDTHH:MM:SS" of a whole second counted from 1899-12-30 00:00: every time the program
// writes for machines, a wall reading as it is, a UT second with "Z" appended.
QString isoSecond(qint64 second);

}  // namespace kd
