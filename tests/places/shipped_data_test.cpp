// The databases that come with the program, as laid out beside the test program.
#include "base/program_folder.h"
#include "places/place_fields.h"
#include "places/place_list.h"
#include "places/place_statements.h"
#include "places/places_paths.h"
#include "base/recording_messages.h"
#include "tests/common/test_support.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

// Fixture for the files as the program finds them. Each fill reloads the one list, so every test
// reads the selected row right after its own fill.
class ShippedData : public ::testing::Test {
  protected:
    // Returns how many rows fillList loaded into list. The German text is what fillList reports
    // when nothing is found, and messages records that report instead of showing it.
    int fill(const QString& path, const PlaceStatement& query) {
        return fillList(list, path, query, QStringLiteral("keine Datensätze gefunden"), messages);
    }
    // Pins the German locale while each test runs, so the results do not depend on the machine's
    // locale.
    test::ScopedLocale locale{test::german()};
    RecordingMessages messages;
    PlaceList list;
};

TEST_F(ShippedData, LocationIsHamburg) {
    // A count other than one prints the recorded messages, so a missing or unreadable location
    // file is named in the failure.
    ASSERT_EQ(fill(locationDbPath(), allStandortdaten()), 1)
        << messages.texts().join("|").toStdString();
    PlaceRecord location;
    // Converts the selected row into a PlaceRecord, so numbers are compared as numbers.
    takeRowIntoRecord(*list.selectedRow(), location);
    EXPECT_EQ(location.Name, "Hamburg");
    EXPECT_FLOAT_EQ(location.Breite_Grad, 53.0f);
    EXPECT_EQ(location.BreiteNS, "N");
    EXPECT_EQ(location.LaengeEW, "E");
    EXPECT_EQ(location.Zeitzone, "Europe/Berlin");
    EXPECT_FLOAT_EQ(location.Normalzeit, 1.0f);
    EXPECT_FLOAT_EQ(location.Sommerzeit, 2.0f);
}

TEST_F(ShippedData, ChooserOffersTheWorldAndTheCapitals) {
    const QStringList files = listPlacesDatabases();
    EXPECT_TRUE(files.contains("de_welt.db"));
    EXPECT_TRUE(files.contains("hauptstaedte.db"));
}

TEST_F(ShippedData, GermanAndWorldPlacesWithZonesAndOffsets) {
    const QString path = placesDbPath("de_welt.db");
    // "*" matches every name, so this is the whole table.
    EXPECT_GT(fill(path, ortsdatenMatching("*")), 25000);
    const struct {
        const char* name;
        const char* row;  // Breite_Grad .. Sommerzeit, as stored
    } cases[] = {
        {"München", "48|8|N|11|35|E|Europe/Berlin|1|2"},
        {"Kathmandu", "27|42|N|85|19|E|Asia/Kathmandu|5,75|5,75"},
        {"Adelaide", "34|56|S|138|36|E|Australia/Adelaide|9,5|10,5"},
        {"New York City", "40|43|N|74|0|W|America/New_York|-5|-4"},
    };
    for (const auto& c : cases) {
        // Exactly one hit makes selectedRow the place asked for.
        ASSERT_EQ(fill(path, ortsdatenMatching(QString::fromUtf8(c.name))), 1) << c.name;
        const PlaceRow row = *list.selectedRow();
        QStringList cells;
        // Collects the nine cells from kColBreiteGrad to the last column, so the joined text reads
        // like the case's row.
        for (int col = kColBreiteGrad; col < kPlaceColumnCount; ++col) cells << row.cells[col];
        EXPECT_EQ(cells.join('|'), QString::fromUtf8(c.row)) << c.name;
    }
    // The German places go down to about a thousand inhabitants.
    EXPECT_EQ(fill(path, ortsdatenMatching("Zwönitz")), 1);
}

TEST_F(ShippedData, CapitalsIncludeBerlin) {
    // The first count covers the whole file; the second shows that Berlin is stored once.
    EXPECT_GT(fill(placesDbPath("hauptstaedte.db"), ortsdatenMatching("*")), 200);
    EXPECT_EQ(fill(placesDbPath("hauptstaedte.db"), ortsdatenMatching("Berlin")), 1);
}

}  // namespace
}  // namespace kd
