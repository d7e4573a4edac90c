// SPDX-License-Identifier: GPL-3.0-or-later
// The reservation logic on the test program's database, with batches from approved receipts: the
// checks before the reservation procedure, the change sent as a signed amount, free stock, blocked
// batches, the product's reservations without a batch, two workstations at once, the releases,
// the caller's transaction; the reservation list's parameters and the material issue of orders.
// After every case the stock row's reserved sums equal the rows.

#include "RzwTestSupport.h"

#include "FbQuery.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"
#include "uvynPomocLogiki.h"

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// This text carries no number in brackets because the logic's own check reports it, with result
// -1. The numbered texts below go with the results -1227, -1228 and -1229.
const QString kPonadPartie =
    QStringLiteral("Z wybranej partii nie można zarezerwować większej ilości niż ilość przyjęta daną partią.");
const QString kNieMoznaRzw = QStringLiteral("Nie można zarezerwować wskazanej ilości. [1227]");
const QString kInnyDokument = QStringLiteral("Wskazana ilość została już zarezerwowana dla innego dokumentu. [1228]");
const QString kZablokowanaRzw = QStringLiteral("Nie można zarezerwować asortymentu z zablokowanej partii. [1229]");
const QString kPytanieZwolnij = QStringLiteral("Czy na pewno chcesz usunąć wszystkie rezerwacje?");

// The checks in TearDown cover only products created through towar(). A test calling produkt()
// directly would skip the comparison of the stock row with the reservation rows.
class Rezerwacje : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        komunikatyProcedur();
    }
    void SetUp() override { komunikaty.clear(); }
    void TearDown() override
    {
        for (const int prd : produkty) {
            // The helper returns both sums for one product, first from the stock row and then from
            // the reservation rows. They have to agree after refused and rolled back attempts as
            // well as after successful ones.
            const auto [stan, wiersze] = stanIRezerwacje(prd);
            EXPECT_EQ(stan, wiersze) << "stock row of product " << prd;
        }
    }

    // Remembers the product for TearDown, so a test may create several and all of them are
    // compared.
    int towar()
    {
        produkty.push_back(produkt());
        return produkty.back();
    }

    // Operation 0 for a document line (or, with dpz "0", the buffer line).
    static int zarezerwuj(int prt, int dpz, const QString &ilosc, TAppMapa dodatkowe = {}, int rbf = 0)
    {
        // try_emplace keeps a key that the caller already put into dodatkowe, so a test can
        // override any of these defaults. The map is taken by value, which keeps the additions
        // away from the caller's copy.
        dodatkowe.try_emplace(QStringLiteral("FK_RZW_PRT"), QString::number(prt));
        // With dpz 0 the key is still sent, as "0", which is not the same as leaving it out.
        dodatkowe.try_emplace(QStringLiteral("FK_RZW_DPZ"), QString::number(dpz));
        if (rbf)
            dodatkowe.try_emplace(QStringLiteral("FK_RZW_RBF"), QString::number(rbf));
        // The amount stays text all the way to the logic, so a test can pass it with a decimal
        // comma, as in "10,0001".
        dodatkowe.try_emplace(QStringLiteral("RZW_ILOSC"), ilosc);
        return logikaRezerwacji().Operacja(0, &dodatkowe, nullptr, 0, nullptr);
    }

    std::vector<int> produkty;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Rezerwacje, PartiaPrzyjetaOgraniczaZadanieZanimRuszyProcedura)
{
    const int prd = towar();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    // The line asks for 20, twice what the batch received, so the received quantity is the limit
    // that gets tested.
    const int dpz = liniaDokumentu(prd, QStringLiteral("20"));
    // One unit more than received: refused with no database work, whatever the line allows.
    EXPECT_EQ(zarezerwuj(prt, dpz, QStringLiteral("10,0001")), -1);
    EXPECT_EQ(komunikaty.texts(), QStringList{kPonadPartie});
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QString());
    // A batch that does not exist received nothing.
    EXPECT_EQ(zarezerwuj(prt + 1000, dpz, QStringLiteral("1")), -1);
    // The recorder was not cleared after the first refusal, so both messages are expected here.
    EXPECT_EQ(komunikaty.texts(), QStringList(2, kPonadPartie));
    komunikaty.clear();
    // Exactly the received quantity passes to the procedure.
    EXPECT_EQ(zarezerwuj(prt, dpz, QStringLiteral("10")), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    // The helper writes a reservation as batch key, colon and amount with four decimals.
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QStringLiteral("%1:10.0000").arg(prt));
}

