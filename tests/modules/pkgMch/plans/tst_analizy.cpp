// SPDX-License-Identifier: GPL-3.0-or-later
// The activity plan pivot and the three maintenance analyses over a database of their own: plan rows,
// downtimes of repair orders, work times, cost rows and an issue document written directly; the
// pivots offscreen, the plan's dialog and print replaced by stand-ins that record their calls.

#include "KosztyTestSupport.h"
#include "PlanTestSupport.h"

#include "Convert.h"
#include "GridTableView.h"
#include "PivotGrid.h"
#include "uAppInterface.h"
#include "uMchPivot.h"
#include "ufmMszAnalizyPv.h"
#include "ufmMszCzasyPv.h"
#include "ufmMszKosztyPv.h"
#include "ufmMszPlanPv.h"
#include "uvynDbControls2.h"
#include "uvynDevExpressPl.h"
#include "uxDateTimeManager.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QToolButton>
#include <tuple>
#include "Screenshots.h"

namespace {

using namespace koszty_test;
using namespace vyn::widgets;

// A frame that counts its refreshes.
template <class T>
class Liczacy : public T
{
public:
    using T::T;
    void Refresh(int mode) override
    {
        ++odswiezenia;
        T::Refresh(mode);
    }
    int odswiezenia = 0;
};

// The key of the period row of that number (the pivots select periods by key).
int kluczOkresu(int numer)
{
    return ile(QStringLiteral("SELECT ID FROM PRZEDZIALY_CZASOWE WHERE NUMER = %1").arg(numer));
}

// A pivot frame made as its creator makes it, placed in a shown window; the opener's params and
// its SQL identifier.
template <class T>
std::unique_ptr<T> otworz(QWidget &okno, const char *sql, TAppMapa params = {})
{
    TvynMap<QString> mapa;
    params[QStringLiteral("_@SQL_INDEX")] = QString::number(vyn::ident::find(sql)->number);
    for (const auto &[k, v] : params)
        mapa.Ins(k, v);
    auto f = std::make_unique<T>(mapa, TvynMap<QObject *>(), &okno);
    f->AfterCreate();
    f->setParent(&okno);
    f->resize(okno.size());
    f->show();
    f->BeforeShow();
    f->OnShow();
    return f;
}

void obraz(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

// The index among the data fields of the field of that column.
int miara(const TxfmPivot &f, const char *kolumna)
{
    const PivotEngine *e = f.pvMain->engine();
    const std::vector<int> dane = e->dataFields();
    for (size_t i = 0; i < dane.size(); ++i)
        if (e->field(dane[i]).fieldName == QLatin1String(kolumna))
            return int(i);
    return -1;
}

// The shown text of a data cell; "?" when the cell is not shown.
QString pokazany(const TxfmPivot &f, const PivotCell &c)
{
    const QPoint p = f.pvMain->tablePosition(c);
    return p.x() < 0 ? QStringLiteral("?") : f.pvMain->shownText(p.y(), p.x());
}

QString sqlZnacznik(const QDateTime &t)
{
    return QStringLiteral("TIMESTAMP '") + t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\'';
}

int grupaMaszyn(const QString &nazwa)
{
    return dodaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (%1, '") + nazwa + QStringLiteral("')"),
                 "G_GMS_ID");
}

int grupaDzialan(const QString &nazwa)
{
    return dodaj(QStringLiteral("INSERT INTO GRUPY_DZIALAN (ID, NAZWA) VALUES (%1, '") + nazwa + QStringLiteral("')"),
                 "G_GDZ_ID");
}

class Analizy : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        logika_test::aplikacja();
        TvynDevExpressPl::QuantumGridTranslate();   // the grid's Polish texts, as the main window sets them
    }
    void SetUp() override
    {
        okno.resize(1100, 640);
        okno.show();
    }

    QWidget okno;
};

// ---- the activity plan pivot ----

struct WierszPlanu
{
    const char *grupa;
    const char *grupaDzialan;
    QDate dzien;
    int minuty;
};

