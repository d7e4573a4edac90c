// SPDX-License-Identifier: GPL-3.0-or-later
// The sales history of a product: the approved sale lines of the product and its variants, kinds
// outside turnover only with UPR_SPR_WSZ, a receipt and the invoice made from it once, newest sale
// first, with the footer's averages.

#include "CatTestSupport.h"
#include "ufmDewHsSprLst.h"

#include "GridTableView.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

// Writes sale documents straight into the tables, opens the history list for one base product and
// compares the document codes and footer texts with what was written. A test calls sprzedaz for
// its rows first and historia afterwards, then reads the grid back through dokumenty and stopka.
// The key returned by sprzedaz identifies a document throughout, because kod rebuilds the same
// code from it. The rights and the flags of the document kinds also have to be set before the list
// is opened.
class HistoriaSprzedazy : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        // The counter lives as long as the process, so each test gets product codes of its own
        // (HS-1 with HSW-1, then HS-2 with HSW-2) and does not count lines sold by an earlier
        // test.
        static int n = 0;
        const QString nr = QString::number(++n);
        baza = produkt(QStringLiteral("HS-") + nr);
        wariant = produkt(QStringLiteral("HSW-") + nr, QStringLiteral("FK_PRD_BAZOWY, POZIOM_CECHY"),
                          QStringLiteral("%1, 1").arg(baza));
    }
    // DOKUMENTY is shared by the tests, so the flag is put back here, where it also happens after
    // a failed ASSERT. Left at 1, it would hide FE sales from later tests.
    void TearDown() override { wykonaj(QStringLiteral("UPDATE DOKUMENTY SET NIEOBROTOWY = 0 WHERE KOD = 'FE'")); }

    // A document of the kind on the day, in the status, with one line of the product.
    int sprzedaz(const char *rodzaj, const char *dzien, int prd, const char *ilosc = "1", const char *cena = "10",
                 int status = 2, int bazowy = 0)
    {
        // The key goes into the code as well: key 57 gives HS/57, the text that kod builds for the
        // comparisons.
        const int dew = nowyKlucz("G_DEW_ID");
        // The kind is looked up by its code within the INSERT ... SELECT, so a code absent from
        // DOKUMENTY inserts no header at all.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, 'HS/%1', ID, 1, 1, 1, DATE '%2', "
                               "DATE '%2', %3 FROM DOKUMENTY WHERE KOD = '%4'")
                    .arg(dew)
                    .arg(QLatin1String(dzien))
                    .arg(status)
                    .arg(QLatin1String(rodzaj)));
        const int dpz = nowyKlucz("G_DPZ_ID");
        // The line carries both the product sold and its base product. With bazowy left at 0 the
        // base is baza, which is right for the product and for its variant; a line of an unrelated
        // product must pass its own base, or it would count as a sale of baza.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_PRD_BAZOWY, FK_SVT, PRD_KOD, "
                               "ILOSC, ILOSC_JM, CENA_WALUTA, CENA_ZAKUPU) VALUES (%1, %2, %3, %4, 1, 'P', %5, %5, %6, "
                               "%6)")
                    .arg(dpz)
                    .arg(dew)
                    .arg(prd)
                    .arg(bazowy > 0 ? bazowy : baza)
                    .arg(QLatin1String(ilosc), QLatin1String(cena)));
        return dew;
    }

    std::unique_ptr<TfmDewHsSprLst> historia()
    {
        // The list is narrowed by the base product column rather than by FK_PRD, which is how
        // lines of the variant get in.
        m_parametry = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD_BAZOWY")},
                       {QStringLiteral("_@FK_VALUE"), QString::number(baza)}};
        // The cast yields null when the list registered under this number is of another class. The
        // EXPECT below only records that, so callers assert the pointer before using it.
        std::unique_ptr<TfmDewHsSprLst> l(qobject_cast<TfmDewHsSprLst *>(
            AppIF->fmLista(IDX("MI_DEWHSSPR"), -1, IDX("MI_DPZSZ"), &m_parametry, &m_okno)));
        EXPECT_NE(l, nullptr);
        return l;
    }

    static QStringList dokumenty(const TxfmListaBazowa &l)
    {
        QStringList d;
        // Rows that hold no data are skipped; the others keep the grid's order, so the result can
        // be compared for sorting too.
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            if (l.tvMain->isDataRow(r))
                d << l.tvMain->value(r, QStringLiteral("tvMainDEW_KOD")).toString();
        return d;
    }

    // The footer's text under the column.
    static QString stopka(const TxfmListaBazowa &l, const char *pole)
    {
        // The text is fetched by the position among the summaries, not by the column's position. A
        // column without a summary gives "?", which no expected text equals.
        const auto &stopki = l.tvMain->footerSummaries();
        for (std::size_t i = 0; i < stopki.size(); ++i)
            if (stopki[i].column == QStringLiteral("tvMain") + QLatin1String(pole))
                return l.tvMain->footerText(int(i));
        return QStringLiteral("?");
    }

    static QString kod(int dew) { return QStringLiteral("HS/%1").arg(dew); }

    int baza = 0, wariant = 0;
    QWidget m_okno;
    // Passed by address to the list, hence a member: it outlives the list held by the test body.
    TAppMapa m_parametry;
};

}   // namespace

