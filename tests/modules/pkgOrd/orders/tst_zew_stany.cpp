// SPDX-License-Identifier: GPL-3.0-or-later
// The order operations after the add: reservations through the database's own reservation procedure
// over real stock, production items and serial units, the reservation modes and fulfilment marks, the
// return to draft and the archive; what they leave is read from a connection of the test's own.

#include "OrdTestSupport.h"
#include "MessageRecorder.h"
#include "ZatwierdzonySql.h"
#include "db/RowHeldElsewhere.h"
#include "uLog.h"
#include "uOrdSloty.h"
#include "uTarvoIF.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

using ord_test::liczba;
using ord_test::linia;
using ord_test::wartosc;
using ord_test::wykonaj;
using ord_test::zamowienie;

// Tests compare this text word for word with what the recorder caught, so a change of the
// program's wording for missing rights has to be repeated here.
const QString kBrakPraw = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
const QString kKomunikatyProcedur = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");

// Fixture of the order-state tests. A test builds its documents with plain SQL, calls one
// operation of the MI_ZEW log through slot(), then checks three things: the returned number, the
// texts in komunikaty and the rows read back through kolumna(), pozycje() or rezerwacje(). The
// user's rights and m_produkt outlive a single test, while the orders are made anew by each test,
// so tests do not depend on each other's documents.
class StanyZamowien : public ::testing::Test
{
protected:
    // The program's texts of the procedures' results, for the refusals' messages.
    static void SetUpTestSuite()
    {
        // Has to come first: the next line already dereferences IF. The function registered there
        // is removed again in TearDownTestSuite under the same name.
        ord_test::aplikacja();
        IF->Funkcje.Ins(kKomunikatyProcedur, &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    }
    static void TearDownTestSuite() { IF->Funkcje.Del(kKomunikatyProcedur); }

    void SetUp() override
    {
        // gtest builds a new fixture object for each test, but m_produkt is static, so this guard
        // creates the product and its 1000 pieces only once per run. Reservations left behind by
        // earlier tests keep drawing on that one stock.
        if (m_produkt.isEmpty()) {
            m_produkt = ord_test::produkt();
            naStanie(m_produkt, 1000);
        }
    }
    // The rights live in the shared AppData, not in the fixture. BezPrawaZmianyNicNieZmienia ends
    // with none at all, and without this reset the tests after it would be refused everywhere.
    void TearDown() override { AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki(); }

    TLog &zew() { return *AppIF->Logs.Val(IDX("MI_ZEW")); }
    // The map is taken by value because Operacja wants a pointer to a map it could write to. It
    // gets this copy, so the const case tables can be passed in and stay as written.
    int slot(int k, TAppMapa p, int id) { return zew().Operacja(k, &p, nullptr, id, nullptr); }

    // Free stock of the product in the main warehouse, as the ledger keeps it.
    static void naStanie(const QString &prd, int ilosc)
    {
        // Each call inserts a further row with a new key, always in warehouse 1; it does not set a
        // total.
        wykonaj(vyn::test::ZapisKsiegi(
            QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, %2)")
                .arg(prd)
                .arg(ilosc)));
    }
    // The order reserved (1, 1) or released (0, -1) through the database's procedure, as another
    // workstation's list would.
    static void procedura(const QString &dew, int ilosc, int maks)
    {
        // Goes past the log's slot, so it arranges a state without relying on the operation under
        // test. The first two arguments stay NULL and the order's key alone selects the lines. The
        // pair 1, 1 reserves the whole quantity of a line where stock allows, not one piece: lines
        // of 2 and 3 read "2 3" afterwards.
        wykonaj(
            QStringLiteral("EXECUTE PROCEDURE P_DEW_REZERWUJ(NULL, NULL, %1, %2, %3)").arg(dew).arg(ilosc).arg(maks));
    }
    // The reserved quantity of each line of the order, in line order, space-separated.
    static QString rezerwacje(const QString &dew)
    {
        // Starts from the order's lines, not from the reservations, so a line without any gives 0
        // instead of dropping out, and the position in the text tells the line. Several
        // reservations of one line are summed. Two lines of 2 and 3 pieces read "2 3" when
        // reserved and "0 0" when released.
        return wartosc(QStringLiteral("SELECT COALESCE(LIST(R, ' '), '') FROM (SELECT CAST(COALESCE((SELECT "
                                      "SUM(Z.RZW_ILOSC) FROM REZERWACJE Z WHERE Z.FK_RZW_DPZ = D.ID), 0) AS INTEGER) "
                                      "AS R FROM DOKUMENTY_POZYCJE D WHERE D.FK_DEW = %1 ORDER BY D.ID)")
                           .arg(dew));
    }
    // A production item consuming the line, of the serial unit or of none; its key.
    static QString pozycjaProdukcji(const QString &dpz, const QString &nsr = QStringLiteral("0"))
    {
        // The key is fetched before the insert because two rows need it: the item itself and the
        // consumption row below, which ties the item to the order line. Without that second row
        // the item would lead to no order.
        const QString id = ord_test::klucz("G_ZPRPZ_ID");
        wykonaj(
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS) "
                           "VALUES (%1, %2, 'P-RZT', 1, 1)")
                .arg(id, nsr));
        wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_DPZ, FK_ZSR_ZPRPZ, ILOSC_ZUZYTA) VALUES "
                               "(NEXT VALUE FOR G_ZSR_ID, %1, %2, 1)")
                    .arg(dpz, id));
        return id;
    }
    // A serial unit whose production item consumes the line; its key.
    static QString jednostkaLinii(const QString &dpz)
    {
        // Returns the unit's key and drops the item's, since the callers pass it in NSRID_LIST.
        // From the unit the line is reached in two steps: its production item, then that item's
        // consumption row. The single argument fills both places of %1, which makes the serial
        // number unique.
        const QString id = ord_test::klucz("G_NSR_ID");
        wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'RZN%1')").arg(id));
        pozycjaProdukcji(dpz, id);
        return id;
    }
    // An approved customer order with two lines.
    QString zatwierdzone()
    {
        // The two quantities differ on purpose of the checks: "2 3" shows not only that both lines
        // are reserved but also that they are read in line order.
        const QString dew = zamowienie("ZO");
        linia(dew, m_produkt, 2);
        linia(dew, m_produkt, 3);
        wykonaj(vyn::test::ZatwierdzBezKsiegowania(dew));
        return dew;
    }
    static QString kolumna(const QString &dew, const char *wyrazenie)
    {
        // The text is pasted into the SELECT as it stands, so a whole SQL expression works as well
        // as a column name; BezPrawaZmianyNicNieZmienia joins two columns this way.
        return wartosc(
            QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2").arg(QLatin1String(wyrazenie), dew));
    }
    // The items' column in line order, comma-separated.
    static QString pozycje(const QString &dew, const char *kolumna)
    {
        // LIST leaves out NULLs, so a line whose column is NULL shortens the text instead of
        // showing as an empty place. Two marked lines read "1,1".
        return wartosc(QStringLiteral("SELECT LIST(W, ',') FROM (SELECT %1 AS W FROM DOKUMENTY_POZYCJE WHERE FK_DEW = "
                                      "%2 ORDER BY ID)")
                           .arg(QLatin1String(kolumna), dew));
    }
    // A serial unit of the order in the production and transport states; one in the production plan
    // with its production item.
    static void jednostka(const QString &dew, int produkcja, int transport)
    {
        const QString id = ord_test::klucz("G_NSR_ID");
        wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_DEW_ZAMOWIENIE) VALUES (%1, "
                               "'NZT%1', %2)")
                    .arg(id, dew));
        // Only state 1 gets a production item. For state 2 the unit's own state is enough to bring
        // the refusal that BrudnopisZamowieniaOdbiorcy expects.
        if (produkcja == 1)
            wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, ZPRPZ_ILOSC, "
                                   "STATUS) VALUES (NEXT VALUE FOR G_ZPRPZ_ID, %1, 'P-NZT', 1, 1)")
                        .arg(id));
        // The states are written after both inserts, so the values asked for replace whatever
        // those inserts left in the unit.
        wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET STATUS_PRODUKCJI = %1, STATUS_TRANSPORTU = %2 WHERE ID = %3")
                    .arg(produkcja)
                    .arg(transport)
                    .arg(id));
    }
    static void powiazanie(const QString &dew, int rodzaj, const QString &powiazany)
    {
        // The order is always the FK_DEW side and the other document the linked one. The kinds
        // used here are 12 for the advance invoice case and 9 for the pro forma; the checks after
        // a return to draft look for kind 9 from the same side.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, %3)")
                    .arg(dew, powiazany)
                    .arg(rodzaj));
    }

    // New with each test, like the fixture object. Tests that run several cases clear it before
    // the call whose texts they compare, or the texts of the case before would be counted too.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    static inline QString m_produkt;   // with ample stock
};

