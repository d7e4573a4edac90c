// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's export as the accountant downloads it: its header carries the bank, the client, the
// period ("#Za okres:" with its two dates, "Okres: …"), the account and the opening balance before
// the operations block. It is imported whole from the operations list; the buyer's payment, whose
// description carries the buyer's account entered on the contractor's card, is the buyer's
// operation, and its settlement offers the buyer's receivables at once; the bank's fee stays the
// undetermined contractor's.
#include "FinanseDnia.h"

#include "DzienPola.h"
#include "DzienWybor.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "RoleHandlu.h"
#include "StatementWriter.h"
#include "uxfmListaBazowa.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using finanse::dzis;

// Follows one bank statement import from the buyer's account number to a settled receivable, in a
// single parameterised test. The database keys returned by the early steps drive the later ones:
// the contractor's key, the bank's, the receivable's and the report's. The buyer's account has to
// be on the card before the import, and the receivable has to exist before the payment is settled.
// Windows are answered by handlers registered in advance, and each result is then read back from
// the database. Message texts, history rows and the log are compared along the way and at the end.
QString dzienEksportu(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// The one who keeps the contractors' bank data: a contractor's card edited, an account of the
// finance records added to it.
const dzien::Rola &kartotekaRachunkow()
{
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run.
    static const dzien::Rola rola{
        QStringLiteral("rachunki kontrahentów"),
        QStringLiteral("D-RACHUNKI"),
        {QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_NUZ"), QStringLiteral("UPR_FNN_EWD")}};
    return rola;
}

// Adds nothing to the base; it gives the test its own suite name, to which the instantiation at
// the end is bound.
class WyciagNaglowek : public dzien::Wykonania
{};

TEST_P(WyciagNaglowek, WyciagZOkresemIKontrahentZRachunku)
{
    const dzien::Wykonanie &w = GetParam();
    // The last digit follows w.role, for the firm's number and the buyer's alike, so a run with a
    // role and one without never use the same account: the firm's ends in 7 or 6, the buyer's in 5
    // or 4.
    const QString rachunekFirmy = QStringLiteral("98 7654 3210 1234 5678 9012 345") + (w.role ? u'7' : u'6');
    const QString rachunekNabywcy = QStringLiteral("61 1090 1014 0000 0712 1981 287") + (w.role ? u'5' : u'4');
    const finanse::Stol stol;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(w.role);
    // Marks where the history stands before the first step; the check near the end starts from
    // this mark, so it has to be taken before anything is created.
    const QString historiaPrzed = finanse::ostatniaHistoria();
    kto.krok(handel::sprzedawca(), QStringLiteral("odbiorca"));
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("WN-ODBIORCA")), QStringLiteral("Odbiorca z rachunkiem sp. z o.o."));
    ASSERT_FALSE(knt.isEmpty());

    kto.krok(handel::ksiegowy(), QStringLiteral("bank"));
    // Serves twice: as the bank picked for the buyer's account and as the bank of the firm's own
    // account.
    const QString mbank = finanse::bank(w.kod(QStringLiteral("WN-MBANK")), QStringLiteral("mBank S.A."));
    ASSERT_FALSE(mbank.isEmpty());

    // Step 1: the buyer's bank account entered on the contractor's card, page "Rachunki", its bank
    // chosen first.
    kto.krok(kartotekaRachunkow(), QStringLiteral("1. rachunek odbiorcy"));
    TxfmListaBazowa *kontrahenci = dzien::otworzListe({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")});
    ASSERT_NE(kontrahenci, nullptr);
    // The edit button pressed below has no key of its own and works on the current row, so the row
    // is set and confirmed first.
    kontrahenci->Refresh(knt.toInt());
    ASSERT_EQ(QString::number(kontrahenci->BiezaceId()), knt);
    dzien::Okna karta;
    // These calls only register what to do when a window of the given class appears; nothing opens
    // until przebieg runs its trigger. The card's add button leads to the bank picker, and the
    // picker to the account form.
    karta
        .krok(QStringLiteral("TfrKntEdc"),
              [&](QWidget *o) {
                  ASSERT_TRUE(dzien::strona(o, QStringLiteral("Rachunki")));
                  TxfmListaBazowa *rachunki = dzien::lista(o, "TfmRbnLst");
                  // A failed ASSERT inside a handler leaves only that lambda, not the test; the
                  // query after the walk is what shows that the account really reached the
                  // database.
                  ASSERT_NE(rachunki, nullptr);
                  ASSERT_TRUE(dzien::nacisnij(rachunki, QStringLiteral("sbDodaj")));
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfmBnkLst"), finanse::wybierz(mbank))
        .krok(QStringLiteral("TfrRbnEdc"), [&](QWidget *o) {
            // No confirm button is pressed here: the form is expected to be closed already when
            // wypelnij returns, which the visibility check verifies.
            dzien::wypelnij(o,
                            {{QStringLiteral("edKod"), w.kod(QStringLiteral("WN-RACH"))},
                             {QStringLiteral("edNr_Rachunku"), rachunekNabywcy}});
            EXPECT_FALSE(o->isVisible()) << "step 1: the account was not saved";
        });
    karta.przebieg(QStringLiteral("wyciag_naglowek_rachunek"),
                   [&] { dzien::nacisnij(kontrahenci, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(karta.nieodpowiedziane(), 0) << qPrintable(karta.okna().join(u'\n'));
    // The number must be stored as typed, spaces included, because the same string goes into the
    // payment's description. Joining both columns with || makes the whole value NULL if either is
    // missing, so a partial row cannot match.
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT REJESTR || ' | ' || NR_RACHUNKU FROM RACHUNKI_BANKOWE "
                                             "WHERE FK_KNT = ?"),
                              {knt}),
              QStringLiteral("0 | ") + rachunekNabywcy);
    kto.krok(handel::ksiegowy(), QStringLiteral("należność"));
    // The amount equals the coming payment, so settling it in full must leave 615.00 - 615.00 =
    // 0.00 to pay.
    const QString rzr = finanse::rozrachunek(knt,
                                             {{QStringLiteral("edDew_Kod"), w.kod(QStringLiteral("FV/WN/1"))},
                                              {QStringLiteral("meWartosc"), 615.0},
                                              {QStringLiteral("dtDew_Termin_Zaplaty"), dzis().addDays(7)}});
    ASSERT_FALSE(rzr.isEmpty());

    // Step 2: the firm's account and its report.
    kto.krok(handel::ksiegowy(), QStringLiteral("2. rachunek firmy"));
    // The opening balance of 500.00 is the base of the later balance check, and the account number
    // is the one the export's header names.
    const finanse::Rejestr bank = finanse::rejestr({{QStringLiteral("edKod"), w.kod(QStringLiteral("WN-BANK"))},
                                                    {QStringLiteral("edNazwa"), QStringLiteral("Rachunek firmowy")},
                                                    {QStringLiteral("rgRodzaj"), 1},
                                                    {QStringLiteral("edNr_Rachunku"), rachunekFirmy},
                                                    {QStringLiteral("meSaldo_Bo"), 500.0},
                                                    {QStringLiteral("edSeria"), QStringLiteral("WN")},
                                                    {QStringLiteral("cbOkres_Raportow"), 2}},
                                                   mbank);
    ASSERT_FALSE(bank.raport.isEmpty()) << qPrintable(komunikaty.texts().join(u'\n'));

    // Step 3: the bank's export with its header imported whole.
    kto.krok(handel::ksiegowy(), QStringLiteral("3. import wyciągu z nagłówkiem"));
    TxfmListaBazowa *lista = finanse::operacje(bank.id, bank.raport);
    ASSERT_NE(lista, nullptr);
    QTemporaryDir folder;
    // The export is written to the path this object holds. QTemporaryDir deletes its folder on
    // destruction, so the folder is declared first and outlives the import.
    finanse::DialogPliku plik(folder.filePath(QStringLiteral("eksport.csv")));
    const QString dzisiaj = dzienEksportu(dzis());
    // The period runs from the first of the current month to today; on the first day of a month
    // both dates are the same.
    const QString pierwszy = dzienEksportu(QDate(dzis().year(), dzis().month(), 1));
    vyn::test::Wyciag wyciag;
    // With both blocks switched off, the header and the operations come from the lines given
    // below.
    wyciag.blokRachunku = false;
    wyciag.blokOperacji = false;
    // Two header rows resemble operations: the period row starts with a date, and the opening
    // balance row has a date and amounts. Only the two Operacja rows may be imported. The balances
    // run 500,00 + 615,00 = 1 115,00, then 1 115,00 - 9,00 = 1 106,00.
    wyciag.linie = {
        QStringLiteral("#Klient;"),
        QStringLiteral("FIRMA HANDLOWA;"),
        QStringLiteral("#Za okres:;"),
        pierwszy + u';' + dzisiaj + u';',
        QStringLiteral("Okres: %1 - %2;").arg(pierwszy, dzisiaj),
        QStringLiteral("#Numer rachunku;"),
        rachunekFirmy + u';',
        QStringLiteral("#Saldo początkowe;"),
        pierwszy + QStringLiteral(";;Saldo początkowe;500,00;500,00"),
        QString(),
        QStringLiteral("#Data operacji;#Data księgowania;#Opis operacji;#Kwota;#Saldo po operacji;"),
        vyn::test::Wyciag::Operacja(dzisiaj, dzisiaj,
                                    QStringLiteral("PRZELEW PRZYCHODZĄCY ODBIORCA Z RACHUNKIEM ") + rachunekNabywcy,
                                    QStringLiteral("615,00"), QStringLiteral("1 115,00")),
        vyn::test::Wyciag::Operacja(dzisiaj, dzisiaj, QStringLiteral("OPŁATA ZA PROWADZENIE RACHUNKU"),
                                    QStringLiteral("-9,00"), QStringLiteral("1 106,00")),
        QStringLiteral("#Saldo końcowe;;;1 106,00;"),
    };
    ASSERT_TRUE(wyciag.Zapisz(plik.sciezka));
    // Messages recorded so far are dropped so that the comparison sees only the import's question.
    // The answer is set before the button is pressed, because the question comes up during the
    // press.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbImport")));
    EXPECT_EQ(komunikaty.texts().join(u'\n'),
              QStringLiteral("Zostaną zaimportowane 2 pozycje wyciągu. Czy kontynuować?"))
        << "step 3: the header was read as operations";
    // Ordering by key gives the rows in the order they were created, with the payment expected
    // first and the fee second.
    const QStringList linie = dzien::wierszeZBazy(
        QStringLiteral("SELECT F.ID, CAST(F.KWOTA AS NUMERIC(18,2)), F.FK_KNT FROM FINANSE F WHERE F.FK_RKB = ? "
                       "ORDER BY F.ID"),
        {bank.raport});
    ASSERT_EQ(linie.size(), 2) << qPrintable(linie.join(u'\n'));
    // Splits the key from the rest: a row "57 | 615.00 | 12" gives kp "57" and leaves "615.00 |
    // 12" for the comparison.
    const QString kp = linie[0].section(QStringLiteral(" | "), 0, 0);
    EXPECT_EQ(linie[0].section(QStringLiteral(" | "), 1), QStringLiteral("615.00 | ") + knt)
        << "step 3: the payment is not the buyer's";
    // The file has -9,00 but the row holds 9.00: the amount is stored without its sign, and the
    // outflow shows in the report's closing balance, 500 + 615 - 9 = 1106.00.
    EXPECT_EQ(linie[1].section(QStringLiteral(" | "), 1), QStringLiteral("9.00 | 1"));
    EXPECT_EQ(finanse::kwota(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE ID = ?"), {bank.raport}),
              QStringLiteral("1106.00"));

    // Step 4: the payment's settlement offers the buyer's receivables without asking for the buyer.
    kto.krok(handel::ksiegowy(), QStringLiteral("4. rozliczenie"));
    lista->Refresh(kp.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), kp);
    dzien::Okna kroki;
    // No handler is registered for choosing a contractor, so the receivables list has to follow
    // the add button directly.
    kroki
        .krok(QStringLiteral("TfrFnnEdc"),
              [&](QWidget *o) {
                  ASSERT_TRUE(dzien::strona(o, QStringLiteral("Rozliczenia")));
                  auto *rozliczenia = o->findChild<TxfmListaBazowa *>(QStringLiteral("fmRzr2FnnLst"));
                  ASSERT_NE(rozliczenia, nullptr);
                  ASSERT_TRUE(dzien::nacisnij(rozliczenia, QStringLiteral("sbDodaj")));
                  dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
              })
        .krok(QStringLiteral("TfmRzrKntLst"), finanse::wybierz(rzr))
        .krok(QStringLiteral("TfrRzr2FnnEdc"), [](QWidget *o) {
            auto *kwotaRozliczenia = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meKwota"));
            // Nothing is typed into this field: the form itself must propose the full 615, and it
            // is read before the confirm.
            EXPECT_DOUBLE_EQ(kwotaRozliczenia->value().toDouble(), 615.0);
            dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
        });
    kroki.przebieg(QStringLiteral("wyciag_naglowek_rozliczenie"),
                   [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT CAST(DO_ZAPLATY AS NUMERIC(18,2)) || ' | ' || STATUS FROM "
                                             "V_ROZRACHUNKI WHERE ID = ?"),
                              {rzr}),
              QStringLiteral("0.00 | 1"))
        << "step 4: the receivable is not settled";
    // Looks only at history written since the mark taken at the start.
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

// A TEST_P body does not run until its suite is instantiated; this runs it once for each value of
// dzien::wykonania(), with names from dzien::nazwaWykonania.
INSTANTIATE_TEST_SUITE_P(Jako, WyciagNaglowek, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
