// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT register print over the fixture period: the rows each register takes (sales by issue date,
// purchases by the day they came in, never a row without a rate), their order, the totals over the
// same rows, the register's name and period line, and the message of an empty period.

#include "KvtTestSupport.h"

#include "FbQuery.h"
#include "Regional.h"
#include "uvynFastReportExport.h"
#include "ufrDvtRejPrn.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

using namespace kvt_test;

namespace {

class RejestrVatPrn : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        fixture();
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

struct TWydruk
{
    const char *opis;
    const char *typ, *od, *doDnia;
    QStringList dokumenty;   // in print order, each once
    const char *nazwa;
    QStringList nipy = {};   // each document's buyer's VAT number as printed
};

// The documents of the rows in their order, each once, and the sums of the rows' amounts.
struct TOdczyt
{
    QStringList dokumenty, nipy;
    int wierszy = 0;
    double netto = 0, vat = 0, brutto = 0, sumyDokumentow = 0;
};

// The print of the case's register and period, made but not yet run (AfterCreate).
struct TDruk
{
    explicit TDruk(const TWydruk &p)
        : parametry{{QStringLiteral("TYP"), QLatin1String(p.typ)},
                    {QStringLiteral("DATA_OD"), QLatin1String(p.od)},
                    {QStringLiteral("DATA_DO"), QLatin1String(p.doDnia)}},
          wydruk(0, IDX("MI_DEWREJ"), QString(), nullptr, &parametry, &zmienne)
    {}
    TAppMapa parametry, zmienne;
    TfrDvtRejPrn wydruk;
};

TOdczyt odczytaj(vyn::rtl::DataSet &q)
{
    TOdczyt o;
    for (bool jest = q.first(); jest && !q.eof(); jest = q.next()) {
        ++o.wierszy;
        const QString id = q.text(QStringLiteral("ID"));
        if (!o.dokumenty.contains(id)) {
            o.dokumenty << id;
            o.nipy << q.text(QStringLiteral("KNT_NIP"));
            o.sumyDokumentow += q.value(QStringLiteral("DVT_SUM_WARTOSC_BRUTTO")).toDouble();
        }
        EXPECT_GT(q.value(QStringLiteral("DVT_FK_SVT")).toInt(), 0);
        o.netto += q.value(QStringLiteral("DVT_WARTOSC_NETTO")).toDouble();
        o.vat += q.value(QStringLiteral("DVT_WARTOSC_VAT")).toDouble();
        o.brutto += q.value(QStringLiteral("DVT_WARTOSC_BRUTTO")).toDouble();
    }
    return o;
}

TEST_F(RejestrVatPrn, EachRegisterPrintsItsRowsWithTotalsOverThem)
{
    const TWydruk przypadki[] = {
        {"sales of January",
         "1",
         "2025-01-01",
         "2025-01-31",
         {"910001", "910002", "910005", "910006", "910007", "910008"},
         "Rejestr sprzedaży VAT",
         {"725-000-11-22", "5250001122", "725-000-11-22", "5250001122", "DE123456789", "725-000-11-22"}},
        {"purchases that came in in January",
         "0",
         "2025-01-01",
         "2025-01-31",
         {"910003", "910004"},
         "Rejestr zakupów VAT",
         {"DE123456789", ""}},
        {"a purchase issued in January, in in February",
         "0",
         "2025-02-01",
         "2025-02-28",
         {"910009"},
         "Rejestr zakupów VAT",
         {"DE123456789"}},
        {"sales of one day", "1", "2025-01-05", "2025-01-05", {"910001"}, "Rejestr sprzedaży VAT", {"725-000-11-22"}},
    };
    for (const TWydruk &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        TDruk druk(p);
        TfrDvtRejPrn &wydruk = druk.wydruk;
        TAppMapa &parametry = druk.parametry, &zmienne = druk.zmienne;
        EXPECT_EQ(parametry[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("3"));
        wydruk.AfterCreate();
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(zmienne[QStringLiteral("TYP_RAPORTU")], QString::fromUtf8(p.nazwa));
        EXPECT_EQ(zmienne[QStringLiteral("OKRES_RAPORTU")],
                  QStringLiteral("Za okres: %1  -  %2 ").arg(QLatin1String(p.od), QLatin1String(p.doDnia)));
        const TOdczyt o = odczytaj(*wydruk.iqMain);
        EXPECT_EQ(o.dokumenty, p.dokumenty);
        EXPECT_EQ(o.nipy, p.nipy);
        EXPECT_EQ(o.wierszy,
                  wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_VAT WHERE FK_SVT IS NOT NULL AND "
                                              "FK_DEW IN (%1)")
                                   .arg(p.dokumenty.join(u',')))
                      .toInt());
        // "rejestr": one row, the sums over the rows listed, equal the documents' totals counted once.
        vyn::rtl::DataSet &sumy = *wydruk.iqDvt;
        ASSERT_TRUE(sumy.isActive());
        ASSERT_TRUE(sumy.first());
        EXPECT_NEAR(sumy.value(QStringLiteral("NETTO")).toDouble(), o.netto, 0.005);
        EXPECT_NEAR(sumy.value(QStringLiteral("VAT")).toDouble(), o.vat, 0.005);
        EXPECT_NEAR(sumy.value(QStringLiteral("BRUTTO")).toDouble(), o.brutto, 0.005);
        EXPECT_NEAR(o.brutto, o.sumyDokumentow, 0.005);
        EXPECT_NEAR(o.netto + o.vat, o.brutto, 0.005);
    }
}

