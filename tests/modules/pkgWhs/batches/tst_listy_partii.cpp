// SPDX-License-Identifier: GPL-3.0-or-later
// The batch lists on the test program's database: the deliveries of a product with their fixed
// conditions, the change of warehouse and the label button; the documents of a batch family.

#include "PrtTestSupport.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ufmDpzSzLst.h"
#include "ufmNsrHsLst.h"
#include "ufmPrtZalLst.h"
#include "FbQuery.h"
#include "uvynRefreshData.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// The fields of the columns, hidden ones in brackets.
QString kolumny(const TxfmListaBazowa &lista)
{
    // Columns are walked in index order, so a string compared with this result fixes the order of
    // the columns as well as their visibility: a hidden ID followed by a visible KOD gives "(ID)
    // KOD".
    QStringList k;
    for (int i = 0; i < lista.tvMain->columnCount(); ++i)
        k << (lista.tvMain->column(i).visible ? lista.tvMain->column(i).field
                                              : u'(' + lista.tvMain->column(i).field + u')');
    return k.join(u' ');
}

// Joins one column over the rows in the order the view has them, so a comparison also checks the
// sorting. Rows that hold no data are skipped, and a list without data gives an empty text.
// Callers pass the column's name with its "tvMain" prefix, e.g. "tvMainID", not the bare field.
QString wiersze(const TxfmListaBazowa &lista, const QString &kolumna)
{
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            w << lista.tvMain->value(r, kolumna).toString();
    return w.join(u' ');
}

// Base of both fixtures here. GoogleTest builds a new object for each test, so host, parameters
// and recorder are not shared between tests. Lists are held in locals of the test body and are
// therefore gone before host is destroyed; keep that order, since host is handed to them when they
// are opened.
class ListyPartiiBaza : public ::testing::Test
{
protected:
    // Runs once per suite and is inherited by the second fixture, so aplikacja() has to bear being
    // called again in the same program.
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        // The fixed size keeps the pictures taken later comparable between runs.
        host = std::make_unique<QWidget>();
        host->resize(1000, 420);
        komunikaty.clear();
    }

    // Opens the list n in the view widok and casts it to the class the test expects. Another class
    // or no list at all gives null. The caller has to check the result again before using it,
    // because the check in here lets the test go on.
    template <class T>
    std::unique_ptr<T> otworz(int n, int widok, TAppMapa parametry)
    {
        // The list gets a pointer to the map, so the map is kept in the fixture and not in this
        // call's frame. A second call assigns over the same map, which then holds the parameters
        // of the list opened last.
        parametry_ = std::move(parametry);
        // Read-only frames: the hosts give no logic object.
        std::unique_ptr<T> lista(qobject_cast<T *>(AppIF->fmLista(n, -1, widok, &parametry_, host.get())));
        // EXPECT and not ASSERT: the latter ends the function with a bare return, which does not
        // compile in a function that returns a value.
        EXPECT_NE(lista, nullptr);
        return lista;
    }

    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

using ListyPartii = ListyPartiiBaza;

