// SPDX-License-Identifier: GPL-3.0-or-later
// The stock-value list and the receipts and issues analysis over documents approved through the
// ledger and valued by the database: value and stock mode at a date, one warehouse or all, the
// zero sums left out, the date kept to today, the history window's parameters and rights, the
// conditions handed to the history, and the analysis's fields and its figures.

#include "WycenaTestSupport.h"
#include "WhsOknoTestSupport.h"

#include "AppIFZastepca.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "FbAttachment.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridTableView.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "TestDatabase.h"
#include "ufmAnalizy.h"
#include "uvynFastReportExport.h"
#include "uvynQuantumGridTools.h"
#include "ufmMgzWrtLst.h"
#include "ufmMgzWrtPv.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QToolButton>

#include <tuple>

#include <gtest/gtest.h>
#include "Screenshots.h"

namespace {

using namespace wycena_test;
using vyn::widgets::PivotArea;

QString dzienWrt(int d)
{
    return QStringLiteral("2019-03-%1").arg(d, 2, 10, QLatin1Char('0'));
}

// A receipt line at its purchase price (as the line logic prices it), approved.
void przyjecieWDniu(int produkt, const char *ilosc, const QString &dzien, const char *cena, int mgz)
{
    const int dew = dokument("PZ", mgz, dzien);
    const int dpz = pozycja(dew, produkt, QLatin1String(ilosc), QLatin1String(cena));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                .arg(QLatin1String(cena))
                .arg(dpz));
    EXPECT_EQ(zatwierdz(dew), 1);
}

void przyjecieWCenie(int produkt, const char *ilosc, int d, const char *cena, int mgz = 1)
{
    przyjecieWDniu(produkt, ilosc, dzienWrt(d), cena, mgz);
}

class WartoscMagazynu : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        whs_test::aplikacja();
        static const bool akcja = IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>())
            && IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
        (void)akcja;
        odNowa();
        // Receipts 10 @ 5.00 and 10 @ 6.00, an issue of 12 valued 10 @ 5.00 + 2 @ 6.00; another
        // warehouse holds 3 @ 7.00; a second product received and issued whole sums to nothing.
        prd = produkt(1);
        zero = produkt(1);
        drugi = whs_test::magazyn(QStringLiteral("J9V-M2"), QStringLiteral("J9V"));
        przyjecieWCenie(prd, "10", 10, "5");
        przyjecieWCenie(prd, "10", 11, "6");
        wz = ruch("WZ", prd, "12", dzienWrt(12));
        przyjecieWCenie(prd, "3", 11, "7", drugi);
        przyjecieWCenie(zero, "4", 10, "2");
        ruch("WZ", zero, "4", dzienWrt(11));
        // The second warehouse issues 1 @ 7.00 on the 13th. A receipt there matched by an invoice of
        // the same value and a draft receipt (of a product not stock-kept) stay out of the
        // receipts-versus-invoices print.
        ruch("WZ", prd, "1", dzienWrt(13), "1", drugi);
        const int bezStanu = produkt(1, 0);
        const int dopasowana = dokument("PZ", drugi, dzienWrt(12));
        pozycja(dopasowana, bezStanu, "2", "4");
        EXPECT_EQ(zatwierdz(dopasowana), 1);
        // Drafts after the valued days: a draft in a day stops its valuation.
        const int faktura = dokument("FZ", drugi, dzienWrt(14));
        pozycja(faktura, bezStanu, "2", "4");
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, 18)")
                    .arg(dopasowana)
                    .arg(faktura));
        pozycja(dokument("PZ", drugi, dzienWrt(14)), bezStanu, "5", "4");
        for (int d = 10; d <= 13; ++d)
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

    // The print's PDF text.
    QString drukuj(const char *wydruk, const char *sql, TAppMapa parametry)
    {
        const QString pdf = katalog.filePath(QStringLiteral("wydruk_%1.pdf").arg(++numer));
        parametry[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
        zmienne.clear();
        EXPECT_GT(AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk)))(
                      0, AppIF->IConst(QLatin1String(sql)), QStringLiteral("Wydruk"), nullptr, &parametry, &zmienne),
                  0);
        // Kept beside the screenshots when asked for.
        vyn::test::keepCopy(pdf, QLatin1String(wydruk) + QStringLiteral(".pdf"));
        return whs_test::pdfText(pdf);
    }

    static inline int prd = 0, zero = 0, drugi = 0, wz = 0;
    QTemporaryDir katalog;
    int numer = 0;
    TAppMapa zmienne;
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
        {"klucz nie liczbą: żaden wiersz", {{"FK_MGZ", "x"}, {"DATE_TO", dzienWrt(12)}}, ""},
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
    EXPECT_EQ(l->tvMain->footerText(1), QStringLiteral("1 pozycja"));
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

