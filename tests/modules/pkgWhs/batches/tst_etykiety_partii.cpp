// SPDX-License-Identifier: GPL-3.0-or-later
// Batch labels on the test program's database: the dialog of copies and quantity per package, the
// print of groups 46 and 48 from their default templates and of the built-in label, the quantity
// per package and the copies handed to the report.

#include "PrtTestSupport.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "Report.h"
#include "ufrPrtDsPrnDlg.h"
#include "ufrPrtNsrDsPrn.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uxfrDaneRaportu.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// Prints labels for a batch received and approved in each test's own setup, and checks the path
// from the dialog's two values to the report. The dialog fills a map with copies and quantity per
// package, and the print form takes such a map as its parameters. One test calls the registered
// opener and searches the PDF for the batch number, another looks inside the form itself. Any
// message shown along the way fails the test when it is torn down.
class EtykietyPartii : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        // The export action, registered by the program at its start.
        static const bool eksport = IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
        (void)eksport;
    }
    void SetUp() override { komunikaty.clear(); }
    void TearDown() override { EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString(); }

    // A received batch numbered by its key.
    static int partia()
    {
        // The batch row is made by approving the receipt, not inserted here. Its number is then
        // built from the key, so key 1012 becomes ETK1012, a text to search for in the PDF.
        const int prt = przyjecie(produkt(), QStringLiteral("8"));
        wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'ETK' || ID WHERE ID = %1").arg(prt));
        return prt;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(EtykietyPartii, DialogLiczbyEtykiet)
{
    TAppMapa wartosci{{QStringLiteral("LICZBA_KOPII"), QStringLiteral("1")},
                      {QStringLiteral("ILOSC_W_OPAKOWANIU"), QString()}};
    TAppMapa parametry{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYDRUK ETYKIETY · ")}};
    TfrPrtDsPrnDlg dialog(&wartosci, &parametry, nullptr);
    dialog.Inicjalizuj();
    dialog.AfterCreate();
    QStringList podpisy;
    // The dialog is not shown yet, so isVisible would be false for every label; isVisibleTo tells
    // which ones would appear once it is.
    for (const QLabel *l : dialog.findChildren<QLabel *>())
        if (l->isVisibleTo(&dialog))
            podpisy << l->text();
    EXPECT_TRUE(podpisy.contains(QStringLiteral(" · WYDRUK ETYKIETY · "))) << podpisy.join(u'|').toStdString();
    // The filter matches part of a label's text, and exactly one visible label may contain each
    // caption.
    for (const char *p : {"Liczba etykiet", "Ilość w opakowaniu"})
        EXPECT_TRUE(podpisy.filter(QString::fromUtf8(p)).size() == 1) << p << podpisy.join(u'|').toStdString();
    EXPECT_EQ(dialog.edIloscKopii->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.edIloscWOpakowaniu->text(), QString());
    dialog.resize(420, 200);
    dialog.show();
    QApplication::processEvents();
    zrzut(&dialog, "prtdsprndlg.png");

    dialog.edIloscKopii->setValue(4);
    dialog.edIloscWOpakowaniu->setValue(QStringLiteral("25 kg"));
    TAppMapa odczytane;
    // Read into a fresh map, so the values can come only from the editors. The number 4 comes back
    // as text, and the quantity is free text that keeps its unit.
    dialog.WczytajWartosci(&odczytane);
    EXPECT_EQ(odczytane[QStringLiteral("LICZBA_KOPII")], QStringLiteral("4"));
    EXPECT_EQ(odczytane[QStringLiteral("ILOSC_W_OPAKOWANIU")], QStringLiteral("25 kg"));
    dialog.hide();
}

TEST_F(EtykietyPartii, GrupyISzablonyDomyslne)
{
    const int prt = partia();
    const QString numer = QStringLiteral("ETK%1").arg(prt);
    QTemporaryDir katalog;
    struct Przypadek
    {
        const char *nazwa;
        int identyfikator;
        QString grupaPodana;   // the caller's group; empty: the form's
        QString grupa;
    };
    // The first two rows leave the group to the form, which chooses by the identifier. The third
    // gives a group of its own, which must be kept; the label has to print there without a stored
    // template.
    const Przypadek przypadki[] = {
        {"the deliveries of a product", IDX("MI_PDK"), QString(), QStringLiteral("46")},
        {"the batches of a document", IDX("MI_PRTDEW"), QString(), QStringLiteral("48")},
        {"a group without templates: the built-in label", IDX("MI_PDK"), QStringLiteral("999"), QStringLiteral("999")},
    };
    for (const Przypadek &p : przypadki) {
        const QString pdf = katalog.filePath(QStringLiteral("etykieta_%1.pdf").arg(p.grupa));
        TAppMapa parametry{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf},
                           {QStringLiteral("ILOSC_W_OPAKOWANIU"), QString()},
                           {QStringLiteral("LICZBA_KOPII"), QStringLiteral("2")}};
        if (!p.grupaPodana.isEmpty())
            parametry[QStringLiteral("_@WSC_GRUPA")] = p.grupaPodana;
        const int wynik = AppIF->Prints.Val(IDX("PI_PRTNSRDS"))(prt, p.identyfikator, QStringLiteral("Numer partii"),
                                                                nullptr, &parametry, nullptr);
        EXPECT_GT(wynik, 0) << p.nazwa;
        // The group is read from the caller's map after the call, so the form has to write its
        // choice back there.
        EXPECT_EQ(parametry[QStringLiteral("_@WSC_GRUPA")], p.grupa) << p.nazwa;
        EXPECT_TRUE(pdfText(pdf).contains(numer)) << p.nazwa << ": " << pdfText(pdf).toStdString();
    }
    // Counts both groups together, showing that the first two rows had default templates to print
    // from.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA IN (46, 48) AND DOMYSLNY = 1"))
                  .toInt(),
              2);
}