// This text comes along with the result 1: lines left out for their batch do not turn the call
// into a failure.
const QString kPartie = QStringLiteral("Niektóre pozycje specyfikacji wymagają ręcznego wskazania partii i dla tych "
                                       "pozycji rezerwacja nie została przeprowadzona.");

// The reservation slot over an approved order of six lines: two consumed by production items, three
// by the items of serial units, the last of a product whose batch is chosen by hand, all with free
// stock; and an order of a product without stock. What each call reserved is read per line.
TEST_F(StanyZamowien, RezerwujAsortyment)
{
    const QString reczne = ord_test::produkt();
    // Both flags matter: the product is reserved by batch, and the batch is not picked
    // automatically.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET REZERWACJA_PARTII = 1, REZERWACJA_PARTII_AUTOMAT = 0 WHERE ID = ")
            + reczne);
    // With 10 pieces free, a 0 on the sixth line can only come from the batch rule and not from
    // missing stock.
    naStanie(reczne, 10);
    const QString dew = zamowienie("ZO");
    QStringList l;
    for (int i = 0; i < 5; ++i)
        l << linia(dew, m_produkt);
    l << linia(dew, reczne);
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(dew));
    const QString z5 = pozycjaProdukcji(l[0]), z6 = pozycjaProdukcji(l[1]), zP = pozycjaProdukcji(l[5]);
    const QString n7 = jednostkaLinii(l[2]), n8 = jednostkaLinii(l[3]), n9 = jednostkaLinii(l[4]);
    const QString bezStanu = zamowienie("ZO");
    // This product gets no stock row at all, so the order can never reserve anything. It serves
    // the refusal with -1227 and, in the other cases, as a bystander that must stay at 0.
    linia(bezStanu, ord_test::produkt());
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(bezStanu));

    const TAppMapa rezerwuj{{QStringLiteral("PI_ILOSC"), QStringLiteral("1")},
                            {QStringLiteral("PI_MAX"), QStringLiteral("1")}};
    // Works on a copy, because the cases without a list pass rezerwuj itself and need it to hold
    // just the two numbers.
    const auto z = [&](std::initializer_list<std::pair<const QString, QString>> dalsze) {
        TAppMapa m = rezerwuj;
        m.insert(dalsze);
        return m;
    };
    const QString zprpz = QStringLiteral("ZPRPZID_LIST");
    const QString nsr = QStringLiteral("NSRID_LIST");
    const struct
    {
        const char *nazwa;
        QString id;   // empty: -1
        TAppMapa params;
        bool zarezerwowane;   // the order reserved before
        const char *linie;    // reserved per line of the order after
        int wynik;
        QString komunikat;   // empty: none
    } przypadki[] = {
        {"both lists: only the items",
         {},
         z({{zprpz, z5 + QStringLiteral(", ") + z6}, {nsr, n7}}),
         false,
         "1 1 0 0 0 0",
         1,
         {}},
        {"serial numbers", {}, z({{nsr, n7 + u',' + n8}}), false, "0 0 1 1 0 0", 1, {}},
        {"a key that is no number skipped",
         {},
         z({{nsr, n7 + QStringLiteral(",x;1,") + n9}}),
         false,
         "0 0 1 0 1 0",
         1,
         {}},
        {"no list: one call without any key, refused",
         {},
         rezerwuj,
         false,
         "0 0 0 0 0 0",
         -1326,
         QStringLiteral("Wystąpił błąd systemowy! Przekazano błędne parametry wejściowe. [1326]")},
        {"one order: the procedure's result", bezStanu, rezerwuj, false, "0 0 0 0 0 0", -1227,
         QStringLiteral("Nie można zarezerwować wskazanej ilości. [1227]")},
        {"release",
         dew,
         {{QStringLiteral("PI_ILOSC"), QStringLiteral("0")}, {QStringLiteral("PI_MAX"), QStringLiteral("-1")}},
         true,
         "0 0 0 0 0 0",
         1,
         {}},
        {"batch of the last call: told once", {}, z({{zprpz, z5 + u',' + zP}}), false, "1 0 0 0 0 0", 1, kPartie},
        {"batch of an earlier call: not told", {}, z({{zprpz, zP + u',' + z5}}), false, "1 0 0 0 0 0", 1, {}},
        {"batch of the one call", dew, rezerwuj, false, "1 1 1 1 1 0", 1, kPartie},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // All cases share one order, so the reservations of the case before are released first.
        // Otherwise the "1 1" of the first case would still stand in the second, which expects "0
        // 0 1 1 0 0".
        procedura(dew, 0, -1);
        if (c.zarezerwowane) {
            procedura(dew, 1, 1);
            // Proves that there is something to release. Without it the release case would pass
            // even on an order that never had a reservation.
            EXPECT_EQ(rezerwacje(dew), QStringLiteral("1 1 1 1 1 0"));
        }
        komunikaty.clear();
        EXPECT_EQ(slot(sloty::zew::kRezerwujAsortyment, c.params, c.id.isEmpty() ? -1 : c.id.toInt()), c.wynik);
        EXPECT_EQ(rezerwacje(dew), QLatin1String(c.linie));
        EXPECT_EQ(rezerwacje(bezStanu), QStringLiteral("0"));
        // Compares the whole list, so a message told twice, or an extra one, fails as surely as a
        // missing one.
        EXPECT_EQ(komunikaty.texts(), c.komunikat.isEmpty() ? QStringList{} : QStringList{c.komunikat});
    }
}

