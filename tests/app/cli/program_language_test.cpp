// Which language the program speaks, from the user's interface languages, and where it finds its
// English catalogue: beside the program first, else where the package installs it.
#include "app/cli/program_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kd {
namespace {

// environment only labels a failing row; the test feeds uiLanguages straight in and sets no
// variables.
struct LanguageCase {
    QStringList uiLanguages;  // as QLocale::uiLanguages gives them for the environment named
    ProgramLanguage expected;
    const char* environment;
};

// Whichever of English or German comes first decides, and other languages are passed over: fr,en
// gives English, and ja,de,en gives German. A list with neither, whether empty or only C, gives
// German. en_GB and EN-gb show that the underscore form and upper case still count as English.
TEST(ProgramLanguage, EnglishOnlyWhereEnglishComesBeforeGerman) {
    using enum ProgramLanguage;
    const LanguageCase cases[] = {
        {{}, German, "nothing set"},
        {{"C"}, German, "LANG=C"},
        {{"en-US", "en-Latn-US", "en"}, English, "LANG=en_US.UTF-8"},
        {{"de-DE", "de-Latn-DE", "de"}, German, "LANG=de_DE.UTF-8"},
        {{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"},
         German,
         "LANGUAGE=de:en LANG=en_US.UTF-8"},
        {{"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"}, English, "LANGUAGE=en:de"},
        {{"fr", "fr-Latn-FR", "fr-FR", "en", "en-Latn-US", "en-US"},
         English,
         "LANGUAGE=fr:en LANG=de_DE.UTF-8"},
        {{"fr-FR", "fr-Latn-FR", "fr"}, German, "LANG=fr_FR.UTF-8"},
        {{"ja", "de", "en"}, German, "LANGUAGE=ja:de:en"},
        {{"de-AT", "de-Latn-AT"}, German, "LC_MESSAGES=de_AT.UTF-8 LANG=en_GB.UTF-8"},
        {{"en_GB"}, English, "a name in the environment's own form"},
        {{"EN-gb"}, English, "upper case"},
        {{"C", "en"}, English, "LANGUAGE=en LANG=C"},
        {{"eo", "es"}, German, "neither named"},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(programLanguageOf(c.uiLanguages), c.expected)
            << c.environment << ": " << c.uiLanguages.join(',').toStdString();
    }
}

// A text of the help, as the English catalogue gives it when installed.
QString helpLine() {
    // Translates in the context kd::HelpText, so it returns the German source unless a loaded
    // catalogue holds this text; the tests use it to see whether a catalogue took effect.
    return QCoreApplication::translate("kd::HelpText", "Zeigt diese Hilfe und endet.");
}

TEST(ProgramLanguage, EnglishCatalogueOfTheBuildIsBesideTheProgram) {
    QObject owner;
    ASSERT_TRUE(loadProgramCatalogue(ProgramLanguage::English,
                                     QCoreApplication::applicationDirPath(), &owner));
    EXPECT_EQ(helpLine(), "Shows this help and exits.");
}

TEST(ProgramLanguage, GermanLoadsNoCatalogue) {
    QObject owner;
    EXPECT_TRUE(loadProgramCatalogue(ProgramLanguage::German,
                                     QCoreApplication::applicationDirPath(), &owner));
    EXPECT_EQ(helpLine(), "Zeigt diese Hilfe und endet.");
}

// An installed program: <prefix>/bin/kalvora-daily with the catalogue in
// <prefix>/share/kalvora-daily/translations.
TEST(ProgramLanguage, InstalledCatalogueIsFoundFromTheBinaryFolder) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString built =
        QCoreApplication::applicationDirPath() + "/translations/kalvora-daily_en.qm";
    const QString installed = prefix.path() + "/share/kalvora-daily/translations";
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/bin"));
    ASSERT_TRUE(QFile::copy(built, installed + "/kalvora-daily_en.qm"));

    QObject owner;
    // Only the bin folder is given, so the catalogue has to be reached through the share folder
    // beside it.
    ASSERT_TRUE(loadProgramCatalogue(ProgramLanguage::English, prefix.path() + "/bin", &owner));
    EXPECT_EQ(helpLine(), "Shows this help and exits.");
}

// With an empty bin and no share folder, loading English returns false; the German text afterwards
// also needs no catalogue from an earlier test to be still installed.
TEST(ProgramLanguage, WithoutAnyCatalogueTheTextsStayGerman) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/bin"));
    QObject owner;
    EXPECT_FALSE(loadProgramCatalogue(ProgramLanguage::English, prefix.path() + "/bin", &owner));
    EXPECT_EQ(helpLine(), "Zeigt diese Hilfe und endet.");
}

}  // namespace
}  // namespace kd
