#include "timebase/zone_names.h"

#include "timebase/tz_data.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace kd {
namespace {
constexpr const char* kSystemZoneFolder = "/usr/share/zoneinfo";
constexpr off_t kMaxZoneFileSize = 1 << 20;
constexpr std::size_t kMaxZoneNameLength = 255;

bool hasOnlyNameCharacters(std::string_view name) {
    for (const char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '-' || c == '+';
        if (!plain) return false;
    }
    return true;
}
}  // namespace

std::string zoneFolder() {
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? dir : kSystemZoneFolder;
}

bool zoneNameClimbsOut(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? name.size() : slash;
        if (name.substr(start, end - start) == "..") return true;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return false;
}

bool isKnownZoneName(std::string_view name) {
    if (name.empty() || name.size() > kMaxZoneNameLength || name.front() == '/') return false;
    if (!hasOnlyNameCharacters(name) || zoneNameClimbsOut(name)) return false;
    const std::string path = zoneFolder() + '/' + std::string(name);
    struct stat st {};
    // Only a regular file is read: a name must not lead to a pipe or a device.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxZoneFileSize) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string bytes(std::size_t(st.st_size), '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(in.gcount()));
    return tz::parseTzif(bytes).has_value();
}

}  // namespace kd
