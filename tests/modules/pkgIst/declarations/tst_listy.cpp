// SPDX-License-Identifier: GPL-3.0-or-later
// The declarations register with its goods-list tab and its export button, the goods list of the
// April arrivals with its footers, and the report of acquisitions and supplies with its conditions
// and titles.

#include "Convert.h"
#include "FileDialog.h"
#include "GridTableView.h"
#include "IstTestSupport.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "ufmIewLst.h"
#include "ufmIewRapLst.h"
#include "ufmIspSzLst.h"
#include "uxfrLista.h"

#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QToolButton>

using namespace ist_test;

namespace {

// Gives the field names of the visible columns in the table's own column order, so comparing the
// result with a fixed list checks both which columns are shown and how they are arranged.
QStringList widoczne(const TxfmListaBazowa &lista)
{
    QStringList k;
    for (int i = 0; i < lista.tvMain->columnCount(); ++i)
        if (lista.tvMain->isColumnVisible(i))
            k << lista.tvMain->column(i).field;
    return k;
}

// Builds the declarations register inside a parent that the caller creates first and keeps for the
// whole test. The parameters are a copy that ends with this call. A list of another class gives
// null, so callers assert the result before using it.
TfmIewLst *rejestr(QWidget &rodzic, TAppMapa p = {})
{
    rodzic.resize(1000, 600);
    return qobject_cast<TfmIewLst *>(AppIF->fmLista(kIew, kIew, kIew, &p, &rodzic));
}

TEST_F(Ist, RejestrZeSpecyfikacjaIEksportem)
{
    const int przywoz = kwietniowa(1);
    ASSERT_GT(przywoz, 0);
    QWidget rodzic;
    TfmIewLst *lista = rejestr(rodzic);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->stxTytul->text(), QStringLiteral(" · EWIDENCJA INTRASTAT · "));
    EXPECT_EQ(widoczne(*lista), (QStringList{"ROK", "MIESIAC", "NUMER", "DATA_WYSTAWIENIA", "WARTOSC_FAKTUR", "TYP"}));
    EXPECT_EQ(lista->sbEksport->toolTip(), QStringLiteral("Eksport deklaracji do pliku CSV"));
    EXPECT_EQ(lista->paButtons->layout()->indexOf(lista->sbEksport), 0);
    EXPECT_EQ(lista->pcDetails->tabText(0), QStringLiteral("Specyfikacja"));
    // The new declaration has to become the current record first: the focused row, the goods list
    // in the tab and the key sent by the export button are all checked against it below.
    lista->Refresh(przywoz);
    ASSERT_EQ(lista->rdMain->xIdRekordu(), przywoz);
    const int r = lista->tvMain->focusedRow();
    EXPECT_EQ(pokazany(*lista, r, "TYP"), QStringLiteral("Przywóz"));
    auto *specyfikacja = lista->findChild<TfmIspSzLst *>();
    ASSERT_NE(specyfikacja, nullptr);
    specyfikacja->Refresh(0);
    EXPECT_EQ(
        widoczne(*specyfikacja),
        (QStringList{"PRD_KOD", "KCN_KOD", "WARTOSC_NETTO", "KCN_KOD_KWALIFIKACJA", "KOD_KRAJU_POCHODZENIA",
                     "MASA_NETTO", "DEW_KOD", "DEW_DATA_WYWOZU", "KOD_KRAJU_WYSYLKI", "KOD_TRANSAKCJI", "KNT_KOD"}));
    ASSERT_EQ(specyfikacja->tvMain->rowCount(), 1);
    EXPECT_EQ(specyfikacja->tvMain->value(0, QStringLiteral("PRD_KOD")).toString(), QStringLiteral("SRB-1"));
    EXPECT_EQ(specyfikacja->tvMain->value(0, QStringLiteral("KCN_KOD")).toString(), QStringLiteral("73181595"));
    EXPECT_DOUBLE_EQ(specyfikacja->tvMain->value(0, QStringLiteral("MASA_NETTO")).toDouble(), 125.0);
    EXPECT_DOUBLE_EQ(specyfikacja->tvMain->value(0, QStringLiteral("WARTOSC_NETTO")).toDouble(), 980.0);
    QStringList stopka;
    // The footer texts are gathered by index and compared as one list, so a missing, extra or
    // reordered footer fails too. One row gives the count with its noun, the value 980.0 as 980,00
    // and the mass 125.0 as 125.
    for (int i = 0; i < int(specyfikacja->tvMain->footerSummaries().size()); ++i)
        stopka << specyfikacja->tvMain->footerText(i);
    EXPECT_EQ(stopka, (QStringList{"1 pozycja", "980,00", "125"})) << "the mass as its cells show it";
    // Either way of withholding the add button, hidden or disabled, is accepted.
    EXPECT_TRUE(specyfikacja->sbDodaj->isHidden() || !specyfikacja->sbDodaj->isEnabled());
    rodzic.show();
    zrzutOkna(&rodzic, "ist_rejestr_specyfikacja");

