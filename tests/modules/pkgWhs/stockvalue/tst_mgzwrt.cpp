// SPDX-License-Identifier: GPL-3.0-or-later
// The stock-value list and the receipts and issues analysis over documents approved through the
// ledger and valued by the database: value and stock mode at a date, one warehouse or all, the
// zero sums left out, the date kept to today, the history window's parameters and rights, the
// conditions handed to the history, and the analysis's fields and its figures.

#include "WycenaTestSupport.h"

#include "AppIFZastepca.h"
#include "Editors.h"
#include "GridTableView.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uvynQuantumGridTools.h"
#include "ufmMgzWrtLst.h"
#include "ufmMgzWrtPv.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace wycena_test;
using vyn::widgets::PivotArea;

QString dzienWrt(int d)
{
    return QStringLiteral("2019-03-%1").arg(d, 2, 10, QLatin1Char('0'));
}

// A receipt line at its purchase price (as the line logic prices it), approved.
void przyjecie(int produkt, const char *ilosc, int d, const char *cena, int mgz = 1)
{
    const int dew = dokument("PZ", mgz, dzienWrt(d));
    const int dpz = pozycja(dew, produkt, QLatin1String(ilosc), QLatin1String(cena));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                .arg(QLatin1String(cena))
                .arg(dpz));
    EXPECT_EQ(zatwierdz(dew), 1);
}

class WartoscMagazynu : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        whs_test::aplikacja();
        static const bool akcja = IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
        (void)akcja;
        odNowa();
        // Receipts 10 @ 5.00 and 10 @ 6.00, an issue of 12 valued 10 @ 5.00 + 2 @ 6.00; another
        // warehouse holds 3 @ 7.00; a second product received and issued whole sums to nothing.
        prd = produkt(1);
        zero = produkt(1);
        drugi = whs_test::magazyn(QStringLiteral("J9V-M2"), QStringLiteral("J9V"));
        przyjecie(prd, "10", 10, "5");
        przyjecie(prd, "10", 11, "6");
        wz = ruch("WZ", prd, "12", dzienWrt(12));
        przyjecie(prd, "3", 11, "7", drugi);
        przyjecie(zero, "4", 10, "2");
        ruch("WZ", zero, "4", dzienWrt(11));
        for (int d = 10; d <= 12; ++d)
            EXPECT_TRUE(wycen(dzienWrt(d), dzienWrt(d)).startsWith(QLatin1String("1:"))) << d;
        EXPECT_EQ(szczegoly(wz), QStringLiteral("10.00@5.00 2.00@6.00"));
    }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1000, 500);
        whs_test::prawa(QStringLiteral("UPR_MGZ UPR_MGZ_DST UPR_MGZ_WSZ"));
    }
    void TearDown() override { whs_test::prawa(QString()); }

    std::unique_ptr<TfmMgzWrtLst> lista(TAppMapa parametry)
    {
        parametry_ = std::move(parametry);
        std::unique_ptr<TfmMgzWrtLst> l(qobject_cast<TfmMgzWrtLst *>(
            AppIF->fmLista(IDX("MI_MGZWRT"), -1, IDX("MI_MGZWRT"), &parametry_, host.get())));
        EXPECT_NE(l, nullptr);
        return l;
    }
    // The rows of the test's product: "quantity@price=value", by price.
    static QString mojeWiersze(const TfmMgzWrtLst &l, int produkt)
    {
        QStringList w;
        const auto v = [&](int r, const char *pole) {
            return l.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(pole));
        };
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            if (l.tvMain->isDataRow(r) && v(r, "ID").toInt() == produkt)
                w << QStringLiteral("%1@%2=%3")
                         .arg(v(r, "ILOSC").toDouble())
                         .arg(v(r, "CENA_ZAKUPU").toString())
                         .arg(v(r, "WARTOSC").toString());
        w.sort();
        return w.join(u' ');
    }

    static inline int prd = 0, zero = 0, drugi = 0, wz = 0;
    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
};

