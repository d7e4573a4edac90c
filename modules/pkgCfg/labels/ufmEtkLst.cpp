// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmEtkLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uAppLog.h"
#include "uCfgListy.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

namespace {

// Lists the labels of one register and hands that register's number on to the editor. AfterCreate
// limits the rows by the _MI the form was opened with; DodajRekord and KlonujRekord send the same
// _MI to the logic object through zRejestrem.
const char *const kStatusEtykiety = "imEtkStatus";
const QString kMi = QStringLiteral("_MI");

}   // namespace

TfmEtkLst::TfmEtkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmEtkLst::TfmEtkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmEtkLst::~TfmEtkLst() = default;

void TfmEtkLst::zbuduj()
{
    setObjectName(QStringLiteral("fmEtkLst"));
    cxgrMain->show();
    DodajKolumny(
        *this,
        {{"ID", 40, false, false}, {"VYN_ETYKIETA", 200}, {"STATUS_ETYKIETY", 250, true, true, kStatusEtykiety}});
    cfg::RepozytoriumListy(*tvMain,
                           {cfg::ComboListy(kStatusEtykiety,
                                            {{0, QStringLiteral("Widoczne w planowaniu produkcji"), -1},
                                             {1, QStringLiteral("Niewidoczne w planowaniu produkcji"), -1}})});
}

void TfmEtkLst::AfterCreate()
{
    if (Params) {
        (*Params)[QStringLiteral("_@TITLE")] = QStringLiteral(" · ETYKIETY · ");
        cfg::WarunekLiczby(rdMain->Conditions, QStringLiteral("MI"), AppLog::vynValue(Params, kMi), "TfmEtkLst");
    }
    TxfmLista::AfterCreate();
}

// An _MI already in the caller's map wins over the form's own. Without a caller's map `wlasne` is
// filled and its address returned, so it must live until the logic call ends; that is why both
// callers declare it as a local of their own.
TAppMapa *TfmEtkLst::zRejestrem(TAppMapa *params, TAppMapa &wlasne) const
{
    TAppMapa *p = params ? params : &wlasne;
    p->try_emplace(kMi, AppLog::vynValue(Params, kMi));
    return p;
}

int TfmEtkLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // Without a logic object nothing can be added, and 0 is returned.
    if (!LogicObject)
        return 0;
    TAppMapa wlasne;
    return LogicObject->Dodaj(zRejestrem(params, wlasne), values, this);
}

int TfmEtkLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    TAppMapa wlasne;
    // The record copied is the list's current one; the parameters add only the register.
    return LogicObject->Klonuj(BiezaceId(), zRejestrem(params, wlasne), values, this);
}
