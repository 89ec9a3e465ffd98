#pragma once

#include "base/place_record.h"
#include "base/user_messages.h"
#include "places/place_row.h"

#include <QString>

#include <array>
#include <optional>

namespace kd {

// The texts of a window's record view txtFields(0) .. txtFields(10), in column order.
using PlaceFields = std::array<QString, kPlaceColumnCount>;

// Copies a list row into a record: text columns as text, number columns read as floats.
// The record's id is left as it is.
void takeRowIntoRecord(const PlaceRow& row, PlaceRecord& record);

// The view of a record: the id text as given, numbers as the program's number text.
PlaceFields fieldsOfRecord(const QString& idText, const PlaceRecord& record);

// The view of a stored row taken into record (takeRowIntoRecord): a number cell that holds no
// number is shown as stored, not as the 0 the record holds for it.
PlaceFields fieldsOfStoredRow(const PlaceRow& row, const PlaceRecord& record);

// The message that stops a save, for the first field (in column order) that is empty or, for a
// number field, does not read as a number, and then for the first field outside the place rules
// (placeRuleMessage); none when the view may be saved. Blanks count as text in the text fields.
std::optional<QString> validationMessage(const PlaceFields& fields);

// The record a valid view describes (id left 0); hemisphere letters upper case.
PlaceRecord recordOfFields(const PlaceFields& fields);

// What a save takes from a view: the record with the id of the hidden field (0 without one).
// A view that fails the checks (validationMessage) shows its message and gives none, so that
// nothing is written.
std::optional<PlaceRecord> checkedRecord(const PlaceFields& fields, UserMessages& messages);

// The id in the hidden id field; none when it holds no whole number.
std::optional<qint64> idOfField(const QString& idText);

}  // namespace kd
