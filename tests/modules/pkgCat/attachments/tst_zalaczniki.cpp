// SPDX-License-Identifier: GPL-3.0-or-later
// The attachment logic: adding (header, version, content), the edit form's outcome, versions,
// deleting, and writing the stored files back to disk.

#include "ZlcTestSupport.h"

#include <gtest/gtest.h>

using namespace zlc_test;

namespace {

// Counts the complete table, whatever record the versions belong to. Rows of other tests may be
// there too, so callers take the count before an operation and compare it afterwards instead of
// expecting a fixed number.
int ileWersji()
{
    return ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI"));
}
int ileNaglowkow()
{
    return ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI"));
}
// Reads the binaries database, not the main one that holds versions and headers. A leftover
// content row would not show in the other two counts, so it needs its own check.
int ileTresci()
{
    return ileBin(QStringLiteral("SELECT COUNT(*) FROM BINARIA"));
}

}   // namespace

// The helper dodaj fills in whichever owner key a case leaves out, so each row spoils exactly one:
// {"MI", "0"} runs with record 77 and gives -1, {"ID_REKORDU", "0"} runs with a valid MI and gives
// -2.
TEST_F(Zalaczniki, DodajZalacznikRefusesAMissingOwnerBeforeAnyDialogOrRow)
{
    const int wersje = ileWersji(), naglowki = ileNaglowkow();
    // A readable file is ready as the dialog's answer. If the owner check came too late, the add
    // would succeed and show up in the recorded dialogs and the counts.
    odpowiedz = plik(QStringLiteral("a.txt"));
    const struct
    {
        TAppMapa p;
        int wynik;
    } przypadki[] = {
        {{{"MI", "0"}}, -1},         {{{"MI", ""}}, -1},         {{{"MI", "x"}}, -1},
        {{{"ID_REKORDU", "0"}}, -2}, {{{"ID_REKORDU", ""}}, -2}, {{{"ID_REKORDU", "x"}}, -2},
    };
    for (const auto &c : przypadki)
        EXPECT_EQ(dodaj(c.p), c.wynik) << AppLog::MapDebug(&c.p).toStdString();
    // Calls the operation directly, because dodaj would supply the missing MI. An absent key gives
    // the same -1 as an invalid one.
    TAppMapa bezMi{{QStringLiteral("ID_REKORDU"), QStringLiteral("5")}};
    EXPECT_EQ(zlc().Operacja(LogZlc::opDodajZalacznik, &bezMi, nullptr, 0, nullptr), -1);
    EXPECT_TRUE(dialogi.empty());
    EXPECT_EQ(ileWersji(), wersje);
    EXPECT_EQ(ileNaglowkow(), naglowki);
}

