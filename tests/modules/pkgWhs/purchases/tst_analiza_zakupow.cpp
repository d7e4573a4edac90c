// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase analysis on the test program's database: the rows of its view (approved purchase
// receipt lines with their document's status, values and supplier) and the pivot over it (its fields,
// only approved lines, today's date in unticked period boxes).

#include "PrtTestSupport.h"

#include "FbQuery.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "ufmDpzDsPv.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QDateEdit>
#include <memory>

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other tests.
namespace analiza_zakupow_test {

using namespace whs_test;
using vyn::widgets::PivotArea;
using vyn::widgets::PivotVariation;
using vyn::widgets::SummaryKind;

class AnalizaZakupow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        okno = std::make_unique<QWidget>();
        okno->resize(1100, 600);
    }

    std::unique_ptr<TfmDpzDsPv> otworz()
    {
        TvynMap<QString> mapa;
        mapa.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(IDX("MI_DPZDSPV")));
        mapa.Ins(QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-3"));
        auto f = std::make_unique<TfmDpzDsPv>(mapa, TvynMap<QObject *>(), okno.get());
        f->AfterCreate();
        f->resize(okno->size());
        f->show();
        f->BeforeShow();
        f->OnShow();
        return f;
    }

    std::unique_ptr<QWidget> okno;
};

