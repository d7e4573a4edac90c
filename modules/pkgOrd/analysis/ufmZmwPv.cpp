// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZmwPv.h"

#include "EditItem.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <map>

namespace {

namespace w = vyn::widgets;
using w::PivotArea;
using w::PivotAreas;

// Where a field may stand: a dimension across, down or in the filter; a measure in the data or the
// filter area; any field anywhere.
enum class Obszary { Wymiar, Miara, Dowolne };

struct PoleZamowien
{
    const char *nazwa;
    const char *kolumna;
    PivotArea obszar;
    int indeks;
    Obszary dozwolone;
    const char *format = "";
    const char *podpis = "";   // a change field's own caption
    const char *edytor = "";   // the data module's item the cells show through
};

constexpr const char *kKwota = "# ##0.00";
constexpr auto F = PivotArea::Filter;
constexpr auto D = PivotArea::Data;
constexpr auto Wym = Obszary::Wymiar;
constexpr auto Mia = Obszary::Miara;

// The fields after the base's date fields, as the analysis opens.
const PoleZamowien kPola[] = {
    {"pvfPRD_KOD", "PRD_KOD", PivotArea::Row, 0, Wym},
    {"pvfKNT_KOD", "KNT_KOD", F, 3, Wym},
    {"pvfKNT_GRUPA", "KNT_GRUPA", F, 4, Wym},
    {"pvfKNT_WOJEWODZTWO", "KNT_WOJEWODZTWO", F, 5, Wym},
    {"pvfGPR_KOD", "GPR_KOD", F, 6, Wym},
    {"pvfRDZ_KOD", "RDZ_KOD", F, 7, Wym},
    {"pvfREL_KOD", "REL_KOD", F, 8, Wym},
    {"pvfRCP_KOD", "RCP_KOD", F, 9, Wym},
    {"pvfKNT_NAZWA", "KNT_NAZWA", F, 10, Wym},
    {"pvfGPRUZ_KOD", "GPRUZ_KOD", F, 11, Wym},
    {"pvMainDEW_NUMER", "DEW_NUMER", F, 12, Wym},
    {"pvMainDEW_NUMER_OBCY", "DEW_NUMER_OBCY", F, 13, Wym},
    {"pvMainILOSC_ZREALIZOWANA", "ILOSC_ZREALIZOWANA", F, 14, Mia},
    {"pvMainWART_NETTO_ZREALIZOWANA_PLN", "WART_NETTO_ZREALIZOWANA_PLN", F, 15, Mia, kKwota},
    {"pvMainILOSC_NIEZREALIZOWANA", "ILOSC_NIEZREALIZOWANA", F, 16, Mia},
    {"pvMainWART_NETTO_NIEZREALIZOWANA_PLN", "WART_NETTO_NIEZREALIZOWANA_PLN", F, 17, Mia, kKwota},
    {"pvfPRD_TYP", "PRD_TYP", F, 18, Obszary::Dowolne, "", "", "cxerPrdTyp"},
    {"pvfPRD_NAZWA", "PRD_NAZWA", F, 19, Obszary::Dowolne},
    {"pvfPRD_OPIS", "PRD_OPIS", F, 20, Obszary::Dowolne},
    {"pvfILOSC", "ILOSC", D, 0, Mia},
    {"pvfILOSC_trend", "ILOSC", D, 1, Mia, "", "Ilość - zmiana"},
    {"pvfWARTOSC_NETTO_PLN", "WARTOSC_NETTO_PLN", D, 2, Mia, kKwota},
    {"pvfWARTOSC_NETTO_PLN_trend", "WARTOSC_NETTO_PLN", D, 3, Mia, kKwota, "Wartość netto - zmiana"},
};

const char *const kTrendy[] = {"pvfWARTOSC_NETTO_PLN_trend", "pvfILOSC_trend"};
// Offered by the sort list after the date fields, in this order.
const char *const kSortowane[] = {"pvfPRD_KOD",   "pvfPRD_TYP",         "pvfKNT_KOD", "pvfKNT_NAZWA",
                                  "pvfKNT_GRUPA", "pvfKNT_WOJEWODZTWO", "pvfGPR_KOD", "pvfGPRUZ_KOD",
                                  "pvfRDZ_KOD",   "pvfREL_KOD",         "pvfRCP_KOD"};
constexpr const char *kIlosc = "pvfILOSC";
constexpr const char *kNetto = "pvfWARTOSC_NETTO_PLN";

PivotAreas dozwolone(Obszary o)
{
    switch (o) {
    case Obszary::Wymiar: return PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter;
    case Obszary::Miara: return PivotAreas(PivotArea::Data) | PivotArea::Filter;
    case Obszary::Dowolne: break;
    }
    return PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter | PivotArea::Data;
}

}   // namespace

TfmZmwPv::TfmZmwPv(int sqlIndex, int unused, TAppMapa *params, QWidget *owner)
    : TxfmPivot(sqlIndex, unused, params, owner)
{
    setObjectName(QStringLiteral("fmZmwPv"));
}

TfmZmwPv::TfmZmwPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmPivot(std::move(params), std::move(objects), owner)
{
    setObjectName(QStringLiteral("fmZmwPv"));
}

TfmZmwPv::~TfmZmwPv() = default;

void TfmZmwPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA ZAMÓWIEŃ · "));
    DateField = QStringLiteral("DEW_DATA_WYSTAWIENIA");
    // Approved orders only.
    rdMain->Conditions.insert(
        {QStringLiteral("DEW_STATUS"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("2"), QString(), false, false)});
    dodajPola();
    const w::EditRepository &edytory = TAppRepozytoria::cxerMain();
    FieldSettings[QLatin1String(kIlosc)] = edytory.get(QStringLiteral("cxerIloscCalkowita"));
    FieldSettings[QLatin1String(kNetto)] = edytory.get(QStringLiteral("cxerKwota"));
    CountField = QStringLiteral("pvfPRD_KOD");
    SumFields.push_back(QLatin1String(kIlosc));
    SumFields.push_back(QLatin1String(kNetto));
    for (const auto &[ck, dt] : {std::pair{ckOd, dtOd}, std::pair{ckDo, dtDo}})
        if (!ck->isChecked())
            dt->setDate(QDate::currentDate());
}

void TfmZmwPv::dodajPola()
{
    const w::EditRepository &edytory = TAppRepozytoria::cxerMain();
    w::PivotEngine *e = pvMain->engine();
    e->beginUpdate();
    std::map<QString, int> numery;
    for (const PoleZamowien &p : kPola) {
        const int f = pole(QLatin1String(p.nazwa), QLatin1String(p.kolumna), p.obszar, p.indeks);
        numery[QLatin1String(p.nazwa)] = f;
        e->changeField(f, [&](w::PivotField &pf) {
            pf.allowedAreas = dozwolone(p.dozwolone);
            pf.displayFormat = QLatin1String(p.format);
            if (*p.podpis) {
                pf.caption = QString::fromUtf8(p.podpis);
                pf.variation = w::PivotVariation::Percent;
            }
            if (*p.edytor)
                pf.repositoryItem = edytory.get(QLatin1String(p.edytor));
        });
    }
    e->endUpdate();
    for (const char *t : kTrendy)
        TrendFields.push_back(numery.at(QLatin1String(t)));
    for (const char *s : kSortowane)
        SortFields.push_back(numery.at(QLatin1String(s)));
    for (const char *s : {kIlosc, kNetto})
        SortByFields.push_back(numery.at(QLatin1String(s)));
}
