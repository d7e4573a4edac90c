// SPDX-License-Identifier: GPL-3.0-or-later
// The receivables' lists offscreen on the test program's database: the register of settlements with
// contractors (its fixed conditions, "Tylko nierozliczone", "Rozlicz" by right and currency and its
// run over the selection, the state pictures, the footer and the per-currency group sums, the
// settlements' tab) and the plain list under a document, under a contractor and as the chooser.

#include "DataSetModel.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "StlTestSupport.h"
#include "uLogRzr.h"
#include "uStlListy.h"
#include "uStlPomoc.h"
#include "ufmRzr2Fnn2Lst.h"
#include "ufmRzrKntLst.h"
#include "ufmRzrLst.h"
#include "uvynZakladki.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

using namespace stl_test;
namespace w = vyn::widgets;

namespace {

class StlListyRozrachunkow : public StlKontrahenta
{
protected:
    // The list of the identifier as its window or a master embeds it, with the parameters: with the
    // identifier's logic where one is registered (the contractor's register has none).
    template <class T>
    T *otworzListe(const char *mi, TAppMapa params)
    {
        const int n = AppIF->IConst(QLatin1String(mi));
        const int logika = AppIF->Logs.Exs(n) ? n : stl::kBezLogiki;
        return qobject_cast<T *>(AppIF->fmLista(n, logika, n, &params, &okno));
    }

    // The texts of a column over the grid's data rows, sorted.
    static QStringList kolumnaListy(const TxfmListaBazowa *l, const char *pole)
    {
        QStringList out;
        const int k = l->tvMain->columnIndex(QStringLiteral("tvMain") + QLatin1String(pole));
        for (int r = 0; r < l->tvMain->rowCount(); ++r)
            if (l->tvMain->isDataRow(r))
                out << l->tvMain->value(r, k).toString();
        out.sort();
        return out;
    }

    static void zaznacz(TxfmListaBazowa *l, const QStringList &kody)
    {
        l->tvMain->clearSelection();
        const int k = l->tvMain->columnIndex(QStringLiteral("tvMainDEW_KOD"));
        for (int r = 0; r < l->tvMain->rowCount(); ++r)
            if (kody.contains(l->tvMain->value(r, k).toString()))
                l->tvMain->selectRow(r, true);
    }

    // A receivable of the contractor due `termin` days from today with the tolerance; its number.
    QString naDzien(const char *numer, int termin, int zwloka, const char *wartosc = "100", int waluta = 1)
    {
        const QString kod = QLatin1String(numer) + u'-' + knt;
        const QString id = rozrachunek(knt, kod, wartosc, 1, waluta);
        wykonaj(QStringLiteral("UPDATE ROZRACHUNKI SET DEW_DATA_WYSTAWIENIA = DATEADD(-40 DAY TO CURRENT_DATE), "
                               "DEW_TERMIN_ZAPLATY = DATEADD(%1 DAY TO CURRENT_DATE), DOPUSZCZALNA_ZWLOKA = %2 "
                               "WHERE ID = %3")
                    .arg(termin)
                    .arg(zwloka)
                    .arg(id));
        return kod;
    }

    QString klucz(const QString &kod) const
    {
        return tekst(QStringLiteral("SELECT ID FROM ROZRACHUNKI WHERE DEW_KOD = '%1'").arg(kod));
    }