// A period without documents, and March whose one approved sale is in the register's view but was
// never posted (out of the postings list, so out of the print and its totals): each prints as empty.
TEST_F(RejestrVatPrn, AnEmptyPeriodSaysSoAndStillOpens)
{
    static const bool dodany = [] {
        dokument({910010, "FVS", "2025-03-14", "2025-03-14", nullptr, 9101, {{1, "1000", "230"}}});
        wykonaj(QStringLiteral("DELETE FROM KSIEGOWANIE_VAT WHERE FK_DEW = 910010"));
        return true;
    }();
    ASSERT_TRUE(dodany);
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM V_DEW_REJESTR WHERE ID = 910010")).toInt(), 1);
    const TWydruk przypadki[] = {
        {"no documents", "0", "2024-06-01", "2024-06-30", {}, "Rejestr zakupów VAT"},
        {"a sale not posted", "1", "2025-03-01", "2025-03-31", {}, "Rejestr sprzedaży VAT"},
    };
    for (const TWydruk &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        TDruk pusty(p);
        TfrDvtRejPrn &wydruk = pusty.wydruk;
        wydruk.AfterCreate();
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie ma danych w podanym zakresie czasu.")});
        EXPECT_FALSE(wydruk.Anulowano);
        EXPECT_EQ(odczytaj(*wydruk.iqMain).dokumenty, p.dokumenty);
        ASSERT_TRUE(wydruk.iqDvt->first());
        EXPECT_EQ(wydruk.iqDvt->value(QStringLiteral("BRUTTO")).toDouble(), 0.0);
    }
}

QString tekstWydruku(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext";
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
}

