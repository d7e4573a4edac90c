// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouse receipts and issues lists on the test program's database: their keys and fixed
// conditions, what spare-parts mode and the rights show, and their commands through recorded
// logic objects, registry actions and the batch label print.

#include "MgzListyTestSupport.h"
#include "SortowanieListy.h"

#include "GridTableView.h"
#include "uAppData.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynLogLista.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "ufmDewMgzDsLst.h"
#include "ufmDewMgzWdLst.h"
#include "ufmDpw2DkmLst.h"
#include "uLogDew.h"

#include <QAbstractItemView>
#include <QAction>
#include <QStyledItemDelegate>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <map>

using namespace mgz_test;

namespace listy_magazynowe_test {

// Codes joined by semicolons, written whole into UPRAWNIENIA. UPR_SPR_WSZ is not among them, so
// the linked documents tests add it themselves where they need it. A test that wants fewer rights
// overwrites the string, and SetUp puts it back for the next one.
const char *const kWszystkiePrawa = "UPR_MGZ_WDN;UPR_SPR_WDK;UPR_MGZ_DST;UPR_SPR_DKM_IMD;UPR_MGZ_WSZ";

// Fixture for both lists. The documents are made once per suite and shared through static keys,
// while the host widget is made anew for each test. The derived fixtures run the same suite set-up
// again, which overwrites the static keys with those of newly inserted documents.
class ListyMagazynowe : public Dokumenty
{
protected:
    static void SetUpTestSuite()
    {
        Dokumenty::SetUpTestSuite();
        loginIKontrahentNieokreslony();
        // Warehouse 1 is the one mgz_test::dokument writes as FK_MGZ. A list opened without its
        // own FK_MGZ takes the current warehouse, so with another value here the suite's documents
        // would not show.
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        // Status 1 is the draft and 2 the approved document. The pair lets a test tell a list
        // limited to drafts from an unlimited one.
        pzRobocze = mgz_test::dokument("PZ", 1, "robocze");
        pzZatwierdzone = mgz_test::dokument("PZ", 2);
        wz = mgz_test::dokument("WZ", 1);
        rw = mgz_test::dokument("RW", 1);
    }
    // Rights and the user's VYN mark live in the application-wide AppData, so they are set before
    // each test and not once for the suite; a test may then change them without regard to the
    // order of tests.
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1200, 600);
        prawa(QLatin1String(kWszystkiePrawa));
        AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("0");
    }
    // A service user left behind would see every hidden column of a later suite's lists.
    void TearDown() override { AppData->Uzytkownik().erase(QStringLiteral("VYN")); }

    // Builds a list and takes it by hand through the steps from construction to display, in this
    // fixed order. The view index differs between the two lists, while both work on the MI_DEW
    // logic. The current warehouse is read during these steps: tests set AppData's warehouse, open
    // the list and put the old value back at once, and the list keeps the one it was opened with.
    template <class T>
    std::unique_ptr<T> otworz(int widok, TAppMapa parametry = {})
    {
        TvynMap<QString> mapa;
        mapa.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(widok));
        mapa.Ins(QStringLiteral("_@LOGIC_INDEX"), QString::number(IDX("MI_DEW")));
        for (const auto &[k, v] : parametry)
            mapa.Ins(k, v);
        // The test body owns the list while the fixture owns the host. Locals of the test body are
        // destroyed before the fixture's members, so the list goes before the widget it was built
        // on.
        auto lista = std::make_unique<T>(mapa, TvynMap<QObject *>(), host.get());
        lista->Inicjalizuj();
        lista->AfterCreate();
        lista->resize(host->size());
        lista->show();
        lista->BeforeShow();
        lista->OnShow();
        return lista;
    }
    std::unique_ptr<TfmDewMgzDsLst> przyjecia(TAppMapa p = {})
    {
        return otworz<TfmDewMgzDsLst>(IDX("MI_DEWMGZDS"), std::move(p));
    }
    std::unique_ptr<TfmDewMgzWdLst> wydania(TAppMapa p = {})
    {
        return otworz<TfmDewMgzWdLst>(IDX("MI_DEWMGZWD"), std::move(p));
    }
    // Keys of the rows in the order the grid shows them, which the sorting test relies on. Rows
    // that are not data rows are skipped, as they stand for no document.
    static QList<int> klucze(const TxfmListaBazowa &lista)
    {
        QList<int> w;
        for (int r = 0; r < lista.tvMain->rowCount(); ++r)
            if (lista.tvMain->isDataRow(r))
                w << lista.tvMain->value(r, QStringLiteral("tvMainID")).toInt();
        return w;
    }
    // Puts the list on the document.
    static void naDokumencie(TxfmListaBazowa &lista, int id)
    {
        lista.Refresh(id);
        // ASSERT_EQ leaves only the function it stands in, which is also why this helper returns
        // void. A failure is reported here, but the calling test goes on to its next statement.
        ASSERT_EQ(lista.rdMain->xIdRekordu(), id);
    }
    // Asks for the page's tab and not for the page widget, since a page that is merely not the
    // current one is hidden as a widget. A page that is not in the tab widget has index -1 and
    // counts as not visible.
    static bool widoczna(const TfmDokumentyLst &lista, QWidget *strona)
    {
        return lista.pcDetails->isTabVisible(lista.pcDetails->indexOf(strona));
    }

    // Keys of the shared documents: 0 until the suite set-up has run. Tables of test cases that
    // use them must therefore be built inside a test body and not as constants at namespace level.
    static inline int pzRobocze = 0, pzZatwierdzone = 0, wz = 0, rw = 0;
    std::unique_ptr<QWidget> host;
};

TEST_F(ListyMagazynowe, PrzyjeciaKluczeIWarunki)
{
    Logika dokumenty(IDX("MI_DEW"), {});
    const QString pz = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("PZ")));
    // Each case gives the opening parameters, the values expected in Params afterwards, and
    // whether the approved receipt shows. Without parameters the defaults are filled in; values
    // passed by the caller win over them. TYLKO_BRUDNOPIS limits the list to drafts only when it
    // is "1"; "0" acts like a missing parameter.
    const struct
    {
        TAppMapa parametry;
        std::map<QString, QString> klucze;
        bool zatwierdzone;
    } przypadki[] = {
        {{}, {{"FK_MGZ", "0"}, {"DKM_KIERUNEK", "1"}, {"DKM_TYP", pz}}, true},
        {{{"TYLKO_BRUDNOPIS", "0"}}, {{"DKM_KIERUNEK", "1"}}, true},
        {{{"TYLKO_BRUDNOPIS", "1"}, {"FK_MGZ", "1"}, {"DKM_KIERUNEK", "7"}, {"DKM_TYP", "99"}},
         {{"FK_MGZ", "1"}, {"DKM_KIERUNEK", "7"}, {"DKM_TYP", "99"}},
         false},
    };
    for (const auto &p : przypadki) {
        auto lista = przyjecia(p.parametry);
        for (const auto &[k, v] : p.klucze)
            EXPECT_EQ(lista->Params->at(k), v) << k.toStdString();
        // This holds for the third case too, where DKM_KIERUNEK is 7 and DKM_TYP is 99. These two
        // parameters are thus kept in Params without choosing the rows; the receipt would be gone
        // if they did.
        EXPECT_TRUE(klucze(*lista).contains(pzRobocze));
        EXPECT_EQ(klucze(*lista).contains(pzZatwierdzone), p.zatwierdzone);
        EXPECT_FALSE(klucze(*lista).contains(wz));
        // The fixed condition stays across refreshes.
        lista->Refresh(0);
        EXPECT_EQ(klucze(*lista).contains(pzZatwierdzone), p.zatwierdzone);
    }
    auto lista = przyjecia();
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · PRZYJĘCIA MAGAZYNOWE · "));
    EXPECT_FALSE(lista->sbDoBrudnopisu->isHidden());
    QStringList karty;
    for (int i = 0; i < lista->pcDetails->count(); ++i)
        karty << lista->pcDetails->tabText(i);
    const qsizetype partie = karty.indexOf(QStringLiteral("Partie"));
    // indexOf gives -1 for a missing tab, so the check covers that as well as the page wrongly
    // standing first. The next line then compares three neighbouring titles, which fixes their
    // order and that nothing stands between them.
    ASSERT_GT(partie, 0);
    EXPECT_EQ(karty.mid(partie, 3), (QStringList{"Partie", "Dokumenty powiązane", "Kolektor - dokumenty oczekujące"}));
    EXPECT_EQ(lista->pcDetails->widget(0), lista->tsSpecyfikacja);

    // DOKUMENT_FILTER puts one item on the signature column, the items there kept.
    auto filtrowana = przyjecia({{"DOKUMENT_FILTER", "WZ"}});
    // The filter comes on top of the list's own condition. Asking the receipts list for WZ
    // therefore leaves no row at all, where a filter replacing the condition would bring up the
    // issues.
    EXPECT_TRUE(klucze(*filtrowana).isEmpty());
    auto pzTylko = przyjecia({{"DOKUMENT_FILTER", "PZ"}});
    EXPECT_TRUE(klucze(*pzTylko).contains(pzRobocze));
}

