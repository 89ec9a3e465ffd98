#include "timebase/tz_zone_source.h"

#include "base/file_stamp.h"

#include "base/path_watch.h"
#include "base/steady_now.h"
#include "timebase/date_value.h"
#include "timebase/tz_data.h"
#include "timebase/zone_history.h"
#include "timebase/zone_names.h"
#include "timebase/zone_year.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>

namespace kd {
namespace {

constexpr const char* kLocalTimeFile = "/etc/localtime";
constexpr std::int64_t kMaxZoneFileSize = 1 << 20;
// Enough years for a timetable or a search run across decades; a record is some hundred bytes.
constexpr std::size_t kKeptYears = 64;

FileStamp stampOf(const std::string& path) {
    return fileStampOf(path.c_str());
}

// Only a regular file is read: a TZ naming a pipe or a device must not hold up the program.
std::optional<tz::ZoneData> readZoneFile(const std::string& path, const FileStamp& stamp) {
    if (!stamp.regular || stamp.size > kMaxZoneFileSize) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(std::size_t(stamp.size), '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(in.gcount()));
    return tz::parseTzif(bytes);
}

// Where the zone comes from, as TZ and TZDIR say.
struct Origin {
    std::string file;       // the TZif file to read and watch; empty for none
    std::string posixRule;  // tried when the file gives nothing
};

Origin originOf(const char* tzValue, const std::string& zoneFolder) {
    if (!tzValue) return {kLocalTimeFile, {}};
    std::string name(tzValue);
    if (name.empty()) return {};  // TZ set but empty means UTC, as for the C library
    const bool fileOnly = name.front() == ':';
    if (fileOnly) name.erase(0, 1);
    Origin o;
    if (name.empty())
        o.file = kLocalTimeFile;
    else if (name.front() == '/')
        o.file = name;
    else if (!zoneNameClimbsOut(name))
        o.file = zoneFolder + '/' + name;
    if (!fileOnly) o.posixRule = name;
    return o;
}

}  // namespace

struct TzZoneSource::Cache {
    explicit Cache(SteadyNow clock) : now(clock) {}

    SteadyNow now;
    // Asking the watch (or, without one, looking at the file) is a system call, and the searches
    // and the almanac read the zone thousands of times a second; a zone file replaced is taken up
    // within a second.
    AtMostOncePer fileAsking{std::chrono::seconds(1)};
    bool loaded = false;
    bool tzSet = false;
    std::string tzValue;
    // TZDIR as last read: the folder follows from it, so only a change of it builds the path.
    bool tzdirSet = false;
    std::string tzdirValue;
    std::string zoneFolder;
    Origin origin;
    FileStamp stamp;
    PathWatch watch;
    tz::ZoneData zone = tz::utcZone();
    // The record of each year read lately: the searches and the timetable move between years,
    // and building a year's record walks its changes and the zone's rule.
    std::unordered_map<int, tz::ZoneYear> years;
    const tz::ZoneYear* lastYear = nullptr;
    // Likewise each history read lately, by the year it was made around (each covers two).
    std::unordered_map<int, tz::ZoneHistory> histories;
    const tz::ZoneHistory* lastHistory = nullptr;
    int holds = 0;
    bool lookedWhileHeld = false;

    static bool sameValue(const char* now, bool wasSet, const std::string& was) {
        return (now != nullptr) == wasSet && (!now || was == now);
    }

    bool sameEnvironment(const char* tz, const char* tzdir) const {
        return loaded && sameValue(tz, tzSet, tzValue) && sameValue(tzdir, tzdirSet, tzdirValue);
    }

    void load() {
        if (auto fromFile = readZoneFile(origin.file, stamp)) {
            zone = std::move(*fromFile);
        } else if (auto rule = tz::parsePosixTz(origin.posixRule)) {
            zone = tz::zoneOfPosix(*rule);
        } else {
            zone = tz::utcZone();
        }
        forgetYears();
        forgetHistories();
    }

    void forgetYears() {
        years.clear();
        lastYear = nullptr;
    }

    const tz::ZoneYear& yearOf(int year) {
        if (lastYear != nullptr && lastYear->year == year) return *lastYear;
        auto kept = years.find(year);
        if (kept == years.end()) {
            if (years.size() >= kKeptYears) forgetYears();
            kept = years.emplace(year, tz::buildZoneYear(zone, year)).first;
        }
        lastYear = &kept->second;
        return *lastYear;
    }

    void forgetHistories() {
        histories.clear();
        lastHistory = nullptr;
    }

    const tz::ZoneHistory& historyAround(qint64 moment) {
        refresh();
        if (lastHistory != nullptr && lastHistory->covers(moment)) return *lastHistory;
        const int year = splitSeconds(moment).year;
        for (const int made : {year, year - 1}) {
            const auto kept = histories.find(made);
            if (kept != histories.end() && kept->second.covers(moment)) {
                lastHistory = &kept->second;
                return *lastHistory;
            }
        }
        if (histories.size() >= kKeptYears) forgetHistories();
        lastHistory =
            &histories.insert_or_assign(year, tz::ZoneHistory(zone, moment)).first->second;
        return *lastHistory;
    }

    void refresh() {
        // A look reads the environment twice and may ask the watch: readings held together share
        // the first one's, so that they read one zone.
        if (holds > 0) {
            if (lookedWhileHeld) return;
            lookedWhileHeld = true;
        }
        const char* tz = std::getenv("TZ");
        const char* tzdir = std::getenv("TZDIR");
        if (!sameEnvironment(tz, tzdir)) {
            loaded = true;
            tzSet = tz != nullptr;
            tzValue = tz ? tz : "";
            tzdirSet = tzdir != nullptr;
            tzdirValue = tzdir ? tzdir : "";
            zoneFolder = kd::zoneFolder();
            origin = originOf(tz, zoneFolder);
            watch.arm(origin.file);
            stamp = stampOf(origin.file);
            fileAsking.ranAt(now());
            load();
            return;
        }
        if (origin.file.empty() || !fileAsking.due(now()) || !watch.mayHaveChanged()) return;
        // Something happened in the file's folders: look again, and watch what is there now
        // (a replaced link may point elsewhere).
        watch.arm(origin.file);
        FileStamp now = stampOf(origin.file);
        if (now == stamp) return;
        stamp = now;
        load();
    }
};

TzZoneSource::TzZoneSource(SteadyNow now)
    : cache_(std::make_unique<Cache>(now != nullptr ? now : &realSteadyNow)) {}
TzZoneSource::~TzZoneSource() = default;

ZoneReading TzZoneSource::read(double presentLocal) const {
    cache_->refresh();
    const qint64 local = toSeconds(presentLocal);
    return cache_->yearOf(splitSeconds(local).year).readingAt(local);
}

ZoneMoment TzZoneSource::atLocal(qint64 local) const {
    return cache_->historyAround(local).atLocal(local);
}

ZoneMoment TzZoneSource::atUt(qint64 ut) const {
    return cache_->historyAround(ut).atUt(ut);
}

void TzZoneSource::holdLooks() const {
    ++cache_->holds;
}

void TzZoneSource::releaseLooks() const {
    if (cache_->holds > 0 && --cache_->holds == 0) cache_->lookedWhileHeld = false;
}

}  // namespace kd
