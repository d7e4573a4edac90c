// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDmsLst.h"

#include "GridControl.h"
#include "uMchListaZalezna.h"
#include "uMchListy.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Sets up the list of lending documents and the tab with their positions. The table returned here
// is the single description of that tab: zbuduj creates the page from it and RamkiZalezne later
// passes the same table on for the dependent frames, so both steps agree on names and the linking
// column. The static vector is built on the first call and shared by all instances.
const std::vector<mch::TZakladka> &zakladki()
{
    static const std::vector<mch::TZakladka> lista = {
        {"tsUrzadzenia",
         "Obiekty",
         "MI_DMP",
         "MI_DMP",
         "MI_DMP",
         "FK_DMP_DMS",
         {{"_@TITLE", " · Urządzenia · "}, {"_@HIDE_BUTTONS", "1"}}},
    };
    return lista;
}

}   // namespace

TfmDmsLst::TfmDmsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDmsLst::TfmDmsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDmsLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDmsLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this,
                      {{"ID", 80, false, false},
                       {"KOD", 150},
                       {"DATA_WYSTAWIENIA", 100},
                       {"PRC_KOD", 120},
                       {"KNT_KOD", 120},
                       {"KNT_NAZWA", 200, false},
                       {"PRC_NAZWA", 200, false},
                       {"UWAGI", 300}});
    UkryjPrzyciskiListy(*this, pbKlonuj);
    laFilter->hide();
    mch::DodajZakladki(*this, zakladki());
    // The page can be looked up only after DodajZakladki has run, and the name must equal the one
    // in zakladki, otherwise the pointer stays null.
    tsUrzadzenia = pcDetails->findChild<QWidget *>(QStringLiteral("tsUrzadzenia"));
}

void TfmDmsLst::AfterCreate()
{
    (*Params)[QStringLiteral("_@TITLE")] = QStringLiteral(" WYPOŻYCZENIA OBIEKTÓW ");
    // The title is stored before the base runs and replaces one passed by the caller.
    TxfmLista::AfterCreate();
}

void TfmDmsLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, zakladki());
}

#include "moc_ufmDmsLst.cpp"
