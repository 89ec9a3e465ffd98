#include "ephemeris/swe_api.h"

#include "base/program_folder.h"

#include <swephexp.h>

namespace kd::swe {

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

double deltat(double jd) { return swe_deltat(jd); }

Longitude calc(double jdEt, int body, std::int32_t flags) {
    double xx[6] = {0, 0, 0, 0, 0, 0};
    char serr[AS_MAXCH] = {0};
    swe_calc(jdEt, body, flags, xx, serr);
    return {xx[0], xx[3]};
}

std::optional<Longitude> calcFromFiles(double jdEt, int body, std::int32_t flags, QString* error) {
    double xx[6] = {0, 0, 0, 0, 0, 0};
    char serr[AS_MAXCH] = {0};
    const std::int32_t rc = swe_calc(jdEt, body, flags, xx, serr);
    if (rc < 0 || (rc & SEFLG_SWIEPH) == 0) {
        if (error) {
            *error = QString::fromLocal8Bit(serr).simplified();  // the library breaks its lines
            if (error->isEmpty()) *error = QStringLiteral("position not from the ephemeris files");
        }
        return std::nullopt;
    }
    return Longitude{xx[0], xx[3]};
}

void setSidModeLahiri() { swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0); }

void housesPlacidus(double jdUt, std::int32_t flags, double lat, double lon, std::array<double, 14>& cusps) {
    double ascmc[11] = {0};  // the library fills ten; one spare as the display always had
    swe_houses_ex(jdUt, flags, lat, lon, 'P', cusps.data(), ascmc);
}

void close() { swe_close(); }

QString epheFolder() { return programPath(QStringLiteral("Ephe")); }

}  // namespace kd::swe
