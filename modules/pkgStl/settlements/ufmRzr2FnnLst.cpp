// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRzr2FnnLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uLog.h"
#include "uStlListy.h"
#include "uxfmKolumny.h"

#include <QToolButton>

// Both constructors build the same grid through zbuduj(), and the three record methods share one
// path: they hand the work to LogicObject and pass its result through poZmianie(), which tells the
// host, refreshes the open contractor list and returns the result unchanged. Without a LogicObject
// they return 0 and notify nobody.
TfmRzr2FnnLst::TfmRzr2FnnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRzr2FnnLst::TfmRzr2FnnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRzr2FnnLst::~TfmRzr2FnnLst() = default;

void TfmRzr2FnnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRzr2FnnLst"));
    cxgrMain->show();
    sbKlonuj->hide();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DATA_WPLATY", 80},
                  {"KWOTA", 90, true, true, "cxerKwota"},
                  {"RZR_DEW_KOD", 120},
                  {"RZR_DEW_TERMIN_ZAPLATY", 90},
                  {"RZR_WARTOSC", 90, true, true, "cxerKwota"}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_WPLATY")), Qt::AscendingOrder}});
}

void TfmRzr2FnnLst::AfterCreate()
{
    stl::TytulListy(*this, " · ROZLICZENIA · ");
    TxfmListaZalezna::AfterCreate();
}

int TfmRzr2FnnLst::poZmianie(int wynik)
{
    // OnRecordChanged is optional, so it is tested first. Neither this call nor the refresh below
    // depends on wynik: both also run when the logic returned 0.
    if (OnRecordChanged)
        OnRecordChanged(nullptr);
    stl::OdswiezBiezacyRozrachunek();
    return wynik;
}

int TfmRzr2FnnLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    const QString operacja = MasterValue();
    // A settlement added here needs the operation's key, so without a master value nothing is
    // created.
    if (operacja.isEmpty() || !LogicObject)
        return 0;
    TAppMapa wlasne;
    // A caller's map is filled in place and keeps FK_FNN afterwards; the local map stands in for a
    // null pointer.
    TAppMapa *w = values ? values : &wlasne;
    (*w)[QStringLiteral("FK_FNN")] = operacja;
    return poZmianie(LogicObject->Dodaj(params, w, this));
}

int TfmRzr2FnnLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    return poZmianie(LogicObject->Edytuj(BiezaceId(), params, values, this));
}

int TfmRzr2FnnLst::UsunRekord(int id, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    // The operation shown here is never deleted with its settlement.
    (*p)[QStringLiteral("NIE_USUWAJ_FNN")] = QStringLiteral("1");
    return poZmianie(LogicObject->UsunRekord(QString::number(id), p));
}
