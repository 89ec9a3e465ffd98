#pragma once

#include <QString>

#include <cstdint>

namespace kd {

// A transition rule in its recurring form: the wDay-th (5 = last) weekday wDayOfWeek
// (0 = Sunday) of month wMonth, at wHour:wMinute:wSecond local wall-clock time.
struct SystemTime {
    int wYear = 0;
    int wMonth = 0;
    int wDayOfWeek = 0;
    int wDay = 0;
    int wHour = 0;
    int wMinute = 0;
    int wSecond = 0;
    int wMilliseconds = 0;
};

// The zone record: Universal Time = local time + Bias + (StandardBias or DaylightBias).
struct TimeZoneInformation {
    std::int32_t Bias = 0;
    QString StandardName;
    SystemTime StandardDate;
    std::int32_t StandardBias = 0;
    QString DaylightName;
    SystemTime DaylightDate;  // wMonth 0: the zone has no daylight saving
    std::int32_t DaylightBias = 0;
};

struct ZoneReading {
    TimeZoneInformation record;
    bool daylightNow = false;  // daylight time in force at the reading's present moment
};

// Supplies the user's zone record and the verdict for a given present local moment.
class ZoneSource {
public:
    virtual ~ZoneSource() = default;
    virtual ZoneReading read(double presentLocal) const = 0;
};

// A record handed in by hand (tests, or a zone with a known rule).
class FixedZoneSource : public ZoneSource {
public:
    FixedZoneSource() = default;
    explicit FixedZoneSource(TimeZoneInformation record) : record_(std::move(record)) {}
    ZoneReading read(double presentLocal) const override;
    void setRecord(TimeZoneInformation record) { record_ = std::move(record); }

private:
    TimeZoneInformation record_;
};

}  // namespace kd
