// SPDX-License-Identifier: GPL-3.0-or-later
// The accountant's smaller steps without workarounds: a cash report closed from its list and then
// given a remark in its form saves without a word of another user's change and stays closed; the
// firm's account marked "Domyślny na wydruku faktur" stands on the printed invoice. Run as the
// administrator, and with each step its role's.
#include "FinanseDnia.h"
#include "HandelDnia.h"
#include "KsiegowaDnia.h"
#include "RoleHandlu.h"

#include "MessageRecorder.h"
#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace {

class KsiegowaDrobne : public dzien::Wykonania
{};

TEST_P(KsiegowaDrobne, ZamknietyRaportPoprawionyWFormularzu)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty;
    dzien::Log log;
    dzien::Kroki kto(w.role);
    kto.krok(handel::ksiegowy(), QStringLiteral("kasa zamknięta"));
    const finanse::Rejestr kasa =
        finanse::rejestr({{QStringLiteral("edKod"), w.kod(QStringLiteral("KD-ZAMK"))},
                          {QStringLiteral("edNazwa"), QStringLiteral("Kasa zamykana")},
                          {QStringLiteral("rgRodzaj"), 0},
                          {QStringLiteral("edSeria"), w.role ? QStringLiteral("KZR") : QStringLiteral("KZ")},
                          {QStringLiteral("cbOkres_Raportow"), 0}});
    ASSERT_FALSE(kasa.raport.isEmpty());
    TxfmListaBazowa *lista = ksiegowa::raporty(kasa, kasa.raport);
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("btZamknijRaport")));
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT STATUS FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}),
              QStringLiteral("1"));

    // The remark of the closed report typed in its form: saved, the report still closed.
    kto.krok(handel::ksiegowy(), QStringLiteral("uwaga do zamkniętego raportu"));
    komunikaty.clear();
    ksiegowa::edytujRaport(kasa, kasa.raport, QStringLiteral("drobne_raport_zamkniety"),
                           {{QStringLiteral("meUwagi"), QStringLiteral("Utarg przeliczony")}});
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(
        finanse::wiersz(QStringLiteral("SELECT STATUS || ' | ' || UWAGI FROM RAPORTY_KB WHERE ID = ?"), {kasa.raport}),
        QStringLiteral("1 | Utarg przeliczony"));
    EXPECT_EQ(log.bledy(), QStringList());
}

// The firm's bank account for invoices, entered in FINANSE › Rejestry K/B with "Domyślny na wydruku
// faktur" ticked, and a sales invoice printed from Sprzedaż › Dokumenty: the print names the bank
// and the account. Both runs enter the same account, so the print reads alike whichever it takes.
TEST_P(KsiegowaDrobne, KontoDomyslneNaWydrukuFaktury)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty;
    dzien::Log log;
    dzien::Kroki kto(w.role);
    const QString numer = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    const QString nazwaBanku = QStringLiteral("Bank Spółdzielczy w Kórniku");
    kto.krok(handel::ksiegowy(), QStringLiteral("konto do faktur"));
    const QString bank = finanse::bank(w.kod(QStringLiteral("DR-BSK")), nazwaBanku);
    ASSERT_FALSE(bank.isEmpty());
    const finanse::Rejestr konto = finanse::rejestr({{QStringLiteral("edKod"), w.kod(QStringLiteral("DR-FAKTURY"))},
                                                     {QStringLiteral("edNazwa"), QStringLiteral("Rachunek do faktur")},
                                                     {QStringLiteral("rgRodzaj"), 1},
                                                     {QStringLiteral("edNr_Rachunku"), numer},
                                                     {QStringLiteral("edSeria"), QStringLiteral("BF")},
                                                     {QStringLiteral("cbOkres_Raportow"), 2},
                                                     {QStringLiteral("ckWydruk"), true}},
                                                    bank);
    ASSERT_FALSE(konto.id.isEmpty());
    ASSERT_EQ(finanse::wiersz(QStringLiteral("SELECT WYDRUK FROM RACHUNKI_BANKOWE WHERE ID = ?"), {konto.id}),
              QStringLiteral("1"));

    kto.krok(handel::sprzedawca(), QStringLiteral("faktura z kontem"));
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("DR-NABYWCA")), QStringLiteral("Nabywca przelewem sp. z o.o."));
    ASSERT_FALSE(knt.isEmpty());
    const QString towar = ksiegowa::towarNaStanie(knt, w.kod(QStringLiteral("DR-KOMODA")), QStringLiteral("Komoda"),
                                                  400, QStringLiteral("drobne_pz"));
    ASSERT_FALSE(towar.isEmpty());
    const QString fa = handel::faktura(knt, {{towar, 1, 400}}, QStringLiteral("drobne_faktura"));
    ASSERT_FALSE(fa.isEmpty());
    const QString pdf = ksiegowa::drukFaktury(fa, QStringLiteral("drobne_faktura_wydruk"));
    for (const QString &tekst :
         QStringList{QStringLiteral("Bank: ") + nazwaBanku, QStringLiteral("Nr konta: ") + numer})
        EXPECT_TRUE(pdf.contains(tekst)) << qPrintable(tekst) << '\n' << qPrintable(pdf);
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, KsiegowaDrobne, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