// Sorted by a column with rows left to read, the receipts list orders on the server by the stored
// upper-case number or contractor code (or the date) and the key, through their indexes, in the order
// the grid gives over every row: Polish letters, letter case ignored, ties by the key in the sort's
// direction, descending the exact reverse; the stored codes follow every insert and change.
TEST_F(ListyMagazynowe, PrzyjeciaSortowanieNaSerwerzeJakWKliencie)
{
    // Numbers are unique regardless of case; contractor codes repeat in other cases.
    const char *const kody[] = {"Żaba", "zebra", "Łódź", "łoś",   "lody",   "Ćma",    "cma",   "czapla", "ćwierć",
                                "Ala",  "alt",   "Ąka",  "akwen", "Ślimak", "slalom", "Śnieg", "Źdźbło", "zupa"};
    // Case ties on purpose: "Łódź" with "łódź", and "Ala" with "ala" and "ALA". Within such a
    // group only the key can settle the order, which is what the sort by contractor has to show.
    const char *const kontrahenci[] = {"Żaba", "zebra", "Łódź", "łódź", "lody",   "Ćma",    "cma",   "czapla", "ćwierć",
                                       "Ala",  "ala",   "Ąka",  "ALA",  "Ślimak", "slalom", "Śnieg", "Źdźbło", "zupa"};
    constexpr int n = int(std::size(kody));
    // The rows take keys 88000 to 88017, clear of the numbers mgz_test::dokument counts up from
    // 70000, so a range condition is enough to find and delete them.
    constexpr int pierwszy = 88000;
    // Inserted against key order (code i has key pierwszy + n - 1 - i), so that the table's own
    // order breaks no tie; the contractor codes in another order. Then one number is changed and
    // one contractor code changed into a case tie of another.
    for (int i = 0; i < n; ++i)
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, KNT_KOD, FK_WLT, "
                               "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, '%2', ID, 1, 1, '%3', 1, "
                               "DATE '2024-01-01' + %4, DATE '2024-01-01', 1 FROM DOKUMENTY WHERE KOD = 'PZ'")
                    .arg(pierwszy + n - 1 - i)
                    .arg(QString::fromUtf8(kody[i]), QString::fromUtf8(kontrahenci[(i * 5 + 3) % n]))
                    .arg(i % 4));
    // Key 88000 belongs to i = 17, which got contractor code (17 * 5 + 3) % 18 = 16, "Źdźbło". It
    // now ties with "Żaba", held by i = 3 (18 % 18 = 0) under key 88014. The step 5 shares no
    // factor with 18, so the insert used each contractor code once.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KNT_KOD = 'żaba' WHERE ID = %1").arg(pierwszy));
    // Key 88017 belongs to i = 0, inserted as "Żaba". The change moves it from the end of the
    // alphabet to its beginning, so a stored sort value left from the insert would put the row in
    // a clearly wrong place.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = 'ąb' WHERE ID = %1").arg(pierwszy + n - 1));
    const QString nasze = QStringLiteral("ID BETWEEN %1 AND %2").arg(pierwszy).arg(pierwszy + n - 1);
    // Counting the rows where both stored codes match covers inserted and updated rows in one
    // query. Any row with an outdated value makes the count fall below 18.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE %1 AND RD_KOD_SORT = "
                                     "UPPER(KOD) AND RD_KNT_KOD_SORT = UPPER(KNT_KOD)")
                          .arg(nasze))
                  .toInt(),
              n);

    // Turns the list's rows into key offsets, 88014 becoming "14", in displayed order. Documents
    // outside the range are dropped, because the suite's own receipts are in the same list and
    // would disturb the comparison.
    const auto kolejnosc = [&](const TfmDewMgzDsLst &l) {
        QStringList k;
        for (int id : klucze(l))
            if (id >= pierwszy && id < pierwszy + n)
                k << QString::number(id - pierwszy);
        return k;
    };
    const struct
    {
        const char *kolumna;
        Qt::SortOrder kierunek;
        const char *porzadek;
    } przypadki[] = {
        {"KOD", Qt::AscendingOrder, "RD_KOD_SORT, ID"},
        {"KOD", Qt::DescendingOrder, "RD_KOD_SORT DESC, ID DESC"},
        {"KNT_KOD", Qt::AscendingOrder, "RD_KNT_KOD_SORT, ID"},
        {"KNT_KOD", Qt::DescendingOrder, "RD_KNT_KOD_SORT DESC, ID DESC"},
        // The list's own first order is the date ascending: the other way is a sort chosen.
        {"DATA_WYSTAWIENIA", Qt::DescendingOrder, "DATA_WYSTAWIENIA DESC, ID DESC"},
    };
    // Sequences by column, in the order of the cases: for KOD and KNT_KOD index 0 comes from the
    // ascending sort and index 1 from the descending one. Swapping the cases above would change
    // which of them is compared with the expected order below.
    std::map<QString, QList<QStringList>> porzadki;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.porzadek);
        // Two fresh lists per case, one for each way of sorting, so that neither a sort chosen
        // earlier nor rows already read carry over into the comparison.
        auto klient = przyjecia();
        auto serwer = przyjecia();
        QStringList nasz = SortujKlientaISerwer<TfmDewMgzDsLst>(*klient, *serwer, QLatin1String(p.kolumna), p.kierunek,
                                                                QLatin1String(p.porzadek), kolejnosc);
        ASSERT_EQ(nasz.size(), n);
        // Descending results are stored reversed, so both directions can be compared as equal
        // lists. That also checks the ties: ID DESC, once reversed, must give the same sequence as
        // ID ascending.
        if (p.kierunek == Qt::DescendingOrder)
            std::reverse(nasz.begin(), nasz.end());
        porzadki[QLatin1String(p.kolumna)] << nasz;
    }
    for (const char *kolumna : {"KOD", "KNT_KOD"}) {
        const QList<QStringList> &obie = porzadki[QLatin1String(kolumna)];
        ASSERT_EQ(obie.size(), 2);
        EXPECT_EQ(obie[1], obie[0]) << kolumna << ": descending is the exact reverse";
    }
    // By date descending, reversed: the four days ascending, each day's keys ascending.
    QStringList poDacie;
    // An offset leads back to its insert number as 17 - klucz, and that number modulo 4 is the
    // day. Day 0 collects offsets 1, 5, 9, 13 and 17, day 1 collects 0, 4, 8, 12 and 16, and so
    // on. The inner loop runs upwards, which gives ascending keys within a day.
    for (int dzien = 0; dzien < 4; ++dzien)
        for (int klucz = 0; klucz < n; ++klucz)
            if ((n - 1 - klucz) % 4 == dzien)
                poDacie << QString::number(klucz);
    // value(0) yields an empty list if the date case stored nothing, so the test fails with a
    // readable difference instead of reading past the end.
    EXPECT_EQ(porzadki[QStringLiteral("DATA_WYSTAWIENIA")].value(0), poDacie);
    // By number: akwen, Ala, alt, ąb (Żaba changed), Ąka, cma, czapla, Ćma, ćwierć, lody, łoś, Łódź,
    // slalom, Ślimak, Śnieg, zebra, zupa, Źdźbło.
    const auto klucz = [n](int kod) { return QString::number(n - 1 - kod); };
    QStringList poNumerze;
    // These are positions in kody, not keys: 12 is "akwen" and becomes offset 17 - 12 = 5.
    // Position 0 stands fourth, between "alt" and "Ąka", because that row now carries "ąb".
    for (int kod : {12, 9, 10, 0, 11, 6, 7, 5, 8, 4, 3, 2, 14, 13, 15, 1, 17, 16})
        poNumerze << klucz(kod);
    EXPECT_EQ(porzadki[QStringLiteral("KOD")][0], poNumerze);
    // The suite's tests share one database, and eighteen more receipts in warehouse 1 would show
    // in the lists of the tests that follow.
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE %1").arg(nasze));
}

