// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewPrzLst.h"

#include "GridControl.h"
#include "uLogPrz.h"
#include "uPrzesylkiListy.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

// Shows the shipments that depend on a master record, with two prints for the current row. Both
// constructors hand their arguments to the base list and then run zbuduj, which adds the columns
// and sets up the buttons. The prints go through przesylki::DrukujBiezaca, so they need a current
// row with a key above 0.
TfmDewPrzLst::TfmDewPrzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewPrzLst::TfmDewPrzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDewPrzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewPrzLst"));
    cxgrMain->show();
    // The column names carry the prefix PRZ_, unlike those of the full shipment list, because this
    // list reads another view.
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"PRZ_DATA", 80},
                  {"PRZ_NUMER", 150},
                  {"SWS_NAZWA", 130},
                  {"PRZ_MASA", 60},
                  {"PRZ_PRIORYTET", 50, true, true, "imPrzPriorytet"},
                  {"PRZ_KWOTA_POBRANIA", 90, true, true, "cxerKwota"},
                  {"PRZ_ADRESAT_NAZWA", 180},
                  {"PRZ_ADRESAT_ULICA", 150},
                  {"PRZ_ADRESAT_KODP", 60},
                  {"PRZ_ADRESAT_MIASTO", 110},
                  {"PRZ_ADRESAT_TELEFON", 90},
                  {"PRZ_UWAGI", 200},
                  {"KNT_KOD", 100, false},
                  {"KNT_NAZWA", 180, false}});
    przesylki::EdytoryList(*this);
    // The button and the menu item are separate ways to clone, so both are hidden.
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
    przesylki::PrzyciskWysylki(*this, sbDrukuj);
    // Placed relative to sbDrukuj, which PrzyciskWysylki has just shown.
    sbDrukujWplate = PrzyciskZa(sbDrukuj, "sbDrukujWplate", "Drukuj formularz wpłaty gotówkowej", -1);
    connect(sbDrukujWplate, &QToolButton::clicked, this, [this] { sbDrukujWplateClick(); });
}

void TfmDewPrzLst::AfterCreate()
{
    // The title is set before the base's AfterCreate runs, so that it is already among the
    // parameters there.
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · PRZESYŁKI · "));
    TxfmListaZalezna::AfterCreate();
}

void TfmDewPrzLst::sbDrukujClick()
{
    przesylki::DrukujBiezaca(*this, LogPrz::iDRUKUJ_FORMULARZ_WYSYLKI);
}

void TfmDewPrzLst::sbDrukujWplateClick()
{
    przesylki::DrukujBiezaca(*this, LogPrz::iDRUKUJ_FORMULARZ_WPLATY);
}
