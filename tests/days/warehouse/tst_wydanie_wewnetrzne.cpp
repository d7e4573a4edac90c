// SPDX-License-Identifier: GPL-3.0-or-later
// An internal issue (RW) of a raw material not for sale, from "Magazyn › Wydania" as the warehouse
// clerk: the stock picker offers it without a filter change, its line asks no sale price, the RW is
// approved and takes it from stock. "Usuń" on the approved RW is refused with its sentence before the
// delete's question: the RW and its stock stay.
#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "OknaOpis.h"
#include "RoleMagazynu.h"
#include "WydanieDnia.h"

#include "uxfmListaBazowa.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace {

QString stan(const QString &prd)
{
    return dzien::zBazy(QStringLiteral("SELECT COALESCE(SUM(ILOSC), 0) FROM STANY WHERE FK_PRD = ?"), {prd});
}

TEST(WydanieWewnetrzne, SurowiecNieNaSprzedazBezCenyIZatwierdzonyZostaje)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("MR-DOSTAWCA"), QStringLiteral("Dostawca surowca"));
    const QString surowiec = dzien::towar(QStringLiteral("MR-SUROWIEC"), 1);
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE PRODUKTY SET DO_SPRZEDAZY = 0 WHERE ID = ?"), {surowiec}));
    kto.krok(magazyn::magazynier(), QStringLiteral("wydanie surowca"));
    ASSERT_FALSE(kartoteki::przyjecie(dostawca, {{surowiec, 10, 4}}, QStringLiteral("magazyn_rw_pz")).isEmpty());
    ASSERT_EQ(stan(surowiec).toDouble(), 10);

    komunikaty.clear();
    const QString wydanie = magazyn::rw(surowiec, 3);
    ASSERT_FALSE(wydanie.isEmpty());
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {wydanie}),
              QStringLiteral("2"));
    EXPECT_EQ(stan(surowiec).toDouble(), 7);

    // "Usuń" on the approved RW: its own sentence, no delete question, nothing changed.
    TxfmListaBazowa *wydania = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Wydania")});
    ASSERT_NE(wydania, nullptr);
    wydania->Refresh(wydanie.toInt());
    ASSERT_EQ(QString::number(wydania->BiezaceId()), wydanie);
    komunikaty.clear();
    ASSERT_TRUE(dzien::nacisnij(wydania, QStringLiteral("sbUsun")));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można usunąć zatwierdzonego dokumentu magazynowego. "
                                         "Aby go usunąć, przywróć go najpierw do brudnopisu.")});
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {wydanie}),
              QStringLiteral("2"));
    EXPECT_EQ(stan(surowiec).toDouble(), 7);
}

}   // namespace