TEST_F(StanyZamowien, TrybRezerwacjiIStatusRealizacji)
{
    // The header is toggled from its own value; the items' copy of the mode follows the header in
    // the database (the line trigger copies it on every write), so they end with the header's.
    const QString dew = zatwierdzone();
    // Fixes the starting value at 1, so the two passes below must give 0 and then 1 again. One
    // pass alone could not tell a toggle from a slot that always writes the same value.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DKM_REZERWACJA_AUTOMATYCZNA = 1 WHERE ID = ") + dew);
    for (const char *po : {"0:0,0", "1:1,1"}) {
        EXPECT_GT(slot(sloty::zew::kZmienTrybRezerwacji, {}, dew.toInt()), 0);
        EXPECT_EQ(kolumna(dew, "DKM_REZERWACJA_AUTOMATYCZNA") + u':' + pozycje(dew, "RD_REZERWACJA_AUTOMATYCZNA"),
                  QLatin1String(po));
    }

    // A draft: the message, no release, no mark.
    const QString szkic = zamowienie("ZO");
    linia(szkic, m_produkt);
    // The database's procedure reserves on a draft as well. That gives the refused call something
    // it could wrongly release.
    procedura(szkic, 1, 1);
    EXPECT_EQ(rezerwacje(szkic), QStringLiteral("1"));
    EXPECT_EQ(slot(sloty::zew::kZmienStatusyRealizacji, {}, szkic.toInt()), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Aby zmienić status realizacji dokument musi być zatwierdzony!"));
    EXPECT_EQ(rezerwacje(szkic), QStringLiteral("1"));
    EXPECT_EQ(pozycje(szkic, "STATUS_REALIZACJI"), QStringLiteral("0"));
    // Approved: released first, then every item marked.
    procedura(dew, 1, 1);
    EXPECT_EQ(rezerwacje(dew), QStringLiteral("2 3"));
    EXPECT_GT(slot(sloty::zew::kZmienStatusyRealizacji, {}, dew.toInt()), 0);
    EXPECT_EQ(rezerwacje(dew), QStringLiteral("0 0"));
    EXPECT_EQ(pozycje(dew, "STATUS_REALIZACJI"), QStringLiteral("1,1"));
    // A refused release (another workstation holds the order's reservations) marks nothing, keeps the
    // reservations and is the result.
    const QString drugie = zatwierdzone();
    // A fresh order is needed, since the items of the first one are already marked and could not
    // show that the marking was skipped.
    procedura(drugie, 1, 1);
    komunikaty.clear();
    int wynik = 0;
    {
        // The rows are held only inside this block, around the one call. The result is kept in a
        // variable declared outside, and the checks run after the block, when the reservations are
        // no longer held.
        const vyn::test::RowHeldElsewhere trzymane(
            QStringLiteral("REZERWACJE"),
            QStringLiteral("FK_RZW_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1)").arg(drugie));
        wynik = slot(sloty::zew::kZmienStatusyRealizacji, {}, drugie.toInt());
    }
    EXPECT_LT(wynik, 0);
    // Unmarked items show that the release comes before the marking and that its failure stops the
    // operation.
    EXPECT_EQ(pozycje(drugie, "STATUS_REALIZACJI"), QStringLiteral("0,0"));
    EXPECT_EQ(rezerwacje(drugie), QStringLiteral("2 3"));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można dokończyć operacji. Inny użytkownik programu "
                                         "TARVO wykonuje operacje na wybranym rekordzie.")});
}

