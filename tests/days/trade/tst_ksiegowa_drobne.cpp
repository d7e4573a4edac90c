// SPDX-License-Identifier: GPL-3.0-or-later
// The accountant's smaller steps without workarounds: a cash report closed from its list and then
// given a remark in its form saves without a word of another user's change and stays closed. Run as
// the administrator, and with each step its role's.
#include "FinanseDnia.h"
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

INSTANTIATE_TEST_SUITE_P(Jako, KsiegowaDrobne, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
