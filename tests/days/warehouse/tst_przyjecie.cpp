// SPDX-License-Identifier: GPL-3.0-or-later
// A receipt (PZ) from "Magazyn › Dostawy" as the warehouse clerk of a product never received before:
// its line proposes the purchase price of the product's card, kept as proposed, with no question of
// a zero price; the approved receipt carries that price. The supplier, added by the administrator
// with no carer, is offered by the receipt's contractor picker to the clerk, who holds the
// carer-less contractors' right but not every carer's.
#include "KartotekiDnia.h"
#include "RoleMagazynu.h"

#include <gtest/gtest.h>

namespace {

TEST(Przyjecie, LiniaBierzeCeneZakupuZKartyTowaru)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("MP-DOSTAWCA"), QStringLiteral("Dostawca ceny"));
    const QString towar = dzien::towar(QStringLiteral("MP-TOWAR"), 1);
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE PRODUKTY SET BAZOWA_CENA_ZAKUPU = 4.25 WHERE ID = ?"), {towar}));
    kto.krok(magazyn::magazynier(), QStringLiteral("przyjęcie"));
    komunikaty.clear();
    const QString pz =
        kartoteki::przyjecie(dostawca, {{towar, 2, kartoteki::kCenaProponowana}}, QStringLiteral("magazyn_pz_cena"));
    ASSERT_FALSE(pz.isEmpty());
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT E.STATUS || ' ' || D.CENA_ZAKUPU FROM DOKUMENTY_EWIDENCJA E JOIN "
                                          "DOKUMENTY_POZYCJE D ON D.FK_DEW = E.ID WHERE E.ID = ?"),
                           {pz}),
              QStringLiteral("2 4.2500"));
}

}   // namespace
