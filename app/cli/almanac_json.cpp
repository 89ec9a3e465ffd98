/*
 * Turns one day's almanac into a single JSON object, written as bytes. The text is built by hand
 * through a small writer instead of a QJsonObject. The writer keeps one flag saying whether the
 * next key or array element is the first in its container. Callers therefore only call key or
 * element before each entry, and open and close around each object or array. The free helpers
 * write the rise-and-set pairs, the event lists, the muhurta part and the choghadiya. almanacJson
 * calls them in a fixed sequence, which is the key order of the output; a time that is absent
 * becomes null.
 */
#include "app/cli/almanac_json.h"

#include "app/cli/iso_time.h"
#include "ephemeris/moon_calendar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <optional>
#include <string>

namespace kd {
namespace {

// Writes the object by hand so that its keys keep the documented order.
class Writer {
  public:
    // Opening a container sets the flag, so that its first key or element gets no leading comma.
    void open(char c) {
        text_ += c;
        first_ = true;
    }
    // A closed container counts as a written value, so the next key or element of the enclosing
    // container gets a comma.
    void close(char c) {
        text_ += c;
        first_ = false;
    }
    // Writes a comma unless this is the first entry, then the quoted name and a colon. The flag is
    // set again so the value that follows is not itself preceded by a comma.
    void key(const char* name) {
        if (!first_) text_ += ',';
        text_ += '"';
        text_ += name;
        text_ += "\":";
        first_ = true;
    }
    // The array counterpart of key: a comma before every element but the first. Each element must
    // then write a value or a whole container, which clears the flag for the next one.
    void element() {
        if (!first_) text_ += ',';
        first_ = true;
    }
    void value(const QString& s) {
        // Qt writes the string's escapes.
        const QByteArray quoted = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        text_ += quoted.mid(1, quoted.size() - 2);
        first_ = false;
    }
    void flag(bool b) {
        text_ += b ? "true" : "false";
        first_ = false;
    }
    void null() {
        text_ += "null";
        first_ = false;
    }
    void value(int n) {
        text_ += QByteArray::number(n);
        first_ = false;
    }
    // An absent second writes null; a present one writes utText of it as a quoted string.
    void time(std::optional<qint64> second) {
        if (second) {
            value(utText(*second));
        } else {
            text_ += "null";
            first_ = false;
        }
    }
    // Adds a trailing newline to a copy, so the writer's state is unchanged and the output ends
    // with a line break.
    QByteArray text() const { return text_ + '\n'; }

  private:
    QByteArray text_;
    // True right after open, key or element; false after any value or close. Only this flag
    // decides whether a comma goes before the next entry.
    bool first_ = true;
};

// Writes name: {"rise": …, "set": …}; either time is null when the body does not rise or set that
// day.
void riseSet(Writer& w, const char* name, const RiseSet& r) {
    w.key(name);
    w.open('{');
    w.key("rise");
    w.time(r.rise);
    w.key("set");
    w.time(r.set);
    w.close('}');
}

// Writes name as an array of the list's entries in their given order. Each entry's name comes from
// moonChangeName of the entry's kind and index, and its start or end is null when absent.
void values(Writer& w, const char* name, const std::vector<EventEntry>& list) {
    w.key(name);
    w.open('[');
    for (const EventEntry& e : list) {
        w.element();
        w.open('{');
        w.key("index");
        w.value(e.index);
        w.key("name");
        w.value(moonChangeName(e.kind, e.index));
        w.key("start");
        w.time(e.start);
        w.key("end");
        w.time(e.end);
        w.close('}');
    }
    w.close(']');
}

void window(Writer& w, const char* name, const MuhurtaWindow& span) {
    w.key(name);
    w.open('{');
    w.key("start");
    w.time(span.start);
    w.key("end");
    w.time(span.end);
    w.close('}');
}

// The vara and the windows of the day from this date's sunrise: null and empty on a day
// without sunrise or sunset, as the planetary hours.
void muhurta(Writer& w, const std::optional<MuhurtaDay>& day) {
    // vara and muhurta become null without a day, while choghadiya below stays an array, empty
    // then. The three keys are always present.
    w.key("vara");
    if (day) {
        w.open('{');
        w.key("index");
        w.value(day->vara.index);
        w.key("ruler");
        w.value(toQString(bodyInfo(day->vara.ruler).key));
        w.close('}');
    } else {
        w.null();
    }
    w.key("muhurta");
    if (day) {
        w.open('{');
        // The five windows are written in this fixed order. Each key is copied into a temporary
        // std::string whose c_str stays valid until the end of the full expression, long enough
        // for key to append it.
        for (const MuhurtaWindowKind kind :
             {MuhurtaWindowKind::rahuKalam, MuhurtaWindowKind::yamaganda,
              MuhurtaWindowKind::gulikaKalam, MuhurtaWindowKind::abhijit,
              MuhurtaWindowKind::brahma})
            window(w, std::string(muhurtaWindowKey(kind)).c_str(), day->window(kind));
        w.close('}');
    } else {
        w.null();
    }
    w.key("choghadiya");
    w.open('[');
    if (day) {
        // Each choghadiya window is written with its key from choghadiyaKey and a boolean from
        // isAuspicious of the same name.
        for (const ChoghadiyaWindow& c : day->choghadiya) {
            w.element();
            w.open('{');
            w.key("start");
            w.time(c.start);
            w.key("end");
            w.time(c.end);
            w.key("name");
            w.value(toQString(choghadiyaKey(c.name)));
            w.key("auspicious");
            w.flag(isAuspicious(c.name));
            w.close('}');
        }
    }
    w.close(']');
}

}  // namespace

// The ISO text of the UT second with Z appended, marking UT.
QString utText(qint64 second) {
    return isoSecond(second) + QLatin1Char('Z');
}

QByteArray almanacJson(const QDate& date, const Almanac& a) {
    Writer w;
    w.open('{');
    w.key("schemaVersion");
    // The schema version comes first, then the date as yyyy-MM-dd and the sunrise convention's
    // text. The calls that follow fix the rest of the key order.
    w.value(kAlmanacSchemaVersion);
    w.key("date");
    w.value(date.toString(QStringLiteral("yyyy-MM-dd")));
    w.key("sunrise");
    w.value(sunriseConventionText(a.sunrise));
    riseSet(w, "sun", a.sun);
    riseSet(w, "moon", a.moon);
    w.key("planetaryHours");
    w.open('[');
    for (const PlanetaryHour& h : a.planetaryHours) {
        w.element();
        w.open('{');
        w.key("start");
        w.time(h.start);
        w.key("end");
        w.time(h.end);
        w.key("ruler");
        w.value(toQString(bodyInfo(h.ruler).key));
        w.close('}');
    }
    w.close(']');
    muhurta(w, a.muhurta);
    values(w, "tithi", a.tithi);
    values(w, "nakshatra", a.nakshatra);
    values(w, "yoga", a.yoga);
    values(w, "karana", a.karana);
    w.key("voidOfCourse");
    w.open('[');
    for (const VoidPeriod& v : a.voidOfCourse) {
        w.element();
        w.open('{');
        w.key("start");
        w.time(v.start);
        w.key("end");
        w.time(v.end);
        w.close('}');
    }
    w.close(']');
    w.close('}');
    // Only the outermost object is closed here; every helper above closed its own containers, so
    // the text is balanced.
    return w.text();
}

}  // namespace kd
