#include "places/place_fields.h"

#include "base/program_locale.h"
#include "base/visible_text.h"
#include "places/place_checks.h"
#include "places/place_numbers.h"

#include <QCoreApplication>

namespace kd {
namespace {

// The messages and names are translation sources of the context "kd::PlaceFields".
struct FieldRule {
    const char* emptyMessage;
    const char* numberName;  // null for a text field
    const char* example;     // with '.' for the locale's decimal separator
};

// In column order, from Name to Sommerzeit.
const FieldRule kRules[] = {
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte einen Ortsnamen ein"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte die Breite in Grad ein"),
     QT_TRANSLATE_NOOP("kd::PlaceFields", "die Breite in Grad"), "53"},
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte die Breite in Minuten ein"),
     QT_TRANSLATE_NOOP("kd::PlaceFields", "die Breite in Minuten"), "33"},
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte N oder S ein"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte die Länge in Grad ein"),
     QT_TRANSLATE_NOOP("kd::PlaceFields", "die Länge in Grad"), "10"},
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte die Länge in Minuten ein"),
     QT_TRANSLATE_NOOP("kd::PlaceFields", "die Länge in Minuten"), "0"},
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte E oder W ein"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte die Zeitzone ein"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte die Normalzeit ein"),
     QT_TRANSLATE_NOOP("kd::PlaceFields", "die Normalzeit"), "5.5"},
    {QT_TRANSLATE_NOOP("kd::PlaceFields", "Geben Sie bitte die Sommerzeit ein"),
     QT_TRANSLATE_NOOP("kd::PlaceFields", "die Sommerzeit"), "2"},
};

QString translated(const char* german) {
    return QCoreApplication::translate("kd::PlaceFields", german);
}

float numberAt(const PlaceFields& fields, int column) {
    return readTypedNumber(fields[column]).value_or(0.0f);
}

// A typed hemisphere letter is taken in either case and stored upper case.
QString hemisphereLetter(const QString& typed) {
    return typed.trimmed().toUpper();
}

}  // namespace

void takeRowIntoRecord(const PlaceRow& row, PlaceRecord& record) {
    const auto& c = row.cells;
    record.unreadableNumber.clear();
    auto number = [&](int column) {
        const auto value = readStoredNumber(c[column]);
        if (!value && record.unreadableNumber.isEmpty()) {
            QString field = translated(kRules[column - kColName].numberName);
            field[0] = field[0].toUpper();
            record.unreadableNumber =
                QCoreApplication::translate(
                    "kd::PlaceFields",
                    "%1 „%2“ ist keine Zahl. Geben Sie den Ort bitte im Ortsfenster neu ein und "
                    "speichern Sie ihn.")
                    .arg(field, leftVisible(c[column], 40));
        }
        return value.value_or(0.0f);
    };
    record.Name = c[kColName];
    record.Breite_Grad = number(kColBreiteGrad);
    record.Breite_Minuten = number(kColBreiteMinuten);
    record.BreiteNS = c[kColBreiteNS];
    record.Laenge_Grad = number(kColLaengeGrad);
    record.Laenge_Minuten = number(kColLaengeMinuten);
    record.LaengeEW = c[kColLaengeEW];
    record.Zeitzone = c[kColZeitzone];
    record.Normalzeit = number(kColNormalzeit);
    record.Sommerzeit = number(kColSommerzeit);
}

PlaceFields fieldsOfRecord(const QString& idText, const PlaceRecord& r) {
    return {idText,
            r.Name,
            placeNumberText(r.Breite_Grad),
            placeNumberText(r.Breite_Minuten),
            r.BreiteNS,
            placeNumberText(r.Laenge_Grad),
            placeNumberText(r.Laenge_Minuten),
            r.LaengeEW,
            r.Zeitzone,
            placeNumberText(r.Normalzeit),
            placeNumberText(r.Sommerzeit)};
}

PlaceFields fieldsOfStoredRow(const PlaceRow& row, const PlaceRecord& record) {
    PlaceFields fields = fieldsOfRecord(row.cells[kColId], record);
    for (int column = kColName; column < kPlaceColumnCount; ++column) {
        if (kRules[column - kColName].numberName && !readStoredNumber(row.cells[column]))
            fields[column] = row.cells[column];
    }
    return fields;
}

std::optional<QString> validationMessage(const PlaceFields& fields) {
    for (int column = kColName; column < kPlaceColumnCount; ++column) {
        const FieldRule& rule = kRules[column - kColName];
        const QString& text = fields[column];
        if (text.isEmpty()) return translated(rule.emptyMessage);
        if (rule.numberName && !readTypedNumber(text)) {
            QString example = QString::fromUtf8(rule.example);
            example.replace(QLatin1Char('.'), decimalSeparator());
            return QCoreApplication::translate(
                       "kd::PlaceFields",
                       "„%1“ ist keine Zahl. Geben Sie bitte %2 als Zahl ein "
                       "(zum Beispiel %3)")
                .arg(text.left(40), translated(rule.numberName), example);
        }
    }
    return placeRuleMessage(recordOfFields(fields));
}

PlaceRecord recordOfFields(const PlaceFields& fields) {
    PlaceRecord r;
    r.Name = fields[kColName];
    r.Breite_Grad = numberAt(fields, kColBreiteGrad);
    r.Breite_Minuten = numberAt(fields, kColBreiteMinuten);
    r.BreiteNS = hemisphereLetter(fields[kColBreiteNS]);
    r.Laenge_Grad = numberAt(fields, kColLaengeGrad);
    r.Laenge_Minuten = numberAt(fields, kColLaengeMinuten);
    r.LaengeEW = hemisphereLetter(fields[kColLaengeEW]);
    r.Zeitzone = fields[kColZeitzone];
    r.Normalzeit = numberAt(fields, kColNormalzeit);
    r.Sommerzeit = numberAt(fields, kColSommerzeit);
    return r;
}

std::optional<PlaceRecord> checkedRecord(const PlaceFields& fields, UserMessages& messages) {
    if (const auto message = validationMessage(fields)) {
        messages.inform(kProgramTitle, *message);
        return std::nullopt;
    }
    PlaceRecord record = recordOfFields(fields);
    const auto id = idOfField(fields[kColId]);
    record.id = id.value_or(0);
    return record;
}

std::optional<qint64> idOfField(const QString& idText) {
    bool ok = false;
    const qint64 id = idText.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return id;
}

}  // namespace kd