// Every case starts from 5 reserved. Without DODAJ_ILOSC the logic sends the requested total minus
// what is already there: 8 - 5 = 3 and 3 - 5 = -2. With it the amount goes through as it is: 5 + 3
// = 8, while 5 - 6 would end at -1 and is refused. Asking for 5 again sends 0, which is refused
// too.
TEST_F(Rezerwacje, BezDodajIloscZadanieJestNowaSumaZDodajJestPrzyrostem)
{
    const int prd = towar();
    const int prt = przyjecie(prd, QStringLiteral("20"));
    struct Przypadek
    {
        const char *nazwa;
        QString ilosc;
        QString dodaj;   // empty: absent
        int wynik;
        QString zostaje;
    };
    const Przypadek przypadki[] = {
        {"8 as the new total sends 3", QStringLiteral("8"), QString(), 1, QStringLiteral("8.0000")},
        {"3 as the new total sends -2", QStringLiteral("3"), QString(), 1, QStringLiteral("3.0000")},
        {"3 added", QStringLiteral("3"), QStringLiteral("1"), 1, QStringLiteral("8.0000")},
        {"a lowering below 0 is refused", QStringLiteral("-6"), QStringLiteral("1"), -1326, QStringLiteral("5.0000")},
        {"the same total sends 0 and is refused", QStringLiteral("5"), QString(), -1326, QStringLiteral("5.0000")},
    };
    for (const Przypadek &p : przypadki) {
        // A new line for each case, so the comparison with a single batch and amount is not
        // disturbed by earlier cases.
        const int dpz = liniaDokumentu(prd);
        ASSERT_EQ(zarezerwuj(prt, dpz, QStringLiteral("5")), 1) << p.nazwa;
        komunikaty.clear();
        TAppMapa dodatkowe;
        // The key is added only when the case has a value, because its absence is the situation
        // under test.
        if (!p.dodaj.isEmpty())
            dodatkowe[QStringLiteral("DODAJ_ILOSC")] = p.dodaj;
        EXPECT_EQ(zarezerwuj(prt, dpz, p.ilosc, dodatkowe), p.wynik) << p.nazwa;
        EXPECT_EQ(rezerwacjeDokumentu(dpz), QStringLiteral("%1:%2").arg(prt).arg(p.zostaje)) << p.nazwa;
        // The procedure's refusal of a change of 0 or below 0 reads as a system error.
        EXPECT_EQ(komunikaty.texts(),
                  p.wynik > 0 ? QStringList()
                              : QStringList{QStringLiteral(
                                  "Wystąpił błąd systemowy! Przekazano błędne parametry wejściowe. [1326]")})
            << p.nazwa;
        // The cases share one batch of 20. Without this release the first three would leave 8 + 3
        // + 8 = 19 reserved and the fourth could not take its starting 5. A new total of 0 is
        // accepted because it sends the whole amount back, -8 after the first case, and ends at
        // exactly 0.
        ASSERT_EQ(zarezerwuj(prt, dpz, QStringLiteral("0")), 1) << p.nazwa;   // back to nothing
    }
}

