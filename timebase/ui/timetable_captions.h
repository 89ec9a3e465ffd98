#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace kd {

// The two captions of the timetable: the chosen local moment and "GMT " with the chosen moment
// in UT. The window asks many times a second; the texts are formatted anew only when the
// chosen moment has moved, so an idle timetable costs next to nothing.
class TimetableCaptions {
  public:
    // True when the texts changed since the previous call.
    bool update(qint64 chosenLocalSecond, double chosenUt);
    // The next update formats again (a reopened window, another locale).
    void invalidate() { shown_.reset(); }

    const QString& localText() const { return local_; }
    const QString& utcText() const { return utc_; }

  private:
    std::optional<std::pair<qint64, double>> shown_;
    QString local_;
    QString utc_;
};

}  // namespace kd
