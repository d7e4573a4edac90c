// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSprPv.h"

#include "EditItem.h"
#include "uLogCommon.h"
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
using w::PivotAreas;

enum class Obszary { Wszystkie, Naglowki, Dane };

struct PoleSprzedazy
{
    const char *nazwa;
    const char *kolumna;
    PivotArea obszar;
    int indeks;
    Obszary dozwolone;
    const char *format = "";
    bool trend = false;
};

constexpr const char *kIlosc = "# ##0.0000";
constexpr const char *kKwota = "# ##0.00";
constexpr const char *kProcent = "# ##0.00' %'";
constexpr auto F = PivotArea::Filter;
constexpr auto W = Obszary::Wszystkie;
constexpr auto N = Obszary::Naglowki;

// The fields after the base's date fields, as the analysis opens.
const PoleSprzedazy kPola[] = {
    {"pvfDKM_SYGNATURA", "DKM_SYGNATURA", PivotArea::Row, 0, W},
    {"pvfKNT_KOD", "KNT_KOD", F, 3, W},
    {"pvfKNT_KRAJ", "KNT_KRAJ", F, 4, N},
    {"pvfKNT_WOJEWODZTWO", "KNT_WOJEWODZTWO", F, 5, N},
    {"pvfKNT_REGION", "KNT_REGION", F, 6, N},
    {"pvfKNT_GRUPA", "KNT_GRUPA", F, 7, N},
    {"pvfKNT2_KOD", "KNT2_KOD", F, 8, W},
    {"pvfKNT2_KRAJ", "KNT2_KRAJ", F, 9, N},
    {"pvfKNT2_WOJEWODZTWO", "KNT2_WOJEWODZTWO", F, 10, N},
    {"pvfKNT2_REGION", "KNT2_REGION", F, 11, N},
    {"pvfKNT2_GRUPA", "KNT2_GRUPA", F, 12, N},
    {"pvfSZP_NAZWA", "SZP_NAZWA", F, 13, W},
    {"pvfKSJ_KOD", "KSJ_KOD", F, 14, W},
    {"pvfPLJ_NALICZONO_PUNKTY_TEXT", "PLJ_NALICZONO_PUNKTY_TEXT", F, 15, N},
    {"pvfGPRUZ_KOD", "GPRUZ_KOD", F, 16, N},
    {"pvfPRD_KOD", "PRD_KOD", F, 17, N},
    {"pvfPRD_NAZWA", "PRD_NAZWA", F, 18, N},
    {"pvfPRD_TYP", "PRD_TYP", F, 19, N},
    {"pvfKNT_NAZWA", "KNT_NAZWA", F, 20, W},
    {"pvfKNT2_NAZWA", "KNT2_NAZWA", F, 21, W},
    {"pvfILOSC", "DPZ_ILOSC", F, 22, Obszary::Dane, kIlosc},
    {"pvfJM_BAZOWA", "DPZ_JM_BAZOWA_KOD", F, 23, N},
    {"pvfWARTOSC_NETTO", "WARTOSC_NETTO", PivotArea::Data, 0, Obszary::Dane, kKwota},
    {"pvfWARTOSC_NETTO_trend", "WARTOSC_NETTO", PivotArea::Data, 1, Obszary::Dane, kProcent, true},
    {"pvfWARTOSC_BRUTTO", "WARTOSC_BRUTTO", PivotArea::Data, 2, Obszary::Dane, kKwota},
    {"pvfWARTOSC_BRUTTO_trend", "WARTOSC_BRUTTO", PivotArea::Data, 3, Obszary::Dane, kKwota, true},
};

// Offered by the sort list after the date fields, in this order.
const char *const kSortowane[] = {
    "pvfPRD_KOD",
    "pvfPRD_NAZWA",
    "pvfPRD_TYP",
    "pvfDKM_SYGNATURA",
    "pvfKNT_KOD",
    "pvfKNT_NAZWA",
    "pvfKNT_KRAJ",
    "pvfKNT_WOJEWODZTWO",
    "pvfKNT_REGION",
    "pvfKNT_GRUPA",
    "pvfKNT2_KOD",
    "pvfKNT2_NAZWA",
    "pvfKNT2_KRAJ",
    "pvfKNT2_WOJEWODZTWO",
    "pvfKNT2_REGION",
    "pvfKNT2_GRUPA",
    "pvfPLJ_NALICZONO_PUNKTY_TEXT",
    "pvfSZP_NAZWA",
    "pvfKSJ_KOD",
    "pvfGPRUZ_KOD",
    "pvfJM_BAZOWA",
};

