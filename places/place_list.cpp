#include "places/place_list.h"

namespace kd {

void PlaceList::clear() {
    rows_.clear();
    selected_ = -1;
}

int fillList(PlaceList& list, const QString& dbPath, const PlaceStatement& query,
             const QString& noRowsMessage, PlacesMessages& messages) {
    list.clear();
    const QueryOutcome outcome = runQuery(dbPath, query, kMaxListRows, list.rowsForFill());
    if (!outcome.ok()) {
        list.clear();
        reportFailure(outcome, messages);
        return 0;
    }
    if (list.count() < 1) {
        messages.inform(kProgramTitle, noRowsMessage);
        return 0;
    }
    if (outcome.truncated) {
        messages.inform(kProgramTitle,
                        QStringLiteral("Es wurden mehr als %1 Orte gefunden. Die Liste enthält "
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

}  // namespace kd