TEST_F(ListyMagazynowe, PrzyjeciaTrybCzesciIPrawa)
{
    Logika dokumenty(IDX("MI_DEW"), {});
    Akcje akcje({"TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"});
    // Each case pairs a set of rights with the mode and the commands that should show. Spare-parts
    // mode removes the issue and the sale even with the full set of rights, but leaves the
    // history. The last two cases give a single right: UPR_MGZ_WDN alone brings back the issue and
    // nothing else of the three.
    const struct
    {
        const char *prawa;
        bool czesci;
        bool wydanie, sprzedaz, historia;
    } przypadki[] = {
        {kWszystkiePrawa, false, true, true, true},
        {kWszystkiePrawa, true, false, false, true},
        {"UPR_MGZ_DST", false, false, false, false},
        {"UPR_MGZ_WDN", false, true, false, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.prawa);
        prawa(QLatin1String(p.prawa));
        // The recorder keeps its runs over all the cases, so the number is taken before the list
        // opens and the check below looks at the difference.
        const std::size_t przed = akcje["TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"].uruchomienia.size();
        auto lista = przyjecia(p.czesci ? TAppMapa{{"MAGAZYN_CZESCI_UR", "1"}} : TAppMapa{});
        // For a QAction isVisible is its own flag, whether or not a menu is open. For buttons the
        // test asks isHidden instead: the host has not been shown here, so isVisible would be
        // false for all of them, even those meant to show.
        EXPECT_EQ(lista->miWydanie->isVisible(), p.wydanie);
        EXPECT_EQ(lista->miSprzedaz->isVisible(), p.sprzedaz);
        EXPECT_EQ(!lista->sbHistoriaPrzyjecia->isHidden(), p.historia);
        EXPECT_EQ(lista->sbSprzedaz->isHidden(), p.czesci);
        EXPECT_EQ(lista->sbKolektor->isHidden(), p.czesci);
        EXPECT_EQ(widoczna(*lista, lista->tsDokumentyKolektor), !p.czesci);
        // The collector's presentation is built on its page only when the page shows.
        const auto &uruchomienia = akcje["TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"].uruchomienia;
        // Outside spare-parts mode opening the list adds exactly one run; in spare-parts mode the
        // page is hidden and the number must stay as it was.
        ASSERT_EQ(uruchomienia.size(), przed + (p.czesci ? 0 : 1));
        if (!p.czesci) {
            EXPECT_EQ(uruchomienia.back().at("#OWNER"), QStringLiteral("tsDokumentyKolektor"));
        } else {
            EXPECT_TRUE(lista->btPka->isHidden());
        }
        // Every add or edit in spare-parts mode carries the mark.
        TAppMapa wartosci, parametry;
        lista->DodajRekord(&wartosci, &parametry);
        // The edit gets a parameter map of its own. With the map already used for the add, a mark
        // written there could pass for one set by the edit.
        TAppMapa edycja;
        lista->EdytujRekord(&wartosci, &edycja);
        ASSERT_FALSE(dokumenty.dodane.empty());
        ASSERT_FALSE(dokumenty.edytowane.empty());
        // A missing mark is read as an empty string, so outside spare-parts mode the parameter may
        // be absent or empty, but not "1".
        for (const TAppMapa *m : {&dokumenty.dodane.back(), &dokumenty.edytowane.back()})
            EXPECT_EQ(m->count(QStringLiteral("MAGAZYN_CZESCI_UR")) ? m->at(QStringLiteral("MAGAZYN_CZESCI_UR"))
                                                                    : QString(),
                      p.czesci ? QStringLiteral("1") : QString());
    }

    // "Odbiór MM" only with a warehouse of kind 1.
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET RODZAJ = 0 WHERE RODZAJ = 1"));
    EXPECT_TRUE(przyjecia()->sbDostawa->isHidden());
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                           "VALUES (951, 'M951', 'M5', 1, 'Tranzyt', 0, 0) MATCHING (ID)"));
    // The expectation opens a new list, because the warehouse was added after the previous one had
    // been built. MATCHING (ID) lets the insert above overwrite a row 951 that is already there.
    EXPECT_FALSE(przyjecia()->sbDostawa->isHidden());
    wykonaj(QStringLiteral("DELETE FROM MAGAZYNY WHERE ID = 951"));
}

