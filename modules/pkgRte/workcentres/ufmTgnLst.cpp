// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTgnLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uRteZakladki.h"
#include "uRtePomoc.h"
#include "uxfmKolumny.h"

// Shows the list of work-centre types with a dependent list on a tab page. Both constructors run
// zbuduj, which adds the columns and creates the page held in tsGniazda. RamkiZalezne later places
// the work-centre list on that page, so it depends on zbuduj having run.
TfmTgnLst::TfmTgnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTgnLst::TfmTgnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTgnLst::~TfmTgnLst() = default;

void TfmTgnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmTgnLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"KOD", 150}, {"MASZYNA_KOD", 150}, {"OPIS", 300}});
    StopkaListy(*tvMain, "KOD");
    tsGniazda = rte::StronaSzczegolow(*this, "tsGniazda", "Gniazda produkcyjne");
}

void TfmTgnLst::AfterCreate()
{
    // A title passed in by the caller is kept. The default is set before the base AfterCreate so
    // that it is already among the parameters there.
    if (parametr(rte::kParametrTytulu).isEmpty())
        SetParam(rte::kParametrTytulu, QStringLiteral(" · TYPY GNIAZD PRODUKCYJNYCH · "));
    TxfmLista::AfterCreate();
}

void TfmTgnLst::RamkiZalezne()
{
    rte::ListaNaStronie(*this, tsGniazda, "MI_GPRD_", "MI_GPRD",
                        {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_TGN")},
                         {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_TGN")}});
}
