#pragma once

#include "engine/moon_month.h"

#include <QString>

#include <optional>

namespace kd {

// Writes the month as one A4 landscape PDF page (vector text and shapes) to the file. The page
// goes to a temporary file beside it that takes the file's name only once it is whole, so a
// failure leaves no half-written file and an older file as it was. None on success, else why it
// could not be written, for people.
std::optional<QString> writeMonthPdf(const MoonMonth& month, const QString& file);

}  // namespace kd