TEST_F(ListyMagazynowe, PrzyjeciaPolecenia)
{
    Logika dokumenty(IDX("MI_DEW"), {13, 19, 21, 23});
    Logika pozycje(IDX("MI_DPZ"), {3});
    Akcje akcje({"REFRESH_PRESENTATION_ENTITY", "TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"});
    auto lista = przyjecia({{"FK_MGZ", "1"}});
    naDokumencie(*lista, pzRobocze);
    const QString mgz = QString::number(lista->Magazyny->GetId());
    // Reads the remark as the grid holds it, not from the database. Comparing the two is how the
    // cases below find out whether a command reread the row.
    const auto uwagi = [&] {
        return lista->tvMain->value(lista->tvMain->focusedRow(), QStringLiteral("tvMainUWAGI")).toString();
    };
    const struct
    {
        const char *co;
        std::function<void()> klik;
        int slot, wynik;
        std::map<QString, QString> parametry;
        bool wierszOdswiezony;
    } przypadki[] = {
        {"Faktura zakupu", [&] { lista->miFaktura_Zakupu->trigger(); }, 21, 0, {}, false},
        {"Faktura zakupu", [&] { lista->miFaktura_Zakupu->trigger(); }, 21, 5, {}, true},
        {"Dodaj do istniejącej",
         [&] { lista->miDodaj_Do_Istniejacej_Faktury->trigger(); },
         21,
         5,
         {{"DODAJ_DO_ISTNIEJACEGO_DOKUMENTU", "1"}},
         true},
        {"Dokument wydania", [&] { lista->miWydanie->trigger(); }, 13, -1, {{"GRUPA", "0"}, {"FK_MGZ", mgz}}, true},
        {"Dokument sprzedaży", [&] { lista->miSprzedaz->trigger(); }, 13, 0, {{"GRUPA", "1"}, {"FK_MGZ", mgz}}, true},
    };
    int n = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        const QString nowe = QStringLiteral("uwagi %1").arg(++n);
        // Changes the remark behind the list's back, with a new text each time. In the first case
        // the database holds "uwagi 1", the result is 0 and the grid must keep the old text; in
        // the second the result is 5 and the grid must show "uwagi 2". A repeated text could hide
        // a missing refresh.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = '%1' WHERE ID = %2").arg(nowe).arg(pzRobocze));
        const QString przed = uwagi();
        dokumenty.wyniki[p.slot] = p.wynik;
        dokumenty.wywolania.clear();
        p.klik();
        ASSERT_EQ(dokumenty.wywolania.size(), 1u);
        const vyn::test::Wywolanie &w = dokumenty.wywolania.front();
        EXPECT_EQ(w.slot, p.slot);
        EXPECT_EQ(w.id, pzRobocze);
        EXPECT_TRUE(w.zWynikiem);
        // The whole map is compared, so an extra parameter fails the test just as a missing one
        // does. For the plain purchase invoice the map has to be empty.
        EXPECT_EQ(w.p, (TAppMapa(p.parametry.begin(), p.parametry.end())));
        EXPECT_EQ(uwagi(), p.wierszOdswiezony ? nowe : przed);
    }

    // Packaging: the list moves onto the document made.
    dokumenty.wyniki[19] = wz;   // any document of the list's view would do; the receipt shows
    dokumenty.wyniki[19] = pzZatwierdzone;
    lista->btPka->click();
    EXPECT_EQ(lista->rdMain->xIdRekordu(), pzZatwierdzone);
    EXPECT_EQ(dokumenty.sloty().back(), 19);

    // The collector: slot 23 with the warehouse and record 0, then the collector page refreshed
    // whatever the result.
    for (const int wynik : {0, pzRobocze}) {
        dokumenty.wyniki[23] = wynik;
        dokumenty.wywolania.clear();
        akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.clear();
        lista->sbKolektor->click();
        ASSERT_EQ(dokumenty.wywolania.size(), 1u);
        EXPECT_EQ(dokumenty.wywolania[0].id, 0);
        EXPECT_EQ(dokumenty.wywolania[0].p, (TAppMapa{{"FK_MGZ", mgz}}));
        ASSERT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.size(), 1u);
        EXPECT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia[0].at("FRAME_NAME"),
                  QStringLiteral("FR_DOKUMENTY_KOLEKTOR_DOWOLNE_PRZYJECIA"));
    }
    // Packaging left the list on the approved receipt. Ending on the draft shows that result 0 did
    // not keep the list from following the second, positive result.
    EXPECT_EQ(lista->rdMain->xIdRekordu(), pzRobocze);

    // "Odbiór MM": slot 3 of the items' logic on the current document.
    lista->sbDostawaClick();
    ASSERT_EQ(pozycje.wywolania.size(), 1u);
    EXPECT_EQ(pozycje.wywolania[0].id, pzRobocze);

    // "Historia": the named function with the document's id.
    QVariant historia;
    const QString funkcja = QStringLiteral("Mgz_Dostawy_Historia");
    // The registry of functions is shared by the whole program, so the registered function is kept
    // and put back right after the click. The replacement refers to the local variable historia
    // and must not be callable once this test has returned.
    const TvynFunkcja wlasciwa = IF->Funkcje.Val(funkcja);
    IF->Funkcje.InsOvr(funkcja, [&](TvynParametry *p) {
        historia = p->Val(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"));
        return QVariant(1);
    });
    lista->sbHistoriaPrzyjecia->click();
    IF->Funkcje.InsOvr(funkcja, wlasciwa);
    EXPECT_EQ(historia.toInt(), pzRobocze);

    // Batch labels of a document without batches.
    Etykiety etykiety;
    lista->Drukujetykietypartii1->trigger();
    ASSERT_EQ(etykiety.druki.size(), 1u);
    EXPECT_EQ(etykiety.druki[0].id, pzRobocze);
    EXPECT_EQ(etykiety.druki[0].indeks, IDX("MI_PDK"));
    EXPECT_EQ(etykiety.druki[0].tytul, QStringLiteral("Numer partii"));
    // With no batches the key list still carries "0" and is not left out or empty. The document's
    // own id travels separately, as the id of the print call.
    EXPECT_EQ(etykiety.druki[0].p.at(QStringLiteral("_@PK_LIST")), QStringLiteral("0"));
    host->show();
    obraz(host.get(), "dewmgzdslst");
}

TEST_F(ListyMagazynowe, BezBiezacegoRekorduNicSieNieDzieje)
{
    // The commands that go out with record 0, such as the collector and the raw materials, are
    // left out of this test: they do not depend on the current row.
    Logika dokumenty(IDX("MI_DEW"), {1, 13, 18, 19, 21});
    Logika pozycje(IDX("MI_DPZ"), {3});
    Etykiety etykiety;
    // A warehouse without documents.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                           "VALUES (952, 'M952', 'M6', 0, 'Pusty', 0, 0) MATCHING (ID)"));
    // The empty warehouse is current only while the two lists open. They keep it afterwards, and
    // the shared value is back at 1 before the first check that could end the test early.
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("952");
    auto ds = przyjecia();
    auto wd = wydania();
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    ASSERT_EQ(ds->rdMain->xIdRekordu(), -1);
    ASSERT_EQ(wd->rdMain->xIdRekordu(), -1);
    ASSERT_TRUE(klucze(*ds).isEmpty());
    ASSERT_TRUE(klucze(*wd).isEmpty());
    for (QAction *a : {ds->miFaktura_Zakupu, ds->miDodaj_Do_Istniejacej_Faktury, ds->miWydanie, ds->miSprzedaz,
                       ds->Drukujetykietypartii1, wd->Dodajdoistniejcegodokumentu1, wd->Drukujetykietypartii1})
        a->trigger();
    // The handlers are called directly, since QAbstractButton::click does nothing on a disabled
    // button. This way the handler's own check for a missing row is what gets tested.
    ds->btPkaClick();
    ds->sbDostawaClick();
    ds->sbHistoriaPrzyjeciaClick();
    wd->sbDokument_SprzedazyClick();
    wd->btWkaClick();
    EXPECT_TRUE(dokumenty.wywolania.empty());
    EXPECT_TRUE(pozycje.wywolania.empty());
    EXPECT_TRUE(etykiety.druki.empty());
}

TEST_F(ListyMagazynowe, WydaniaKluczeIRodzaje)
{
    Logika dokumenty(IDX("MI_DEW"), {});
    const QString kWz = rodzaj("WZ");
    const QString kRw = rodzaj("RW");
    auto lista = wydania();
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · WYDANIA MAGAZYNOWE · "));
    for (const auto &[k, v] :
         std::map<QString, QString>{{"FK_MGZ", "0"},
                                    {"DKM_KIERUNEK", "-1"},
                                    {"DKM_TYP", QString::number(LogCommon::DokumentSystemowy(QStringLiteral("WZ")))}})
        EXPECT_EQ(lista->Params->at(k), v) << k.toStdString();
    EXPECT_EQ(wydania({{"DKM_TYP", "5"}})->Params->at(QStringLiteral("DKM_TYP")), QStringLiteral("5"));

    // FK_DKM takes keys of document kinds separated by commas or line breaks. A null string means
    // the parameter is not passed at all, and then both kinds show. A value without any valid key
    // gives neither document and a log entry, so a bad parameter narrows the list and does not
    // open it up.
    const struct
    {
        QString fkDkm;
        bool zWz, zRw, blad;
    } przypadki[] = {
        {QString(), true, true, false},
        {kWz, true, false, false},
        {kWz + QStringLiteral(",") + kRw, true, true, false},
        {kRw + QStringLiteral("\n") + kWz, true, true, false},
        {QStringLiteral("1) OR (1=1"), false, false, true},
        {kWz + QStringLiteral(",x"), true, false, true},   // the valid kind kept, the bad part named
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.fkDkm.toStdString());
        TvynLogLista log;
        // The log goes to a local collector only while the list is opened. It has to be directed
        // back before log goes out of scope, as the program's log would otherwise keep pointing at
        // a destroyed object. The earlier receiver is therefore restored ahead of the checks.
        TvynLogOdbiorca *poprzedni = IF->Log->Przekieruj(&log);
        auto l = wydania(p.fkDkm.isNull() ? TAppMapa{} : TAppMapa{{"FK_DKM", p.fkDkm}});
        IF->Log->Przekieruj(poprzedni);
        EXPECT_EQ(klucze(*l).contains(wz), p.zWz);
        EXPECT_EQ(klucze(*l).contains(rw), p.zRw);
        EXPECT_FALSE(klucze(*l).contains(pzRobocze));
        EXPECT_EQ(log.Linie().join(u'\n').contains(QStringLiteral("FK_DKM")), p.blad)
            << log.Linie().join(u'\n').toStdString();
        l->Refresh(0);
        EXPECT_EQ(klucze(*l).contains(rw), p.zRw);
    }
}

