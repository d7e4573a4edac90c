// SPDX-License-Identifier: GPL-3.0-or-later
// The day begins: the first start made the database and the administrator logged in; the main
// menu's "Kartoteki › Sprzedaż › Rejestry VAT" opens the VAT registers list in a tab of its own.
#include "Dzien.h"

#include "uxfmListaBazowa.h"
#include "ufrMain.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TEST(PierwszyDzien, PierwszyStartDoListyZMenu)
{
    TfrMain &okno = dzien::okno();
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT KOD FROM UZYTKOWNICY WHERE ADMINISTRATOR = 1")),
              dzien::kAdministrator);
    const int zakladki = okno.cxPageControl1->count();
    TxfmListaBazowa *lista =
        dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Sprzedaż"), QStringLiteral("Rejestry VAT")});
    ASSERT_NE(lista, nullptr);
    dzien::zdjecie(&okno, QStringLiteral("pierwszy_dzien_rejestry_vat"));
    QTabWidget *taby = okno.cxPageControl1;
    EXPECT_EQ(taby->tabText(taby->currentIndex()), QStringLiteral(" · REJESTRY VAT · "));
    EXPECT_LE(taby->count(), zakladki + 1);
    // The list shows what the registers hold (other walks of the day may have posted).
    EXPECT_EQ(dzien::odswiezone(lista).size(),
              dzien::zBazy(QStringLiteral("SELECT COUNT(*) FROM KSIEGOWANIE_VAT")).toInt());
    // An item the user has no way to reach opens nothing.
    EXPECT_EQ(dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Nie ma takiej pozycji")}), nullptr);
}

}   // namespace
