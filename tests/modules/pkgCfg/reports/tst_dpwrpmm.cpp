// SPDX-License-Identifier: GPL-3.0-or-later
// The discrepancy report of warehouse transfers: read-only whatever the caller asks, its columns,
// and an empty view shown as an empty list counted "0 pozycji".

#include "CfgTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "ufmDpwRpMmLst.h"

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;

// Opens the transfer discrepancy report in a 900 by 400 host and checks that it offers no editing
// and how it looks without rows. The only input varied is the caller's `_@DISABLE_EDITING`; the
// data comes from a database view that must be empty.
constexpr int kRaport = IDX("MI_DPWRPMM");

class DpwRpMm : public ListaCfg<TfmDpwRpMmLst>
{
protected:
    DpwRpMm() : ListaCfg(kRaport, {900, 400}) {}
};

TEST_F(DpwRpMm, BezEdycjiCoKolwiekPowieWywolujacy)
{
    for (const char *edycja : {"", "0", "1"}) {
        SCOPED_TRACE(edycja);
        TAppMapa p;
        // An empty string leaves the key out. "0" is the telling case: the caller does not disable
        // editing, and the four buttons are hidden all the same.
        if (*edycja)
            p[QStringLiteral("_@DISABLE_EDITING")] = QLatin1String(edycja);
        TfmDpwRpMmLst &l = otworz(p);
        EXPECT_EQ(l.getTitle(), QStringLiteral(" · RAPORT NIEZGODNOŚCI DOKUMENTÓW MM · "));
        for (QToolButton *b : {l.sbDodaj, l.sbEdytuj, l.sbKlonuj, l.sbUsun})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    }
}

TEST_F(DpwRpMm, PustyWidokPustaListaZLicznikiemZero)
{
    // With rows in the view the zero checks below would have no basis, so the test stops here.
    ASSERT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM V_DPW_RAPORT_NIEZGODNOSCI_MM")), QStringLiteral("0"));
    TfmDpwRpMmLst &l = otworz({});
    EXPECT_EQ(l.tvMain->rowCount(), 0);
    // The no-break space is turned into a plain one before the comparison.
    EXPECT_EQ(l.tvMain->footerText(0).replace(QChar(0xA0), u' '), QStringLiteral("0 pozycji"));
    QStringList kolumny;
    for (int k = 0; k < l.tvMain->columnCount(); ++k)
        if (l.tvMain->isColumnVisible(k))
            kolumny << l.tvMain->column(k).field;
    EXPECT_EQ(kolumny,
              QStringList({"DEW_KOD", "DEW_DATA_WYSTAWIENIA", "DEW_DATA_EWIDENCJI", "MGZ_KOD", "DEW2_KOD",
                           "DEW2_DATA_WYSTAWIENIA", "DEW2_DATA_EWIDENCJI", "MGZ2_KOD"}));
    zrzut(&host, "dpwrpmm_lista.png");
}

}   // namespace
