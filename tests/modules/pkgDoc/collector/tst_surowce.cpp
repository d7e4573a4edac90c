// SPDX-License-Identifier: GPL-3.0-or-later
// The raw-material issue of the document logic (slots 26 and 27) over the database's procedure, seen
// through the transfers it made: the shortage read, the employee and orders lists (recorded
// stand-ins), the shortage question, the key lists checked before anything runs; the issues list's
// button over the real slot 27; the receipts list put on the document the collector made.

#include "AppBaseTestSupport.h"
#include "MgzListyTestSupport.h"
#include "OknoListyZastepca.h"
#include "db/ProcedureAbsent.h"

#include "GridTableView.h"
#include "KolektorTestSupport.h"
#include "uModuly.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uLogDew.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uvynStoredProc.h"
#include "ufmDewMgzDsLst.h"
#include "ufmDewMgzWdLst.h"
#include "uvynPomocLogiki.h"

#include <QCoreApplication>
#include <QToolButton>

namespace surowce_test {

using namespace mgz_test;
using vyn::rtl::MessageAnswer;

// Compared as a whole with the texts the message recorder keeps, so the space at its end counts
// too.
const QString kPytanie = QStringLiteral(
    "Brak wystarczającej ilości asortymentu. Czy wygenerować dokumenty z ilościami dostępnymi w magazynach? ");

using Okno = OknoListyZastepca;

// Key lists as text: whole numbers within INTEGER separated by commas or line breaks, else nothing.
TEST(KluczeCalkowite, TylkoLiczbyCalkowite)
{
    // One bad part empties the whole result: "1,,2" gives nothing, not {"1", "2"}. The range ends
    // at 2147483647, so one more is refused. Accepted keys come back rewritten, without blanks or
    // a plus sign ("+7" as "7"). An empty text and a refused one give the same empty list, so a
    // caller has to tell them apart by the text itself.
    const struct
    {
        const char *tekst;
        QStringList klucze;
    } przypadki[] = {
        {"8301", {"8301"}},
        {" 1 , 2\n3\r\n4", {"1", "2", "3", "4"}},
        {"+7,-2", {"7", "-2"}},
        {"2147483647", {"2147483647"}},
        {"2147483648", {}},
        {"", {}},
        {"1,,2", {}},
        {"1,", {}},
        {"1.5", {}},
        {"1 2", {}},
        {"1) OR (1=1", {}},
        {"1;DROP TABLE X", {}},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(vyn::views::KluczeCalkowite(QString::fromUtf8(p.tekst)), p.klucze) << p.tekst;
}

// Rows are created once and shared by the tests here and in SurowceListy, and an issue uses them
// up. Each shortage therefore has its own order, item and material: 8304 and 8305 go in
// PozycjeZlecen, 8307 in CaleZlecenia and 8306 through the list's button. A new test that issues
// something needs an item of its own, or it will find the demand already covered.
class Surowce : public Dokumenty
{
protected:
    static void SetUpTestSuite()
    {
        Dokumenty::SetUpTestSuite();
        loginIKontrahentNieokreslony();
        // SurowceListy inherits this set-up, so it is called for both suites in one run. The base
        // part and the login run each time, while the INSERTs below use fixed keys and must run
        // once. The exchange returns the old value: false on the first call, which goes on, and
        // true on the next, which returns.
        static bool zrobione = false;
        if (std::exchange(zrobione, true))
            return;
        // Orders 1 and 8202 with items, 8203 without; item 8303's demand is covered; the components of
        // 8301 and 8302 have no line, so nothing can be moved for them.
        for (const int zpr : {1, 8202, 8203})
            wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) "
                                   "SELECT %1, 1, ID, 1, 'G9B/%1' FROM DOKUMENTY WHERE KOD = 'PW'")
                        .arg(zpr));
        // Item and its order. Order 8202 gets two items, one with demand and one without, which is
        // what the "one item covered" case of CaleZlecenia chooses.
        const std::pair<int, int> pozycje[] = {{8301, 1}, {8302, 8202}, {8303, 8202}};
        for (const auto &[zprpz, zpr] : pozycje)
            wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII) "
                                   "VALUES (%1, %2, 'G9B%1')")
                        .arg(zprpz)
                        .arg(zpr));
        // Item and quantity needed. These rows set no FK_DPZ, unlike those of skladnik, so 8301
        // and 8302 show a demand that leads to no transfer, and the 0 of 8303 counts as covered.
        const std::pair<int, int> zapotrzebowanie[] = {{8301, 2}, {8302, 3}, {8303, 0}};
        for (const auto &[zprpz, ilosc] : zapotrzebowanie)
            wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (FK_ZSR_ZPRPZ, ILOSC_ZUZYTA) VALUES (%1, %2)")
                        .arg(zprpz)
                        .arg(ilosc));
        // Production warehouse 957, storage warehouses 958 and 959, the worker 8401.
        for (const int mgz : {957, 958, 959})
            wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, "
                                   "UZT_ID) VALUES (%1, 'M%1', 'S%1', 0, 'Surowce %1', 0, 0) MATCHING (ID)")
                        .arg(mgz));
        // PozycjeZlecen has the employee list return this key and then looks for it on the
        // transfers.
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (8401, 'G9B8401')"));
        // Each item needs 4 of its own material on a line of 957; the storage warehouses hold too little
        // alone: 8304 2 and 3, 8305 (order 8205) 2 and 2, 8306 (order 8206) 2 and 2, and 8306 also 1 of a
        // second material on a line of 959, which 958 holds; 8307 (order 8207) 2 and 2, issued by whole
        // orders only (an issue covers its item's demand for every later test).
        const struct
        {
            // Order, item, material, then the stock in 958 and 959. With 8304 the need is 4: 958
            // gives its 2, the other 2 come from the 3 in 959, and 1 stays there. Each single
            // warehouse stays below 4, which is what brings up the shortage question.
            int zpr, zprpz, prd, w958, w959;
        } braki[] = {
            {8204, 8304, 97103, 2, 3}, {8205, 8305, 97104, 2, 2}, {8206, 8306, 97105, 2, 2}, {8207, 8307, 97107, 2, 2}};
        for (const auto &b : braki) {
            // The item goes in before its component, because the consumption row written by
            // skladnik refers to it.
            pozycja(b.zpr, b.zprpz);
            skladnik(b.zprpz, b.prd, 957, 4, {{958, b.w958}, {959, b.w959}});
        }
        // Makes 959 a target as well as a source, so order 8206 issued from 958 gives two
        // transfers, one to 957 and one to 959.
        skladnik(8306, 97106, 959, 1, {{958, 1}});
    }
    // Inserts a document header of the given kind, dated yesterday, and returns its key. The key
    // comes from G_DEW_ID, the sequence SetUp reads, so documents made during the suite's set-up
    // lie at or below the mark from which transfers are counted.
    static QString dokument(const char *kod, int mgz, int status)
    {
        // Drawn before the INSERT so that the same key can be written, used in KOD and handed back
        // for the lines.
        const QString dew = wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE")).toString();
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA, STATUS) SELECT %1, 'G9B/%1', ID, %2, 1, 1, CURRENT_DATE - 1, %3 "
                               "FROM DOKUMENTY WHERE KOD = '%4'")
                    .arg(dew)
                    .arg(mgz)
                    .arg(status)
                    .arg(QLatin1String(kod)));
        return dew;
    }
    // Adds a line through the database's own procedure and returns the value it gives, which
    // skladnik stores in FK_DPZ as the line's key.
    static QString linia(const QString &dew, int prd, int ilosc)
    {
        return wartosc(QStringLiteral("EXECUTE PROCEDURE P_DPZ_DODAJ(%1, %2, %3, 1)").arg(dew).arg(prd).arg(ilosc))
            .toString();
    }
    static void pozycja(int zpr, int zprpz)
    {
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) "
                               "SELECT %1, 957, ID, 1, 'G9B/%1' FROM DOKUMENTY WHERE KOD = 'PW'")
                    .arg(zpr));
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII) "
                               "VALUES (%1, %2, 'G9B%1')")
                    .arg(zprpz)
                    .arg(zpr));
    }
    // A component of `ilosc` of a new kept material on a line of warehouse `mgz`, with the stock given.
    static void skladnik(int zprpz, int prd, int mgz, int ilosc, std::initializer_list<std::pair<int, int>> zapasy)
    {
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, 'G9B%1', 1)").arg(prd));
        // Stock is built up as real receipts: a PZ in status 1 with one line, then P_DEW_1TO2,
        // which has to answer 1. A failed ASSERT leaves this function alone, so the component is
        // then missing while the set-up goes on with the next item.
        for (const auto &[zrodlo, stan] : zapasy) {
            const QString pz = dokument("PZ", zrodlo, 1);
            linia(pz, prd, stan);
            ASSERT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(pz)).toInt(), 1);
        }
        // The RPR line carries the target: its document stands in warehouse mgz, and the transfers
        // expected by the tests go there. The document stays in status 1, and the same quantity is
        // written on the line and as the demand.
        wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_ZUZYTA) VALUES (%1, %2, %3)")
                    .arg(zprpz)
                    .arg(linia(dokument("RPR", mgz, 1), prd, ilosc))
                    .arg(ilosc));
    }
    void SetUp() override
    {
        // GEN_ID with a step of 0 reads the sequence without moving it. Tests with a table of
        // cases call SetUp again before each one, so that uruchomienia returns that case's
        // transfers and not those of the cases before it.
        odDokumentu = wartosc(QStringLiteral("SELECT GEN_ID(G_DEW_ID, 0) FROM RDB$DATABASE")).toString();
    }
    // The transfers since the last SetUp as "source>target:quantity worker status", in order.
    static QStringList uruchomienia()
    {
        // One entry for each line of an MM- document above the mark, for example "958>957:2 8401
        // 2". A transfer without a worker shows 0. The ordering sits in the inner query so that
        // LIST receives the rows already sorted by document key.
        const QString lista =
            wartosc(
                QStringLiteral("SELECT LIST(W, ';') FROM (SELECT E.FK_MGZ || '>' || E.FK_MGZ_DOCELOWY_ || ':' || "
                               "CAST(D.ILOSC AS INTEGER) || ' ' || COALESCE(E.FK_DEW_PRC, 0) || ' ' || E.STATUS AS W "
                               "FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM AND K.KOD = 'MM-' "
                               "JOIN DOKUMENTY_POZYCJE D ON D.FK_DEW = E.ID WHERE E.ID > %1 ORDER BY E.ID)")
                    .arg(odDokumentu))
                .toString();
        // Splitting an empty text would give a list with one empty entry, which would not equal
        // the empty list the cases expect when nothing was moved.
        return lista.isEmpty() ? QStringList() : lista.split(u';');
    }
    // Calls the slot directly on the loaded logic. The parameters are taken by value, so the slot
    // works on a copy and the table of cases stays as written. The output map is dropped and the
    // number alone is tested; -999 for logic that is not loaded matches none of the answers
    // expected here.
    static int operacja(int slot, TAppMapa p)
    {
        TLog *dew = AppIF->Logs.Val(IDX("MI_DEW"));
        TAppMapa wynik;
        return dew ? dew->Operacja(slot, &p, nullptr, 0, &wynik) : -999;
    }
    // Values are read as UTF-8 because the list titles hold characters outside ASCII; the keys are
    // plain Latin-1.
    static TAppMapa mapa(std::initializer_list<std::pair<const char *, const char *>> pary)
    {
        TAppMapa m;
        for (const auto &[k, v] : pary)
            m[QLatin1String(k)] = QString::fromUtf8(v);
        return m;
    }
    // Kept as text because it is put straight into the query, and static because uruchomienia is
    // static.
    static inline QString odDokumentu = QStringLiteral("0");
};

