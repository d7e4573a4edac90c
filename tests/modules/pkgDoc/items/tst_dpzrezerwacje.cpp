// SPDX-License-Identifier: GPL-3.0-or-later
// The reservation of an item (by quantity, batch-conforming, from batches in a transaction the list
// commits), the re-reservation of an issue line and the release of an item's reservations, on real
// documents and stock; the reservation logic, its list and the quantity dialog are stand-ins.

#include "OperacjeTestSupport.h"
#include "uvynParametry.h"

using namespace dpz_test;
using vyn::rtl::MessageAnswer;

namespace {

// A reserving item of a new draft of the kind, of a product with the flags given as columns.
struct TPozycja
{
    // Keys are kept as text because the helpers paste them straight into SQL; the operations that
    // want a number convert them with toInt().
    QString prd, dew, dpz;
};

// Builds product, header and line in that order, since each row needs the key of the one before.
// Both kolumny and wartosci must open with a comma and list the same number of entries, as in ",
// REZERWACJA_PARTII" with ", 1"; two empty strings give a product with no extra flags. The
// defaults describe the case that reserves: 4 units, a reserving kind, header status 1.
TPozycja pozycjaRezerwujaca(const QString &kolumny, const QString &wartosci, const char *ilosc = "4",
                            TRodzaj rodzaj = {.rezerwujacy = 1}, const char *status = "1")
{
    TPozycja p;
    p.prd = produkt(kolumny, wartosci);
    p.dew = naglowek(rodzajDokumentu(rodzaj), QStringLiteral("NULL"), QLatin1String(status));
    p.dpz = pozycja(p.dew, p.prd, QLatin1String(ilosc));
    return p;
}

// The new key also goes into KOD, because arg() fills both places of %1: key 12 gives the code
// G12, so repeated calls do not collide on the code.
QString grupaZgodna()
{
    const QString id = klucz("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, ZGODNOSC_PARTII) VALUES (%1, 'G%1', 1)").arg(id));
    return id;
}

// Operation 0 takes the line by its key. The map is passed by non-const reference since the
// operation writes its PI_ entries into it and drops others, and the tests read it afterwards.
int rezerwuj(const QString &linia, TAppMapa &params)
{
    return dpz().Operacja(0, &params, nullptr, linia.toInt(), nullptr);
}

// Starts with AND because liczbaRezerwacji() takes it as an addition to its own condition on the
// item.
const QString kBezPartii = QStringLiteral(" AND FK_RZW_PRT IS NULL");

