// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmAbn2KntLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

// Both constructors only pass their arguments to the base and then call zbuduj, so the list looks
// the same whichever way it is created. Set-up common to both belongs there.
TfmAbn2KntLst::TfmAbn2KntLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmAbn2KntLst::TfmAbn2KntLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Must run after the base constructor, since it works on the grid, button and menu item the form
// inherits.
void TfmAbn2KntLst::zbuduj()
{
    setObjectName(QStringLiteral("fmAbn2KntLst"));
    cxgrMain->show();
    // Each entry starts with a field name and a width; the names have to match the fields of the
    // list's data. RABAT_KNT also names an editor, "cxerBool".
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"KOD", 100},
                  {"NAZWA", 200},
                  {"NAZWA2", 150},
                  {"ILOSC_DOKUMENTOW", 90},
                  {"NAJMLODSZY_DOKUMENT", 100},
                  {"NAJSTARSZY_DOKUMENT", 100},
                  {"ADRES", 150},
                  {"MIASTO", 110},
                  {"KOD_POCZTOWY", 70},
                  {"WOJEWODZTWO", 100},
                  {"KRAJ", 80},
                  {"REGION", 80},
                  {"TEL", 90},
                  {"FAX", 90},
                  {"EMAIL", 120},
                  {"URL", 120},
                  {"GRUPA", 80},
                  {"NIP", 100},
                  {"PESEL", 100},
                  {"DATA_OD", 90},
                  {"DATA_DO", 90},
                  {"RABAT_KNT", 80, true, true, "cxerBool"},
                  {"CENNIK", 90},
                  {"CENA_WLASNA", 80},
                  {"WLT_KOD", 50},
                  {"CENA_TYP", 60},
                  {"CENA_ZRODLO", 200},
                  {"ILOSC", 80},
                  {"RABAT", 80, false}});
    ZastosujEdytory(*this, {});
    // Cloning has two entry points, the button and the menu item, and both are hidden; changing
    // one alone would leave them out of step.
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
}
