/*
 * Checks loadQtTranslations. For German it installs Qt's own catalogue, so QPlatformTheme's button
 * texts come out in German. For a locale with no catalogue it returns false and leaves the texts
 * as they are. Each test hands over a QObject owner that lives only for that test's scope.
 */
#include "app/ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace kd {
namespace {

// Qt's own button texts in German, as "Ort löschen" asks its question.
TEST(QtTranslations, GermanLocaleGetsQtsGermanTexts) {
    // Where Qt's translation package is not installed, the test is skipped instead of failing.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    }
    QObject owner;
    ASSERT_TRUE(loadQtTranslations(QLocale(QLocale::German, QLocale::Germany), &owner));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), "&Nein");
}

TEST(QtTranslations, LocaleWithoutTranslationLoadsNothing) {
    QObject owner;
    EXPECT_FALSE(loadQtTranslations(QLocale(QLocale::Zulu), &owner));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

}  // namespace
}  // namespace kd
