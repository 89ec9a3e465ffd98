#include "tests/fuzz/fuzz_entries.h"
#include "ephemeris/angle_text.h"
#include "ephemeris/swe_api.h"
#include "tests/fuzz/fuzz_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cmath>

namespace kd::fuzz {

// Any text as an angle text: the fields are cut without reading past the text; degrees of a
// circle give a sign 1 to 12 and a degree in the sign 0 to 29; the arcseconds are a number.
int angleText(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const SecondsWidth width : {SecondsWidth::Whole, SecondsWidth::FourDecimals}) {
        const AngleParts parts = decomposeAngle(text, width);
        KD_FUZZ_CHECK(parts.degrees >= 0 && parts.degrees <= 999);
        if (parts.degrees < 360) {
            KD_FUZZ_CHECK(parts.signIndex >= 1 && parts.signIndex <= 12);
            KD_FUZZ_CHECK(parts.degInSign >= 0 && parts.degInSign <= 29);
        }
        KD_FUZZ_CHECK(!std::isnan(parts.arcsec));
        (void)shortDisplayText(parts);
    }
    return 0;
}

namespace {

// The folder with the intact files: the program's, else the Debian package's.
QString intactEpheFolder() {
    const QString own = swe::epheFolder();
    if (QFile::exists(own + QStringLiteral("/semo_18.se1"))) return own;
    return QStringLiteral("/usr/share/libswe/ephe");
}

}  // namespace

// A damaged Moon file: the first four bytes are an offset (little-endian, taken modulo the
// file's size), the rest is written over the file there; without a rest the file is cut there.
// Whatever the damage, a position reported as computed from the files is a finite longitude of
// the circle with a speed a body can have, and a span the files give is a real one.
int ephemerisFile(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    QTemporaryDir dir;
    KD_FUZZ_CHECK(dir.isValid());
    const QString intact = intactEpheFolder();
    for (const QString& name : QDir(intact).entryList(QDir::Files)) {
        KD_FUZZ_CHECK(QFile::copy(intact + QLatin1Char('/') + name, dir.filePath(name)));
    }
    QFile moon(dir.filePath(QStringLiteral("semo_18.se1")));
    KD_FUZZ_CHECK(moon.open(QIODevice::ReadWrite));
    const std::uint32_t raw = std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 |
                              std::uint32_t(data[2]) << 16 | std::uint32_t(data[3]) << 24;
    const qint64 offset = qint64(raw % std::uint32_t(moon.size()));
    if (size == 4) {
        KD_FUZZ_CHECK(moon.resize(offset));
    } else {
        KD_FUZZ_CHECK(moon.seek(offset));
        moon.write(reinterpret_cast<const char*>(data + 4), qint64(size - 4));
    }
    moon.close();

    QString error;
    if (const auto span = swe::fileSpan(dir.path(), &error)) {
        KD_FUZZ_CHECK(std::isfinite(span->startEt) && std::isfinite(span->endEt));
        KD_FUZZ_CHECK(span->startEt < span->endEt);
    }
    swe::setEphePath(dir.path());
    constexpr std::array<int, 4> kBodies = {swe::kSun, swe::kMoon, swe::kTrueNode, swe::kChiron};
    for (const double jdEt : {2461391.0, 2451545.0, 2378500.0}) {
        for (const int body : kBodies) {
            const swe::CalcOutcome out = swe::calc(jdEt, body, swe::positionFlags());
            if (!out.status.ok || !out.status.fromFiles) continue;
            KD_FUZZ_CHECK(std::isfinite(out.longitude.degrees) &&
                          std::isfinite(out.longitude.speed));
            KD_FUZZ_CHECK(out.longitude.degrees >= 0 && out.longitude.degrees < 360);
            KD_FUZZ_CHECK(std::fabs(out.longitude.speed) <= 20);
        }
    }
    swe::close();
    swe::setEphePath(swe::epheFolder());
    return 0;
}

}  // namespace kd::fuzz