TEST_F(WartoscMagazynu, WydrukWartosciMagazynuWOkresie)
{
    const QString mgz = QString::number(drugi);
    // No period: every line of the warehouse, the period of the whole view, no opening value.
    QString pdf = drukuj("PI_MOD", "MI_MGZWRT", {{"MGZ_ID", mgz}});
    const auto dzien = [](const char *funkcja) {
        return vyn::rtl::DateToStr(
            QDate::fromString(tekst(QStringLiteral("SELECT %1(DEW_DATA_EWIDENCJI) FROM V_MGZ_DOKUMENTY_WARTOSC_PRD")
                                        .arg(QLatin1String(funkcja))),
                              Qt::ISODate));
    };
    EXPECT_EQ(zmienne[QStringLiteral("DATA_OD")], dzien("MIN"));
    EXPECT_EQ(zmienne[QStringLiteral("DATA_DO")], dzien("MAX"));
    EXPECT_EQ(zmienne[QStringLiteral("SALDO_POCZ")].toDouble(), 0.0);
    EXPECT_TRUE(pdf.contains(QStringLiteral("PODSUMOWANIE WARTOŚCI MAGAZYNU"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Saldo początkowe (przed %1): 0,00").arg(dzien("MIN"))))
        << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Saldo końcowe na dzień %1: 14,00").arg(dzien("MAX"))))
        << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("14,00"))) << pdf.toStdString();

    // From the 12th: the value before it opens, the issue of the 13th alone in the period.
    pdf = drukuj("PI_MOD", "MI_MGZWRT", {{"MGZ_ID", mgz}, {"DATA_OD", vyn::rtl::DateToStr(QDate(2019, 3, 12))}});
    EXPECT_EQ(zmienne[QStringLiteral("SALDO_POCZ")].toDouble(), 21.0);
    EXPECT_EQ(zmienne[QStringLiteral("DATA_OD-1")], vyn::rtl::DateToStr(QDate(2019, 3, 11)));
    EXPECT_TRUE(pdf.contains(QStringLiteral("21,00"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("-7,00"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("14,00"))) << pdf.toStdString();
    EXPECT_EQ(pdf.count(QStringLiteral("PZ")), 0) << pdf.toStdString();
}

TEST_F(WartoscMagazynu, WydrukRoznicPzFz)
{
    const QString mgz = QString::number(drugi);
    const QString pdf = drukuj("PI_MGZPZFZ", "MI_MGZPZFZ", {{"MGZ_ID", mgz}});
    // Only the approved receipt without its invoice; the period of the approved receipts.
    const QStringList widoczne =
        tekst(QStringLiteral("SELECT LIST(TRIM(KOD_PZ), '|') FROM V_DEW_PZFZ_RZN WHERE MGZ_ID = %1").arg(drugi))
            .split(u'|');
    ASSERT_EQ(widoczne.size(), 3);
    int wypisane = 0;
    for (const QString &kod : widoczne)
        wypisane += pdf.contains(kod) ? 1 : 0;
    EXPECT_EQ(wypisane, 1) << pdf.toStdString();
    EXPECT_EQ(zmienne[QStringLiteral("DATA_OD")], vyn::rtl::DateToStr(QDate(2019, 3, 11)));
    EXPECT_EQ(zmienne[QStringLiteral("DATA_DO")], vyn::rtl::DateToStr(QDate(2019, 3, 11)));
    for (const char *t : {"RAPORT RÓŻNIC WARTOŚCI DOKUMENTÓW PZ I FZ za okres", "Magazyn:", "Dokument PZ",
                          "Dokument FZ", "Sporządził", "Otrzymał"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("21,00"))) << pdf.toStdString();
    // The built-in layout when the group has no template.
    const QString wbudowany = drukuj("PI_MGZPZFZ", "MI_MGZPZFZ", {{"MGZ_ID", mgz}, {"_@WSC_GRUPA", "999"}});
    EXPECT_TRUE(wbudowany.contains(QStringLiteral("Sporządził"))) << wbudowany.toStdString();
}

// The list's rows in both modes equal the plain grouped query over the lines, for products with
// names, a group and codes differing in case, several prices, warehouses and days (a year of their
// own, after the suite's valued days, whose rows every reading here also holds).
TEST_F(WartoscMagazynu, WierszeJakZapytanieGrupowane)
{
    const auto dzien = [](int d) { return QStringLiteral("2020-05-%1").arg(d, 2, 10, QLatin1Char('0')); };
    const int grupa = klucz("G_GPU_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (%1, 'J9S-GRUPA')").arg(grupa));
    const int a = produkt(1), b = produkt(1), c = produkt(1);
    for (const auto &[p, kod, nazwa, gpu] :
         {std::tuple{a, "j9s-a", "'Łożysko kulkowe'", grupa}, std::tuple{b, "J9S-B", "'śruba'", grupa},
          std::tuple{c, "J9S-c", "NULL", 0}})
        wykonaj(
            QStringLiteral(
                "UPDATE PRODUKTY SET KOD = '%1', NAZWA = %2, FK_GPU = COALESCE(NULLIF(%3, 0), FK_GPU) WHERE ID = %4")
                .arg(QLatin1String(kod), QLatin1String(nazwa))
                .arg(gpu)
                .arg(p));
    const int trzeci = whs_test::magazyn(QStringLiteral("J9S-M3"), QStringLiteral("J9S"));
    const auto przyjecie = [&](int p, const char *ilosc, int d, const char *cena, int mgz) {
        przyjecieWDniu(p, ilosc, dzien(d), cena, mgz);
    };
    przyjecie(a, "4", 4, "2.5", 1);
    przyjecie(a, "6", 5, "3", 1);
    przyjecie(a, "5", 5, "2.5", trzeci);
    przyjecie(b, "2", 4, "10.1234", trzeci);
    przyjecie(c, "1.5", 4, "1.25", 1);
    przyjecie(c, "2", 5, "1.25", 1);
    ruch("WZ", a, "3", dzien(6));
    ruch("WZ", b, "2", dzien(6), "1", trzeci);
    ruch("WZ", c, "0.5", dzien(5));
    const int wydanieA = ruch("WZ", a, "1", dzien(6), "1", trzeci);
    // A return of part of an issue after it, and a receipt approved, taken back and deleted.
    zwrot(wydanieA, "1", dzien(7));
    const int usuniety = dokument("PZ", 1, dzien(5));
    pozycja(usuniety, a, QStringLiteral("7"), QStringLiteral("4"));
    ASSERT_EQ(zatwierdz(usuniety), 1);
    ASSERT_GT(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_2TO1(%1)").arg(usuniety)).toInt(), 0);
    ASSERT_GT(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_USUN(%1)").arg(usuniety)).toInt(), 0);

    // "ID|KOD|NAZWA|GPRUZ_KOD|JM_SYMBOL|ILOSC|CENA_ZAKUPU|WARTOSC", numbers to 4 places, sorted.
    const auto liczba = [](const QVariant &v) {
        return v.isNull() || !v.isValid() ? QString() : QString::number(v.toDouble(), 'f', 4);
    };
    const auto wierszeListy = [&](const TfmMgzWrtLst &l) {
        QStringList w;
        const auto v = [&](int r, const char *pole) {
            return l.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(pole));
        };
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            if (l.tvMain->isDataRow(r))
                w << QStringList{v(r, "ID").toString(),
                                 v(r, "KOD").toString().trimmed(),
                                 v(r, "NAZWA").toString(),
                                 v(r, "GPRUZ_KOD").toString().trimmed(),
                                 v(r, "JM_SYMBOL").toString().trimmed(),
                                 liczba(v(r, "ILOSC")),
                                 liczba(v(r, "CENA_ZAKUPU")),
                                 liczba(v(r, "WARTOSC"))}
                         .join(u'|');
        w.sort();
        return w;
    };
    const auto wierszeZapytania = [](bool stan, int mgz, const QString &data) {
        const QString cena = stan ? QStringLiteral("''") : QStringLiteral("CAST(CENA_ZAKUPU AS NUMERIC(18,4))");
        const QString kwota = stan ? QStringLiteral("''") : QStringLiteral("CAST(SUM(WARTOSC) AS NUMERIC(18,4))");
        QStringList w =
            tekst(
                QStringLiteral("SELECT LIST(W, ASCII_CHAR(10)) FROM (SELECT ID || '|' || TRIM(KOD) || '|' || "
                               "COALESCE(NAZWA, '') || '|' || COALESCE(TRIM(GPRUZ_KOD), '') || '|' || TRIM(JM_SYMBOL) "
                               "|| '|' || CAST(SUM(ILOSC) AS NUMERIC(18,4)) || '|' || %1 || '|' || %2 AS W "
                               "FROM V_MGZ_DOKUMENTY_WARTOSC_PRD WHERE KONTROLUJ_STAN = 1 AND "
                               "DEW_DATA_EWIDENCJI <= '%3' AND (%4 = 0 OR FK_MGZ = %4) "
                               "GROUP BY ID, KOD, NAZWA, JM_SYMBOL, %5 FK_GPU, GPRUZ_KOD "
                               "HAVING COALESCE(SUM(ILOSC),0)  <> 0)")
                    .arg(cena, kwota, data)
                    .arg(mgz)
                    .arg(stan ? QString() : QStringLiteral("CENA_ZAKUPU,")))
                .split(u'\n', Qt::SkipEmptyParts);
        w.sort();
        return w;
    };
    // The list reads the kept sums (less the values after its day), before and after they are folded.
    int wierszeTestu = 0;
    for (const bool zlozone : {false, true}) {
        if (zlozone)
            wykonaj(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"));
        for (const bool stan : {false, true})
            for (const int mgz : {0, 1, trzeci})
                for (const int d : {4, 5, 6, 7}) {
                    TAppMapa p{{"FK_MGZ", QString::number(mgz)}, {"DATE_TO", dzien(d)}};
                    if (stan)
                        p[QStringLiteral("STAN_MAGAZYNU")] = QStringLiteral("1");
                    auto l = lista(p);
                    ASSERT_TRUE(l);
                    // Opened on its own order, the code's: product by product from the kept sums.
                    EXPECT_TRUE(l->rdMain->ShowSql().contains(QLatin1String("P_MGZ_WARTOSC_WG_TEKSTU")))
                        << l->rdMain->ShowSql().toStdString();
                    const QStringList oczekiwane = wierszeZapytania(stan, mgz, dzien(d));
                    EXPECT_EQ(wierszeListy(*l), oczekiwane) << zlozone << " " << stan << " " << mgz << " " << d;
                    wierszeTestu +=
                        static_cast<int>(std::count_if(oczekiwane.begin(), oczekiwane.end(), [&](const QString &r) {
                            return r.startsWith(QString::number(a) + u'|') || r.startsWith(QString::number(b) + u'|');
                        }));
                }
    }
    // The readings held the test's products at several prices (a's two in warehouse 1 on the 5th).
    EXPECT_GT(wierszeTestu, 20);
    auto l = lista({{"FK_MGZ", "1"}, {"DATE_TO", dzien(5)}});
    EXPECT_EQ(mojeWiersze(*l, a), QStringLiteral("4@2.5=10 6@3=18"));
    // b issued whole: no stock left in either mode; by price too, as its unvalued issue stands at
    // the price of the batch it took, its receipt's.
    const QString m3 = QString::number(trzeci);
    EXPECT_EQ(mojeWiersze(*lista({{"FK_MGZ", m3}, {"DATE_TO", dzien(6)}, {"STAN_MAGAZYNU", "1"}}), b), QString());
    EXPECT_EQ(mojeWiersze(*lista({{"FK_MGZ", m3}, {"DATE_TO", dzien(6)}}), b), QString());
}

// One reading of the list holds together: its data set reads the snapshot it began before another
// connection re-prices a receipt, folds the sums and commits (read committed would show the new
// price, and a fold committing half-way through the statement could be missed or counted twice).
// Once a reading is whole its snapshot ends (kept, it would hold back the engine's collection of
// old record versions while the list stays open); the next opening and the list's refresh take a
// new one and show the new price.
TEST_F(WartoscMagazynu, OdczytZJednejMigawki)
{
    const QString dzien = QStringLiteral("2021-07-05");
    const int p = produkt(1);
    const int dew = dokument("PZ", 1, dzien);
    const int dpz = pozycja(dew, p, QStringLiteral("4"), QStringLiteral("2.5"));
    pozycja(dew, produkt(1), QStringLiteral("1"), QStringLiteral("1"));   // a second row of the reading
    const auto cena = [&](const char *c) {
        return QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
            .arg(QLatin1String(c))
            .arg(dpz);
    };
    wykonaj(cena("2.5"));
    ASSERT_EQ(zatwierdz(dew), 1);

    auto l = lista({{"FK_MGZ", "1"}, {"DATE_TO", dzien}});
    ASSERT_TRUE(l);
    const vyn::fb::FbTransaction migawka = l->iqMain->transaction();
    EXPECT_EQ(migawka.isolation(), vyn::fb::FbIsolation::Snapshot);
    EXPECT_EQ(mojeWiersze(*l, p), QStringLiteral("4@2.5=10"));
    EXPECT_TRUE(l->iqMain->isFullyFetched());
    EXPECT_FALSE(migawka.isActive());

    // A reading not yet whole (a row a block) keeps its snapshot.
    l->iqMain->setFetchBlockSize(1);
    l->iqMain->close();
    ASSERT_TRUE(l->iqMain->open()) << l->iqMain->lastError().text.toStdString();
    ASSERT_FALSE(l->iqMain->isFullyFetched());
    ASSERT_TRUE(migawka.isActive());
    {
        vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction t2(drugie);
        ASSERT_TRUE(drugie.execute(t2, cena("3"))) << drugie.lastError().text.toStdString();
        ASSERT_TRUE(drugie.execute(t2, QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ")))
            << drugie.lastError().text.toStdString();
        ASSERT_TRUE(t2.commit());
    }
    // The same statement read again in the snapshot begun before the fold, then whole.
    l->iqMain->close();
    ASSERT_TRUE(l->iqMain->open()) << l->iqMain->lastError().text.toStdString();
    l->iqMain->fetchAll();
    EXPECT_EQ(mojeWiersze(*l, p), QStringLiteral("4@2.5=10"));
    EXPECT_FALSE(migawka.isActive());
    // Opened again, directly or by the list's refresh: a new snapshot.
    l->iqMain->close();
    ASSERT_TRUE(l->iqMain->open()) << l->iqMain->lastError().text.toStdString();
    l->iqMain->fetchAll();
    EXPECT_EQ(mojeWiersze(*l, p), QStringLiteral("4@3=12"));
    l->iqMain->setFetchBlockSize(256);
    wykonaj(cena("2.5"));
    wykonaj(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"));
    l->rdMain->DoRefresh(0);
    EXPECT_EQ(mojeWiersze(*l, p), QStringLiteral("4@2.5=10"));
    EXPECT_FALSE(migawka.isActive());
}

// The list's order is the grid's (its query opens in the grid's own code order, and the server
// would group every line again for another sort): ties go by product, then price, in the last
// key's direction. The list
// frame's server order over the list's grouped statement (as a grouped list that keeps its query's
// ordering on sorts groups not all read yet) gives the same rows in the same order: over products
// whose names differ by case or only by Polish letters, share a name, or have none, with several
// prices each and equal quantities, in both modes.
TEST_F(WartoscMagazynu, SortowanieNaSerwerzeJakWKliencie)
{
    const auto dzien = [](int d) { return QStringLiteral("2021-06-%1").arg(d, 2, 10, QLatin1Char('0')); };
    const struct
    {
        const char *nazwa;
        std::vector<std::pair<const char *, const char *>> przyjecia;   // quantity, price
    } produkty[] = {
        {"'Łódź'", {{"2", "3"}, {"2", "2"}}},
        {"'łódź'", {{"2", "2"}}},
        {"NULL", {{"1", "4"}, {"2", "1"}}},
        {"'Ćma'", {{"5", "5"}}},
        {"'cma'", {{"5", "5"}}},
        {"'Łódź'", {{"1", "7"}}},
        {"'Ąka'", {{"2", "2"}, {"3", "9"}}},
        {"'akwen'", {{"2", "2"}}},
        {"'Źdźbło'", {{"4", "0.5"}}},
        {"'zupa'", {{"2", "3"}, {"2", "6"}}},
    };
    int d = 1;
    for (const auto &p : produkty) {
        const int id = produkt(1);
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET NAZWA = %1 WHERE ID = %2").arg(QString::fromUtf8(p.nazwa)).arg(id));
        for (const auto &[ilosc, cena] : p.przyjecia)
            przyjecieWDniu(id, ilosc, dzien(d++), cena, 1);
    }
    // The rows as "product@price:quantity=value", in the order shown.
    const auto kolejnosc = [](const TfmMgzWrtLst &l) {
        QStringList w;
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            if (l.tvMain->isDataRow(r))
                w << l.tvMain->value(r, QStringLiteral("tvMainID")).toString() + u'@'
                        + l.tvMain->value(r, QStringLiteral("tvMainCENA_ZAKUPU")).toString() + u':'
                        + l.tvMain->value(r, QStringLiteral("tvMainILOSC")).toString() + u'='
                        + l.tvMain->value(r, QStringLiteral("tvMainWARTOSC")).toString();
        return w;
    };
    // The list's own server sorts (by a product text or a figure alone) read its procedures; the
    // others are the framework's order over the grouped statement, forced here with SortData. In one
    // warehouse and in all of them (the kept sums of warehouse 0).
    const struct
    {
        bool stan;
        std::vector<std::pair<const char *, Qt::SortOrder>> klucze;
        const char *serwer;
        const char *procedura;   // nullptr: the grouped statement
    } przypadki[] = {
        {false, {{"NAZWA", Qt::AscendingOrder}}, "UPPER(NAZWA), ID, CENA_ZAKUPU", "P_MGZ_WARTOSC_WG_TEKSTU"},
        {false,
         {{"NAZWA", Qt::DescendingOrder}},
         "UPPER(NAZWA) DESC, ID DESC, CENA_ZAKUPU DESC",
         "P_MGZ_WARTOSC_WG_TEKSTU"},
        {false,
         {{"KOD", Qt::DescendingOrder}},
         "UPPER(KOD) DESC, ID DESC, CENA_ZAKUPU DESC",
         "P_MGZ_WARTOSC_WG_TEKSTU"},
        {false, {{"KOD", Qt::AscendingOrder}}, "UPPER(KOD), ID, CENA_ZAKUPU", "P_MGZ_WARTOSC_WG_TEKSTU"},
        {false, {{"ILOSC", Qt::DescendingOrder}}, "ILOSC DESC, ID DESC, CENA_ZAKUPU DESC", "P_MGZ_WARTOSC_WG_LICZBY"},
        {false,
         {{"WARTOSC", Qt::AscendingOrder}, {"NAZWA", Qt::DescendingOrder}},
         "WARTOSC, UPPER(NAZWA) DESC, ID DESC, CENA_ZAKUPU DESC",
         nullptr},
        {false, {{"CENA_ZAKUPU", Qt::AscendingOrder}}, "CENA_ZAKUPU, ID", "P_MGZ_WARTOSC_WG_LICZBY"},
        {false, {{"CENA_ZAKUPU", Qt::DescendingOrder}}, "CENA_ZAKUPU DESC, ID DESC", "P_MGZ_WARTOSC_WG_LICZBY"},
        {false, {{"ILOSC", Qt::AscendingOrder}}, "ILOSC, ID, CENA_ZAKUPU", "P_MGZ_WARTOSC_WG_LICZBY"},
        {false,
         {{"WARTOSC", Qt::DescendingOrder}},
         "WARTOSC DESC, ID DESC, CENA_ZAKUPU DESC",
         "P_MGZ_WARTOSC_WG_LICZBY"},
        {false, {{"WARTOSC", Qt::AscendingOrder}}, "WARTOSC, ID, CENA_ZAKUPU", "P_MGZ_WARTOSC_WG_LICZBY"},
        {false, {{"ID", Qt::DescendingOrder}}, "ID DESC, CENA_ZAKUPU DESC", nullptr},
        {true, {{"NAZWA", Qt::DescendingOrder}}, "UPPER(NAZWA) DESC, ID DESC", "P_MGZ_WARTOSC_WG_TEKSTU"},
        {true, {{"NAZWA", Qt::AscendingOrder}}, "UPPER(NAZWA), ID", "P_MGZ_WARTOSC_WG_TEKSTU"},
        {true, {{"ILOSC", Qt::AscendingOrder}}, "ILOSC, ID", "P_MGZ_WARTOSC_WG_LICZBY"},
        {true, {{"ILOSC", Qt::DescendingOrder}}, "ILOSC DESC, ID DESC", "P_MGZ_WARTOSC_WG_LICZBY"},
    };
    for (const char *magazyn : {"1", "0"})
        for (const auto &p : przypadki) {
            SCOPED_TRACE(QStringLiteral("%1 in warehouse %2")
                             .arg(QLatin1String(p.serwer), QLatin1String(magazyn))
                             .toStdString());
            TAppMapa parametry{{"FK_MGZ", magazyn}, {"DATE_TO", dzien(28)}};
            if (p.stan)
                parametry[QStringLiteral("STAN_MAGAZYNU")] = QStringLiteral("1");
            auto klient = lista(parametry);
            auto serwer = lista(parametry);
            ASSERT_TRUE(klient && serwer);
            std::vector<vyn::widgets::SortKey> klucze;
            for (const auto &[pole, kierunek] : p.klucze)
                klucze.push_back({klient->ZnajdzKolumne(QLatin1String(pole)), kierunek});
            ASSERT_TRUE(klient->tvMain->last());
            klient->tvMain->setSortKeys(klucze);
            EXPECT_FALSE(klient->tvMain->isSortedOnServer()) << "every group read: the grid sorts";
            EXPECT_FALSE(klient->rdMain->SortData) << "the list leaves its order to the grid";
            if (!p.procedura)
                serwer->rdMain->SortData = true;
            serwer->iqMain->setFetchBlockSize(3);
            serwer->Refresh(-1);
            ASSERT_EQ(serwer->tvMain->rowCount(), 3) << "the first block";
            serwer->tvMain->setSortKeys(klucze);
            EXPECT_TRUE(serwer->tvMain->isSortedOnServer());
            EXPECT_EQ(serwer->rdMain->GridOrderFields, QLatin1String(p.serwer));
            EXPECT_EQ(serwer->tvMain->rowCount(), 3) << "the first block of the new order";
            for (const char *procedura : {"P_MGZ_WARTOSC_WG_TEKSTU", "P_MGZ_WARTOSC_WG_LICZBY"})
                EXPECT_EQ(serwer->rdMain->ShowSql().contains(QLatin1String(procedura)),
                          p.procedura && qstrcmp(p.procedura, procedura) == 0)
                    << procedura;
            ASSERT_TRUE(serwer->tvMain->last());
            const QStringList oczekiwane = kolejnosc(*klient);
            EXPECT_GE(oczekiwane.size(), p.stan ? 10 : 14) << "the test's rows at least";
            EXPECT_EQ(kolejnosc(*serwer), oczekiwane);
            if (qstrcmp(p.serwer, "WARTOSC DESC, ID DESC, CENA_ZAKUPU DESC") == 0 && qstrcmp(magazyn, "1") == 0)
                whs_test::zrzut(serwer.get(), "mgzwrtlst_wartosc_malejaco.png");
            if (p.procedura) {
                // A condition the procedure does not serve: the grouped statement keeps the server order.
                serwer->rdMain->SecondOrderField = QStringLiteral("_@ WHERE KOD IS NOT NULL");
                serwer->Refresh(-1);
                EXPECT_FALSE(serwer->rdMain->ShowSql().contains(QLatin1String(p.procedura)));
                EXPECT_TRUE(serwer->rdMain->ShowSql().endsWith(QLatin1String(" ORDER BY ") + QLatin1String(p.serwer)));
                ASSERT_TRUE(serwer->tvMain->last());
                EXPECT_EQ(kolejnosc(*serwer), oczekiwane);
                serwer->rdMain->SecondOrderField.clear();
            }
            // Sorted again by the grid over every row (by code first, then back), the same order.
            serwer->tvMain->setSortKeys({{serwer->ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
            serwer->tvMain->setSortKeys(klucze);
            EXPECT_FALSE(serwer->tvMain->isSortedOnServer());
            EXPECT_EQ(kolejnosc(*serwer), oczekiwane);
        }
}

// The analyses catalogue of the main window opens the list in both modes and the pivot in tabs,
// and the receipts-versus-invoices print for the picked warehouse.
TEST_F(WartoscMagazynu, KatalogAnalizOtwieraListyPivotIWydruk)
{
    whs_test::prawa(QStringLiteral("UPR_MGZ UPR_MGZ_DST UPR_MGZ_WSZ UPR_MGZ_STN_RPR"));
    const whs_test::PolaczenieZaOknem polaczenie;
    TfrMain okno;
    okno.resize(1200, 700);
    whs_test::kontrolerZakladek(okno);
    TAppMapa drukowane;
    const TPrintOpener wlasciwy = AppIF->Prints.Val(IDX("PI_MGZPZFZ"));
    Zastepca<decltype(AppIF->Prints), TPrintOpener> druk(
        AppIF->Prints, IDX("PI_MGZPZFZ"),
        [&](int id, int indeks, const QString &tytul, QWidget *owner, TAppMapa *p, TAppMapa *z) {
            drukowane = *p;
            (*p)[QStringLiteral("_@EXPORT_FILE_NAME")] = katalog.filePath(QStringLiteral("katalog.pdf"));
            return wlasciwy(id, indeks, tytul, owner, p, z);
        });
    auto katalogAnaliz = std::make_unique<TfmAnalizy>(TvynMap<QString>(), TvynMap<QObject *>(), nullptr);
    katalogAnaliz->AfterCreate();
    katalogAnaliz->BeforeShow();
    katalogAnaliz->Magazyny->ChangeId(drugi);
    const auto uruchom = [&](int wpis) {
        katalogAnaliz->tlAnalizy->clearSelection();
        for (QTreeWidgetItemIterator it(katalogAnaliz->tlAnalizy); *it; ++it)
            if ((*it)->text(TfmAnalizy::tlclId).toInt() == wpis) {
                katalogAnaliz->tlAnalizy->setCurrentItem(*it);
                (*it)->setSelected(true);
                katalogAnaliz->Generuj();
                return true;
            }
        return false;
    };
    const struct
    {
        int wpis;
        const char *tytul;
        bool stan;
    } listy[] = {{23, " · WARTOŚĆ MAGAZYNU NA DZIEŃ · ", false}, {24, " · STAN MAGAZYNU NA DZIEŃ · ", true}};
    for (const auto &l : listy) {
        ASSERT_TRUE(uruchom(l.wpis)) << l.wpis;
        auto *lista = okno.cxPageControl1->currentWidget()->findChild<TfmMgzWrtLst *>();
        ASSERT_NE(lista, nullptr) << l.wpis;
        EXPECT_EQ(lista->getTitle(), QString::fromUtf8(l.tytul));
        EXPECT_EQ(lista->TrybStanu(), l.stan);
        EXPECT_EQ(lista->Magazyn(), drugi);
        EXPECT_FALSE(mojeWiersze(*lista, prd).isEmpty()) << l.wpis;
    }
    ASSERT_TRUE(uruchom(22));
    EXPECT_NE(okno.cxPageControl1->currentWidget()->findChild<TfmMgzWrtPv *>(), nullptr);
    EXPECT_EQ(okno.cxPageControl1->count(), 3);
    whs_test::zrzut(&okno, "whs_katalog_wartosc.png");

    ASSERT_TRUE(uruchom(28));
    EXPECT_EQ(drukowane[QStringLiteral("MGZ_ID")], QString::number(drugi));
    EXPECT_TRUE(whs_test::pdfText(katalog.filePath(QStringLiteral("katalog.pdf")))
                    .contains(QStringLiteral("RAPORT RÓŻNIC WARTOŚCI DOKUMENTÓW PZ I FZ")));
}

}   // namespace