TEST_F(Operacje, RezerwacjaPozycjiWgIlosciIZgodnosciPartii)
{
    ZastepcaRzw rzw;
    {
        SCOPED_TRACE("the item does not reserve");
        // An empty TRodzaj leaves rezerwujacy unset. The stock of 10 would cover the 4, so the
        // zero result can only come from the kind of document and not from a shortage.
        const TPozycja p = pozycjaRezerwujaca(QString(), QString(), "4", {});
        stan(p.prd, "10");
        TAppMapa params;
        EXPECT_EQ(rezerwuj(p.dpz, params), 0);
        EXPECT_EQ(liczbaRezerwacji(p.dpz), 0);
    }
    {
        SCOPED_TRACE("by quantity");
        const TPozycja p = pozycjaRezerwujaca(QString(), QString());
        stan(p.prd, "10");
        TAppMapa params;
        EXPECT_GT(rezerwuj(p.dpz, params), 0);
        // With no quantity asked, the pair is 0 and -1; the dialog test below gets 4 and 0 for the
        // same two entries after a quantity is entered.
        EXPECT_EQ(params.at(QStringLiteral("PI_ILOSC")), QStringLiteral("0"));
        EXPECT_EQ(params.at(QStringLiteral("PI_MAX")), QStringLiteral("-1"));
        EXPECT_EQ(params.at(QStringLiteral("PI_DPZ_ID")), p.dpz);
        // The entry has to be missing altogether, not present with a zero, when the document does
        // not require batch conformity.
        EXPECT_EQ(params.count(QStringLiteral("PI_ZGODNOSC_PARTII")), 0u);
        // Summed, so the check does not depend on how many rows hold the 4. With no rows the sum
        // is null, which reads as 0 and fails.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT SUM(RZW_ILOSC) FROM REZERWACJE WHERE FK_RZW_PRT IS NULL AND "
                                         "FK_RZW_DPZ = ")
                          + p.dpz)
                      .toDouble(),
                  4.0);
    }
    {
        SCOPED_TRACE("batch-conforming document");
        // Three things are set together here: a product group with ZGODNOSC_PARTII, the product's
        // own REZERWACJA_PARTII and a customer order kind. The values follow the order of the
        // columns, group key first.
        const TPozycja p = pozycjaRezerwujaca(QStringLiteral(", FK_GPR, REZERWACJA_PARTII"),
                                              QStringLiteral(", ") + grupaZgodna() + QStringLiteral(", 1"), "4",
                                              {.grupa = 3, .kierunek = -1, .rezerwujacy = 1});
        // One batch of 6 covers the line's 4 by itself, which is why exactly one reservation row
        // is expected for it.
        const QString partia = partiaProduktu(p.prd, "6");
        stan(p.prd, "6");
        TAppMapa params;
        EXPECT_GT(rezerwuj(p.dpz, params), 0);
        EXPECT_EQ(params.at(QStringLiteral("PI_ZGODNOSC_PARTII")), QStringLiteral("1"));
        EXPECT_EQ(liczbaRezerwacji(p.dpz, QStringLiteral(" AND FK_RZW_PRT = ") + partia), 1);
        EXPECT_TRUE(rzw.logika.wywolania.isEmpty());
    }
    {
        // A line of no document: no right can be held on it, so the rights check refuses it first.
        SCOPED_TRACE("unknown item");
        TAppMapa params;
        komunikaty.clear();
        EXPECT_LE(rezerwuj(QStringLiteral("987654"), params), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien});
        EXPECT_EQ(liczbaRezerwacji(QStringLiteral("987654")), 0);
    }
}

// The quantity asked first: cancelled gives the dialog's result and reserves nothing; 4 entered
// reserves 4 of the 6 of the line.
TEST_F(Operacje, RezerwacjaPozycjiZIlosciaZDialogu)
{
    // Shared between the test and the opener: the test sets wynik and ilosc before a call, the
    // opener fills in the rest. It is declared before the opener that captures it by reference, so
    // it outlives it.
    struct
    {
        int wynik = 0;
        QString ilosc;
        TAppMapa wartosci, params;
        int otwarcia = 0;
    } dialog;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> wpis(AppIF->Dialogs, IDX("DI_PRT_ILOSC"),
                                                           [&dialog](TAppMapa *w, TAppMapa *p, QWidget *) {
                                                               ++dialog.otwarcia;
                                                               // Copied before the entered quantity is written, so
                                                               // wartosci keeps what the dialog was offered (6)
                                                               // even when 4 is typed in.
                                                               dialog.wartosci = *w;
                                                               dialog.params = *p;
                                                               if (!dialog.ilosc.isEmpty())
                                                                   (*w)[QStringLiteral("ILOSC")] = dialog.ilosc;
                                                               return dialog.wynik;
                                                           });
    // Both results must come back unchanged from the operation, so a cancel (0) stays
    // distinguishable from a failure (-1).
    for (const int wynik : {0, -1}) {
        SCOPED_TRACE(wynik);
        const TPozycja p = pozycjaRezerwujaca(QString(), QString(), "6");
        stan(p.prd, "10");
        dialog.wynik = wynik;
        TAppMapa params{{QStringLiteral("EDYCJA_ILOSCI"), QStringLiteral("1")}};
        EXPECT_EQ(rezerwuj(p.dpz, params), wynik);
        EXPECT_EQ(liczbaRezerwacji(p.dpz), 0);
        EXPECT_EQ(dialog.wartosci.at(QStringLiteral("ILOSC")), QStringLiteral("6"));
        // The whole map is compared, so an extra parameter passed to the dialog fails the test as
        // well.
        EXPECT_EQ(dialog.params, (TAppMapa{{QStringLiteral("REZERWACJA_ILOSCI"), QStringLiteral("1")}}));
    }
    const TPozycja p = pozycjaRezerwujaca(QString(), QString(), "6");
    stan(p.prd, "10");
    dialog.wynik = 1;
    dialog.ilosc = QStringLiteral("4");
    TAppMapa params{{QStringLiteral("EDYCJA_ILOSCI"), QStringLiteral("1")}};
    EXPECT_GT(rezerwuj(p.dpz, params), 0);
    EXPECT_EQ(params.at(QStringLiteral("PI_ILOSC")), QStringLiteral("4"));
    EXPECT_EQ(params.at(QStringLiteral("PI_MAX")), QStringLiteral("0"));
    // The request to ask is removed from the caller's map once it has been served.
    EXPECT_EQ(params.count(QStringLiteral("EDYCJA_ILOSCI")), 0u);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SUM(RZW_ILOSC) FROM REZERWACJE WHERE FK_RZW_DPZ = ") + p.dpz).toDouble(),
              4.0);
    // From batches without conformity the dialog is not asked.
    const int otwarcia = dialog.otwarcia;
    ZastepcaRzw rzw;
    // The list cancels at once, which explains the 0 below; what matters is that the dialog's
    // counter stays where it was.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_RZW"), [](bool, int, int, TAppMapa *, QWidget *) { return 0; });
    // REZERWACJA_PARTII is set but no product group is given, so nothing calls for batch
    // conformity and the choice goes to the list.
    const TPozycja zPartii = pozycjaRezerwujaca(QStringLiteral(", REZERWACJA_PARTII"), QStringLiteral(", 1"));
    TAppMapa edycja{{QStringLiteral("EDYCJA_ILOSCI"), QStringLiteral("1")}};
    EXPECT_EQ(rezerwuj(zPartii.dpz, edycja), 0);
    EXPECT_EQ(dialog.otwarcia, otwarcia);
}

