#pragma once

#include "places/place_row.h"
#include "places/places_db.h"
#include "base/user_messages.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kd {

// The most rows a list holds (its row count is a signed 16-bit number).
inline constexpr int kMaxListRows = 32767;

// A window's hidden list: the rows of its last load with one selected row. The user never sees
// it; the window shows the selected row in its fields. The cells are kept as the database's
// UTF-8 bytes in one block and become texts only for the row that is read.
class PlaceList {
  public:
    int count() const { return int(starts_.size()); }
    bool hasSelection() const { return selected_ >= 0; }
    int selectedPosition() const { return selected_ + 1; }  // 1 = first; 0 without a selection
    std::optional<PlaceRow> selectedRow() const;
    PlaceRow row(int index) const;

    void clear();
    void select(int index) { selected_ = index; }  // -1 for none
    void append(const PlaceCells& cells);

  private:
    using CellStarts = std::array<int, kPlaceColumnCount + 1>;  // the last is the row's end
    QByteArray bytes_;
    std::vector<CellStarts> starts_;
    int selected_ = -1;
};

// Empties the list and loads the statement's rows into it in the order returned, the first row
// selected. Failures and an empty result are told through the messages (the empty result with
// the caller's no-rows message); more than kMaxListRows matches keep the first ones and say so.
// Gives the number of rows loaded, 0 when nothing could be loaded. A query stopped for running
// too long leaves the list as it was.
int fillList(PlaceList& list, const QString& dbPath, const PlaceStatement& query,
             const QString& noRowsMessage, UserMessages& messages);

// The short no-rows message the program always showed, in the program's language; given as
// fillList's no-rows message, it comes with a sentence saying what it means.
QString noRowsReturnedMessage();

// Selects the row at a 1-based position; a position below 1 or above the count means the last
// row. On an empty list nothing happens.
void ListView_Scroll(PlaceList& list, qint64 position, bool select);

}  // namespace kd
