// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPljToKljLst.h"

#include "GridControl.h"
#include "uxfmKolumny.h"

// Shows the point operations belonging to one card, for use as a dependent list. Both constructors
// build the same columns through zbuduj, and AfterCreate adds a title before the base class goes
// on.
TfmPljToKljLst::TfmPljToKljLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPljToKljLst::TfmPljToKljLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPljToKljLst::~TfmPljToKljLst() = default;

void TfmPljToKljLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPljToKljLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"DATA", 100},
                  {"LICZBA_PUNKTOW", 105, true, true, "cxerIloscCalkowita"},
                  {"TYP_OPERACJI_TXT", 100},
                  {"NUMER_KARTY", 100, false},
                  {"KNT_KOD", 100, false},
                  {"KNT_NAZWA", 100, false},
                  {"KNT_MAIL", 100, false},
                  {"DEW_KOD", 100}});
}

void TfmPljToKljLst::AfterCreate()
{
    // A caller's title stays. Unlike the full ledger, this list sets no "_@DISABLE_EDITING"
    // itself; the card list passes it for its tab.
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · PUNKTY LOJALNOŚCIOWE · "));
    TxfmListaZalezna::AfterCreate();
}