TEST_F(StanyZamowien, TrybRezerwacjiZamowienZaJednostkaLubPozycjaProdukcji)
{
    // Two orders, each with a line consumed by a production item of its own serial unit.
    QString zamowienia[2], nsr[2], zprpz[2];
    for (int i = 0; i < 2; ++i) {
        zamowienia[i] = zamowienie("ZO");
        const QString dpz = linia(zamowienia[i], m_produkt);
        // Both headers start from 0, so a toggle shows as a 1 in that order's place of the text
        // built by tryby().
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DKM_REZERWACJA_AUTOMATYCZNA = 0 WHERE ID = ")
                + zamowienia[i]);
        nsr[i] = ord_test::klucz("G_NSR_ID");
        wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'RZT%1')").arg(nsr[i]));
        zprpz[i] = ord_test::klucz("G_ZPRPZ_ID");
        wykonaj(
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS) "
                           "VALUES (%1, %2, 'P-ZT', 1, 1)")
                .arg(zprpz[i], nsr[i]));
        wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_DPZ, FK_ZSR_ZPRPZ, ILOSC_ZUZYTA) VALUES "
                               "(NEXT VALUE FOR G_ZSR_ID, %1, %2, 1)")
                    .arg(dpz, zprpz[i]));
    }
    const auto tryby = [&]() -> QString {
        return kolumna(zamowienia[0], "DKM_REZERWACJA_AUTOMATYCZNA") + u'/'
            + kolumna(zamowienia[1], "DKM_REZERWACJA_AUTOMATYCZNA");
    };
    // The cases build on each other and must keep their order, since nothing is reset between
    // them: "0/0" becomes "1/0" and then "1/1". In the second case the unit belongs to the first
    // order and the production item to the second, so "1/0" shows that the unit alone decided.
    const struct
    {
        const char *nazwa;
        TAppMapa params;
        bool zmienia;
        const char *tryby;
    } przypadki[] = {
        {"nothing given", {}, false, "0/0"},
        {"the serial number wins",
         {{QStringLiteral("NSR_ID"), nsr[0]}, {QStringLiteral("ZPRPZ_ID"), zprpz[1]}},
         true,
         "1/0"},
        {"the production item", {{QStringLiteral("ZPRPZ_ID"), zprpz[1]}}, true, "1/1"},
        {"no order behind it", {{QStringLiteral("NSR_ID"), QStringLiteral("99999999")}}, false, "1/1"},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // The id is 0 in all cases: the order is found from the unit or the item in the map.
        const int wynik = slot(sloty::zew::kZmienTrybRezerwacjiZprpz, c.params, 0);
        EXPECT_EQ(wynik > 0, c.zmienia) << wynik;
        // Finding nothing to change has to give exactly 0, not a negative error code.
        if (!c.zmienia) {
            EXPECT_EQ(wynik, 0);
        }
        EXPECT_EQ(tryby(), QLatin1String(c.tryby));
    }
}

