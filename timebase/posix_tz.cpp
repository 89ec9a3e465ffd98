#include "timebase/posix_tz.h"

#include "timebase/date_value.h"

#include <cctype>

namespace kd::tz {
namespace {

// A cursor over the TZ string; every reader leaves it unmoved when it fails.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    bool take(char c) {
        if (peek() != c) return false;
        ++pos_;
        return true;
    }

    // "CET" (three or more letters) or "<+0530>" (letters, digits and signs in brackets).
    std::optional<std::string> name() {
        if (take('<')) {
            const std::size_t close = text_.find('>', pos_);
            if (close == std::string_view::npos || close == pos_) return std::nullopt;
            std::string n(text_.substr(pos_, close - pos_));
            for (char c : n)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-')
                    return std::nullopt;
            pos_ = close + 1;
            return n;
        }
        std::size_t end = pos_;
        while (end < text_.size() && std::isalpha(static_cast<unsigned char>(text_[end]))) ++end;
        if (end - pos_ < 3) return std::nullopt;
        std::string n(text_.substr(pos_, end - pos_));
        pos_ = end;
        return n;
    }

    std::optional<int> number(int maxValue) {
        std::size_t end = pos_;
        long long v = 0;
        while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end])) &&
               end - pos_ < 4)
            v = v * 10 + (text_[end++] - '0');
        if (end == pos_ || v > maxValue) return std::nullopt;
        pos_ = end;
        return int(v);
    }

    // [+-]hh[:mm[:ss]] in seconds; hours up to maxHours.
    std::optional<int> signedTime(int maxHours) {
        const std::size_t start = pos_;
        int sign = 1;
        if (take('-'))
            sign = -1;
        else
            take('+');
        const auto h = number(maxHours);
        if (!h) {
            pos_ = start;
            return std::nullopt;
        }
        int seconds = *h * 3600;
        if (take(':')) {
            const auto m = number(59);
            if (!m) {
                pos_ = start;
                return std::nullopt;
            }
            seconds += *m * 60;
            if (take(':')) {
                const auto s = number(59);
                if (!s) {
                    pos_ = start;
                    return std::nullopt;
                }
                seconds += *s;
            }
        }
        return sign * seconds;
    }

    std::optional<PosixRule> rule() {
        PosixRule r;
        if (take('M')) {
            const auto m = number(12);
            if (!m || *m < 1 || !take('.')) return std::nullopt;
            const auto w = number(5);
            if (!w || *w < 1 || !take('.')) return std::nullopt;
            const auto d = number(6);
            if (!d) return std::nullopt;
            r.month = *m;
            r.week = *w;
            r.weekday = *d;
        } else if (take('J')) {
            const auto n = number(365);
            if (!n || *n < 1) return std::nullopt;
            r.kind = PosixRule::Kind::JulianNoLeap;
            r.day = *n;
        } else {
            const auto n = number(365);
            if (!n) return std::nullopt;
            r.kind = PosixRule::Kind::ZeroBasedDay;
            r.day = *n;
        }
        if (take('/')) {
            // RFC 8536 allows -167..167 hours here.
            const auto t = signedTime(167);
            if (!t) return std::nullopt;
            r.timeSeconds = *t;
        }
        return r;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<PosixTz> parsePosixTz(std::string_view text) {
    Reader in(text);
    PosixTz tz;
    const auto stdName = in.name();
    if (!stdName) return std::nullopt;
    tz.stdName = *stdName;
    const auto stdWest = in.signedTime(24);
    if (!stdWest) return std::nullopt;
    tz.stdOffset = -*stdWest;
    if (in.atEnd()) {
        tz.dstOffset = tz.stdOffset;
        return tz;
    }

    const auto dstName = in.name();
    if (!dstName) return std::nullopt;
    tz.dstName = *dstName;
    tz.hasDst = true;
    tz.dstOffset = tz.stdOffset + 3600;
    if (in.peek() != ',' && !in.atEnd()) {
        const auto dstWest = in.signedTime(24);
        if (!dstWest) return std::nullopt;
        tz.dstOffset = -*dstWest;
    }
    if (in.atEnd()) {
        // No rules given: the C library falls back to the United States rules; so do we.
        tz.start = {PosixRule::Kind::MonthWeekDay, 3, 2, 0, 0, 7200};
        tz.end = {PosixRule::Kind::MonthWeekDay, 11, 1, 0, 0, 7200};
        return tz;
    }
    if (!in.take(',')) return std::nullopt;
    const auto start = in.rule();
    if (!start || !in.take(',')) return std::nullopt;
    const auto end = in.rule();
    if (!end || !in.atEnd()) return std::nullopt;
    tz.start = *start;
    tz.end = *end;
    return tz;
}

qint64 ruleLocalSeconds(const PosixRule& rule, int year) {
    qint64 days = 0;
    switch (rule.kind) {
        case PosixRule::Kind::MonthWeekDay: {
            const qint64 first = daysFromCivil(year, rule.month, 1);
            const int firstWeekday = isoWeekday(first) % 7;  // 0 = Sunday
            int day = 1 + (rule.weekday - firstWeekday + 7) % 7 + 7 * (rule.week - 1);
            if (rule.week == 5)
                while (day > daysInMonth(year, rule.month)) day -= 7;
            days = first + day - 1;
            break;
        }
        case PosixRule::Kind::JulianNoLeap:
            days = daysFromCivil(year, 1, 1) + rule.day - 1 + (isLeapYear(year) && rule.day >= 60);
            break;
        case PosixRule::Kind::ZeroBasedDay:
            days = daysFromCivil(year, 1, 1) + rule.day;
            break;
    }
    return days * kSecondsPerDay + rule.timeSeconds;
}

}  // namespace kd::tz