// The order of the cases matters. "Nie" for 8304 must leave its demand open, "Tak" then moves 2 +
// 2, and the next case finds the same item covered and gets -238. With MGZ_ID 959 item 8305 draws
// on that warehouse alone: 2 of the 4 needed, in one transfer, though 958 holds 2 more.
TEST_F(Surowce, PozycjeZlecen)
{
    Okno pracownicy(IDX("MI_PRC"));
    const TAppMapa parametryListy =
        mapa({{"_@NO_DETAILS", "1"}, {"TYLKO_AKTYWNI", "1"}, {"_@TITLE", " · WYBIERZ PRACOWNIKA · "}});
    const QString bezListy = QStringLiteral("Brak wymaganego argumentu ID_ZPRPZ_LST!");
    const QString pokryte = QStringLiteral("Całe zapotrzebowanie ma już pokrycie w rezerwacjach.");
    const struct
    {
        const char *co;
        TAppMapa p;
        // The key the employee list returns. With 0 the issue still runs and the transfer carries
        // no worker, as the last case shows.
        int prc;
        std::vector<MessageAnswer> odpowiedzi;
        // A positive answer equals the number of transfers made and 0 means there was nothing to
        // move. Among the negative ones, -1 is the missing item list, -238 demand already covered
        // and -1621 the shortage question answered "Nie".
        int wynik;
        QStringList uruchomienia, teksty;
        // The list stays closed when the item list is missing or the demand is covered. It does
        // open when it later turns out that nothing can be moved, so the worker is asked for
        // before the stock decides.
        bool listaPracownikow;
    } przypadki[] = {
        {"no item list", mapa({{"MGZ_ID", "1"}}), 0, {}, -1, {}, {bezListy}, false},
        {"demand covered", mapa({{"ID_ZPRPZ_LST", "8303"}}), 0, {}, -238, {}, {pokryte}, false},
        {"nothing to move", mapa({{"ID_ZPRPZ_LST", "8301,8302"}, {"MGZ_ID", "1"}}), 0, {}, 0, {}, {}, true},
        {"warehouse no number", mapa({{"ID_ZPRPZ_LST", "8302"}, {"MGZ_ID", "x"}}), 0, {}, 0, {}, {}, true},
        {"shortage, Nie", mapa({{"ID_ZPRPZ_LST", "8304"}}), 0, {MessageAnswer::No}, -1621, {}, {kPytanie}, true},
        {"shortage, Tak: what both storage warehouses hold",
         mapa({{"ID_ZPRPZ_LST", " 8304 "}}),
         8401,
         {MessageAnswer::Yes},
         2,
         {"958>957:2 8401 2", "959>957:2 8401 2"},
         {kPytanie},
         true},
        {"covered after the issue", mapa({{"ID_ZPRPZ_LST", "8304"}}), 0, {}, -238, {}, {pokryte}, false},
        {"one storage warehouse, Tak",
         mapa({{"ID_ZPRPZ_LST", "8305"}, {"MGZ_ID", "959"}}),
         0,
         {MessageAnswer::Yes},
         1,
         {"959>957:2 0 2"},
         {kPytanie},
         true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        // Moves the mark past the documents of the previous case; without it the transfers of 8304
        // would show up again in the cases that follow.
        SetUp();
        pracownicy.pokazane.clear();
        pracownicy.klucz = p.prc;
        komunikaty.clear();
        for (const MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        EXPECT_EQ(operacja(26, p.p), p.wynik);
        EXPECT_EQ(uruchomienia(), p.uruchomienia);
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        pracownicy.sprawdz(p.listaPracownikow, parametryListy);
    }
}

// Slot 27 takes the orders from ID_ZPR_LST or, without it, from the orders list. For 8207 with
// MGZ_ID 958 the need is 4 and that warehouse holds 2, so one transfer of 2 is expected after the
// question, although 959 holds 2 as well.
TEST_F(Surowce, CaleZlecenia)
{
    Okno pracownicy(IDX("MI_PRC"));
    Okno zlecenia(IDX("MI_ZPR"));
    const TAppMapa parametryListy = mapa(
        {{"_@NO_DETAILS", "1"}, {"_@TITLE", " · WYBIERZ ZLECENIA · "}, {"_@MULTISELECT", "1"}, {"WYBOR_WYDANIE", "1"}});
    const struct
    {
        const char *co;
        TAppMapa p;
        int klucz;
        const char *pkList;
        int wynik;
        QStringList uruchomienia;
        // False just for the case that names its orders itself, since the list is then not needed.
        bool listaZlecen;
        bool brak;   // the shortage question, answered "Tak"
    } przypadki[] = {
        {"orders given", mapa({{"ID_ZPR_LST", "8207"}, {"MGZ_ID", "958"}}), 0, "", 1, {"958>957:2 0 2"}, false, true},
        {"chosen without items", mapa({{"MGZ_ID", "1"}}), 8203, "8203", 0, {}, true, false},
        {"nothing chosen", mapa({{"MGZ_ID", "1"}}), 0, "", -1, {}, true, false},
        {"order 1 chosen alone", mapa({{"MGZ_ID", "x"}}), 1, "1", 0, {}, true, false},
        {"chosen, one item covered", mapa({{"MGZ_ID", "2"}}), 8202, "8202", 0, {}, true, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        SetUp();
        zlecenia.pokazane.clear();
        zlecenia.klucz = p.klucz;
        zlecenia.pkList = QLatin1String(p.pkList);
        komunikaty.clear();
        if (p.brak)
            komunikaty.expect(kPytanie, MessageAnswer::Yes);
        EXPECT_EQ(operacja(27, p.p), p.wynik);
        komunikaty.verify();
        EXPECT_EQ(uruchomienia(), p.uruchomienia);
        zlecenia.sprawdz(p.listaZlecen, parametryListy);
    }
}

// A key list of anything but whole numbers stops before SQL, a list or the procedure.
TEST_F(Surowce, ListyKluczyTylkoZLiczb)
{
    Okno pracownicy(IDX("MI_PRC"));
    Okno zlecenia(IDX("MI_ZPR"));
    const struct
    {
        const char *co;
        int slot;
        TAppMapa p;
        // In the last case the bad text comes from the orders list and not from the parameters, so
        // that list has to open once before the check can refuse its keys.
        const char *pkList;
    } przypadki[] = {
        {"items", 26, mapa({{"ID_ZPRPZ_LST", "1) OR (1=1"}}), ""},
        {"items, an empty key", 26, mapa({{"ID_ZPRPZ_LST", "8301,,8302"}}), ""},
        {"orders", 27, mapa({{"ID_ZPR_LST", "1) OR (1=1"}}), ""},
        {"orders, a fraction", 27, mapa({{"ID_ZPR_LST", "1.5"}}), ""},
        {"orders chosen", 27, mapa({{"MGZ_ID", "1"}}), "1) OR (1=1"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        SetUp();
        zlecenia.pokazane.clear();
        // A key other than 0 makes the choice count as made. With 0 the last case would also
        // answer -1, but for the reason that nothing was chosen, and the key list would go
        // untested.
        zlecenia.klucz = 1;
        zlecenia.pkList = QLatin1String(p.pkList);
        pracownicy.pokazane.clear();
        komunikaty.clear();
        // Marks the log so that the search below reads the lines of this case alone.
        const qsizetype przed = logLineCount();
        EXPECT_EQ(operacja(p.slot, p.p), -1);
        EXPECT_TRUE(uruchomienia().isEmpty());
        EXPECT_TRUE(pracownicy.pokazane.empty());
        EXPECT_EQ(zlecenia.pokazane.size(), QLatin1String(p.pkList).isEmpty() ? 0u : 1u);
        // Unlike the missing item list, which is reported to the user, a malformed one leaves its
        // trace in the log. As -1 is the answer in both situations, the log text below is what
        // tells them apart.
        EXPECT_EQ(komunikaty.count(), 0);
        EXPECT_TRUE(logLinesSince(przed).join(u'\n').contains(u"nie jest listą liczb całkowitych")) << p.co;
    }
}

// In a database without the procedure both slots answer -1 with a WARN line before any window.
TEST_F(Surowce, BezProcedury)
{
    Okno pracownicy(IDX("MI_PRC"));
    Okno zlecenia(IDX("MI_ZPR"));
    // A named object, so it lasts until the end of the test; an unnamed temporary would be gone
    // before the first slot runs.
    const vyn::test::ProcedureAbsent brak(QStringLiteral("P_ZPRPZ_WYDAJ_SUROWCE"),
                                          QStringLiteral("main/production/materials/raw_material_issue.sql"));
    // With the procedure in place these parameters would open a window: the employee list for item
    // 8301, the orders list for the empty map. The empty records after the loop therefore show
    // that the procedure is looked for first.
    for (const auto &[slot, p] : {std::pair{26, mapa({{"ID_ZPRPZ_LST", "8301"}})}, std::pair{27, mapa({})}}) {
        SCOPED_TRACE(slot);
        komunikaty.clear();
        const qsizetype przed = logLineCount();
        EXPECT_EQ(operacja(slot, p), -1);
        EXPECT_TRUE(logLinesSince(przed).join(u'\n').contains(u"WARN  | [LogDew]"));
        EXPECT_EQ(komunikaty.count(), 0);
    }
    EXPECT_TRUE(pracownicy.pokazane.empty());
    EXPECT_TRUE(zlecenia.pokazane.empty());
    EXPECT_TRUE(uruchomienia().isEmpty());
}

// A collector row that the product's line can no longer hold (its quantity past the column's range
// once added) is skipped by both free makers, counted and named in one message; the other rows make
// the document.
TEST_F(Surowce, WierszePozaZakresemSaPominieteIZgloszone)
{
    bezTabeliZamowien(komunikaty);
    Logika zamowienia(IDX("MI_ZEW"), {11});   // the import of the collector's rows: they are staged below
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                           "VALUES (956, 'M956', 'K6', 0, 'Kolektor poza zakresem', 0, 0) MATCHING (ID)"));
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO PRODUKTY (ID, KOD) VALUES (97102, 'G9B97102') MATCHING (ID)"));
    const struct
    {
        int slot;
        const char *typ;
        const char *rodzaj;
        const char *pozostale;
        // Key of the first of three staged rows; the other two follow it, so the first case uses
        // 96911 to 96913.
        int pierwszy;
    } przypadki[] = {
        {23, "DOWOLNE_PRZYJECIE", "PW", "przyjęto", 96911},
        {24, "DOWOLNE_WYDANIE", "RW", "wydano", 96921},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.typ);
        // All three rows are for one product and add up on one line. 2 + 900000000000000 still
        // fits; the third row would make it 1800000000000002 and is left out. That is why the
        // message counts 1 row and names pierwszy + 2, 96913 in the first case.
        const QString ilosci[] = {QStringLiteral("2"), QStringLiteral("900000000000000"),
                                  QStringLiteral("900000000000000")};
        for (int i = 0; i < 3; ++i)
            wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_KOLEKTOR (ID, ILOSC, ILOSC_JM, FK_MGZ, FK_PRD, FK_UZT, "
                                   "TYP_OPERACJI) VALUES (%1, %2, %2, 956, 97102, 1, '%3')")
                        .arg(p.pierwszy + i)
                        .arg(ilosci[i], QLatin1String(p.typ)));
        const QString dokumenty = QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON "
                                                 "K.ID = E.FK_DKM WHERE K.KOD = '%1' AND E.FK_MGZ = 956")
                                      .arg(QLatin1String(p.rodzaj));
        // Counted before the call, as the check below is for exactly one more document of this
        // kind in the warehouse.
        const int przed = wartosc(dokumenty).toInt();
        komunikaty.clear();
        EXPECT_EQ(operacja(p.slot, mapa({{"FK_MGZ", "956"}})), 1);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Pominięto wiersze kolektora (1, nr %1): ich ilość przekracza zakres, "
                                             "który można zapisać na dokumencie. Pozostałe wiersze %2.")
                                  .arg(p.pierwszy + 2)
                                  .arg(QString::fromUtf8(p.pozostale))});
        EXPECT_EQ(wartosc(dokumenty).toInt(), przed + 1);
        // Rows put on the document have their used quantity set, so the skipped one has to be the
        // single row still at 0.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(ID) FROM (SELECT ID FROM DOKUMENTY_KOLEKTOR WHERE ID BETWEEN "
                                         "%1 AND %2 AND ILOSC_WYKORZYSTANA = 0 ORDER BY ID)")
                              .arg(p.pierwszy)
                              .arg(p.pierwszy + 2))
                      .toString(),
                  QString::number(p.pierwszy + 2));
        // Removes the skipped row too, which is still unused, so that nothing staged for 956 is
        // left for the next case or a later test.
        wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_KOLEKTOR WHERE FK_MGZ = 956"));
    }
}

