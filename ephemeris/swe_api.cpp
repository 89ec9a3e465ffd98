#include "ephemeris/swe_api.h"

#include "base/path_watch.h"
#include "base/program_folder.h"
#include "ephemeris/logging.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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

bool isEphemerisFileName(const char* name) {
    const std::size_t length = std::strlen(name);
    if (length < 4) return false;
    const char* suffix = name + length - 4;
    return strcasecmp(suffix, ".se1") == 0 || strcasecmp(suffix, ".txt") == 0;
}

// What one look at the folder saw: the first entry that the library could open and that is not a
// regular file (a FIFO would block its open for ever, a folder or a device gives no data), and
// what every entry is (name, kind, identity, size, time), so that a later look tells a replaced,
// cut or removed file from an unchanged folder.
struct FolderLook {
    QString irregular;
    QByteArray fingerprint;
    std::vector<std::string> files;  // every entry's path, for the watch
};

FolderLook lookAt(const QString& folder) {
    FolderLook look;
    const QByteArray path = folder.toLocal8Bit();
    DIR* dir = opendir(path.constData());
    if (dir == nullptr) return look;
    std::vector<QByteArray> entries;
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const QByteArray file = path + '/' + entry->d_name;
        look.files.emplace_back(file.constData(), std::size_t(file.size()));
        struct stat status {};
        // A dangling link is a missing file; the library says so itself.
        const bool exists = stat(file.constData(), &status) == 0;
        entries.push_back(QByteArray(entry->d_name) + '|' +
                          QByteArray::number(exists ? status.st_mode : 0) + '|' +
                          QByteArray::number(qulonglong(status.st_dev)) + ':' +
                          QByteArray::number(qulonglong(status.st_ino)) + '|' +
                          QByteArray::number(qlonglong(status.st_size)) + '|' +
                          QByteArray::number(qlonglong(status.st_mtim.tv_sec)) + '.' +
                          QByteArray::number(qlonglong(status.st_mtim.tv_nsec)) + '|' +
                          QByteArray::number(qlonglong(status.st_ctim.tv_sec)) + '.' +
                          QByteArray::number(qlonglong(status.st_ctim.tv_nsec)));
        if (exists && look.irregular.isEmpty() && isEphemerisFileName(entry->d_name) &&
            !S_ISREG(status.st_mode)) {
            look.irregular =
                QFileInfo(QDir(folder), QString::fromLocal8Bit(entry->d_name)).absoluteFilePath();
        }
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end());  // the directory's own order may change
    for (const QByteArray& entry : entries) look.fingerprint += entry + '\n';
    return look;
}

// The last look at the ephemeris folder. A pass runs every few seconds and every search sets the
// folder again; reading the folder each time cost more than the positions themselves, so it is
// looked at again only once the recheck interval has passed (or when the folder is another one).
struct FolderCheck {
    QString folder;
    FolderLook look;
    std::uint64_t generation = 0;
    std::chrono::steady_clock::time_point lookedAt{};
    bool looked = false;
    SteadyNow now = &realSteadyNow;
    // The kernel's word that an entry changed; where it gives none, the folder is looked at once
    // the recheck interval has passed.
    PathWatch watch;
    bool watching = true;
    // Asking the watch is a system call; the searches set the folder hundreds of times a second,
    // and a change noticed a second late is noticed in time.
    AtMostOncePer watchAsking{std::chrono::seconds(1)};
};

FolderCheck& folderCheck() {
    static FolderCheck check;
    return check;
}

// Looks at the folder and watches what it saw. A change between the look and the watch would go
// unseen, so the folder is looked at once more under the watch until the two looks agree.
FolderLook lookAndWatch(FolderCheck& check, const QString& folder) {
    FolderLook look = lookAt(folder);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!check.watching) break;
        check.watch.arm(look.files, {folder.toLocal8Bit().toStdString()});
        FolderLook again = lookAt(folder);
        const bool same = again.fingerprint == look.fingerprint;
        look = std::move(again);
        if (same) break;
    }
    if (!check.watching) check.watch.disarm();
    return look;
}

void lookAgain(FolderCheck& check, const QString& folder) {
    FolderLook look = lookAndWatch(check, folder);
    if (!check.looked || check.folder != folder || look.fingerprint != check.look.fingerprint)
        ++check.generation;
    check.folder = folder;
    check.look = std::move(look);
    check.lookedAt = check.now();
    check.looked = true;
}

