// The eclipses seen from a place as the engine finds them, against the local eclipse searches of
// the library's own program swetest (-solecl -local, -lunecl -local) for 2026 to 2030: every
// eclipse found, none extra, type, magnitude and every time to the second.
#include "ephemeris/eclipse_finder.h"

#include <gtest/gtest.h>

#include "ephemeris/event_engine.h"
#include "ephemeris/swe_api.h"
#include "tests/common/process_run.h"

#include <swephexp.h>

#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <optional>
#include <vector>

namespace kd {
namespace {

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00 UT

double secondOfJd(double jd) {
    return (jd - kJdOfSecondZero) * 86400;
}

qint64 secondOfDate(int year, int month, int day) {
    return std::llround(secondOfJd(swe_julday(year, month, day, 0, SE_GREG_CAL)));
}

struct Place {
    const char* name;
    double latitude;
    double longitude;
};

// One eclipse as swetest prints it: times to a tenth of a second; none for a contact it marks as
// not seen ("-").
struct PrintedEclipse {
    bool solar = true;
    EclipseType type = EclipseType::Partial;
    double magnitude = 0;
    double maximum = 0;  // seconds
    std::optional<double> firstContact;
    std::optional<double> lastContact;
};

std::optional<EclipseType> typeOfWord(const QString& word) {
    if (word.contains(QLatin1String("annular")) && word.contains(QLatin1String("total")))
        return EclipseType::Hybrid;
    if (word.startsWith(QLatin1String("hybrid"))) return EclipseType::Hybrid;
    if (word.startsWith(QLatin1String("total"))) return EclipseType::Total;
    if (word.startsWith(QLatin1String("annular"))) return EclipseType::Annular;
    if (word.startsWith(QLatin1String("partial"))) return EclipseType::Partial;
    if (word.startsWith(QLatin1String("penumb"))) return EclipseType::Penumbral;
    return std::nullopt;
}

// A contact's time of day, on the day that puts it nearest the maximum.
std::optional<double> contactOf(const QString& token, double maximum) {
    static const QRegularExpression time(QStringLiteral("^(\\d+):(\\d+):(\\d+\\.\\d)$"));
    const auto m = time.match(token);
    if (!m.hasMatch()) return std::nullopt;
    const double ofDay =
        m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toDouble();
    const double day = std::floor(maximum / 86400) * 86400;
    double best = day + ofDay;
    for (const double other : {day - 86400 + ofDay, day + 86400 + ofDay}) {
        if (std::abs(other - maximum) < std::abs(best - maximum)) best = other;
    }
    return best;
}

std::vector<PrintedEclipse> swetestEclipses(bool solar, const Place& place) {
    const QStringList args = {
        solar ? QStringLiteral("-solecl") : QStringLiteral("-lunecl"),
        QStringLiteral("-local"),
        QStringLiteral("-geopos%1,%2,0").arg(place.longitude).arg(place.latitude),
        QStringLiteral("-b1.1.2026"),
        QStringLiteral("-n16"),
        QStringLiteral("-edir") + swe::epheFolder()};
    const test::ProcessRun run =
        test::runProcess(QStringLiteral("swetest"), args, {.timeoutMs = 60000});
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    static const QRegularExpression head(QStringLiteral(
        "^(\\S+)\\s+(?:lunar eclipse\\s+)?(\\d+)\\.(\\d+)\\.(\\d+)\\s+(\\d+):(\\d+):(\\d+\\.\\d)"
        "\\s+([\\d.]+)/([\\d.]+)"));
    std::vector<PrintedEclipse> eclipses;
    const QStringList lines = QString::fromLatin1(run.out).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const auto m = head.match(lines[i]);
        if (!m.hasMatch()) continue;
        PrintedEclipse e;
        e.solar = solar;
        const auto type = typeOfWord(m.captured(1));
        EXPECT_TRUE(type) << lines[i].toStdString();
        if (type) e.type = *type;
        const double hour = m.captured(5).toInt() + m.captured(6).toInt() / 60.0 +
                            m.captured(7).toDouble() / 3600.0;
        e.maximum = secondOfJd(swe_julday(m.captured(4).toInt(), m.captured(3).toInt(),
                                          m.captured(2).toInt(), hour, SE_GREG_CAL));
        // Solar: the NASA magnitude, then the fraction of the diameter covered; lunar: the
        // umbral, then the penumbral magnitude.
        const double first = m.captured(8).toDouble();
        const double second = m.captured(9).toDouble();
        e.magnitude = solar ? second : (e.type == EclipseType::Penumbral ? second : first);
        // The contacts' line: solar first to fourth contact after the duration, lunar the
        // penumbral, partial and total begins and ends.
        QStringList tokens;
        for (const QString& t :
             lines[i + 1].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (t.startsWith(QLatin1String("dt="))) break;
            if (t == QLatin1String("-") || t.contains(QLatin1Char(':'))) tokens << t;
        }
        EXPECT_EQ(tokens.size(), solar ? 4 : 6) << lines[i + 1].toStdString();
        if (tokens.size() < 4) continue;
        e.firstContact = contactOf(tokens.first(), e.maximum);
        e.lastContact = contactOf(tokens.last(), e.maximum);
        eclipses.push_back(e);
    }
    return eclipses;
}

// The rise or set the library's own local search gives for an eclipse whose first or last
// contact is not seen (swetest does not print it).
double libraryRiseOrSet(bool solar, const Place& place, double maximum, bool rise) {
    double geopos[3] = {place.longitude, place.latitude, 0};
    double tret[10] = {0};
    double attr[20] = {0};
    char serr[AS_MAXCH] = {0};
    const double jd = kJdOfSecondZero + maximum / 86400 - 1;
    const int flags = solar
                          ? swe_sol_eclipse_when_loc(jd, SEFLG_SWIEPH, geopos, tret, attr, 0, serr)
                          : swe_lun_eclipse_when_loc(jd, SEFLG_SWIEPH, geopos, tret, attr, 0, serr);
    EXPECT_GT(flags, 0) << serr;
    EXPECT_NEAR(secondOfJd(tret[0]), maximum, 0.06);  // the same eclipse
    return secondOfJd(tret[solar ? (rise ? 5 : 6) : (rise ? 8 : 9)]);
}

// A whole second that is the first at or after a moment printed to a tenth of a second.
void expectFirstSecondAtOrAfter(qint64 ours, double printed, double printedTo) {
    EXPECT_GE(double(ours), printed - printedTo - 1e-3);
    EXPECT_LT(double(ours), printed + printedTo + 1);
}

class EclipseFinder : public testing::TestWithParam<Place> {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("swetest")).isEmpty()) {
            GTEST_SKIP() << "swetest is not installed (tools/setup-deps.sh installs it)";
        }
        swe::setEphePath(swe::epheFolder());
    }
};

