#pragma once

#include "base/app_state.h"
#include "base/recording_messages.h"
#include "places/ui/place_fields_view.h"
#include "tests/common/test_support.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace kd::test {

// A row of a fixture table: the ten columns after the id, as stored text.
using StoredRow = QStringList;

// A few places, in database order. Names that start with a capital A: Aachen, Augsburg,
// Amsterdam, Aue; one more holds a capital A inside: Bad Aibling.
std::vector<StoredRow> samplePlaces();
// Hamburg as a stored row. Its own name: tests/common/hamburg.h holds kd::test::hamburg() as a
// PlaceRecord, and two functions of one name and different types in one test program are one
// symbol to the linker, so one caller would read the other's value.
StoredRow hamburgRow();

// Types the ten columns after the id into a record view.
void typeInto(PlaceFieldsView& view, const StoredRow& row);

// Creates a database file with one table of the program's layout and the rows given.
void createPlacesDb(const QString& path, const QString& table, const std::vector<StoredRow>& rows);
// Every row of the table in database order, id first; empty when the file cannot be read.
std::vector<QStringList> readTable(const QString& path, const QString& table);
// Runs one statement of the test's own on the file.
void execSql(const QString& path, const QString& sql);

// A program folder of its own in a temporary folder, with Orte/standort.db (Hamburg) and
// Orte/daten/de_welt.db (samplePlaces) in it, the German locale pinned and
// placesDbFile = "de_welt.db". Restores the program folder afterwards.
class PlacesTest : public ::testing::Test {
  protected:
    PlacesTest();
    ~PlacesTest() override;

    QString folder() const { return dir_.path(); }
    QString standortDb() const { return dir_.path() + "/Orte/standort.db"; }
    QString placesDb(const QString& name = "de_welt.db") const {
        return dir_.path() + "/Orte/daten/" + name;
    }
    std::vector<QStringList> placesRows() const { return readTable(placesDb(), "Ortsdaten"); }
    std::vector<QStringList> standortRows() const {
        return readTable(standortDb(), "Standortdaten");
    }

    AppState state;
    RecordingMessages messages;

  private:
    QTemporaryDir dir_;
    QString savedFolder_;
    ScopedLocale locale_{german()};
};

}  // namespace kd::test
