// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmWscLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uAppLog.h"
#include "uAppInterface.h"
#include "uCfgListy.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

namespace {

// Lists the templates of one report group and passes the print's data on to the template editor.
// Both constructors call zbuduj for the columns and commands; AfterCreate then turns the caller's
// parameters into row conditions. DodajRekord and EdytujRekord complete the maps with values from
// the list's own Params before they call the base class.
const QString kGrupaListyWsc = QStringLiteral("GRUPA");

// The data sets of the print, handed from the list to the editor.
const char *const kZbioryWsc[] = {"FIELD_ALIASES",         "DS_NAME",        "DETAIL_FIELD_ALIASES", "DETAIL_DS_NAME",
                                  "DETAIL2_FIELD_ALIASES", "DETAIL2_DS_NAME"};

}   // namespace

TfmWscLst::TfmWscLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmWscLst::TfmWscLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmWscLst::~TfmWscLst() = default;

void TfmWscLst::zbuduj()
{
    setObjectName(QStringLiteral("fmWscLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 40, false, false},
                  {"KOD", 150},
                  {"OPIS", 300},
                  {"DOMYSLNY", 70, true, true, "imDomyslny"},
                  {"SYSTEMOWY", 70, true, true, "imSystemowy"},
                  {"NIEAKTYWNY", 70, true, true, "imNieaktywny"}});
    cfg::RepozytoriumListy(*tvMain, {});
    StopkaListy(*tvMain, "KOD");
    // Has to follow DodajKolumny, which creates the column looked up here.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    // Templates are added by the print form, never copied here.
    sbDodaj->hide();
    sbKlonuj->hide();
    // The menu items are separate from the toolbar buttons, so each command is hidden in both
    // places.
    miDodajRekord->setVisible(false);
    miKlonujRekord->setVisible(false);
}

void TfmWscLst::AfterCreate()
{
    if (Params) {
        (*Params)[QStringLiteral("_@FORCE_TABLE")] = AppLog::kJeden;
        if (!LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_WSC"), QStringLiteral("UPRAWNIENIA_MODULY")))
            (*Params)[QStringLiteral("_@DISABLE_EDITING")] = AppLog::kJeden;
    }
    cfg::WarunekLiczby(rdMain->Conditions, kGrupaListyWsc, AppLog::vynValue(Params, kGrupaListyWsc), "TfmWscLst");
    // Only the presence of a text counts: "1" and "0" both give the condition NIEAKTYWNY = 0.
    if (!AppLog::vynValue(Params, QStringLiteral("NIEAKTYWNY")).isEmpty())
        rdMain->Conditions.insert(
            {QStringLiteral("NIEAKTYWNY"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    // Called last, so that the base class finds the parameters and conditions already set.
    TxfmLista::AfterCreate();
}

int TfmWscLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // A null map is replaced by a local one that lives until the base call returns. GRUPA
    // overwrites a value the caller may have set, so a record added from here belongs to the
    // listed group.
    TAppMapa *w = values ? values : &wlasne;
    (*w)[kGrupaListyWsc] = AppLog::vynValue(Params, kGrupaListyWsc);
    return TxfmLista::DodajRekord(w, params);
}

int TfmWscLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    // TfrWscEdc::ControlsDep reads these same names from its parameters; an empty data-set name
    // there hides the matching sort section.
    for (const char *k : kZbioryWsc)
        (*p)[QLatin1String(k)] = AppLog::vynValue(Params, QLatin1String(k));
    return TxfmLista::EdytujRekord(values, p);
}
