// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in loader over plug-ins built for the tests: a folder with all 23, then folders where
// one of them is missing or replaced by a faulty one.
#include "MessageRecorder.h"
#include "uModuly.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Loads the test plug-ins from a temporary folder and checks which of them ran, in what order, and
// what was reported. A loaded plug-in calls the function Test_Modul_Wywolany, which adds its name
// to this static list; messages to the user and log lines are collected separately. SetUp gives
// each test a complete folder, and a test then removes or replaces files before calling the
// loader.
QStringList &wywolane()
{
    static QStringList lista;
    return lista;
}

QString folderTestowy(const char *nazwa)
{
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(nazwa);
}

// Keeps the order of the loader's table, so the result also serves as the expected order of calls.
QStringList wszystkie()
{
    QStringList pliki;
    for (const char16_t *plik : tarvo::PlikiModulow())
        pliki << QString::fromUtf16(plik);
    return pliki;
}

class Moduly : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wywolane().clear();
        // Clears the registration of the previous test before the function is registered again.
        IF->Funkcje.Del(QStringLiteral("Test_Modul_Wywolany"));
        IF->Funkcje.Ins(QStringLiteral("Test_Modul_Wywolany"), [](TvynParametry *p) {
            wywolane() << p->Val(QStringLiteral("NAZWA")).toString();
            return QVariant();
        });
        // The log is a member of the fixture, so TearDown has to undo the redirection before it is
        // destroyed.
        IF->Log->Przekieruj(&log);
        ASSERT_TRUE(folder.isValid());
        // Every test works on copies, so deleting or replacing a plug-in does not affect the built
        // ones.
        for (const QString &plik : wszystkie())
            ASSERT_TRUE(QFile::copy(folderTestowy("moduly_testowe") + u'/' + plik, folder.filePath(plik)))
                << qPrintable(plik);
    }
    void TearDown() override { IF->Log->Przekieruj(nullptr); }

    // Puts a faulty variant in place of the plug-in.
    void zastap(const QString &plik, const char *wariant)
    {
        // QFile::copy does not overwrite an existing file. The variant takes over the plug-in's
        // file name, which is the name that messages then show.
        QFile::remove(folder.filePath(plik));
        ASSERT_TRUE(
            QFile::copy(folderTestowy("moduly_warianty") + u'/' + QLatin1String(wariant) + QStringLiteral(".so"),
                        folder.filePath(plik)));
    }
    QStringList bledy() const { return log.Linie().filter(QStringLiteral("ERROR")); }

    QTemporaryDir folder;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TvynLogLista log;
};

TEST_F(Moduly, Wszystkie23WKolejnosciTabeli)
{
    ASSERT_EQ(tarvo::PlikiModulow().size(), 23u);
    tarvo::ZaladujModuly(folder.path());
    EXPECT_EQ(wywolane(), wszystkie());
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Moduly, BrakujacyModulZglaszanyInastepneLaduja)
{
    QFile::remove(folder.filePath(QStringLiteral("pkgIst.so")));
    tarvo::ZaladujModuly(folder.path());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie powiodła się rejestracja modułu: pkgIst.so")});
    QStringList oczekiwane = wszystkie();
    oczekiwane.removeAll(QStringLiteral("pkgIst.so"));
    // One missing file must neither stop the loader nor change the order of the other 22.
    EXPECT_EQ(wywolane(), oczekiwane);
}

TEST_F(Moduly, ZawodneModuly)
{
    zastap(QStringLiteral("pkgCat.so"), "wariant_bez_eksportu");
    zastap(QStringLiteral("pkgFtr.so"), "wariant_false");
    zastap(QStringLiteral("pkgGrp.so"), "wariant_nierozwiazany");
    zastap(QStringLiteral("pkgPrl.so"), "wariant_wyjatek");

    EXPECT_FALSE(tarvo::LoadModule(folder.path(), QStringLiteral("pkgCat.so")));
    EXPECT_FALSE(tarvo::LoadModule(folder.path(), QStringLiteral("pkgFtr.so")));
    EXPECT_FALSE(tarvo::LoadModule(folder.path(), QStringLiteral("pkgGrp.so")));
    EXPECT_FALSE(tarvo::LoadModule(folder.path(), QStringLiteral("pkgPrl.so")));
    // A correct plug-in still loads after four failures in the same process.
    EXPECT_TRUE(tarvo::LoadModule(folder.path(), QStringLiteral("pkgCtc2.so")));

    // Only two of the four failures reach the user: returning false is silent, and an exception
    // goes to the log instead.
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Nie odnaleziono funkcji rejestracji w module: pkgCat.so"),
                           QStringLiteral("Nie powiodła się rejestracja modułu: pkgGrp.so")}));
    // The library without the export is loaded but not called; false leaves no trace.
    EXPECT_EQ(wywolane(),
              QStringList({QStringLiteral("wariant_false.so"), QStringLiteral("wariant_wyjatek.so"),
                           QStringLiteral("pkgCtc2.so")}));
    // The log has to name the file as well as carry the text of the exception.
    EXPECT_EQ(bledy().filter(QStringLiteral("pkgPrl.so")).size(), 1);
    EXPECT_EQ(bledy().filter(QStringLiteral("awaria modułu")).size(), 1);
}

TEST_F(Moduly, TylkoZFolderuProgramu)
{
    // A name is never looked up through the library search path.
    EXPECT_FALSE(tarvo::LoadModule(QDir::root().filePath(QStringLiteral("nie_ma_takiego_folderu")),
                                   QStringLiteral("libc.so.6")));
    EXPECT_EQ(komunikaty.count(), 1);
}

}   // namespace
