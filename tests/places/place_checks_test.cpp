// The place rules: what a typed view may save and which stored places can be used.
#include "places/place_checks.h"
#include "places/place_fields.h"
#include "tests/places/places_fixture.h"

namespace kd {
namespace {

// A place that passes every rule; each case changes one cell of it. The 90 and 180 degree messages
// below quote this row's minutes, 24 and 4.
const test::StoredRow kValid = {"Arnsberg", "51", "24", "N", "8", "4", "E", "Europe/Berlin",
                                "1",        "2"};

// The view holds the id in kColId and the ten row cells in columns 1 to 10, so a column c is row
// index c - 1 throughout this file.
PlaceFields viewOf(const test::StoredRow& row) {
    PlaceFields fields;
    fields[kColId] = QStringLiteral("7");
    for (int i = 0; i < 10; ++i) fields[i + 1] = row[i];
    return fields;
}

// Goes through takeRowIntoRecord as a place read from storage would; the id cell stays empty.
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
        // column - 1 turns a column constant into the index of the row cell.
        row[c.column - 1] = QString::fromUtf8(c.text);
        const auto message = validationMessage(viewOf(row));
        if (!c.says) {
            // value_or prints an unexpected message, or nothing when there is none.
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
        // The typed view takes "s" and "w" and turns them into capitals (see
        // NameLengthAndLetterCase), but stored letters are not turned into capitals, so these
        // columns get their own cases.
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
    // A record with every field left at its default fails the rules.
    EXPECT_TRUE(placeRuleMessage(PlaceRecord{}));
}

// A stored number cell that is no number (text, NULL or empty, a blob, other digits) is refused
// with the field's name, never read as 0; the stored form and comma decimals are taken.
TEST_F(PlaceRulesTest, StoredCellsThatAreNoNumberNameTheirField) {
    // Each refusal must start with the field's name followed by the quoted cell, so the user sees
    // which cell is wrong.
    const struct {
        int column;
        const char* text;
        const char* says;  // null: the place can be used
    } cases[] = {
        {kColBreiteGrad, "abc", "Die Breite in Grad „abc“ ist keine Zahl."},
        {kColBreiteGrad, "", "Die Breite in Grad „“ ist keine Zahl."},
        {kColBreiteGrad, "nan", "Die Breite in Grad „nan“ ist keine Zahl."},
        {kColBreiteGrad, "(Binärdaten)", "Die Breite in Grad „(Binärdaten)“"},
        {kColBreiteMinuten, "\u0665\u0663", "Die Breite in Minuten"},
        {kColLaengeGrad, "zehn", "Die Länge in Grad „zehn“"},
        {kColLaengeMinuten, "1,2,3", "Die Länge in Minuten"},
        {kColNormalzeit, "eins", "Die Normalzeit „eins“"},
        {kColSommerzeit, "", "Die Sommerzeit „“"},
        {kColBreiteGrad, "51.5", nullptr},
        {kColBreiteGrad, "51,5", nullptr},
        {kColNormalzeit, "5.75", nullptr},
    };
    for (const auto& c : cases) {
        test::StoredRow row = kValid;
        row[c.column - 1] = QString::fromUtf8(c.text);
        const auto message = placeRuleMessage(storedRecord(row));
        if (!c.says) {
            EXPECT_FALSE(message) << c.text << ": " << message.value_or("").toStdString();
            continue;
        }
        ASSERT_TRUE(message) << c.text;
        EXPECT_TRUE(message->startsWith(QString::fromUtf8(c.says))) << message->toStdString();
    }
}

// Lengths are counted in the characters a user sees, not in UTF-16 units.
TEST_F(PlaceRulesTest, NameLengthCountsVisibleCharacters) {
    // The globe is one visible character but two UTF-16 units, so 200 globes are 400 units and
    // still allowed.
    const QString globe = QString::fromUtf8("🌍");
    // 200 of these are 400 units and still count as 200 characters.
    const QString accented = QStringLiteral("e\u0301");  // e + combining acute: one character
    const struct {
        QString name;
        const char* says;  // null: allowed
    } cases[] = {
        {globe.repeated(150), nullptr},
        {globe.repeated(200), nullptr},
        {globe.repeated(201), "Der Ortsname hat 201 Zeichen."},
        {accented.repeated(200), nullptr},
        {QString(201, QLatin1Char('a')), "Der Ortsname hat 201 Zeichen."},
    };
    for (const auto& c : cases) {
        test::StoredRow row = kValid;
        row[kColName - 1] = c.name;
        const auto message = placeRuleMessage(storedRecord(row));
        EXPECT_EQ(message.has_value(), c.says != nullptr) << message.value_or("").toStdString();
        if (c.says && message) EXPECT_TRUE(message->startsWith(QString::fromUtf8(c.says)));
        // 150 globes are 300 UTF-16 units; a message quoting 300 would mean units had been
        // counted.
        if (message) EXPECT_FALSE(message->contains(QStringLiteral("300")));
    }
    // A stored name cut for a message keeps whole characters.
    PlaceRecord record;
    // 250 globes are shown cut to 200 between the quotes, each globe kept whole.
    record.Name = globe.repeated(250);
    const QString shown = storedPlaceMessage(record, QStringLiteral("x"));
    EXPECT_TRUE(
        shown.contains(QString::fromUtf8("„") + globe.repeated(200) + QString::fromUtf8("“")));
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
        // The minutes cell follows the degrees cell, so row[degreeColumn] is the minutes of that
        // coordinate.
        row[c.degreeColumn] = c.minutes;
        const auto message = validationMessage(viewOf(row));
        EXPECT_EQ(!message, c.passes) << c.degrees << " " << c.minutes;
        // Every refusal here is the rule that allows no minutes at 90 degrees latitude or 180
        // degrees longitude.
        if (message) EXPECT_TRUE(message->contains("Erlaubt sind dort nur 0 Minuten"));
    }
}

TEST_F(PlaceRulesTest, NameLengthAndLetterCase) {
    test::StoredRow row = kValid;
    // Exactly kMaxPlaceNameLength characters pass; one more gives 201, which names the limit as
    // 200 in the message below.
    row[0] = QString(kMaxPlaceNameLength, QChar(u'ü'));
    EXPECT_FALSE(validationMessage(viewOf(row)));
    row[0] += QLatin1Char('x');
    const auto tooLong = validationMessage(viewOf(row));
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(*tooLong, "Der Ortsname hat 201 Zeichen. Erlaubt sind höchstens 200 Zeichen.");

    row = kValid;
    row[kColBreiteNS - 1] = "s";
    // Typed letters are trimmed and turned into capitals on the way into the record, as the two
    // checks below show.
    row[kColLaengeEW - 1] = " w ";
    const PlaceRecord record = recordOfFields(viewOf(row));
    EXPECT_EQ(record.BreiteNS, "S");
    EXPECT_EQ(record.LaengeEW, "W");
}

}  // namespace
}  // namespace kd