    QWidget okno;
};

// Under a contractor: no filter panel, the toggle down, only that contractor's open rows; the toggle
// released shows the settled one too. The state pictures by due date and tolerance, the footer's
// count and sums, the group sums per currency only.
TEST_F(StlListyRozrachunkow, RejestrKontrahentaStanyStopkaIGrupy)
{
    const QString przed = naDzien("PT", 5, 0, "1234.5");
    const QString wczoraj = naDzien("WCZ", -1, 0);
    const QString wTolerancji = naDzien("TOL", -3, 5);
    const QString rozliczony = naDzien("ROZ", -10, 0, "30");
    const QString eur = naDzien("EUR", 2, 0, "60", 2);
    wykonaj(rozliczenieSql(klucz(rozliczony), operacja(rkb, knt, "30"), "30"));
    const QString czesciowy = naDzien("CZE", 3, 0, "100");
    wykonaj(rozliczenieSql(klucz(czesciowy), operacja(rkb, knt, "40"), "40"));
    const QString inny = kontrahent(QStringLiteral("INNY-") + knt);
    rozrachunek(inny, QStringLiteral("OBCY-") + knt, "10");

    auto *l = otworzListe<TfmRzrKntLst>("MI_RZRKNT", {{QStringLiteral("FK_KNT"), knt}});
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->paFilters->isHidden());
    EXPECT_TRUE(l->btTylkoNierozliczone->isChecked());
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · LISTA ROZRACHUNKÓW Z KONTRAHENTAMI · "));
    EXPECT_EQ(kolumnaListy(l, "DEW_KOD"), (QStringList{czesciowy, eur, przed, wTolerancji, wczoraj}));
    EXPECT_EQ(l->pcDetails->tabText(l->pcDetails->indexOf(l->tsRozliczenia)), QStringLiteral("Rozliczenia"));

    l->btTylkoNierozliczone->click();
    EXPECT_FALSE(l->btTylkoNierozliczone->isChecked());
    ASSERT_EQ(kolumnaListy(l, "DEW_KOD").size(), 6);
    // Each row's state, and the picture and caption its column shows for it; the status in words
    // (the column shown) tells the row paid in part.
    const int kolor = l->tvMain->columnIndex(QStringLiteral("tvMainSTATUS_KOLOR"));
    const int kod = l->tvMain->columnIndex(QStringLiteral("tvMainDEW_KOD"));
    const int slownie = l->tvMain->columnIndex(QStringLiteral("tvMainSTATUS_TEXT"));
    ASSERT_EQ(l->tvMain->column(kolor).repositoryItem, QLatin1String(stl::kStatusKolor));
    EXPECT_TRUE(l->tvMain->isColumnVisible(slownie));
    EXPECT_FALSE(l->tvMain->isColumnVisible(l->tvMain->columnIndex(QStringLiteral("tvMainSTATUS"))));
    QMap<QString, int> stany;
    QMap<QString, QString> slowa;
    for (int r = 0; r < l->tvMain->rowCount(); ++r) {
        stany[l->tvMain->value(r, kod).toString()] = l->tvMain->value(r, kolor).toInt();
        slowa[l->tvMain->value(r, kod).toString()] = l->tvMain->value(r, slownie).toString().trimmed();
    }
    EXPECT_EQ(
        stany,
        (QMap<QString, int>{{przed, 0}, {eur, 0}, {czesciowy, 0}, {rozliczony, 1}, {wTolerancji, 2}, {wczoraj, 3}}));
    EXPECT_EQ(slowa,
              (QMap<QString, QString>{{przed, "Nierozliczono"},
                                      {eur, "Nierozliczono"},
                                      {czesciowy, "Częściowo"},
                                      {rozliczony, "Rozliczono"},
                                      {wTolerancji, "Nierozliczono"},
                                      {wczoraj, "Nierozliczono"}}));

    // The footer: the count under the number, the sums formatted.
    QCoreApplication::processEvents();
    l->tvMain->recalculateSummaries();
    const auto &stopka = l->tvMain->footerSummaries();
    ASSERT_GE(stopka.size(), 3u);
    EXPECT_EQ(stopka[0].column, QStringLiteral("tvMainDEW_KOD"));
    EXPECT_EQ(l->tvMain->footerText(0), QStringLiteral("6 pozycji"));
    QStringList sumy;
    for (std::size_t i = 1; i < stopka.size(); ++i)
        sumy << stopka[i].column + u'=' + stopka[i].format;
    EXPECT_EQ(sumy,
              (QStringList{"tvMainWALUTA_WARTOSC=# ##0.00", "tvMainNALEZNOSC_PLN=# ##0.00",
                           "tvMainZOBOWIAZANIE_PLN=# ##0.00", "tvMainSALDO_PLN=# ##0.00"}));