TEST_F(ListyMagazynowe, WydaniaPrawaITrybCzesci)
{
    Logika dokumenty(IDX("MI_DEW"), {});
    // Columns hidden from a user who has only UPR_SPR_WDK: the sale document, the currency and the
    // net, VAT and gross values. WARTOSC is deliberately not in the list; the test expects it to
    // stay visible with the same rights.
    const QStringList wartosci{"DEW_SPRZEDAZ_KOD",
                               "DEW_SPRZEDAZ_DATA_WYSTAWIENIA",
                               "WLT_KOD",
                               "KWL_KURS",
                               "WARTOSC_NETTO",
                               "WARTOSC_VAT",
                               "WARTOSC_BRUTTO",
                               "WARTOSC_NETTO_WALUTA",
                               "WARTOSC_BRUTTO_WALUTA"};
    // Returns a copy of the column's settings, found under the grid's name prefix, for example
    // tvMainWLT_KOD. Being a copy, it does not depend on the list it came from.
    const auto kolumna = [](const TfmDewMgzWdLst &l, const QString &pole) {
        return l.tvMain->column(l.tvMain->columnIndex(QStringLiteral("tvMain") + pole));
    };
    prawa(QStringLiteral("UPR_SPR_WDK"));
    {
        auto l = wydania();
        for (const QString &pole : wartosci) {
            EXPECT_FALSE(kolumna(*l, pole).visible) << pole.toStdString();
            EXPECT_FALSE(kolumna(*l, pole).customizable) << pole.toStdString();
        }
        EXPECT_TRUE(kolumna(*l, QStringLiteral("WARTOSC")).visible);
    }
    prawa(QLatin1String(kWszystkiePrawa));
    EXPECT_TRUE(kolumna(*wydania(), QStringLiteral("WARTOSC_BRUTTO")).visible);

    // Two independent switches. Spare-parts mode decides about the sale, the collector and the raw
    // materials, while the two buttons for employees follow only the user's VYN mark. The second
    // case has both on: the first group is hidden and the employees' buttons show.
    const struct
    {
        bool czesci;
        const char *vyn;
    } przypadki[] = {{false, "0"}, {true, "1"}, {false, "1"}};
    for (const auto &p : przypadki) {
        AppData->Uzytkownik()[QStringLiteral("VYN")] = QLatin1String(p.vyn);
        auto l = wydania(p.czesci ? TAppMapa{{"MAGAZYN_CZESCI_UR", "1"}} : TAppMapa{});
        EXPECT_EQ(l->sbDokument_Sprzedazy->isHidden(), p.czesci);
        EXPECT_EQ(l->sbKolektor->isHidden(), p.czesci);
        EXPECT_EQ(l->sbWydaj->isHidden(), p.czesci);
        EXPECT_EQ(widoczna(*l, l->tsDokumentyKolektor), !p.czesci);
        EXPECT_EQ(l->sbWydajPracownikom->isHidden(), QLatin1String(p.vyn) != u"1");
        EXPECT_EQ(l->sbRezerwujPracownikom->isHidden(), QLatin1String(p.vyn) != u"1");
        TAppMapa w, par;
        l->DodajRekord(&w, &par);
        EXPECT_EQ(dokumenty.dodane.back().count(QStringLiteral("MAGAZYN_CZESCI_UR")) == 1, p.czesci);
    }
    // Packaging follows the configuration only, in spare-parts mode too.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET OPAKOWANIA = 1"));
    // The configuration is changed before a list opens and each check opens its own. The value is
    // left at 0, the state the last check expects.
    EXPECT_FALSE(wydania({{"MAGAZYN_CZESCI_UR", "1"}})->btWka->isHidden());
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET OPAKOWANIA = 0"));
    EXPECT_TRUE(wydania()->btWka->isHidden());
}