TEST_F(StanyZamowien, BrudnopisZamowieniaOdbiorcy)
{
    using vyn::rtl::MessageAnswer;
    const QString pytanieProdukcji = QStringLiteral(
        "Część produktów została zaplanowana do produkcji. Zostaną one wycofane z planu. Czy kontynuować?");
    const QString pytanieTransportu = QStringLiteral(
        "Część produktów została zaplanowana do transportu. Zostaną one wycofane z planu. Czy kontynuować?");
    const QString pytanieProformy = QStringLiteral("Przywrócenie zamówienia do brudnopisu spowoduje usunięcie "
                                                   "powiązanego dokumentu 'Faktura Pro Forma'. Czy kontynuować?");
    const QString zaliczki =
        QStringLiteral("Nie można przywrócić zamówienia do brudnopisu ponieważ wystawiono faktury zaliczkowe.");
    const QString produkcja = QStringLiteral(
        "Nie można przywrócić zamówienia do brudnopisu ponieważ istnieją powiązania w module produkcji.");
    enum Ustawienie { Nic, Zaliczka, Produkcja2, Produkcja1, Transport1, Proforma };
    // Several settings in one case test the order of the checks. An advance invoice together with
    // a unit in state 2 gives -204, so the invoice is looked at first. A unit in state 2 next to a
    // planned one gives -203 with no question, so refusals come before questions. The questions
    // follow as production, transport, pro forma, and the first Nie ends the operation with 0.
    const struct
    {
        const char *nazwa;
        std::vector<Ustawienie> ustawienia;
        std::vector<MessageAnswer> odpowiedzi;
        QStringList komunikaty;
        int wynik;   // 1 stands for the order's id
        bool prawa = true;
    } przypadki[] = {
        {"without the right", {}, {}, {kBrakPraw}, 0, false},
        {"an advance invoice before the production", {Zaliczka, Produkcja2}, {}, {zaliczki}, -204},
        {"a unit beyond planning: no question", {Produkcja2, Produkcja1}, {}, {produkcja}, -203},
        {"planned for production: Nie", {Produkcja1}, {MessageAnswer::No}, {pytanieProdukcji}, 0},
        {"planned for transport: Nie", {Transport1}, {MessageAnswer::No}, {pytanieTransportu}, 0},
        {"the pro forma: Nie", {Proforma}, {MessageAnswer::No}, {pytanieProformy}, 0},
        {"all three asked in order, Nie to the last",
         {Produkcja1, Transport1, Proforma},
         {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No},
         {pytanieProdukcji, pytanieTransportu, pytanieProformy},
         0},
        {"nothing in the way", {}, {}, {}, 1},
        {"Tak to each question",
         {Produkcja1, Transport1, Proforma},
         {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes},
         {pytanieProdukcji, pytanieTransportu, pytanieProformy},
         1},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // Each case takes its own order, because a successful return changes the status and
        // removes the very links the next case would need.
        const QString dew = zatwierdzone();
        for (const Ustawienie u : c.ustawienia) {
            switch (u) {
            case Zaliczka: powiazanie(dew, 12, ord_test::zamowienie("ZD")); break;
            case Proforma: powiazanie(dew, 9, ord_test::zamowienie("FPF")); break;
            case Produkcja2: jednostka(dew, 2, 0); break;
            case Produkcja1: jednostka(dew, 1, 0); break;
            case Transport1: jednostka(dew, 0, 1); break;
            case Nic: break;
            }
        }
        const QString historia =
            QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE STATUS_ZMIANY = 4 AND ID_REKORDU = %1").arg(dew);
        // The right set here is not enough for a return to draft; the full set is put back
        // straight after the call, before the next case.
        if (!c.prawa)
            AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_ZMW_EWD");
        komunikaty.clear();
        // Answer i belongs to text i, so a case may never have more answers than texts. A refusal
        // has a text but no answer, because nothing is asked.
        for (size_t i = 0; i < c.odpowiedzi.size(); ++i)
            komunikaty.expect(c.komunikaty[int(i)], c.odpowiedzi[i]);
        // The table cannot know the key of an order made inside the loop, so its 1 is replaced by
        // that key here; 0 and the negative results are compared as they are.
        EXPECT_EQ(slot(sloty::zew::kBrudnopis, {}, dew.toInt()), c.wynik == 1 ? dew.toInt() : c.wynik);
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        EXPECT_EQ(komunikaty.texts(), c.komunikaty);
        // Status 2 is the approved order and 1 the draft.
        EXPECT_EQ(kolumna(dew, "STATUS"), c.wynik == 1 ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_EQ(liczba(historia), c.wynik == 1 ? 1 : 0);
        // A return takes the planned units out of production and deletes the pro forma; a refusal
        // leaves both.
        const bool plan = std::count(c.ustawienia.begin(), c.ustawienia.end(), Produkcja1) > 0;
        const bool proforma = std::count(c.ustawienia.begin(), c.ustawienia.end(), Proforma) > 0;
        // Only units in state 1 are counted, so the case with one unit in each state expects 1,
        // not 2. In the case with Yes, Yes, No the unit is still planned: nothing is undone until
        // the last question is answered with Tak.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM NUMERY_SERYJNE WHERE STATUS_PRODUKCJI = 1 AND "
                                        "FK_DEW_ZAMOWIENIE = ")
                         + dew),
                  plan && c.wynik != 1 ? 1 : 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE RODZAJ_POWIAZANIA = 9 AND "
                                        "FK_DEW = ")
                         + dew),
                  proforma && c.wynik != 1 ? 1 : 0);
    }
    // A vanished order.
    komunikaty.clear();
    // An order that does not exist gives a code of its own, and the user is told nothing.
    EXPECT_EQ(slot(sloty::zew::kBrudnopis, {}, 99999999), -105);
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(StanyZamowien, BrudnopisZamowieniaDostawcy)
{
    const QString zd = zamowienie("ZD");
    linia(zd, m_produkt);
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(zd));
    const QString historia =
        QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE STATUS_ZMIANY = 4 AND ID_REKORDU = ") + zd;
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_ZMW_EWD");
    // A missing right gives 0 and the text, and the status read below is still 2.
    EXPECT_EQ(slot(sloty::zew::kZDBrudnopis, {}, zd.toInt()), 0);
    EXPECT_EQ(komunikaty.lastText(), kBrakPraw);
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    EXPECT_EQ(kolumna(zd, "STATUS"), QStringLiteral("2"));
    // The procedure's result; a history row only for a success.
    EXPECT_EQ(slot(sloty::zew::kZDBrudnopis, {}, zd.toInt()), 1);
    EXPECT_EQ(kolumna(zd, "STATUS"), QStringLiteral("1"));
    EXPECT_EQ(liczba(historia), 1);
    komunikaty.clear();
    // The same call again meets a draft. The code -111 returns as [111] in the text, and the
    // history count further down must stay at 1.
    EXPECT_EQ(slot(sloty::zew::kZDBrudnopis, {}, zd.toInt()), -111);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nieodpowiedni status dokumentu do wykonania tej operacji. [111]")});
    EXPECT_EQ(liczba(historia), 1);
}

