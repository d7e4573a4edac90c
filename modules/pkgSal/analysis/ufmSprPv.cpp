// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSprPv.h"

#include "EditItem.h"
#include "uLogCommon.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uxPolaPivota.h"

#include <map>

namespace {

namespace w = vyn::widgets;
using namespace pv;
using enum w::PivotArea;

constexpr const char *kProcent = "# ##0.00' %'";

// The fields after the base's date fields, as the analysis opens.
const TxPolePivota kPola[] = {
    {"pvfDKM_SYGNATURA", "DKM_SYGNATURA", Row, 0, obWszystkie},
    {"pvfKNT_KOD", "KNT_KOD", Filter, 3, obWszystkie},
    {"pvfKNT_KRAJ", "KNT_KRAJ", Filter, 4, obNaglowki},
    {"pvfKNT_WOJEWODZTWO", "KNT_WOJEWODZTWO", Filter, 5, obNaglowki},
    {"pvfKNT_REGION", "KNT_REGION", Filter, 6, obNaglowki},
    {"pvfKNT_GRUPA", "KNT_GRUPA", Filter, 7, obNaglowki},
    {"pvfKNT2_KOD", "KNT2_KOD", Filter, 8, obWszystkie},
    {"pvfKNT2_KRAJ", "KNT2_KRAJ", Filter, 9, obNaglowki},
    {"pvfKNT2_WOJEWODZTWO", "KNT2_WOJEWODZTWO", Filter, 10, obNaglowki},
    {"pvfKNT2_REGION", "KNT2_REGION", Filter, 11, obNaglowki},
    {"pvfKNT2_GRUPA", "KNT2_GRUPA", Filter, 12, obNaglowki},
    {"pvfSZP_NAZWA", "SZP_NAZWA", Filter, 13, obWszystkie},
    {"pvfKSJ_KOD", "KSJ_KOD", Filter, 14, obWszystkie},
    {"pvfPLJ_NALICZONO_PUNKTY_TEXT", "PLJ_NALICZONO_PUNKTY_TEXT", Filter, 15, obNaglowki},
    {"pvfGPRUZ_KOD", "GPRUZ_KOD", Filter, 16, obNaglowki},
    {"pvfPRD_KOD", "PRD_KOD", Filter, 17, obNaglowki},
    {"pvfPRD_NAZWA", "PRD_NAZWA", Filter, 18, obNaglowki},
    {"pvfPRD_TYP", "PRD_TYP", Filter, 19, obNaglowki},
    {"pvfKNT_NAZWA", "KNT_NAZWA", Filter, 20, obWszystkie},
    {"pvfKNT2_NAZWA", "KNT2_NAZWA", Filter, 21, obWszystkie},
    {"pvfILOSC", "DPZ_ILOSC", Filter, 22, obDane, fmIlosc},
    {"pvfJM_BAZOWA", "DPZ_JM_BAZOWA_KOD", Filter, 23, obNaglowki},
    {"pvfWARTOSC_NETTO", "WARTOSC_NETTO", Data, 0, obDane, fmKwota},
    {"pvfWARTOSC_NETTO_trend", "WARTOSC_NETTO", Data, 1, obDane, kProcent, "", cpTrend},
    {"pvfWARTOSC_BRUTTO", "WARTOSC_BRUTTO", Data, 2, obDane, fmKwota},
    {"pvfWARTOSC_BRUTTO_trend", "WARTOSC_BRUTTO", Data, 3, obDane, fmKwota, "", cpTrend},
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

// These are field names from kPola, not column names. Each amount column feeds two fields, a value
// and a trend, so the column name alone would not tell which is meant.
constexpr const char *kNetto = "pvfWARTOSC_NETTO";
constexpr const char *kBrutto = "pvfWARTOSC_BRUTTO";

// Makes the editor that turns the numeric product type into a name and a picture. Type 1, for
// example, shows "Produkt" with picture 48 of the ilActions16 list.
std::shared_ptr<w::EditItem> typAsortymentuEdytor()
{
    auto e = std::make_shared<w::EditItem>(QStringLiteral("imPRD_TYP"), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([](w::EditProperties &p) {
        // The analysis only displays the type, so the editor must not accept input.
        p.readOnly = true;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        p.choices = {
            {0, QStringLiteral("Surowiec"), 38}, {1, QStringLiteral("Produkt"), 48}, {2, QStringLiteral("Usługa"), 49}};
    });
    return e;
}

}   // namespace

TfmSprPv::~TfmSprPv() = default;

// Sets up the analysis on top of the base pivot. The base runs first because the steps below add
// to its conditions, fields and sort lists.
void TfmSprPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    // A title the caller has already supplied is left in place.
    if (!ParametryRamki.Exs(QStringLiteral("TITLE")))
        ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA SPRZEDAŻY · "));
    DateField = QStringLiteral("DATA_SPRZEDAZY");
    dodajWarunki();
    dodajPola();
    const w::EditRepository &edytory = TAppRepozytoria::cxerMain();
    // The two value fields share the amount editor from the repository; the trend fields built on
    // the same columns get no entry here.
    for (const char *kwota : {kNetto, kBrutto})
        FieldSettings[QLatin1String(kwota)] = edytory.get(QStringLiteral("cxerKwota"));
    CountField = QStringLiteral("pvfKNT_KOD");
    // Both names refer to the value fields, so the trend fields are not among the summed ones.
    SumFields = {QLatin1String(kNetto), QLatin1String(kBrutto)};
    DzisWPustychDatach();
}

void TfmSprPv::dodajWarunki()
{
    // Adds one equality test on a column to the main data set's conditions.
    const auto warunek = [this](const char *pole, const char *wartosc) {
        rdMain->Conditions.insert(
            {QLatin1String(pole),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QLatin1String(wartosc), QString(), false, false)});
    };
    // These three conditions hold for every user, whatever their rights.
    warunek("DKM_TYLKO_AUTOMAT", "0");
    warunek("DKM_KOREKTA", "0");
    warunek("STATUS", "2");
    // A user with the right gets no condition on this column at all, so turnover and non-turnover
    // kinds both appear. Without the right, only rows holding 0 remain.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WSZ"), QString()))
        warunek("DKM_NIEOBROTOWY", "0");
}

void TfmSprPv::dodajPola()
{
    // The pivot field below receives just a raw pointer to this editor. The member is what keeps
    // it alive, so it must not be replaced by a local variable.
    typAsortymentu = typAsortymentuEdytor();
    // Maps each field name to the number the pivot gave it. The at() calls below throw for an
    // unknown name, so renaming a field in kPola means renaming it in kSortowane, kNetto or
    // kBrutto as well.
    const std::map<QString, int> numery = DodajPolaTabeli(kPola);
    pvMain->engine()->changeField(numery.at(QStringLiteral("pvfPRD_TYP")),
                                  [this](w::PivotField &pf) { pf.repositoryItem = typAsortymentu.get(); });
    // The numbers are appended, so entries already in the list stay ahead and the order of
    // kSortowane is the order offered.
    for (const char *s : kSortowane)
        SortFields.push_back(numery.at(QLatin1String(s)));
    // Sorting by value is offered for net first, then gross.
    for (const char *s : {kNetto, kBrutto})
        SortByFields.push_back(numery.at(QLatin1String(s)));
}
