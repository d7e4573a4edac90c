// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPCcWrLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

// Lists feature values in a grid, narrowed by the FK_PRD parameter when one is given. Both
// constructors build the columns through zbuduj; AfterCreate turns the parameter into a condition
// of the data source, and DodajRekord reads it again to find the group for a new value.
TfmPCcWrLst::TfmPCcWrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPCcWrLst::TfmPCcWrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPCcWrLst::~TfmPCcWrLst() = default;

void TfmPCcWrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPCcWrLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"WARTOSC", 150}, {"OPIS", 250}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
}

void TfmPCcWrLst::AfterCreate()
{
    // The product's key alone, for the variants added from the list too.
    const QString produkt = ustawKluczParametru(QStringLiteral("FK_PRD"));
    // Without a product key no condition is added here.
    if (!produkt.isEmpty())
        rdMain->Conditions.emplace(QStringLiteral("FK_PRD"),
                                   TvynDbWhereConditions(vynSqlGlobal::woEqual, produkt, QString(), false, false));
    // Called last, so that the condition is already in place when the base step runs.
    TxfmLista::AfterCreate();
}

int TfmPCcWrLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci, wlasneParametry;
    // The caller's map is filled in when there is one; the local map stands in for a null, so w
    // can be used without a check.
    TAppMapa *w = values ? values : &wlasneWartosci;
    const QString produkt = parametr(QStringLiteral("FK_PRD"));
    // A group passed by the caller wins, even an empty one, because only the presence of the key
    // is tested.
    if (!produkt.isEmpty() && w->count(QStringLiteral("FK_CGR")) == 0) {
        const TAppMapa wiersz = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_PRD")), produkt);
        // A product without a group leaves FK_CGR out of the map instead of storing an empty text.
        if (const QString grupa = AppLog::vynValue(&wiersz, QStringLiteral("FK_CGR")); !grupa.isEmpty())
            (*w)[QStringLiteral("FK_CGR")] = grupa;
    }
    return LogicObject ? LogicObject->Dodaj(params ? params : &wlasneParametry, w, this) : brakLogiki();
}