TEST_F(ListyMagazynowe, WydaniaPolecenia)
{
    Logika dokumenty(IDX("MI_DEW"), {1, 18, 24, 25, 27});
    Logika partie(IDX("MI_PRT"), {1});
    Logika przydzialy(IDX("MI_PRZR"), {0});
    Logika rezerwacje(IDX("MI_RZW"), {4});
    // Four registry actions are recorded. The selection and the deletion also get their answers
    // from the test further down, which decides how the delete command goes on.
    Akcje akcje({"REFRESH_PRESENTATION_ENTITY", "PRESENTATION_ENTITY_SELECTED_ID", "DB_DELETE",
                 "TARVO_PREZENTACJA_KOLEKTOR_WYDANIA"});
    Etykiety etykiety;
    auto lista = wydania({{"FK_MGZ", "1"}});
    naDokumencie(*lista, wz);
    const QString mgz = QString::number(lista->Magazyny->GetId());
    ASSERT_EQ(akcje["TARVO_PREZENTACJA_KOLEKTOR_WYDANIA"].uruchomienia.size(), 1u);

    // The sale document: slot 1 whatever its result; packaging: slot 18, the list on a positive result.
    for (const int wynik : {0, 3}) {
        dokumenty.wyniki[1] = wynik;
        lista->sbDokument_Sprzedazy->click();
        lista->Dodajdoistniejcegodokumentu1->trigger();
    }
    // Two rounds of two clicks: calls 0 and 2 are plain sale documents, calls 1 and 3 add to an
    // existing one. All four must name the same issue, which also shows that the result 3 of the
    // first rounds' slot does not move the list.
    ASSERT_EQ(dokumenty.wywolania.size(), 4u);
    EXPECT_EQ(dokumenty.wywolania[1].p, (TAppMapa{{"DODAJ_DO_ISTNIEJACEGO_DOKUMENTU", "1"}}));
    EXPECT_TRUE(dokumenty.wywolania[0].p.empty());
    for (const vyn::test::Wywolanie &w : dokumenty.wywolania)
        EXPECT_EQ(w.id, wz);
    dokumenty.wyniki[18] = rw;
    lista->btWka->click();
    EXPECT_EQ(lista->rdMain->xIdRekordu(), rw);

    // Raw materials: slot 27 with the warehouse and no result map; the messages by the result.
    const struct
    {
        // The result works as a number of documents: 2 appears in the message, 0 explains why
        // nothing could be made, and -1 shows no message here.
        int wynik;
        QStringList teksty;
    } surowce[] = {
        {2, {" Utworzono 2 dokumenty. "}},
        {0,
         {" Nie można utworzyć żadnego dokumentu! Brak surowców w magazynach składowania lub wszystkie surowce dla "
          "wybranych produktów zostały już wydane "}},
        {-1, {}},
    };
    for (const auto &s : surowce) {
        dokumenty.wyniki[27] = s.wynik;
        dokumenty.wywolania.clear();
        komunikaty.clear();
        lista->sbWydaj->click();
        ASSERT_EQ(dokumenty.wywolania.size(), 1u);
        EXPECT_EQ(dokumenty.wywolania[0].p, (TAppMapa{{"MGZ_ID", mgz}}));
        EXPECT_EQ(dokumenty.wywolania[0].id, 0);
        EXPECT_FALSE(dokumenty.wywolania[0].zWynikiem);
        EXPECT_EQ(komunikaty.texts(), s.teksty);
    }
    // SetUp gives the user VYN "0", with which these two buttons are hidden, so the handlers are
    // called directly. Each goes to a logic object of its own and not to the documents' logic.
    lista->sbWydajPracownikomClick();
    lista->sbRezerwujPracownikomClick();
    ASSERT_EQ(przydzialy.wywolania.size(), 1u);
    ASSERT_EQ(rezerwacje.wywolania.size(), 1u);
    EXPECT_EQ(przydzialy.wywolania[0].p, (TAppMapa{{"MGZ_ID", mgz}}));
    EXPECT_FALSE(rezerwacje.wywolania[0].zWynikiem);

    // The collector sequence: issues, transfers, relocation, each with only the warehouse.
    const struct
    {
        // Results given to slots 24 and 25. When both are documents the transfer wins and the list
        // ends on rw; with no transfer it goes to the issue. With 0 and -1 nothing was made: the
        // list stays and the message appears.
        int wydanie, przesuniecie;
        int naDokumencie;   // 0: stays
        QStringList teksty;
    } kolektor[] = {
        {wz, rw, rw, {}},
        {wz, 0, wz, {}},
        {0, -1, 0, {"Nie zarejestrowano żadnych rozchodów na tym magazynie."}},
    };
    for (const auto &k : kolektor) {
        naDokumencie(*lista, wz);
        // The list must start somewhere else than where it should end. When wz is the expected
        // document it is first moved to rw, as otherwise a list that did not move at all would
        // pass.
        if (k.naDokumencie == wz)
            naDokumencie(*lista, rw);
        dokumenty.wyniki[24] = k.wydanie;
        dokumenty.wyniki[25] = k.przesuniecie;
        dokumenty.wywolania.clear();
        partie.wywolania.clear();
        komunikaty.clear();
        akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.clear();
        const int przed = lista->rdMain->xIdRekordu();
        lista->sbKolektor->click();
        EXPECT_EQ(dokumenty.sloty(), (std::vector<int>{24, 25}));
        ASSERT_EQ(partie.wywolania.size(), 1u);
        for (const vyn::test::Wywolanie &w : {dokumenty.wywolania[0], dokumenty.wywolania[1], partie.wywolania[0]}) {
            EXPECT_EQ(w.p, (TAppMapa{{"FK_MGZ", mgz}}));
            EXPECT_EQ(w.id, 0);
        }
        EXPECT_EQ(lista->rdMain->xIdRekordu(), k.naDokumencie ? k.naDokumencie : przed);
        EXPECT_EQ(komunikaty.texts(), k.teksty);
        // Holds for the third case as well: the collector page is refreshed even when no document
        // came out of it.
        ASSERT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.size(), 1u);
        EXPECT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia[0].at("FRAME_NAME"),
                  QStringLiteral("FR_V_DKL_WYDANIA_PREZENTAJCA"));
    }

    // Deleting a collector row: the selected id, then DB_DELETE on MAIN, then the page refreshed;
    // no row selected: nothing; a failed deletion: no refresh, no message.
    const struct
    {
        // An empty id and "0" both mean that no row is selected. In those cases the deletion is
        // set to succeed, so the missing call can only come from the id. For "43" the deletion is
        // attempted once and fails, which must leave the page unrefreshed.
        const char *id;
        int wynikUsuniecia;
        std::size_t usuniecia, odswiezenia;
    } usuwanie[] = {{"", 1, 0, 0}, {"0", 1, 0, 0}, {"42", 1, 1, 1}, {"43", -1, 1, 0}};
    for (const auto &u : usuwanie) {
        SCOPED_TRACE(u.id);
        akcje["PRESENTATION_ENTITY_SELECTED_ID"].id = QLatin1String(u.id);
        akcje["DB_DELETE"].wynik = u.wynikUsuniecia;
        akcje["DB_DELETE"].uruchomienia.clear();
        akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.clear();
        komunikaty.clear();
        lista->sbUsunKolektor->click();
        // The selection is asked for in each case, on the same frame that is refreshed after a
        // successful deletion.
        EXPECT_EQ(akcje["PRESENTATION_ENTITY_SELECTED_ID"].uruchomienia.back().at("FRAME_NAME"),
                  QStringLiteral("FR_V_DKL_WYDANIA_PREZENTAJCA"));
        ASSERT_EQ(akcje["DB_DELETE"].uruchomienia.size(), u.usuniecia);
        if (u.usuniecia) {
            const auto &d = akcje["DB_DELETE"].uruchomienia[0];
            EXPECT_EQ(d.at("TABLE"), QStringLiteral("DOKUMENTY_KOLEKTOR"));
            EXPECT_EQ(d.at("WARUNEK"), QStringLiteral("ID=") + QLatin1String(u.id));
            EXPECT_EQ(d.at("CONNECT_NAME"), QStringLiteral("MAIN"));
        }
        EXPECT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.size(), u.odswiezenia);
        EXPECT_EQ(komunikaty.count(), 0);
    }

    // Batch labels over the document's line ids.
    naDokumencie(*lista, wz);
    lista->Drukujetykietypartii1->trigger();
    ASSERT_EQ(etykiety.druki.size(), 1u);
    EXPECT_EQ(etykiety.druki[0].indeks, IDX("MI_PRTDEW"));
    // mgz_test::dokument inserts a header without lines, so there are no line ids and the list is
    // "0", as for a receipt without batches. Only the print index differs: MI_PRTDEW here, MI_PDK
    // there.
    EXPECT_EQ(etykiety.druki[0].p.at(QStringLiteral("_@PK_LIST")), QStringLiteral("0"));
    host->show();
    obraz(host.get(), "dewmgzwdlst");
}

// The cell as the grid paints it, through the column's editor item.
QString namalowany(const TxfmListaBazowa &lista, int wiersz, const char *pole)
{
    // Finds the item view inside the grid and asks the column's delegate for the text it would
    // paint, so that codes such as a status come back as words. A missing view or a delegate of
    // another type gives an empty string and no null access.
    auto *tabela = lista.tvMain->findChild<QAbstractItemView *>();
    const int k = lista.ZnajdzKolumne(QLatin1String(pole));
    auto *styl = tabela ? qobject_cast<QStyledItemDelegate *>(tabela->itemDelegateForColumn(k)) : nullptr;
    return styl ? styl->displayText(lista.tvMain->value(wiersz, k), QLocale()) : QString();
}

// A kind copied from WZ with the columns changed ("COLUMN = value"); its code.
QString rodzajZ(const char *kod, const char *zmiany)
{
    // The code serves as KOD and SYGNATURA and is part of the name, as %1 is replaced in all
    // places at once. Group, kind and direction come from WZ, so the new kind differs from it only
    // by the update that follows. GEN_ID supplies a new key.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR) "
                           "SELECT GEN_ID(G_DKM_ID, 1), '%1', '%1', 'Rodzaj %1', GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR "
                           "FROM DOKUMENTY WHERE KOD = 'WZ'")
                .arg(QLatin1String(kod)));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET %1 WHERE KOD = '%2'").arg(QLatin1String(zmiany), QLatin1String(kod)));
    return QLatin1String(kod);
}