// Covers both sources of the file: an existing _FILE_NAME is taken as it is, while a name that
// does not exist leads to the dialog.
TEST_F(Zalaczniki, ANamedFileTakesNoDialogAndAPickedOneItsFormatByExtension)
{
    const QString nazwany = plik(QStringLiteral("nazwany.png"));
    const int id = dodaj({{QStringLiteral("_FILE_NAME"), nazwany}});
    ASSERT_GT(id, 0);
    EXPECT_TRUE(dialogi.empty());
    // The extension is png, yet the format is 0: a named file does not get its format from the
    // extension. The same extension picked in the dialog gives 4 below.
    EXPECT_EQ(kolumna(id, "FORMAT"), QStringLiteral("0"));
    EXPECT_EQ(wartoscBin(QStringLiteral("SELECT FORMAT FROM BINARIA WHERE ID = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(wartoscBin(QStringLiteral("SELECT DANE FROM BINARIA WHERE ID = %1").arg(id)).toByteArray(),
              QByteArray("zawartość"));
    EXPECT_EQ(kolumna(id, "FK_UZT"), AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID")));
    // The size is in bytes, not letters: the nine letters of the content take 11 bytes in UTF-8,
    // since ś and ć need two each.
    EXPECT_EQ(kolumna(id, "ROZMIAR_PLIKU"), QString::number(QByteArray("zawartość").size()));
    // The owner is read from the header row that the version points to; 77 is the record dodaj
    // fills in by default.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT N.MI || '/' || N.ID_REKORDU FROM ZALACZNIKI Z JOIN ZALACZNIKI_NAGLOWKI "
                                     "N ON N.ID = Z.FK_ZLC_ZNG WHERE Z.ID = %1")
                          .arg(id)),
              QStringLiteral("%1/77").arg(IDX("MI_PRD")));

    // Upper and lower case are treated alike (b.JPG gives 5 as a.jpeg does). A missing or unlisted
    // extension gets 1, the same as bmp.
    const struct
    {
        const char *nazwa;
        const char *format;
    } przypadki[] = {{"a.jpeg", "5"}, {"b.JPG", "5"}, {"a.PNG", "4"}, {"a.wmf", "3"}, {"a.emf", "3"},
                     {"a.ico", "2"},  {"a.bmp", "1"}, {"a", "1"},     {"a.txt", "1"}};
    for (const auto &c : przypadki) {
        // The recorder keeps requests across the loop, so it is emptied to let the size check
        // count this case alone.
        dialogi.clear();
        odpowiedz = plik(QLatin1String(c.nazwa));
        // No brak.txt is ever created in the folder, so the name cannot be used and the dialog's
        // answer becomes the attachment.
        const int n = dodaj({{QStringLiteral("_FILE_NAME"), katalog.filePath(QStringLiteral("brak.txt"))},
                             {QStringLiteral("_JPEG_FILTER"), QStringLiteral("1")}});
        ASSERT_GT(n, 0) << c.nazwa;
        ASSERT_EQ(dialogi.size(), 1U) << c.nazwa;
        EXPECT_EQ(dialogi[0].mode, vyn::rtl::FileDialogRequest::Mode::Open);
        EXPECT_EQ(dialogi[0].folder, AppIF->AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")));
        EXPECT_EQ(dialogi[0].filter, QStringLiteral("Pliki graficzne (*.bmp *.jpg *.jpeg *.png *.ico *.wmf *.emf)"));
        EXPECT_EQ(kolumna(n, "FORMAT"), QLatin1String(c.format)) << c.nazwa;
        // The format is stored twice, with the version and with the content in the other database,
        // and both must agree.
        EXPECT_EQ(wartoscBin(QStringLiteral("SELECT FORMAT FROM BINARIA WHERE ID = %1").arg(n)).toString(),
                  QLatin1String(c.format));
    }
    // Without the picture filter the dialog offers every file; a cancelled one adds nothing.
    dialogi.clear();
    odpowiedz.clear();
    const int wersje = ileWersji();
    // The -1 comes from the cancelled dialog, not from the owner check, because dodaj has filled
    // in both owner keys.
    EXPECT_EQ(dodaj({}), -1);
    ASSERT_EQ(dialogi.size(), 1U);
    EXPECT_TRUE(dialogi[0].filter.isEmpty());
    EXPECT_EQ(ileWersji(), wersje);
}

// Contrasts an ordinary attachment, whose names are fitted to their columns and whose bytes go to
// the binaries database, with a layout, whose text stays in the version row.
TEST_F(Zalaczniki, NamesAreCutToTheirColumnsAndALayoutKeepsItsTextWithoutContent)
{
    const QString dluga = QString(36, QLatin1Char('n')) + QStringLiteral(".txt");   // 40 characters
    const int id = dodaj({{QStringLiteral("_FILE_NAME"), plik(dluga)}});
    ASSERT_GT(id, 0);
    // Of the 40 characters KOD keeps the first 35, all of them "n", so the extension is lost
    // there. OPIS and NAZWA_PLIKU hold the full name.
    EXPECT_EQ(kolumna(id, "KOD"), dluga.left(35));
    EXPECT_EQ(kolumna(id, "OPIS"), dluga);
    EXPECT_EQ(kolumna(id, "NAZWA_PLIKU"), dluga);
    EXPECT_EQ(kolumna(id, "NOWY"), QStringLiteral("0"));

    const QString ini = plik(QStringLiteral("uklad.ini"), "[Widok]\nKolumny=3\n");
    const int tresci = ileTresci();
    // In the map PLIK_INI is a flag with the value 1; in the table the column of that name
    // receives the file's text.
    const int uklad = dodaj({{QStringLiteral("_FILE_NAME"), ini},
                             {QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("1")},
                             {QStringLiteral("PLIK_INI"), QStringLiteral("1")},
                             {QStringLiteral("PREZENTACJA"), QStringLiteral("Zestaw A")},
                             {QStringLiteral("MODEL"), QStringLiteral("M1")}});
    ASSERT_GT(uklad, 0);
    // An empty and a null QString compare equal, so this accepts either an empty or a null column.
    EXPECT_EQ(kolumna(uklad, "KOD"), QString());
    EXPECT_EQ(kolumna(uklad, "OPIS"), QString());
    EXPECT_EQ(kolumna(uklad, "NAZWA_PLIKU"), QStringLiteral("uklad.ini"));
    EXPECT_EQ(kolumna(uklad, "PLIK_INI"), QStringLiteral("[Widok]\nKolumny=3\n"));
    EXPECT_EQ(kolumna(uklad, "PREZENTACJA"), QStringLiteral("Zestaw A"));
    EXPECT_EQ(kolumna(uklad, "MODEL"), QStringLiteral("M1"));
    EXPECT_EQ(ileTresci(), tresci);

    // A layout whose text file cannot be read adds nothing; an empty one stays a layout.
    const int wersje = ileWersji();
    // The scripted dialog answer is still empty here, so even a dialog could not supply another
    // file.
    EXPECT_EQ(dodaj({{QStringLiteral("_FILE_NAME"), katalog.filePath(QStringLiteral("brak.ini"))},
                     {QStringLiteral("PLIK_INI"), QStringLiteral("1")}}),
              -1);
    EXPECT_EQ(ileWersji(), wersje);
    // The empty text must not turn the file into an ordinary attachment, which would add a content
    // row; the count after it rules that out.
    const int pusty = dodaj({{QStringLiteral("_FILE_NAME"), plik(QStringLiteral("pusty.ini"), QByteArray())},
                             {QStringLiteral("PLIK_INI"), QStringLiteral("1")}});
    ASSERT_GT(pusty, 0);
    EXPECT_EQ(ileTresci(), tresci);
}

// The failure comes when the file is read, after the owner and the file have been accepted, so
// neither a version nor a header may stay behind.
TEST_F(Zalaczniki, AFileThatCannotBeStoredLeavesNoVersionAndSaysSo)
{
    const int wersje = ileWersji(), naglowki = ileNaglowkow();
    odpowiedz = katalog.path();   // a folder: nothing to read
    // An unreadable file gives 0 and a message, unlike the -1 of a cancelled dialog.
    EXPECT_EQ(dodaj({}), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie udało się otworzyć pliku."));
    EXPECT_EQ(ileWersji(), wersje);
    EXPECT_EQ(ileNaglowkow(), naglowki);
}

// Calls Dodaj, which puts the edit form after the add. The three rounds are: no form wanted, form
// confirmed, form cancelled.
TEST_F(Zalaczniki, DodajOpensTheFormAndACancelledOneLeavesNothing)
{
    TAppMapa p{{QStringLiteral("MI"), QString::number(IDX("MI_PRD"))},
               {QStringLiteral("ID_REKORDU"), QStringLiteral("78")},
               {QStringLiteral("_FILE_NAME"), plik(QStringLiteral("bez_formy.txt"))},
               {QStringLiteral("_NO_EDIT_FORM"), QStringLiteral("1")}};
    TAppMapa w;
    const int bezFormy = zlc().Dodaj(&p, &w, nullptr);
    EXPECT_GT(bezFormy, 0);
    EXPECT_TRUE(formularze.empty());

    // Confirmed: the form got the key in edit mode and the layout keys with their defaults.
    p.erase(QStringLiteral("_NO_EDIT_FORM"));
    // With wynikFormularza at -1 the scripted form returns the key it was given, which counts as
    // confirmed.
    const int potwierdzony = zlc().Dodaj(&p, &w, nullptr);
    ASSERT_GT(potwierdzony, 0);
    ASSERT_EQ(formularze.size(), 1U);
    EXPECT_TRUE(formularze[0].edycja);
    EXPECT_EQ(formularze[0].id, QString::number(potwierdzony));
    // Compares the complete map, so the owner and file keys of the add must not reach the form,
    // and both layout keys must be there although the caller gave neither.
    EXPECT_EQ(formularze[0].params,
              (TAppMapa{{QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("0")},
                        {QStringLiteral("NOWY_UKLAD"), QStringLiteral("1")}}));

    // Cancelled: no version, content or header of it is left, and the record's real attachment is
    // the one UsunZalacznik then finds.
    const int wersje = ileWersji(), naglowki = ileNaglowkow(), tresci = ileTresci();
    // From now on the form returns 0, its cancelled result. The rows already exist when the form
    // opens, so Dodaj has to take them out again.
    wynikFormularza = 0;
    EXPECT_EQ(zlc().Dodaj(&p, &w, nullptr), 0);
    EXPECT_EQ(ileWersji(), wersje);
    EXPECT_EQ(ileNaglowkow(), naglowki);
    EXPECT_EQ(ileTresci(), tresci);
}

// Sends a large content into the binaries database and back to disk, then compares the two files
// by hash.
TEST_F(Zalaczniki, AFiftyMegabyteFileComesBackByteIdentical)
{
    QByteArray duzy(50 * 1024 * 1024, Qt::Uninitialized);
    // Since 131 is odd, the first term alone repeats every 256 bytes. The second adds one more
    // after each 4099 bytes, so lost, repeated or swapped blocks change the result. Byte 1 is 131,
    // byte 2 is 262 & 255 = 6, and byte 4099 is 138 instead of 137.
    for (qsizetype i = 0; i < duzy.size(); ++i)
        duzy[i] = char((i * 131 + i / 4099) & 0xff);
    const QString zrodlo = plik(QStringLiteral("duzy.bin"), duzy);
    TAppMapa p{{QStringLiteral("MI"), QString::number(IDX("MI_PRD"))},
               {QStringLiteral("ID_REKORDU"), QStringLiteral("79")},
               {QStringLiteral("_FILE_NAME"), zrodlo},
               {QStringLiteral("_NO_EDIT_FORM"), QStringLiteral("1")}};
    TAppMapa w;
    const int id = zlc().Dodaj(&p, &w, nullptr);
    ASSERT_GT(id, 0);
    // The copy keeps the stored name duzy.bin, so it needs a folder of its own; next to the source
    // it would overwrite it and the file would be compared with itself.
    QDir(katalog.path()).mkdir(QStringLiteral("kopia"));
    TAppMapa zapis{{QStringLiteral("FILE_PATH"), katalog.filePath(QStringLiteral("kopia/"))}};
    EXPECT_EQ(zlc().Operacja(LogZlc::opZapiszBinJako, &zapis, nullptr, id, nullptr), id);
    EXPECT_TRUE(dialogi.empty());
    // A missing copy gives an empty hash, which differs from the source's 32 bytes. Comparing
    // hashes also keeps a failure message from printing 50 MB.
    EXPECT_EQ(skrot(katalog.filePath(QStringLiteral("kopia/duzy.bin"))), skrot(zrodlo));
}

// Builds a chain of three versions, each made from the one before, then deletes through the middle
// one.
TEST_F(Zalaczniki, ANewVersionCopiesItsSourceAndContentAndBecomesTheNewest)
{
    const int id = dodaj({{QStringLiteral("_FILE_NAME"), plik(QStringLiteral("wersja.txt"), "pierwsza")}});
    ASSERT_GT(id, 0);
    // Gives the source recognisable values before the copy, so a column that is not carried over
    // shows up as a difference. Owner 0 prepares the case where the owner must be left out.
    cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET STATUS = 1, ZLC_PRYWATNY = 1, FK_ZLC_UZT_WLASCICIEL = 0, "
                                     "PREZENTACJA = 'P', MODEL = 'M' WHERE ID = %1")
                          .arg(id));
    // The operation takes the source version as its key argument and needs no parameter map.
    const int nowa = zlc().Operacja(LogZlc::opUtworzNowaWersjeZalacznika, nullptr, nullptr, id, nullptr);
    ASSERT_GT(nowa, id);
    for (const char *k :
         {"FK_ZLC_ZNG", "FK_UZT", "STATUS", "KOD", "OPIS", "ROZMIAR_PLIKU", "NAZWA_PLIKU", "ZDJECIE_ASORTYMENTU",
          "NOWY", "FORMAT", "ZLC_PRYWATNY", "PREZENTACJA", "MODEL", "MI", "ID_REKORDU"})
        EXPECT_EQ(kolumna(nowa, k), kolumna(id, k)) << k;
    EXPECT_EQ(kolumna(nowa, "FK_ZLC_UZT_WLASCICIEL"), QString());   // an owner below 1 is not copied
    EXPECT_EQ(kolumna(nowa, "WERSJA"), QStringLiteral("2"));
    // The mark moves: the new version gets 1 and its source falls to 0, so the two never both
    // count as newest.
    EXPECT_EQ(kolumna(nowa, "NAJNOWSZY"), QStringLiteral("1"));
    EXPECT_EQ(kolumna(id, "NAJNOWSZY"), QStringLiteral("0"));
    // Content is stored under the version's own key, so the new version must have its own row with
    // the same bytes.
    EXPECT_EQ(wartoscBin(QStringLiteral("SELECT DANE FROM BINARIA WHERE ID = %1").arg(nowa)).toByteArray(),
              QByteArray("pierwsza"));
    EXPECT_EQ(wartoscBin(QStringLiteral("SELECT MI || '/' || ID_REKORDU FROM BINARIA WHERE ID = %1").arg(nowa)),
              QStringLiteral("%1/77").arg(IDX("MI_PRD")));

    // An owner of 1 or more goes along.
    cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET FK_ZLC_UZT_WLASCICIEL = 1 WHERE ID = %1").arg(nowa));
    const int trzecia = zlc().Operacja(LogZlc::opUtworzNowaWersjeZalacznika, nullptr, nullptr, nowa, nullptr);
    ASSERT_GT(trzecia, 0);
    EXPECT_EQ(kolumna(trzecia, "FK_ZLC_UZT_WLASCICIEL"), QStringLiteral("1"));

    // Deleting any version removes the whole attachment.
    const QString naglowek = kolumna(id, "FK_ZLC_ZNG");
    EXPECT_EQ(zlc().Usun(QString::number(nowa), nullptr), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE FK_ZLC_ZNG = %1").arg(naglowek)), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI WHERE ID = %1").arg(naglowek)), 0);
    // The contents lie in the other database, so their removal is checked separately, for all
    // three versions.
    EXPECT_EQ(
        ileBin(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID IN (%1, %2, %3)").arg(id).arg(nowa).arg(trzecia)),
        0);
}