TEST_F(HistoriaSprzedazy, OnlyApprovedSaleLinesOfTheProductAndItsVariantsNewestFirst)
{
    const int fa = sprzedaz("FA", "2024-05-02", baza, "2", "10");
    const int wariantu = sprzedaz("FA", "2024-05-09", wariant, "1", "15");
    const int pa = sprzedaz("PA", "2024-05-05", baza, "1", "15");
    const int zParagonu = sprzedaz("FA", "2024-05-06", baza, "1", "15");
    // The link runs from the receipt to the invoice with kind 4. Without it the invoice of 6 May
    // would be listed between the variant's sale of 9 May and the receipt of 5 May.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                           "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, 4)")
                .arg(pa)
                .arg(zParagonu));
    // The rows from here on each break one condition. They are dated 7 May, so one that got
    // through would show up in the middle of the expected list.
    sprzedaz("FA", "2024-05-07", baza, "0");            // no quantity
    sprzedaz("FA", "2024-05-07", baza, "-1");           // a negative one
    sprzedaz("FA", "2024-05-07", baza, "1", "10", 1);   // a draft
    sprzedaz("FZ", "2024-05-07", baza);                 // a purchase: another direction
    sprzedaz("PZ", "2024-05-07", baza);                 // another group
    const int inny = produkt(QStringLiteral("HS-INNY-%1").arg(baza));
    sprzedaz("FA", "2024-05-07", inny, "1", "10", 2, inny);   // another product's line
    auto l = historia();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(dokumenty(*l), (QStringList{kod(wariantu), kod(pa), kod(fa)}));
    m_okno.resize(1000, 300);
    l->resize(m_okno.size());
    m_okno.show();
    QCoreApplication::processEvents();
    (void)l->grab();   // the footer as painted
    EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · HISTORIA SPRZEDAŻY ASORTYMENTU · "));
    // An average price at the price precision, a quantity as its cells show it: without zeros.
    EXPECT_EQ(stopka(*l, "CENA_ZAKUPU"), QStringLiteral("ŚR 13,33"));
    // The average above is taken per line, not weighted by quantity: (10 + 15 + 15) / 3 = 13.33,
    // while weighting would give 50 / 4 = 12.50. The quantities add up to 2 + 1 + 1 = 4.
    EXPECT_EQ(stopka(*l, "DEW_KOD"), QStringLiteral("3 pozycje"));
    EXPECT_EQ(stopka(*l, "ILOSC"), QStringLiteral("4"));
    EXPECT_EQ(l->tvMain->footerSummaries().size(), 13u);
    obraz(l.get(), "historia_sprzedazy");
}

TEST_F(HistoriaSprzedazy, KindsOutsideTurnoverShowOnlyWithTheRight)
{
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET NIEOBROTOWY = 1 WHERE KOD = 'FE'"));
    const int fa = sprzedaz("FA", "2024-06-01", baza, "1", "10");
    const int fe = sprzedaz("FE", "2024-06-02", baza, "1", "15");
    // The same two sales are listed twice, with the right and without it; the list is opened anew
    // after prawa in each pass.
    for (const auto &[prawo, widoczne] :
         {std::pair{QStringLiteral("UPR_SPR_WSZ"), QStringList{kod(fe), kod(fa)}}, {QString(), QStringList{kod(fa)}}}) {
        prawa(prawo);
        auto l = historia();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(dokumenty(*l), widoczne) << prawo.toStdString();
        // The footer follows the visible rows: (10 + 15) / 2 = 12.50 with both, 10.00 once the FE
        // line is hidden.
        EXPECT_EQ(stopka(*l, "CENA_ZAKUPU"),
                  widoczne.size() == 2 ? QStringLiteral("ŚR 12,50") : QStringLiteral("ŚR 10,00"))
            << prawo.toStdString();
    }
}
