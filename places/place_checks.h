#pragma once

#include "base/place_record.h"

#include <QString>

#include <optional>

namespace kd {

// The longest place name the program stores.
inline constexpr int kMaxPlaceNameLength = 200;

// The first field of a place (in column order) whose value no real place can have, as a message
// that names the field and the values it allows; none when the place can be used. The hemisphere
// letters must be upper case here (a typed view is upper-cased when it becomes a record); an empty
// zone or one of blanks stands for "no zone".
std::optional<QString> placeRuleMessage(const PlaceRecord& place);

// The message for a stored place (the location database, a places database) that fails the
// rules: names the place and the field.
QString storedPlaceMessage(const PlaceRecord& place, const QString& ruleMessage);

}  // namespace kd