class PlanPivot : public Analizy
{
protected:
    static void SetUpTestSuite()
    {
        Analizy::SetUpTestSuite();
        const int y = QDate::currentDate().year();
        wiersze = {
            {"Prasy", "Smarowanie", QDate(y, 1, 5), 60},  {"Prasy", "Smarowanie", QDate(y, 1, 7), 30},
            {"Prasy", "Przeglądy", QDate(y, 3, 3), 15},   {"Piece", "Przeglądy", QDate(y, 3, 2), 45},
            {"Piece", "Przeglądy", QDate(y, 12, 31), 20}, {"Piece", "Przeglądy", QDate(y - 1, 6, 1), 100},
        };
        std::map<QString, int> grupy, grupyDzialan;
        for (const WierszPlanu &w : wiersze) {
            const QString g = tekst(w.grupa), gd = tekst(w.grupaDzialan);
            if (!grupy.count(g))
                grupy[g] = grupaMaszyn(g);
            if (!grupyDzialan.count(gd))
                grupyDzialan[gd] = grupaDzialan(gd);
            const int msz = obiekt(QStringLiteral("PLAN-") + QString::number(nowyKlucz("G_MSZ_ID")));
            wykonaj(QStringLiteral("UPDATE MASZYNY SET FK_GMS = %1 WHERE ID = %2").arg(grupy[g]).arg(msz));
            const int dzl = plan_test::dzialanie({QStringLiteral("PLAN-DZL-") + QString::number(msz)});
            wykonaj(
                QStringLiteral("UPDATE DZIALANIA SET FK_DZL_GDZ = %1 WHERE ID = %2").arg(grupyDzialan[gd]).arg(dzl));
            wykonaj(QStringLiteral(
                        "INSERT INTO DZIALANIA_PLAN (ID, FK_DPL_MSZ, FK_DPL_DZL, DATA_PLANOWANA, CZAS_PLANOWANY) "
                        "VALUES (%1, %2, %3, %4, %5)")
                        .arg(nowyKlucz("G_DPL_ID"))
                        .arg(msz)
                        .arg(dzl)
                        .arg(plan_test::sqlData(w.dzien))
                        .arg(w.minuty));
        }
    }

    std::unique_ptr<Liczacy<TfmMszPlanPv>> plan(TAppMapa params = {})
    {
        if (!params.count(QStringLiteral("PCZ_NUMER")))
            params[QStringLiteral("PCZ_NUMER")] = QString::number(kluczOkresu(4));
        return otworz<Liczacy<TfmMszPlanPv>>(okno, "MI_DPL", params);
    }

    static inline std::vector<WierszPlanu> wiersze;
};

// Opened on the period row numbered 4 the dates are the whole current year; the boxes follow the
// opener's DATE_FROM and DATE_TO (none here: unticked, every row). Choosing period 4 ticks both; the
// cells are then the planned minutes by object group, activity group, year and week of that year.
TEST_F(PlanPivot, OpensOnTheWholeYearWithCellsSummingThePlannedMinutes)
{
    auto f = plan();
    const int y = QDate::currentDate().year();
    EXPECT_EQ(f->PeriodCombo->GetId(), kluczOkresu(4));
    EXPECT_EQ(f->dtOd->date(), QDate(y, 1, 1));
    EXPECT_EQ(f->dtDo->date(), QDate(y, 12, 31));
    EXPECT_FALSE(f->ckOd->isChecked() || f->ckDo->isChecked());
    EXPECT_EQ(f->pvMain->engine()->sourceRowCount(), int(wiersze.size()));
    f->cbPczPropertiesChange();
    EXPECT_TRUE(f->ckOd->isChecked());
    EXPECT_TRUE(f->ckDo->isChecked());
    EXPECT_EQ(f->dtOd->date(), QDate(y, 1, 1));
    EXPECT_EQ(f->dtDo->date(), QDate(y, 12, 31));
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · PLAN CZYNNOŚCI · "));

    const PivotEngine *e = f->pvMain->engine();
    std::map<std::tuple<QString, QString, int, int>, int> oczekiwane;
    int razem = 0;
    for (const WierszPlanu &w : wiersze)
        if (w.dzien.year() == y) {
            oczekiwane[{tekst(w.grupa), tekst(w.grupaDzialan), y, TxfmPivot::WeekGroupValue(w.dzien)}] += w.minuty;
            razem += w.minuty;
        }
    ASSERT_EQ(e->sourceRowCount(), 5);
    for (const auto &[klucz, minuty] : oczekiwane) {
        const auto &[g, gd, rok, tydzien] = klucz;
        const int wiersz = e->findRowGroup({g, gd});
        const int kolumna = e->findColumnGroup({rok, tydzien});
        ASSERT_GE(wiersz, 0);
        ASSERT_GE(kolumna, 0);
        EXPECT_EQ(e->cellValue(wiersz, kolumna, 0).toInt(), minuty) << g.toStdString() << " " << tydzien;
    }
    EXPECT_EQ(e->cellValue(e->rowRoot().id, e->columnRoot().id, 0).toInt(), razem);
    // The week groups start collapsed under their year; the filter-area fields stay visible.
    const int rok = e->findColumnGroup({y});
    EXPECT_FALSE(f->pvMain->isExpanded(PivotAxis::Columns, rok));
    EXPECT_TRUE(f->pvMain->isExpanded(PivotAxis::Rows, e->findRowGroup({tekst("Prasy")})));
    for (const char *kolumna : {"DZL_KOD", "MSZ_KOD", "LMS_KOD"})
        EXPECT_TRUE(e->field(f->GetPvFieldByName(QLatin1String(kolumna))).visible) << kolumna;
    EXPECT_FALSE(e->field(f->GetPvFieldByName(QStringLiteral("ID"))).visible);
    obraz(&okno, "plan-czynnosci-pivot");
}

