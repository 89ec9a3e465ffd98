#pragma once

#include "base/user_data.h"

class QWidget;

namespace kd {

// After the databases' folder is chosen: says when the user's copy could not be made, and asks
// once for each shipped database newer than the user's copy whether it should replace it.
void reportAndOfferShippedDatabases(QWidget* parent, const OrteChoice& choice);

}  // namespace kd
