#include "places/place_list.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <utility>

namespace kd {

void PlaceList::clear() {
    bytes_.resize(0);  // keeps the block for the next search
    starts_.clear();
    selected_ = -1;
}

void PlaceList::append(const PlaceCells& cells) {
    CellStarts& starts = starts_.emplace_back();
    int end = int(bytes_.size());
    for (int c = 0; c < kPlaceColumnCount; ++c) {
        starts[c] = end;
        end += int(cells[c].size());
    }
    starts[kPlaceColumnCount] = end;
    if (end > bytes_.capacity()) bytes_.reserve(std::max<qsizetype>(end, 2 * bytes_.capacity()));
    bytes_.resize(end);
    char* out = bytes_.data();
    for (int c = 0; c < kPlaceColumnCount; ++c) {
        if (!cells[c].isEmpty()) std::memcpy(out + starts[c], cells[c].data(), cells[c].size());
    }
}

PlaceRow PlaceList::row(int index) const {
    PlaceRow row;
    const CellStarts& starts = starts_[index];
    for (int c = 0; c < kPlaceColumnCount; ++c) {
        row.cells[c] = QString::fromUtf8(bytes_.constData() + starts[c], starts[c + 1] - starts[c]);
    }
    return row;
}

std::optional<PlaceRow> PlaceList::selectedRow() const {
    if (!hasSelection()) return std::nullopt;
    return row(selected_);
}

int fillList(PlaceList& list, const QString& dbPath, const PlaceStatement& query,
             const QString& noRowsMessage, UserMessages& messages) {
    PlaceList loaded;
    const QueryOutcome outcome = runQuery(
        dbPath, query, kMaxListRows, [&loaded](const PlaceCells& cells) { loaded.append(cells); });
    if (outcome.status == DbStatus::interrupted) {
        reportFailure(outcome, messages);  // the list keeps the rows and selection it had
        return 0;
    }
    list = std::move(loaded);
    if (!outcome.ok()) {
        list.clear();
        reportFailure(outcome, messages);
        return 0;
    }
    if (list.count() < 1) {
        // The short English text the program always showed, with what it means.
        const QString detail =
            noRowsMessage == noRowsReturnedMessage()
                ? QCoreApplication::translate(
                      "kd::PlaceList",
                      "In der Datenbank „%1“ ist kein Ort gespeichert, der zur Abfrage passt. "
                      "Geben "
                      "Sie bitte einen Ort ein und speichern Sie ihn, oder wählen Sie eine andere "
                      "Datenbank.")
                      .arg(QFileInfo(dbPath).fileName())
                : QString();
        messages.inform(kProgramTitle, noRowsMessage, detail);
        return 0;
    }
    if (outcome.truncated) {
        messages.inform(kProgramTitle, QCoreApplication::translate(
                                           "kd::PlaceList",
                                           "Es wurden mehr als %1 Orte gefunden. Die Liste enthält "
                                           "die ersten %1; grenzen Sie bitte die Suche weiter ein.")
                                           .arg(kMaxListRows));
    }
    list.select(0);
    return list.count();
}

void ListView_Scroll(PlaceList& list, qint64 position, bool select) {
    if (list.count() == 0) return;
    if (position < 1 || position > list.count()) position = list.count();
    if (select) list.select(int(position - 1));
}

QString noRowsReturnedMessage() {
    return QCoreApplication::translate("kd::PlaceList", "No rows Returned");
}

}  // namespace kd