TEST_F(AnalizaZakupow, WierszeWidokuIPivot)
{
    const int knt = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, 'K10-D%1', 'Dostawca %1')").arg(knt));
    const int prd = produkt();
    const int pz = naglowek("PZ");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1, SERIA = 'S1' WHERE ID = %2").arg(knt).arg(pz));
    const int zatwierdzona = pozycja(pz, prd, QStringLiteral("4"), QStringLiteral("2.505"));
    zatwierdz(pz);
    const int szkic = pozycja(naglowek("PZ"), prd, QStringLiteral("3"));
    // An issue and an internal receipt are no purchases.
    const int wz = pozycja(naglowek("WZ"), prd, QStringLiteral("1"));
    const int pw = pozycja(naglowek("PW"), prd, QStringLiteral("1"));

    EXPECT_EQ(tekst(QStringLiteral("SELECT DEW_STATUS || '|' || ILOSC || '|' || CENA_ZAKUPU || '|' || WARTOSC || '|' "
                                   "|| KNT_KOD || '|' || KNT_NAZWA || '|' || DKM_SYGNATURA || '|' || DEW_SERIA || '|' "
                                   "|| DEW_FK_MGZ || '|' || PRD_KOD FROM V_DPZ_DS_PV WHERE ID = %1")
                        .arg(zatwierdzona)),
              QStringLiteral("2|4.0000|2.5050|10.02|K10-D%1|Dostawca %1|PZ|S1|1|K7-%2").arg(knt).arg(prd));
    // The view holds approved receipts only: a draft's line never reaches it.
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_DS_PV WHERE ID = %1").arg(szkic)), QStringLiteral("0"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_DS_PV WHERE ID IN (%1, %2)").arg(wz).arg(pw)),
              QStringLiteral("0"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT DATA_PRZYJECIA FROM V_DPZ_DS_PV WHERE ID = %1").arg(zatwierdzona)),
              tekst(QStringLiteral("SELECT DATA_EWIDENCJI FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz)));

    auto f = otworz();
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · ANALIZA ZAKUPÓW · "));
    EXPECT_EQ(f->DateField, QStringLiteral("DATA_PRZYJECIA"));
    // Unapproved lines never reach the pivot.
    EXPECT_TRUE(f->iqMain->locate(QStringLiteral("ID"), zatwierdzona));
    EXPECT_FALSE(f->iqMain->locate(QStringLiteral("ID"), szkic));
    // Both period boxes unticked: today in both.
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_FALSE(f->ckDo->isChecked());
    EXPECT_EQ(f->dtOd->date(), QDate::currentDate());
    EXPECT_EQ(f->dtDo->date(), QDate::currentDate());

    const vyn::widgets::PivotEngine *e = f->pvMain->engine();
    // The trend fields as the base's trend switch shows them: variation in percent.
    const char *const kProcent = "# ##0.00' %'";
    const struct
    {
        const char *nazwa;
        const char *kolumna;
        PivotArea obszar;
        SummaryKind suma;
        PivotVariation zmiana;
        const char *format;
    } pola[] = {
        {"pgfDostawca", "KNT_KOD", PivotArea::Row, SummaryKind::Sum, PivotVariation::None, ""},
        {"pgfIlosc", "ILOSC", PivotArea::Data, SummaryKind::Sum, PivotVariation::None, "# ##0.0000"},
        {"pgfIloscTrend", "ILOSC", PivotArea::Data, SummaryKind::Sum, PivotVariation::Percent, kProcent},
        {"pgfCenaZakupu", "CENA_ZAKUPU", PivotArea::Data, SummaryKind::Average, PivotVariation::None, "# ##0.00"},
        {"pgfCenaZakupuTrend", "CENA_ZAKUPU", PivotArea::Data, SummaryKind::Average, PivotVariation::Percent, kProcent},
        {"pgfWartosc", "WARTOSC", PivotArea::Data, SummaryKind::Sum, PivotVariation::None, "# ##0.00"},
        {"pgfWartoscTrend", "WARTOSC", PivotArea::Data, SummaryKind::Sum, PivotVariation::Percent, kProcent},
        {"pgfAsortyment", "PRD_KOD", PivotArea::Filter, SummaryKind::Sum, PivotVariation::None, ""},
        {"pgfNazwaDostawcy", "KNT_NAZWA", PivotArea::Filter, SummaryKind::Sum, PivotVariation::None, ""},
    };
    for (const auto &p : pola) {
        SCOPED_TRACE(p.nazwa);
        int n = -1;
        for (int i = 0; i < e->fieldCount(); ++i)
            if (e->field(i).name == QLatin1String(p.nazwa))
                n = i;
        ASSERT_GE(n, 0);
        const vyn::widgets::PivotField &pf = e->field(n);
        EXPECT_EQ(pf.fieldName, QLatin1String(p.kolumna));
        EXPECT_EQ(pf.area, p.obszar);
        EXPECT_EQ(pf.summary, p.suma);
        EXPECT_EQ(pf.variation, p.zmiana);
        EXPECT_EQ(pf.displayFormat, QLatin1String(p.format));
        if (p.obszar == PivotArea::Data) {
            EXPECT_FALSE(pf.allowedAreas.testFlag(PivotArea::Row));
        }
    }
    EXPECT_EQ(f->TrendFields.size(), 3u);
    EXPECT_EQ(e->field(f->pvMainFieldData_Miesiac).fieldName, QStringLiteral("DATA_PRZYJECIA"));
    zrzut(f.get(), "dpzdspv.png");

    // The supplier's figures as the lists show them, whatever the table's formats: the quantity
    // without trailing zeros, the average purchase price with its stored decimals, the value with two.
    const int dostawca = e->findRowGroup({QStringLiteral("K10-D%1").arg(knt)});
    ASSERT_GT(dostawca, 0);
    const auto tekstPola = [&](const char *nazwa) {
        const std::vector<int> dane = e->dataFields();
        for (size_t i = 0; i < dane.size(); ++i)
            if (e->field(dane[i]).name == QLatin1String(nazwa))
                return e->cellText(dostawca, e->columnRoot().id, int(i));
        return QStringLiteral("?");
    };
    EXPECT_EQ((QStringList{tekstPola("pgfIlosc"), tekstPola("pgfCenaZakupu"), tekstPola("pgfWartosc")}),
              (QStringList{"4", "2,505", "10,02"}));
    f->resize(1024, 768);
    zrzut(f.get(), "dpzdspv_1024x768.png");
}

// The purchase list's view: purchase documents only, their values as their lines give them and the
// state of their payable.
TEST_F(AnalizaZakupow, WidokListyZakupow)
{
    const int prd = produkt();
    const int fz = naglowek("FZ");
    pozycja(fz, prd, QStringLiteral("4"), QStringLiteral("2.5"));
    pozycja(fz, prd, QStringLiteral("2"), QStringLiteral("10"));
    const int pz = naglowek("PZ");
    const int fa = naglowek("FA");
    const auto wiersz = [&](const char *kolumny) {
        return tekst(QStringLiteral("SELECT %1 FROM V_DEW_ZAKUPY WHERE ID = %2").arg(QLatin1String(kolumny)).arg(fz));
    };
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ZAKUPY WHERE ID IN (%1, %2)").arg(pz).arg(fa)),
              QStringLiteral("0"));
    EXPECT_EQ(wiersz("DKM_SYGNATURA || '|' || KOD || '|' || DKM_KOREKTA || '|' || DKM_TYLKO_AUTOMAT || '|' || DPW_ID"),
              QStringLiteral("FZ|K7/%1|0|0|0").arg(fz));
    // The values are the sums of the lines.
    EXPECT_EQ(wiersz("WARTOSC_CENY_ZAKUPU"),
              tekst(QStringLiteral("SELECT CAST(SUM(ILOSC * CENA_ZAKUPU) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE "
                                   "WHERE FK_DEW = %1")
                        .arg(fz)));
    EXPECT_EQ(wiersz("WARTOSC_NETTO_WALUTA").toDouble(), 30.0);
    EXPECT_EQ(wiersz("WARTOSC_BRUTTO - WARTOSC_NETTO - WARTOSC_VAT").toDouble(), 0.0);
    // No payable: nothing to pay, no delay.
    EXPECT_EQ(wiersz("RZR_STATUS || '|' || RZR_DO_ZAPLATY || '|' || RZR_ZWLOKA"), QStringLiteral("0|0.0000|0"));

    // A payable of 100 at rate 4 due ten days ago, 30 of it paid; then the rest.
    const int rzr = klucz("G_RZR_ID");
    wykonaj(QStringLiteral("INSERT INTO ROZRACHUNKI (ID, FK_DEW_, KIERUNEK, DEW_KOD, DEW_TERMIN_ZAPLATY, WARTOSC, "
                           "FK_SZP, FK_KNT, FK_WLT, WALUTA_KURS, WALUTA_WARTOSC) VALUES (%1, %2, -1, 'R%1', "
                           "CURRENT_DATE - 10, 100, 1, 1, 1, 4, 400)")
                .arg(rzr)
                .arg(fz));
    const int wplata = klucz("G_RZR2FNN_ID");
    // A payable is settled by a disbursement (the database refuses a receipt).
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO FINANSE (ID, KOD, KWOTA, KIERUNEK) VALUES (1, 'T/1', 100, -1) "
                           "MATCHING (ID)"));
    wykonaj(QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA) VALUES (%1, %2, "
                           "1, CURRENT_DATE, 30)")
                .arg(wplata)
                .arg(rzr));
    EXPECT_EQ(wiersz("RZR_STATUS || '|' || CAST(RZR_DO_ZAPLATY AS NUMERIC(18,2)) || '|' || "
                     "CAST(RZR_DO_ZAPLATY_PLN AS NUMERIC(18,2)) || '|' || RZR_ZWLOKA"),
              QStringLiteral("0|70.00|280.00|10"));
    wykonaj(QStringLiteral("UPDATE ROZRACHUNKI_2_FINANSE SET KWOTA = 100 WHERE ID = %1").arg(wplata));
    EXPECT_EQ(wiersz("RZR_STATUS || '|' || CAST(RZR_DO_ZAPLATY AS NUMERIC(18,2)) || '|' || RZR_ZWLOKA"),
              QStringLiteral("1|0.00|0"));
}

}   // namespace analiza_zakupow_test
