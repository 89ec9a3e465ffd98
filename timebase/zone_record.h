#pragma once

#include <QString>
#include <QtGlobal>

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

// Whether daylight saving is in force at a moment, as the label text says it: "Ja", "Nein", or
// "Normalzeit" for standard time in a zone whose daylight time spans the turn of the year.
enum class DaylightVerdict { Ja, Nein, Normalzeit };

// The zone at one moment of its history.
struct ZoneMoment {
    int offset = 0;  // seconds east of Greenwich
    DaylightVerdict verdict = DaylightVerdict::Nein;
};

struct ZoneReading {
    TimeZoneInformation record;
    bool daylightNow = false;  // daylight time in force at the reading's present moment
};

// Supplies the user's zone record and the verdict for a given present local moment, and the
// zone at any chosen moment.
class ZoneSource {
  public:
    virtual ~ZoneSource() = default;
    virtual ZoneReading read(double presentLocal) const = 0;

    // The zone at a chosen local wall-clock moment (seconds since 1899-12-30). A source with
    // the zone's history reads a local time that occurs twice as its first pass, and one that
    // the clock skips with the offset in force before the switch, as mktime does. This default
    // has only the record: it applies the record's rules to the moment's year, daylight time
    // strictly between the two transition dates (the skipped hour included).
    virtual ZoneMoment atLocal(qint64 local) const;

    // The zone at an instant of Universal Time (seconds since 1899-12-30).
    virtual ZoneMoment atUt(qint64 ut) const;

    // Readings that belong together (a search's present and the second it found) may share one
    // look for a change of the zone: while held, a source that looks at every reading looks at
    // the first one only. Holds nest. A source that never looks ignores them. Use ZoneLookHold.
    virtual void holdLooks() const {}
    virtual void releaseLooks() const {}
};

// One look at the zone for all readings while it lives (see ZoneSource::holdLooks).
class ZoneLookHold {
  public:
    explicit ZoneLookHold(const ZoneSource& zone) : zone_(zone) { zone_.holdLooks(); }
    ~ZoneLookHold() { zone_.releaseLooks(); }
    ZoneLookHold(const ZoneLookHold&) = delete;
    ZoneLookHold& operator=(const ZoneLookHold&) = delete;

  private:
    const ZoneSource& zone_;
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
