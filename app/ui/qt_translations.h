#pragma once

#include <QLocale>
#include <QObject>

namespace kd {

// Loads Qt's own texts ("Ja"/"Nein", the text fields' menu) for the locale, from Qt's
// translations folder (Debian: qt6-translations-l10n), and installs them. False when there is
// no translation for it (English stays).
bool loadQtTranslations(const QLocale& locale, QObject* owner);

}  // namespace kd