// Two limits apply side by side: what is left of the batch, refused with -1228, and what is left
// of the product as a whole, refused with -1227.
TEST_F(Rezerwacje, WolnyStanPartiiIProduktuOgraniczaRezerwacje)
{
    const int prd = towar();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int a = liniaDokumentu(prd);
    const int b = liniaDokumentu(prd);
    ASSERT_EQ(zarezerwuj(prt, a, QStringLiteral("6")), 1);
    // The batch's rest of 4 for line B; 0.0001 more is refused with the procedure's text, nothing kept.
    EXPECT_EQ(zarezerwuj(prt, b, QStringLiteral("4,0001")), -1228);
    EXPECT_EQ(komunikaty.texts(), QStringList{kInnyDokument});
    EXPECT_EQ(rezerwacjeDokumentu(b), QString());
    EXPECT_EQ(zarezerwuj(prt, b, QStringLiteral("4")), 1);
    // The refused 4.0001 must not have counted: 6 for line A and 4 for line B fill the batch
    // exactly.
    EXPECT_DOUBLE_EQ(zarezerwowanoZPartii(prt), 10);

    // Product level: 5 of a second product's 10 reserved without a batch for another line; a batch
    // reservation cannot take the last 5.
    komunikaty.clear();
    const int prd2 = towar();
    const int prt2 = przyjecie(prd2, QStringLiteral("10"));
    // Reserves at product level without naming a batch. The batch still looks free for all 10, but
    // only 10 - 5 = 5 of the product is available, so the 6 below passes the batch limit and fails
    // the product limit.
    rezerwacjaOgolna(liniaDokumentu(prd2), QStringLiteral("5"));
    const int c = liniaDokumentu(prd2);
    EXPECT_EQ(zarezerwuj(prt2, c, QStringLiteral("6")), -1227);
    EXPECT_EQ(komunikaty.texts(), QStringList{kNieMoznaRzw});
    EXPECT_EQ(rezerwacjeDokumentu(c), QString());
    // Exactly the remaining 5 is accepted, so the product limit is inclusive like the batch limit.
    EXPECT_EQ(zarezerwuj(prt2, c, QStringLiteral("5")), 1);
}

TEST_F(Rezerwacje, PartiaZablokowanaTylkoZFlaga)
{
    const int prd = towar();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    // The block is set directly in the table, so only the effect of the flag on a reservation is
    // tested here.
    wykonaj(QStringLiteral("UPDATE PARTIE SET PRT_BLOKADA = 1 WHERE ID = %1").arg(prt));
    struct Przypadek
    {
        const char *nazwa;
        QString flaga;   // empty: absent
        int wynik;
    };
    // The accepted case has to stay last. It takes all 10 of the batch, and a case after it would
    // be refused for lack of free stock and not for the block.
    const Przypadek przypadki[] = {
        {"absent", QString(), -1229},
        {"not a number counts as 0", QStringLiteral("tak"), -1229},
        {"0", QStringLiteral("0"), -1229},
        {"1", QStringLiteral("1"), 1},
    };
    for (const Przypadek &p : przypadki) {
        komunikaty.clear();
        const int dpz = liniaDokumentu(prd);
        TAppMapa dodatkowe;
        // An absent flag and a flag of "0" are separate cases, so the key is left out completely
        // when the text is empty.
        if (!p.flaga.isEmpty())
            dodatkowe[QStringLiteral("REZERWUJ_ILOSC_ZABLOKOWANA")] = p.flaga;
        EXPECT_EQ(zarezerwuj(prt, dpz, QStringLiteral("10"), dodatkowe), p.wynik) << p.nazwa;
        EXPECT_EQ(komunikaty.texts(), p.wynik > 0 ? QStringList() : QStringList{kZablokowanaRzw}) << p.nazwa;
        EXPECT_EQ(rezerwacjeDokumentu(dpz), p.wynik > 0 ? QStringLiteral("%1:10.0000").arg(prt) : QString()) << p.nazwa;
    }
}

// The document line is sent as "0" together with a buffer line key. The reservation must then be
// attached to the buffer line.
TEST_F(Rezerwacje, LiniaBuforaGdyLiniaDokumentuToZero)
{
    const int prd = towar();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int rbf = liniaBufora(prd);
    EXPECT_EQ(zarezerwuj(prt, 0, QStringLiteral("4"), {}, rbf), 1);
    EXPECT_EQ(rezerwacjeBufora(rbf), QStringLiteral("%1:4.0000").arg(prt));
    // The "0" must reach the table as NULL and not as a key of 0. The count of 1 also shows that a
    // single row was written.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_RBF = %1 AND FK_RZW_DPZ IS NULL").arg(rbf))
            .toInt(),
        1);
    // The new total for the buffer line: 4 becomes 6.
    EXPECT_EQ(zarezerwuj(prt, 0, QStringLiteral("6"), {}, rbf), 1);
    // The request is again a new total, so 6 - 4 = 2 more is reserved, and the text still shows
    // one entry for the batch.
    EXPECT_EQ(rezerwacjeBufora(rbf), QStringLiteral("%1:6.0000").arg(prt));
}

