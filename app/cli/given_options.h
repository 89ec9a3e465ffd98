#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace kd {

// The program's own options as the command line gave them, whatever their form ("--lat=5",
// "-lat 5"): each option's long name with its value ("" for a switch). The readers of the modes'
// requests look options up here by name, never in the raw argument list, so that a value that
// looks like an option ("--lat --lon") is never taken for one.
class GivenOptions {
  public:
    void set(const QString& name, const QString& value) { values_.insert(name, value); }
    bool has(const char* name) const { return values_.contains(QLatin1String(name)); }
    std::optional<QString> value(const char* name) const {
        const auto it = values_.constFind(QLatin1String(name));
        if (it == values_.cend()) return std::nullopt;
        return *it;
    }

  private:
    QHash<QString, QString> values_;
};

}  // namespace kd