// One source receipt with six documents linked to it, each of a different kind or link, so that
// each right can be seen to reveal or hide its own part of the list.
class PowiazaneDokumenty : public ListyMagazynowe
{
protected:
    static void SetUpTestSuite()
    {
        // GoogleTest calls only this function, which hides the one inherited from the base
        // fixture. Without the explicit call the shared documents, the login and the current
        // warehouse would not be set up.
        ListyMagazynowe::SetUpTestSuite();
        zrodlo = mgz_test::dokument("PZ", 1);
        // The byte arrays are named locals because the table below keeps only their constData
        // pointers, which must stay valid until the loop has used them.
        const QByteArray grupa9 = rodzajZ("G9R9", "GRUPA = 9").toLatin1();
        const QByteArray nieobrotowy = rodzajZ("G9NO", "NIEOBROTOWY = 1").toLatin1();
        const struct
        {
            // Points at the static member that receives the new document's key, so a single loop
            // can both insert the documents and fill the members used by the tests.
            int *id;
            const char *rodzaj;
            int powiazanie;
            bool odwrotne;   // the link runs from that document to the source
        } linki[] = {
            {&magazynowy, "WZ", 4, false},
            {&korekta, "RW", 19, false},
            {&handlowy, "FZ", 5, false},
            {&wGrupie9, grupa9.constData(), 18, false},
            {&nieobrot, nieobrotowy.constData(), 21, false},
            {&sprzedaz, "WZ", 1, true},
        };
        int klucz = 90000;
        for (const auto &l : linki) {
            *l.id = mgz_test::dokument(l.rodzaj, 1);
            // FK_DEW is where the link starts. For most entries that is the source receipt; for
            // sprzedaz the two keys change places, which checks that the list finds links in both
            // directions.
            wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                                   "VALUES (%1, %2, %3, %4)")
                        .arg(++klucz)
                        .arg(l.odwrotne ? *l.id : zrodlo)
                        .arg(l.odwrotne ? zrodlo : *l.id)
                        .arg(l.powiazanie));
        }
    }
    // Opens the list of documents linked to the source and reads it. The map is taken by value, so
    // a caller's title is kept while the two link parameters are added. The result is null when
    // the program returns no list or one of another class.
    TfmDpw2DkmLst *lista(TAppMapa p = {})
    {
        p[QStringLiteral("_@FK_FIELD")] = QStringLiteral("FK_DEW_ZRODLOWY");
        p[QStringLiteral("_@FK_VALUE")] = QString::number(zrodlo);
        auto *l = qobject_cast<TfmDpw2DkmLst *>(
            AppIF->fmLista(IDX("MI_DPW2DKM"), IDX("MI_DEW"), IDX("MI_DPW"), &p, host.get()));
        if (l)
            l->Refresh(0);
        return l;
    }
    static inline int zrodlo = 0, magazynowy = 0, korekta = 0, handlowy = 0, wGrupie9 = 0, nieobrot = 0, sprzedaz = 0;
};

TEST_F(PowiazaneDokumenty, PrawaTytulIOpisy)
{
    // The rights decide which linked documents show. UPR_MGZ_WDN hides the trade document and the
    // one of group 9; UPR_SPR_DKM_IMD shows those but hides the one with NIEOBROTOWY = 1; adding
    // UPR_SPR_WSZ reveals all six.
    const struct
    {
        const char *prawa;
        QList<int> sa, nie;
    } przypadki[] = {
        {"UPR_MGZ_WDN", {magazynowy, korekta, nieobrot, sprzedaz}, {handlowy, wGrupie9}},
        {"UPR_SPR_DKM_IMD", {magazynowy, korekta, handlowy, wGrupie9, sprzedaz}, {nieobrot}},
        {"UPR_SPR_DKM_IMD;UPR_SPR_WSZ", {magazynowy, korekta, handlowy, wGrupie9, nieobrot, sprzedaz}, {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.prawa);
        prawa(QLatin1String(p.prawa));
        TfmDpw2DkmLst *l = lista();
        ASSERT_NE(l, nullptr);
        const QList<int> k = klucze(*l);
        for (const int id : p.sa)
            EXPECT_TRUE(k.contains(id)) << id;
        for (const int id : p.nie)
            EXPECT_FALSE(k.contains(id)) << id;
        // The conditions stay across refreshes.
        l->Refresh(0);
        // Compares the full list of keys, order included, so a refresh that dropped a condition or
        // changed the sort would be noticed.
        EXPECT_EQ(klucze(*l), k);
    }
    prawa(QStringLiteral("UPR_SPR_DKM_IMD;UPR_SPR_WSZ"));
    TfmDpw2DkmLst *l = lista();
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · LISTA POWIĄZANYCH DOKUMENTÓW · "));
    EXPECT_EQ(lista({{"_@TITLE", " · WŁASNY · "}})->getTitle(), QStringLiteral(" · WŁASNY · "));
    EXPECT_TRUE(l->sbDodaj->isHidden());
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_EQ(l->sbZatwierdzDokument->text(), QStringLiteral("Zatwierdź dokument"));
    EXPECT_EQ(l->sbDrukuj->text(), QStringLiteral("Drukuj dokument"));
    // Texts painted for the stored link number: 4 gives nothing, 19 and 5 a quantity correction, 1
    // an issue document and 21 an internal one. The document of group 9 is not in the map, and the
    // loop passes over its description.
    const std::map<int, QString> opisy{{magazynowy, QString()},
                                       {korekta, QStringLiteral("Korekta ilości")},
                                       {handlowy, QStringLiteral("Korekta ilości")},
                                       {sprzedaz, QStringLiteral("Dokument wydania")},
                                       {nieobrot, QStringLiteral("Dokument wewnętrzny")}};
    for (int r = 0; r < l->tvMain->rowCount(); ++r) {
        const int id = l->tvMain->value(r, QStringLiteral("tvMainID")).toInt();
        if (opisy.count(id)) {
            EXPECT_EQ(namalowany(*l, r, "RODZAJ_POWIAZANIA"), opisy.at(id)) << id;
        }
        // Each linked document was inserted with status 1, so the same word is expected in all the
        // rows.
        EXPECT_EQ(namalowany(*l, r, "STATUS"), QStringLiteral("Brudnopis")) << id;
    }
    host->show();
    l->resize(host->size());
    l->show();
    obraz(host.get(), "dpw2dkmlst");
}

TEST_F(PowiazaneDokumenty, ZatwierdzenieIWydruk)
{
    Logika dokumenty(IDX("MI_DEW"), {0, 5, 15});
    prawa(QStringLiteral("UPR_SPR_DKM_IMD;UPR_SPR_WSZ"));
    TfmDpw2DkmLst *l = lista();
    ASSERT_NE(l, nullptr);
    l->Refresh(korekta);
    ASSERT_EQ(l->rdMain->xIdRekordu(), korekta);
    // Refused: the row refreshed, nothing after; approved: slot 15 on the same document.
    for (const int wynik : {0, 1}) {
        SCOPED_TRACE(wynik);
        // Gives the row a new number in the database before each click. Seeing that number in the
        // grid afterwards proves the row was reread, after a refusal as well as after an approval.
        // The key is part of the number to keep it unique.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = 'K%1/%2' WHERE ID = %2").arg(wynik).arg(korekta));
        dokumenty.wyniki[0] = wynik;
        dokumenty.wywolania.clear();
        l->sbZatwierdzDokument->click();
        // Slot 0 is the approval. Only a positive result leads on to slot 15; a refusal ends the
        // sequence there.
        EXPECT_EQ(dokumenty.sloty(), wynik ? (std::vector<int>{0, 15}) : (std::vector<int>{0}));
        for (const vyn::test::Wywolanie &w : dokumenty.wywolania) {
            EXPECT_EQ(w.id, korekta);
            EXPECT_TRUE(w.p.empty());
        }
        EXPECT_EQ(l->tvMain->value(l->tvMain->focusedRow(), QStringLiteral("tvMainKOD")).toString(),
                  QStringLiteral("K%1/%2").arg(wynik).arg(korekta));
    }
    dokumenty.wywolania.clear();
    l->sbDrukuj->click();
    ASSERT_EQ(dokumenty.sloty(), std::vector<int>{5});
    EXPECT_EQ(dokumenty.wywolania[0].id, korekta);
    EXPECT_TRUE(dokumenty.wywolania[0].zWynikiem);

    // No row: nothing.
    TAppMapa pusta{{"_@FK_FIELD", "FK_DEW_ZRODLOWY"}, {"_@FK_VALUE", "-5"}};
    // No document has the key -5, so the list is built as usual but stays empty. The handlers are
    // then called directly and must not reach the logic.
    auto *bez = qobject_cast<TfmDpw2DkmLst *>(
        AppIF->fmLista(IDX("MI_DPW2DKM"), IDX("MI_DEW"), IDX("MI_DPW"), &pusta, host.get()));
    ASSERT_NE(bez, nullptr);
    bez->Refresh(0);
    dokumenty.wywolania.clear();
    bez->sbZatwierdzDokumentClick();
    bez->sbDrukujClick();
    EXPECT_TRUE(dokumenty.wywolania.empty());
}

// The collector's free operations through the document logic the plug-in registered, the import of
// the orders' logic recorded.
class Kolektor : public ListyMagazynowe
{
protected:
    static void SetUpTestSuite()
    {
        ListyMagazynowe::SetUpTestSuite();
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (97001, 'KOL97001')"));
        // A warehouse of its own for the collector tests, so that counting documents in it starts
        // from zero whatever the other tests have inserted into warehouse 1.
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                               "VALUES (953, 'M953', 'Q9', 0, 'Kolektor', 0, 0) MATCHING (ID)"));
    }
    // Stages one collector operation of the given type for product 97001, quantity 2. The static
    // counter keeps the keys unique across the tests of the suite.
    static void wiersz(const char *typ, int mgz)
    {
        static int id = 96000;
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_KOLEKTOR (ID, ILOSC, FK_MGZ, FK_PRD, FK_UZT, TYP_OPERACJI) "
                               "VALUES (%1, 2, %2, 97001, 1, '%3')")
                    .arg(++id)
                    .arg(mgz)
                    .arg(QLatin1String(typ)));
    }
    static int dokumentow(const char *kod, int mgz)
    {
        return wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM "
                                      "WHERE K.KOD = '%1' AND E.FK_MGZ = %2")
                           .arg(QLatin1String(kod))
                           .arg(mgz))
            .toInt();
    }
    // Counts staged rows that still have quantity left. After an import it should be 0: the rows
    // are not expected to disappear, only to be used up in full.
    static int wolnych(const char *typ, int mgz)
    {
        return wartosc(
                   QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_KOLEKTOR WHERE TYP_OPERACJI = '%1' AND FK_MGZ = %2 "
                                  "AND ILOSC_WYKORZYSTANA < ILOSC")
                       .arg(QLatin1String(typ))
                       .arg(mgz))
            .toInt();
    }
    // Runs a slot on the registered document logic, without a list. The value -999 stands for
    // missing logic and is none of the results the tests expect, so it cannot be taken for an
    // answer of the operation.
    static int operacja(int slot, TAppMapa p)
    {
        TLog *dew = AppIF->Logs.Val(IDX("MI_DEW"));
        TAppMapa wynik;
        return dew ? dew->Operacja(slot, &p, nullptr, 0, &wynik) : -999;
    }
};

