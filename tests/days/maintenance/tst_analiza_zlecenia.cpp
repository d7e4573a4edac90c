// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance manager's analyses of "Analizy i raporty": an executed service order whose activity
// costs 350,00 shows that planned cost on its print from "CMMS › Zlecenia" and in "Analiza kosztów i
// przestojów"; the weekly failure indicators print with their title and headers and export into the
// user's documents folder.
#include "AnalizyUtrzymania.h"
#include "RolaDnia.h"

#include "FileDialog.h"
#include "Paths.h"
#include "Report.h"
#include "uvynPrintingSystemTools.h"
#include "uxfmPivot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AnalizaZlecenia, KosztPlanowanyAnalizyJakNaWydrukuZlecenia)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    dzien::Kroki kto(true);
    // The order as its work left it: executed today, its one activity priced on its definition.
    kto.krok(dzien::administrator(), QStringLiteral("wykonane zlecenie"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO MASZYNY (KOD, NAZWA) VALUES ('UA-FREZARKA', 'Frezarka')")));
    const QString frezarka = dzien::zBazy(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = 'UA-FREZARKA'"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO DZIALANIA (KOD, OPIS, RODZAJ, KOSZT) VALUES "
                                              "('UA-WRZECIONO', 'Wymiana wrzeciona', 0, 350)")));
    const QString czynnosc = dzien::zBazy(QStringLiteral("SELECT ID FROM DZIALANIA WHERE KOD = 'UA-WRZECIONO'"));
    ASSERT_TRUE(
        dzien::wykonaj(QStringLiteral("INSERT INTO SERWIS (TYP, FK_SRW_MSZ, STATUS) VALUES (1, ?, 0)"), {frezarka}));
    const QString zlecenie =
        dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM SERWIS WHERE FK_SRW_MSZ = ?"), {frezarka});
    ASSERT_TRUE(dzien::wykonaj(
        QStringLiteral("INSERT INTO SERWIS_DZIALANIA (FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ) VALUES (?, ?, ?)"),
        {zlecenie, czynnosc, frezarka}));
    ASSERT_TRUE(dzien::wykonaj(
        QStringLiteral("UPDATE SERWIS SET STATUS = 2, DATA_WYKONANIA = CURRENT_TIMESTAMP WHERE ID = ?"), {zlecenie}));

    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("wydruk zlecenia"));
    TxfmListaBazowa *zlecenia = dzien::otworzListe({QStringLiteral("CMMS"), QStringLiteral("Zlecenia")});
    ASSERT_NE(zlecenia, nullptr);
    dzien::odswiezone(zlecenia);
    komunikaty.clear();
    const QString tekst = utrzymanie::wydrukZlecenia(zlecenia, zlecenie, QStringLiteral("utrzymanie_koszt_planowany"));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("Koszt planowany:\\s*350,00")))) << qPrintable(tekst);

    // The day's only executed order: the analysis's total is its planned cost.
    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("analiza kosztów i przestojów"));
    komunikaty.clear();
    EXPECT_EQ(utrzymanie::sumaAnalizy(QStringLiteral("60"), "TxfmDynPivot", "KOSZT_PLANOWANY"),
              QStringLiteral("350,00"));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
}

// "Wskaźniki awaryjności (tygodniowe)" printed from its "Drukuj": the title the analysis shows, the
// caption of its row field and of its column field; exported into the user's documents folder.
TEST(AnalizaZlecenia, WskaznikiDrukowaneZNaglowkamiIEksportowaneDoDokumentow)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    dzien::Kroki kto(true);
    // A failure of the lathe that stopped it for 90 minutes.
    kto.krok(dzien::administrator(), QStringLiteral("awaria z przestojem"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO MASZYNY (KOD, NAZWA) VALUES ('UA-TOKARKA', 'Tokarka')")));
    const QString tokarka = dzien::zBazy(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = 'UA-TOKARKA'"));
    ASSERT_TRUE(
        dzien::wykonaj(QStringLiteral("INSERT INTO SERWIS (TYP, FK_SRW_MSZ, STATUS) VALUES (0, ?, 0)"), {tokarka}));
    const QString awaria = dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM SERWIS WHERE FK_SRW_MSZ = ?"), {tokarka});
    ASSERT_TRUE(
        dzien::wykonaj(QStringLiteral("INSERT INTO SERWIS_PRZESTOJE (FK_SPS_SRW, DATA_OD, DATA_DO, RZECZYWISTY) "
                                      "VALUES (?, DATEADD(-120 MINUTE TO CURRENT_TIMESTAMP), "
                                      "DATEADD(-30 MINUTE TO CURRENT_TIMESTAMP), 1)"),
                       {awaria}));
    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("wskaźniki awaryjności"));
    komunikaty.clear();
    TxfmPivot *wskazniki = utrzymanie::analiza(QStringLiteral("61"), "TfmMszAnalizyPv");
    ASSERT_NE(wskazniki, nullptr);
    QString tekst;
    dzien::Okna podglad;
    podglad.krok(QStringLiteral("TvynPodgladWydruku"), [&](QWidget *o) {
        auto *okno = qobject_cast<TvynPodgladWydruku *>(o);
        ASSERT_NE(okno, nullptr);
        tekst = okno->raport().texts(0).join(u'\n');
        okno->reject();
    });
    podglad.przebieg(QStringLiteral("utrzymanie_wskazniki"),
                     [&] { EXPECT_TRUE(dzien::nacisnij(wskazniki, QStringLiteral("sbDrukujGrid"))); });
    EXPECT_EQ(podglad.okna().size(), 1) << qPrintable(podglad.okna().join(u'\n'));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    for (const char *s : {"ANALIZA OBIEKTÓW", "Kod obiektu", "Okres (Rok)", "UA-TOKARKA"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << qPrintable(tekst);

    // Its "Eksport › Eksportuj do XLS": the save dialog proposes the analysis in the user's documents,
    // the main window's status bar then says where the file went.
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("wskazniki.xlsx"));
    QString proponowany;
    const auto poprzedni = vyn::rtl::setFileDialogFunction([&](const vyn::rtl::FileDialogRequest &r) {
        proponowany = r.fileName;
        return plik;
    });
    EXPECT_TRUE(dzien::wybierz(wskazniki, QStringLiteral("Eksportuj do XLS")));
    vyn::rtl::setFileDialogFunction(poprzedni);
    EXPECT_EQ(QFileInfo(proponowany).absolutePath(), QDir(vyn::rtl::documentsFolder()).absolutePath());
    EXPECT_TRUE(proponowany.endsWith(QStringLiteral("ANALIZA OBIEKTÓW.xlsx"))) << qPrintable(proponowany);
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_EQ(dzien::okno().statusBar()->currentMessage(),
              QStringLiteral("Zapisano plik: ") + QDir::toNativeSeparators(plik));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
}

}   // namespace
