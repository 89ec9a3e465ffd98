#include "timebase/date_texts.h"

#include "base/program_locale.h"
#include "timebase/date_value.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace kd {
namespace {

// Walks a Qt format string and hands each run of one unquoted pattern letter to `edit`, which
// returns the replacement; quoted literal text is kept as it stands.
template <typename Edit>
QString editPatternRuns(const QString& format, Edit edit) {
    QString out;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype end = close < 0 ? format.size() : close + 1;
            out += format.mid(i, end - i);
            i = end;
            continue;
        }
        qsizetype run = i + 1;
        while (run < format.size() && format.at(run) == c) ++run;
        out += edit(c, format.mid(i, run - i));
        i = run;
    }
    return out;
}

// The program always writes the full year, as the short date of the desktop it came from did;
// a two-digit year would make stepped centuries unreadable.
QString fullYearShortDate(const QString& format) {
    return editPatternRuns(format, [](QChar c, const QString& run) {
        if (c == QLatin1Char('y') && run.size() == 2) return QStringLiteral("yyyy");
        return run;
    });
}

// Qt's long time formats end (or begin) with the zone name; the clock shows local wall time
// whose zone the labels do not name, so the zone letters and the blanks around them go, and
// the brackets some locales put round the zone name (Persian "H:mm:ss (t)").
QString withoutZone(const QString& format) {
    QString stripped = editPatternRuns(format, [](QChar c, const QString& run) {
        return c == QLatin1Char('t') ? QStringLiteral("\x01") : run;
    });
    const auto chopBlanks = [](QString& text) {
        bool chopped = false;
        while (!text.isEmpty() && text.back().isSpace()) {
            text.chop(1);
            chopped = true;
        }
        return chopped;
    };
    // Drop each marker together with the blanks on either side (and the brackets that hold
    // nothing else), then keep one blank where the marker stood between two parts.
    QString out;
    for (qsizetype i = 0; i < stripped.size(); ++i) {
        if (stripped.at(i) != QChar(0x01)) {
            out += stripped.at(i);
            continue;
        }
        bool hadBlank = chopBlanks(out);
        const auto skipBlanks = [&] {
            while (i + 1 < stripped.size() && stripped.at(i + 1).isSpace()) {
                ++i;
                hadBlank = true;
            }
        };
        skipBlanks();
        if (!out.isEmpty() && out.back() == QLatin1Char('(') && i + 1 < stripped.size() &&
            stripped.at(i + 1) == QLatin1Char(')')) {
            out.chop(1);
            ++i;
            hadBlank = chopBlanks(out) || hadBlank;
            skipBlanks();
        }
        if (hadBlank && !out.isEmpty() && i + 1 < stripped.size()) out += QLatin1Char(' ');
    }
    return out;
}

// The short date without its year: the year's field goes with the separator that joined it to
// the day and month ("dd.MM.yyyy" → "dd.MM.", "M/d/yyyy" → "M/d", "yyyy-MM-dd" → "MM-dd"); a
// closing dot stays, as German and others write "16.12.".
QString withoutYear(const QString& shortDate) {
    const QString marked = editPatternRuns(shortDate, [](QChar c, const QString& run) {
        return c == QLatin1Char('y') ? QStringLiteral("\x01") : run;
    });
    const qsizetype at = marked.indexOf(QChar(0x01));
    if (at < 0) return shortDate;
    const auto isSeparator = [](QChar c) {
        return !c.isLetterOrNumber() && c != QLatin1Char('\'');
    };
    QString before = marked.left(at);
    QString after = marked.mid(at + 1);
    const bool yearLast = !after.contains(QLatin1Char('d')) && !after.contains(QLatin1Char('M'));
    if (yearLast) {
        while (!before.isEmpty() && isSeparator(before.back()) && before.back() != QLatin1Char('.'))
            before.chop(1);
        return before;
    }
    while (!after.isEmpty() && isSeparator(after.front())) after.remove(0, 1);
    return before + after;
}

// A pattern of numbers and plain separators only ("dd.MM.yyyy HH:mm:ss"), written field by field
// without Qt's general formatter, which reads its pattern afresh at every call: the moon event
// labels are written at every search. Patterns with names, quotes, a 12-hour clock or a locale's
// own digits have none and go to Qt.
struct NumericPart {
    char field = 0;  // 'y', 'M', 'd', 'H', 'm', 's'; 0 for the separator text
    int width = 0;   // digits at least
    QString text;
};
using NumericPattern = std::vector<NumericPart>;