TEST_F(Kolektor, PrzyjeciaWydaniaIPrzesuniecia)
{
    ASSERT_NE(dynamic_cast<LogDew *>(AppIF->Logs.Val(IDX("MI_DEW"))), nullptr);
    bezTabeliZamowien(komunikaty);
    Logika zamowienia(IDX("MI_ZEW"), {11});
    zamowienia.wyniki[11] = 7;
    // The first call below passes no FK_MGZ, so the operation has to take the current warehouse.
    // The recorded import parameters must then name 953.
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("953");

    // Nothing staged: the message once, the import's result, no document; the current warehouse.
    komunikaty.clear();
    EXPECT_EQ(operacja(23, {}), 7);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Brak operacji na tym magazynie."});
    ASSERT_EQ(zamowienia.wywolania.size(), 1u);
    EXPECT_EQ(zamowienia.wywolania[0].p,
              (TAppMapa{{"_@IMPORT_TRYB_CICHY", "1"}, {"TYP_OPERACJI", "DOWOLNE_PRZYJECIE"}, {"FK_MGZ", "953"}}));
    EXPECT_EQ(dokumentow("PW", 953), 0);
    // Free issues with nothing staged: 0 silently.
    komunikaty.clear();
    EXPECT_EQ(operacja(24, {{"FK_MGZ", "953"}}), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(zamowienia.wywolania.back().p.at(QStringLiteral("TYP_OPERACJI")), QStringLiteral("DOWOLNE_WYDANIE"));

    // Two staged free receipts: one PW, seen from the test's own connection, the rows consumed.
    wiersz("DOWOLNE_PRZYJECIE", 953);
    wiersz("DOWOLNE_PRZYJECIE", 953);
    komunikaty.clear();
    // Two staged rows end in one document, and the result is 1 and no longer the import's 7.
    EXPECT_EQ(operacja(23, {{"FK_MGZ", "953"}}), 1);
    EXPECT_EQ(dokumentow("PW", 953), 1);
    EXPECT_EQ(wolnych("DOWOLNE_PRZYJECIE", 953), 0);

    // Staged free issues: an RW and 1.
    wiersz("DOWOLNE_WYDANIE", 953);
    EXPECT_EQ(operacja(24, {{"FK_MGZ", "953"}}), 1);
    EXPECT_EQ(dokumentow("RW", 953), 1);
    EXPECT_EQ(wolnych("DOWOLNE_WYDANIE", 953), 0);

    // Transfers: the procedure runs with nothing staged; its own refusal comes back.
    const int mm = operacja(25, {{"FK_MGZ", "953"}});
    EXPECT_EQ(mm, -1372);
    EXPECT_EQ(zamowienia.wywolania.back().p.at(QStringLiteral("TYP_OPERACJI")), QStringLiteral("MM"));
    // Lists opened by later tests without FK_MGZ would otherwise look into warehouse 953.
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
}

TEST_F(Kolektor, PrzyjecieZListyPrzyjec)
{
    bezTabeliZamowien(komunikaty);
    Logika zamowienia(IDX("MI_ZEW"), {11});
    Akcje akcje({"REFRESH_PRESENTATION_ENTITY", "TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"});
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                           "VALUES (954, 'M954', 'M4', 0, 'Drugi kolektor', 0, 0) MATCHING (ID)"));
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("954");
    auto lista = przyjecia();
    // The current warehouse is back at 1 before the click. The import must still get 954, which
    // proves that the command uses the list's own warehouse and not the current one.
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    ASSERT_EQ(lista->Magazyny->GetId(), 954);
    ASSERT_TRUE(klucze(*lista).isEmpty());
    wiersz("DOWOLNE_PRZYJECIE", 954);
    wiersz("DOWOLNE_PRZYJECIE", 954);
    lista->sbKolektor->click();
    ASSERT_EQ(zamowienia.wywolania.size(), 1u);
    EXPECT_EQ(zamowienia.wywolania[0].p.at(QStringLiteral("FK_MGZ")), QStringLiteral("954"));
    // The warehouse was empty before, so the highest key is the new document. Had none been made,
    // MAX would give null, which reads as 0 and stops the test on the next line.
    const int pw = wartosc(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_MGZ = 954")).toInt();
    ASSERT_GT(pw, 0);
    // Exactly one row, and the next check wants it current: the list was empty before, so it has
    // both reread its rows and moved to the new document.
    EXPECT_EQ(klucze(*lista), QList<int>{pw});
    EXPECT_EQ(lista->rdMain->xIdRekordu(), pw);
    EXPECT_EQ(wolnych("DOWOLNE_PRZYJECIE", 954), 0);
    ASSERT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.size(), 1u);
}

}   // namespace listy_magazynowe_test
