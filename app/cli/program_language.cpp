/*
 * Picks the program's language from the interface languages and installs the English catalogue
 * when it is needed. The first entry whose code is English or German decides; loadProgramCatalogue
 * tries the folders of catalogueFolders in order until one of them loads.
 */
#include "app/cli/program_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

namespace kd {
namespace {

Q_LOGGING_CATEGORY(lcLanguage, "kalvora.language")

// "en-Latn-US", "en_GB", "de" -> "en", "en", "de"; "C" and "POSIX" name no language.
QString languageCode(const QString& uiLanguage) {
    // Keeps the part before the first '-', then before the first '_', in lower case: "C" becomes
    // "c" and matches neither language.
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

ProgramLanguage programLanguageOf(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        const QString code = languageCode(entry);
        // Other languages are skipped rather than deciding, so "fr-FR", "en-US" still gives
        // English.
        if (code == QLatin1String("en")) return ProgramLanguage::English;
        if (code == QLatin1String("de")) return ProgramLanguage::German;
    }
    return ProgramLanguage::German;
}

ProgramLanguage userProgramLanguage() {
    return programLanguageOf(QLocale::system().uiLanguages());
}

QStringList catalogueFolders(const QString& binaryFolder) {
    return {binaryFolder + QStringLiteral("/translations"),
            binaryFolder + QStringLiteral("/../share/kalvora-daily/translations")};
}

bool loadProgramCatalogue(ProgramLanguage language, const QString& binaryFolder, QObject* owner) {
    if (language == ProgramLanguage::German) return true;
    const QString file = QStringLiteral("kalvora-daily_en");
    for (const QString& folder : catalogueFolders(binaryFolder)) {
        // Each attempt gets its own translator owned by owner; a failed one is deleted at once,
        // and the loaded one is left for owner to delete.
        auto* translator = new QTranslator(owner);
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    qCWarning(lcLanguage) << "No English catalogue" << file << "in"
                          << catalogueFolders(binaryFolder) << "- the texts stay German";
    return false;
}

}  // namespace kd
