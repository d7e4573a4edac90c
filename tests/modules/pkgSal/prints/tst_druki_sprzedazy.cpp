// SPDX-License-Identifier: GPL-3.0-or-later
// The sales document print and the correction print: their data sets' report names checked as
// data, the template group each opens with, and a correction without a corrected document that
// still prints (exported to PDF).

#include "SalTestSupport.h"

#include "ufrDewFakPrn.h"
#include "uvynFastReportExport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace sal_test;

// The visible (or hidden) lines of a report-name list, hidden ones without their "-".
QStringList nazwy(const QString &aliasy, bool ukryte)
{
    QStringList wynik;
    for (const QString &l : aliasy.split(u'\n'))
        if (l.startsWith(u'-') == ukryte)
            wynik << (ukryte ? l.mid(1) : l);
    return wynik;
}

class DrukiSprzedazy : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        if (!IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("FAST_REPORT_EXPORT")))
            IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    }
    // Opens the print of the document exported to a PDF file; the opener's result.
    int drukuj(const char *wydruk, int id, TAppMapa &params)
    {
        const QString pdf = m_katalog.filePath(QStringLiteral("d%1.pdf").arg(++m_numer));
        params[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
        TAppMapa zmienne;
        const int w = AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk)))(
            id, IDX("MI_DEWWDR"), QStringLiteral("S/%1").arg(id), nullptr, &params, &zmienne);
        m_pdf = pdf;
        return w;
    }
    MessageRecorder komunikaty;
    QTemporaryDir m_katalog;
    int m_numer = 0;
    QString m_pdf;
};

TEST_F(DrukiSprzedazy, NazwyZbiorowDanych)
{
    const struct
    {
        const char *zbior;
        QString aliasy;
        int widoczne;
        const char *pierwsza, *ostatnia, *ukryte;
    } zbiory[] = {
        {"dokument_specyfikacja", TfrDewSprPrn::AliasySpecyfikacji(), 35, "LP=lp",
         "WARTOSC_BRUTTO_PLN=wartosc_brutto_w_pln", "ID=ID"},
        {"faktury_zaliczkowe", TfrDewSprPrn::AliasyFakturZaliczkowych(), 17, "DEW_KOD=numer",
         "DEW_KWL_NUMER_TABELI=waluta_nr_tabeli_nbp", "ID=ID"},
        {"partie_sprzedarz", TfrDewSprPrn::AliasyPartii(), 31, "ILOSC=ilosc", "RCP_KOD=receptura_kod",
         "ID=ID,FK_DEW=FK_DEW"},
        {"dokumenty_zamowienia", TfrDewSprPrn::AliasyZamowien(), 6, "KOD=numer_wlasny",
         "DOKUMENT_DATA_WPLYWU=dokument_obcy_data_wplywu", "ID=ID"},
        {"dokument_kwoty_pln_vat_pomniejszone", TfrDewSprPrn::AliasyVatPomniejszonego(), 4, "SVT_KOD=stawka_vat",
         "WARTOSC_BRUTTO=wartosc_brutto", "ID=ID"},
        {"dokument_korygowany_specyfikacja", TfrDewFakPrn::AliasyKorygowanegoSpecyfikacji(), 24, "LP=lp",
         "WARTOSC_BRUTTO_PLN=wartosc_brutto_w_pln", "ID=ID"},
        {"dokument_korygowany", TfrDewFakPrn::AliasyKorygowanego(), 4, "KOD=numer", "DATA_EWIDENCJI=data_sprzedazy",
         "ID=ID"},
    };
    for (const auto &z : zbiory) {
        SCOPED_TRACE(z.zbior);
        QStringList w = nazwy(z.aliasy, false);
        EXPECT_EQ(w.size(), z.widoczne);
        EXPECT_EQ(w.value(0), QLatin1String(z.pierwsza));
        EXPECT_EQ(w.value(w.size() - 1), QLatin1String(z.ostatnia));
        EXPECT_EQ(nazwy(z.aliasy, true).join(u','), QLatin1String(z.ukryte));
        EXPECT_EQ(w.removeDuplicates(), 0);
    }
    // The corrected items keep NUMERY_PARTII under its column name; the sales items rename it.
    EXPECT_FALSE(TfrDewFakPrn::AliasyKorygowanegoSpecyfikacji().contains(u"NUMERY_PARTII"));
    EXPECT_TRUE(nazwy(TfrDewSprPrn::AliasySpecyfikacji(), false).contains(u"NUMERY_PARTII=numery_partii"));

    // The header against the base's: the sale date, the price list, MASTER_ID hidden.
    const QStringList spr = TfrDewSprPrn::AliasyDokumentuSpr().split(u'\n');
    for (const char *jest : {"DEW_DATA_EWIDENCJI=data_sprzedazy", "CNN_KOD=cennik_kod", "-MASTER_ID=MASTER_ID"})
        EXPECT_TRUE(spr.contains(QLatin1String(jest))) << jest;
    EXPECT_EQ(spr.size(), TfrDokumentBazowyPrn::AliasyDokumentu().split(u'\n').size() + 1);
    // The correction's: the reason added; delivery place, warehouse and price list under their column names.
    const QString fak = TfrDewFakPrn::AliasyDokumentuFak();
    EXPECT_TRUE(fak.split(u'\n').contains(u"DEW_TYTUL_KOREKTY=tytul_korekty"));
    EXPECT_TRUE(fak.split(u'\n').contains(u"DEW_DATA_EWIDENCJI=data_sprzedazy"));
    for (const char *nie : {"KNT_DOSTAWA_", "MGZ_KOD", "CNN_KOD"})
        EXPECT_FALSE(fak.contains(QLatin1String(nie))) << nie;
}

// The sales print opens with the group its caller names and sets none; the correction print takes
// "15" unless the caller named one; a correction without a corrected document still prints.
TEST_F(DrukiSprzedazy, GrupyIKorektaBezKorygowanego)
{
    const int fa = dokument("FA", 2);
    const struct
    {
        const char *wydruk;
        const char *dana;    // the caller's group, null for none
        const char *grupa;   // the group the print opened with, "" for none
    } przypadki[] = {
        {"PI_DEWSPR", "13", "13"},
        {"PI_DEWSPR", nullptr, ""},
        {"PI_DEWFAK", nullptr, "15"},
        {"PI_DEWFAK", "26", "26"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.wydruk) + " " + (p.dana ? p.dana : "-"));
        TAppMapa params;
        if (p.dana) {
            params[QStringLiteral("_@WSC_GRUPA")] = QLatin1String(p.dana);
        }
        EXPECT_GT(drukuj(p.wydruk, fa, params), 0) << komunikaty.texts().join(u'\n').toStdString();
        EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("_@WSC_GRUPA")), QLatin1String(p.grupa));
        EXPECT_TRUE(QFile::exists(m_pdf)) << m_pdf.toStdString();
    }
}

}   // namespace