// Two workstations confirm 6 of a batch of 10 at once: the second one is refused (by the free
// quantity, or by the lock of the stock row the first holds), read from a third connection.
TEST_F(Rezerwacje, DwaStanowiskaNigdyPonadPartie)
{
    // Runs both orders, because the loser is stopped in a different way in each.
    for (const bool innyPierwszy : {false, true}) {
        komunikaty.clear();
        const int prd = towar();
        const int prt = przyjecie(prd, QStringLiteral("10"));
        const int nasza = liniaDokumentu(prd);
        const int inna = liniaDokumentu(prd);
        vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
        // This transaction stays open until the commit below, so work done in it is still
        // uncommitted when our own call runs second.
        vyn::fb::FbTransaction t2(drugie);
        // Calls the procedure directly for the other line and the same batch, as another
        // workstation would, without the checks that the logic makes first.
        const QString rezerwujInne =
            QStringLiteral("EXECUTE PROCEDURE P_RZW_REZERWACJE(6, %1, NULL, %2, 0, 0)").arg(inna).arg(prt);
        int ich = 0;
        // When the other workstation goes first, its 6 is not yet committed and our call meets the
        // held stock row. When we go first, our reservation is already committed and the other
        // call finds only 4 of 10 free.
        if (innyPierwszy)
            ich = drugie.selectValue(t2, rezerwujInne).toInt();
        const int nasz = zarezerwuj(prt, nasza, QStringLiteral("6"));
        if (!innyPierwszy)
            ich = drugie.selectValue(t2, rezerwujInne).toInt();
        EXPECT_TRUE(t2.commit());
        // A positive result means success, so this sum counts the winners: exactly one of the two
        // may get its 6. The next check says which one, namely whoever came first.
        EXPECT_EQ((nasz > 0) + (ich > 0), 1) << innyPierwszy;
        EXPECT_EQ(nasz > 0, !innyPierwszy);
        if (nasz < 0) {
            EXPECT_EQ(komunikaty.texts(), QStringList{kNieMoznaRzw});   // the stock row is held by the other
            EXPECT_EQ(rezerwacjeDokumentu(nasza), QString());
        }
        // A new connection opened after both sides have finished reads only committed rows. The
        // sum has to be 6; had both gone through it would be 12 from a batch of 10.
        vyn::fb::FbAttachment trzecie = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction t3(trzecie);
        EXPECT_DOUBLE_EQ(
            trzecie
                .selectValue(t3, QStringLiteral("SELECT SUM(RZW_ILOSC) FROM REZERWACJE WHERE FK_RZW_PRT = %1").arg(prt))
                .toDouble(),
            6)
            << innyPierwszy;
    }
}

// The line holds 3 from a batch and 2 without one. Operation 1 has to remove just the 2.
TEST_F(Rezerwacje, ZwolnienieOgolneUsuwaTylkoWierszeBezPartii)
{
    const int prd = towar();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int dpz = liniaDokumentu(prd);
    ASSERT_EQ(zarezerwuj(prt, dpz, QStringLiteral("3")), 1);
    rezerwacjaOgolna(dpz, QStringLiteral("2"));
    TAppMapa p{{QStringLiteral("DPZ_ID"), QString::number(dpz)}};
    // No answer is queued, because this release asks nothing, unlike operation 3.
    EXPECT_EQ(logikaRezerwacji().Operacja(1, &p, nullptr, 0, nullptr), 1);
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QStringLiteral("%1:3.0000").arg(prt));
    EXPECT_EQ(komunikaty.count(), 0);
}

