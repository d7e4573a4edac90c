// SPDX-License-Identifier: GPL-3.0-or-later
// The day begins: the first start made the database and the administrator logged in; the main
// menu's "Sprzedaż › Rejestry VAT" opens the VAT registers list in a tab of its own.
#include "Dzien.h"

#include "uxfmListaBazowa.h"
#include "ufrMain.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TEST(PierwszyDzien, PierwszyStartDoListyZMenu)
{
    TfrMain &okno = dzien::okno();
    EXPECT_EQ(okno.cxPageControl1->count(), 0);
    TxfmListaBazowa *lista =
        dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Sprzedaż"), QStringLiteral("Rejestry VAT")});
    ASSERT_NE(lista, nullptr);
    dzien::zdjecie(&okno, QStringLiteral("pierwszy_dzien_rejestry_vat"));
    EXPECT_EQ(okno.cxPageControl1->count(), 1);
    EXPECT_EQ(okno.cxPageControl1->tabText(0), QStringLiteral(" · REJESTRY VAT · "));
    EXPECT_TRUE(dzien::wiersze(lista).isEmpty());
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT KOD FROM UZYTKOWNICY WHERE ADMINISTRATOR = 1")),
              dzien::kAdministrator);
}

}   // namespace