TEST_F(WartoscMagazynu, TrybyMagazynyIData)
{
    struct Przypadek
    {
        const char *nazwa;
        TAppMapa parametry;
        const char *wiersze;
    };
    const QString mgz = QString::number(drugi);
    const Przypadek przypadki[] = {
        {"wartość w magazynie 1", {{"FK_MGZ", "1"}, {"DATE_TO", dzienWrt(12)}}, "8@6=48"},
        {"przed wydaniem", {{"FK_MGZ", "1"}, {"DATE_TO", dzienWrt(11)}}, "10@5=50 10@6=60"},
        {"wszystkie magazyny", {{"FK_MGZ", "0"}, {"DATE_TO", dzienWrt(12)}}, "3@7=21 8@6=48"},
        {"klucz nie liczbą: wszystkie", {{"FK_MGZ", "x"}, {"DATE_TO", dzienWrt(12)}}, "3@7=21 8@6=48"},
        {"drugi magazyn", {{"FK_MGZ", mgz}, {"DATE_TO", dzienWrt(12)}}, "3@7=21"},
        {"stan", {{"FK_MGZ", "1"}, {"DATE_TO", dzienWrt(12)}, {"STAN_MAGAZYNU", "1"}}, "8@="},
        {"stan wszystkich", {{"FK_MGZ", "0"}, {"DATE_TO", dzienWrt(12)}, {"STAN_MAGAZYNU", "1"}}, "11@="},
    };
    for (const Przypadek &p : przypadki) {
        auto l = lista(p.parametry);
        ASSERT_TRUE(l) << p.nazwa;
        EXPECT_EQ(mojeWiersze(*l, prd), QLatin1String(p.wiersze)) << p.nazwa;
        EXPECT_EQ(mojeWiersze(*l, zero), QString()) << p.nazwa;
        const bool stan = p.parametry.count(QStringLiteral("STAN_MAGAZYNU")) > 0;
        for (const char *pole : {"CENA_ZAKUPU", "WARTOSC"})
            EXPECT_EQ(l->tvMain->isColumnVisible(l->ZnajdzKolumne(QLatin1String(pole))), !stan) << p.nazwa << pole;
    }

    // One warehouse at the day: the footers of the whole list (only the test's rows that day).
    auto l = lista({{"FK_MGZ", "1"}, {"DATE_TO", dzienWrt(12)}});
    const double wartoscDnia =
        wartosc(QStringLiteral("SELECT SUM(WARTOSC) FROM V_MGZ_DOKUMENTY_WARTOSC_PRD WHERE FK_MGZ = 1 AND "
                               "KONTROLUJ_STAN = 1 AND DEW_DATA_EWIDENCJI <= '%1'")
                    .arg(dzienWrt(12)))
            .toDouble();
    EXPECT_DOUBLE_EQ(wartoscDnia, 48.0);
    EXPECT_EQ(l->tvMain->footerText(0), QStringLiteral("48,00"));
    EXPECT_EQ(l->tvMain->footerText(1), QStringLiteral("1 pozycji"));
    TAppMapa warunki;
    EXPECT_EQ(l->ExecCmd(QStringLiteral("get_conditions"), &warunki), 0);
    EXPECT_EQ(warunki,
              (TAppMapa{{QStringLiteral("DATA_EWIDENCJI"), vyn::rtl::DateToStr(QDate(2019, 3, 12))},
                        {QStringLiteral("FK_MGZ"), QStringLiteral("1")}}));
    TAppMapa nic;
    EXPECT_EQ(l->ExecCmd(QStringLiteral("inne"), &nic), 0);
    EXPECT_TRUE(nic.empty());
    host->show();
    whs_test::zrzut(l.get(), "mgzwrtlst.png");

    // A later date chosen goes back to today.
    l->dtData->changeValue(QDate::currentDate().addDays(3));
    EXPECT_EQ(l->dtData->value().toDate(), QDate::currentDate());
    auto stan = lista({{"FK_MGZ", "1"}, {"DATE_TO", dzienWrt(12)}, {"STAN_MAGAZYNU", "1"}});
    whs_test::zrzut(stan.get(), "mgzwrtlst_stan.png");
}

