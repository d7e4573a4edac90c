// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridControl.h"
#include "ufmWbfNzgLst.h"

#include "GridTableView.h"
#include "uSalListy.h"
#include "uxfmKolumny.h"
#include "uxfmSumyListy.h"

// Shows the differences between a document and its last verification as a dependent grid. Both
// constructors only pass their arguments to the base and then run zbuduj, so the frame is set up
// alike whichever way it is opened.
TfmWbfNzgLst::TfmWbfNzgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmWbfNzgLst::TfmWbfNzgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmWbfNzgLst::zbuduj()
{
    setObjectName(QStringLiteral("fmWbfNzgLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 250},
                  {"PRD_KOD_KRESKOWY", 130},
                  {"STATUS", 130, true, true, "imWbfNzgStatus"},
                  {"DPZ_ILOSC", 90, true, true, "cxerIlosc"},
                  {"WBF_ILOSC", 90, true, true, "cxerIlosc"},
                  {"ROZNICA", 80, true, true, "cxerIlosc"}});
    // Turns the STATUS codes into texts, so a row with 2 reads "Różnica w ilości". The name
    // imWbfNzgStatus has to match the editor named in the STATUS column above.
    ZastosujEdytory(*this,
                    {sal::Stany("imWbfNzgStatus",
                                {{0, QStringLiteral("Niezweryfikowany"), -1},
                                 {1, QStringLiteral("Brak w dokumencie"), -1},
                                 {2, QStringLiteral("Różnica w ilości"), -1}},
                                false)});
    // The sort column is looked up by name, so this has to come after DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("PRD_KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "PRD_KOD");
}