TEST_P(EclipseFinder, EveryEclipseSeenFromThePlaceAgreesWithSwetest) {
    const Place& place = GetParam();
    const qint64 from = secondOfDate(2026, 1, 1);
    const qint64 to = secondOfDate(2031, 1, 1);
    const EventEngine engine({});
    std::vector<EventEntry> found;
    QString error;
    ASSERT_TRUE(engine.find(EventKind::Eclipse,
                            {from, to, {place.latitude, place.longitude}, false}, found, &error))
        << error.toStdString();
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                               [](const auto& a, const auto& b) { return a.start < b.start; }));
    for (const bool solar : {true, false}) {
        SCOPED_TRACE(solar ? "solar" : "lunar");
        std::vector<PrintedEclipse> printed;
        bool reachesPast = false;  // swetest's list runs past the span: none is left out
        for (const PrintedEclipse& e : swetestEclipses(solar, place)) {
            if (e.maximum >= double(to)) reachesPast = true;
            if (e.maximum >= double(from) && e.maximum < double(to)) printed.push_back(e);
        }
        ASSERT_TRUE(reachesPast);
        std::vector<EventEntry> ours;
        for (const EventEntry& e : found) {
            if (e.body == (solar ? Body::sonne : Body::mond)) ours.push_back(e);
        }
        ASSERT_EQ(ours.size(), printed.size());
        EXPECT_FALSE(printed.empty());
        for (size_t i = 0; i < ours.size(); ++i) {
            SCOPED_TRACE(i);
            const EventEntry& e = ours[i];
            const PrintedEclipse& p = printed[i];
            EXPECT_EQ(e.kind, EventKind::Eclipse);
            const auto* detail = std::get_if<EclipseDetail>(&e.detail);
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->type, p.type);
            EXPECT_NEAR(detail->magnitude, p.magnitude, 0.00005 + 1e-9);
            expectFirstSecondAtOrAfter(detail->maximum, p.maximum, 0.05);
            if (p.firstContact) {
                expectFirstSecondAtOrAfter(e.start, *p.firstContact, 0.05);
            } else {
                expectFirstSecondAtOrAfter(e.start, libraryRiseOrSet(solar, place, p.maximum, true),
                                           0);
            }
            ASSERT_TRUE(e.end);
            if (p.lastContact) {
                expectFirstSecondAtOrAfter(*e.end, *p.lastContact, 0.05);
            } else {
                expectFirstSecondAtOrAfter(*e.end, libraryRiseOrSet(solar, place, p.maximum, false),
                                           0);
            }
            EXPECT_LE(e.start, detail->maximum);
            EXPECT_LE(detail->maximum, *e.end);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, EclipseFinder,
                         testing::Values(Place{"Hamburg", 53.55, 9.99},
                                         Place{"Reykjavik", 64.15, -21.94},
                                         Place{"Sydney", -33.87, 151.21}),
                         [](const testing::TestParamInfo<Place>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kd