// Two receipts go to the default warehouse and one to another, so the condition on FK_MGZ decides
// whether the list shows a and b or only c. The steps build on each other: the later commands are
// judged against the condition the first one left.
TEST_F(ListyPartii, DostawyProduktuWMagazynie)
{
    const int prd = produkt();
    const int inny = magazyn(QStringLiteral("K7-DOST"), QStringLiteral("K7D"));
    const int a = przyjecie(prd, QStringLiteral("10"));
    const int b = przyjecie(prd, QStringLiteral("5"));
    const int c = przyjecie(prd, QStringLiteral("7"), inny);
    // Neither a draft receipt nor an issue is a delivery.
    pozycja(naglowek("PZ"), prd, QStringLiteral("3"));
    // This issue is approved, unlike the receipt above. It takes 2 pieces of the product, yet must
    // add no row to the deliveries.
    const int wz = naglowek("WZ");
    pozycja(wz, prd, QStringLiteral("2"));
    zatwierdz(wz);
    // Gives the three batches numbers that cannot collide, built from their keys: batch 41 becomes
    // "D41".
    wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'D' || ID WHERE ID IN (%1, %2, %3)").arg(a).arg(b).arg(c));

    // The first two entries name the field and the value that tie the list to the product; FK_MGZ
    // is the condition that the command further down replaces.
    auto lista = otworz<TfmDpzSzLst>(IDX("MI_DPZSZ"), IDX("MI_PDK"),
                                     {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                                      {QStringLiteral("_@FK_VALUE"), QString::number(prd)},
                                      {QStringLiteral("FK_MGZ"), QStringLiteral("1")}});
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(kolumny(*lista),
              QStringLiteral("(ID) DEW_SRC_KOD DEW_SRC_DATA_WYSTAWIENIA DEW_SRC_DATA_EWIDENCJI (DEW_SRC_DOKUMENT_KOD) "
                             "KNT_SRC_KOD (KNT_SRC_NAZWA) KOD (DATA_WYSTAWIENIA) DATA_EWIDENCJI NUMER_PARTII "
                             "(NUMER_PARTII_DOSTAWCY) PRT_ILOSC_PRZYJETA PRT_ILOSC_WYDANA PRT_ILOSC_POZOZSTALO "
                             "PRT_ILOSC_ZAREZERWOWANA PRT_ILOSC_ZABLOKOWANA PRT_ILOSC_DYSPOZYCYJNA CENA_ZAKUPU "
                             "CENA_ZAKUPU_BRUTTO (TERMIN_WAZNOSCI) DEW_SRC_DEW_STATUS PRT_KONTROLA_JAKOSCI PRT_BLOKADA "
                             "SPR_KOD KJK_KOD KJK_STATUS"));
    EXPECT_EQ(lista->tvMain->footerSummaries().size(), 6u);
    EXPECT_EQ(lista->sbDrukujPartie->toolTip(), QStringLiteral("Drukuj etykiety dla zaznaczonych rekordów"));
    // Besides the filter this checks the order: the batch received first comes first, and c is
    // missing because it lies in the other warehouse.
    EXPECT_EQ(wiersze(*lista, QStringLiteral("tvMainID")), QStringLiteral("%1 %2").arg(a).arg(b));
    host->show();
    zrzut(host.get(), "dpzszlst.png");

    // The host's warehouse replaces the list's; an empty one changes nothing.
    TAppMapa warunki{{QStringLiteral("FK_MGZ"), QString::number(inny)}};
    // The command returns 1 when it is known. The rows are compared after an explicit Refresh(0),
    // which reads them again under the new condition.
    EXPECT_EQ(lista->ExecCmd(QStringLiteral("aktualizuj_warunki"), &warunki), 1);
    lista->Refresh(0);
    EXPECT_EQ(wiersze(*lista, QStringLiteral("tvMainID")), QString::number(c));
    TAppMapa pusty;
    // Without FK_MGZ in the map the previous warehouse must stay. Were the condition dropped
    // instead, a and b would come back beside c.
    EXPECT_EQ(lista->ExecCmd(QStringLiteral("aktualizuj_warunki"), &pusty), 1);
    lista->Refresh(0);
    EXPECT_EQ(wiersze(*lista, QStringLiteral("tvMainID")), QString::number(c));
    // The condition is still there under its key after the empty map, so the rows above are
    // filtered and not merely left over.
    EXPECT_EQ(lista->rdMain->Conditions.count(QStringLiteral("FK_MGZ")), 1u);
    // A warehouse that is no key changes nothing either.
    TAppMapa zly{{QStringLiteral("FK_MGZ"), QStringLiteral("2) OR (1=1")}};
    // The value is no whole number and must not reach the condition. The stored value is read
    // directly, so no refresh is needed to see that it is still the key of the other warehouse.
    EXPECT_EQ(lista->ExecCmd(QStringLiteral("aktualizuj_warunki"), &zly), 1);
    EXPECT_EQ(lista->rdMain->Conditions.find(QStringLiteral("FK_MGZ"))->second.Value, QString::number(inny));
    // Has to stand before the unknown command, which records a message: ignoring an unusable
    // warehouse is silent, an unknown command is not.
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(lista->ExecCmd(QStringLiteral("odswiez"), &pusty), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wywołanie nieznanego polecenia!")});
}

// Calls the button's handler directly, with the dialog and the print replaced by recorders. The
// four clicks share the recorders, so the expected counts add up: the dialog is opened by the
// first three, and a print follows the first, second and fourth.
TEST_F(ListyPartii, PrzyciskEtykiet)
{
    const int prd = produkt();
    const int a = przyjecie(prd, QStringLiteral("4"));
    const int b = przyjecie(prd, QStringLiteral("6"));
    auto lista = otworz<TfmDpzSzLst>(IDX("MI_DPZSZ"), IDX("MI_PDK"),
                                     {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                                      {QStringLiteral("_@FK_VALUE"), QString::number(prd)}});
    ASSERT_NE(lista, nullptr);
    // Needed for the last step, where both rows are selected together.
    lista->tvMain->setMultiSelect(true);

    // What one call of the print received. The parameters are copied, because the opener gets just
    // a pointer and the test looks at them after the click has returned.
    struct Druk
    {
        int id = 0;
        int indeks = 0;
        QString tytul;
        TAppMapa params;
    };
    std::vector<Druk> druki;
    // The recorder refers to druki, so druki is declared first and outlives it. The same holds for
    // the dialog's recorder and the variables above it.
    Zastepca<decltype(AppIF->Prints), TPrintOpener> wydruk(
        AppIF->Prints, IDX("PI_PRTNSRDS"),
        [&](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *params, TAppMapa *) {
            druki.push_back({id, indeks, tytul, *params});
            return 1;
        });
    TAppMapa dialogWartosci;
    TAppMapa dialogParametry;
    int dialogow = 0;
    // The dialog's result and the entries in wpisane are read at the moment of the call, so
    // changing them between two clicks steers the next dialog.
    int odpowiedz = 1;
    TAppMapa wpisane;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_PRT_DS_PRN"),
                                                             [&](TAppMapa *w, TAppMapa *p, QWidget *) {
                                                                 ++dialogow;
                                                                 // Copied before the entries are written below, so
                                                                 // that dialogWartosci shows what the button proposed
                                                                 // and not what was typed.
                                                                 dialogWartosci = *w;
                                                                 dialogParametry = *p;
                                                                 // Overwrites just the keys given in wpisane. The
                                                                 // others keep the proposed value, as with a field
                                                                 // the user leaves alone.
                                                                 for (const auto &[k, v] : wpisane)
                                                                     (*w)[k] = v;
                                                                 return odpowiedz;
                                                             });

    // One batch: the dialog, then the print with the entered figures.
    lista->tvMain->clearSelection();
    // Focus and selection are set to the same row, so the one batch meant is a, whichever of the
    // two the handler reads.
    lista->tvMain->setFocusedRow(0);
    lista->tvMain->selectRow(0, false);
    wpisane = {{QStringLiteral("LICZBA_KOPII"), QStringLiteral("3")},
               {QStringLiteral("ILOSC_W_OPAKOWANIU"), QStringLiteral("12 szt.")}};
    lista->sbDrukujPartieClick();
    // Asserted, because without the dialog the proposals compared next would be empty maps.
    ASSERT_EQ(dialogow, 1);
    EXPECT_EQ(dialogWartosci,
              (TAppMapa{{QStringLiteral("LICZBA_KOPII"), QStringLiteral("1")},
                        {QStringLiteral("ILOSC_W_OPAKOWANIU"), QString()}}));
    EXPECT_EQ(dialogParametry[QStringLiteral("_@TITLE")], QStringLiteral(" · WYDRUK ETYKIETY · "));
    ASSERT_EQ(druki.size(), 1u);
    EXPECT_EQ(druki[0].id, a);
    // The print gets the view the list was opened with, not the list's own index.
    EXPECT_EQ(druki[0].indeks, IDX("MI_PDK"));
    EXPECT_EQ(druki[0].tytul, QStringLiteral("Numer partii"));
    EXPECT_EQ(druki[0].params[QStringLiteral("LICZBA_KOPII")], QStringLiteral("3"));
    EXPECT_EQ(druki[0].params[QStringLiteral("ILOSC_W_OPAKOWANIU")], QStringLiteral("12 szt."));
    EXPECT_EQ(druki[0].params[QStringLiteral("_@PK_LIST")], QString::number(a));

    // A number of labels that is no number prints one; cancelled prints nothing.
    wpisane = {{QStringLiteral("LICZBA_KOPII"), QStringLiteral("x")}};
    // The entry "x" turns into one label. The quantity per package was not typed this time, so it
    // arrives as the empty text that was proposed; the "12 szt." of the first click must not be
    // carried over.
    lista->sbDrukujPartieClick();
    ASSERT_EQ(druki.size(), 2u);
    EXPECT_EQ(druki[1].params[QStringLiteral("LICZBA_KOPII")], QStringLiteral("1"));
    EXPECT_EQ(druki[1].params[QStringLiteral("ILOSC_W_OPAKOWANIU")], QString());
    // A dialog that returns 0 counts as cancelled: it is opened a third time, but the number of
    // prints stays at 2.
    odpowiedz = 0;
    lista->sbDrukujPartieClick();
    EXPECT_EQ(dialogow, 3);
    EXPECT_EQ(druki.size(), 2u);

    // Several batches: no dialog, the template's own copies.
    lista->tvMain->selectAll();
    // With two rows selected the handler goes straight to the print, hence the unchanged dialog
    // count and the third print.
    lista->sbDrukujPartieClick();
    EXPECT_EQ(dialogow, 3);
    ASSERT_EQ(druki.size(), 3u);
    // The keys are joined by a comma without a space and in the order of the rows: batches 17 and
    // 18 give "17,18".
    EXPECT_EQ(druki[2].params[QStringLiteral("_@PK_LIST")], QStringLiteral("%1,%2").arg(a).arg(b));
    // Asked with count(), since operator[] would insert the missing key and could not tell it from
    // an empty value.
    EXPECT_EQ(druki[2].params.count(QStringLiteral("LICZBA_KOPII")), 0u);
    EXPECT_EQ(druki[2].params[QStringLiteral("_@MULTISELECT")], QStringLiteral("1"));
    EXPECT_EQ(komunikaty.count(), 0);
}

