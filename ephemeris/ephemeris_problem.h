#pragma once

#include "ephemeris/swe_api.h"

#include <QString>

#include <optional>

namespace kd {

// What to tell the user when the library gave no position from its data files: a moment outside
// the span the files cover (with that span in universal time), a missing file or a damaged one
// (named), or otherwise the library's own words.
QString ephemerisProblemText(const swe::Status& status, double jdEt,
                             const std::optional<swe::FileSpan>& span, const QString& folder);

// "31.12.1799 23:59:42": a Julian day in ephemeris time as universal date and time, to the whole
// second inside a span (the start rounded up, the end down).
enum class SecondRounding { Up, Down };
QString universalTextOfEt(double jdEt, SecondRounding rounding);

}  // namespace kd