// Period 2 is this week Monday to Sunday; the item numbered 0 removes both limits and refreshes
// once; the rows then include the previous year's.
TEST_F(PlanPivot, PeriodsAreWholePeriodsAndTheEmptyOneRemovesTheLimits)
{
    auto f = plan();
    const QDate dzis = QDate::currentDate();
    const QDate poniedzialek = dzis.addDays(1 - dzis.dayOfWeek());
    f->PeriodCombo->ChangeId(kluczOkresu(2));
    f->odswiezenia = 0;
    f->cbPczPropertiesChange();
    EXPECT_EQ(f->dtOd->date(), poniedzialek);
    EXPECT_EQ(f->dtDo->date(), poniedzialek.addDays(6));
    EXPECT_EQ(f->odswiezenia, 1);

    f->PeriodCombo->ChangeId(kluczOkresu(0));
    f->odswiezenia = 0;
    f->cbPczPropertiesChange();
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_FALSE(f->ckDo->isChecked());
    EXPECT_EQ(f->odswiezenia, 1);
    EXPECT_EQ(f->pvMain->engine()->sourceRowCount(), int(wiersze.size()));
}

// "Planuj" with the period dialog cancelled still refreshes; "Drukuj" passes the ticked bounds only
// to the print of the work to do.
TEST_F(PlanPivot, PlanujRefreshesAfterACancelledDialogAndDrukujPassesTheTickedBounds)
{
    auto f = plan();
    const int dlg = IDX("DI_DPL");
    const auto dialog = AppIF->Dialogs.Val(dlg);
    int otwarcia = 0;
    AppIF->Dialogs.InsOvr(dlg, [&otwarcia](TAppMapa *, TAppMapa *, QWidget *) {
        ++otwarcia;
        return 0;
    });
    f->odswiezenia = 0;
    f->sbPlanuj->click();
    AppIF->Dialogs.InsOvr(dlg, dialog);
    EXPECT_EQ(otwarcia, 1);
    EXPECT_EQ(f->odswiezenia, 1);
    EXPECT_EQ(f->sbPlanuj->text(), QStringLiteral("Planuj"));

    drukCzynnosciZGranicami(f->ckOd, f->dtOd, f->ckDo, f->dtDo, f->sbDrukujCzynnosci);
}

// The details strip's "Edytuj" shows the keys of the selected detail rows; its add and delete
// buttons are hidden.
TEST_F(PlanPivot, EdytujShowsTheSelectedDetailKeys)
{
    auto f = plan();
    const PivotEngine *e = f->pvMain->engine();
    EXPECT_TRUE(f->paDetails->isVisible());
    EXPECT_FALSE(f->sbDodaj->isVisible());
    EXPECT_FALSE(f->sbUsun->isVisible());
    f->Szczegoly();
    f->RefreshDetail({e->findRowGroup({tekst("Prasy")}), e->columnRoot().id, 0});
    ASSERT_EQ(f->tvMain->rowCount(), 3);
    f->tvMain->selectRow(0, false);
    f->tvMain->selectRow(2, true);
    const QString klucze = f->GetDetailsIds();
    EXPECT_EQ(klucze.split(u',').size(), 2);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    f->sbEdytuj->click();
    EXPECT_EQ(komunikaty.lastText(), klucze);
}

// ---- reliability per week ----

struct Awarie
{
    const char *obiekt;
    QDate poniedzialek;
    std::vector<int> minuty;
};

// Two objects over three weeks of 2026 (weeks 10 to 12); an object-week not listed had no failure.
const Awarie kAwarie[] = {
    {"AN-A", QDate(2026, 3, 2), {60, 30}},
    {"AN-A", QDate(2026, 3, 16), {120}},
    {"AN-B", QDate(2026, 3, 9), {45}},
};