// The family is made of a batch and the part split off it. The list is opened for the first batch
// and has to show the receipt and the issue, and no row for the split.
TEST_F(ListyPartii, DokumentyRodzinyPartii)
{
    // A serial item received, then a part of it issued.
    const int prd = produkt();
    // The key is drawn first so that the insert and the later update of the line can both name it.
    const int nsr = klucz("G_NSR_ID");
    wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'K7-NS%1', %2)")
                .arg(nsr)
                .arg(prd));
    const int pz = naglowek("PZ");
    const int linia = pozycja(pz, prd, QStringLiteral("10"));
    // The serial number is put on the line before the approval, because the batch comes into being
    // from the line when the receipt is approved; just below it is found by that line.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(nsr).arg(linia));
    zatwierdz(pz);
    const int a = wartosc(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(linia)).toInt();
    const int wz = naglowek("WZ");
    pozycja(wz, prd, QStringLiteral("2"));
    zatwierdz(wz);
    // The procedure's first value is positive on success, and then the newest batch of the product
    // is the part split off. A refusal gives 0, which fails the comparison with a below. The 4
    // fit: of 10 received, 2 have been issued, so 8 remain.
    const int b = wartosc(QStringLiteral("EXECUTE PROCEDURE P_PRT_ROZDZIEL(%1, 4, 0, 0)").arg(a)).toInt() > 0
        ? wartosc(QStringLiteral("SELECT MAX(ID) FROM PARTIE WHERE RD_FK_PRT_PRD = %1").arg(prd)).toInt()
        : 0;
    ASSERT_GT(b, a);
    auto lista = otworz<TfmNsrHsLst>(IDX("MI_NSRHS"), IDX("MI_NSRHS"),
                                     {{QStringLiteral("_@FK_FIELD"), QStringLiteral("PRT_ID_ZRODLO")},
                                      {QStringLiteral("_@FK_VALUE"), QString::number(a)}});
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · DOKUMENTY ZWIĄZANE Z PARTIĄ ·"));
    EXPECT_EQ(kolumny(*lista),
              QStringLiteral("(ID) STATUS ILOSC DEW_KOD DEW_STATUS DEW_DATA_WYSTAWIENIA DEW_DATA_ZATWIERDZENIA "
                             "MGZ_KOD KNT_KOD"));
    // isHidden() tells the button's own state. isVisible() would be false for any button at this
    // point, because host has not been shown yet.
    EXPECT_TRUE(lista->sbDodaj->isHidden());
    EXPECT_TRUE(lista->sbUsun->isHidden());
    // The fragment is compared as text, blanks included, so a change in how the condition is put
    // together shows up here too. On failure the whole condition is printed.
    EXPECT_TRUE(lista->rdMain->ShowWhere().contains(QStringLiteral("DKM_GRUPA IN ( 0, 1, 3, 4 )")))
        << lista->rdMain->ShowWhere().toStdString();
    // The receipt comes before the issue. With headers 31 and 32 the expected text is "K7/31
    // K7/32".
    EXPECT_EQ(wiersze(*lista, QStringLiteral("tvMainDEW_KOD")), QStringLiteral("K7/%1 K7/%2").arg(pz).arg(wz));
    ASSERT_EQ(lista->tvMain->rowCount(), 2);
    // The codes as their texts, through the columns' editor items.
    auto *tabela = lista->tvMain->findChild<QAbstractItemView *>();
    ASSERT_NE(tabela, nullptr);
    // Asks the delegate of the column for the text it would paint, since the list's own value is
    // the bare code. A column without such a delegate yields an empty text, so the comparison
    // fails instead of the test crashing. The parameter wartosc hides the helper function of that
    // name inside the lambda.
    const auto tekstKomorki = [&](const char *kolumna, const QVariant &wartosc) {
        const int k = lista->ZnajdzKolumne(QLatin1String(kolumna));
        auto *styl = qobject_cast<QStyledItemDelegate *>(tabela->itemDelegateForColumn(k));
        return styl ? styl->displayText(wartosc, QLocale()) : QString();
    };
    EXPECT_EQ(tekstKomorki("DEW_STATUS", lista->tvMain->value(0, QStringLiteral("tvMainDEW_STATUS"))),
              QStringLiteral("Zatwierdzony"));
    // The position in this list is the code: 0 shows as "Produkcja", 3 as "Sprzedaż". Keep the
    // order when adding one.
    const QStringList ruchy = {QStringLiteral("Produkcja"), QStringLiteral("Przyjęcie"), QStringLiteral("Wydanie"),
                               QStringLiteral("Sprzedaż")};
    // The codes are fed in directly, because the two rows of the list cannot cover all four.
    for (int i = 0; i < ruchy.size(); ++i)
        EXPECT_EQ(tekstKomorki("STATUS", i), ruchy[i]);
    host->show();
    zrzut(host.get(), "nsrhslst.png");
}

}   // namespace