// From batches: the reservations are released and chosen again in the list, which reads through
// the transaction; its confirmation commits, anything else rolls back.
TEST_F(Operacje, RezerwacjaPozycjiZPartiiWTransakcji)
{
    ZastepcaRzw rzw;
    struct
    {
        int wynik = 0;
        TAppMapa params;
        // Starts at -1, a number no row count can give, so the 0 expected later proves that the
        // list was opened and did count.
        int wiersze = -1;   // the item's rows as the list saw them
    } okno;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_RZW"), [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            EXPECT_FALSE(wybierz);
            okno.params = *p;
            // Counted through the application's shared table and not the test's own query, since a
            // release not yet committed shows only inside the transaction the table has been
            // switched to.
            TvynTable *t = AppIF->Tables.Val(IDX("MI_RZW"));
            okno.wiersze = t->RecordCount(QStringLiteral(" WHERE FK_RZW_DPZ = ") + p->at(QStringLiteral("DPZ_ID")));
            return rzw.logika.wybierz(p->at(QStringLiteral("DPZ_ID"))) > 0 ? okno.wynik : -1;
        });
    for (const int wynik : {1, 0}) {
        SCOPED_TRACE(wynik ? "confirmed" : "cancelled");
        rzw.logika.wywolania.clear();
        const TPozycja p = pozycjaRezerwujaca(QStringLiteral(", REZERWACJA_PARTII"), QStringLiteral(", 1"));
        const QString partia = partiaProduktu(p.prd, "6");
        stan(p.prd, "6");
        // This reservation of 2 without a batch tells the outcomes apart: it is gone after a
        // commit and back after a rollback.
        rezerwacja(p.dpz, QStringLiteral("2"));
        rzw.logika.wiersze = {{partia, QStringLiteral("4")}};
        okno.wynik = wynik;
        TAppMapa params;
        // The result is 0 for the confirmed list too, so success can be judged only from the rows
        // checked below.
        EXPECT_EQ(rezerwuj(p.dpz, params), 0);
        EXPECT_EQ(rzw.logika.wywolania, QStringList{QStringLiteral("1:") + p.dpz});
        EXPECT_EQ(okno.params.at(QStringLiteral("_@LISTA_ZATWIERDZ")), QStringLiteral("1"));
        EXPECT_EQ(okno.params.at(QStringLiteral("_@TRANSACTION")), QStringLiteral("1"));
        EXPECT_EQ(okno.wiersze, 0);   // released inside the transaction
        // Confirmed gives one batch row and none without a batch; cancelled gives the reverse,
        // with both the release and the new choice undone.
        EXPECT_EQ(liczbaRezerwacji(p.dpz, QStringLiteral(" AND FK_RZW_PRT = ") + partia), wynik ? 1 : 0);
        EXPECT_EQ(liczbaRezerwacji(p.dpz, kBezPartii), wynik ? 0 : 1);
        // The table is shared, so it must return to the default transaction on either outcome;
        // otherwise later reads would still go through the finished one.
        EXPECT_EQ(AppIF->Tables.Val(IDX("MI_RZW"))->getDbT(), AppDM->DbT);
    }
}