class Niezawodnosc : public Analizy
{
protected:
    static void SetUpTestSuite()
    {
        Analizy::SetUpTestSuite();
        std::map<QString, int> obiekty;
        for (const Awarie &a : kAwarie) {
            const QString kod = QLatin1String(a.obiekt);
            if (!obiekty.count(kod))
                obiekty[kod] = obiekt(kod);
            const int naprawa = zlecenie(obiekty[kod], 0);
            QDateTime od(a.poniedzialek.addDays(1), QTime(8, 0));
            for (int m : a.minuty) {
                wykonaj(QStringLiteral("INSERT INTO SERWIS_PRZESTOJE (ID, FK_SPS_SRW, DATA_OD, DATA_DO, RZECZYWISTY) "
                                       "VALUES (%1, %2, %3, %4, 1)")
                            .arg(nowyKlucz("G_SPS_ID"))
                            .arg(naprawa)
                            .arg(sqlZnacznik(od), sqlZnacznik(od.addSecs(60 * m))));
                od = od.addDays(1);
            }
        }
    }
};

// Each object-week's cells are the stated figures: downtime D, work time 10080 - D, failures N,
// failure rate 100 D / 10080, MTTR D / N, MTTF W / N, MTBF (W + D) / N; a week without failures has
// empty cells. The ratios' totals are blank while the three sums total. Every week shows whatever
// period the opener passes.
TEST_F(Niezawodnosc, CellsFollowTheDefinitionsAndRatioTotalsAreBlank)
{
    const QString dzis = vyn::rtl::DateToStr(QDate::currentDate());
    auto f = otworz<TfmMszAnalizyPv>(
        okno, "MI_MSZANL_TYDZIEN",
        {{"PCZ_NUMER", QString::number(kluczOkresu(1))}, {"DATE_FROM", dzis}, {"DATE_TO", dzis}});
    const PivotEngine *e = f->pvMain->engine();
    EXPECT_EQ(e->sourceRowCount(), int(std::size(kAwarie)));
    const int praca = miara(*f, "CZAS_PRACY"), przestoj = miara(*f, "CZAS_PRZESTOJU"),
              ilosc = miara(*f, "ILOSC_ZDARZEN");
    const int wsp = miara(*f, "WSP_AWARYJNOSCI"), mttr = miara(*f, "MTTR"), mttf = miara(*f, "MTTF"),
              mtbf = miara(*f, "MTBF");
    ASSERT_EQ(e->dataFields().size(), 7u);
    // The seven measures cannot be filtered; the objects can.
    for (int d : e->dataFields())
        EXPECT_FALSE(e->field(d).allowFilter) << e->field(d).fieldName.toStdString();
    ASSERT_FALSE(e->areaFields(PivotArea::Row).empty());
    EXPECT_TRUE(e->field(e->areaFields(PivotArea::Row).front()).allowFilter);

    int sumaD = 0, sumaW = 0, sumaN = 0;
    for (const char *kod : {"AN-A", "AN-B"})
        for (const QDate &tydzien : {QDate(2026, 3, 2), QDate(2026, 3, 9), QDate(2026, 3, 16)}) {
            const int r = e->findRowGroup({QLatin1String(kod)});
            const int k = e->findColumnGroup({2026, TxfmPivot::WeekGroupValue(tydzien)});
            ASSERT_GE(r, 0);
            ASSERT_GE(k, 0);
            const auto wartosc = [&](int d) { return e->cellValue(r, k, d); };
            const Awarie *a = nullptr;
            for (const Awarie &x : kAwarie)
                if (qstrcmp(x.obiekt, kod) == 0 && x.poniedzialek == tydzien)
                    a = &x;
            const std::string gdzie = std::string(kod) + " " + tydzien.toString(Qt::ISODate).toStdString();
            if (!a) {
                for (int d : {praca, przestoj, ilosc, wsp, mttr, mttf, mtbf})
                    EXPECT_TRUE(wartosc(d).isNull()) << gdzie;
                continue;
            }
            int D = 0;
            for (int m : a->minuty)
                D += m;
            const int N = int(a->minuty.size()), W = 10080 - D;
            sumaD += D;
            sumaW += W;
            sumaN += N;
            EXPECT_EQ(wartosc(przestoj).toInt(), D) << gdzie;
            EXPECT_EQ(wartosc(praca).toInt(), W) << gdzie;
            EXPECT_EQ(wartosc(ilosc).toInt(), N) << gdzie;
            EXPECT_NEAR(wartosc(wsp).toDouble(), 100.0 * D / 10080, 1e-9) << gdzie;
            EXPECT_NEAR(wartosc(mttr).toDouble(), double(D) / N, 1e-9) << gdzie;
            EXPECT_NEAR(wartosc(mttf).toDouble(), double(W) / N, 1e-9) << gdzie;
            EXPECT_NEAR(wartosc(mtbf).toDouble(), double(W + D) / N, 1e-9) << gdzie;
        }
    const int wiersz = e->rowRoot().id, kolumna = e->columnRoot().id;
    EXPECT_EQ(e->cellValue(wiersz, kolumna, przestoj).toInt(), sumaD);
    EXPECT_EQ(pokazany(*f, {wiersz, kolumna, praca}), e->cellText(wiersz, kolumna, praca));
    EXPECT_EQ(e->cellValue(wiersz, kolumna, praca).toInt(), sumaW);
    EXPECT_EQ(e->cellValue(wiersz, kolumna, ilosc).toInt(), sumaN);
    for (int d : {wsp, mttr, mttf, mtbf})
        EXPECT_EQ(pokazany(*f, {wiersz, kolumna, d}), QString()) << d;
    // The weeks of 2026 start collapsed (a collapsed year is a total too); opened, a data cell shows
    // its ratio.
    const int rok = e->findColumnGroup({2026});
    EXPECT_FALSE(f->pvMain->isExpanded(PivotAxis::Columns, rok));
    EXPECT_EQ(pokazany(*f, {e->findRowGroup({QStringLiteral("AN-A")}), rok, mttr}), QString());
    f->pvMain->setExpanded(PivotAxis::Columns, rok, true);
    obraz(&okno, "analiza-obiektow-tygodnie");
    const PivotCell komorka{e->findRowGroup({QStringLiteral("AN-A")}), e->findColumnGroup({2026, 10}), mttr};
    EXPECT_EQ(pokazany(*f, komorka), e->cellText(komorka.rowGroup, komorka.columnGroup, mttr));
    EXPECT_FALSE(pokazany(*f, komorka).isEmpty());

    EXPECT_EQ(f->sbFilters->parentWidget(), f->paFiltry);
    EXPECT_FALSE(f->paFilters->isVisible());
    EXPECT_TRUE(f->paFiltry->isVisible());
}

