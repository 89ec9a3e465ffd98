#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kd::bench {

// TZ set to Europe/Berlin for as long as it lives; the caller's TZ comes back after it.
class BerlinZone {
  public:
    BerlinZone() {
        if (const char* tz = std::getenv("TZ")) previous_ = tz;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    ~BerlinZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    BerlinZone(const BerlinZone&) = delete;
    BerlinZone& operator=(const BerlinZone&) = delete;

  private:
    std::optional<std::string> previous_;
};

}  // namespace kd::bench
