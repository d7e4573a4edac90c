// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzRzwLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

// Narrows a list of document lines to one document and places the batch panel beside it. Both
// constructors share one set-up for columns and panel; AfterCreate then adds the document
// condition, and OnShow looks up the document's warehouse for the panel before the base class
// shows the list.
TfmDpzRzwLst::TfmDpzRzwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzRzwLst::TfmDpzRzwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDpzRzwLst::~TfmDpzRzwLst() = default;

void TfmDpzRzwLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzRzwLst"));
    // The design query reads the document lines: their records when the identifier has none.
    if (AppIF && !AppIF->Views.Val(SqlIndex) && !AppIF->Tables.Val(SqlIndex))
        SqlIndex = IDX("MI_DPZ");
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"PRD_KOD", 120},
                  {"PRD_NAZWA", 250},
                  {"ILOSC", 80, true, true, "cxerIlosc"},
                  {"PRD_KOD_U_DOSTAWCY", 120, false},
                  {"PRD_OPIS", 200, false}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    StopkaListy(*tvMain, "PRD_KOD", {}, {true, false});
    Partie.zbuduj(*this);
}

void TfmDpzRzwLst::AfterCreate()
{
    // A missing DEW_ID falls back to 0, so the query asks for FK_DEW = 0 instead of running
    // without a document condition and listing the lines of other documents.
    rdMain->Conditions.insert(
        {QStringLiteral("FK_DEW"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, parametr(QStringLiteral("DEW_ID"), QStringLiteral("0")),
                               QString(), false, false)});
    TxfmLista::AfterCreate();
}

void TfmDpzRzwLst::OnShow()
{
    // The warehouse is read from the document record at display time, so the opener needs to pass
    // DEW_ID but no FK_MGZ.
    const QString magazyn = RzwPoleRekordu(IDX("MI_DEW"), parametr(QStringLiteral("DEW_ID"), QStringLiteral("0")),
                                           QStringLiteral("FK_MGZ"));
    Partie.osadz(*this, {{QStringLiteral("FK_MGZ"), magazyn}});
    TxfmLista::OnShow();
}