// The view itself gives the stated figures for one object-week; a ratio whose divisor is 0 would
// be NULL (the body guards it), so the query never fails.
TEST_F(Niezawodnosc, ViewRowsCarryTheStatedFigures)
{
    EXPECT_EQ(
        wiersz(QStringLiteral("SELECT CAST(CZAS_PRZESTOJU AS INTEGER) || '|' || CAST(CZAS_PRACY AS INTEGER) || '|' "
                              "|| CAST(ILOSC_ZDARZEN AS INTEGER) || '|' || CAST(MTTR AS INTEGER) || '|' "
                              "|| CAST(MTTF AS INTEGER) || '|' || CAST(MTBF AS INTEGER) || '|' "
                              "|| CAST(WSP_AWARYJNOSCI * 1000 AS INTEGER) "
                              "FROM V_MSZ_ANALIZY_TYGODNIE WHERE MSZ_KOD = 'AN-A' AND DATA_OKRES = DATE '2026-03-02'")),
        QStringLiteral("90|9990|2|45|4995|5040|893"));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_MSZ_ANALIZY_TYGODNIE WHERE MTTR IS NULL OR MTBF IS NULL")), 0);
}

// The source of "Analiza kosztów i przestojów": an executed order with a downtime of 90 minutes
// (and a planned one of 30), cost rows of 150,50 actual and 100 planned, an activity costing 250
// (planned, as the order's print counts it), 45 minutes of work at 60 an hour (an automatic actual
// cost of 45,00) shows those figures; an open order is not in it.
TEST_F(Analizy, KosztyIPrzestojeWykonanegoZlecenia)
{
    const Zlecenie wykonane = noweZlecenie(QStringLiteral("AN-KP"));
    const Zlecenie otwarte = noweZlecenie(QStringLiteral("AN-KP-O"));
    const auto przestoj = [](int zlecenie, const char *od, const char *doCzasu, int rzeczywisty) {
        dodaj(
            QStringLiteral("INSERT INTO SERWIS_PRZESTOJE (ID, FK_SPS_SRW, DATA_OD, DATA_DO, RZECZYWISTY) VALUES (%1, ")
                + QString::number(zlecenie) + QStringLiteral(", ") + znacznik(od) + QStringLiteral(", ")
                + znacznik(doCzasu) + QStringLiteral(", ") + QString::number(rzeczywisty) + u')',
            "G_SPS_ID");
    };
    for (const Zlecenie &z : {wykonane, otwarte}) {
        przestoj(z.id, "08:00:00", "09:30:00", 1);
        przestoj(z.id, "10:00:00", "10:30:00", 0);
        koszt(z.id, QStringLiteral("150.50"), 1);
        koszt(z.id, QStringLiteral("100"), 0);
    }
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET KOSZT = 250 WHERE ID = (SELECT FK_SDZ_DZL FROM SERWIS_DZIALANIA "
                           "WHERE ID = %1)")
                .arg(wykonane.czynnosc));
    czasPracy(QString::number(wykonane.id), wykonane.czynnosc,
              pracownikZeStawka(QStringLiteral("AN-KP-P"), QStringLiteral("60")), 45);
    wykonaj(
        QStringLiteral("UPDATE SERWIS SET STATUS = 2, DATA_WYKONANIA = TIMESTAMP '2026-05-04 12:00:00' WHERE ID = %1")
            .arg(wykonane.id));
    EXPECT_EQ(
        wiersz(QStringLiteral("SELECT MSZ_KOD || '|' || SRW_PRZESTOJ || '|' || SRW_PRZESTOJ_PLANOWANY || '|' || "
                              "CAST(KOSZT AS NUMERIC(18,2)) || '|' || CAST(KOSZT_PLANOWANY AS NUMERIC(18,2)) || '|' || "
                              "SRW_CZAS_RZECZYWISTY || '|' || SRW_ILOSC || '|' || SRW_DATA_WYKONANIA "
                              "FROM V_MASZYNY_ANALIZA WHERE ID = %1")
                   .arg(wykonane.id)),
        QStringLiteral("AN-KP|90|30|195.50|350.00|45|1|2026-05-04"));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY_ANALIZA WHERE ID = %1").arg(otwarte.id)), 0);
    // The other analyses of this database sum every time and cost row: these go again.
    const QString zlecenia = QStringLiteral("(%1, %2)").arg(wykonane.id).arg(otwarte.id);
    for (const char *usun :
         {"DELETE FROM SERWIS_CZASY WHERE FK_SCS_SRW IN ", "DELETE FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SRW IN ",
          "DELETE FROM SERWIS_PRZESTOJE WHERE FK_SPS_SRW IN "})
        wykonaj(QLatin1String(usun) + zlecenia);
}