TEST_F(Operacje, RezerwacjaPozycjiWydania)
{
    ZastepcaRzw rzw;
    struct TPrzypadek
    {
        const char *opis;
        const char *rezerwacjaPartii;
        TRodzaj rodzaj;
        const char *status;
        int odpowiedz;
        bool dziala;
    };
    // The first two cases reach the reservation logic, with REZERWACJA_PARTII 1 and 2. Each of the
    // last three differs from "confirmed" in one condition, so a failure points at the check
    // concerned.
    const TPrzypadek przypadki[] = {
        {"confirmed", "1", {.rezerwujacy = 1}, "1", 1, true},
        {"cancelled", "2", {.rezerwujacy = 1}, "1", 0, true},
        {"reserved by quantity", "0", {.rezerwujacy = 1}, "1", 1, false},
        {"the item does not reserve", "1", {}, "1", 1, false},
        {"the line is approved", "1", {.rezerwujacy = 1}, "2", 1, false},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        rzw.logika.wywolania.clear();
        const TPozycja poz =
            pozycjaRezerwujaca(QStringLiteral(", REZERWACJA_PARTII"),
                               QStringLiteral(", ") + QLatin1String(p.rezerwacjaPartii), "4", p.rodzaj, p.status);
        const QString partia = partiaProduktu(poz.prd, "6");
        rezerwacja(poz.dpz, QStringLiteral("2"));
        rzw.logika.wiersze = {{partia, QStringLiteral("4")}};
        rzw.logika.odpowiedz = p.odpowiedz;
        // Operation 5 finds its line through DPZ_ID in the map; the key argument is passed as 0.
        TAppMapa params{{QStringLiteral("DPZ_ID"), poz.dpz}};
        const int wynik = dpz().Operacja(5, &params, nullptr, 0, nullptr);
        // Once the logic is reached, its answer is the operation's result; a line that does not
        // qualify gives 0 with no call logged.
        EXPECT_EQ(wynik, p.dziala ? p.odpowiedz : 0);
        const QStringList wywolania = p.dziala
            ? QStringList{QStringLiteral("1:") + poz.dpz, QStringLiteral("2:") + poz.dpz + QStringLiteral(":1")}
            : QStringList{};
        EXPECT_EQ(rzw.logika.wywolania, wywolania);
        // "cancelled" logs both calls yet keeps the old row: the answer 0 must leave the
        // reservation of 2 in place and no batch row behind.
        const bool zmienione = p.dziala && p.odpowiedz > 0;
        EXPECT_EQ(liczbaRezerwacji(poz.dpz, QStringLiteral(" AND FK_RZW_PRT = ") + partia), zmienione ? 1 : 0);
        EXPECT_EQ(liczbaRezerwacji(poz.dpz, kBezPartii), zmienione ? 0 : 1);
    }
}

