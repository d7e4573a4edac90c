// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreTestSupport.h"
#include "Paths.h"
#include "uvynModul.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <dlfcn.h>

namespace {

// True when the library is in the process: asks without loading it.
bool zaladowana(const QString &plik)
{
    // A full path, because dlopen searches the system's library folders for a name without a
    // slash.
    const QByteArray sciezka = (vyn::rtl::programFolder() + u'/' + plik).toLocal8Bit();
    // RTLD_NOLOAD gives a handle only when the library is already in the process, and null
    // otherwise.
    void *uchwyt = dlopen(sciezka.constData(), RTLD_LAZY | RTLD_NOLOAD);
    // A handle obtained this way also adds a reference. Giving it back leaves the library as
    // loaded as it was before the question.
    if (uchwyt)
        dlclose(uchwyt);
    return uchwyt != nullptr;
}

// True while the registry holds the key that marks a module registration in progress. It relies on
// the _@SYSTEM_INFO group, which exists from the registry's construction.
bool rejestracjaTrwa(TvynInterface &reg)
{
    return reg.Konfiguracja.Val(QStringLiteral("_@SYSTEM_INFO"))->Exs(QStringLiteral("rejestracja_modulu"));
}

using MdlReg = RejestrTest;

// The tests run in their own base folder, not the program's: relative names are found beside the program.
TEST_F(MdlReg, LibraryRegistersItsObjectsUnderTheModule)
{
    wyczysc();
    reg.MdlReg(QStringLiteral("core_mdl_rejestruje.so"), QStringLiteral("TEST_MODUL"));

    EXPECT_EQ(reg.Knf(QStringLiteral("TEST"), QStringLiteral("NAZWA")), QVariant(QStringLiteral("TEST_MODUL")));
    // The library read this value from the registry while it was registering. Together with the
    // next check it shows that the key is set for the duration of the call and removed afterwards.
    EXPECT_EQ(reg.Knf(QStringLiteral("TEST"), QStringLiteral("W_TRAKCIE")), QVariant(QStringLiteral("TEST_MODUL")));
    EXPECT_FALSE(rejestracjaTrwa(reg));
    EXPECT_FALSE(wpisy().join(u'\n').contains(QStringLiteral("ERROR")));

    auto *modul = dynamic_cast<TvynModul *>(reg.Obj(QStringLiteral("TvynModul"), QStringLiteral("TEST_MODUL")));
    ASSERT_NE(modul, nullptr);
    // The library gave "1.4"; the missing parts of the version are filled with zeros.
    EXPECT_EQ(modul->getWersja().AsString(), QStringLiteral("1.4.0.0"));
    EXPECT_EQ(modul->Parametry.Val(QStringLiteral("_@MODUL")), QVariant(QStringLiteral("TEST_MODUL")));
    TvynObject *akcja = reg.Obj(QStringLiteral("TvynAction"), QStringLiteral("TEST_MODUL::AKCJA"));
    ASSERT_NE(akcja, nullptr);
    // The library never sets _@MODUL on its action, so the tag comes from the registry.
    EXPECT_EQ(akcja->Parametry.Val(QStringLiteral("_@MODUL")), QVariant(QStringLiteral("TEST_MODUL")));

    TvynParametry p;
    // Runs code that lives in the library, so the library has to stay loaded after MdlReg returns.
    EXPECT_EQ(reg.Exe(QStringLiteral("TEST_MODUL::AKCJA"), &p), QVariant(5));
    EXPECT_EQ(p.Val(QStringLiteral("_RESULT")), QVariant(QStringLiteral("z modułu")));
    EXPECT_TRUE(zaladowana(QStringLiteral("core_mdl_rejestruje.so")));
}

TEST_F(MdlReg, FailuresAreLoggedAndLibrariesStayLoaded)
{
    QTemporaryDir katalog;
    // An existing file that is no library gets past the search and fails only on loading. Its path
    // is absolute, so it is not looked for beside the program.
    const QString nieBiblioteka = katalog.filePath(QStringLiteral("tekst.so"));
    QFile plik(nieBiblioteka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("to nie jest biblioteka\n");
    // Closed before use so that the text is really on disk when MdlReg opens the file.
    plik.close();

    struct Przypadek
    {
        QString plik;
        QString modul;
        QStringList linie;
    };
    const QString nieudana = QStringLiteral("ERROR | Nieudana rejestracja modułu ");
    // Each row fails one stage later: no file, not loadable, no registration function, false
    // returned, exception thrown. The last two use the same library, which throws when the module
    // is named WYJATEK. Both leave the line of the action registered before the failure.
    const std::vector<Przypadek> przypadki = {
        {QStringLiteral("brak.so"), QStringLiteral("M1"), {nieudana + "M1. Nie odnaleziono biblioteki brak.so."}},
        {nieBiblioteka,
         QStringLiteral("M2"),
         {nieudana + "M2. Nie udało się załadować biblioteki " + nieBiblioteka + "."}},
        {QStringLiteral("core_mdl_bez_eksportu.so"),
         QStringLiteral("M3"),
         {nieudana + "M3. Nie odnaleziono funkcji rejestrującej w bibliotece core_mdl_bez_eksportu.so."}},
        {QStringLiteral("core_mdl_odmawia.so"),
         QStringLiteral("M4"),
         {"DEBUG | Zarejestrowano obiekt klasy TvynAction o nazwie M4::PRZED",
          nieudana + "M4. Funkcja rejestrująca biblioteki core_mdl_odmawia.so zakończyła się błędem."}},
        {QStringLiteral("core_mdl_odmawia.so"),
         QStringLiteral("WYJATEK"),
         {"DEBUG | Zarejestrowano obiekt klasy TvynAction o nazwie WYJATEK::PRZED",
          "ERROR | [IF->MdlReg] Funkcja rejestrująca biblioteki core_mdl_odmawia.so zakończyła się wyjątkiem: "
          "awaria rejestracji",
          nieudana + "WYJATEK. Funkcja rejestrująca biblioteki core_mdl_odmawia.so zakończyła się błędem."}},
    };
    for (const Przypadek &przypadek : przypadki) {
        SCOPED_TRACE(qPrintable(przypadek.modul));
        wyczysc();
        reg.MdlReg(przypadek.plik, przypadek.modul);
        EXPECT_EQ(wpisy(), przypadek.linie);
        // The mark must go after each failure, the exception included, or objects registered later
        // would be tagged with the failed module.
        EXPECT_FALSE(rejestracjaTrwa(reg));
    }
    // What a failed registration registered stays, tagged with its module.
    TvynObject *przed = reg.Obj(QStringLiteral("TvynAction"), QStringLiteral("M4::PRZED"));
    ASSERT_NE(przed, nullptr);
    EXPECT_EQ(przed->Parametry.Val(QStringLiteral("_@MODUL")), QVariant(QStringLiteral("M4")));
    EXPECT_TRUE(zaladowana(QStringLiteral("core_mdl_bez_eksportu.so")));
    // The code of M4::PRZED, still in the registry, is in this library, so unloading it would
    // leave an object whose methods are gone.
    EXPECT_TRUE(zaladowana(QStringLiteral("core_mdl_odmawia.so")));
}

// A loadable library under a name the program folder lacks, in the current directory: a relative
// name is never looked up there.
TEST_F(MdlReg, RelativeNameIsNotSearchedInTheCurrentDirectory)
{
    const QString nazwa = QStringLiteral("tylko_w_biezacym.so");
    // If the program folder had a file of this name, it would be found there and the test would
    // show nothing.
    ASSERT_FALSE(QFileInfo::exists(vyn::rtl::programFolder() + u'/' + nazwa));
    QTemporaryDir katalog;
    // A copy of a library that does load, so the failure can come only from the search and not
    // from the file.
    ASSERT_TRUE(
        QFile::copy(vyn::rtl::programFolder() + QStringLiteral("/core_mdl_rejestruje.so"), katalog.filePath(nazwa)));
    const QString poprzedni = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(katalog.path()));
    wyczysc();
    reg.MdlReg(nazwa, QStringLiteral("Z_BIEZACEGO"));
    // Taken before the lookups at the end, which may log errors of their own. The directory is
    // restored before the results are checked, so a failed check cannot leave later tests in a
    // deleted folder.
    const QStringList linie = wpisy();
    ASSERT_TRUE(QDir::setCurrent(poprzedni));

    EXPECT_EQ(linie,
              QStringList{"ERROR | Nieudana rejestracja modułu Z_BIEZACEGO. Nie odnaleziono biblioteki "
                          "tylko_w_biezacym.so."});
    EXPECT_EQ(reg.Obj(QStringLiteral("TvynModul"), QStringLiteral("Z_BIEZACEGO")), nullptr);
    // The library's function would have stored its module name here, so this confirms that it did
    // not run.
    EXPECT_NE(reg.Knf(QStringLiteral("TEST"), QStringLiteral("NAZWA")), QVariant(QStringLiteral("Z_BIEZACEGO")));
}

}   // namespace