// ---- titles and additional fields ----

// Each frame shows its default title unless the opener gives one; renamed additional fields
// caption their pivot fields.
TEST_F(Analizy, TitlesAndAdditionalFieldCaptions)
{
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET DOD_MSZ_NAZWA_1 = 'Kolor', DOD_MSZ_NAZWA_2 = NULL, "
                           "DOD_MSZ_NAZWA_5 = 'Piętro'"));
    const struct
    {
        const char *sql;
        const char *tytul;
        std::function<std::unique_ptr<TxfmPivot>(QWidget &, const char *, TAppMapa)> otworz;
    } ramki[] = {
        {"MI_DPL", " · PLAN CZYNNOŚCI · ",
         [](QWidget &o, const char *s, TAppMapa p) {
             return std::unique_ptr<TxfmPivot>(otworz<TfmMszPlanPv>(o, s, p));
         }},
        {"MI_MSZANL_TYDZIEN", " · ANALIZA OBIEKTÓW · ",
         [](QWidget &o, const char *s, TAppMapa p) {
             return std::unique_ptr<TxfmPivot>(otworz<TfmMszAnalizyPv>(o, s, p));
         }},
        {"MI_MASZYNY_ANALIZA_CZASOW", " · ANALIZA CZASÓW PRACY · ",
         [](QWidget &o, const char *s, TAppMapa p) {
             return std::unique_ptr<TxfmPivot>(otworz<TfmMszCzasyPv>(o, s, p));
         }},
        {"MI_MASZYNY_ANALIZA_KOSZTOW", " · ANALIZA KOSZTÓW · ",
         [](QWidget &o, const char *s, TAppMapa p) {
             return std::unique_ptr<TxfmPivot>(otworz<TfmMszKosztyPv>(o, s, p));
         }},
    };
    for (const auto &r : ramki) {
        auto f = r.otworz(okno, r.sql, {});
        EXPECT_EQ(f->getTitle(), tekst(r.tytul)) << r.sql;
        auto g = r.otworz(okno, r.sql, {{"TITLE", "Moja analiza"}});
        EXPECT_EQ(g->getTitle(), QStringLiteral("Moja analiza")) << r.sql;
        const PivotEngine *e = f->pvMain->engine();
        const int dod1 = f->GetPvFieldByName(QStringLiteral("DOD_MSZ_1"));
        if (dod1 < 0)
            continue;   // the plan has no additional fields
        EXPECT_EQ(e->field(dod1).caption, QStringLiteral("Kolor")) << r.sql;
        EXPECT_EQ(e->field(f->GetPvFieldByName(QStringLiteral("DOD_MSZ_2"))).caption, QString()) << r.sql;
        EXPECT_EQ(e->field(f->GetPvFieldByName(QStringLiteral("DOD_MSZ_5"))).caption, tekst("Piętro")) << r.sql;
        // An unnamed one is neither shown nor offered (no blank header); a named one is.
        const PivotField &pusty = e->field(f->GetPvFieldByName(QStringLiteral("DOD_MSZ_2")));
        EXPECT_FALSE(pusty.visible) << r.sql;
        EXPECT_FALSE(pusty.allowedAreas) << r.sql;
        EXPECT_TRUE(e->field(dod1).allowedAreas) << r.sql;
    }
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET DOD_MSZ_NAZWA_1 = NULL, DOD_MSZ_NAZWA_5 = NULL"));
}

