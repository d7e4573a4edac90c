// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrzDewLst.h"

#include "GridControl.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

// Shows the documents linked to a shipment. Both constructors pass their arguments to the
// dependent list and finish in zbuduj, which adds the columns and takes away editing and cloning.
// AfterCreate supplies the title before handing over to the base.
TfmPrzDewLst::TfmPrzDewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrzDewLst::TfmPrzDewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPrzDewLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrzDewLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DEW_DATA_WYSTAWIENIA", 90},
                  {"DEW_DATA_SPRZEDAZY", 90},
                  {"DEW_KOD", 130},
                  {"DEW_WLT_KOD", 50},
                  {"DEW_CNN_KOD", 80},
                  {"DEW_KNT_KOD", 100},
                  {"DEW_KNT2_KOD", 100},
                  {"DEW_WARTOSC_NETTO", 90, true, true, "cxerKwota"},
                  {"DEW_WARTOSC_VAT", 90, true, true, "cxerKwota"},
                  {"DEW_WARTOSC_BRUTTO", 90, true, true, "cxerKwota"},
                  {"DEW_SZP_NAZWA", 110},
                  {"DEW_UWAGI", 200},
                  {"DEW_KNT_NAZWA", 180, false}});
    // This list brings no editors of its own; the amount columns only name "cxerKwota".
    ZastosujEdytory(*this, {});
    // A link is just a pair of keys, so it is added or deleted, not edited. The buttons and the
    // menu items below must go together, or the command would stay within reach through the other
    // one.
    for (QToolButton *b : {sbEdytuj, sbKlonuj})
        b->hide();
    for (QAction *a : {miEdytujRekord, miKlonujRekord})
        a->setVisible(false);
}

void TfmPrzDewLst::AfterCreate()
{
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · DOKUMENTY · "));
    TxfmListaZalezna::AfterCreate();
}
