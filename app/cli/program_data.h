#pragma once

#include "base/user_data.h"

namespace kd {

// Sets where this run finds Ephe/, Img/ and Orte/ (beside the program, or where the package
// installs them) and which databases it uses. The window's run makes or completes the user's
// copy of the databases; a headless run only reads: the user's copy once there is one, else the
// shipped databases.
OrteChoice setUpProgramData(bool window);

}  // namespace kd
