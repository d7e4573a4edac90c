// SPDX-License-Identifier: GPL-3.0-or-later
// A transfer (MM-) to a second warehouse, from "Magazyn › Wydania" as the clerk of every warehouse:
// its approval makes the MM+ in the target warehouse, the stock moves between the two, "Usuń" on the
// approved MM- is refused with its sentence, and the next MM- takes the next number.
#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "RoleMagazynu.h"
#include "WydanieDnia.h"

#include <gtest/gtest.h>

namespace {

QString stan(const QString &prd, const QString &mgz)
{
    return dzien::zBazy(QStringLiteral("SELECT COALESCE(SUM(ILOSC), 0) FROM STANY WHERE FK_PRD = ? AND FK_MGZ = ?"),
                        {prd, mgz});
}

QString status(const QString &dew)
{
    return dzien::zBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {dew});
}

TEST(Przesuniecie, MmDoDrugiegoMagazynuPrzenosiStanIZostaje)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("MM-DOSTAWCA"), QStringLiteral("Dostawca towaru"));
    const QString towar = dzien::towar(QStringLiteral("MM-TOWAR"), 1);
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (NEXT VALUE FOR "
                                              "G_MGZ_ID, 'MM-DRUGI', 'MM2')")));
    const QString glowny = dzien::zBazy(QStringLiteral("SELECT MGZ_GLOWNY FROM STALE_SYSTEMOWE WHERE ID = 1"));
    const QString drugi = dzien::zBazy(QStringLiteral("SELECT ID FROM MAGAZYNY WHERE KOD = 'MM-DRUGI'"));
    ASSERT_FALSE(drugi.isEmpty());

    kto.krok(magazyn::magazynierMagazynow(), QStringLiteral("przesuniecie"));
    ASSERT_FALSE(kartoteki::przyjecie(dostawca, {{towar, 10, 4}}, QStringLiteral("magazyn_mm_pz")).isEmpty());
    ASSERT_EQ(stan(towar, glowny).toDouble(), 10);

    komunikaty.clear();
    const auto doDrugiego = [&](QWidget *naglowek) { EXPECT_TRUE(dzien::wybierzPozycje(naglowek, "cbFk_Mgz", drugi)); };
    const QString mm = magazyn::wydanie(QStringLiteral("MM-"), towar, 4, doDrugiego);
    ASSERT_FALSE(mm.isEmpty());
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    EXPECT_EQ(status(mm), QStringLiteral("2"));
    const QString przyjecie =
        dzien::zBazy(QStringLiteral("SELECT D.ID FROM DOKUMENTY_EWIDENCJA D JOIN DOKUMENTY K ON K.ID = D.FK_DKM "
                                    "WHERE K.KOD = 'MM+' AND D.FK_MGZ = ?"),
                     {drugi});
    ASSERT_FALSE(przyjecie.isEmpty()) << "no MM+ in the target warehouse";
    EXPECT_EQ(status(przyjecie), QStringLiteral("2"));
    EXPECT_EQ(stan(towar, glowny).toDouble(), 6);
    EXPECT_EQ(stan(towar, drugi).toDouble(), 4);

    // "Usuń" on the approved MM-: its own sentence, nothing changed in either warehouse.
    TxfmListaBazowa *wydania = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Wydania")});
    ASSERT_NE(wydania, nullptr);
    wydania->Refresh(mm.toInt());
    ASSERT_EQ(QString::number(wydania->BiezaceId()), mm);
    komunikaty.clear();
    ASSERT_TRUE(dzien::nacisnij(wydania, QStringLiteral("sbUsun")));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można usunąć zatwierdzonego dokumentu magazynowego. "
                                         "Aby go usunąć, przywróć go najpierw do brudnopisu.")});
    EXPECT_EQ(status(mm), QStringLiteral("2"));
    EXPECT_EQ(stan(towar, glowny).toDouble(), 6);
    EXPECT_EQ(stan(towar, drugi).toDouble(), 4);

    // The next transfer takes a number of its own.
    komunikaty.clear();
    const QString nastepny = magazyn::wydanie(QStringLiteral("MM-"), towar, 1, doDrugiego);
    ASSERT_FALSE(nastepny.isEmpty());
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    const QString numery = QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ?");
    EXPECT_NE(dzien::zBazy(numery, {nastepny}), dzien::zBazy(numery, {mm}));
    EXPECT_EQ(stan(towar, drugi).toDouble(), 5);
}

}   // namespace