    // The button passes the current declaration's key as an integer.
    QVariant przekazany;
    const QString nazwa = QStringLiteral("Intrastat_Eksportuj");
    // The registered export is kept here and put back by the last line, because its replacement
    // captures a local variable by reference and must not be called once the test has ended. The
    // replacement only records the key, so this click opens no dialog and writes no file.
    const TvynFunkcja wlasna = IF->Funkcje.Val(nazwa);
    IF->Funkcje.InsOvr(nazwa, [&](TvynParametry *p) {
        przekazany = p->Val(QStringLiteral("INTRASTAT_EWIDENCJA.ID"));
        return QVariant();
    });
    lista->sbEksport->click();
    // The type is checked apart from the value, since toInt would also turn a key passed as text
    // into the right number.
    EXPECT_EQ(przekazany.typeId(), QMetaType::Int);
    EXPECT_EQ(przekazany.toInt(), przywoz);
    // On an empty register the button exports nothing and says so.
    przekazany = QVariant();
    // No declaration has the key -1, so this condition empties the register without deleting any
    // rows.
    lista->rdMain->Conditions.insert(
        {QStringLiteral("ID"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("-1"), QString(), false, false)});
    lista->Refresh(0);
    ASSERT_EQ(lista->rdMain->xIleRekordow(), 0);
    komunikaty.clear();
    lista->sbEksport->click();
    // The variable was reset before this second click, so a key passed by the button would have
    // made it valid again.
    EXPECT_FALSE(przekazany.isValid());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano deklaracji: nie ma czego eksportować.")});
    IF->Funkcje.InsOvr(nazwa, wlasna);
}

// The form is opened twice from the register's own button with the same data. Cancelled, it leaves
// the current record as it was; confirmed, it moves the register to the row just written.
TEST_F(Ist, DodanaZListyDeklaracjaBiezaca)
{
    QWidget rodzic;
    TfmIewLst *lista = rejestr(rodzic);
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    const int przed = lista->rdMain->xIdRekordu();
    // May's arrival to declare (each run of the case its own invoice).
    static int powtorzenie = 0;
    // A month without documents is refused, so without this invoice the confirmed form below would
    // write no declaration. The counter gives IST-WNT-MAJ-0 on the first run and IST-WNT-MAJ-1 on
    // a repeated one.
    faktura("WNT", QStringLiteral("IST-WNT-MAJ-%1").arg(powtorzenie++), kontrahentUe(QStringLiteral("IST-DE-5"), "DE"),
            "2013-05-14", {{kwiecien().sruba, "2", "7.84"}}, ", KRAJ_WYSYLKI, KOD_TRANSAKCJI", ", 'DE', 11");
    {
        // The steps are queued before the click, as the modal form holds the click until it is
        // closed. The block ends this driver before the second one is made.
        ModalDriver kierowca;
        kierowca.then(deklaracja(5, 2013, 1));
        kierowca.press(QStringLiteral("btAnuluj"));
        lista->sbDodaj->click();
        EXPECT_EQ(kierowca.pending(), 0);
    }
    EXPECT_EQ(lista->rdMain->xIdRekordu(), przed);
    ModalDriver kierowca;
    kierowca.then(deklaracja(5, 2013, 1));
    kierowca.press(QStringLiteral("btZatwierdz"));
    lista->sbDodaj->click();
    EXPECT_EQ(kierowca.pending(), 0);
    // A repeated run can find an earlier May declaration, so the highest key is taken as the one
    // just added.
    const int nowa = liczba(QStringLiteral("SELECT MAX(ID) FROM INTRASTAT_EWIDENCJA WHERE OD_DNIA = '2013-05-01'"));
    ASSERT_GT(nowa, 0);
    EXPECT_EQ(lista->rdMain->xIdRekordu(), nowa);
}

// The report's rows as "KNT_KOD value" for the parameters.
QStringList raport(TAppMapa p, QString *sql = nullptr)
{
    QWidget rodzic;
    auto *lista = qobject_cast<TfmIewRapLst *>(AppIF->fmLista(kIewRap, -1, kIewRap, &p, &rodzic));
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and an empty list is returned by hand.
    EXPECT_NE(lista, nullptr);
    if (!lista)
        return {};
    lista->Refresh(0);
    if (sql)
        *sql = lista->rdMain->ShowSql();
    QStringList w;
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        w << lista->tvMain->value(r, QStringLiteral("KNT_KOD")).toString() + u' '
                + QString::number(lista->tvMain->value(r, QStringLiteral("DEW_WARTOSC_NETTO")).toDouble(), 'f', 2);
    // Sorting makes the comparison independent of the order in which the query returns its rows.
    // It is an order of texts, not of amounts.
    w.sort();
    return w;
}

QString data(int m, int d)
{
    return vyn::rtl::DateToStr(QDate(2013, m, d));
}

