#pragma once

#include <string>
#include <string_view>

namespace kd {

// The folder of the tz database's zone files: TZDIR when set, else the system's.
std::string zoneFolder();

// A zone name may not climb out of the zone folder ("../../home/x").
bool zoneNameClimbsOut(std::string_view name);

// Whether the tz database holds a zone of this name ("Europe/Berlin"): a relative name inside
// the zone folder whose file reads as a TZif zone.
bool isKnownZoneName(std::string_view name);

}  // namespace kd