// Document and buffer lines are released differently: rows of a document line are deleted, while
// rows of a buffer line remain with an amount of 0. Both lines reserve from the same two batches,
// so a release that touched the wrong line would show in the other one's text.
TEST_F(Rezerwacje, ZwolnienieCalejRezerwacjiIUsuniecieJednej)
{
    const int prd = towar();
    const int prt = przyjecie(prd, QStringLiteral("20"));
    const int prt2 = przyjecie(prd, QStringLiteral("20"));
    const int dpz = liniaDokumentu(prd);
    const int rbf = liniaBufora(prd);
    ASSERT_EQ(zarezerwuj(prt, dpz, QStringLiteral("3")), 1);
    ASSERT_EQ(zarezerwuj(prt2, dpz, QStringLiteral("2")), 1);
    ASSERT_EQ(zarezerwuj(prt, 0, QStringLiteral("4"), {}, rbf), 1);
    ASSERT_EQ(zarezerwuj(prt2, 0, QStringLiteral("1"), {}, rbf), 1);
    // Kept as text so that the state after a declined release can be compared as a whole.
    const QString dokument = rezerwacjeDokumentu(dpz);
    const QString bufor = rezerwacjeBufora(rbf);

    // Declined: nothing changes.
    TAppMapa naDokument{{QStringLiteral("DPZ_ID"), QString::number(dpz)}};
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    // A refusal by the user gives 0, which sets it apart from both success and an error code.
    EXPECT_EQ(logikaRezerwacji().Operacja(3, &naDokument, nullptr, 0, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kPytanieZwolnij});
    EXPECT_EQ(rezerwacjeDokumentu(dpz), dokument);

    // One reservation: of the document line deleted, of the buffer line zeroed.
    const QString jednaDokumentu =
        tekst(QStringLiteral("SELECT ID FROM REZERWACJE WHERE FK_RZW_DPZ = %1 AND FK_RZW_PRT = %2").arg(dpz).arg(prt2));
    const QString jednaBufora =
        tekst(QStringLiteral("SELECT ID FROM REZERWACJE WHERE FK_RZW_RBF = %1 AND FK_RZW_PRT = %2").arg(rbf).arg(prt2));
    // Usun takes the key of the reservation row itself as text, which is why it is read from the
    // table first.
    EXPECT_EQ(logikaRezerwacji().Usun(jednaDokumentu, nullptr), 1);
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QStringLiteral("%1:3.0000").arg(prt));
    // The row for the second batch stays in the buffer line's text as 0.0000. A maintainer
    // counting rows must not take it for an active reservation.
    EXPECT_GT(logikaRezerwacji().Usun(jednaBufora, nullptr), 0);
    EXPECT_EQ(rezerwacjeBufora(rbf), QStringLiteral("%1:4.0000 %2:0.0000").arg(prt).arg(prt2));
    // A key without a row is reported as -105, not treated as already deleted.
    EXPECT_EQ(logikaRezerwacji().Usun(QStringLiteral("999999"), nullptr), -105);

    // The whole line: the document line's rows go, the buffer line's stay at 0.
    komunikaty.clear();
    // Two answers are queued because operation 3 runs twice below, once for each line, and asks
    // each time.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_GT(logikaRezerwacji().Operacja(3, &naDokument, nullptr, 0, nullptr), 0);
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QString());
    // The parameter name decides the kind of line: RBF_ID selects the buffer line, DPZ_ID the
    // document line.
    TAppMapa naBufor{{QStringLiteral("RBF_ID"), QString::number(rbf)}};
    EXPECT_GT(logikaRezerwacji().Operacja(3, &naBufor, nullptr, 0, nullptr), 0);
    EXPECT_EQ(rezerwacjeBufora(rbf), QStringLiteral("%1:0.0000 %2:0.0000").arg(prt).arg(prt2));
    EXPECT_EQ(komunikaty.texts(), (QStringList{kPytanieZwolnij, kPytanieZwolnij}));
    // Zeroed rows may remain, but they must no longer take anything from either batch.
    EXPECT_DOUBLE_EQ(zarezerwowanoZPartii(prt) + zarezerwowanoZPartii(prt2), 0);
}

