#pragma once

#include "timebase/clock.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kd {

// "YYYY-MM-DD HH:MM:SS" as a date-time value; none when the text is not such a moment.
std::optional<double> parseMomentText(const QString& text);

// Why a "YYYY-MM-DD HH:MM:SS" text is no real clock time, as the end of a message: minutes or
// seconds past 59, a leap second such as 23:59:60 among them. Empty when they are in range.
QString clockTimeFault(const QString& text);

// The program's clock: the system's, or with --at "YYYY-MM-DD HH:MM:SS" one that starts at that
// local reading (frozen there, or running on from it). Null with a message for an unreadable --at.
std::unique_ptr<Clock> clockFromArguments(const QStringList& arguments, bool frozen,
                                          QString* error);

// The value after an option ("--at" ...), if the option is given.
std::optional<QString> optionValue(const QStringList& arguments, const QString& option);

}  // namespace kd
