// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKprLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uGrpOkna.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"

#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One key for the whole path of the setting: the category list reads it from its own parameters,
// hands it to the product list, and that list passes it to the product logic when adding or
// cloning.
const QString kJednymOknemSurowce = QStringLiteral("OPERACJE_JEDNYM_OKNEM");

TvynDbWhereConditions rowneKategorii(const char *wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, QLatin1String(wartosc), QString(), false, false);
}

}   // namespace

TfmKprLst::TfmKprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    // Both constructors end in zbuduj, so the columns and the tab are the same whichever way the
    // window is opened.
    zbuduj();
}

TfmKprLst::TfmKprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKprLst::~TfmKprLst() = default;

void TfmKprLst::zbuduj()
{
    // The closing "SYMBOL" names the column used for the footer and for the ascending sort, so it
    // has to match one of the columns listed.
    grp::UstawListe(*this, "fmKprLst", {{"SYMBOL", 150}, {"FK_JM_KOD", 40}, {"OPIS", 300}, {"ID", 20, false, false}},
                    "SYMBOL");
    sbKlonuj->hide();
    // The page is made while the window is being constructed because RamkiZalezne later needs it
    // as the host of the product list and looks up its tab index.
    tsSurowce = new QWidget(pcDetails);
    tsSurowce->setObjectName(QStringLiteral("tsSurowce"));
    auto *uklad = new QVBoxLayout(tsSurowce);
    uklad->setContentsMargins(0, 0, 0, 0);
    pcDetails->addTab(tsSurowce, QStringLiteral("Surowce"));
}

// The filter on NIEAKTYWNY is left out only when AppData exists and the user's VYN is 1. Without
// AppData, or with VYN absent (read as 0), inactive categories stay hidden. Title and filter are
// set before the base method so that it finds them in place.
void TfmKprLst::AfterCreate()
{
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · GRUPY PRODUKCYJNE SUROWCÓW · "));
    // A service user sees the inactive categories too.
    if (!AppData || AppLog::vynIntValue(&AppData->Uzytkownik(), QStringLiteral("VYN"), 0) != 1)
        rdMain->Conditions.insert({QStringLiteral("NIEAKTYWNY"), rowneKategorii("0")});
    TxfmLista::AfterCreate();
}

void TfmKprLst::RamkiZalezne()
{
    // Created once; a further call keeps the existing object and what is registered in it.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int produkty = IDX("MI_PRD");
    // FK_KPR is the product column that points to the category, matched with the ID column of
    // dsMain named at the end of the registration. The single-window setting falls back to
    // grp::kZero, so the product list receives an explicit value even if this window was given
    // none.
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KPR")},
                             {QStringLiteral("_@TITLE"), QStringLiteral(" · SUROWCE · ")},
                             {kJednymOknemSurowce, parametr(kJednymOknemSurowce, grp::kZero)}};
    Zakladki->RejestrujRamke(dsMain.get(), IDX("MI_PRDKPR"), produkty, produkty, parametry, tsSurowce,
                             LogCommon::GetTabIndex(pcDetails, tsSurowce), QStringLiteral("ID"));
}

TfmPrdKprLst::TfmPrdKprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrdKprLst::TfmPrdKprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrdKprLst::~TfmPrdKprLst() = default;

void TfmPrdKprLst::zbuduj()
{
    grp::UstawListe(*this, "fmPrdKprLst",
                    {{"ID", 20, false, false},
                     {"KOD", 150},
                     {"NAZWA", 250},
                     {"GRUPA", 100},
                     {"GRUPA_PRODUKCYJNA", 100},
                     {"JM_SYMBOL", 40},
                     {"STAN_MIN", 70, true, true, "cxerIlosc"},
                     {"STAN_MAX", 70, true, true, "cxerIlosc"},
                     {"KOD_U_DOSTAWCY", 100},
                     {"BAZOWA_CENA_ZAKUPU", 80, true, true, "cxerCena_Zakupu"},
                     {"KNT_KOD_DOSTAWCY", 100, false},
                     {"KNT_NAZWA_DOSTAWCY", 150, false},
                     {"OPIS", 200, false},
                     {"UWAGI", 200, false},
                     {"KRAJ_POCHODZENIA", 100, false}},
                    "KOD");
}

// try_emplace keeps what the caller sent, while the plain assignment of _@NO_SYS_RECORDS replaces
// it: a caller can choose the title and the rights but cannot bring system records into this list.
// The base-product condition does not depend on Params and is added even when that is null.
void TfmPrdKprLst::AfterCreate()
{
    if (Params) {
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · ASORTYMENT · "));
        (*Params)[QStringLiteral("_@NO_SYS_RECORDS")] = grp::kJeden;
        // The assortment's rights unless the caller named others.
        Params->try_emplace(QStringLiteral("_@UR_INSERT"), QStringLiteral("UPR_MGZ_ASR_EDC"));
        Params->try_emplace(QStringLiteral("_@UR_UPDATE"), QStringLiteral("UPR_MGZ_ASR_EDC"));
        Params->try_emplace(QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_MGZ_ASR_USW"));
    }
    rdMain->Conditions.insert({QStringLiteral("PRD_POZIOM_CECHY"), rowneKategorii("0")});
    TxfmListaZalezna::AfterCreate();
    // Only a value equal to grp::kJeden hides the button; anything else leaves it as the base
    // method set it.
    if (parametr(kJednymOknemSurowce) == grp::kJeden)
        sbEdytuj->hide();
}

// The category comes from the focused master row and replaces any FK_KPR already in the values.
// Without a logic object the base class does the work and neither map is touched here.
int TfmPrdKprLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return TxfmListaZalezna::DodajRekord(values, params);
    if (values)
        (*values)[QStringLiteral("FK_KPR")] = MasterValue();
    if (params)
        (*params)[kJednymOknemSurowce] = parametr(kJednymOknemSurowce, grp::kZero);
    // The argument order turns round: this method takes values first, the logic takes params
    // first. Both are TAppMapa pointers, so the compiler would not notice a swap.
    return LogicObject->Dodaj(params, values, this);
}

// Works like DodajRekord but starts from the current row's id and does not write FK_KPR into the
// values.
int TfmPrdKprLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return TxfmListaZalezna::KlonujRekord(values, params);
    if (params)
        (*params)[kJednymOknemSurowce] = parametr(kJednymOknemSurowce, grp::kZero);
    return LogicObject->Klonuj(BiezaceId(), params, values, this);
}