constexpr const char *kNetto = "pvfWARTOSC_NETTO";
constexpr const char *kBrutto = "pvfWARTOSC_BRUTTO";

PivotAreas dozwolone(Obszary o)
{
    switch (o) {
    case Obszary::Wszystkie:
        return PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter | PivotArea::Data;
    case Obszary::Naglowki: return PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter;
    case Obszary::Dane: break;
    }
    return PivotAreas(PivotArea::Data) | PivotArea::Filter;
}

std::shared_ptr<w::EditItem> typAsortymentuEdytor()
{
    auto e = std::make_shared<w::EditItem>(QStringLiteral("imPRD_TYP"), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([](w::EditProperties &p) {
        p.readOnly = true;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        p.choices = {
            {0, QStringLiteral("Surowiec"), 38}, {1, QStringLiteral("Produkt"), 48}, {2, QStringLiteral("Usługa"), 49}};
    });
    return e;
}

}   // namespace

TfmSprPv::TfmSprPv(int sqlIndex, int unused, TAppMapa *params, QWidget *owner)
    : TxfmPivot(sqlIndex, unused, params, owner)
{
    setObjectName(QStringLiteral("fmSprPv"));
}

TfmSprPv::TfmSprPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmPivot(std::move(params), std::move(objects), owner)
{
    setObjectName(QStringLiteral("fmSprPv"));
}

TfmSprPv::~TfmSprPv() = default;

void TfmSprPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    if (!ParametryRamki.Exs(QStringLiteral("TITLE")))
        ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA SPRZEDAŻY · "));
    DateField = QStringLiteral("DATA_SPRZEDAZY");
    dodajWarunki();
    dodajPola();
    const w::EditRepository &edytory = TAppRepozytoria::cxerMain();
    for (const char *kwota : {kNetto, kBrutto})
        FieldSettings[QLatin1String(kwota)] = edytory.get(QStringLiteral("cxerKwota"));
    CountField = QStringLiteral("pvfKNT_KOD");
    SumFields = {QLatin1String(kNetto), QLatin1String(kBrutto)};
    for (const auto &[ck, dt] : {std::pair{ckOd, dtOd}, std::pair{ckDo, dtDo}})
        if (!ck->isChecked())
            dt->setDate(QDate::currentDate());
}

void TfmSprPv::dodajWarunki()
{
    const auto warunek = [this](const char *pole, const char *wartosc) {
        rdMain->Conditions.insert(
            {QLatin1String(pole),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QLatin1String(wartosc), QString(), false, false)});
    };
    warunek("DKM_TYLKO_AUTOMAT", "0");
    warunek("DKM_KOREKTA", "0");
    warunek("STATUS", "2");
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WSZ"), QString()))
        warunek("DKM_NIEOBROTOWY", "0");
}

void TfmSprPv::dodajPola()
{
    typAsortymentu = typAsortymentuEdytor();
    w::PivotEngine *e = pvMain->engine();
    e->beginUpdate();
    std::map<QString, int> numery;
    for (const PoleSprzedazy &p : kPola) {
        const int f = pole(QLatin1String(p.nazwa), QLatin1String(p.kolumna), p.obszar, p.indeks);
        numery[QLatin1String(p.nazwa)] = f;
        e->changeField(f, [&](w::PivotField &pf) {
            pf.allowedAreas = dozwolone(p.dozwolone);
            pf.displayFormat = QLatin1String(p.format);
            if (p.trend)
                pf.variation = w::PivotVariation::Percent;
            if (p.nazwa == std::string_view("pvfPRD_TYP"))
                pf.repositoryItem = typAsortymentu.get();
        });
        if (p.trend)
            TrendFields.push_back(f);
    }
    e->endUpdate();
    for (const char *s : kSortowane)
        SortFields.push_back(numery.at(QLatin1String(s)));
    for (const char *s : {kNetto, kBrutto})
        SortByFields.push_back(numery.at(QLatin1String(s)));
}