std::optional<NumericPattern> numericPatternOf(const QString& format, const QLocale& locale) {
    if (locale.zeroDigit() != QLatin1String("0")) return std::nullopt;
    NumericPattern pattern;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (!c.isLetter() && c != QLatin1Char('\'')) {
            if (pattern.empty() || pattern.back().field != 0) pattern.push_back({});
            pattern.back().text += c;
            ++i;
            continue;
        }
        qsizetype run = i + 1;
        while (run < format.size() && format.at(run) == c) ++run;
        const qsizetype length = run - i;
        const char field = c.toLatin1();
        const bool upToTwo =
            (field == 'M' || field == 'd' || field == 'H' || field == 'm' || field == 's') &&
            length <= 2;
        const bool fullYear = field == 'y' && length == 4;
        if (!upToTwo && !fullYear) return std::nullopt;
        pattern.push_back({field, int(length), {}});
        i = run;
    }
    return pattern;
}

// The text of a numeric pattern; none for a year Qt writes otherwise (before 1000 or after 9999).
std::optional<QString> numericText(const NumericPattern& pattern, double value) {
    const DateFields f = splitSeconds(toSeconds(value));
    if (f.year < 1000 || f.year > 9999) return std::nullopt;
    // Written straight into one string: appending character by character costs a call each.
    qsizetype room = 0;
    for (const NumericPart& part : pattern)
        room += part.field == 0 ? part.text.size() : std::max(part.width, 4);
    QString out(room, Qt::Uninitialized);
    QChar* const start = out.data();
    QChar* at = start;
    for (const NumericPart& part : pattern) {
        int number = 0;
        switch (part.field) {
            case 0:
                at = std::copy(part.text.cbegin(), part.text.cend(), at);
                continue;
            case 'y':
                number = f.year;
                break;
            case 'M':
                number = f.month;
                break;
            case 'd':
                number = f.day;
                break;
            case 'H':
                number = f.hour;
                break;
            case 'm':
                number = f.minute;
                break;
            default:
                number = f.second;
                break;
        }
        // Digits written straight in: a number per field would be a string of its own.
        std::array<char, 4> digits{};
        int count = 0;
        do {
            digits[std::size_t(count++)] = char('0' + number % 10);
            number /= 10;
        } while (number > 0 && count < 4);
        for (int pad = count; pad < part.width; ++pad) *at++ = QLatin1Char('0');
        while (count > 0) *at++ = QLatin1Char(digits[std::size_t(--count)]);
    }
    out.truncate(at - start);
    return out;
}

struct Formats {
    QLocale locale;
    QString shortDate;
    QString dayMonth;
    QString longTime;
    QString general;
    std::optional<NumericPattern> numericShortDate;
    std::optional<NumericPattern> numericLongTime;
    std::optional<NumericPattern> numericGeneral;
};

// The texts are written hundreds of times per moon event search, so the patterns are worked out
// once per locale.
const Formats& formats() {
    static Formats cache{QLocale::c(), {}, {}, {}, {}, {}, {}, {}};
    static bool ready = false;
    const QLocale locale = programLocale();
    if (!ready || !(cache.locale == locale)) {
        cache.locale = locale;
        cache.shortDate = fullYearShortDate(locale.dateFormat(QLocale::ShortFormat));
        cache.dayMonth = withoutYear(cache.shortDate);
        cache.longTime = withoutZone(locale.timeFormat(QLocale::LongFormat));
        cache.general = cache.shortDate + QLatin1Char(' ') + cache.longTime;
        cache.numericShortDate = numericPatternOf(cache.shortDate, locale);
        cache.numericLongTime = numericPatternOf(cache.longTime, locale);
        cache.numericGeneral = numericPatternOf(cache.general, locale);
        ready = true;
    }
    return cache;
}

}  // namespace

QString shortDateText(double value) {
    const Formats& f = formats();
    if (f.numericShortDate) {
        if (auto text = numericText(*f.numericShortDate, value)) return *text;
    }
    return f.locale.toString(toQDateTime(value).date(), f.shortDate);
}

QString dayMonthText(double value) {
    const Formats& f = formats();
    return f.locale.toString(toQDateTime(value).date(), f.dayMonth);
}

QString longTimeText(double value) {
    const Formats& f = formats();
    if (f.numericLongTime) {
        if (auto text = numericText(*f.numericLongTime, value)) return *text;
    }
    return f.locale.toString(toQDateTime(value).time(), f.longTime);
}

QString generalDateText(double value) {
    const Formats& f = formats();
    if (f.numericGeneral && toSeconds(value) % kSecondsPerDay != 0) {
        if (auto text = numericText(*f.numericGeneral, value)) return *text;
    }
    const QDateTime dt = toQDateTime(value);
    if (dt.time() == QTime(0, 0)) return f.locale.toString(dt.date(), f.shortDate);
    return f.locale.toString(dt, f.general);
}

}  // namespace kd