    // Group sums of the currency's amounts only while the currency groups first.
    const auto rodzajGrupy = [l](const char *pole) {
        for (const w::GroupSummaryItem &g : l->tvMain->groupSummaries())
            if (g.column == QStringLiteral("tvMain") + QLatin1String(pole))
                return g.kind;
        return w::SummaryKind::None;
    };
    const struct
    {
        const char *grupa;
        w::SummaryKind rodzaj;
    } grupy[] = {{"WLT_KOD", w::SummaryKind::Sum}, {"KNT_KOD", w::SummaryKind::None}, {"WLT_KOD", w::SummaryKind::Sum}};
    for (const auto &g : grupy) {
        SCOPED_TRACE(g.grupa);
        l->tvMain->clearGrouping();
        l->tvMain->setColumnGroupIndex(l->tvMain->columnIndex(QStringLiteral("tvMain") + QLatin1String(g.grupa)), 0);
        EXPECT_EQ(rodzajGrupy("NALEZNOSC"), g.rodzaj);
        EXPECT_EQ(rodzajGrupy("ZOBOWIAZANIE"), g.rodzaj);
        EXPECT_EQ(rodzajGrupy("NALEZNOSC_PLN"), w::SummaryKind::Sum);
    }
    delete l;
}

// "Rozlicz": shown by the cash right, hidden under a currency; nothing without a row; rows of two
// currencies refused; three open rows of the contractor settled by one operation, the list on the
// same current row.
TEST_F(StlListyRozrachunkow, RozliczZaznaczone)
{
    const struct
    {
        const char *nazwa;
        bool prawo;
        bool waluta;
        bool widoczny;
    } widocznosc[] = {
        {"z prawem", true, false, true},
        {"bez prawa", false, false, false},
        {"z prawem, pod walutą", true, true, false},
    };
    for (const auto &p : widocznosc) {
        SCOPED_TRACE(p.nazwa);
        prawa(p.prawo ? vyn::test::PrawaLogiki() : vyn::test::PrawaLogikiBez({QStringLiteral("UPR_FNN_EWD")}));
        TAppMapa params{{QStringLiteral("FK_KNT"), knt}};
        if (p.waluta)
            params[QStringLiteral("FK_WLT")] = QStringLiteral("1");
        auto *l = otworzListe<TfmRzrKntLst>("MI_RZRKNT", params);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(!l->sbRozlicz->isHidden(), p.widoczny);
        delete l;
    }

    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD"));
    ListaZastepcza raporty{"MI_RKBWYB"};
    raporty.wynik = rkb.toInt();
    FormularzZastepczy formularz{"MI_FNN"};
    formularz.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    // Opened under its own identifier, as the main window's item opens it.
    auto *l = otworzListe<TfmRzrKntLst>("MI_RZRKNT", {{QStringLiteral("FK_KNT"), knt}});
    ASSERT_NE(l, nullptr);
    // No rows: nothing.
    l->sbRozlicz->click();
    EXPECT_TRUE(fnn.wstawione.empty());
    EXPECT_TRUE(raporty.wywolania.empty());

    const QString a = naDzien("RA", 5, 0, "10"), b = naDzien("RB", 6, 0, "20"), c = naDzien("RC", 7, 0, "30");
    const QString e = naDzien("RE", 8, 0, "40", 2);
    l->Refresh(0);
    zaznacz(l, {a, e});
    komunikaty.clear();
    l->sbRozlicz->click();
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Zaznaczone do rozliczenia rozrachunki muszą mieć ten sam "
                                         "kierunek, kontrahenta, walutę oraz typ kursu!")});
    EXPECT_TRUE(fnn.wstawione.empty());

    // With the settled rows shown, the current row stays where it was.
    l->btTylkoNierozliczone->click();
    l->tvMain->locate(QStringLiteral("ID"), klucz(b).toInt());
    zaznacz(l, {a, b, c});
    l->sbRozlicz->click();
    EXPECT_EQ(fnn.wstawione.size(), 1u);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(DISTINCT P.FK_FNN) FROM ROZRACHUNKI_2_FINANSE P JOIN ROZRACHUNKI R "
                                    "ON R.ID = P.FK_RZR WHERE R.FK_KNT = ")
                     + knt),
              1);
    EXPECT_EQ(l->BiezaceId(), klucz(b).toInt());
    EXPECT_EQ(kolumnaListy(l, "STATUS"), (QStringList{"0", "1", "1", "1"}));
    // Settled, they leave the list of open rows.
    l->btTylkoNierozliczone->click();
    EXPECT_EQ(kolumnaListy(l, "DEW_KOD"), QStringList{e});
    delete l;
}

