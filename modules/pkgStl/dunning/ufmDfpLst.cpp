// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDfpLst.h"

#include "GridTableView.h"
#include "uStlListy.h"

#include <QToolButton>

// Builds two views of dunning document positions: a dependent list for one document, stripped down
// to deleting, and an independent list of all positions. In both classes each constructor forwards
// to its base and calls zbuduj, which sets the columns and their order.
TfmDfpLstZal::TfmDfpLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDfpLstZal::TfmDfpLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDfpLstZal::~TfmDfpLstZal() = default;

void TfmDfpLstZal::zbuduj()
{
    stl::UstawListe(*this, "fmDfpLstZal",
                    {{"ID", 20, false, false},
                     {"RZR_DEW_KOD", 100},
                     {"DATA_WPLATY", 80},
                     {"TERMIN_WPLATY", 80},
                     {"KWOTA", 70, true, true, "cxerKwota"},
                     {"KWOTA_WPLATY", 70, true, true, "cxerKwota"},
                     {"KWOTA_ODSETKI", 70, true, true, "cxerKwota"},
                     {"DO_ZAPLATY", 70, true, true, "cxerKwota"},
                     {"ZWLOKA", 40, true, true, "cxerIloscCalkowita"}},
                    "RZR_DEW_KOD", {"KWOTA", "KWOTA_WPLATY", "KWOTA_ODSETKI", "DO_ZAPLATY"}, "DATA_WPLATY");
    // With these three hidden, the user can remove positions but not add, edit or clone them. The
    // test covers a button that the base has not created.
    for (QToolButton *b : {sbDodaj, sbEdytuj, sbKlonuj})
        if (b)
            b->hide();
}

void TfmDfpLstZal::AfterCreate()
{
    // The title is set before the base's AfterCreate runs, in the same order as in TfmDfnLst.
    stl::TytulListy(*this, " · POZYCJE DOKUMENTU · ");
    TxfmListaZalezna::AfterCreate();
}

TfmDfpLst::TfmDfpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDfpLst::TfmDfpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDfpLst::~TfmDfpLst() = default;

void TfmDfpLst::zbuduj()
{
    // Unlike the list of one document, this one has the STOPA column, leaves out ID and passes no
    // amount columns in the argument after "RZR_DEW_KOD". It also leaves the base's buttons as
    // they are.
    stl::UstawListe(*this, "fmDfpLst",
                    {{"RZR_DEW_KOD", 100},
                     {"DATA_WPLATY", 80},
                     {"TERMIN_WPLATY", 80},
                     {"ZWLOKA", 80},
                     {"KWOTA", 70, true, true, "cxerKwota"},
                     {"KWOTA_WPLATY", 70, true, true, "cxerKwota"},
                     {"STOPA", 70},
                     {"KWOTA_ODSETKI", 70, true, true, "cxerKwota"},
                     {"DO_ZAPLATY", 70, true, true, "cxerKwota"}},
                    "RZR_DEW_KOD", {}, "DATA_WPLATY");
}
