#include "places/place_statements.h"

#include "places/place_fields.h"
#include "places/place_numbers.h"

namespace kd {
namespace {

const QString kColumns = QStringLiteral(
    "id, Name, Breite_Grad, Breite_Minuten, BreiteNS, Laenge_Grad, Laenge_Minuten, LaengeEW, "
    "Zeitzone, Normalzeit, Sommerzeit");

QString tableName(PlaceTable table) {
    return table == PlaceTable::ortsdaten ? QStringLiteral("Ortsdaten")
                                          : QStringLiteral("Standortdaten");
}

// The ten values after the id, as text in column order; numbers in their stored form, the same
// in every locale.
QList<QVariant> recordValues(const PlaceRecord& r) {
    return {r.Name,
            storedNumberText(r.Breite_Grad),
            storedNumberText(r.Breite_Minuten),
            r.BreiteNS,
            storedNumberText(r.Laenge_Grad),
            storedNumberText(r.Laenge_Minuten),
            r.LaengeEW,
            r.Zeitzone,
            storedNumberText(r.Normalzeit),
            storedNumberText(r.Sommerzeit)};
}

}  // namespace

PlaceStatement ortsdatenMatching(const QString& globPattern) {
    return {QStringLiteral("SELECT %1 FROM Ortsdaten WHERE Name GLOB ?1").arg(kColumns),
            {globPattern}};
}

PlaceStatement ortsdatenWithId(const QString& idText) {
    return {QStringLiteral("SELECT %1 FROM Ortsdaten WHERE id = ?1").arg(kColumns), {idText}};
}

PlaceStatement allStandortdaten() {
    return {QStringLiteral("SELECT %1 FROM Standortdaten").arg(kColumns), {}};
}

PlaceStatement standortdatenWithName() {
    return {QStringLiteral("SELECT %1 FROM Standortdaten WHERE Name <> ''").arg(kColumns), {}};
}

PlaceStatement updatePlace(PlaceTable table, const PlaceRecord& record, qint64 id) {
    QList<QVariant> params = recordValues(record);
    params.append(QVariant(qlonglong(id)));
    return {QStringLiteral("UPDATE %1 SET Name = ?1, Breite_Grad = ?2, Breite_Minuten = ?3, "
                           "BreiteNS = ?4, Laenge_Grad = ?5, Laenge_Minuten = ?6, LaengeEW = ?7, "
                           "Zeitzone = ?8, Normalzeit = ?9, Sommerzeit = ?10 WHERE id = ?11")
                .arg(tableName(table)),
            params};
}

PlaceStatement insertPlace(PlaceTable table, const PlaceRecord& record) {
    return {QStringLiteral("INSERT INTO %1 (Name, Breite_Grad, Breite_Minuten, BreiteNS, "
                           "Laenge_Grad, Laenge_Minuten, LaengeEW, Zeitzone, Normalzeit, "
                           "Sommerzeit) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
                .arg(tableName(table)),
            recordValues(record)};
}

PlaceStatement deleteOrtsdaten(const QString& idText) {
    return {QStringLiteral("DELETE FROM Ortsdaten WHERE id = ?1"), {idText}};
}

}  // namespace kd