// The settlements' tab holds the list of the current receivable's settlements.
TEST_F(StlListyRozrachunkow, ZakladkaRozliczen)
{
    const QString kod = naDzien("ZR", 5, 0, "80");
    const QString op = operacja(rkb, knt, "25");
    wykonaj(rozliczenieSql(klucz(kod), op, "25"));
    auto *l = otworzListe<TfmRzrKntLst>("MI_RZRKNT", {{QStringLiteral("FK_KNT"), knt}});
    ASSERT_NE(l, nullptr);
    l->pcDetails->setCurrentWidget(l->tsRozliczenia);
    ASSERT_TRUE(l->Zakladki);
    auto *rozliczenia = qobject_cast<TfmRzr2Fnn2Lst *>(l->Zakladki->Lista(l->pcDetails->indexOf(l->tsRozliczenia)));
    ASSERT_NE(rozliczenia, nullptr);
    EXPECT_EQ(rozliczenia->MasterValue(), klucz(kod));
    EXPECT_EQ(kolumnaListy(rozliczenia, "FNN_KOD"), QStringList{QStringLiteral("OP/") + op});
    delete l;
}

// The plain list: under a document its open rows only, under a contractor and alone the settled
// ones too; as the chooser of a contractor and currency only theirs.
TEST_F(StlListyRozrachunkow, ListaRozrachunkowWedlugMiejsca)
{
    const QString dew = dokumentZPrzesylka(knt, QStringLiteral("LP") + knt);
    const auto dokumentu = [&](const char *numer, const char *wartosc) {
        const QString kod = QLatin1String(numer) + u'-' + knt;
        wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
               QStringLiteral("FK_DEW_, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, FK_TKR"),
               QStringLiteral("%1, 1, '%2', %3, 1, %4, 1, 1").arg(dew, kod, QLatin1String(wartosc), knt));
        return kod;
    };
    const QString otwarty = dokumentu("DO", "50");
    const QString rozliczony = dokumentu("DR", "20");
    wykonaj(rozliczenieSql(klucz(rozliczony), operacja(rkb, knt, "20"), "20"));
    const QString eur = naDzien("LE", 3, 0, "15", 2);
    const QString inny = kontrahent(QStringLiteral("LI-") + knt);
    rozrachunek(inny, QStringLiteral("LI-") + knt, "5");

    const struct
    {
        const char *nazwa;
        TAppMapa params;
        QStringList kody;
    } przypadki[] = {
        {"pod dokumentem",
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW_")},
          {QStringLiteral("_@FK_VALUE"), dew},
          {QStringLiteral("_@MASTER_MI"), QString::number(IDX("MI_DEW"))}},
         {otwarty}},
        {"pod kontrahentem",
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KNT")}, {QStringLiteral("_@FK_VALUE"), knt}},
         {otwarty, rozliczony, eur}},
        {"wybór kontrahenta w walucie", {{QStringLiteral("FK_KNT"), knt}, {QStringLiteral("FK_WLT"), "2"}}, {eur}},
        {"klucz, który nie jest liczbą", {{QStringLiteral("FK_KNT"), knt + QStringLiteral(" OR 1=1")}}, {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        auto *l = otworzListe<TfmRzrLst>("MI_RZR", p.params);
        ASSERT_NE(l, nullptr);
        QStringList oczekiwane = p.kody;
        oczekiwane.sort();
        EXPECT_EQ(kolumnaListy(l, "DEW_KOD"), oczekiwane);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        delete l;
    }
    // Alone: every receivable, the settled ones too.
    auto *l = otworzListe<TfmRzrLst>("MI_RZR", {});
    ASSERT_NE(l, nullptr);
    const QStringList wszystkie = kolumnaListy(l, "DEW_KOD");
    EXPECT_TRUE(wszystkie.contains(rozliczony) && wszystkie.contains(otwarty) && wszystkie.contains(eur));
    delete l;
}

