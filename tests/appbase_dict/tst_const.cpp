// SPDX-License-Identifier: GPL-3.0-or-later
// Settings constants, file-name prefixes, the installation's keys and the folders under
// the configuration folder.

#include "IniFile.h"
#include "MessageRecorder.h"
#include "Paths.h"
#include "uAppConst.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Exposes the entering rule of the table.
class PlainConst : public TConst
{
public:
    using TConst::Add;
};

// The tests below delete, write and inspect this file directly, so the path must be built from the
// same name that the table itself uses.
QString installPath()
{
    return vyn::rtl::basePath(TAppConst::InstallFileName());
}

}   // namespace

TEST(Constants, SettingsRows)
{
    // Recording starts before the table is made, so messages from its constructor count as well as
    // those from the lookups.
    MessageRecorder messages{MessageRecorder::Expecting};
    TAppConst constants;
    // The base folder and the program folder are asked for separately and need not be the same.
    // Both get a final separator here, which the expected values rely on when a name is joined to
    // them.
    const QString base = vyn::rtl::baseFolder() + u'/';
    const QString program = vyn::rtl::programFolder() + u'/';
    // The values are QString because many are put together at run time from the two folders.
    const struct
    {
        const char *name;
        QString value;
    } rows[] = {
        {"LOT_ZPRBF", "0"},
        {"MTX_F", "3"},
        {"MTX_S", "4"},
        {"MTX_P", "5"},
        {"SCIEZKA_PROGRAMU", base},
        {"SCIEZKA_TARVO_ADMIN", program + "TarvoAdmin"},
        {"PLIK_PROGRAMU", "test_appbase_dict"},
        {"KATALOG_TYMCZASOWY_ZALACZNIKOW", base + "tmp/"},
        {"PROSZE_CZEKAC_FILM", base + "wait.avi"},
        {"RZK_SCHEMATY_PREFIX", "rzk_"},
        {"PREFIKS_PLIKOW_USTAWIEN_GRIDOW", "dgrcol_"},
        {"PREFIKS_PLIKOW_USTAWIEN_FILTROW", "flt_"},
        {"FLW_SCHEMATY_PREFIX", "flw_"},
        {"KMPL_PREFIX", "kmpl_"},
        {"RZK_STEROWANIE_PREFIX", "rzk_"},
        {"ROZSZERZENIE_PLIKOW_USTAWIEN", ".vyn"},
        {"RZK_SCHEMATY_EXT", ".bmp"},
        {"FLW_SCHEMATY_EXT", ".bmp"},
        {"RZK_STEROWANIE_EXT", ".ctrl"},
        {"GRID_EDIT_PREFIX", "grdedt_"},
        {"GRID_EDIT_DELIMITER", "@"},
        {"GBAK_PATH", program + "/gbak"},   // two separators in a row, as built
        {"DEFAULT_BACKUP_PATH", base + "backup"},
        {"DKM_LOGO_SZEROKOSC", "700"},
        {"DKM_LOGO_WYSOKOSC", "150"},
        {"MAIN_INDEX_PIVOT_OFFSET", "5000"},
        {"MAIN_INDEX_PIVOT_INI", "7000"},
        {"DEBUG_FILE_PATH", base + "debugger.vyn"},
        {"DEBUG_TEXT_LOG_PATH", base + "text.log"},
        {"DEBUG_SQL_LOG_PATH", base + "sql.log"},
        {"VYN_THERMAL_VERSION", "2.0.2.0"},
        {"MAIN_INDEX_LAYOUT_INI", "6000"},
        {"MAIN_INDEX_ZLC_FRAMEWORK", "6001"},
        {"KATALOG_INI_DLA_LAYOUT_CONTROL_2", base + "layout/"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(constants.Const(QString::fromLatin1(row.name)), row.value) << row.name;
    // The test program carries no version marker; the libraries do.
    EXPECT_EQ(constants.Const(QStringLiteral("PRN_WERSJA_PROGRAMU")), QStringLiteral("0.0.0.0"));
    // The expected text comes from the build, so the check follows a change of version without an
    // edit here.
    EXPECT_EQ(TAppConst::FileVersion(program + "libpkgAppBase.so"), QStringLiteral(TARVO_VERSION_TEXT));
    // An unknown name gives an empty value and, as the count below confirms, no message. A
    // misspelt name in a caller therefore goes unnoticed unless the caller checks the value.
    EXPECT_TRUE(constants.Const(QStringLiteral("NIE_MA_TAKIEJ_STALEJ")).isEmpty());
    EXPECT_EQ(messages.count(), 0);
}

TEST(Constants, FirstEntryOfANameWins)
{
    PlainConst constants;
    // The second entry is dropped without an error. To change a value, it has to be entered before
    // the existing one, not after it.
    constants.Add(QStringLiteral("A"), QStringLiteral("1"));
    constants.Add(QStringLiteral("A"), QStringLiteral("2"));
    EXPECT_EQ(constants.Const(QStringLiteral("A")), QStringLiteral("1"));
    constants.SetPaths(QStringLiteral("/firma/data"));   // the plain table enters no folders
    EXPECT_TRUE(constants.Const(QStringLiteral("KFG_SCIEZKA")).isEmpty());
}

TEST(Constants, FoldersUnderTheConfigurationFolder)
{
    TAppConst constants;
    // Before SetPaths() the folder constants do not exist yet, and UserSettingsFolder() answers
    // with an empty text instead of a relative path such as user_7/.
    EXPECT_TRUE(constants.Const(QStringLiteral("SETTINGS_DIRECTORY")).isEmpty());
    EXPECT_TRUE(UserSettingsFolder(constants, QStringLiteral("7")).isEmpty());

    constants.SetPaths(QStringLiteral("/firma/data"));
    // The entries differ in their ending: KFG_SCIEZKA is the folder as given, without a final
    // separator, FILMIK_ROZKROJ is a file, and the rest end with a separator so that a file name
    // can be added directly.
    const struct
    {
        const char *name;
        const char *value;
    } rows[] = {
        {"KFG_SCIEZKA", "/firma/data"},
        {"FILMIK_ROZKROJ", "/firma/data/rzk_czekaj.avi"},
        {"RZK_SCHEMATY_KATALOG", "/firma/data/rozkroje/"},
        {"RZK_STEROWANIE_KATALOG", "/firma/data/sterowanie/"},
        {"KATALOG_USTAWIEN_GRIDOW", "/firma/data/dgr/"},
        {"KATALOG_USTAWIEN_FILTROW", "/firma/data/flt/"},
        {"FLW_SCHEMATY_KATALOG", "/firma/data/foliowanie/"},
        {"KMPL_IMAGES", "/firma/data/komplety/"},
        {"SETTINGS_DIRECTORY", "/firma/data/settings/"},
        {"KATALOG_TYMCZASOWY_ANALIZY", "/firma/data/tmp_apv/"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(constants.Const(QString::fromLatin1(row.name)), QString::fromLatin1(row.value)) << row.name;
    // The settings folder already ends with a separator, so the user's part is user_, the number 7
    // and a final separator.
    EXPECT_EQ(UserSettingsFolder(constants, QStringLiteral("7")), QStringLiteral("/firma/data/settings/user_7/"));

    // Only the first call counts.
    constants.SetPaths(QStringLiteral("/inna"));
    EXPECT_EQ(constants.Const(QStringLiteral("SETTINGS_DIRECTORY")), QStringLiteral("/firma/data/settings/"));

    // A base given with a final separator keeps it: the separators double.
    TAppConst other;
    // Needs a table of its own, since the one above has its folders already and ignores further
    // calls.
    other.SetPaths(QStringLiteral("/firma/data/"));
    EXPECT_EQ(other.Const(QStringLiteral("SETTINGS_DIRECTORY")), QStringLiteral("/firma/data//settings/"));
}

TEST(Constants, CipherKeysComeFromTheInstallationFile)
{
    const QString keyPath = vyn::rtl::basePath(TAppConst::IniKeyFileName());
    // Both files have to go, or the table would find the keys of an earlier run and the test would
    // not see a first start. Removing a file that is not there just returns false.
    QFile::remove(installPath());
    QFile::remove(keyPath);
    // Declared outside the block because the values are compared again after the table that made
    // them is gone.
    QString iniKey, smtpKey;
    {
        TAppConst constants;
        iniKey = constants.Const(QStringLiteral("INI_KEY"));
        smtpKey = constants.Const(QStringLiteral("SMTP_PASS_KEY"));
    }
    // Made at first start, of the specified forms, readable by the owner only.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9!#$%&*+\\-.:?@_]{29}$")).match(iniKey).hasMatch())
        << iniKey.toStdString();
    // The two keys have the same length, 29 characters, but different alphabets: this one is
    // limited to digits and capital A to F.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{29}$")).match(smtpKey).hasMatch());
    // Qt reports the rights of the current user beside those of the owner. They are masked out so
    // that the rest can be compared exactly; any bit for the group or for others makes the
    // comparison fail.
    EXPECT_EQ(QFile::permissions(installPath()) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    // INI_KEY lives in its own owner-only file, not beside the other settings.
    EXPECT_EQ(QFile::permissions(keyPath) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(vyn::rtl::IniFile(installPath()).ValueExists(QStringLiteral("install"), QStringLiteral("INI_KEY")));

    // Kept from then on.
    {
        // A second table on the same files must read the keys back, not make new ones: whatever
        // was encrypted with the first keys depends on them.
        TAppConst constants;
        EXPECT_EQ(constants.Const(QStringLiteral("INI_KEY")), iniKey);
        EXPECT_EQ(constants.Const(QStringLiteral("SMTP_PASS_KEY")), smtpKey);
    }

    // An installation's own keys and address are taken as they stand.
    {
        vyn::rtl::IniFile file(installPath());
        // This value is shorter than a generated key and contains a semicolon and an equals sign,
        // which generated keys do not use and which have a meaning of their own in INI files. It
        // has to come through whole. The key file still holds the generated key at this point, so
        // the one entered here must win over it.
        file.WriteString(QStringLiteral("install"), QStringLiteral("INI_KEY"), QStringLiteral("abc;DEF=123"));
        file.WriteString(QStringLiteral("install"), QStringLiteral("SMTP_PASS_KEY"),
                         QStringLiteral("0123456789ABCDEF0123456789ABC"));
        file.WriteString(QStringLiteral("install"), QStringLiteral("PRN_WWW"), QStringLiteral("https://example.org"));
        file.WriteString(QStringLiteral("install"), QStringLiteral("PRN_WWW_ZGLOSZENIA"),
                         QStringLiteral("https://pomoc.example.org"));
    }
    // Reading is opened to others on purpose, so that the check further down shows the table
    // taking that right away again. This has to come before the table is made.
    QFile::setPermissions(installPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    TAppConst constants;
    EXPECT_EQ(constants.Const(QStringLiteral("INI_KEY")), QStringLiteral("abc;DEF=123"));
    EXPECT_EQ(constants.Const(QStringLiteral("SMTP_PASS_KEY")), QStringLiteral("0123456789ABCDEF0123456789ABC"));
    EXPECT_EQ(constants.Const(QStringLiteral("PRN_WWW")), QStringLiteral("https://example.org"));
    EXPECT_EQ(constants.Const(QStringLiteral("PRN_WWW_ZGLOSZENIA")), QStringLiteral("https://pomoc.example.org"));
    EXPECT_FALSE(QFile::permissions(installPath()) & QFile::ReadOther);
    // The installer's key moved into the key file.
    EXPECT_FALSE(vyn::rtl::IniFile(installPath()).ValueExists(QStringLiteral("install"), QStringLiteral("INI_KEY")));
    QFile key(keyPath);
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    // Trimmed so that a line end after the key does not matter; the key itself must be the whole
    // content.
    EXPECT_EQ(key.readAll().trimmed(), QByteArray("abc;DEF=123"));
    EXPECT_FALSE(QFile::permissions(keyPath) & (QFile::ReadGroup | QFile::ReadOther));
}