// ---- work times and costs ----

class CzasyIKoszty : public Analizy
{
protected:
    static void SetUpTestSuite()
    {
        Analizy::SetUpTestSuite();
        const QDate dzis = QDate::currentDate();
        const QDate dni[] = {QDate(dzis.year(), dzis.month(), 1), QDate(dzis.year(), dzis.month(), dzis.daysInMonth()),
                             QDate(dzis.year(), dzis.month(), 1).addDays(-3)};
        const int prc = pracownik(QStringLiteral("CK-PRC"));
        for (const QDate &d : dni) {
            const Zlecenie z = noweZlecenie(QStringLiteral("CK-") + d.toString(QStringLiteral("MMdd")));
            wykonaj(QStringLiteral("UPDATE SERWIS SET DATA_WYKONANIA = %1 WHERE ID = %2")
                        .arg(plan_test::sqlData(d))
                        .arg(z.id));
            czasPracy(QString::number(z.id), z.czynnosc, prc, 25, sqlZnacznik(QDateTime(d, QTime(9, 0))));
            koszt(z.id, QStringLiteral("12.5"), 1);
        }
        // A cost row that came from a line of an issue document names that document.
        const Zlecenie z = noweZlecenie(QStringLiteral("CK-RW"));
        wykonaj(QStringLiteral("UPDATE SERWIS SET DATA_WYKONANIA = %1 WHERE ID = %2")
                    .arg(plan_test::sqlData(dni[0]))
                    .arg(z.id));
        wykonaj(QStringLiteral(
            "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA) "
            "SELECT 9801, 'RW/CK', ID, 1, 1, 1, CURRENT_DATE FROM DOKUMENTY WHERE KOD = 'RW'"));
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, CZESC) VALUES (9802, 'CK-CZ', 'Pasek', 1)"));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) "
                               "VALUES (9803, 9801, 9802, 1, 'CK-CZ', 1, 1)"));
        wykonaj(QStringLiteral("UPDATE SERWIS_SZCZEGOLY SET FK_SSZ_DPZ = 9803, FK_SSZ_PRD = 9802 WHERE ID = %1")
                    .arg(koszt(z.id, QStringLiteral("4"), 1, 0, 1)));
    }
};

// A frame of the table opened counting its refreshes.
template <class T>
std::unique_ptr<Liczacy<T>> analiza(QWidget &okno, const char *sql, TAppMapa params)
{
    return otworz<Liczacy<T>>(okno, sql, std::move(params));
}

