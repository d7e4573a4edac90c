// SPDX-License-Identifier: GPL-3.0-or-later
// A spare part added from "CZĘŚCI › Magazyn" as the maintenance manager: its card saved with a code
// and a name, the part is kept in stock in the parts warehouse.
#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "RolaDnia.h"

#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace {

TEST(NowaCzesc, CzescZMagazynuCzesciJestStanowa)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    dzien::Kroki kto(true);
    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("nowa część"));
    TxfmListaBazowa *czesci = dzien::otworzListe({QStringLiteral("Części"), QStringLiteral("Magazyn")});
    ASSERT_NE(czesci, nullptr);
    komunikaty.clear();
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrPrdEdc"), [](QWidget *f) {
        dzien::ustaw(f,
                     {{QStringLiteral("edKod"), QStringLiteral("UC-USZCZELKA")},
                      {QStringLiteral("edNazwa"), QStringLiteral("Uszczelka pompy")}});
        EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
        EXPECT_FALSE(f->isVisible()) << "the card was not saved";
    });
    okna.przebieg(QStringLiteral("utrzymanie_czesc"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(czesci, QStringLiteral("sbDodaj"))); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT P.CZESC, P.KONTROLUJ_STAN, M.MAGAZYN_CZESCI FROM PRODUKTY P "
                                                 "JOIN MAGAZYNY M ON M.ID = P.FK_MGZ WHERE P.KOD = 'UC-USZCZELKA'")),
              QStringList{QStringLiteral("1 | 1 | 1")});
}

}   // namespace