// A settlement added in the register's own tab: the register's current row shows the receivable's new
// open amount, read by its key; the list is not read again (its rows stay, no reset), the current row
// stays, and the tab lists both settlements.
TEST_F(StlListyRozrachunkow, RozliczenieZZakladkiOdswiezaWierszRejestru)
{
    const QString kod = naDzien("ZW", 5, 0, "100");
    const QString drugi = naDzien("ZX", 6, 0, "50");
    wykonaj(rozliczenieSql(klucz(kod), operacja(rkb, knt, "25"), "25"));
    const QString op = operacja(rkb, knt, "30");
    ListaZastepcza operacje("MI_FNN");
    operacje.wynik = op.toInt();

    auto *l = otworzListe<TfmRzrKntLst>("MI_RZRKNT", {{QStringLiteral("FK_KNT"), knt}});
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(AppIF->OpenLists.Val(IDX("MI_RZRKNT")), l);
    const int id = klucz(kod).toInt();
    ASSERT_TRUE(l->tvMain->locate(QStringLiteral("ID"), id));
    l->pcDetails->setCurrentWidget(l->tsRozliczenia);
    auto *rozliczenia = qobject_cast<TfmRzr2Fnn2Lst *>(l->Zakladki->Lista(l->pcDetails->indexOf(l->tsRozliczenia)));
    ASSERT_NE(rozliczenia, nullptr);
    ASSERT_EQ(rozliczenia->MasterValue(), QString::number(id));

    // The open amount as the register shows it ("Należność" of a receivable).
    const auto doZaplaty = [l, id] {
        const int k = l->mdMain->fieldIndex(QStringLiteral("NALEZNOSC"));
        const int klucze = l->mdMain->fieldIndex(QStringLiteral("ID"));
        for (int r = 0; r < l->mdMain->rowCount(); ++r)
            if (l->mdMain->value(r, klucze).toInt() == id)
                return l->mdMain->value(r, k).toDouble();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(doZaplaty(), 75.0);
    QSignalSpy odczytanaOdNowa(l->mdMain.get(), &QAbstractItemModel::modelReset);
    {
        ModalDriver kierowca;
        kierowca.press(QStringLiteral("btZatwierdz"));
        rozliczenia->AddRecord();
        EXPECT_EQ(kierowca.pending(), 0);
    }
    ASSERT_EQ(operacje.wywolania.size(), 1u);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = %1").arg(id)), 2);
    EXPECT_DOUBLE_EQ(doZaplaty(), 45.0);
    EXPECT_EQ(odczytanaOdNowa.count(), 0);
    EXPECT_EQ(kolumnaListy(l, "DEW_KOD"), (QStringList{kod, drugi}));
    EXPECT_EQ(l->BiezaceId(), id);
    EXPECT_EQ(rozliczenia->tvMain->rowCount(), 2);
    delete l;
}

}   // namespace