TEST_F(EtykietyPartii, IloscWydanaKopieIIloscWOpakowaniu)
{
    const int prt = partia();
    struct Przypadek
    {
        const char *nazwa;
        int identyfikator;
        bool wydana;
    };
    const Przypadek przypadki[] = {
        {"deliveries", IDX("MI_PDK"), false},
        {"a document", IDX("MI_PRTDEW"), true},
    };
    for (const Przypadek &p : przypadki) {
        // The package quantity is present but empty, and the batch is passed as a key list besides
        // the form's first argument.
        TAppMapa parametry{{QStringLiteral("ILOSC_W_OPAKOWANIU"), QString()},
                           {QStringLiteral("LICZBA_KOPII"), QStringLiteral("3")},
                           {QStringLiteral("_@PK_LIST"), QString::number(prt)}};
        TAppMapa zmienne;
        TfrPrtNsrDsPrn druk(prt, p.identyfikator, QStringLiteral("Numer partii"), nullptr, &parametry, &zmienne);
        druk.AfterCreate();
        // The issued quantity has a meaning only for the batches of a document, so the column must
        // be absent for deliveries.
        EXPECT_EQ(druk.dsSpecyfikacja->Aliasy().contains(QStringLiteral("partia_ilosc_wydana")), p.wydana) << p.nazwa;
        // The entry pairs a database column with the name offered to templates. That name has to
        // stay spelled this way, since templates refer to fields by it.
        EXPECT_TRUE(druk.dsSpecyfikacja->Aliasy().contains(QStringLiteral("PRD_KOD_KRESKOWY=asortyment_kod_kresowy")));
        EXPECT_EQ(druk.frxReport1->options().copies, 3) << p.nazwa;
        QVariant wOpakowaniu;
        // The value must be reported as known even when empty: true with an empty text, rather
        // than false.
        EXPECT_TRUE(druk.GetAdditionalValue(QStringLiteral("ILOSC_W_OPAKOWANIU"), wOpakowaniu)) << p.nazwa;
        EXPECT_EQ(wOpakowaniu.toString(), QString()) << p.nazwa;
        if (p.wydana) {
            druk.resize(700, 500);
            druk.show();
            QApplication::processEvents();
            zrzut(&druk, "prtnsrdsprn.png");
            druk.hide();
        }
    }
    // The built-in label: 100 x 50 mm with 5 mm margins, the barcode and the bold number.
    const vyn::report::Design uklad = TfrPrtNsrDsPrn::Uklad();
    // Fatal, because first() may not be called on an empty list.
    ASSERT_EQ(uklad.pages.size(), 1);
    const vyn::report::Page &strona = uklad.pages.first();
    // The page size is held in report units and converted here, while the margins below are
    // compared directly in millimetres.
    EXPECT_NEAR(strona.width() / vyn::report::kUnitsPerMm, 100, 0.01);
    EXPECT_NEAR(strona.height() / vyn::report::kUnitsPerMm, 50, 0.01);
    EXPECT_EQ(strona.margins, QMarginsF(5, 5, 5, 5));
    const vyn::report::Band *b = uklad.band(QStringLiteral("MasterData1"));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->memos.size(), 2);
    EXPECT_EQ(b->memos[0].barcodeType, QStringLiteral("Code39"));
    EXPECT_EQ(b->memos[0].text, QStringLiteral("[specyfikacja.\"partia_numer\"]"));
    EXPECT_TRUE(b->memos[1].font.bold);
    // The number must start below the barcode, with one unit of tolerance: a barcode at top 10 and
    // 40 high ends at 50, so the number has to start beyond 49.
    EXPECT_GT(b->memos[1].top, b->memos[0].top + b->memos[0].height - 1);
}

}   // namespace
