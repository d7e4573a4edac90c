// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridControl.h"
#include "ufmKsjLst.h"

#include "GridTableView.h"
#include "uSalListy.h"
#include "uxfmKolumny.h"

// Builds a small dependent list in zbuduj, which both constructors call, and supplies its title
// later in AfterCreate. Columns are added first, because the sort key and the footer count both
// refer to KOD by name.
TfmKsjLst::TfmKsjLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKsjLst::TfmKsjLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmKsjLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKsjLst"));
    cxgrMain->show();
    DodajKolumny(
        *this,
        {{"ID", 20, false, false}, {"KOD", 110}, {"NAZWA", 250}, {"NIEAKTYWNY", 90, true, true, "imKsjNieaktywny"}});
    // The editor's name must equal the one given in the NIEAKTYWNY column; 0 shows an empty text.
    ZastosujEdytory(
        *this, {sal::Stany("imKsjNieaktywny", {{0, QString(), -1}, {1, QStringLiteral("Nieaktywny"), -1}}, false)});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD");
}

void TfmKsjLst::AfterCreate()
{
    // Filled before the base's AfterCreate, so the title is there when the base runs.
    sal::UzupelnijKlucze(*this, {{"_@TITLE", QStringLiteral(" · LISTA KASJERÓW · ")}});
    TxfmListaZalezna::AfterCreate();
}
