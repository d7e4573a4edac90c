// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMgzWrtPv.h"

#include "EditItem.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>

namespace {

namespace w = vyn::widgets;
using w::PivotArea;
using w::PivotVariation;

struct PoleWartosci
{
    const char *nazwa;
    const char *kolumna;
    PivotArea obszar;
    int indeks;
    const char *format = "";
    bool trend = false;
    bool sortowane = false;   // offered in the sort list
    const char *edytor = nullptr;
};

constexpr const char *kIloscPv = "# ##0.0000";
constexpr const char *kKwotaPv = "# ##0.00";

// The fields after the base's date fields; "available" ones wait hidden in the filter area. The
// base captions every field from the view record, a trend field with " - trend".
const PoleWartosci kPolaWartosci[] = {
    {"pvMainDEW_KOD", "DEW_KOD", PivotArea::Row, 0, "", false, true},
    {"pvMainILOSC", "ILOSC", PivotArea::Data, 0, kIloscPv},
    {"pvMainILOSC_trend", "ILOSC", PivotArea::Data, 1, kIloscPv, true},
    {"pvMainWARTOSC", "WARTOSC", PivotArea::Data, 2, kKwotaPv, false, false, "cxerCena_Zakupu"},
    {"pvMainWARTOSC_trend", "WARTOSC", PivotArea::Data, 3, kKwotaPv, true},
    {"pvMainDKM_SYGNATURA", "DKM_SYGNATURA", PivotArea::Filter, 3, "", false, true},
    {"pvfDKM_KIERUNEK_TEXT", "DKM_KIERUNEK_TEXT", PivotArea::Filter, 4, "", false, true},
    {"pvMainDEW_SERIA", "DEW_SERIA", PivotArea::Filter, 5, "", false, true},
    {"pvMainDEW_KNT_KOD", "DEW_KNT_KOD", PivotArea::Filter, 6, "", false, true},
    {"pvMainKOD", "KOD", PivotArea::Filter, 7, "", false, true},
    {"pvMainNAZWA", "NAZWA", PivotArea::Filter, 8, "", false, true},
    {"pvMainOPIS", "OPIS", PivotArea::Filter, 9, "", false, true},
    {"pvMainJM_SYMBOL", "JM_SYMBOL", PivotArea::Filter, 10, "", false, true},
    {"pvMainGPRUZ_KOD", "GPRUZ_KOD", PivotArea::Filter, 11},
    {"pvMainMGZ_KOD", "MGZ_KOD", PivotArea::Filter, 12, "", false, true},
    {"pvMainMGZ_SYGNATURA", "MGZ_SYGNATURA", PivotArea::Filter, 13, "", false, true},
    {"pvfZUZYCIE_DO_PRODUKCJI", "ZUZYCIE_DO_PRODUKCJI", PivotArea::Filter, 14},
    {"pvfTYP_ASORTYMENTU", "ASORTYMENT_RODZAJ", PivotArea::Filter, 15, "", false, true},
    {"pvfCENA_ZAKUPU", "CENA_ZAKUPU", PivotArea::Filter, 16, "", false, true, "cxerCena_Zakupu"},
};

// The sort list's order after the date fields: the group code last.
constexpr const char *kGrupaPv = "pvMainGPRUZ_KOD";

}   // namespace

TfmMgzWrtPv::TfmMgzWrtPv(int sqlIndex, int unused, TAppMapa *params, QWidget *owner)
    : TxfmPivot(sqlIndex, unused, params, owner)
{
    setObjectName(QStringLiteral("fmMgzWrtPv"));
}

TfmMgzWrtPv::TfmMgzWrtPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmPivot(std::move(params), std::move(objects), owner)
{
    setObjectName(QStringLiteral("fmMgzWrtPv"));
}

void TfmMgzWrtPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    if (!ParametryRamki.Exs(QStringLiteral("TITLE")))
        ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA PRZYCHODÓW I ROZCHODÓW · "));
    DateField = QStringLiteral("DEW_DATA_EWIDENCJI");
    const w::EditRepository &edytory = TAppRepozytoria::cxerMain();
    w::PivotEngine *e = pvMain->engine();
    e->beginUpdate();
    int grupa = -1;
    for (const PoleWartosci &p : kPolaWartosci) {
        const int f = pole(QLatin1String(p.nazwa), QLatin1String(p.kolumna), p.obszar, p.indeks);
        e->changeField(f, [&](w::PivotField &pf) {
            pf.displayFormat = QLatin1String(p.format);
            if (p.trend)
                pf.variation = PivotVariation::Percent;
            if (p.edytor)
                pf.repositoryItem = edytory.get(QLatin1String(p.edytor));
            if (p.obszar == PivotArea::Data)
                pf.allowedAreas = w::PivotAreas(PivotArea::Data) | PivotArea::Filter;
            else if (p.nazwa != std::string_view(kGrupaPv))
                pf.allowedAreas = w::PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter;
            if (p.obszar == PivotArea::Filter)
                pf.visible = false;
        });
        if (p.trend)
            TrendFields.push_back(f);
        if (p.sortowane)
            SortFields.push_back(f);
        if (p.nazwa == std::string_view(kGrupaPv))
            grupa = f;
        if (p.nazwa == std::string_view("pvMainILOSC") || p.nazwa == std::string_view("pvMainWARTOSC"))
            SortByFields.push_back(f);
    }
    SortFields.push_back(grupa);
    e->endUpdate();
    FieldSettings[QStringLiteral("pvMainILOSC")] = edytory.get(QStringLiteral("cxerIlosc"));
    FieldSettings[QStringLiteral("pvMainWARTOSC")] = edytory.get(QStringLiteral("cxerKwota"));
    CountField = QStringLiteral("pvMainDEW_KOD");
    SumFields = {QStringLiteral("pvMainILOSC"), QStringLiteral("pvMainWARTOSC")};
    dzisWPustychDatach();
}

void TfmMgzWrtPv::BeforeShow()
{
    TxfmPivot::BeforeShow();
    dzisWPustychDatach();
}

void TfmMgzWrtPv::dzisWPustychDatach()
{
    for (const auto &[ck, dt] : {std::pair{ckOd, dtOd}, std::pair{ckDo, dtDo}})
        if (!ck->isChecked())
            dt->setDate(QDate::currentDate());
}
