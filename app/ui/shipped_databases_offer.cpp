/*
 * Reports a failed copy of the user's databases, then asks one question per newer shipped
 * database, defaulting to No. A Yes copies that database over the user's and shows any copy error.
 * Afterwards every offered database is marked as offered, whatever the answers were.
 */
#include "app/ui/shipped_databases_offer.h"

#include "uikit/plain_text.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace kd {

void reportAndOfferShippedDatabases(QWidget* parent, const OrteChoice& choice) {
    // Without a parent window the program's name serves as title.
    const QString title = parent ? parent->windowTitle() : QStringLiteral("Kalvora Daily");
    if (!choice.error.isEmpty()) QMessageBox::warning(parent, title, asPlainText(choice.error));
    for (const QString& relative : choice.newerShipped) {
        const auto answer = QMessageBox::question(
            parent, title,
            QCoreApplication::translate(
                "kd::ShippedDatabasesOffer",
                "Das Programm bringt eine neuere Fassung von \"%1\" mit.\n\n"
                "Soll sie Ihre Fassung ersetzen? Ihre bisherige Datei bleibt als "
                "\"%1.vorher\" erhalten.")
                .arg(relative),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        QString error;
        if (answer == QMessageBox::Yes &&
            !takeShippedDatabase(choice.shippedFolder, choice.folder, relative, &error)) {
            QMessageBox::warning(parent, title, asPlainText(error));
        }
    }
    // All names in newerShipped are marked, declined ones too, so a declined offer is not asked
    // again.
    if (!choice.newerShipped.isEmpty())
        markShippedOffered(choice.shippedFolder, choice.folder, choice.newerShipped);
}

}  // namespace kd