TEST_F(StanyZamowien, Archiwum)
{
    // Orders fulfilled in 100 % (two) and in 99 %, all approved and not archived.
    const auto realizowane = [&](int ilosc, int zrealizowano) {
        const QString dew = zamowienie("ZO");
        const QString dpz = linia(dew, m_produkt, ilosc);
        wykonaj(vyn::test::ZatwierdzBezKsiegowania(dew));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_ILOSC_ZREALIZOWANA = %1 WHERE ID = %2")
                    .arg(zrealizowano)
                    .arg(dpz));
        // The status is written out, so every case can count on NZN as the starting point.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_STATUS = 'NZN' WHERE ID = ") + dew);
        return dew;
    };
    const QString pelne1 = realizowane(2, 2), pelne2 = realizowane(3, 3), czesciowe = realizowane(100, 99);
    const auto status = [&]() -> QString {
        return kolumna(pelne1, "DEW_STATUS") + u'/' + kolumna(pelne2, "DEW_STATUS") + u'/'
            + kolumna(czesciowe, "DEW_STATUS");
    };
    const QString arc =
        QStringLiteral("Nie można przenieść dokumentu do archiwum. Dokumenty muszą być zrealizowane w 100%.");
    const QString nzn = QStringLiteral("Nieodpowiedni status do wykonania tego typu operacji.");
    // The states carry over from case to case, so the order of the rows matters. The first four
    // change nothing. Then one order is archived, and the call with id 0, which names no order,
    // archives the other fulfilled one as well and passes over the 99 % one without a message. The
    // last case takes only the second order back, giving "ARC/NZN/NZN".
    const struct
    {
        const char *nazwa;
        const char *status;   // nullptr: no "STATUS"
        QString id;
        bool zmienia;
        QString komunikat;
        const char *po;
    } przypadki[] = {
        {"99 % to the archive", "ARC", czesciowe, false, arc, "NZN/NZN/NZN"},
        {"not archived back from it", "NZN", pelne1, false, nzn, "NZN/NZN/NZN"},
        {"no STATUS means NZN", nullptr, pelne1, false, nzn, "NZN/NZN/NZN"},
        {"another status: nothing told", "XYZ", czesciowe, false, QString(), "NZN/NZN/NZN"},
        {"one order archived", "ARC", pelne1, true, QString(), "ARC/NZN/NZN"},
        {"all fulfilled ones in one call", "ARC", QStringLiteral("0"), true, QString(), "ARC/ARC/NZN"},
        {"back from the archive", "NZN", pelne2, true, QString(), "ARC/NZN/NZN"},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        komunikaty.clear();
        TAppMapa p;
        // The key is left out altogether for nullptr, which is not the same as an empty STATUS.
        if (c.status)
            p[QStringLiteral("STATUS")] = QLatin1String(c.status);
        const int wynik = slot(sloty::zew::kZmienStatus, p, c.id.toInt());
        EXPECT_EQ(wynik > 0, c.zmienia) << wynik;
        if (!c.zmienia) {
            EXPECT_EQ(wynik, 0);
        }
        EXPECT_EQ(komunikaty.texts(), c.komunikat.isEmpty() ? QStringList{} : QStringList{c.komunikat});
        EXPECT_EQ(status(), QLatin1String(c.po));
    }
}