namespace {

using namespace whs_test;

// Fixture for the batches entered on a receipt that is still a draft. They hang on a buffer line
// by FK_PRT_PBF, and are written directly to the tables, so no approval takes part.
class SpecyfikacjaPartii : public ListyPartiiBaza
{
protected:
    // A draft receipt of warehouse `mgz` with one buffer line of 10 of the product.
    static int liniaPrzyjecia(int mgz, int prd, bool korekta = false)
    {
        const int dew = naglowek("PZ", mgz);
        const int pbf = klucz("G_PBF_ID");
        // Quantity and price are the same in both units, so no conversion enters the figures: 10
        // pieces at 5. The correction mark is stored as 1 or 0.
        wykonaj(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_ZAKUPU, CENA_ZAKUPU_JM, KOREKTA) VALUES (%1, %2, %3, 1, 'P', 10, 10, 5, 5, %4)")
                    .arg(pbf)
                    .arg(dew)
                    .arg(prd)
                    .arg(korekta ? 1 : 0));
        return pbf;
    }
    // Writes a batch on the buffer line and returns its key. The amounts are texts and go into the
    // statement as written; wydana is stored in PRT_ILOSC_MAX. The key appears twice in the
    // statement: batch 52 gets the number "S52".
    static int partiaLinii(int pbf, int prd, const char *ilosc, const char *wydana = "0")
    {
        const int id = klucz("G_PRT_ID");
        wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_PBF, RD_FK_PRT_PRD, PRT_ILOSC, "
                               "PRT_ILOSC_MAX) VALUES (%1, 'S%1', %2, %3, %4, %5)")
                    .arg(id)
                    .arg(pbf)
                    .arg(prd)
                    .arg(QLatin1String(ilosc), QLatin1String(wydana)));
        return id;
    }
    // Unlike otworz() it passes the list's index also as the second argument instead of -1, so
    // records can be added and saved. The total of 10 has to agree with liniaPrzyjecia(). The
    // correction flag here reaches the list alone; the one on the line is set separately, so a
    // test of corrections has to pass both.
    std::unique_ptr<TfmPrtZalLst> specyfikacja(int pbf, bool korekta = false)
    {
        constexpr int prt = IDX("MI_PRT");
        parametry_ = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRT_PBF")},
                      {QStringLiteral("_@FK_VALUE"), QString::number(pbf)},
                      {QStringLiteral("__ILOSC_CALKOWITA"), QStringLiteral("10")},
                      {QStringLiteral("KOREKTA_WYDANIA"), korekta ? QStringLiteral("1") : QStringLiteral("0")}};
        std::unique_ptr<TfmPrtZalLst> lista(
            qobject_cast<TfmPrtZalLst *>(AppIF->fmLista(prt, prt, prt, &parametry_, host.get())));
        EXPECT_NE(lista, nullptr);
        return lista;
    }
};

