#pragma once

#include <QString>

#include <optional>

namespace kd {

// What to tell the user at start when the ephemeris folder is missing or holds no data files
// (*.se1); none when it looks usable.
std::optional<QString> ephemerisFolderProblem(const QString& folder);

}  // namespace kd