// Deletes by owner instead of by attachment key: MI and ID_REKORDU together name the record.
TEST_F(Zalaczniki, UsunZalacznikDeletesTheRecordsAttachmentAndNeedsBothKeys)
{
    // Uses record 90 instead of the default 77, under which other tests add attachments; the later
    // count can then fall by exactly one.
    const int id = dodaj({{QStringLiteral("ID_REKORDU"), QStringLiteral("90")},
                          {QStringLiteral("_FILE_NAME"), plik(QStringLiteral("usun.txt"))}});
    ASSERT_GT(id, 0);
    const int wersje = ileWersji();
    // Each map lacks one of the two keys. Both must be refused with 0 and the message, and the
    // count after the loop shows nothing was deleted on half an owner.
    for (TAppMapa p : {TAppMapa{{QStringLiteral("ID_REKORDU"), QStringLiteral("90")}},
                       TAppMapa{{QStringLiteral("MI"), QString::number(IDX("MI_PRD"))}}}) {
        EXPECT_EQ(zlc().Operacja(LogZlc::opUsunZalacznik, &p, nullptr, 0, nullptr), 0);
        EXPECT_EQ(komunikaty.lastText(),
                  QStringLiteral("Brak jednego z wymaganych parametrów ( LogZlc::UsunZalacznik )"));
    }
    EXPECT_EQ(ileWersji(), wersje);
    TAppMapa p{{QStringLiteral("MI"), QString::number(IDX("MI_PRD"))},
               {QStringLiteral("ID_REKORDU"), QStringLiteral("90")}};
    EXPECT_EQ(zlc().Operacja(LogZlc::opUsunZalacznik, &p, nullptr, 0, nullptr), 1);
    EXPECT_EQ(ileWersji(), wersje - 1);
    EXPECT_EQ(ileBin(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID = %1").arg(id)), 0);
    EXPECT_EQ(zlc().Operacja(LogZlc::opUsunZalacznik, &p, nullptr, 0, nullptr), 0);   // nothing left
}

// Follows the target path through its three sources: a given FILE_PATH, the save dialog, and
// stored names that try to climb out of the folder.
TEST_F(Zalaczniki, FilesAreWrittenOnlyIntoTheirFolder)
{
    const int id = dodaj({{QStringLiteral("_FILE_NAME"), plik(QStringLiteral("dysk.txt"), "na dysk")}});
    ASSERT_GT(id, 0);
    QDir(katalog.path()).mkpath(QStringLiteral("cel/glebiej"));

    // FILE_PATH with its separator is the folder; without it the name is joined unchanged.
    TAppMapa p{{QStringLiteral("FILE_PATH"), katalog.filePath(QStringLiteral("cel/"))}};
    EXPECT_EQ(zlc().Operacja(LogZlc::opZapiszBinJako, &p, nullptr, id, nullptr), id);
    EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("cel/dysk.txt"))));
    // FILE_PATH and the stored name are simply joined: "cel/przed_" and "dysk.txt" give
    // "cel/przed_dysk.txt", so a path without its separator acts as a name prefix.
    p[QStringLiteral("FILE_PATH")] = katalog.filePath(QStringLiteral("cel/przed_"));
    EXPECT_EQ(zlc().Operacja(LogZlc::opZapiszBinJako, &p, nullptr, id, nullptr), id);
    EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("cel/przed_dysk.txt"))));
    EXPECT_TRUE(dialogi.empty());

    // Through the save dialog: the stored name proposed, the JPEG filter on request; cancelled: 0.
    odpowiedz = katalog.filePath(QStringLiteral("cel/wybrany.txt"));
    TAppMapa jpg{{QStringLiteral("_JPEG_FILTER"), QStringLiteral("1")}};
    // This map has no FILE_PATH, which is what brings up the save dialog.
    EXPECT_EQ(zlc().Operacja(LogZlc::opZapiszBinJako, &jpg, nullptr, id, nullptr), id);
    ASSERT_EQ(dialogi.size(), 1U);
    EXPECT_EQ(dialogi[0].mode, vyn::rtl::FileDialogRequest::Mode::Save);
    EXPECT_TRUE(dialogi[0].confirmOverwrite);
    EXPECT_EQ(dialogi[0].fileName, QStringLiteral("dysk.txt"));
    EXPECT_EQ(dialogi[0].filter, QStringLiteral("Plik JPG (*.jpg *.jpeg)"));
    EXPECT_TRUE(QFile::exists(odpowiedz));
    odpowiedz.clear();
    // A null parameter map is accepted and also leads to the dialog; the empty answer cancels it.
    EXPECT_EQ(zlc().Operacja(LogZlc::opZapiszBinJako, nullptr, nullptr, id, nullptr), 0);

    // A stored name with folders, or none at all, never leaves the folder.
    const struct
    {
        const char *nazwa;
        QString plik;
    } przypadki[] = {{"../../x.txt", QStringLiteral("x.txt")},
                     {"/etc/x2", QStringLiteral("x2")},
                     {"..\\..\\y.txt", QStringLiteral("y.txt")},
                     {"..", QString::number(id)},
                     {"", QString::number(id)}};
    for (const auto &c : przypadki) {
        cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET NAZWA_PLIKU = '%1' WHERE ID = %2")
                              .arg(QLatin1String(c.nazwa))
                              .arg(id));
        // The target lies two levels below the test folder, so "../../x.txt", if followed, would
        // land at x.txt directly in that folder, the place checked after the loop.
        TAppMapa g{{QStringLiteral("FILE_PATH"), katalog.filePath(QStringLiteral("cel/glebiej/"))}};
        EXPECT_EQ(zlc().Operacja(LogZlc::opZapiszBinJako, &g, nullptr, id, nullptr), id) << c.nazwa;
        EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("cel/glebiej/") + c.plik))) << c.nazwa;
    }
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("x.txt"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/etc/x2")));
    // Five cases leave four files: x.txt, x2, y.txt and one named by the key, which the last two
    // cases share.
    EXPECT_EQ(QDir(katalog.filePath(QStringLiteral("cel/glebiej"))).entryList(QDir::Files).size(), 4);
}

