// SPDX-License-Identifier: GPL-3.0-or-later
// The user's files an earlier version left in the program folder move into the base folder once.
#include "MainTestSupport.h"

#include "IniFile.h"
#include "Paths.h"
#include "uAppLog.h"
#include "TestFiles.h"
#include "uAppConst.h"
#include "uDaneUzytkownika.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(DaneUzytkownika, DatabaseAndSettingsMoveOnceWithTheirPaths)
{
    QTemporaryDir dir;
    const QString stary = dir.filePath(QStringLiteral("build/bin"));
    const QString nowy = dir.filePath(QStringLiteral("share/tarvo"));
    ASSERT_TRUE(QDir().mkpath(stary));
    {
        vyn::rtl::IniFile bazy(stary + QStringLiteral("/bazy.ini"));
        bazy.WriteString(QStringLiteral("TARVO"), QStringLiteral("lokalizacja"),
                         stary + QStringLiteral("/data/tarvo.fdb"));
        bazy.WriteString(QStringLiteral("TARVO"), QStringLiteral("konfiguracja"), stary + QStringLiteral("/data"));
        bazy.WriteString(QStringLiteral("TARVO"), QStringLiteral("serwer"), QStringLiteral("localhost"));
        bazy.WriteString(QStringLiteral("INNA"), QStringLiteral("lokalizacja"), stary + QStringLiteral("2/inna.fdb"));
        ASSERT_TRUE(bazy.UpdateFile());
    }
    testfiles::write(stary + QStringLiteral("/data/tarvo.fdb"), "baza");
    testfiles::write(stary + QStringLiteral("/data/tarvo_bin.fdb"), "towarzysz");
    testfiles::write(stary + QStringLiteral("/backup/tarvo.fbk"), "kopia");
    testfiles::write(stary + u'/' + TAppConst::InstallFileName(), "[install]\nINI_KEY=k\n");
    testfiles::write(stary + QStringLiteral("/config.ini"), "stary");
    testfiles::write(stary + QStringLiteral("/pkgMch.so"), "program");
    testfiles::write(nowy + QStringLiteral("/config.ini"), "nowy");

    const tarvo::Przeniesienie wynik = tarvo::PrzeniesDaneUzytkownika(stary, nowy);

    EXPECT_EQ(testfiles::read(nowy + QStringLiteral("/data/tarvo.fdb")), "baza");
    EXPECT_EQ(testfiles::read(nowy + QStringLiteral("/data/tarvo_bin.fdb")), "towarzysz");
    EXPECT_EQ(testfiles::read(nowy + QStringLiteral("/backup/tarvo.fbk")), "kopia");
    EXPECT_EQ(testfiles::read(nowy + u'/' + TAppConst::InstallFileName()), "[install]\nINI_KEY=k\n");
    EXPECT_FALSE(QFileInfo::exists(stary + QStringLiteral("/data")));
    EXPECT_FALSE(QFileInfo::exists(stary + QStringLiteral("/bazy.ini")));
    // A file both folders hold stays in each; the program's own files are not the user's.
    EXPECT_EQ(testfiles::read(nowy + QStringLiteral("/config.ini")), "nowy");
    EXPECT_EQ(testfiles::read(stary + QStringLiteral("/config.ini")), "stary");
    EXPECT_TRUE(QFileInfo::exists(stary + QStringLiteral("/pkgMch.so")));
    EXPECT_FALSE(QFileInfo::exists(nowy + QStringLiteral("/pkgMch.so")));

    const vyn::rtl::IniFile bazy(nowy + QStringLiteral("/bazy.ini"));
    EXPECT_EQ(bazy.ReadString(QStringLiteral("TARVO"), QStringLiteral("lokalizacja"), QString()),
              nowy + QStringLiteral("/data/tarvo.fdb"));
    EXPECT_EQ(bazy.ReadString(QStringLiteral("TARVO"), QStringLiteral("konfiguracja"), QString()),
              nowy + QStringLiteral("/data"));
    EXPECT_EQ(bazy.ReadString(QStringLiteral("TARVO"), QStringLiteral("serwer"), QString()),
              QStringLiteral("localhost"));
    // Only paths inside the old folder: a sibling whose name begins the same is another folder.
    EXPECT_EQ(bazy.ReadString(QStringLiteral("INNA"), QStringLiteral("lokalizacja"), QString()),
              stary + QStringLiteral("2/inna.fdb"));

    EXPECT_EQ(wynik.przeniesione.size(), 4) << wynik.przeniesione.join(u'\n').toStdString();
    EXPECT_EQ(wynik.przeniesione.filter(stary + QStringLiteral("/data")).size(), 1);
    ASSERT_EQ(wynik.pozostawione.size(), 1);
    EXPECT_TRUE(wynik.pozostawione.front().contains(QStringLiteral("config.ini")));

    // Once: the old folder holds nothing of the user's now but the file the new one has too.
    const tarvo::Przeniesienie drugi = tarvo::PrzeniesDaneUzytkownika(stary, nowy);
    EXPECT_TRUE(drugi.przeniesione.isEmpty());
    EXPECT_EQ(drugi.pozostawione.size(), 1);
    EXPECT_TRUE(tarvo::PrzeniesDaneUzytkownika(nowy, nowy).przeniesione.isEmpty());
}