// The lists on the test's database, their logic the plug-in's LogDew.
class SurowceListy : public Surowce
{
protected:
    // Builds a list window and takes it through its opening steps in order, from Inicjalizuj to
    // OnShow. Its logic index is MI_DEW, the logic operacja calls, so a click on a button reaches
    // the real slots. The test owns the window, and host, a member of the fixture, outlives it.
    template <class T>
    std::unique_ptr<T> lista(int widok, const QString &mgz)
    {
        TvynMap<QString> p;
        p.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(widok));
        p.Ins(QStringLiteral("_@LOGIC_INDEX"), QString::number(IDX("MI_DEW")));
        p.Ins(QStringLiteral("FK_MGZ"), mgz);
        auto l = std::make_unique<T>(p, TvynMap<QObject *>(), &host);
        l->Inicjalizuj();
        l->AfterCreate();
        l->resize(1200, 600);
        l->show();
        l->BeforeShow();
        l->OnShow();
        return l;
    }
    QWidget host;
};

TEST_F(SurowceListy, WydajSurowceZListyWydan)
{
    prawa(QStringLiteral("UPR_MGZ_WDN;UPR_SPR_WDK;UPR_MGZ_DST;UPR_SPR_DKM_IMD;UPR_MGZ_WSZ"));
    Okno pracownicy(IDX("MI_PRC"));
    Okno zlecenia(IDX("MI_ZPR"));
    Akcje akcje({"TARVO_PREZENTACJA_KOLEKTOR_WYDANIA"});
    // The list of storage warehouse 958, whose stock alone is moved.
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("958");
    auto l = lista<TfmDewMgzWdLst>(IDX("MI_DEWMGZWD"), QStringLiteral("958"));
    // The current warehouse goes back to 1 before the click. A transfer out of 958 can then come
    // just from the warehouse the list itself holds, which the next line makes sure of.
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    ASSERT_EQ(l->Magazyny->GetId(), 958);
    const struct
    {
        // wynik is the answer expected of the slot. The click does not return it, so it serves
        // below to tell whether the list should refresh.
        int klucz, wynik;
        const char *pkList;
        QStringList teksty, uruchomienia;
    } przypadki[] = {
        {8206, 2, "8206", {kPytanie, " Utworzono 2 dokumenty. "}, {"958>957:2 0 2", "958>959:1 0 2"}},
        {8203,
         0,
         "8203",
         {" Nie można utworzyć żadnego dokumentu! Brak surowców w magazynach składowania lub wszystkie surowce dla "
          "wybranych produktów zostały już wydane "},
         {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.klucz);
        SetUp();
        zlecenia.klucz = p.klucz;
        zlecenia.pkList = QLatin1String(p.pkList);
        komunikaty.clear();
        // Each case has at least one text, so front() is valid. An answer is prepared just for the
        // case that starts with the question.
        if (p.teksty.front() == kPytanie)
            komunikaty.expect(kPytanie, MessageAnswer::Yes);
        const int odswiezen = l->RefreshCount;
        l->sbWydaj->click();
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        EXPECT_EQ(uruchomienia(), p.uruchomienia);
        // The list reloads once when documents were made and not at all when there were none:
        // order 8206 gives 2 transfers and one refresh, order 8203 has no items and gives a
        // message alone.
        EXPECT_EQ(l->RefreshCount, odswiezen + (p.wynik > 0 ? 1 : 0));
    }
    // The record is not cleared between the cases, so two clicks leave two entries. The ASSERT
    // also guards the index used next.
    ASSERT_EQ(zlecenia.pokazane.size(), 2u);
    EXPECT_EQ(zlecenia.pokazane[0].at(QStringLiteral("_@MULTISELECT")), QStringLiteral("1"));
}

// "Kolektor" puts the receipts list on the receipt made, though another document comes first and
// another after it.
TEST_F(SurowceListy, KolektorNaNowymDokumencie)
{
    prawa(QStringLiteral("UPR_MGZ_WDN;UPR_SPR_WDK;UPR_MGZ_DST;UPR_SPR_DKM_IMD;UPR_MGZ_WSZ"));
    bezTabeliZamowien(komunikaty);
    Logika zamowienia(IDX("MI_ZEW"), {11});
    Akcje akcje({"REFRESH_PRESENTATION_ENTITY", "TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"});
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                           "VALUES (955, 'M955', 'K5', 0, 'Kolektor G9B', 0, 0) MATCHING (ID)"));
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO PRODUKTY (ID, KOD) VALUES (97101, 'G9B97101') MATCHING (ID)"));
    // Key and days from today. One receipt lies three days back and one three days ahead, so the
    // new one is expected in the middle row; a list that merely went to its first or last row
    // would fail.
    const std::pair<int, int> inne[] = {{98101, -3}, {98102, 3}};
    for (const auto &[id, dni] : inne)
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, 'G9B/%1', ID, 955, 1, 1, "
                               "CURRENT_DATE + %2, CURRENT_DATE + %2, 1 FROM DOKUMENTY WHERE KOD = 'PZ'")
                    .arg(id)
                    .arg(dni));
    for (const int id : {96901, 96902})
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_KOLEKTOR (ID, ILOSC, FK_MGZ, FK_PRD, FK_UZT, TYP_OPERACJI) "
                               "VALUES (%1, 2, 955, 97101, 1, 'DOWOLNE_PRZYJECIE')")
                    .arg(id));
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("955");
    // The receipt made gets a key other than the slot's answer 1.
    wartosc(QStringLiteral("SELECT GEN_ID(G_DEW_ID, 500) FROM RDB$DATABASE"));
    auto l = lista<TfmDewMgzDsLst>(IDX("MI_DEWMGZDS"), QStringLiteral("955"));
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    ASSERT_EQ(l->Magazyny->GetId(), 955);
    l->sbKolektor->click();
    // The two documents inserted above are of kind PZ, so the highest PW key in 955 is the receipt
    // made by the click.
    const int pw = wartosc(QStringLiteral("SELECT MAX(E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = "
                                          "E.FK_DKM WHERE K.KOD = 'PW' AND E.FK_MGZ = 955"))
                       .toInt();
    // No receipt would read as 0, and a key of 1 could not be told from the slot's answer of 1.
    ASSERT_GT(pw, 1);
    QList<int> wiersze;
    // Rows of the grid that hold no data are passed over, so the comparison sees documents alone.
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        if (l->tvMain->isDataRow(r))
            wiersze << l->tvMain->value(r, QStringLiteral("tvMainID")).toInt();
    EXPECT_EQ(wiersze, (QList<int>{98101, pw, 98102}));
    // The record of the data source and the focused row of the grid are checked apart, since both
    // have to stand on the new receipt.
    EXPECT_EQ(l->rdMain->xIdRekordu(), pw);
    EXPECT_EQ(l->tvMain->value(l->tvMain->focusedRow(), QStringLiteral("tvMainID")).toInt(), pw);

    // Nothing staged: no document, the list stays where it is.
    l->Refresh(98102);
    // The first click used up both staged rows. The list was moved to 98102 beforehand, so a jump
    // back to the receipt made earlier would show.
    l->sbKolektor->click();
    EXPECT_EQ(l->rdMain->xIdRekordu(), 98102);
}


