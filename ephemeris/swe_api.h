#pragma once

#include "base/calendar_moment.h"
#include "base/steady_now.h"

#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

namespace kd::swe {

// The only door to the Swiss Ephemeris library; nothing else in the program includes its header.

inline constexpr std::int32_t kFlagSwissEph = 2;
inline constexpr std::int32_t kFlagSpeed = 256;
inline constexpr std::int32_t kFlagTruePos = 16;
inline constexpr std::int32_t kFlagSidereal = 65536;
inline constexpr std::int32_t kFlagEquatorial = 2048;
inline constexpr int kGregorian = 1;

inline constexpr int kSun = 0;
inline constexpr int kMoon = 1;
inline constexpr int kTrueNode = 11;
inline constexpr int kMeanApogee = 12;
inline constexpr int kChiron = 15;

// True positions with speeds from the Swiss Ephemeris files (274): every position the program
// shows or searches is computed with these.
inline constexpr std::int32_t positionFlags() {
    return kFlagSwissEph + kFlagSpeed + kFlagTruePos;
}

struct Longitude {
    double degrees = 0;  // ecliptic longitude, 0 to below 360
    double speed = 0;    // degrees per day; below 0 means retrograde
};

// What the library said about one call: whether it gave a result at all, whether that result
// came from the data files that were asked for (not from the library's built-in fallback), and
// its own text about what went wrong.
struct Status {
    bool ok = true;
    bool fromFiles = true;
    QString error;
};

// The latitude of a position: ecliptic, or the declination with kFlagEquatorial.
struct Latitude {
    double degrees = 0;
    double speed = 0;  // degrees per day
};

struct CalcOutcome {
    Longitude longitude;
    double distanceAu = 0;     // geocentric distance
    double distanceSpeed = 0;  // AU per day; below 0 while the body comes nearer
    Latitude latitude;
    Status status;
};

// Points the library at the folder. The folder itself is looked at (for an entry that is not a
// regular file, which the library must never open) at the first call, and then again only when
// the kernel's watch on its entries reports a change (where no watch can be set: once
// kFolderRecheck has passed since the last look), or for another folder; while the library still
// reads its files from the same folder, nothing is set again.
void setEphePath(const QString& folder);
inline constexpr std::chrono::seconds kFolderRecheck{60};
// The clock the folder check goes by (a steady one); nullptr sets the real one back.
void setFolderCheckClock(SteadyNow now);
// Whether the folder is watched (the default); without, it is looked at by the clock alone, as
// where the system gives no watch. The next call looks at the folder afresh.
void setFolderWatching(bool watching);
// A number that changes whenever a look at the folder finds its entries changed (a file
// replaced, cut, touched, added or removed); the folder is looked at again when that is due.
std::uint64_t folderGeneration(const QString& folder);
double julday(int year, int month, int day, double hour);
// 0 when the date is a valid Gregorian date; jdOut receives the Julian day.
int dateConversion(int year, int month, int day, double hour, double* jdOut);
double deltat(double jd);
CalcOutcome calc(double jdEt, int body, std::int32_t flags);
// The position only: none when the library reports an error or did not take the position from
// the ephemeris files (outside their range, or a missing file); *error then holds its text.
std::optional<Longitude> calcFromFiles(double jdEt, int body, std::int32_t flags, QString* error);
// The body's geocentric distance and its speed, as calcFromFiles gives the longitude.
struct Distance {
    double au = 0;
    double auPerDay = 0;
};
std::optional<Distance> distanceFromFiles(double jdEt, int body, std::int32_t flags,
                                          QString* error);
// The sidereal mode (ayanamsa) for the next sidereal position; the library forgets it at every
// close.
void setSidMode(std::int32_t mode);
// The body's latitude (ecliptic; the declination with kFlagEquatorial) and its speed, as
// calcFromFiles gives the longitude.
std::optional<Latitude> latitudeFromFiles(double jdEt, int body, std::int32_t flags,
                                          QString* error);
// The library's name of a sidereal mode; empty for a number it does not name.
QString ayanamsaName(std::int32_t mode);
// The sidereal modes the library names are 0 up to below this.
std::int32_t ayanamsaCount();
// The library's name of a house system letter ("Placidus", "Koch", "equal/ whole sign").
QString houseSystemLibraryName(char letter);

// Cusps 1..12 of the house system with the library's letter in cusps[1..12]. Where the system
// is undefined (Placidus and Koch beyond the polar circles) the library fills Porphyry cusps and
// says so with ok == false. The Ascendant and the MC (the library's ascmc[0] and ascmc[1]) go to
// angles where given: they are the same whichever system the cusps are in.
struct HouseAngles {
    double ascendant = 0;
    double mc = 0;
};
Status houses(double jdUt, std::int32_t flags, double lat, double lon, char system,
              std::array<double, 14>& cusps, HouseAngles* angles = nullptr);
void close();

// The next rise (or set) of a body's upper limb after jdUt as the library's swe_rise_trans finds
// it, with refraction for 1013.25 hPa and 15 degrees Celsius at height 0: the times swetest -rise
// prints. None (with ok) when the body neither rises nor sets there in the library's search
// (circumpolar or always below); ok false with the library's text when it failed.
struct RiseOutcome {
    bool ok = true;
    std::optional<double> jdUt;
    QString error;
};
// extraBits are added to the library's rise or set (the disc's centre, no refraction ...).
RiseOutcome riseOrSet(double jdUt, int body, bool rise, double latitude, double longitude,
                      std::int32_t extraBits = 0);

// The next eclipse seen from a place after jdUt, as the library's swe_sol_eclipse_when_loc or
// swe_lun_eclipse_when_loc finds it (Swiss Ephemeris files, height 0). flags is the library's
// return value (the type and what of it is seen, kEcl* below); times are Julian days (UT) with 0
// for a moment the library did not give; ok false with the library's text when it failed.
inline constexpr std::int32_t kEclTotal = 4;
inline constexpr std::int32_t kEclAnnular = 8;
inline constexpr std::int32_t kEclPartial = 16;
inline constexpr std::int32_t kEclHybrid = 32;
inline constexpr std::int32_t kEclPenumbral = 64;
inline constexpr std::int32_t kEclVisible = 128;
inline constexpr std::int32_t kEclMaxVisible = 256;
inline constexpr std::int32_t kEclFirstContactVisible = 512;
inline constexpr std::int32_t kEclFourthContactVisible = 4096;
inline constexpr std::int32_t kEclPenumbralBeginVisible = 8192;
inline constexpr std::int32_t kEclPenumbralEndVisible = 16384;
struct LocalEclipse {
    bool ok = true;
    std::int32_t flags = 0;
    std::array<double, 10> times{};       // the library's tret
    std::array<double, 20> attributes{};  // the library's attr
    QString error;
};
LocalEclipse nextSolarEclipseSeen(double jdUt, double latitude, double longitude);
LocalEclipse nextLunarEclipseSeen(double jdUt, double latitude, double longitude);

// The Moon's illuminated fraction (0..1) at jdUt as the library's swe_pheno_ut gives it from the
// ephemeris files; none when the library failed or answered without the files, with its text in
// *error.
std::optional<double> moonLitFraction(double jdUt, QString* error);

// The span of ephemeris time (Julian days) that the data files in the folder cover for every body
// the pass asks for (the planet, Moon and main asteroid files); none when one of them is missing
// or damaged, with the library's text in *error. The folder is looked at afresh.
struct FileSpan {
    double startEt = 0;
    double endEt = 0;
    // The files the library opened for the span (planet, Moon, main asteroid), as it names them.
    std::array<QByteArray, 3> files;
};
std::optional<FileSpan> fileSpan(const QString& folder, QString* error);

// Whether every data file the library holds open now is one of the span's. Inside the span the
// library then answers from the very files it would open from a fresh start; a file of another
// span that happens to reach over the moment would give other digits.
bool holdsOnlyFilesOf(const FileSpan& span);

// The Gregorian calendar date and hour of a Julian day.
CalendarMoment revjul(double jd);

// The ephemeris folder of the program: program folder + Ephe.
QString epheFolder();

}  // namespace kd::swe