// The date groupings and the period filter use DATA (times) and DATA_WYKONANIA (costs); a period
// fills both dates and ticks both boxes (this month to its last day) and requeries once; period 7
// gives the pivot base's dates; the empty period unticks both boxes and keeps the dates.
TEST_F(CzasyIKoszty, PeriodsFillTheDatesOfTheirDateColumn)
{
    const QDate dzis = QDate::currentDate();
    const QDate pierwszy(dzis.year(), dzis.month(), 1), ostatni(dzis.year(), dzis.month(), dzis.daysInMonth());
    const auto sprawdz = [&](auto f, const char *sql, const char *kolumna) {
        const PivotEngine *e = f->pvMain->engine();
        const QString opis = QLatin1String(sql);
        for (int pole : {f->pvMainFieldData_Rok, f->pvMainFieldData_Kwartal, f->pvMainFieldData_Miesiac,
                         f->pvMainFieldData_Tydzien, f->pvMainFieldData_Dzien})
            EXPECT_EQ(e->field(pole).fieldName, QLatin1String(kolumna)) << sql;
        EXPECT_EQ(f->DateField, QLatin1String(kolumna));
        EXPECT_TRUE(f->paDetails->isVisible()) << sql;

        f->PeriodCombo->ChangeId(kluczOkresu(3));
        f->odswiezenia = 0;
        f->cbPczPropertiesChange();
        EXPECT_EQ(f->odswiezenia, 1) << sql;
        EXPECT_TRUE(f->ckOd->isChecked() && f->ckDo->isChecked()) << sql;
        EXPECT_EQ(f->dtOd->date(), pierwszy) << sql;
        EXPECT_EQ(f->dtDo->date(), ostatni) << sql;
        const QString widok = opis == u"MI_MASZYNY_ANALIZA_CZASOW" ? QStringLiteral("V_MASZYNY_ANALIZA_CZASOW")
                                                                   : QStringLiteral("V_MASZYNY_ANALIZA_KOSZTOW");
        EXPECT_EQ(
            e->sourceRowCount(),
            ile(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 BETWEEN %3 AND %4")
                    .arg(widok, QLatin1String(kolumna), plan_test::sqlData(pierwszy), plan_test::sqlData(ostatni))))
            << sql;
        EXPECT_GE(e->sourceRowCount(), 2) << sql;   // the last day of the month is in

        QDate od7, do7;
        f->TxfmPivot::DatyOkresu(7, od7, do7);
        f->PeriodCombo->ChangeId(kluczOkresu(7));
        f->cbPczPropertiesChange();
        EXPECT_TRUE(od7.isValid() && do7.isValid() && od7.year() > 2000) << sql;
        EXPECT_EQ(f->dtOd->date(), od7) << sql;
        EXPECT_EQ(f->dtDo->date(), do7) << sql;

        f->PeriodCombo->ChangeId(kluczOkresu(0));
        f->odswiezenia = 0;
        f->cbPczPropertiesChange();
        EXPECT_EQ(f->odswiezenia, 1) << sql;
        EXPECT_FALSE(f->ckOd->isChecked() || f->ckDo->isChecked()) << sql;
        EXPECT_EQ(f->dtOd->date(), od7) << sql;
        EXPECT_EQ(f->dtDo->date(), do7) << sql;
        EXPECT_EQ(e->sourceRowCount(), ile(QStringLiteral("SELECT COUNT(*) FROM %1").arg(widok))) << sql;
    };
    sprawdz(analiza<TfmMszCzasyPv>(okno, "MI_MASZYNY_ANALIZA_CZASOW", {}), "MI_MASZYNY_ANALIZA_CZASOW", "DATA");
    sprawdz(analiza<TfmMszKosztyPv>(okno, "MI_MASZYNY_ANALIZA_KOSZTOW", {}), "MI_MASZYNY_ANALIZA_KOSZTOW",
            "DATA_WYKONANIA");
}

// The layouts: the times by object and employee against the order type with the minutes summed;
// the costs by order type, object kind, object and employee against the cost kind.
TEST_F(CzasyIKoszty, LayoutsSumMinutesAndCosts)
{
    auto czasy =
        analiza<TfmMszCzasyPv>(okno, "MI_MASZYNY_ANALIZA_CZASOW", {{"PCZ_NUMER", QString::number(kluczOkresu(0))}});
    const PivotEngine *e = czasy->pvMain->engine();
    EXPECT_EQ(e->rowFields(),
              (std::vector<int>{czasy->GetPvFieldByName(QStringLiteral("MSZ_KOD")),
                                czasy->GetPvFieldByName(QStringLiteral("PRC_KOD"))}));
    EXPECT_EQ(e->cellValue(e->rowRoot().id, e->columnRoot().id, 0).toInt(), 3 * 25);
    auto koszty =
        analiza<TfmMszKosztyPv>(okno, "MI_MASZYNY_ANALIZA_KOSZTOW", {{"PCZ_NUMER", QString::number(kluczOkresu(0))}});
    const PivotEngine *k = koszty->pvMain->engine();
    EXPECT_EQ(k->rowFields().size(), 4u);
    EXPECT_EQ(k->columnFields(), (std::vector<int>{koszty->GetPvFieldByName(QStringLiteral("SST_KOD"))}));
    EXPECT_NEAR(k->cellValue(k->rowRoot().id, k->findColumnGroup({QStringLiteral("INNE")}), 0).toDouble(), 3 * 12.5,
                1e-9);
    // The issue document of a cost row's line is a field of its own.
    const QVariantList dokumenty = k->fieldValues(koszty->GetPvFieldByName(QStringLiteral("DEW_KOD")));
    EXPECT_TRUE(dokumenty.contains(QVariant(QStringLiteral("RW/CK")))) << dokumenty.size();
    // Listed-only fields are offered, hidden ones are not.
    EXPECT_TRUE(bool(k->field(koszty->GetPvFieldByName(QStringLiteral("PRD_NAZWA"))).allowedAreas));
    EXPECT_FALSE(k->field(koszty->GetPvFieldByName(QStringLiteral("PRD_NAZWA"))).visible);
}

}   // namespace
