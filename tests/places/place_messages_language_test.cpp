// The place rules' messages in another language: the sentence, the field it names and the range
// it allows are all translated, so no German word is left inside an English message.
#include "places/place_checks.h"
#include "places/place_fields.h"
#include "tests/common/table_translator.h"
#include "tests/places/places_fixture.h"

namespace kd {
namespace {

const test::StoredRow kValid = {"Arnsberg",      "51", "24", "N", "8", "4", "E",
                                "Europe/Berlin", "1",  "2"};

PlaceFields viewOf(const test::StoredRow& row) {
    PlaceFields fields;
    fields[kColId] = QStringLiteral("7");
    for (int i = 0; i < 10; ++i) fields[i + 1] = row[i];
    return fields;
}

test::TableTranslator englishExcerpt() {
    return {
        {"kd::PlaceChecks", "%1 „%2“ liegt außerhalb des erlaubten Bereichs. Erlaubt ist %3.",
         "%1 “%2” is outside the allowed range. Allowed is %3."},
        {"kd::PlaceChecks", "%1 „%2“ ist bei %3° nicht erlaubt. Erlaubt sind dort nur 0 Minuten.",
         "%1 “%2” is not allowed at %3°. Only 0 minutes are allowed there."},
        {"kd::PlaceChecks", "%1 „%2“ ist nicht erlaubt. Erlaubt ist %3 oder %4.",
         "%1 “%2” is not allowed. Allowed is %3 or %4."},
        {"kd::PlaceChecks", "Die Breite in Grad", "The latitude in degrees"},
        {"kd::PlaceChecks", "Die Breite in Minuten", "The latitude in minutes"},
        {"kd::PlaceChecks", "Die Länge E/W", "The longitude E/W"},
        {"kd::PlaceChecks", "Die Normalzeit", "The standard time"},
        {"kd::PlaceChecks", "0 bis 90", "0 to 90"},
        {"kd::PlaceChecks", "-12 bis +14 Stunden", "-12 to +14 hours"},
        {"kd::PlaceFields", "Geben Sie bitte die Zeitzone ein", "Please enter the time zone"},
        {"kd::PlaceFields", "die Länge in Minuten", "the longitude in minutes"},
        {"kd::PlaceFields",
         "„%1“ ist keine Zahl. Geben Sie bitte %2 als Zahl ein (zum Beispiel %3)",
         "“%1” is not a number. Please enter %2 as a number (for example %3)"},
        {"kd::PlaceFields",
         "%1 „%2“ ist keine Zahl. Geben Sie den Ort bitte im Ortsfenster neu ein und speichern Sie "
         "ihn.",
         "%1 “%2” is not a number. Please enter the place again in the places window and save "
         "it."},
    };
}

class PlaceMessagesLanguageTest : public test::PlacesTest {};

TEST_F(PlaceMessagesLanguageTest, TypedViewsAreToldInTheProgramsLanguage) {
    const test::TableTranslator english = englishExcerpt();
    const struct {
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {kColBreiteGrad, "95",
         "The latitude in degrees “95” is outside the allowed range. "
         "Allowed is 0 to 90."},
        {kColBreiteGrad, "90",
         "The latitude in minutes “24” is not allowed at 90°. Only 0 "
         "minutes are allowed there."},
        {kColLaengeEW, "Q", "The longitude E/W “Q” is not allowed. Allowed is E or W."},
        {kColNormalzeit, "-13",
         "The standard time “-13” is outside the allowed range. "
         "Allowed is -12 to +14 hours."},
        {kColZeitzone, "", "Please enter the time zone"},
        {kColLaengeMinuten, "x",
         "“x” is not a number. Please enter the longitude in minutes as "
         "a number (for example 0)"},
    };
    for (const auto& c : cases) {
        test::StoredRow row = kValid;
        row[c.column - 1] = QString::fromUtf8(c.text);
        const auto message = validationMessage(viewOf(row));
        ASSERT_TRUE(message) << c.text;
        EXPECT_EQ(*message, QString::fromUtf8(c.message));
    }
}

// A stored cell that is no number names its field with the translated name, capitalised as the
// sentence begins.
TEST_F(PlaceMessagesLanguageTest, StoredCellsNameTheTranslatedField) {
    const test::TableTranslator english = englishExcerpt();
    PlaceRow stored;
    for (int i = 0; i < 10; ++i) stored.cells[i + 1] = kValid[i];
    stored.cells[kColLaengeMinuten] = QStringLiteral("vier");
    PlaceRecord record;
    takeRowIntoRecord(stored, record);
    EXPECT_EQ(record.unreadableNumber,
              QString::fromUtf8("The longitude in minutes “vier” is not a number. Please enter "
                                "the place again in the places window and save it."));
}

}  // namespace
}  // namespace kd