TEST_F(Ist, RaportWarunkiTylkoPodane)
{
    kwiecien();
    QString sql;
    // Both ends of the period count: from 10 April to 10 April still finds the arrival of that
    // day, while a start on 11 April, below, finds nothing.
    EXPECT_EQ(raport({{"KIERUNEK", "1"}, {"DATA_OD", data(4, 10)}, {"DATA_DO", data(4, 10)}}, &sql),
              QStringList{"IST-DE 980.00"});
    EXPECT_TRUE(sql.contains(QStringLiteral("ID, KNT_KOD, KNT_NAZWA,  KNT_NIP,  KNT_NIP_KRAJ,   "
                                            "DEW_TRANSAKCJA_TROJSTRONNA,  KIERUNEK,  DEW_TRANSAKCJA_TROJSTRONNA_TXT")))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral(" COALESCE(SUM(DEW_WARTOSC_NETTO),0) AS DEW_WARTOSC_NETTO ")));
    EXPECT_EQ(raport({{"KIERUNEK", "1"}, {"DATA_OD", data(4, 11)}, {"DATA_DO", data(4, 30)}}), QStringList{});
    EXPECT_EQ(raport({{"KIERUNEK", "1"}, {"DATA_DO", data(4, 10)}}), QStringList{"IST-DE 980.00"});
    // The two supplies to one contractor stay two rows: the report does not merge rows by
    // contractor code alone.
    EXPECT_EQ(raport({{"KIERUNEK", "-1"}, {"DATA_OD", data(4, 1)}, {"DATA_DO", data(4, 30)}}),
              (QStringList{"IST-FR 10.00", "IST-FR 60.00"}));
    // None of the three: the whole view, one row per grouping combination.
    const int wszystkie = liczba(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT ID FROM V_INTRASTAT_RAPORT GROUP BY ID, KNT_KOD, KNT_NAZWA, KNT_NIP, "
        "KNT_NIP_KRAJ, DEW_TRANSAKCJA_TROJSTRONNA, KIERUNEK, DEW_TRANSAKCJA_TROJSTRONNA_TXT)"));
    // The expected number comes from the view itself under the same grouping, so documents left by
    // other tests do not matter. The floor of 3, one arrival and two supplies as found above,
    // keeps two empty results from passing as equal.
    EXPECT_EQ(raport({}).size(), wszystkie);
    EXPECT_GE(wszystkie, 3);
}

TEST_F(Ist, RaportTytulIOkres)
{
    // Only direction 1 gives the title of acquisitions; -1, 7 and none give supplies. Each missing
    // date is filled on its own, the start with 1 January and the end with 15 January, so an end
    // of 30 April alone gives 1 January to 30 April.
    const struct
    {
        TAppMapa params;
        const char *tytul;
        QString od, doDnia;
    } przypadki[] = {
        {{{"KIERUNEK", "1"}}, " · WEWNĄTRZWSPÓLNOTOWE NABYCIA (  za okres od %1 do %2 ) · ", data(1, 1), data(1, 15)},
        {{{"KIERUNEK", "-1"}}, " · WEWNĄTRZWSPÓLNOTOWE DOSTAWY (  za okres od %1 do %2 ) · ", data(1, 1), data(1, 15)},
        {{}, " · WEWNĄTRZWSPÓLNOTOWE DOSTAWY (  za okres od %1 do %2 ) · ", data(1, 1), data(1, 15)},
        {{{"KIERUNEK", "1"}, {"DATA_OD", data(4, 1)}, {"DATA_DO", data(4, 30)}},
         " · WEWNĄTRZWSPÓLNOTOWE NABYCIA (  za okres od %1 do %2 ) · ",
         data(4, 1),
         data(4, 30)},
        {{{"KIERUNEK", "7"}, {"DATA_DO", data(4, 30)}},
         " · WEWNĄTRZWSPÓLNOTOWE DOSTAWY (  za okres od %1 do %2 ) · ",
         data(1, 1),
         data(4, 30)},
    };
    for (const auto &p : przypadki) {
        const QString oczekiwany = QString::fromUtf8(p.tytul).arg(p.od, p.doDnia);
        SCOPED_TRACE(oczekiwany.toStdString());
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) {
            auto *lista = okno->findChild<TfmIewRapLst *>();
            ASSERT_NE(lista, nullptr);
            EXPECT_EQ(lista->stxTytul->text(), oczekiwany);
            EXPECT_TRUE(lista->sbDodaj->isHidden() || !lista->sbDodaj->isEnabled());
            if (p.params.empty())
                zrzutOkna(okno, "ist_raport");
        });
        kierowca.closeBox();
        // The table of cases is constant and Operacja takes a pointer to a modifiable map, so it
        // gets a copy.
        TAppMapa params = p.params;
        logika<LogIew>(kIew).Operacja(0, &params, nullptr, 0, nullptr);
        // Nothing left in the queue proves that the window opened; otherwise the checks inside the
        // step would have been skipped unnoticed.
        EXPECT_EQ(kierowca.pending(), 0);
    }
}

}   // namespace
