// SPDX-License-Identifier: GPL-3.0-or-later
// A receipt (PZ) from "Magazyn › Dostawy" as the warehouse clerk of a product never received before:
// its line proposes the purchase price of the product's card, kept as proposed, with no question of
// a zero price; the approved receipt carries that price. The supplier, added by the administrator
// with no carer, is offered by the receipt's contractor picker to the clerk, who holds the
// carer-less contractors' right but not every carer's.
#include "KartotekiDnia.h"
#include "RoleMagazynu.h"

#include "DzienWybor.h"
#include "uxfmListaBazowa.h"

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

TEST(Przyjecie, OtwarteStanyPokazujaPrzyjetaDostawe)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("MS-DOSTAWCA"), QStringLiteral("Dostawca stanów"));
    const QString towar = dzien::towar(QStringLiteral("MS-TOWAR"), 1);

    // "Magazyn › Stany" stays open in its tab while the receipt is made in "Magazyn › Dostawy".
    kto.krok(magazyn::magazynier(), QStringLiteral("stany i dostawa"));
    TxfmListaBazowa *stany = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Stany")});
    ASSERT_NE(stany, nullptr);
    const auto ilosc = [&] {
        const int r = dzien::wiersz(stany, QStringLiteral("PRD_KOD"), QStringLiteral("MS-TOWAR"));
        return r < 0 ? QStringLiteral("(no row)")
                     : stany->tvMain->value(r, stany->ZnajdzKolumne(QStringLiteral("ILOSC"))).toString();
    };
    dzien::odswiezone(stany);
    const QString przed = ilosc();
    EXPECT_TRUE(przed == u"(no row)" || przed.toDouble() == 0) << qPrintable(przed);
    komunikaty.clear();
    ASSERT_FALSE(kartoteki::przyjecie(dostawca, {{towar, 5, 2}}, QStringLiteral("magazyn_stany_pz")).isEmpty());
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    EXPECT_EQ(ilosc().toDouble(), 5) << "the open stock list did not follow the receipt: " << qPrintable(ilosc());
}

}   // namespace
