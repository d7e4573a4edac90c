// SPDX-License-Identifier: GPL-3.0-or-later
// The production-order logic on the database: the header's checks, the preset kind of a new order,
// the edit refused outside status 1, the order transaction of slots 0..2, the attachment of ordered
// serial numbers, the approval with and without its question, the planning from a waybill.

#include "MessageRecorder.h"
#include "MfgTestSupport.h"
#include "ZlecenieTestSupport.h"
#include "uLogZpr.h"
#include "uvynDbEngine.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

namespace {

using namespace mfg_test;
using vyn::rtl::MessageAnswer;

// This one index finds the logic object in AppIF->Logs and tells FormaZapis which table's form to
// take over, so both sides of a test meet on the same entry.
constexpr int kZpr = IDX("MI_ZPR");

// Looked up anew at each call, so the tests work on the registered object and share its state, the
// open transaction of ZprDbt() included. A test that opens one has to close it.
LogZpr &logZpr()
{
    auto *log = dynamic_cast<LogZpr *>(AppIF->Logs.Val(kZpr));
    EXPECT_NE(log, nullptr);
    return *log;
}

class ZleceniaProdukcyjne : public ::testing::Test
{
protected:
    // Runs before each test. The rights must be set here again because DodajIEdytujWgStatusu ends
    // with them emptied.
    void SetUp() override
    {
        aplikacja();
        prawa(vyn::test::PrawaLogiki());
    }
};

TEST_F(ZleceniaProdukcyjne, NaglowekSprawdzany)
{
    // The outside number is passed as an SQL literal, quotes included. This order holds NR-1 and
    // the next one NR-2, which gives the uniqueness cases below an own and a foreign number.
    const int zpr = zlecenie(QStringLiteral("ZP-SPR-1"), 1, QStringLiteral("'NR-1'"));
    zlecenie(QStringLiteral("ZP-SPR-2"), 1, QStringLiteral("'NR-2'"));
    const int wProdukcji = zlecenie(QStringLiteral("ZP-SPR-3"), 2);
    const int nsr = numerSeryjny(QStringLiteral("NSR-SPR"));
    // The last argument is the item's status: 1 on the order that may be deleted, 2 on the one
    // that may not.
    pozycja(nsr, QString::number(zpr), QStringLiteral("1"), 1);
    pozycja(nsr, QString::number(wProdukcji), QStringLiteral("1"), 2);
    // The engine's text mark for SQL NULL. In a map of strings it is what tells a missing
    // priority, which is accepted, from unreadable text such as abc, which is refused.
    const QString nullMarker = logZpr().Tabela()->getDbE()->NullValue;
    const QString rodzaj = QString::number(rodzajZpr());
    const struct
    {
        const char *opis;
        int obcy;   // DOKUMENT_OBCY_STATUS of the order kind
        int pk;
        TAppMapa wartosci;
        bool usuwanie;
        // 1 means accepted; the refusals are the class's error codes, not above zero, and
        // ListaBledow turns them into text.
        int wynik;
        // The field name the check hands back. It isn't a sign of failure: the case with the
        // order's own number passes with 1 and still names NUMER_WEWNETRZNY.
        const char *pole;
    } przypadki[] = {
        {"delete, items at 1 only", 0, zpr, {}, true, 1, ""},
        {"delete, an item at 2", 0, wProdukcji, {}, true, LogZpr::iZATWIERDZONE, ""},
        {"no outside number required", 1, zpr, {{"FK_DKM", rodzaj}, {"NUMER_WEWNETRZNY", ""}}, false, 1, ""},
        {"required and empty",
         2,
         zpr,
         {{"FK_DKM", rodzaj}, {"NUMER_WEWNETRZNY", ""}},
         false,
         LogZpr::iNUMER_WYMAGANY,
         "NUMER_WEWNETRZNY"},
        {"its own number", 2, zpr, {{"FK_DKM", rodzaj}, {"NUMER_WEWNETRZNY", "NR-1"}}, false, 1, "NUMER_WEWNETRZNY"},
        {"another order's number",
         2,
         zpr,
         {{"FK_DKM", rodzaj}, {"NUMER_WEWNETRZNY", "NR-2"}},
         false,
         LogZpr::iNUMER_UNIKALNY,
         "NUMER_WEWNETRZNY"},
        {"priority 0", 0, zpr, {{"FK_DKM", rodzaj}, {"PRIORYTET", "0"}}, false, 1, ""},
        {"priority -1", 0, zpr, {{"FK_DKM", rodzaj}, {"PRIORYTET", "-1"}}, false, LogZpr::iPRIORYTET, ""},
        {"priority abc", 0, zpr, {{"FK_DKM", rodzaj}, {"PRIORYTET", "abc"}}, false, LogZpr::iPRIORYTET, ""},
        {"priority NULL", 0, zpr, {{"FK_DKM", rodzaj}, {"PRIORYTET", nullMarker}}, false, 1, ""},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The setting lives in the row of the order kind, not in the checked values, so each case
        // writes it before the call and doesn't depend on the case before.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = %1 WHERE KOD = 'ZPR'").arg(p.obcy));
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // The check takes a pointer to a changeable map, while the table of cases is const.
        TAppMapa w = p.wartosci;
        QString pole;
        // The last two arguments are opposites here: false, true for the delete cases and true,
        // false for the rest.
        EXPECT_EQ(logZpr().SprawdzPoprawnosc(QString::number(p.pk), &w, pole, !p.usuwanie, p.usuwanie), p.wynik);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        // The check shows its own message, exactly one per refusal and none on success, so a
        // caller that reported the code again would show it twice.
        EXPECT_EQ(komunikaty.texts(),
                  p.wynik > 0 ? QStringList() : QStringList{logZpr().ListaBledow(p.wynik, QString())});
    }
    // The last case already leaves 0; this keeps it so when a case with 1 or 2 is added at the
    // end.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 0 WHERE KOD = 'ZPR'"));
}

TEST_F(ZleceniaProdukcyjne, DodajIEdytujWgStatusu)
{
    {
        // Lives in its own block, so it is gone before the loop below sets up another one for the
        // same index.
        FormaZapis forma(kZpr);
        TAppMapa params, wartosci;
        EXPECT_EQ(logZpr().Dodaj(&params, &wartosci, nullptr), 7);
        EXPECT_EQ(forma.wywolania, QStringList{QStringLiteral("nowy 0")});
        // Both maps went in empty, so the kind the form receives was put there by Dodaj itself.
        EXPECT_EQ(forma.wartosci[QStringLiteral("FK_DKM")], QString::number(rodzajZpr()));
    }
    const QString tekst = QStringLiteral("Nie można edytować zatwierdzonego zlecenia produkcyjnego.");
    // Status 0 is refused with the same text as 2 and 3, though the text speaks of an approved
    // order: the condition is "not 1", not "2 or more".
    for (const int status : {0, 2, 3, 1}) {
        SCOPED_TRACE(status);
        const int zpr = zlecenie(QStringLiteral("ZP-EDT-%1").arg(status), status);
        FormaZapis forma(kZpr);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TAppMapa params{{QStringLiteral("_EDIT_ONLY_HEADER"), QStringLiteral("1")}}, wartosci;
        const int wynik = logZpr().Edytuj(zpr, &params, &wartosci, nullptr);
        if (status == 1) {
            EXPECT_EQ(wynik, 7);
            EXPECT_EQ(forma.wywolania, QStringList{QStringLiteral("edycja %1").arg(zpr)});
            EXPECT_EQ(komunikaty.count(), 0);
        } else {
            EXPECT_EQ(wynik, -1);
            // The refusal must come before the form is opened, not when it is saved.
            EXPECT_TRUE(forma.wywolania.isEmpty());
            EXPECT_EQ(komunikaty.texts(), QStringList{tekst});
        }
    }
    // Without the right: the rights message, no form.
    prawa(QString());
    // At status 1, so the missing right is the one reason left for the refusal.
    const int zpr = zlecenie(QStringLiteral("ZP-EDT-BEZ"), 1);
    FormaZapis forma(kZpr);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params, wartosci;
    // Any result not above zero will do here; what counts is one message from each of the two
    // calls and no form.
    EXPECT_LE(logZpr().Edytuj(zpr, &params, &wartosci, nullptr), 0);
    EXPECT_LE(logZpr().Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_TRUE(forma.wywolania.isEmpty());
    EXPECT_EQ(komunikaty.count(), 2);
}

TEST_F(ZleceniaProdukcyjne, TransakcjaZleceniaIDolaczanieNumerow)
{
    LogZpr &log = logZpr();
    {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // Slots 1 and 2 close a transaction, so without one both give -1 and a message. This has
        // to run before the first slot 0.
        EXPECT_EQ(log.Operacja(1, nullptr, nullptr, 0, nullptr), -1);
        EXPECT_EQ(log.Operacja(2, nullptr, nullptr, 0, nullptr), -1);
        EXPECT_EQ(komunikaty.texts(),
                  (QStringList{QStringLiteral("Transakcja ZprDbt nieaktywna!"),
                               QStringLiteral("Transakcja ZprDbt nieaktywna!")}));
    }
    const int zpr = zlecenie(QStringLiteral("ZP-TRN"), 1);
    const int wolny = numerSeryjny(QStringLiteral("NSR-TRN-W"));
    const int zaplanowany = numerSeryjny(QStringLiteral("NSR-TRN-Z"));
    const int wyczerpany = numerSeryjny(QStringLiteral("NSR-TRN-0"));
    // Of the three serial numbers this one alone can be attached: its item has no order and a
    // quantity of 3. The second is on another order, the third has a quantity of 0.
    const int pozWolna = pozycja(wolny, QStringLiteral("NULL"), QStringLiteral("3"));
    pozycja(zaplanowany, QString::number(zlecenie(QStringLiteral("ZP-TRN-INNE"), 1)), QStringLiteral("2"));
    pozycja(wyczerpany, QStringLiteral("NULL"), QStringLiteral("0"));
    // The separators are uneven on purpose, a space after the first comma and none after the
    // second; both forms must be read.
    const QString lista = QStringLiteral("%1, %2,%3").arg(wolny).arg(zaplanowany).arg(wyczerpany);

    // The rollback goes first because it leaves the item free for the second pass. After a commit
    // the item would be on the order already and the rollback pass would prove nothing.
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        EXPECT_EQ(log.Operacja(0, nullptr, nullptr, 0, nullptr), 1);
        // ASSERT, since the attachment below is meant to run inside this transaction.
        ASSERT_NE(log.ZprDbt(), nullptr);
        TAppMapa params{{QStringLiteral("NSRID_LIST"), lista}};
        EXPECT_EQ(log.Operacja(3, &params, nullptr, zpr, nullptr), 1);
        // Inside the transaction the item is on the order; nobody else sees it yet.
        QString naZleceniu;
        // Read through the program's own table object, which sees the open transaction; liczba
        // below sees what is committed.
        vyn::views::Tabela(IDX("MI_ZPRPZ"))
            ->SelectFieldPk(naZleceniu, QStringLiteral("FK_ZPR"), QString::number(pozWolna));
        EXPECT_EQ(naZleceniu.trimmed(), QString::number(zpr));
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1").arg(zpr)), 0);
        // Slot 1 commits, slot 2 rolls back; after either, ZprDbt() is null again and slot 0 can
        // start afresh.
        EXPECT_EQ(log.Operacja(zatwierdz ? 1 : 2, nullptr, nullptr, 0, nullptr), 1);
        EXPECT_EQ(log.ZprDbt(), nullptr);
        // Three keys were given, yet the commit leaves 1 item on the order, not 3: the planned and
        // the empty one are passed over without an error.
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1").arg(zpr)),
            zatwierdz ? 1 : 0);
    }
    // A second start reports the open one and rolls it back.
    EXPECT_EQ(log.Operacja(0, nullptr, nullptr, 0, nullptr), 1);
    {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // The result is 1 despite the message, because a new transaction has taken the old one's
        // place. That is why a single slot 2 afterwards succeeds.
        EXPECT_EQ(log.Operacja(0, nullptr, nullptr, 0, nullptr), 1);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Aktywna transakcja ZprDbt!")});
    }
    EXPECT_EQ(log.Operacja(2, nullptr, nullptr, 0, nullptr), 1);