TEST_F(StanyZamowien, BezPrawaZmianyNicNieZmienia)
{
    const QString dew = zatwierdzone();
    // Puts everything the refused operations could change into one text: the marks, the items'
    // mode, the header's status and mode, and the reservations.
    const auto stan = [&]() -> QString {
        return pozycje(dew, "STATUS_REALIZACJI") + u'/' + pozycje(dew, "RD_REZERWACJA_AUTOMATYCZNA") + u'/'
            + kolumna(dew, "COALESCE(DEW_STATUS, '-') || DKM_REZERWACJA_AUTOMATYCZNA") + u'/' + rezerwacje(dew);
    };
    // Not reserved, with free stock: a reservation would show.
    const QString przed = stan();
    EXPECT_TRUE(przed.endsWith(QLatin1String("/0 0"))) << przed.toStdString();
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QString();
    // One map serves all four slots. Each must refuse with the same text and a result of 0 or
    // less.
    for (const int k : {sloty::zew::kRezerwujAsortyment, sloty::zew::kZmienTrybRezerwacji,
                        sloty::zew::kZmienStatusyRealizacji, sloty::zew::kZmienStatus}) {
        komunikaty.clear();
        EXPECT_LE(slot(k, {{QStringLiteral("STATUS"), QStringLiteral("ARC")}}, dew.toInt()), 0) << k;
        EXPECT_EQ(komunikaty.lastText(), kBrakPraw) << k;
    }
    komunikaty.clear();
    // Called apart from the others because it takes its order from the map and not from the id.
    EXPECT_LE(slot(sloty::zew::kZmienTrybRezerwacjiZprpz, {{QStringLiteral("NSR_ID"), QStringLiteral("1")}}, 0), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kBrakPraw});
    // One comparison after all five calls is enough, since any change made by one of them would
    // still show here.
    EXPECT_EQ(stan(), przed);
}

}   // namespace

