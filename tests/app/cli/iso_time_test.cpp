// The one ISO writer of the machine outputs, against Qt's calendar.
#include "app/cli/iso_time.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace kd {
namespace {

const QDateTime kEpoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

TEST(IsoTime, ASecondReadsAsQtsCalendarNamesIt) {
    // The epoch and the second before it (counted down, not cut towards the epoch), a leap day,
    // the century days that are and are not leap days, the ends of the ephemeris files.
    const char* const readings[] = {
        "1899-12-30T00:00:00", "1899-12-29T23:59:59", "1899-12-31T00:00:00",
        "1800-01-01T00:00:00", "2024-02-29T23:59:59", "2000-02-29T12:00:00",
        "2100-03-01T00:00:00", "2399-12-31T23:59:59", "1600-02-29T06:07:08",
    };
    for (const char* reading : readings) {
        QDateTime t = QDateTime::fromString(QString::fromLatin1(reading), Qt::ISODate);
        t.setTimeSpec(Qt::UTC);
        ASSERT_TRUE(t.isValid()) << reading;
        EXPECT_EQ(isoSecond(kEpoch.secsTo(t)), QString::fromLatin1(reading));
    }
    // A walk over six centuries in steps that land on every time of day.
    const qint64 year = 365 * 86400;
    for (qint64 s = -300 * year; s < 500 * year; s += 9'999'991) {
        ASSERT_EQ(isoSecond(s), kEpoch.addSecs(s).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
            << s;
    }
}

}  // namespace
}  // namespace kd