// A caller moving the reservation records onto a transaction of its own, as the document logic does.
class Wywolujacy : public TLog
{
public:
    Wywolujacy() : TLog(IDX("MI_DPZ")) {}
    void ZmienDbTech(TvynDbTech *dbt) override
    {
        // The base class switches its own back-end first, then the records used by the reservation
        // logic follow. The call works in both directions, as the logic has to return to the data
        // module's back-end when the transaction ends.
        TLog::ZmienDbTech(dbt);
        // The reservation table, the batch table and the procedure move together. One left out
        // would keep working outside the caller's transaction, and its changes would not be undone
        // with the rest.
        static constexpr TPrzeniesienie rekordy[] = {
            {TPrzeniesienie::Tabela, IDX("MI_RZW")},
            {TPrzeniesienie::Tabela, IDX("MI_PRT")},
            {TPrzeniesienie::Procedura, IDX("SPI_P_RZW_REZERWACJE")},
        };
        PrzeniesRekordy(rekordy, dbt);
    }
};

TEST_F(Rezerwacje, TransakcjaWywolujacegoWycofanaNieZostawiaNic)
{
    const int prd = towar();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int dpz = liniaDokumentu(prd);
    // Taken before the transaction so that both the stock row's sum and the sum of the rows can be
    // compared with it afterwards.
    const auto przed = stanIRezerwacje(prd);
    Wywolujacy wywolujacy;
    int wynik = 0;
    // The lambda's return value decides the fate of the transaction, so the reservation's own
    // result is carried out through wynik.
    const int transakcja = vyn::views::WTransakcji(wywolujacy, [&] {
        wynik = zarezerwuj(prt, dpz, QStringLiteral("4"));
        return 0;   // the caller discards its work
    });
    // The reservation did succeed inside the transaction. This rules out that nothing was left
    // simply because the call had been refused.
    EXPECT_EQ(wynik, 1);
    EXPECT_EQ(transakcja, 0);
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QString());
    EXPECT_EQ(stanIRezerwacje(prd), przed);
    // Back on the data module's back-end the logic commits its own work.
    EXPECT_EQ(zarezerwuj(prt, dpz, QStringLiteral("4")), 1);
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QStringLiteral("%1:4.0000").arg(prt));
}

TEST_F(Rezerwacje, ListaRezerwacjiDostajeTrybZatwierdzania)
{
    std::vector<TAppMapa> otwarte;
    // Stands in for the window opener, so no window appears. It copies the parameters, since the
    // map belongs to the caller.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_RZW"), [&](bool wybierz, int log, int sql, TAppMapa *p, QWidget *) {
            EXPECT_FALSE(wybierz);
            EXPECT_EQ(log, IDX("MI_RZW"));
            EXPECT_EQ(sql, IDX("MI_RZW"));
            otwarte.push_back(*p);
            return 1;
        });
    // Without _@TRANSACTION the logic fills in "1", while the second call's own "0" is kept.
    // _@LISTA_ZATWIERDZ is set to "1" in both, and keys such as DPZ_ID are passed on unchanged.
    TAppMapa bezKluczy{{QStringLiteral("DPZ_ID"), QStringLiteral("7")}};
    EXPECT_EQ(logikaRezerwacji().Operacja(2, &bezKluczy, nullptr, 0, nullptr), 1);
    TAppMapa wlasnaTransakcja{{QStringLiteral("_@TRANSACTION"), QStringLiteral("0")}};
    EXPECT_EQ(logikaRezerwacji().Operacja(2, &wlasnaTransakcja, nullptr, 0, nullptr), 1);
    ASSERT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(otwarte[0].at(QStringLiteral("_@LISTA_ZATWIERDZ")), QStringLiteral("1"));
    EXPECT_EQ(otwarte[0].at(QStringLiteral("_@TRANSACTION")), QStringLiteral("1"));
    EXPECT_EQ(otwarte[0].at(QStringLiteral("DPZ_ID")), QStringLiteral("7"));
    EXPECT_EQ(otwarte[1].at(QStringLiteral("_@TRANSACTION")), QStringLiteral("0"));
    EXPECT_EQ(otwarte[1].at(QStringLiteral("_@LISTA_ZATWIERDZ")), QStringLiteral("1"));
}

