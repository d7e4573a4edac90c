// SPDX-License-Identifier: GPL-3.0-or-later
// A failure added to the dictionary from a failure report's list "Wybierz awarię" as the maintenance
// manager: the chooser's "Dodaj" writes a failure (kind 4) of the dictionary, not another activity.
#include "DzienPola.h"
#include "DzienWybor.h"
#include "KartotekiDnia.h"
#include "RolaDnia.h"

#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace {

// The machine and its report are written straight to the database as administrator; the dictionary
// failure is then added through the windows as the maintenance manager, and the row it leaves is
// read back with SQL.
TEST(AwariaSlownika, DodajWWyborzeAwariiDopisujeAwarie)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("zgłoszenie"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO MASZYNY (KOD, NAZWA) VALUES ('UW-PILA', 'Piła taśmowa')")));
    const QString pila = dzien::zBazy(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = 'UW-PILA'"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO SERWIS_ZGLOSZENIA (ID, FK_SZG_MSZ, OPIS, DATA) VALUES (NEXT "
                                              "VALUE FOR G_SZG_ID, ?, 'Piła staje', CURRENT_TIMESTAMP)"),
                               {pila}));
    // The machine was inserted just above, so the highest ID among its reports is this one.
    const QString zgloszenie =
        dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM SERWIS_ZGLOSZENIA WHERE FK_SZG_MSZ = ?"), {pila});

    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("nowa awaria"));
    TxfmListaBazowa *zgloszenia = dzien::otworzListe({QStringLiteral("CMMS"), QStringLiteral("Zgłoszenia awarii")});
    ASSERT_NE(zgloszenia, nullptr);
    dzien::odswiezone(zgloszenia);
    zgloszenia->Refresh(zgloszenie.toInt());
    // "sbEdytuj" is pressed on the list below, so the walk stops here unless this report is the
    // current row.
    ASSERT_EQ(QString::number(zgloszenia->BiezaceId()), zgloszenie);
    komunikaty.clear();
    // Steps are keyed by window class and registered before the walk starts. The windows nest: the
    // report's "sbDodaj" brings up the chooser, and the chooser's "sbDodaj" the failure's form.
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrSzgEdc"),
              [](QWidget *f) {
                  TxfmListaBazowa *awarie = dzien::lista(f, "TfmDzlZalLst");
                  // A failed ASSERT leaves only this lambda; the checks after the walk still run.
                  ASSERT_NE(awarie, nullptr) << "no \"Wybierz awarię\"";
                  EXPECT_TRUE(dzien::nacisnij(awarie, QStringLiteral("sbDodaj")));
                  EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btAnuluj")));
              })
        .krok(QStringLiteral("TfmDzlLst"),
              [](QWidget *o) {
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbDodaj")));
                  // Chooser and report are both cancelled, yet the new dictionary row is expected
                  // to stay.
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
              })
        .krok(QStringLiteral("TfrDzlEdc"), [](QWidget *f) {
            dzien::wypelnij(f, {{QStringLiteral("meOpis"), QStringLiteral("Zerwana taśma")}});
            EXPECT_FALSE(f->isVisible()) << "the failure was not saved";
        });
    okna.przebieg(QStringLiteral("utrzymanie_awaria"),
                  [&] { dzien::nacisnij(zgloszenia, QStringLiteral("sbEdytuj")); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    // The list must equal exactly one "4": no row, a second row or another kind fails.
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT RODZAJ FROM DZIALANIA WHERE OPIS = 'Zerwana taśma'")),
              QStringList{QStringLiteral("4")});
}

}   // namespace