namespace {

// The order list's reserve and release on the database's own procedure: an approved order of two
// lines with 4 pieces free reserves 2 and what is left of the 3 (reserving what free stock gives),
// and the release leaves no reservation on the order.
TEST_F(StanyZamowien, RezerwujAsortymentNaProcedurzeBazy)
{
    // A product of its own, because the shared one has far more stock than the order asks for and
    // would never run short.
    const QString produkt = ord_test::produkt();
    wykonaj(vyn::test::ZapisKsiegi(
        QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, 4)")
            .arg(produkt)));
    const QString dew = zamowienie("ZO");
    linia(dew, produkt, 2);
    linia(dew, produkt, 3);
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(dew));
    // Unlike the fixture's function of the same name, which this variable hides, the query lists
    // reservation rows and not lines. A line without a reservation does not appear, so a released
    // order gives an empty text and not "0 0".
    const QString rezerwacje = QStringLiteral("SELECT COALESCE(LIST(CAST(R.RZW_ILOSC AS INTEGER), ' '), '') FROM "
                                              "(SELECT Z.RZW_ILOSC FROM REZERWACJE Z JOIN DOKUMENTY_POZYCJE D ON D.ID "
                                              "= Z.FK_RZW_DPZ WHERE D.FK_DEW = %1 ORDER BY D.ID) R")
                                   .arg(dew);
    // The result is 1 although the second line gets only part of its quantity; a shortage is no
    // refusal as long as something could be reserved.
    EXPECT_EQ(slot(sloty::zew::kRezerwujAsortyment,
                   {{QStringLiteral("PI_ILOSC"), QStringLiteral("1")}, {QStringLiteral("PI_MAX"), QStringLiteral("1")}},
                   dew.toInt()),
              1);
    // The first line takes its 2 of the 4 pieces, which leaves 4 - 2 = 2 for the second line's 3.
    EXPECT_EQ(wartosc(rezerwacje), QStringLiteral("2 2"));
    // The stock row keeps its own reserved total, which must agree with the reservations: 2 + 2 =
    // 4 here, and 0 after the release.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(ILOSC_REZ AS INTEGER) FROM STANY WHERE FK_PRD = ") + produkt),
              QStringLiteral("4"));
    EXPECT_EQ(
        slot(sloty::zew::kRezerwujAsortyment,
             {{QStringLiteral("PI_ILOSC"), QStringLiteral("0")}, {QStringLiteral("PI_MAX"), QStringLiteral("-1")}},
             dew.toInt()),
        1);
    EXPECT_EQ(wartosc(rezerwacje), QString());
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(ILOSC_REZ AS INTEGER) FROM STANY WHERE FK_PRD = ") + produkt),
              QStringLiteral("0"));
    // The recorder is not cleared in this test, so this covers both calls: neither the partial
    // reservation nor the release tells the user anything.
    EXPECT_EQ(komunikaty.texts(), QStringList{});
}

}   // namespace