TEST_F(Rezerwacje, PobranieSurowcowZlecen)
{
    // One order stays without items, so the test can tell an empty result from a filled one and
    // can see that it adds nothing to a mixed list.
    const int bezPozycji = klucz("G_ZPR_ID");
    const int zPozycjami = klucz("G_ZPR_ID");
    for (const int zpr : {bezPozycji, zPozycjami})
        wykonaj(
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, 1, 1, "
                           "'ZP-K8/%1')")
                .arg(zpr));
    // The keys are collected in the order they are created, and the dialog's list is compared as
    // joined text, so the order of the items counts as well.
    QStringList pozycje;
    for (int i = 0; i < 2; ++i) {
        pozycje << QString::number(klucz("G_ZPRPZ_ID"));
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII) VALUES (%1, %2, "
                               "'K8')")
                    .arg(pozycje.back())
                    .arg(zPozycjami));
    }
    // Works both ways: the test sets wynik and klucze as the user's choice, and the opener below
    // records otwarty and parametry.
    struct Wybor
    {
        int wynik = 0;
        QString klucze;
        int otwarty = 0;
        TAppMapa parametry;
    } wybor;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_ZPR"), [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            EXPECT_TRUE(wybierz);
            ++wybor.otwarty;
            wybor.parametry = *p;
            (*p)[QStringLiteral("_@PK_LIST")] = wybor.klucze;
            return wybor.wynik;
        });
    std::vector<TAppMapa> dialogi;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_RZWPRC"),
                                                             [&](TAppMapa *w, TAppMapa *p, QWidget *) {
                                                                 EXPECT_TRUE(w->empty());
                                                                 dialogi.push_back(*p);
                                                                 // The same 5 is expected from operation 4 below,
                                                                 // which shows that the dialog's result is handed
                                                                 // back unchanged.
                                                                 return 5;
                                                             });
    // The map is taken by value, so each call can be written with a braced list and still give the
    // logic an address to work on.
    const auto pracownikom = [](TAppMapa p) { return logikaRezerwacji().Operacja(4, &p, nullptr, 0, nullptr); };

    // Orders given: no selection; orders without items: no dialog.
    EXPECT_EQ(pracownikom({{QStringLiteral("ID_ZPR_LST"), QString::number(bezPozycji)}}), 0);
    EXPECT_EQ(pracownikom({{QStringLiteral("ID_ZPR_LST"), QStringLiteral("%1,%2").arg(bezPozycji).arg(zPozycjami)},
                           {QStringLiteral("MGZ_ID"), QStringLiteral("1")},
                           {QStringLiteral("PRC_ID"), QStringLiteral("4")}}),
              5);
    EXPECT_EQ(wybor.otwarty, 0);
    ASSERT_EQ(dialogi.size(), 1u);
    // The order keys are translated into item keys: the order without items contributes nothing,
    // so only the two items of the other one remain. ID_ZPR_LST itself is not passed on, while the
    // warehouse and PRC_ID are.
    EXPECT_EQ(dialogi[0],
              (TAppMapa{{QStringLiteral("ID_ZPRPZ_LST"), pozycje.join(u',')},
                        {QStringLiteral("MGZ_ID"), QStringLiteral("1")},
                        {QStringLiteral("PRC_ID"), QStringLiteral("4")},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · POBRANIE SUROWCÓW · ")},
                        {QStringLiteral("_@ALLOW_MAXIMIZE"), QStringLiteral("1")}}));

    // Chosen: closed without a choice gives -1; a choice focused on key 1 is taken like any other.
    EXPECT_EQ(pracownikom({}), -1);
    wybor.parametry.erase(QStringLiteral("_@MAIN_INDEX"));   // the list window's own
    EXPECT_EQ(wybor.parametry,
              (TAppMapa{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ZLECENIA · ")},
                        {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                        {QStringLiteral("WYBOR_WYDANIE"), QStringLiteral("1")}}));
    wybor.wynik = 1;
    wybor.klucze = QString::number(zPozycjami);
    EXPECT_EQ(pracownikom({}), 5);
    // One opening for the closed window and one for the choice. The calls that brought their own
    // orders added none.
    EXPECT_EQ(wybor.otwarty, 2);
    ASSERT_EQ(dialogi.size(), 2u);
    EXPECT_EQ(dialogi[1].at(QStringLiteral("ID_ZPRPZ_LST")), pozycje.join(u','));
}

}   // namespace
