// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzDsPv.h"

#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>

namespace {

using vyn::widgets::PivotArea;
using vyn::widgets::PivotVariation;
using vyn::widgets::SummaryKind;

struct PoleAnalizy
{
    const char *nazwa;
    const char *kolumna;
    PivotArea obszar;
    int indeks;
    SummaryKind suma = SummaryKind::Sum;
    PivotVariation zmiana = PivotVariation::None;
    const char *format = "";
    bool trend = false;
};

constexpr const char *kIlosc = "# ##0.0000";
constexpr const char *kKwota = "# ##0.00";

// The fields after the base's date fields, as the analysis opens.
const PoleAnalizy kPola[] = {
    {"pgfDostawca", "KNT_KOD", PivotArea::Row, 0},
    {"pgfIlosc", "ILOSC", PivotArea::Data, 0, SummaryKind::Sum, PivotVariation::None, kIlosc},
    {"pgfIloscTrend", "ILOSC", PivotArea::Data, 1, SummaryKind::Sum, PivotVariation::Percent, kIlosc, true},
    {"pgfCenaZakupu", "CENA_ZAKUPU", PivotArea::Data, 2, SummaryKind::Average, PivotVariation::None, kKwota},
    {"pgfCenaZakupuTrend", "CENA_ZAKUPU", PivotArea::Data, 3, SummaryKind::Average, PivotVariation::Percent, kKwota,
     true},
    {"pgfWartosc", "WARTOSC", PivotArea::Data, 4, SummaryKind::Sum, PivotVariation::None, kKwota},
    {"pgfWartoscTrend", "WARTOSC", PivotArea::Data, 5, SummaryKind::Sum, PivotVariation::Percent, kKwota, true},
    {"pgfAsortyment", "PRD_KOD", PivotArea::Filter, 3},
    {"pgfNazwa", "PRD_NAZWA", PivotArea::Filter, 4},
    {"pgfGrupaMagazynowa", "GPRUZ_KOD", PivotArea::Filter, 5},
    {"pgfGrupaProdukcyjna", "KPR_SYMBOL", PivotArea::Filter, 6},
    {"pgfDokument", "DKM_SYGNATURA", PivotArea::Filter, 7},
    {"pgfSeria", "DEW_SERIA", PivotArea::Filter, 8},
    {"pgfNazwaDostawcy", "KNT_NAZWA", PivotArea::Filter, 9},
};

}   // namespace

TfmDpzDsPv::TfmDpzDsPv(int sqlIndex, int unused, TAppMapa *params, QWidget *owner)
    : TxfmPivot(sqlIndex, unused, params, owner)
{
    setObjectName(QStringLiteral("fmDpzDsPv"));
}

TfmDpzDsPv::TfmDpzDsPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmPivot(std::move(params), std::move(objects), owner)
{
    setObjectName(QStringLiteral("fmDpzDsPv"));
}

TfmDpzDsPv::~TfmDpzDsPv() = default;

void TfmDpzDsPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA ZAKUPÓW · "));
    rdMain->Conditions.insert(
        {QStringLiteral("DEW_STATUS"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("2"), QString(), false, false)});
    DateField = QStringLiteral("DATA_PRZYJECIA");
    using vyn::widgets::PivotAreas;
    vyn::widgets::PivotEngine *e = pvMain->engine();
    e->beginUpdate();
    for (const PoleAnalizy &p : kPola) {
        const int f = pole(QLatin1String(p.nazwa), QLatin1String(p.kolumna), p.obszar, p.indeks);
        e->changeField(f, [&p](vyn::widgets::PivotField &pf) {
            pf.summary = p.suma;
            pf.variation = p.zmiana;
            pf.displayFormat = QLatin1String(p.format);
            if (p.obszar == PivotArea::Data)
                pf.allowedAreas = PivotAreas(PivotArea::Data) | PivotArea::Filter;
        });
        if (p.trend)
            TrendFields.push_back(f);
    }
    e->endUpdate();
    dzisWPustychDatach();
}

void TfmDpzDsPv::BeforeShow()
{
    TxfmPivot::BeforeShow();
    dzisWPustychDatach();
}

void TfmDpzDsPv::dzisWPustychDatach()
{
    for (const auto &[ck, dt] : {std::pair{ckOd, dtOd}, std::pair{ckDo, dtDo}})
        if (!ck->isChecked())
            dt->setDate(QDate::currentDate());
}