bool lookIsDue(FolderCheck& check) {
    const auto now = check.now();
    if (!check.watch.armed()) return now - check.lookedAt >= kFolderRecheck;
    return check.watchAsking.due(now) && check.watch.mayHaveChanged();
}

// The folder's check, looked at again when it is due.
const FolderCheck& currentCheck(const QString& folder) {
    FolderCheck& check = folderCheck();
    if (!check.looked || check.folder != folder || lookIsDue(check)) lookAgain(check, folder);
    return check;
}

// The library's path as last set; the library keeps its files open until it is closed or set
// to a path again.
QByteArray& librarysPath() {
    static QByteArray path;
    return path;
}

// Whether the library still reads a healthy Moon file from that path, as after the last time it
// was set there: setting it again would only close and reopen the same files.
bool libraryStillReadsFrom(const QByteArray& path) {
    if (path.isEmpty() || path != librarysPath()) return false;
    double start = 0;
    double end = 0;
    int denum = 0;
    const char* name = swe_get_current_file_data(1, &start, &end, &denum);
    if (name == nullptr || !(start < end)) return false;
    return std::strncmp(name, path.constData(), std::size_t(path.size())) == 0 &&
           name[path.size()] == '/';
}

// Set by setEphePath: an entry of the folder that is not a regular file. While there is one, no
// position is asked of the library at all.
QString& irregularFile() {
    static QString file;
    return file;
}

// The data file a body's position comes from: the Moon file for the Moon and the lunar points,
// the main asteroid file for Chiron, the planet file for the rest.
int fileNumberOfBody(int body) {
    if (body == SE_MOON || body == SE_MEAN_NODE || body == SE_TRUE_NODE || body == SE_MEAN_APOG ||
        body == SE_OSCU_APOG)
        return 1;
    if (body == SE_CHIRON) return 2;
    return 0;
}

QString currentFileOfBody(int body) {
    double start = 0;
    double end = 0;
    int denum = 0;
    const char* name = swe_get_current_file_data(fileNumberOfBody(body), &start, &end, &denum);
    return name != nullptr ? QString::fromLocal8Bit(name) : QString();
}

// No body the program asks for moves faster than the Moon, some 15.4 degrees a day; a longitude
// outside the circle or a speed beyond this comes from damaged data, not from the sky.
constexpr double kMaxPlausibleSpeed = 20.0;

bool plausible(const double (&xx)[6]) {
    for (double x : xx) {
        if (!std::isfinite(x)) return false;
    }
    return xx[0] >= 0 && xx[0] < 360 && std::fabs(xx[3]) <= kMaxPlausibleSpeed;
}

// The folder the library's path was last set from.
QString& librarysFolder() {
    static QString folder;
    return folder;
}

// The folder generation the library's path was last set at: files it holds from an older one may
// have been replaced or cut since.
std::uint64_t& librarysGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

}  // namespace

void setEphePath(const QString& folder) {
    const FolderCheck& check = currentCheck(folder);
    irregularFile() = check.look.irregular;
    // The same folder at the same look, while the library still reads its files there: nothing to
    // set again (setting it would close and reopen the same files).
    if (folder == librarysFolder() && librarysGeneration() == check.generation &&
        libraryStillReadsFrom(librarysPath()))
        return;
    // The library takes 8-bit text; the local 8-bit encoding is what its file calls expect. With
    // an entry it must not open, it gets a folder that does not exist, so that no call of it
    // (the Delta T table included) opens anything there.
    QByteArray path =
        (irregularFile().isEmpty() ? folder
                                   : folder + QStringLiteral("/.kalvora-not-a-regular-file"))
            .toLocal8Bit();
    swe_set_ephe_path(path.data());
    librarysPath() = path;
    librarysFolder() = folder;
    librarysGeneration() = check.generation;
}

void setFolderCheckClock(SteadyNow now) {
    folderCheck().now = now != nullptr ? now : &realSteadyNow;
}

void setFolderWatching(bool watching) {
    FolderCheck& check = folderCheck();
    check.watching = watching;
    check.looked = false;  // looked at afresh, with or without a watch
    if (!watching) check.watch.disarm();
}

