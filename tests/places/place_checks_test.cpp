// The place rules: what a typed view may save and which stored places can be used.
#include "places/place_checks.h"
#include "places/place_fields.h"
#include "tests/places/places_fixture.h"

namespace kd {
namespace {

const test::StoredRow kValid = {"Arnsberg", "51", "24", "N", "8", "4", "E", "Europe/Berlin",
                                "1",        "2"};

PlaceFields viewOf(const test::StoredRow& row) {
    PlaceFields fields;
    fields[kColId] = QStringLiteral("7");
    for (int i = 0; i < 10; ++i) fields[i + 1] = row[i];
    return fields;
}

PlaceRecord storedRecord(const test::StoredRow& row) {
    PlaceRow stored;
    for (int i = 0; i < 10; ++i) stored.cells[i + 1] = row[i];
    PlaceRecord record;
    takeRowIntoRecord(stored, record);
    return record;
}

struct RuleCase {
    int column;
    const char* text;
    const char* says;  // part of the message; null when the value passes
};

// In German, as the program shows its numbers.
const RuleCase kRuleCases[] = {
    {kColBreiteGrad, "95", "Die Breite in Grad „95“ liegt außerhalb des erlaubten Bereichs. Erlaubt ist 0 bis 90."},
    {kColBreiteGrad, "100000", "Die Breite in Grad"},
    {kColBreiteGrad, "-1", "Die Breite in Grad"},
    {kColBreiteGrad, "90", "Die Breite in Minuten „24“ ist bei 90° nicht erlaubt. Erlaubt sind dort nur 0 Minuten."},
    {kColBreiteGrad, "0", nullptr},
    {kColBreiteMinuten, "75", "Die Breite in Minuten „75“ liegt außerhalb des erlaubten Bereichs. Erlaubt ist 0 bis 59."},
    {kColBreiteMinuten, "-30", "Die Breite in Minuten"},
    {kColBreiteMinuten, "59", nullptr},
    {kColBreiteMinuten, "59,5", "0 bis 59"},
    {kColLaengeGrad, "500", "Die Länge in Grad „500“ liegt außerhalb des erlaubten Bereichs. Erlaubt ist 0 bis 180."},
    {kColLaengeGrad, "180", "Die Länge in Minuten „4“ ist bei 180° nicht erlaubt."},
    {kColLaengeGrad, "180,5", "0 bis 180"},
    {kColLaengeMinuten, "60", "Die Länge in Minuten"},
    {kColBreiteNS, "X", "Die Breite N/S „X“ ist nicht erlaubt. Erlaubt ist N oder S."},
    {kColBreiteNS, "NS", "Die Breite N/S"},
    {kColBreiteNS, "s", nullptr},
    {kColLaengeEW, "Q", "Die Länge E/W „Q“ ist nicht erlaubt. Erlaubt ist E oder W."},
    {kColLaengeEW, "w", nullptr},
    {kColZeitzone, "Nowhere/Zone", "Die Zeitzone „Nowhere/Zone“ ist in der Zeitzonen-Datenbank nicht bekannt."},
    {kColZeitzone, "../../../etc/passwd", "ist in der Zeitzonen-Datenbank nicht bekannt"},
    {kColZeitzone, "/usr/share/zoneinfo/UTC", "ist in der Zeitzonen-Datenbank nicht bekannt"},
    {kColZeitzone, "Europe", "ist in der Zeitzonen-Datenbank nicht bekannt"},  // a folder
    {kColZeitzone, "   ", nullptr},
    {kColZeitzone, "Asia/Kathmandu", nullptr},
    {kColNormalzeit, "-12,5", "Die Normalzeit „-12,5“ liegt außerhalb des erlaubten Bereichs. Erlaubt ist -12 bis +14 Stunden."},
    {kColNormalzeit, "-12", nullptr},
    {kColNormalzeit, "14", nullptr},
    {kColSommerzeit, "15", "Die Sommerzeit „15“"},
    {kColName, "Lat\n95", "Der Ortsname darf keinen Zeilenumbruch enthalten."},
    {kColName, "Lat\r95", "Zeilenumbruch"},
};

class PlaceRulesTest : public test::PlacesTest {};

TEST_F(PlaceRulesTest, TypedViewsNameTheFieldAndTheAllowedRange) {
    for (const RuleCase& c : kRuleCases) {
        test::StoredRow row = kValid;
        row[c.column - 1] = QString::fromUtf8(c.text);
        const auto message = validationMessage(viewOf(row));
        if (!c.says) {
            EXPECT_FALSE(message) << c.text << ": " << message.value_or("").toStdString();
        } else {
            ASSERT_TRUE(message) << c.text;
            EXPECT_TRUE(message->contains(QString::fromUtf8(c.says)))
                << c.text << ": " << message->toStdString();
        }
    }
}

TEST_F(PlaceRulesTest, StoredPlacesFailTheSameRules) {
    for (const RuleCase& c : kRuleCases) {
        if (c.column == kColBreiteNS || c.column == kColLaengeEW) continue;  // below
        test::StoredRow row = kValid;
        row[c.column - 1] = QString::fromUtf8(c.text);
        const auto message = placeRuleMessage(storedRecord(row));
        EXPECT_EQ(message.has_value(), c.says != nullptr) << c.text;
    }
    // Stored letters are taken as stored: only the upper-case ones name a hemisphere.
    for (const char* letter : {"X", "n", "", " N"}) {
        test::StoredRow row = kValid;
        row[kColBreiteNS - 1] = letter;
        EXPECT_TRUE(placeRuleMessage(storedRecord(row))) << letter;
    }
    // A number cell that is no number reads as 0 (a valid degree); an empty record fails.
    test::StoredRow junk = kValid;
    junk[kColBreiteGrad - 1] = "abc";
    EXPECT_FALSE(placeRuleMessage(storedRecord(junk)));
    EXPECT_TRUE(placeRuleMessage(PlaceRecord{}));
}

TEST_F(PlaceRulesTest, NoMinutesAtTheEndsOfTheRanges) {
    const struct {
        int degreeColumn;
        const char* degrees;
        const char* minutes;
        bool passes;
    } cases[] = {
        {kColBreiteGrad, "90", "0", true},   {kColBreiteGrad, "90", "1", false},
        {kColBreiteGrad, "89", "59", true},  {kColLaengeGrad, "180", "0", true},
        {kColLaengeGrad, "180", "30", false}, {kColLaengeGrad, "179", "59", true},
    };
    for (const auto& c : cases) {
        test::StoredRow row = kValid;
        row[c.degreeColumn - 1] = c.degrees;
        row[c.degreeColumn] = c.minutes;
        const auto message = validationMessage(viewOf(row));
        EXPECT_EQ(!message, c.passes) << c.degrees << " " << c.minutes;
        if (message) EXPECT_TRUE(message->contains("Erlaubt sind dort nur 0 Minuten"));
    }
}

TEST_F(PlaceRulesTest, NameLengthAndLetterCase) {
    test::StoredRow row = kValid;
    row[0] = QString(kMaxPlaceNameLength, QChar(u'ü'));
    EXPECT_FALSE(validationMessage(viewOf(row)));
    row[0] += QLatin1Char('x');
    const auto tooLong = validationMessage(viewOf(row));
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(*tooLong, "Der Ortsname hat 201 Zeichen. Erlaubt sind höchstens 200 Zeichen.");

    row = kValid;
    row[kColBreiteNS - 1] = "s";
    row[kColLaengeEW - 1] = " w ";
    const PlaceRecord record = recordOfFields(viewOf(row));
    EXPECT_EQ(record.BreiteNS, "S");
    EXPECT_EQ(record.LaengeEW, "W");
}

}  // namespace
}  // namespace kd