    // Lists that are empty or hold anything but keys run nothing.
    const std::pair<const char *, int> listy[] = {{"", 0}, {"1,abc", 0}, {"1;2", 0}, {"1 OR 1=1", 0}};
    // A list is refused whole, not filtered: "1,abc" gives 0 although its first part is a proper
    // key.
    for (const auto &[tekst, wynik] : listy) {
        TAppMapa params{{QStringLiteral("NSRID_LIST"), QLatin1String(tekst)}};
        EXPECT_EQ(log.Operacja(3, &params, nullptr, zpr, nullptr), wynik) << tekst;
    }
}

TEST_F(ZleceniaProdukcyjne, ZatwierdzenieZPytaniemIBez)
{
    LogZpr &log = logZpr();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");   // the login, for history rows
    const QString pytanie =
        QStringLiteral("Czy na pewno zatwierdzić dokument i rozpocząć produkcję wszystkich pozycji zlecenia?");
    const struct
    {
        const char *opis;
        int potwierdzenie;
        MessageAnswer odpowiedz;
        int wynik;
        int status;
    } przypadki[] = {
        {"no question", 0, MessageAnswer::None, 1, 2},
        {"asked, no", 1, MessageAnswer::No, 0, 1},
        {"asked, yes", 1, MessageAnswer::Yes, 1, 2},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZPR_ZATWIERDZ_POTWIERDZENIE = %1").arg(p.potwierdzenie));
        // The pointer difference is the case's index, 0 to 2, which keeps the order codes
        // distinct.
        const int zpr = zlecenie(QStringLiteral("ZP-ZTW-%1").arg(&p - przypadki), 1);
        pozycja(numerSeryjny(QStringLiteral("NSR-ZTW-%1").arg(zpr)), QString::number(zpr), QStringLiteral("1"));
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // An answer is queued just for the cases that expect a question.
        if (p.odpowiedz != MessageAnswer::None)
            komunikaty.answer(p.odpowiedz);
        TAppMapa params;
        EXPECT_EQ(log.Operacja(4, &params, nullptr, zpr, nullptr), p.wynik);
        // With the question on, it is the sole message: neither yes nor no is followed by another.
        EXPECT_EQ(komunikaty.texts(), p.potwierdzenie ? QStringList{pytanie} : QStringList());
        EXPECT_EQ(liczba(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1").arg(zpr)), p.status);
        // The history row belongs to a completed approval; after "no" there is none, and the
        // status stays 1.
        EXPECT_EQ(
            liczba(
                QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND STATUS_ZMIANY = 3").arg(zpr)),
            p.wynik > 0 ? 1 : 0);
    }
    // Needed, as the last case leaves the setting at 1 and the calls below would meet the
    // question.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZPR_ZATWIERDZ_POTWIERDZENIE = 0"));
    // Again: the database's refusal (its text is the main program's), the history unchanged; an unknown
    // order -105 silently.
    const int zpr = liczba(QStringLiteral("SELECT MAX(ID) FROM ZLECENIE_PRODUKCYJNE WHERE STATUS = 2"));
    EXPECT_EQ(log.Operacja(4, nullptr, nullptr, zpr, nullptr), -481);
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND STATUS_ZMIANY = 3").arg(zpr)),
        1);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    EXPECT_EQ(log.Operacja(4, nullptr, nullptr, 999999, nullptr), LogZpr::iBRAK_REKORDU);
    EXPECT_EQ(komunikaty.count(), 0);
}

// `ile` units of a product of group 1 (a new order's) loaded onto the waybill, each with its
// unattached item.
void naLiscie(int lpe, int ile)
{
    // RDB$DATABASE has exactly one row, so the select draws one generator value. The key is needed
    // beforehand, as the serial numbers refer to it.
    const int prd = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'PRD-ZPR-LPR-%2')").arg(prd).arg(lpe));
    for (int i = 0; i < ile; ++i) {
        const int nsr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_NSR_ID FROM RDB$DATABASE"));
        // %1 stands twice and the first arg fills both places, so the number's text carries its
        // own key and stays unique.
        wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'NSR-LPR-%1', %2)")
                    .arg(nsr)
                    .arg(prd));
        pozycja(nsr, QStringLiteral("NULL"), QStringLiteral("1"));
        wykonaj(QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_POZYCJE (ID, FK_LPE, FK_NSR) "
                               "VALUES (NEXT VALUE FOR G_LPP_ID, %1, %2)")
                    .arg(lpe)
                    .arg(nsr));
    }
}