std::uint64_t folderGeneration(const QString& folder) {
    return currentCheck(folder).generation;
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
    CalcOutcome out;
    if (!irregularFile().isEmpty()) {
        out.status = {false, false,
                      QStringLiteral("Ephemeris file %1 is damaged").arg(irregularFile())};
        qCWarning(lcEphemeris) << "not a regular file:" << irregularFile();
        return out;
    }
    double xx[6] = {0, 0, 0, 0, 0, 0};
    // The library writes its text with its end mark; an empty text needs only the first byte
    // (the searches make hundreds of these calls).
    char serr[AS_MAXCH];
    serr[0] = '\0';
    const std::int32_t returned = swe_calc(jdEt, body, flags, xx, serr);
    out.longitude = {xx[0], xx[3]};
    out.distanceAu = xx[2];
    out.distanceSpeed = xx[5];
    out.latitude = {xx[1], xx[4]};
    out.status.ok = returned != ERR;
    if (serr[0] != 0) out.status.error = QString::fromLocal8Bit(serr);
    // The library answers from its built-in analytical ephemeris when a file it needs is missing
    // or does not cover the moment; it then drops the file flag from what it returns. For a
    // missing Moon file it keeps the flag and only its text says "using Moshier eph.".
    // (An empty text, the usual answer, is not searched.)
    out.status.fromFiles =
        out.status.ok && (!(flags & SEFLG_SWIEPH) || (returned & SEFLG_SWIEPH)) &&
        (out.status.error.isEmpty() || !out.status.error.contains(QLatin1String("Moshier")));
    if (out.status.ok && !plausible(xx)) {
        // Damaged data reads as numbers that are none (NaN) or no place in the sky, with the file
        // flag set and no text at all.
        out.status.ok = false;
        out.status.fromFiles = false;
        out.status.error =
            QStringLiteral("Ephemeris file %1 is damaged").arg(currentFileOfBody(body));
    }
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

std::optional<Distance> distanceFromFiles(double jdEt, int body, std::int32_t flags,
                                          QString* error) {
    const CalcOutcome out = calc(jdEt, body, flags);
    if (out.status.ok && out.status.fromFiles) return Distance{out.distanceAu, out.distanceSpeed};
    if (error) {
        *error = out.status.error.simplified();
        if (error->isEmpty()) *error = QStringLiteral("position not from the ephemeris files");
    }
    return std::nullopt;
}

std::optional<Latitude> latitudeFromFiles(double jdEt, int body, std::int32_t flags,
                                          QString* error) {
    const CalcOutcome out = calc(jdEt, body, flags);
    if (out.status.ok && out.status.fromFiles) return out.latitude;
    if (error) {
        *error = out.status.error.simplified();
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
              std::array<double, 14>& cusps, HouseAngles* angles) {
    double ascmc[11] = {0};  // the library fills ten; one spare as the display always had
    char serr[AS_MAXCH] = {0};
    const int returned =
        swe_houses_ex2(jdUt, flags, lat, lon, system, cusps.data(), ascmc, nullptr, nullptr, serr);
    Status status;
    status.ok = returned != ERR;
    status.error = QString::fromLocal8Bit(serr);
    if (angles != nullptr) *angles = {ascmc[0], ascmc[1]};
    if (!status.ok)
        qCWarning(lcEphemeris) << "swe_houses_ex2 system" << QLatin1Char(system) << "lat" << lat
                               << "lon" << lon << "fell back to Porphyry:" << status.error;
    return status;
}

void close() {
    swe_close();
    librarysPath().clear();
    librarysFolder().clear();
}

RiseOutcome riseOrSet(double jdUt, int body, bool rise, double latitude, double longitude,
                      std::int32_t extraBits) {
    constexpr double kPressureHpa = 1013.25;
    constexpr double kTemperatureCelsius = 15.0;
    double geopos[3] = {longitude, latitude, 0.0};
    double tret[10] = {0};
    char serr[AS_MAXCH] = {0};
    const std::int32_t returned = swe_rise_trans(
        jdUt, body, nullptr, SEFLG_SWIEPH, (rise ? SE_CALC_RISE : SE_CALC_SET) | extraBits, geopos,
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

namespace {

using LocalEclipseSearch = std::int32_t (*)(double, std::int32_t, double*, double*, double*,
                                            std::int32_t, char*);

LocalEclipse nextEclipseSeen(LocalEclipseSearch search, const char* name, double jdUt,
                             double latitude, double longitude) {
    double geopos[3] = {longitude, latitude, 0.0};
    LocalEclipse out;
    // Zeroed before every call: the library leaves the rise and set it did not find untouched.
    char serr[AS_MAXCH] = {0};
    const std::int32_t returned =
        search(jdUt, SEFLG_SWIEPH, geopos, out.times.data(), out.attributes.data(), 0, serr);
    if (returned == ERR || returned == 0) {
        out.ok = false;
        out.error = QString::fromLocal8Bit(serr).simplified();
        if (out.error.isEmpty()) out.error = QStringLiteral("no eclipse found");
        qCWarning(lcEphemeris) << name << "jd" << jdUt << "failed:" << out.error;
        return out;
    }
    out.flags = returned;
    return out;
}

}  // namespace

LocalEclipse nextSolarEclipseSeen(double jdUt, double latitude, double longitude) {
    return nextEclipseSeen(swe_sol_eclipse_when_loc, "swe_sol_eclipse_when_loc", jdUt, latitude,
                           longitude);
}

LocalEclipse nextLunarEclipseSeen(double jdUt, double latitude, double longitude) {
    return nextEclipseSeen(swe_lun_eclipse_when_loc, "swe_lun_eclipse_when_loc", jdUt, latitude,
                           longitude);
}

std::optional<double> moonLitFraction(double jdUt, QString* error) {
    double attr[20] = {0};
    char serr[AS_MAXCH] = {0};
    const std::int32_t flags = positionFlags();
    const std::int32_t returned = swe_pheno_ut(jdUt, SE_MOON, flags, attr, serr);
    const QString text = QString::fromLocal8Bit(serr).simplified();
    // As for a position: an answer without the file flag, or one the library's text calls a
    // Moshier fallback, is not from the files asked for.
    const bool fromFiles = returned != ERR && (returned & SEFLG_SWIEPH) &&
                           !text.contains(QLatin1String("Moshier")) && attr[1] >= 0 && attr[1] <= 1;
    if (fromFiles && irregularFile().isEmpty()) return attr[1];
    if (error)
        *error = text.isEmpty() ? QStringLiteral("phase not from the ephemeris files") : text;
    return std::nullopt;
}

std::optional<FileSpan> fileSpan(const QString& folder, QString* error) {
    // One body from each file, each in a fresh state of the library: the Moon (Moon file), the Sun
    // (planet file) and Chiron (main asteroid file), at J2000, which every file of the library's
    // sets covers. The Moon comes first: the Sun needs the Moon file too.
    constexpr double kJ2000 = 2451545.0;
    constexpr std::array<std::pair<int, int>, 3> kFiles = {
        {{SE_MOON, 1}, {SE_SUN, 0}, {SE_CHIRON, 2}}};
    FileSpan span{-1e300, 1e300, {}};
    lookAgain(folderCheck(), folder);  // asked for on purpose: the folder as it is now
    for (const auto& [body, fileNumber] : kFiles) {
        close();
        setEphePath(folder);
        const CalcOutcome out = calc(kJ2000, body, positionFlags());
        if (!out.status.ok || !out.status.fromFiles) {
            if (error) *error = out.status.error.trimmed();
            close();
            return std::nullopt;
        }
        double start = 0;
        double end = 0;
        int denum = 0;
        const char* name = swe_get_current_file_data(fileNumber, &start, &end, &denum);
        if (name == nullptr) continue;
        span.files[std::size_t(fileNumber)] = QByteArray(name);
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
    close();
    return span;
}

bool holdsOnlyFilesOf(const FileSpan& span) {
    // The library's file slots: planets, Moon, main asteroids, other asteroids, outer planets.
    for (int fileNumber = 0; fileNumber <= 4; ++fileNumber) {
        double start = 0;
        double end = 0;
        int denum = 0;
        const char* name = swe_get_current_file_data(fileNumber, &start, &end, &denum);
        if (name == nullptr || *name == '\0') continue;
        if (fileNumber > 2 || span.files[std::size_t(fileNumber)] != name) return false;
    }
    return true;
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