// A fresh database holds group 3 with one default template, which prints the register to PDF.
TEST_F(RejestrVatPrn, TheDefaultTemplatePrintsTheRegisterWithItsTotals)
{
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 3 AND DOMYSLNY = 1 AND "
                                          "SYSTEMOWY = 1"))
                  .toInt(),
              1);
    // The export to a file, as the program registers it at start.
    if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
        || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("FAST_REPORT_EXPORT")))
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("rejestr.pdf"));
    TAppMapa parametry{{QStringLiteral("TYP"), QStringLiteral("1")},
                       {QStringLiteral("DATA_OD"), QStringLiteral("2025-01-01")},
                       {QStringLiteral("DATA_DO"), QStringLiteral("2025-01-31")},
                       {QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
    TAppMapa zmienne;
    ASSERT_GT(AppIF->Prints.Val(IDX("PI_DVTREJ"))(0, IDX("MI_DEWREJ"), QString(), nullptr, &parametry, &zmienne), 0);
    ASSERT_TRUE(QFile::exists(pdf));
    vyn::test::keepCopy(pdf, QStringLiteral("rejestr_vat.pdf"));
    const QString t = tekstWydruku(pdf);
    for (const char *tekst : {"Rejestr sprzedaży VAT", "Za okres: 2025-01-01", "2025-01-31", "PODSUMOWANIE",
                              "Razem netto:", "Razem VAT:", "Razem brutto:", "FVS/910001/2025", "23%", "8%", "1 234,50",
                              "98,76", "Szczegóły dokumentów", "Wartość według stawek Vat"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(tekst))) << tekst << "\n" << t.toStdString();
    // No purchase, no row without a rate (document 910008's 5.00 without a rate): one line a
    // document in each table of rate groups (the rates beyond the page's width in a second table).
    EXPECT_FALSE(t.contains(QStringLiteral("FVZ/910003/2025")));
    EXPECT_EQ(t.count(QStringLiteral("Szczegóły dokumentów")), 2);
    EXPECT_EQ(t.count(QStringLiteral("FVS/910008/2025")), 2);
    EXPECT_FALSE(t.contains(QStringLiteral("5,00")));
    const double brutto = wartoscZBazy(QStringLiteral("SELECT SUM(DVT_WARTOSC_BRUTTO) FROM V_DEW_REJESTR WHERE "
                                                      "DKM_KIERUNEK = -1 AND DVT_FK_SVT > 0 AND DATA_WYSTAWIENIA "
                                                      "BETWEEN '2025-01-01' AND '2025-01-31'"))
                              .toDouble();
    const QString suma = vyn::rtl::FormatFloat(QStringLiteral("#,##0.00"), brutto)
                             .replace(QChar(0x00A0), u' ')
                             .replace(QChar(0x202F), u' ');
    const qsizetype i = t.indexOf(QStringLiteral("Razem brutto:"));
    ASSERT_GE(i, 0);
    EXPECT_TRUE(t.mid(i, t.indexOf(u'\n', i) - i).contains(suma)) << suma.toStdString();
}

// The preview as the user sees it: the purchase register of January from the default template.
TEST_F(RejestrVatPrn, ThePreviewShowsTheRegister)
{
    TAppMapa parametry{{QStringLiteral("TYP"), QStringLiteral("0")},
                       {QStringLiteral("DATA_OD"), QStringLiteral("2025-01-01")},
                       {QStringLiteral("DATA_DO"), QStringLiteral("2025-01-31")}};
    TAppMapa zmienne;
    TfrDvtRejPrn podglad(0, IDX("MI_DEWREJ"), QString(), nullptr, &parametry, &zmienne);
    podglad.AfterCreate();
    ASSERT_FALSE(podglad.Anulowano);
    EXPECT_GT(podglad.WybranySchemat, 0);
    podglad.BeforeShow();
    podglad.resize(1100, 700);
    podglad.show();
    QCoreApplication::processEvents();
    zrzut(&podglad, "rejestr_vat_podglad.png");
}

TEST(RejestrVatPrnNazwy, TheRowsNamesAsTheTemplatesReadThem)
{
    const QStringList aliasy = TfrDvtRejPrn::AliasyDokumentow().split(u'\n');
    EXPECT_EQ(aliasy.size(), 33);
    for (const char *para : {"DATA_EWIDENCJI=data_sprzedazy", "DATA_REJ_SPRZEDAZY_WPLYWU=data_sprzedazy/wplywu",
                             "DATA_REJESTR=data_wystawienia/wplywu", "DVT_RD_SVT_KOD=stawka_vat",
                             "DVT_WARTOSC_VAT=kwota_vat", "DKM_KSIEGOWOSC=identyfikator_ksiegowy"})
        EXPECT_TRUE(aliasy.contains(QLatin1String(para))) << para;
}

}   // namespace
