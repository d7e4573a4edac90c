// SPDX-License-Identifier: GPL-3.0-or-later
// The discrepancy report of warehouse transfers as the program shows it: the menu does not offer
// its item, whose command opens the report in a tab; a transfer whose receipt lacks goods is listed
// with both documents, read-only; once the receipt's quantity is mended, the list's own "Odśwież
// widok" drops the pair, as a second connection sees it.
#include "ProgramTestSupport.h"

#include "GridTableView.h"

#include <QAction>

namespace {

using namespace program;

class SpacerNiezgodnosciMm : public Program
{
protected:
    // A document header of warehouse 1 under the code; its key.
    static QString dokument(const char *kod)
    {
        return wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                      QStringLiteral("FK_MGZ, FK_DKM, KOD, DATA_WYSTAWIENIA, DATA_EWIDENCJI"),
                      QStringLiteral("1, 1, '%1', '2026-03-02', '2026-03-03'").arg(QLatin1String(kod)));
    }
    // One line of the product on the document.
    static void pozycja(const QString &dew, const QString &prd, int ilosc)
    {
        wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
               QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, LP, ILOSC"),
               QStringLiteral("%1, %2, 1, 'MM-SPACER', 1, %3").arg(dew, prd).arg(ilosc));
    }
    // The report's row of the link, as "DEW_KOD|DEW2_KOD"; empty when the list has none.
    static QString wierszRaportu(TxfmListaBazowa &raport, const QString &link)
    {
        raport.tvMain->last();
        for (int i = 0; i < raport.tvMain->rowCount(); ++i)
            if (raport.tvMain->value(i, QStringLiteral("ID")).toString() == link)
                return raport.tvMain->value(i, QStringLiteral("DEW_KOD")).toString() + u'|'
                    + raport.tvMain->value(i, QStringLiteral("DEW2_KOD")).toString();
        return {};
    }
};

TEST_F(SpacerNiezgodnosciMm, NiezgodnaParaMmZKomendyMenuIZnikaPoPoprawie)
{
    const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA"),
                               QStringLiteral("'MM-SPACER', 'Przesuwany'"));
    const QString wydanie = dokument("MM-/SPACER");
    const QString przyjecie = dokument("MM+/SPACER");
    pozycja(wydanie, prd, 10);
    pozycja(przyjecie, prd, 8);
    const QString link = wiersz("G_DPW_ID", QStringLiteral("DOKUMENTY_POWIAZANIA"),
                                QStringLiteral("FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA"),
                                wydanie + QStringLiteral(", ") + przyjecie + QStringLiteral(", 10"));
    pokazane();
    auto *polecenie = okno->findChild<QAction *>(QStringLiteral("miRaportNiezgodnosciMM"));
    ASSERT_NE(polecenie, nullptr);
    EXPECT_FALSE(polecenie->isVisible());
    TxfmListaBazowa *raport = wywolaj(polecenie);
    ASSERT_NE(raport, nullptr);
    EXPECT_EQ(raport->getTitle(), QStringLiteral(" · RAPORT NIEZGODNOŚCI DOKUMENTÓW MM · "));
    EXPECT_EQ(wierszRaportu(*raport, link), QStringLiteral("MM-/SPACER|MM+/SPACER"));
    for (const char *b : {"sbDodaj", "sbEdytuj", "sbKlonuj", "sbUsun"})
        EXPECT_FALSE(nacisnij(raport, b)) << b;
    zdjecie(raport, QStringLiteral("dpwrpmm_spacer"));

    // The receipt mended: the pair leaves the report.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 10 WHERE FK_DEW = ") + przyjecie);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM V_DPW_RAPORT_NIEZGODNOSCI_MM WHERE ID = ") + link),
              QStringLiteral("0"));
    raport->miOdswiezWidok->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(wierszRaportu(*raport, link), QString());
    EXPECT_EQ(bledyLogu(), QStringList());

    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POWIAZANIA WHERE ID = ") + link);
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1, %2)").arg(wydanie, przyjecie));
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1, %2)").arg(wydanie, przyjecie));
    wykonaj(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = ") + prd);
}

}   // namespace
