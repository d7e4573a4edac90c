// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame's plain grid print: the grid and its detail grids reach the grid print
// form, shown modally under the given owner and freed afterwards; no grid, no form.
#include "PrintGridTest.h"
#include "Report.h"
#include "ufrPrintGrid.h"
#include "uxGridsPrintFastReport.h"
#include "uxPrintableGridView.h"
#include "uxfmListaBazowa.h"

#include <QTest>

namespace {

// Checks the path from the base list frame's static print call to the modal form, using two
// unfiltered lists wrapped as printable grids. The form exists only while that call runs, so the
// callback copies its parent and header texts into locals, and the test compares them once the
// call has returned.
class PlainGridPrint : public PrintGridTest
{
protected:
    static QStringList naglowki(const TfrPrintGrid &form, const QString &pasmo)
    {
        QStringList wynik;
        if (const vyn::report::Band *b = form.GridsPrint->getReport()->design().band(pasmo))
            for (const vyn::report::Memo &m : b->memos)
                wynik << m.text;
        return wynik;
    }

    Lista towary{transakcja, QStringLiteral("SELECT ID, KOD, NAZWA FROM T_PG_TOWAR"), &owner};
    Lista pozycje{transakcja, QStringLiteral("SELECT ID, OPIS FROM T_PG_POZYCJA"), &owner};
};

TEST_F(PlainGridPrint, GridAndDetailGridsReachThePrintForm)
{
    TxPrintableGridView glowny(towary.widok);
    TxPrintableGridView szczegoly(pozycje.widok);
    QStringList glowne;
    QStringList detale;
    QObject *rodzic = nullptr;
    przyPodgladzie([&](QWidget *okno) {
        const auto *form = qobject_cast<TfrPrintGrid *>(okno);
        // Leaves only the callback, not the test; the window is still closed, and the checks below
        // then fail on the empty values.
        ASSERT_NE(form, nullptr);
        rodzic = form->parent();
        glowne = naglowki(*form, QStringLiteral("MasterHeader"));
        // The suffix 0 belongs to the first grid of the detail list. The extra "Uwagi" column
        // appears in the main header only.
        detale = naglowki(*form, QStringLiteral("DetailHeader_0"));
    });
    const TAppMapa params{{"TYTUL", "Towary"}, {"UWAGI", "1"}};
    TxfmListaBazowa::DrukujSiatkeFastRep(&owner, &glowny, {&szczegoly}, &params);
    EXPECT_EQ(rodzic, &owner);
    EXPECT_EQ(glowne, QStringList({"Id", "Kod", "Nazwa", "Uwagi"}));
    EXPECT_EQ(detale, QStringList({"Id", "Opis"}));
    // The form was a child of owner during the call, so finding none now shows that it has been
    // deleted.
    EXPECT_TRUE(owner.findChildren<TfrPrintGrid *>().isEmpty());
}

TEST_F(PlainGridPrint, NoGridShowsNothing)
{
    bool pokazano = false;
    przyPodgladzie([&pokazano](QWidget *) { pokazano = true; });
    TxfmListaBazowa::DrukujSiatkeFastRep(&owner, nullptr, {}, nullptr);
    // The timer ticks every 10 ms, so this wait gives it several chances to notice a window opened
    // late.
    QTest::qWait(50);
    EXPECT_FALSE(pokazano);
}

}   // namespace
