// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator's Intrastat register on the database of the first start: "Eksport CSV" with no
// declaration says there is nothing to export, and a declaration of a month without intra-EU
// documents is refused with a sentence instead of being stored as a declaration of nothing.
#include "Dzien.h"

#include "MessageRecorder.h"
#include "OknaOpis.h"
#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace {

TEST(Intrastat, PustaEwidencjaMowiCzegoBrakuje)
{
    dzien::okno();
    const QString przed = dzien::zBazy(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA"));
    TxfmListaBazowa *ewidencja =
        dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Magazyny"), QStringLiteral("Ewidencja Intrastat")});
    ASSERT_NE(ewidencja, nullptr);
    ASSERT_TRUE(dzien::odswiezone(ewidencja).isEmpty());

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    EXPECT_TRUE(dzien::nacisnij(ewidencja, QStringLiteral("sbEksport")));
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano deklaracji: nie ma czego eksportować.")});

    // The form's own month (the one before today's) has no intra-EU supply or acquisition.
    komunikaty.clear();
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrIewEdc"), [](QWidget *f) { dzien::nacisnij(f, QStringLiteral("btZatwierdz")); });
    okna.przebieg(QStringLiteral("admin_intrastat_pusta"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(ewidencja, QStringLiteral("sbDodaj"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("W wybranym miesiącu nie ma dokumentów do deklaracji "
                                         "Intrastat. Deklaracja nie została zapisana.")});
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_EWIDENCJA")), przed);
    EXPECT_TRUE(dzien::odswiezone(ewidencja).isEmpty());
}

}   // namespace