TEST_F(ZleceniaProdukcyjne, PlanowanieZListuPrzewozowego)
{
    LogZpr &log = logZpr();
    const QString brak = QStringLiteral("Brak produktów spełniających warunki do zaplanowania produkcji.");
    const struct
    {
        int jednostek;   // the waybill's units with an unattached item
        QString tekst;
        bool nowe;   // the new order stays
    } przypadki[] = {
        {0, brak, false},
        {1, QStringLiteral("Zaplanowano produkcję 1 produktu."), true},
        {2, QStringLiteral("Zaplanowano produkcję 2 produktów."), true},
    };
    // One vehicle serves the waybills of all three cases.
    const int tabor = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_TSM_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS) VALUES (%1, 'TSM-ZPR', 1)").arg(tabor));
    // Orders may exist already, so the loop compares against this starting count.
    const int zlecen = liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE"));
    int nowych = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.jednostek);
        const int lpe = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_LPE_ID FROM RDB$DATABASE"));
        // INSERT from SELECT takes the waybill kind's key by its code, so no key is fixed here.
        wykonaj(QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ) "
                               "SELECT %1, ID, %2, 1, 1 FROM DOKUMENTY WHERE KOD = 'LPR'")
                    .arg(lpe)
                    .arg(tabor));
        naLiscie(lpe, p.jednostek);
        // The new order's header is saved by its form in the planning's transaction.
        FormaZapis forma(kZpr, [](const QString &, TAppMapa *w) {
            const int id = logZpr().NewPKValue().toInt();
            QString pole;
            // A copy, so the columns added for the insert don't flow back into the caller's map.
            TAppMapa wiersz = *w;
            wiersz[QStringLiteral("ID")] = QString::number(id);
            wiersz[QStringLiteral("KOD")] = QStringLiteral("ZP-LPR-%1").arg(id);
            wiersz[QStringLiteral("FK_MGZ")] = QStringLiteral("1");
            wiersz[QStringLiteral("FK_GPR")] = QStringLiteral("1");
            wiersz[QStringLiteral("STATUS")] = QStringLiteral("1");
            // The form's result is the new order's key, which the planning goes on to use, or -1
            // when the insert fails.
            return logZpr().Tabela()->Insert(&wiersz, pole, false, false) > 0 ? id : -1;
        });
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TAppMapa params{{QStringLiteral("LPR_ID"), QString::number(lpe)}};
        // The order key is 0 because the order doesn't exist yet; the waybill comes in through
        // LPR_ID.
        const int wynik = log.Operacja(5, &params, nullptr, 0, nullptr);
        EXPECT_EQ(komunikaty.texts(), QStringList{p.tekst});
        // The procedure's result is the order's key also when nothing was attached; that order goes with
        // the rollback.
        EXPECT_GT(wynik, 0);
        // Adds up over the cases: the expected count is zlecen + 0, then + 1, then + 2.
        nowych += p.nowe ? 1 : 0;
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE")), zlecen + nowych);
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1").arg(wynik)),
            p.jednostek);
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params{{QStringLiteral("LPR_ID"), QStringLiteral("999999")}};
    EXPECT_EQ(log.Operacja(5, &params, nullptr, 0, nullptr), LogZpr::iBRAK_REKORDU);
    // Text that isn't a plain key gets the same code as an unknown waybill, and both end without a
    // message.
    TAppMapa zle{{QStringLiteral("LPR_ID"), QStringLiteral("1 OR 1=1")}};
    EXPECT_EQ(log.Operacja(5, &zle, nullptr, 0, nullptr), LogZpr::iBRAK_REKORDU);
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace
