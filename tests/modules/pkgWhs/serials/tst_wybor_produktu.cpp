// SPDX-License-Identifier: GPL-3.0-or-later
// The product choice with stock for receipts on the test program's database: the supplier's
// assortment box under the configuration, the fixed conditions, the tree group and current row
// kept between openings, the part mark of the spare-parts context.

#include "PrtTestSupport.h"
#include "SortowanieListy.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "TreeList.h"
#include "ufmSmgPrLst.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <memory>

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other batch tests.
namespace wybor_produktu_test {

using namespace whs_test;

// Walks the grid from top to bottom and collects the tvMainID of data rows only, so the result
// keeps the grid's order. Callers can therefore compare it whole, as a sequence, or merely ask
// whether a product is in it.
QStringList klucze(const TxfmListaBazowa &lista)
{
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            w << lista.tvMain->value(r, QStringLiteral("tvMainID")).toString();
    return w;
}

// Returns the key it has just inserted, which the caller needs both for the link in KNT_2_PRD and
// for the list's parameter. The code is pasted between quotes into the SQL text, so it must
// contain no apostrophe.
int kontrahent(const QString &kod)
{
    const int id = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, '%2')").arg(id).arg(kod));
    return id;
}

// The UPDATE has no WHERE and sets KNT_DOSTAWA_FILTR in each row of KONFIGURACJA. TearDown calls
// it with 0, so a test that switched the filter on does not change how the next one's lists open.
void konfiguracja(int filtr)
{
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET KNT_DOSTAWA_FILTR = %1").arg(filtr));
}

// The product logic at MI_PRD: the maps each record operation was given.
struct LogProduktu : TLog
{
    LogProduktu() : TLog(IDX("MI_PRD")), zastepca(AppIF->Logs, IDX("MI_PRD"), this) {}
    int Dodaj(TAppMapa *p, TAppMapa *w, QWidget *) override { return zapisz("Dodaj", p, w); }
    int Edytuj(int, TAppMapa *p, TAppMapa *w, QWidget *) override { return zapisz("Edytuj", p, w); }
    int Klonuj(int, TAppMapa *p, TAppMapa *w, QWidget *) override { return zapisz("Klonuj", p, w); }
    // Stores copies of both maps, so a caller may go on changing its own: CzesciZamienne clears w
    // between the clone and the edit. A null pointer is recorded as an empty map.
    int zapisz(const char *nazwa, TAppMapa *p, TAppMapa *w)
    {
        wywolania.push_back({QLatin1String(nazwa), p ? *p : TAppMapa(), w ? *w : TAppMapa()});
        return 0;
    }
    struct Wywolanie
    {
        QString nazwa;
        TAppMapa parametry;
        TAppMapa wartosci;
    };
    std::vector<Wywolanie> wywolania;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

class WyborProduktu : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1100, 480);
        // Both entries live in the shared application data and outlast a test. With them erased, a
        // list opens without a group or row remembered from an earlier test.
        AppData->Wartosci().erase(QStringLiteral("FMSMGPR_FLT_FK_GPU"));
        AppData->Wartosci().erase(QStringLiteral("FMSMGPR_LOCATE"));
    }
    void TearDown() override { konfiguracja(0); }

    // The result is held by a local of the test body, so the list is destroyed before the
    // fixture's host and parametry_.
    std::unique_ptr<TfmSmgPrLst> otworz(TAppMapa parametry, int logika = -1)
    {
        // The map is moved into a member because its address is passed on; a local would be gone
        // once this method returns. A second call refills the same map, so lists open at the same
        // time were given one address.
        parametry_ = std::move(parametry);
        // emplace leaves an existing key alone: warehouse 1 is only the default, and a caller's
        // own FK_MGZ wins.
        parametry_.emplace(QStringLiteral("FK_MGZ"), QStringLiteral("1"));
        std::unique_ptr<TfmSmgPrLst> lista(qobject_cast<TfmSmgPrLst *>(
            AppIF->fmLista(IDX("MI_SMGPR"), logika, IDX("MI_SMGPR"), &parametry_, host.get())));
        // EXPECT and not ASSERT, since ASSERT works only in functions returning void. The callers
        // repeat the check with ASSERT before they use the pointer.
        EXPECT_NE(lista, nullptr);
        return lista;
    }

    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(WyborProduktu, AsortymentDostawcy)
{
    const int a = produkt();
    const int b = produkt();
    const int dostawca = kontrahent(QStringLiteral("K10-DOST"));
    const int bezPowiazan = kontrahent(QStringLiteral("K10-BEZ"));
    wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT) VALUES (NEXT VALUE FOR G_KNT2PRD_ID, %1, %2)")
                .arg(a)
                .arg(dostawca));
    // The box needs both the configuration and a supplier with linked products. Case 1 lacks the
    // configuration, case 3 has a supplier without links, case 4 passes supplier 0. Only {1,
    // dostawca} expects it.
    const struct
    {
        int filtr;
        int knt;
        bool pole;
    } przypadki[] = {
        {0, dostawca, false},
        {1, dostawca, true},
        {1, bezPowiazan, false},
        {1, 0, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.filtr << " " << p.knt);
        konfiguracja(p.filtr);
        auto lista = otworz({{QStringLiteral("KNT_ID_DOSTAWCY_FILTER"), QString::number(p.knt)}});
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->getTitle(), QStringLiteral(" · STANY MAGAZYNOWE · "));
        EXPECT_EQ(lista->paFilters->isHidden(), !p.pole);
        EXPECT_EQ(lista->cbAsortymentDostawcy->isChecked(), p.pole);
        const QStringList k = klucze(*lista);
        EXPECT_TRUE(k.contains(QString::number(a)));
        // Product b has no link to the supplier, so it tells the two states apart: listed when
        // there is no box, missing when the box is there and ticked.
        EXPECT_EQ(k.contains(QString::number(b)), !p.pole);
        if (!p.pole)
            continue;
        EXPECT_EQ(k, QStringList{QString::number(a)});
        EXPECT_EQ(lista->cbAsortymentDostawcy->text(), QStringLiteral("Pokazuj tylko asortyment dostawcy 'K10-DOST'"));
        host->show();
        zrzut(host.get(), "smgprlst.png");
        // Unticked: every product again.
        lista->cbAsortymentDostawcy->click();
        EXPECT_TRUE(klucze(*lista).contains(QString::number(b)));
        // The condition itself must be gone from the WHERE, not only its effect on the rows. The
        // leading space makes the match start at the column name ID and not inside a longer name.
        EXPECT_FALSE(lista->rdMain->ShowWhere().contains(QStringLiteral(" ID IN")));
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(WyborProduktu, GrupaIWierszZapamietane)
{
    const int grupa = klucz("G_GPU_ID") + 500;
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (%1, 'K10-G')").arg(grupa));
    const int a = produkt();
    const int b = produkt();
    // Both products go into the new group, so the filtered list has exactly two rows: a at row 0
    // and b at row 1.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_GPU = %1 WHERE ID IN (%2, %3)").arg(grupa).arg(a).arg(b));
    {
        auto lista = otworz({});
        ASSERT_NE(lista, nullptr);
        EXPECT_FALSE(lista->paFilter->isHidden());
        ASSERT_TRUE(lista->tlFilter->locateByKey(QString::number(grupa)));
        lista->Refresh(0);
        EXPECT_EQ(klucze(*lista), (QStringList{QString::number(a), QString::number(b)}));
        lista->tvMain->setFocusedRow(1);
        ASSERT_EQ(lista->BiezaceId(), b);
        // Called by hand while the list still exists; the shared values checked after the block
        // must then hold the focused row and the group.
        lista->BeforeDestroy();
    }
    EXPECT_EQ(AppData->Val(8, QStringLiteral("FMSMGPR_LOCATE")), QString::number(b));
    EXPECT_EQ(AppData->Val(8, QStringLiteral("FMSMGPR_FLT_FK_GPU")), QString::number(grupa));
    // Opened without a group or row in the parameters, so what it shows again can come only from
    // the shared values.
    auto lista = otworz({});
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(lista->tlFilter->focusedNode(), nullptr);
    EXPECT_EQ(lista->Params->at(QStringLiteral("_@TL_FILTER_VALUE")), QString::number(grupa));
    EXPECT_EQ(lista->BiezaceId(), b);
    EXPECT_EQ(klucze(*lista), (QStringList{QString::number(a), QString::number(b)}));
}

TEST_F(WyborProduktu, CzesciZamienne)
{
    // A product of a group of parts (TYP 4) under the products' own group, and one of that group.
    const int czesc = produkt();
    const int inny = produkt();
    const int grupa = klucz("G_GPU_ID") + 600;
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, TYP, FK_GPU) SELECT %1, 'K10-CZ', 4, "
                           "FK_GPU FROM PRODUKTY WHERE ID = %2")
                .arg(grupa)
                .arg(inny));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_GPU = %1 WHERE ID = %2").arg(grupa).arg(czesc));
    LogProduktu logika;
    for (const bool czesci : {false, true}) {
        SCOPED_TRACE(czesci);
        // One recorder serves both rounds. Without clearing, the second round would hold six calls
        // and the indexes below would point at the first round's.
        logika.wywolania.clear();
        TAppMapa p;
        if (czesci)
            p[QStringLiteral("MAGAZYN_CZESCI_UR")] = QStringLiteral("1");
        // Opened with the MI_PRD logic, unlike the other tests' -1, so that adding, cloning and
        // editing reach LogProduktu.
        auto lista = otworz(p, IDX("MI_PRD"));
        ASSERT_NE(lista, nullptr);
        const QStringList k = klucze(*lista);
        EXPECT_TRUE(k.contains(QString::number(czesc)));
        EXPECT_EQ(k.contains(QString::number(inny)), !czesci);
        TAppMapa w;
        TAppMapa pr;
        lista->DodajRekord(&w, &pr);
        lista->KlonujRekord(&w, &pr);
        // A CZESC left in w by the add or the clone would otherwise turn up among the edit's
        // values, where none is expected.
        w.clear();
        lista->EdytujRekord(&w, &pr);
        ASSERT_EQ(logika.wywolania.size(), 3u);
        const QString znak = czesci ? QStringLiteral("1") : QString();
        EXPECT_EQ(AppLog::vynValue(&logika.wywolania[0].wartosci, QStringLiteral("CZESC")), znak);
        EXPECT_EQ(AppLog::vynValue(&logika.wywolania[1].wartosci, QStringLiteral("CZESC")), znak);
        // For an edit the mark travels in the parameters; for an add or a clone it is among the
        // values of the new record.
        EXPECT_EQ(AppLog::vynValue(&logika.wywolania[2].parametry, QStringLiteral("CZESC")), znak);
        EXPECT_EQ(AppLog::vynValue(&logika.wywolania[2].wartosci, QStringLiteral("CZESC")), QString());
    }
}

// Sorted by name with rows left to read, the server orders by the product's stored upper-case name
// and the key (its indexes give the first block) in the order the grid gives over every row: Polish
// letters, letter case ignored, NULLs first ascending, ties by the key in the sort's direction.
TEST_F(WyborProduktu, SortowaniePoNazwieNaSerwerzeJakWKliencie)
{
    const char *const nazwy[] = {"Żaba", "łódź", "Łódź", nullptr, "Ćma", "cma", "ala", "Ala", nullptr};
    constexpr int n = int(std::size(nazwy));
    QList<int> klucze;
    for (int i = 0; i < n; ++i)
        klucze << klucz("G_PRD_ID");
    // Inserted against key order, so that the table's own order breaks no tie.
    for (int i = 0; i < n; ++i)
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN) VALUES (%1, 'E8S-%2', %3, 1)")
                    .arg(klucze[n - 1 - i])
                    .arg(i)
                    .arg(nazwy[i] ? u'\'' + QString::fromUtf8(nazwy[i]) + u'\'' : QStringLiteral("NULL")));
    // A destructor also runs when a failed ASSERT leaves the test early, so the nine products do
    // not stay behind for other tests.
    struct Sprzatanie
    {
        ~Sprzatanie() { wykonajWBazie(QStringLiteral("DELETE FROM PRODUKTY WHERE KOD STARTING WITH 'E8S-'"), nullptr); }
    } sprzatanie;
    const auto kolejnosc = [](const TfmSmgPrLst &l) { return KodyIKlucze(l); };
    // The number i in the code runs against the keys: i = 8 has the lowest key and i = 0 the
    // highest. Ascending, the two NULLs therefore come as 8, 3 and the equal names ala and Ala as
    // 7, 6. Descending reverses the key too, so the second list is the exact mirror of the first.
    const struct
    {
        Qt::SortOrder kierunek;
        const char *porzadek;
        QStringList nasze;   // the test's products by their number
    } przypadki[] = {
        {Qt::AscendingOrder, "RD_NAZWA_SORT, ID", {"8", "3", "7", "6", "5", "4", "2", "1", "0"}},
        {Qt::DescendingOrder, "RD_NAZWA_SORT DESC, ID DESC", {"0", "1", "2", "4", "5", "6", "7", "3", "8"}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.porzadek);
        auto klient = otworz({});
        auto serwer = otworz({});
        ASSERT_TRUE(klient && serwer);
        QStringList nasze = SortujKlientaISerwer<TfmSmgPrLst>(*klient, *serwer, QStringLiteral("NAZWA"), p.kierunek,
                                                              QLatin1String(p.porzadek), kolejnosc)
                                .filter(QRegularExpression(QStringLiteral("^E8S-")));
        // An entry such as "E8S-8/123" is cut at the slash to "E8S-8", and mid(4) drops the
        // prefix, leaving "8" to compare with the case.
        for (QString &k : nasze)
            k = k.section(u'/', 0, 0).mid(4);
        EXPECT_EQ(nasze, p.nasze);
        if (p.kierunek == Qt::DescendingOrder) {
            // Both lists were opened in the same host; with the client-sorted one hidden, the
            // picture shows the server-sorted one.
            klient->hide();
            host->show();
            zrzut(host.get(), "smgprlst_nazwa_malejaco.png");
        }
    }
}

}   // namespace wybor_produktu_test
