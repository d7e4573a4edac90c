// SPDX-License-Identifier: GPL-3.0-or-later
// A meter added to a press from the tab "Liczniki" of "CMMS › Obiekty" as the maintenance manager: its
// unit is chosen from the catalogue's units of measure, among them the hour of a first-start database.
#include "DzienPola.h"
#include "DzienWybor.h"
#include "RolaDnia.h"

#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace {

// The unit codes in the database are compared with the choices the meter's form offers; no meter
// is saved.
TEST(JednostkiLicznika, LicznikWybieraJednostkeKatalogu)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("obiekt"));
    ASSERT_TRUE(
        dzien::wykonaj(QStringLiteral("INSERT INTO MASZYNY (KOD, NAZWA) VALUES ('UJ-PRASA', 'Prasa hydrauliczna')")));
    const QString prasa = dzien::zBazy(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = 'UJ-PRASA'"));
    const QStringList katalog = dzien::wierszeZBazy(QStringLiteral("SELECT KOD FROM JM ORDER BY KOD"));
    // Checked apart from the comparison at the end, which would also pass if the hour were missing
    // from catalogue and form alike.
    EXPECT_TRUE(katalog.contains(QStringLiteral("GODZINA"))) << qPrintable(katalog.join(u' '));

    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("licznik"));
    TxfmListaBazowa *obiekty = dzien::otworzListe({QStringLiteral("CMMS"), QStringLiteral("Obiekty")});
    ASSERT_NE(obiekty, nullptr);
    dzien::odswiezone(obiekty);
    obiekty->Refresh(prasa.toInt());
    // The press must be the current row before its "Liczniki" page is opened and the meters' list
    // is looked up there.
    ASSERT_EQ(QString::number(obiekty->BiezaceId()), prasa);
    ASSERT_TRUE(dzien::strona(obiekty, QStringLiteral("Liczniki")));
    TxfmListaBazowa *liczniki = dzien::lista(obiekty, "TfmLczZalLst");
    ASSERT_NE(liczniki, nullptr) << "no meters tab";
    komunikaty.clear();
    // Filled by the step through its reference capture; if the form never opens it stays empty and
    // the comparison with the catalogue fails.
    QStringList jednostki;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrLczEdc"), [&](QWidget *f) {
        jednostki = dzien::pozycje(f, "cbFk_Lcz_Jm");
        EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btAnuluj")));
    });
    okna.przebieg(QStringLiteral("utrzymanie_licznik"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(liczniki, QStringLiteral("sbDodaj"))); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    // Sorting leaves the order of the form's choices out of the test, while a missing, extra or
    // repeated unit still fails.
    jednostki.sort();
    EXPECT_EQ(jednostki, katalog);
    EXPECT_EQ(komunikaty.texts(), QStringList{});
}

}   // namespace
