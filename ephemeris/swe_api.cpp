#include "ephemeris/swe_api.h"

#include "base/program_folder.h"
#include "ephemeris/logging.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kd::swe {
namespace {

// The file the library holds open but could not read: it keeps the file's name with an empty
// span. Its own error text can name another file of the set (the one it opened first).
QString damagedFile() {
    for (int fileNumber = 0; fileNumber <= 4; ++fileNumber) {
        double start = 0;
        double end = 0;
        int denum = 0;
        const char* name = swe_get_current_file_data(fileNumber, &start, &end, &denum);
        if (name != nullptr && *name != '\0' && start == 0 && end == 0)
            return QString::fromLocal8Bit(name);
    }
    return {};
}

}  // namespace

void setEphePath(const QString& folder) {
    // The library takes 8-bit text; the local 8-bit encoding is what its file calls expect.
    QByteArray path = folder.toLocal8Bit();
    swe_set_ephe_path(path.data());
}

double julday(int year, int month, int day, double hour) {
    return swe_julday(year, month, day, hour, SE_GREG_CAL);
}

int dateConversion(int year, int month, int day, double hour, double* jdOut) {
    return swe_date_conversion(year, month, day, hour, 'g', jdOut) == OK ? 0 : 1;
}

double deltat(double jd) {
    return swe_deltat(jd);
}

CalcOutcome calc(double jdEt, int body, std::int32_t flags) {
    double xx[6] = {0, 0, 0, 0, 0, 0};
    char serr[AS_MAXCH] = {0};
    const std::int32_t returned = swe_calc(jdEt, body, flags, xx, serr);
    CalcOutcome out{{xx[0], xx[3]}, {}};
    out.status.ok = returned != ERR;
    // The library answers from its built-in analytical ephemeris when a file it needs is missing
    // or does not cover the moment; it then drops the file flag from what it returns.
    out.status.fromFiles = out.status.ok && (!(flags & SEFLG_SWIEPH) || (returned & SEFLG_SWIEPH));
    if (serr[0] != 0) out.status.error = QString::fromLocal8Bit(serr);
    if (!out.status.ok && out.status.error.contains(QLatin1String("damaged"))) {
        if (const QString damaged = damagedFile(); !damaged.isEmpty()) {
            out.status.error = QStringLiteral("Ephemeris file %1 is damaged").arg(damaged);
        }
    }
    if (!out.status.ok || !out.status.fromFiles) {
        qCWarning(lcEphemeris) << "swe_calc body" << body << "jd" << jdEt
                               << (out.status.ok ? "fell back:" : "failed:") << out.status.error;
    }
    return out;
}

std::optional<Longitude> calcFromFiles(double jdEt, int body, std::int32_t flags, QString* error) {
    const CalcOutcome out = calc(jdEt, body, flags);
    if (out.status.ok && out.status.fromFiles) return out.longitude;
    if (error) {
        *error = out.status.error.simplified();  // the library breaks its lines
        if (error->isEmpty()) *error = QStringLiteral("position not from the ephemeris files");
    }
    return std::nullopt;
}

void setSidMode(std::int32_t mode) {
    swe_set_sid_mode(mode, 0, 0);
}

QString ayanamsaName(std::int32_t mode) {
    if (mode < 0 || mode >= SE_NSIDM_PREDEF) return {};
    const char* name = swe_get_ayanamsa_name(mode);
    return name == nullptr ? QString() : QString::fromLatin1(name);
}

std::int32_t ayanamsaCount() {
    return SE_NSIDM_PREDEF;
}

QString houseSystemLibraryName(char letter) {
    const char* name = swe_house_name(letter);
    return name == nullptr ? QString() : QString::fromLatin1(name);
}

Status houses(double jdUt, std::int32_t flags, double lat, double lon, char system,
              std::array<double, 14>& cusps) {
    double ascmc[11] = {0};  // the library fills ten; one spare as the display always had
    char serr[AS_MAXCH] = {0};
    const int returned =
        swe_houses_ex2(jdUt, flags, lat, lon, system, cusps.data(), ascmc, nullptr, nullptr, serr);
    Status status;
    status.ok = returned != ERR;
    status.error = QString::fromLocal8Bit(serr);
    if (!status.ok)
        qCWarning(lcEphemeris) << "swe_houses_ex2 system" << QLatin1Char(system) << "lat" << lat
                               << "lon" << lon << "fell back to Porphyry:" << status.error;
    return status;
}

void close() {
    swe_close();
}

RiseOutcome riseOrSet(double jdUt, int body, bool rise, double latitude, double longitude) {
    constexpr double kPressureHpa = 1013.25;
    constexpr double kTemperatureCelsius = 15.0;
    double geopos[3] = {longitude, latitude, 0.0};
    double tret[10] = {0};
    char serr[AS_MAXCH] = {0};
    const std::int32_t returned =
        swe_rise_trans(jdUt, body, nullptr, SEFLG_SWIEPH, rise ? SE_CALC_RISE : SE_CALC_SET, geopos,
                       kPressureHpa, kTemperatureCelsius, tret, serr);
    RiseOutcome out;
    if (returned == ERR) {
        out.ok = false;
        out.error = QString::fromLocal8Bit(serr).simplified();
        qCWarning(lcEphemeris) << "swe_rise_trans body" << body << "jd" << jdUt
                               << "failed:" << out.error;
        return out;
    }
    if (returned == 0) out.jdUt = tret[0];
    return out;
}

std::optional<FileSpan> fileSpan(const QString& folder, QString* error) {
    // One body from each file, each in a fresh state of the library: the Moon (Moon file), the Sun
    // (planet file) and Chiron (main asteroid file), at J2000, which every file of the library's
    // sets covers. The Moon comes first: the Sun needs the Moon file too.
    constexpr double kJ2000 = 2451545.0;
    constexpr std::array<std::pair<int, int>, 3> kFiles = {
        {{SE_MOON, 1}, {SE_SUN, 0}, {SE_CHIRON, 2}}};
    FileSpan span{-1e300, 1e300};
    for (const auto& [body, fileNumber] : kFiles) {
        swe_close();
        setEphePath(folder);
        const CalcOutcome out = calc(kJ2000, body, positionFlags(false));
        if (!out.status.ok || !out.status.fromFiles) {
            if (error) *error = out.status.error.trimmed();
            swe_close();
            return std::nullopt;
        }
        double start = 0;
        double end = 0;
        int denum = 0;
        if (swe_get_current_file_data(fileNumber, &start, &end, &denum) == nullptr) continue;
        if (fileNumber == 0) {
            // The library picks its files by blocks of 600 years (sepl_18 for 1800 to 2399) and
            // asks for the next file from the block's end on, whatever the file itself holds.
            const CalendarMoment first = revjul(start);
            const int blockStart = static_cast<int>(std::lround(first.year / 100.0)) * 100;
            end = std::min(end, swe_julday(blockStart + 600, 1, 1, 0, SE_GREG_CAL));
        }
        span.startEt = std::max(span.startEt, start);
        span.endEt = std::min(span.endEt, end);
    }
    swe_close();
    return span;
}

CalendarMoment revjul(double jd) {
    CalendarMoment m;
    swe_revjul(jd, SE_GREG_CAL, &m.year, &m.month, &m.day, &m.hour);
    return m;
}

QString epheFolder() {
    return programPath(QStringLiteral("Ephe"));
}

}  // namespace kd::swe
