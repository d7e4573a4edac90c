// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrzLst.h"

#include "GridControl.h"
#include "uLogPrz.h"
#include "uPrzesylkiListy.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

// Shows all shipments as a main list, with the shipping form on its print button. Both
// constructors end in zbuduj, which adds the columns, hides cloning and rewires the button.
// Printing goes through przesylki::DrukujBiezaca with the current row's key, as in the dependent
// shipment list.
TfmPrzLst::TfmPrzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrzLst::TfmPrzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPrzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrzLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DATA", 80},
                  {"NUMER", 150},
                  {"SWS_NAZWA", 130},
                  {"KNT_KOD", 100},
                  {"MASA", 60},
                  {"PRIORYTET", 50, true, true, "imPrzPriorytet"},
                  {"KWOTA_POBRANIA", 90, true, true, "cxerKwota"},
                  {"ADRESAT_NAZWA", 180},
                  {"ADRESAT_ULICA", 150},
                  {"ADRESAT_KODP", 60},
                  {"ADRESAT_MIASTO", 110},
                  {"ADRESAT_TELEFON", 90},
                  {"UWAGI", 200},
                  {"KNT_NAZWA", 180, false}});
    // Supplies the picture editor that the PRIORYTET column names; the name "imPrzPriorytet" must
    // be the same in both places.
    przesylki::EdytoryList(*this);
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
    // From here a click on sbDrukuj prints directly and opens no menu.
    przesylki::PrzyciskWysylki(*this, sbDrukuj);
}

void TfmPrzLst::AfterCreate()
{
    // Must stay ahead of the base call, which would otherwise run without this title.
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · PRZESYŁKI · "));
    TxfmLista::AfterCreate();
}

void TfmPrzLst::sbDrukujClick()
{
    przesylki::DrukujBiezaca(*this, LogPrz::iDRUKUJ_FORMULARZ_WYSYLKI);
}