TEST_F(SpecyfikacjaPartii, KolumnyLokalizacjeIDodawanie)
{
    const int mgz = magazyn(QStringLiteral("K7-SPEC"), QStringLiteral("K7S"));
    const int inny = magazyn(QStringLiteral("K7-SPEC2"), QStringLiteral("K7S2"));
    // A location in each of two warehouses: only S-01 belongs to the warehouse of the receipt.
    wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE (FK_LKL_MGZ, KOD) VALUES (%1, 'S-01')").arg(mgz));
    wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE (FK_LKL_MGZ, KOD) VALUES (%1, 'S-02')").arg(inny));
    const int s01 = wartosc(QStringLiteral("SELECT ID FROM LOKALIZACJE WHERE KOD = 'S-01'")).toInt();
    const int prd = produkt();
    const int pbf = liniaPrzyjecia(mgz, prd);
    // 6 of the line's 10 are covered, which leaves 4 for the first added batch to propose.
    const int a = partiaLinii(pbf, prd, "6");
    wykonaj(QStringLiteral("UPDATE PARTIE SET FK_PRT_LKL = %1 WHERE ID = %2").arg(s01).arg(a));

    auto lista = specyfikacja(pbf);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · SPECYFIKACJA PARTII · "));
    EXPECT_EQ(kolumny(*lista),
              QStringLiteral("(ID) NUMER_PARTII PRT_ILOSC (TERMIN_WAZNOSCI) (MATERIAL_POWIERZONY) "
                             "FK_PRT_LKL (PRT_ILOSC_MAX) PRT_NUMER_PARTII_DOSTAWCY"));
    EXPECT_TRUE(lista->sbEdytuj->isHidden());
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_FALSE(lista->sbDodaj->isHidden());
    EXPECT_EQ(lista->laIloscCalkowita->text(), QStringLiteral("10"));
    EXPECT_EQ(lista->tvMain->footerSummaries().size(), 2u);
    // The warehouse in the query is that of the receipt behind the line, so S-02 cannot be
    // offered.
    EXPECT_EQ(lista->iqLokalizacje->sql(), QStringLiteral("SELECT * FROM LOKALIZACJE WHERE FK_LKL_MGZ = %1").arg(mgz));
    // The location column shows the code of the warehouse's location.
    auto *tabela = lista->tvMain->findChild<QAbstractItemView *>();
    ASSERT_NE(tabela, nullptr);
    auto *styl = qobject_cast<QStyledItemDelegate *>(
        tabela->itemDelegateForColumn(lista->ZnajdzKolumne(QStringLiteral("FK_PRT_LKL"))));
    ASSERT_NE(styl, nullptr);
    // The cell holds the location's key; the expected text proves that the key was looked up in
    // the locations read above.
    EXPECT_EQ(styl->displayText(lista->tvMain->value(0, QStringLiteral("tvMainFK_PRT_LKL")), QLocale()),
              QStringLiteral("S-01"));

    // Adding proposes what the line misses, then nothing once it is covered.
    const int b = lista->DodajRekord(nullptr, nullptr);
    // The first addition stores 10 - 6 = 4 and the second 10 - 10 = 0. Both calls have to succeed,
    // since the database is read for all three batches at once.
    ASSERT_GT(b, a);
    // The new record becomes the current one, so what the user does next applies to it.
    EXPECT_EQ(lista->BiezaceId(), b);
    const int c = lista->DodajRekord(nullptr, nullptr);
    ASSERT_GT(c, b);
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT CAST(PRT_ILOSC AS NUMERIC(18,2)) AS X FROM "
                                   "PARTIE WHERE FK_PRT_PBF = %1 ORDER BY ID)")
                        .arg(pbf)),
              QStringLiteral("6.00 4.00 0.00"));

    // A value posted in a cell is saved at once.
    int wiersz = -1;
    // ZapiszKomorke() takes the row of the source data and not that of the view, hence the
    // translation by sourceRow(). If the new batch is not in the view, -1 remains and the
    // assertion stops the test.
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        if (lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == c)
            wiersz = lista->tvMain->sourceRow(r);
    ASSERT_GE(wiersz, 0);
    EXPECT_TRUE(lista->ZapiszKomorke(wiersz, QStringLiteral("PRT_ILOSC"), 2));
    EXPECT_TRUE(lista->ZapiszKomorke(wiersz, QStringLiteral("FK_PRT_LKL"), s01));
    // Read back from the database and not from the list, so it shows that both cells were saved
    // without a separate save. The batches now add up to 12 on a line of 10, and no message is
    // expected.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT CAST(PRT_ILOSC AS NUMERIC(18,2)) || '/' || FK_PRT_LKL FROM PARTIE WHERE ID = %1")
                  .arg(c)),
        QStringLiteral("2.00/%1").arg(s01));
    host->show();
    zrzut(host.get(), "prtzallst.png");
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// The counterpart of the test above: here the product has an expiry date and the receipt is a
// correction, and the list must refuse changes.
TEST_F(SpecyfikacjaPartii, KorektaWydaniaITerminWaznosci)
{
    // The three flags are, in order: kept in batches, under quality control, with an expiry date.
    const int zTerminem = produkt({1, 0, 1});
    const int pbf = liniaPrzyjecia(1, zTerminem, true);
    const int a = partiaLinii(pbf, zTerminem, "2", "5");
    auto lista = specyfikacja(pbf, true);
    ASSERT_NE(lista, nullptr);
    // Against the other test TERMIN_WAZNOSCI and PRT_ILOSC_MAX have become visible; the order of
    // the columns is the same.
    EXPECT_EQ(kolumny(*lista),
              QStringLiteral("(ID) NUMER_PARTII PRT_ILOSC TERMIN_WAZNOSCI (MATERIAL_POWIERZONY) "
                             "FK_PRT_LKL PRT_ILOSC_MAX PRT_NUMER_PARTII_DOSTAWCY"));
    const int wydana = lista->ZnajdzKolumne(QStringLiteral("PRT_ILOSC_MAX"));
    EXPECT_TRUE(lista->tvMain->column(wydana).customizable);
    EXPECT_TRUE(lista->sbDodaj->isHidden());
    EXPECT_TRUE(lista->sbUsun->isHidden());
    // Read-only: nothing posted is saved.
    EXPECT_FALSE(lista->ZapiszKomorke(0, QStringLiteral("PRT_ILOSC"), 1));
    // The refused value 1 differs from the stored 2, so an unwanted save would be seen here.
    EXPECT_EQ(tekst(QStringLiteral("SELECT '' || CAST(PRT_ILOSC AS NUMERIC(18,2)) FROM PARTIE WHERE ID = %1").arg(a)),
              QStringLiteral("2.00"));
}

}   // namespace

