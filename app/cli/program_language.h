#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace kd {

// The language the program speaks. German is the language of its source texts: it needs no
// catalogue, and it is what everyone gets who does not ask for English first.
enum class ProgramLanguage { German, English };

// English when the interface languages (most wanted first, as QLocale::uiLanguages gives them:
// "en-US", "de", "fr-FR" ...) name English before German; German otherwise, the C locale and an
// empty list included.
ProgramLanguage programLanguageOf(const QStringList& uiLanguages);

// The choice for this user: LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG, as Qt reads them.
ProgramLanguage userProgramLanguage();

// Where the program's catalogue of a language is looked for: the program folder's translations/
// first (the build, a copied program folder), then where the package installs it relative to
// the program (<prefix>/bin finds <prefix>/share/kalvora-daily/translations).
QStringList catalogueFolders(const QString& binaryFolder);

// Installs the program's catalogue for the language into the running application, owned by
// owner. German needs none (true). False when the English catalogue is found nowhere: the
// program then speaks German.
bool loadProgramCatalogue(ProgramLanguage language, const QString& binaryFolder, QObject* owner);

}  // namespace kd
