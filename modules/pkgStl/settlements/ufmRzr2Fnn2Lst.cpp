// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRzr2Fnn2Lst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uLog.h"
#include "uStlListy.h"
#include "uxfmKolumny.h"

#include <QStyle>
#include <QToolButton>

TfmRzr2Fnn2Lst::TfmRzr2Fnn2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRzr2Fnn2Lst::TfmRzr2Fnn2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRzr2Fnn2Lst::~TfmRzr2Fnn2Lst() = default;

// Shared by both constructors, so a list looks the same whichever way it is created. The columns
// are added before the footer and the sort, which refer to them by name.
void TfmRzr2Fnn2Lst::zbuduj()
{
    setObjectName(QStringLiteral("fmRzr2Fnn2Lst"));
    cxgrMain->show();
    sbKlonuj->hide();
    sbUsun->hide();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DATA_WPLATY", 80},
                  {"KWOTA", 90, true, true, "cxerKwota"},
                  {"FNN_KOD", 120},
                  {"FNN_NUMER_OBCY", 150},
                  {"FNN_GRUPA", 90}});
    StopkaListy(*tvMain, "FNN_KOD", {"KWOTA"});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_WPLATY")), Qt::AscendingOrder}});
    sbRozliczPrzesylke =
        DodajPrzyciskPanelu("sbRozliczPrzesylke", "Rozlicz po numerze przesyłki", QStyle::SP_DialogApplyButton, 0);
    connect(sbRozliczPrzesylke, &QToolButton::clicked, this, [this] { sbRozliczPrzesylka(); });
}

void TfmRzr2Fnn2Lst::AfterCreate()
{
    // The title is set before the base step runs, so that the base already finds it in the
    // parameters.
    stl::TytulListy(*this, " · ROZLICZENIA · ");
    TxfmListaZalezna::AfterCreate();
}

// Adds a settlement to the receivable selected in the master list; without one, or without a logic
// object, it returns 0 and opens nothing.
int TfmRzr2Fnn2Lst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    const QString rozrachunek = MasterValue();
    if (rozrachunek.isEmpty() || !LogicObject)
        return 0;
    TAppMapa wlasne;
    // Callers may pass no values, so a local map stands in. The master's key then overwrites any
    // FK_RZR they did pass, which ties the new settlement to the receivable on screen.
    TAppMapa *w = values ? values : &wlasne;
    (*w)[QStringLiteral("FK_RZR")] = rozrachunek;
    const int wynik = LogicObject->Dodaj(params, w, this);
    stl::OdswiezBiezacyRozrachunek();
    return wynik;
}

int TfmRzr2Fnn2Lst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    const int wynik = LogicObject->Edytuj(BiezaceId(), params, values, this);
    // The receivable's row is read again whatever the result, so a cancelled edit costs one extra
    // read and the logic's result still goes back unchanged.
    stl::OdswiezBiezacyRozrachunek();
    return wynik;
}

int TfmRzr2Fnn2Lst::UsunRekord(int id, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    // The params unchanged: the only settlement of an operation may take the operation with it.
    const int wynik = LogicObject->UsunRekord(QString::number(id), params);
    stl::OdswiezBiezacyRozrachunek();
    return wynik;
}

// Takes the same path as DodajRekord, but DOPASUJ_FNN asks the logic to match the payment by
// shipment number instead of offering a choice. The result is not used, so the list is reloaded
// even when nothing was added.
void TfmRzr2Fnn2Lst::sbRozliczPrzesylka()
{
    const QString rozrachunek = MasterValue();
    if (rozrachunek.isEmpty() || !LogicObject)
        return;
    TAppMapa wartosci{{QStringLiteral("FK_RZR"), rozrachunek}};
    TAppMapa params{{QStringLiteral("DOPASUJ_FNN"), QStringLiteral("1")}};
    LogicObject->Dodaj(&params, &wartosci, this);
    Refresh(0);
    stl::OdswiezBiezacyRozrachunek();
}
