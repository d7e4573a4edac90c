// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszBudynkiLst.h"

#include "GridControl.h"
#include "uMchListy.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QToolButton>

namespace {

using mch::TZakladka;

// The columns of V_MSZ_BUDYNKI in the grid's order.
const std::vector<mch::TKolumna> kKolumnyMszBudynkiLst = {
    {"ID", 60, false, false},
    {"KOD", 100},
    {"NAZWA", 200},
    {"TMS_NAZWA", 150},
    {"LMS_KOD", 100},
    {"KOD_KRESKOWY", 100},
    {"NUMER_INW", 100},
    {"KNT_KOD", 100},
    {"KNT_NAZWA", 200},
    {"DATA_GWARANCJI", 80},
    {"DATA_WYCOFANIA", 80},
    {"PRIORYTET", 60},
    {"OPIS", 250},
    {"SERWISANT_KOD", 100},
    {"SERWISANT_NAZWA", 200},
    {"WARTOSC", 100, true, true, "cxerKwota"},
    {"WLT_KOD_WARTOSC", 50},
    {"CENA_ZAKUPU", 100, true, true, "cxerKwota"},
    {"WLT_KOD_CENA_ZAKUPU", 50},
    {"KLASYFIKACJA_KSIEGOWA", 150, false},
    {"NR_KSIEGI_WIECZYSTEJ", 150},
    {"POWIERZCHNIA_UZYTKOWA", 100},
    {"KUBATURA", 100},
    {"POZWOLENIE_NA_UZYTKOWANIE", 150},
    {"ROZPOCZECIE_BUDOWY", 80},
    {"ZAKONCZENIE_BUDOWY", 80},
    {"POZWOLENIE_NA_BUDOWE", 150},
    {"DATA_POZWOLENIA_NA_UZYTKOWANIE", 80},
    {"DOD_MSZ_1", 120},
    {"DOD_MSZ_2", 120},
    {"DOD_MSZ_3", 120},
    {"DOD_MSZ_4", 120},
    {"DOD_MSZ_5", 120},
};

// The tabs of the object list; a building has eight of them.
const std::vector<TZakladka> kZakladkiMszBudynkiLst =
    mch::BezZakladek(mch::ZakladkiObiektow(), {"ts1", "ts3", "tsLcz", "tsLwp", "tsMzm", "tsWydaniaZwroty"});

}   // namespace

// Both constructors only pass their arguments to the base and leave the layout to zbuduj, so the
// two ways of opening the list give the same form.
TfmMszBudynkiLst::TfmMszBudynkiLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMszBudynkiLst::TfmMszBudynkiLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMszBudynkiLst::~TfmMszBudynkiLst() = default;

void TfmMszBudynkiLst::zbuduj()
{
    ckAktywne = mch::UlozListe(*this, "fmMszBudynkiLst", kKolumnyMszBudynkiLst, kZakladkiMszBudynkiLst);
    // No clone: the base clones only while the button is shown.
    sbKlonuj->hide();
    // The connection comes after UlozListe has ticked the box, so only a later change by the user
    // or the code reloads the list.
    connect(ckAktywne, &QCheckBox::toggled, this, [this] { ckAktywnePropertiesChange(); });
}

// Title, conditions, rights keys and tab visibility are all set before the base method runs, so
// that it already works with them. Moving the base call up would let it start without the building
// filter.
void TfmMszBudynkiLst::AfterCreate()
{
    using namespace vynSqlGlobal;
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · BUDYNKI · "));
    // These two conditions go into Conditions, not FilterConditions as the active-only one does:
    // they define the list and do not depend on the check box.
    rdMain->Conditions.insert(
        {QStringLiteral("FK_MSZ_PRT"), TvynDbWhereConditions(woIsNull, QString(), QString(), false, false)});
    // The value is the building kind that LogMsz::Edytuj also tests for. DodajRekord writes the
    // same "3", so a new building meets this filter.
    rdMain->Conditions.insert(
        {QStringLiteral("RODZAJ"), TvynDbWhereConditions(woEqual, QStringLiteral("3"), QString(), false, false)});
    mch::ParametryObiektow(*this);
    mch::PokazZakladki(*this, kZakladkiMszBudynkiLst);
    TxfmLista::AfterCreate();
}

void TfmMszBudynkiLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    mch::NazwyPolDodatkowych(*this);
}

void TfmMszBudynkiLst::RejestrujKontrolkiWarunkowe()
{
    // The control map is empty: no input field is bound to a column, and the check box adds its
    // condition through DodajWarunki instead.
    WhereControls = std::make_unique<TvynDbWhereControls2>(TvynDbWhereControlMap2(), View);
}

void TfmMszBudynkiLst::DodajWarunki()
{
    // The box is read each time conditions are gathered, so its current state counts and need not
    // be stored anywhere else.
    mch::WarunekAktywnych(*this, ckAktywne);
    TxfmListaBazowa::DodajWarunki();
}

int TfmMszBudynkiLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // These maps stand in when the caller passes none, as the two keys below must reach the base
    // in any case. They live until the base call returns.
    TAppMapa wartosci;
    TAppMapa parametry;
    TAppMapa *w = values ? values : &wartosci;
    TAppMapa *p = params ? params : &parametry;
    (*p)[QStringLiteral("BUDYNKI")] = QStringLiteral("1");
    (*w)[QStringLiteral("RODZAJ")] = QStringLiteral("3");
    // Both keys have been assigned over whatever the caller gave, so this list cannot add another
    // kind of object. BUDYNKI is the same flag LogMsz::Edytuj sets for a stored building.
    return TxfmListaBazowa::DodajRekord(w, p);
}

void TfmMszBudynkiLst::RamkiZalezne()
{
    // The same table must serve here as in zbuduj and AfterCreate, because sheets and rows are
    // matched by name. The six tabs turned off for buildings get no list.
    mch::RamkiZalezne(*this, kZakladkiMszBudynkiLst);
}

void TfmMszBudynkiLst::ckAktywnePropertiesChange()
{
    // Toggling the box changes no condition by itself; the reload is what brings the new state
    // into the list.
    Refresh(0);
}

#include "moc_ufmMszBudynkiLst.cpp"