// The release is not an Operacja() number but a function looked up by name, with the item handed
// over as the DPZ.ID parameter.
QVariant zwolnij(const QString &dpz)
{
    TvynParametry parametry;
    parametry.Ins(QStringLiteral("DPZ.ID"), dpz);
    return IF->Funkcje.Val(QStringLiteral("Dpz_Zwolnij_Rezerwacje"))(&parametry);
}

TEST_F(Operacje, ZwolnienieRezerwacjiPozycji)
{
    const QString warunekEtapu = QStringLiteral("Wybrany surowiec jest wykorzystywany na etapie produkcji, który jest "
                                                "już zakończony i wymaga rezerwacji surowców. Czy na pewno chcesz "
                                                "zwolnić rezerwację?");
    struct TPrzypadek
    {
        const char *opis;
        int statusZlecenia;   // 0: the item feeds no stage
        // Written to the stage's ZAKONCZONY and WYMAGANA_REZERWACJA; ignored when statusZlecenia
        // is 0, as no stage is made then.
        int zakonczony, wymagana;
        std::vector<MessageAnswer> odpowiedzi;
        bool zwolnione;
        QStringList teksty;
    };
    // The question appears only when the stage is both finished and requires reservations. Order
    // line status 4 comes first: with both flags at 1 it refuses without asking.
    const TPrzypadek przypadki[] = {
        {"feeds no stage", 0, 0, 0, {}, true, {}},
        {"order line finished", 4, 1, 1, {}, false, {}},
        {"open stage", 2, 0, 1, {}, true, {}},
        {"finished stage without required reservations", 2, 1, 0, {}, true, {}},
        {"finished stage requiring them, no", 2, 1, 1, {MessageAnswer::No}, false, {warunekEtapu}},
        {"finished stage requiring them, yes", 2, 1, 1, {MessageAnswer::Yes}, true, {warunekEtapu}},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        for (MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        const TPozycja poz = pozycjaRezerwujaca(QString(), QString());
        // Two rows, so that a release which removed just one of them would be noticed: the count
        // must end at 0 or stay at 2.
        rezerwacja(poz.dpz, QStringLiteral("1"));
        rezerwacja(poz.dpz, QStringLiteral("2"));
        if (p.statusZlecenia) {
            const QString zprpz = pozycjaZlecenia(p.statusZlecenia);
            // The stage is inserted before the consumption row, which refers to it. Its finished
            // quantity is read from the order line: zakonczony 1 copies ZPRPZ_ILOSC, zakonczony 0
            // stores 0.
            const QString etap = klucz("G_EPR_ID");
            // A finished stage holds the item's quantity (the database keeps the two in step).
            wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, ZAKONCZONY, ROZPOCZETY, "
                                   "ILOSC_ZAKONCZONA, WYMAGANA_REZERWACJA) SELECT %1, ID, 1, 'E%1', %3, %3, "
                                   "IIF(%3 = 1, ZPRPZ_ILOSC, 0), %4 FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %2")
                        .arg(etap, zprpz)
                        .arg(p.zakonczony)
                        .arg(p.wymagana));
            // This row ties the item to the order line and the stage; without it the item would
            // count as feeding no stage.
            wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_DPZ, FK_ZSR_ZPRPZ, FK_ZSR_EPR) "
                                   "VALUES (NEXT VALUE FOR G_ZSR_ID, %1, %2, %3)")
                        .arg(poz.dpz, zprpz, etap));
        }
        const QVariant wynik = zwolnij(poz.dpz);
        EXPECT_EQ(wynik.toInt() > 0, p.zwolnione) << wynik.toInt();
        // A refusal has to be exactly 0, since the check above would also accept a negative error
        // code such as the -105 below.
        if (!p.zwolnione) {
            EXPECT_EQ(wynik.toInt(), 0);
        }
        EXPECT_EQ(liczbaRezerwacji(poz.dpz), p.zwolnione ? 0 : 2);
        EXPECT_EQ(komunikaty.texts(), p.teksty);
    }
    // An item that does not exist gives its own error code here, where operation 0 answers with
    // the message about missing rights.
    EXPECT_EQ(zwolnij(QStringLiteral("987654")).toInt(), -105);
}

}   // namespace