// With $TARVO_HOME set the user named the folder: nothing is taken from the program folder.
TEST(DaneUzytkownika, NothingMovesIntoAFolderTheUserNamed)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("TARVO_HOME"));
    TvynLogLista lista;
    IF->Log->Przekieruj(&lista);
    tarvo::PrzeniesDaneZFolderuProgramu();
    IF->Log->Przekieruj(nullptr);
    EXPECT_TRUE(lista.Linie().filter(QStringLiteral("Dane programu")).isEmpty());
}

}   // namespace

namespace {

// The user's folder of the program (the last login) lies in the data folder, and one an earlier
// version kept outside it moves in whole, once, never over a folder the data folder has.
TEST(DaneUzytkownika, TheUsersFolderLiesInTheDataFolderAndAnOldOneMovesIn)
{
    EXPECT_TRUE(AppLog::GetUserAppDir().startsWith(vyn::rtl::baseFolder() + QStringLiteral("/VYN/")))
        << AppLog::GetUserAppDir().toStdString();

    QTemporaryDir dir;
    const QString stary = dir.filePath(QStringLiteral("share/VYN/TARVO"));
    const QString nowy = dir.filePath(QStringLiteral("dane/VYN/TARVO"));
    testfiles::write(stary + QStringLiteral("/bazy.ini"), "[TARVO]\nlogin=PODGLAD\n");
    testfiles::write(stary + QStringLiteral("/config.ini"), "ustawienia");
    const QString linia = tarvo::PrzeniesFolderUzytkownika(stary, nowy);
    EXPECT_EQ(linia, QStringLiteral("Dane programu: przeniesiono '%1' do '%2'.").arg(stary, nowy));
    EXPECT_EQ(testfiles::read(nowy + QStringLiteral("/bazy.ini")), "[TARVO]\nlogin=PODGLAD\n");
    EXPECT_EQ(testfiles::read(nowy + QStringLiteral("/config.ini")), "ustawienia");
    EXPECT_FALSE(QFileInfo::exists(stary));
    // Once; and a folder the data folder has already stays as it is.
    EXPECT_EQ(tarvo::PrzeniesFolderUzytkownika(stary, nowy), QString());
    testfiles::write(stary + QStringLiteral("/bazy.ini"), "stary");
    EXPECT_EQ(tarvo::PrzeniesFolderUzytkownika(stary, nowy), QString());
    EXPECT_EQ(testfiles::read(nowy + QStringLiteral("/bazy.ini")), "[TARVO]\nlogin=PODGLAD\n");
    EXPECT_EQ(testfiles::read(stary + QStringLiteral("/bazy.ini")), "stary");
}

}   // namespace
