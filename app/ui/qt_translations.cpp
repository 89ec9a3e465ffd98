/*
 * Makes a translator owned by owner, loads Qt's base texts for the locale from Qt's translations
 * folder, and installs it only when that load succeeds; otherwise it is deleted.
 */
#include "app/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kd {

bool loadQtTranslations(const QLocale& locale, QObject* owner) {
    auto* translator = new QTranslator(owner);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace kd
