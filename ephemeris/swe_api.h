#pragma once

#include <QString>

#include <array>
#include <optional>
#include <cstdint>

namespace kd::swe {

// The only door to the Swiss Ephemeris library; nothing else in the program includes its header.

inline constexpr std::int32_t kFlagSwissEph = 2;
inline constexpr std::int32_t kFlagSpeed = 256;
inline constexpr std::int32_t kFlagTruePos = 16;
inline constexpr std::int32_t kFlagSidereal = 65536;
inline constexpr std::int32_t kSidModeLahiri = 1;
inline constexpr int kGregorian = 1;

inline constexpr int kSun = 0;
inline constexpr int kMoon = 1;
inline constexpr int kTrueNode = 11;
inline constexpr int kMeanApogee = 12;
inline constexpr int kChiron = 15;

// 258, plus true positions unless apparent positions are asked for.
inline constexpr std::int32_t positionFlags(bool apparent) {
    return kFlagSwissEph + kFlagSpeed + (apparent ? 0 : kFlagTruePos);
}

struct Longitude {
    double degrees = 0;  // ecliptic longitude, 0 to below 360
    double speed = 0;    // degrees per day; below 0 means retrograde
};

void setEphePath(const QString& folder);
double julday(int year, int month, int day, double hour);
// 0 when the date is a valid Gregorian date; jdOut receives the Julian day.
int dateConversion(int year, int month, int day, double hour, double* jdOut);
double deltat(double jd);
Longitude calc(double jdEt, int body, std::int32_t flags);
// The same, with the library's verdict: none when it reports an error or did not take the
// position from the ephemeris files (outside their range, or a missing file); *error then
// holds the library's text.
std::optional<Longitude> calcFromFiles(double jdEt, int body, std::int32_t flags, QString* error);
void setSidModeLahiri();
// Placidus cusps 1..12 in cusps[1..12].
void housesPlacidus(double jdUt, std::int32_t flags, double lat, double lon, std::array<double, 14>& cusps);
void close();

// The ephemeris folder of the program: program folder + Ephe.
QString epheFolder();

}  // namespace kd::swe