namespace {

// Sends one unknown command through the common base to each of the three lists, so that a list
// which overrides ExecCmd() still hands on what it does not know.
TEST_F(SpecyfikacjaPartii, NieznanePolecenieKazdejListy)
{
    const int prd = produkt();
    auto specyfikacja_ = specyfikacja(liniaPrzyjecia(1, prd));
    auto dostawy = otworz<TfmDpzSzLst>(IDX("MI_DPZSZ"), IDX("MI_PDK"),
                                       {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                                        {QStringLiteral("_@FK_VALUE"), QString::number(prd)}});
    // A source batch of 0 is enough, because the command needs no rows.
    auto rodzina = otworz<TfmNsrHsLst>(IDX("MI_NSRHS"), IDX("MI_NSRHS"),
                                       {{QStringLiteral("_@FK_FIELD"), QStringLiteral("PRT_ID_ZRODLO")},
                                        {QStringLiteral("_@FK_VALUE"), QStringLiteral("0")}});
    ASSERT_TRUE(specyfikacja_ && dostawy && rodzina);
    for (TxfmListaBazowa *lista :
         {static_cast<TxfmListaBazowa *>(specyfikacja_.get()), static_cast<TxfmListaBazowa *>(dostawy.get()),
          static_cast<TxfmListaBazowa *>(rodzina.get())}) {
        // Cleared for each list, so that exactly one message is expected every time.
        komunikaty.clear();
        TAppMapa pusty;
        EXPECT_EQ(lista->ExecCmd(QStringLiteral("aktualizuj"), &pusty), 0) << lista->objectName().toStdString();
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wywołanie nieznanego polecenia!")});
    }
}

}   // namespace