// Writes the content under its stored name into the configured temporary folder and passes that
// path to the shell, which the fixture replaces with a recorder.
TEST_F(Zalaczniki, ZapiszBinIOtworzOverwritesInTheTemporaryFolderAndOpensIt)
{
    const int id = dodaj({{QStringLiteral("_FILE_NAME"), plik(QStringLiteral("otworz.txt"), "nowa treść")}});
    ASSERT_GT(id, 0);
    const QString folder = AppIF->AppConst->Const(QStringLiteral("KATALOG_TYMCZASOWY_ZALACZNIKOW"));
    ASSERT_FALSE(folder.isEmpty());
    QDir().mkpath(folder);
    const QString cel = QDir(folder).filePath(QStringLiteral("otworz.txt"));
    {
        // The old file is longer than the new content, so writing without truncating would leave
        // its tail behind and the comparison below would fail. The inner block closes the file
        // before the operation runs.
        QFile stary(cel);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stara treść, dłuższa niż nowa");
    }
    EXPECT_EQ(zlc().Operacja(LogZlc::opZapiszBinIOtworz, nullptr, nullptr, id, nullptr), id);
    ASSERT_EQ(otwarte.size(), 1U);
    EXPECT_EQ(otwarte[0], cel);
    QFile zapisany(cel);
    ASSERT_TRUE(zapisany.open(QIODevice::ReadOnly));
    EXPECT_EQ(zapisany.readAll(), QByteArray("nowa treść"));
    // Closed before the folder is removed, since some platforms refuse to delete an open file.
    zapisany.close();

    // A temporary folder that cannot be made: a file stands in its place.
    QDir(folder).removeRecursively();
    // Drops a trailing separator, so that the path can name a plain file.
    const QString bezUkosnika = QDir::cleanPath(folder);
    {
        // An empty file now holds the folder's name, so the directory cannot be created and the
        // operation must give 0.
        QFile zawada(bezUkosnika);
        ASSERT_TRUE(zawada.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(zlc().Operacja(LogZlc::opZapiszBinIOtworz, nullptr, nullptr, id, nullptr), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Katalog tymczasowy nie istnieje i nie udało się go utworzyć."));
    // Still the one opening from before: after the failure nothing was handed to the shell.
    EXPECT_EQ(otwarte.size(), 1U);
    // Clears the obstacle, otherwise later uses of the temporary folder would fail as well.
    QFile::remove(bezUkosnika);
}

// Replaces an ordinary attachment's bytes and a layout's text, each in the place where that kind
// is stored.
TEST_F(Zalaczniki, ZmienPlikZalacznikaReplacesTheContentAndKeepsItsOwner)
{
    // Picked through the dialog, so the png extension gives format 4, the value that must survive
    // the replacement.
    odpowiedz = plik(QStringLiteral("zdjecie.png"), "stare");
    TAppMapa p{{QStringLiteral("ZDJECIE_ASORTYMENTU"), QStringLiteral("1")}};
    const int id = dodaj(p);
    ASSERT_GT(id, 0);
    TAppMapa zmiana{{QStringLiteral("FILE_PATH"), plik(QStringLiteral("nowe.bin"), "nowe")}};
    EXPECT_EQ(zlc().Operacja(LogZlc::opZmienPlikZalacznika, &zmiana, nullptr, id, nullptr), id);
    EXPECT_EQ(wartoscBin(QStringLiteral("SELECT DANE FROM BINARIA WHERE ID = %1").arg(id)).toByteArray(),
              QByteArray("nowe"));
    // Expects owner, record 77, picture flag 1 and format 4 as before, although the new file ends
    // in .bin: the replacement changes the bytes and does not work out the format again.
    EXPECT_EQ(wartoscBin(QStringLiteral("SELECT MI || '/' || ID_REKORDU || '/' || ZDJECIE_ASORTYMENTU || '/' || "
                                        "FORMAT FROM BINARIA WHERE ID = %1")
                             .arg(id)),
              QStringLiteral("%1/77/1/4").arg(IDX("MI_PRD")));
    // A key without an attachment gives 0.
    EXPECT_EQ(zlc().Operacja(LogZlc::opZmienPlikZalacznika, &zmiana, nullptr, 999999, nullptr), 0);

    // A layout: the text of the file replaces PLIK_INI.
    const int uklad = dodaj({{QStringLiteral("_FILE_NAME"), plik(QStringLiteral("u.ini"), "[A]\n")},
                             {QStringLiteral("PLIK_INI"), QStringLiteral("1")},
                             {QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("1")}});
    ASSERT_GT(uklad, 0);
    // PLIK_INI marks the new file as layout text, so the assertion after the call looks in the
    // main table's column.
    TAppMapa nadpisz{{QStringLiteral("FILE_PATH"), plik(QStringLiteral("u2.ini"), "[B]\nx=1\n")},
                     {QStringLiteral("PLIK_INI"), QStringLiteral("1")}};
    EXPECT_GT(zlc().Operacja(LogZlc::opZmienPlikZalacznika, &nadpisz, nullptr, uklad, nullptr), 0);
    EXPECT_EQ(kolumna(uklad, "PLIK_INI"), QStringLiteral("[B]\nx=1\n"));
}

// The same row is opened with different owners, then once without the layout parameter.
TEST_F(Zalaczniki, ALayoutIsEditedOnlyByItsOwner)
{
    const int uklad = dodaj({{QStringLiteral("_FILE_NAME"), plik(QStringLiteral("w.ini"), "[A]\n")},
                             {QStringLiteral("PLIK_INI"), QStringLiteral("1")},
                             {QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("1")}});
    ASSERT_GT(uklad, 0);
    TAppMapa p{{QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("1")}};
    TAppMapa w;
    // Inserted into the SQL without quotes, so the first case sets a real null. A layout without
    // an owner is refused just like one owned by another user.
    for (const char *wlasciciel : {"NULL", "2"}) {
        cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET FK_ZLC_UZT_WLASCICIEL = %1 WHERE ID = %2")
                              .arg(QLatin1String(wlasciciel))
                              .arg(uklad));
        EXPECT_EQ(zlc().Edytuj(uklad, &p, &w, nullptr), 0) << wlasciciel;
        EXPECT_EQ(
            komunikaty.lastText(),
            QStringLiteral("Nie można edytować układu, ponieważ zalogowany użytkownik nie jest jego właścicielem."));
    }
    // The refusal has to come before the form is opened.
    EXPECT_TRUE(formularze.empty());
    cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET FK_ZLC_UZT_WLASCICIEL = 1 WHERE ID = %1").arg(uklad));
    // Owner 1 matches the logged-in user. The scripted form confirms, so Edytuj returns the
    // layout's key.
    EXPECT_EQ(zlc().Edytuj(uklad, &p, &w, nullptr), uklad);
    ASSERT_EQ(formularze.size(), 1U);
    EXPECT_EQ(formularze[0].params, p);
    // An ordinary attachment: no owner check.
    TAppMapa zwykly;
    // The row is still the layout and now has a foreign owner. It opens because the empty map
    // lacks ANALIZY_UKLADY: the check depends on the caller's parameter, not on what the row
    // contains.
    cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET FK_ZLC_UZT_WLASCICIEL = 2 WHERE ID = %1").arg(uklad));
    EXPECT_EQ(zlc().Edytuj(uklad, &zwykly, &w, nullptr), uklad);
}
