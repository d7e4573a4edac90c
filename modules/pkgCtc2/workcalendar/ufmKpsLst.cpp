// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKpsLst.h"

#include "EditorTypes.h"
#include "uxfmKolumny.h"

// Shows the templates in the base list with code, default mark and remarks columns; both
// constructors share zbuduj(), and AfterCreate() supplies a title.
TfmKpsLst::TfmKpsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKpsLst::TfmKpsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKpsLst::~TfmKpsLst() = default;

void TfmKpsLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKpsLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"KOD", 150}, {"DOMYSLNY", 70, true, true, "imKpsDomyslny"}, {"UWAGI", 300}});
    ZastosujEdytory(*this, {EdytorStanow("imKpsDomyslny", {{0, QString(), -1}, {1, QString(), 24}})});
}

void TfmKpsLst::AfterCreate()
{
    // try_emplace keeps a title the caller has already given, and the default is in place before
    // the base method runs.
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · SZABLONY · "));
    TxfmLista::AfterCreate();
}