TEST_F(WartoscMagazynu, HistoriaIPrawa)
{
    TAppMapa otwarte;
    int okna = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> historia(
        AppIF->ListWindows, IDX("MI_MGZDKM"), [&](bool wybierz, int logika, int sql, TAppMapa *p, QWidget *) {
            ++okna;
            otwarte = *p;
            EXPECT_FALSE(wybierz);
            EXPECT_EQ(logika, -1);
            EXPECT_EQ(sql, IDX("MI_MGZWRT"));
            return 0;
        });
    for (const char *uprawnienia : {"UPR_MGZ", "UPR_MGZ UPR_MGZ_WDN"}) {
        whs_test::prawa(QLatin1String(uprawnienia));
        EXPECT_EQ(lista({{"FK_MGZ", "1"}})->sbHistoria->isHidden(), QLatin1String(uprawnienia) == u"UPR_MGZ");
    }
    // Without the right to every warehouse the picker offers the user's own after "WSZYSTKIE".
    AppData->Uzytkownik()[QStringLiteral("MGZ_DOMYSLNY")] = QStringLiteral("1");
    {
        auto wlasny = lista({{"FK_MGZ", "1"}});
        const auto *c = qobject_cast<const QComboBox *>(wlasny->cbFk_Mgz->inputWidget());
        ASSERT_TRUE(c);
        ASSERT_EQ(c->count(), 2);
        EXPECT_EQ(c->itemText(0).trimmed(), QStringLiteral("WSZYSTKIE"));
        EXPECT_EQ(c->itemText(1).trimmed(), tekst(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1")));
    }
    AppData->Uzytkownik().erase(QStringLiteral("MGZ_DOMYSLNY"));
    whs_test::prawa(QStringLiteral("UPR_MGZ UPR_MGZ_DST UPR_MGZ_WSZ"));
    auto l = lista({{"FK_MGZ", "1"}, {"DATE_TO", dzienWrt(12)}});
    int r = 0;
    while (r < l->tvMain->rowCount() && l->tvMain->value(r, QStringLiteral("tvMainID")).toInt() != prd)
        ++r;
    ASSERT_LT(r, l->tvMain->rowCount());
    l->tvMain->setFocusedRow(r);
    l->sbHistoria->click();
    ASSERT_EQ(okna, 1);
    const QString data = vyn::rtl::DateToStr(QDate(2019, 3, 12));
    EXPECT_EQ(otwarte,
              (TAppMapa{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")},
                        {QStringLiteral("_@FK_VALUE"), QString::number(prd)},
                        {QStringLiteral("_@TITLE"),
                         QStringLiteral(" · HISTORIA DOSTAW I WYDAŃ NA DZIEŃ ") + data + QStringLiteral(" · ")},
                        {QStringLiteral("MGZWRT"), QStringLiteral("1")},
                        {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                        {QStringLiteral("DATA_EWIDENCJI"), data},
                        {QStringLiteral("_@MAIN_INDEX"), QString::number(IDX("MI_MGZDKM"))}}));
    // No rows at all: nothing opens.
    auto pusta = lista({{"FK_MGZ", "1"}, {"DATE_TO", QStringLiteral("1990-01-01")}});
    pusta->sbHistoria->click();
    EXPECT_EQ(okna, 1);
}

TEST_F(WartoscMagazynu, AnalizaPrzychodowIRozchodow)
{
    TvynMap<QString> mapa;
    mapa.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(IDX("MI_MGZWRT")));
    mapa.Ins(QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-3"));
    auto f = std::make_unique<TfmMgzWrtPv>(mapa, TvynMap<QObject *>(), host.get());
    f->AfterCreate();
    f->resize(host->size());
    f->show();
    f->BeforeShow();
    f->OnShow();
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · ANALIZA PRZYCHODÓW I ROZCHODÓW · "));
    EXPECT_EQ(f->DateField, QStringLiteral("DEW_DATA_EWIDENCJI"));
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_FALSE(f->ckDo->isChecked());
    EXPECT_EQ(f->dtOd->date(), QDate::currentDate());
    EXPECT_EQ(f->dtDo->date(), QDate::currentDate());

    const vyn::widgets::PivotEngine *e = f->pvMain->engine();
    const auto numer = [&](const char *nazwa) {
        for (int i = 0; i < e->fieldCount(); ++i)
            if (e->field(i).name == QLatin1String(nazwa))
                return i;
        return -1;
    };
    const struct
    {
        const char *nazwa;
        PivotArea obszar;
        bool widoczne;
        const char *format;
        bool trend;
    } pola[] = {
        {"pvMainDEW_KOD", PivotArea::Row, true, "", false},
        {"pvMainILOSC", PivotArea::Data, true, "# ##0.0000", false},
        {"pvMainILOSC_trend", PivotArea::Data, true, nullptr, true},
        {"pvMainWARTOSC", PivotArea::Data, true, "# ##0.00", false},
        {"pvMainWARTOSC_trend", PivotArea::Data, true, nullptr, true},
        {"pvfCENA_ZAKUPU", PivotArea::Filter, false, "", false},
        {"pvMainGPRUZ_KOD", PivotArea::Filter, false, "", false},
    };
    for (const auto &p : pola) {
        const int n = numer(p.nazwa);
        ASSERT_GE(n, 0) << p.nazwa;
        const vyn::widgets::PivotField &pf = e->field(n);
        EXPECT_EQ(pf.area, p.obszar) << p.nazwa;
        EXPECT_EQ(pf.visible, p.widoczne) << p.nazwa;
        if (p.format) {
            EXPECT_EQ(pf.displayFormat, QLatin1String(p.format)) << p.nazwa;
        }
        EXPECT_EQ(std::count(f->TrendFields.begin(), f->TrendFields.end(), n), p.trend ? 1 : 0) << p.nazwa;
    }
    // Captions from the view record, a trend field's with " - trend".
    EXPECT_EQ(e->field(numer("pvMainILOSC_trend")).caption, e->field(numer("pvMainILOSC")).caption + " - trend");
    EXPECT_TRUE(e->field(numer("pvMainGPRUZ_KOD")).allowedAreas.testFlag(PivotArea::Data));
    EXPECT_FALSE(e->field(numer("pvMainKOD")).allowedAreas.testFlag(PivotArea::Data));
    EXPECT_EQ(f->SortFields.back(), numer("pvMainGPRUZ_KOD"));
    EXPECT_EQ(f->SortByFields, (std::vector<int>{numer("pvMainILOSC"), numer("pvMainWARTOSC")}));
    EXPECT_EQ(f->CountField, QStringLiteral("pvMainDEW_KOD"));
    ASSERT_TRUE(f->FieldSettings[QStringLiteral("pvMainWARTOSC")]);
    EXPECT_EQ(f->FieldSettings[QStringLiteral("pvMainWARTOSC")]->name(), QStringLiteral("cxerKwota"));

    // The data fields of the test's documents (rows by document) sum to the list's figures.
    const QStringList dokumenty =
        tekst(QStringLiteral("SELECT LIST(DISTINCT TRIM(DEW_KOD), '|') FROM V_MGZ_DOKUMENTY_WARTOSC_PRD WHERE ID = %1 "
                             "AND FK_MGZ = 1")
                  .arg(prd))
            .split(u'|');
    ASSERT_EQ(dokumenty.size(), 3);
    const std::vector<int> dane = e->dataFields();
    const auto indeks = [&](const char *nazwa) {
        return static_cast<int>(std::find(dane.begin(), dane.end(), numer(nazwa)) - dane.begin());
    };
    double ilosc = 0, kwota = 0;
    for (const QString &d : dokumenty) {
        const int g = e->findRowGroup({d});
        ASSERT_GE(g, 0) << d.toStdString();
        ilosc += e->cellValue(g, 0, indeks("pvMainILOSC")).toDouble();
        kwota += e->cellValue(g, 0, indeks("pvMainWARTOSC")).toDouble();
    }
    EXPECT_DOUBLE_EQ(ilosc, 8.0);
    EXPECT_DOUBLE_EQ(kwota, 48.0);
    whs_test::zrzut(f.get(), "mgzwrtpv.png");
}

}   // namespace
