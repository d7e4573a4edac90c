// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrtDewZalLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uxfmKolumny.h"

#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;

// Shows the batch quantities taken by document lines as a dependent list. Both constructors only
// pass their arguments to the base and call zbuduj, which sets up the columns, the footer and the
// buttons once; the class adds no handlers of its own, so all later behaviour comes from the base
// list.
TfmPrtDewZalLst::TfmPrtDewZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrtDewZalLst::TfmPrtDewZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Shared by both constructors so that the list looks the same however it is opened. It works on
// the grid, label and buttons of the base, which must exist by then, and reads no parameters.
void TfmPrtDewZalLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrtDewZalLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"NUMER_PARTII", 110},
                  {"ILOSC", 80, true, true, "cxerIlosc"},
                  {"DEW_SRC_KOD", 120},
                  {"DEW_SRC_DATA_WYSTAWIENIA", 90},
                  {"DEW_SRC_DATA_EWIDENCJI", 90},
                  {"KNT_SRC_KOD", 110},
                  {"KNT_SRC_NAZWA", 200},
                  {"DEW_KOD", 120, false},
                  {"DEW_DATA_WYSTAWIENIA", 90, false},
                  {"DEW_DATA_EWIDENCJI", 90, false},
                  {"KNT_KOD", 110, false},
                  {"KNT_NAZWA", 200, false},
                  {"ILOSC_PRZYJETA", 80, true, true, "cxerIlosc"},
                  {"JM_KOD", 50},
                  {"CENA", 90, true, true, "cxerCena_Zakupu"},
                  {"WLT_KOD", 50},
                  {"WARTOSC", 90, true, true, "cxerKwota"},
                  {"TERMIN_WAZNOSCI", 80},
                  {"DEW_SRC_DEW_STATUS", 80, true, true, "imDewStatus"}});
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    tvMain->setCellSelect(true);
    StopkaListy(*tvMain, "NUMER_PARTII", {"ILOSC"}, {true, true, true});
    laFilter->setText(QStringLiteral("Ilość całkowita"));
    // Editing and cloning are taken away here; the remaining buttons are left as the base set
    // them.
    sbEdytuj->hide();
    sbKlonuj->hide();
}