// "Kolektor" with the orders and employees plug-ins loaded and a real collector file: the device's
// free receipt is imported by the orders' logic (its device registered), made into a receipt of the
// warehouse, and leaves the file.
TEST_F(SurowceListy, KolektorZPlikuKolektora)
{
    // The orders' logic imports, the employees' device register registers the collector.
    static const bool zamowienia =
        tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgOrd.so"))
        && tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgEmp.so"));
    // The result is static, so the plug-ins are loaded once in a process. Without both of them the
    // real import cannot run, and the test stops here.
    ASSERT_TRUE(zamowienia);
    kolektor_test::akcje();
    kolektor_test::TPlikKolektora plik;
    // A warehouse user, with the device register's right for the collector registered on the way;
    // no order right.
    prawa(QStringLiteral("UPR_MGZ_WDN;UPR_SPR_WDK;UPR_MGZ_DST;UPR_SPR_DKM_IMD;UPR_MGZ_WSZ;UPR_PRC_RJS"));
    Akcje akcje({"REFRESH_PRESENTATION_ENTITY", "TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"});
    // The fixture already made warehouse 957 as the production warehouse, so this updates that
    // row: signature and description change, the key stays.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                           "VALUES (957, 'M957', 'K7', 0, 'Kolektor z pliku', 0, 0) MATCHING (ID)"));
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO PRODUKTY (ID, KOD) VALUES (97201, 'G9C97201') MATCHING (ID)"));
    kolektor_test::TOperacja o;
    o.typ = QStringLiteral("DOWOLNE_PRZYJECIE");
    o.magazyn = QStringLiteral("957");
    o.produkt = QStringLiteral("97201");
    o.ilosc = o.iloscJm = QStringLiteral("3");
    // This identifier ties the checks together: the imported row carries it in APP_GUID and the
    // device register in KOLEKTOR_ID.
    o.aplikacja = QStringLiteral("APP-PLIK-957");
    plik.zarejestruj(o);
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("957");
    auto l = lista<TfmDewMgzDsLst>(IDX("MI_DEWMGZDS"), QStringLiteral("957"));
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    l->sbKolektor->click();
    const int pw = wartosc(QStringLiteral("SELECT MAX(E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = "
                                          "E.FK_DKM WHERE K.KOD = 'PW' AND E.FK_MGZ = 957"))
                       .toInt();
    ASSERT_GT(pw, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(FK_PRD || ':' || CAST(ILOSC AS INTEGER)) FROM DOKUMENTY_POZYCJE "
                                     "WHERE FK_DEW = %1")
                          .arg(pw))
                  .toString(),
              QStringLiteral("97201:3"));
    // The imported row stays in the database, marked as used in full, while the file's own table
    // is expected to be empty afterwards.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_KOLEKTOR WHERE APP_GUID = 'APP-PLIK-957' AND "
                                     "ILOSC_WYKORZYSTANA = ILOSC"))
                  .toInt(),
              1);
    EXPECT_EQ(plik.ile(QStringLiteral("DOKUMENTY_POZYCJE_KOLEKTOR")), 0);
    // Exactly one entry: the import registers the device on the way, and does so once.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM REJESTRATORY WHERE KOLEKTOR_ID = 'APP-PLIK-957'")).toInt(),
              1);
    EXPECT_EQ(l->rdMain->xIdRekordu(), pw);
}

}   // namespace surowce_test
