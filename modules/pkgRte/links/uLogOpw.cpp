// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogOpw.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uRtePomoc.h"
#include "uRtePrawa.h"

namespace {

// Adds predecessor links under the right of the technology records. Dodaj takes both stages from
// params or lets the user pick the predecessor, puts the two keys into one value map and passes it
// to Zapisz.
const QString kNastepnik = QStringLiteral("FK_OPW_TOP");
const QString kPoprzednik = QStringLiteral("FK_OPW_TOP_POPRZEDNIK");

}   // namespace

LogOpw::LogOpw() : TLog(IDX("MI_OPW"))
{
    UstawPrawa(rte::kPrawoTechnologii);
}

QString LogOpw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_OPW_ID"));
}

int LogOpw::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is asked first, so a refused user never sees the choice list; the refusal code
    // goes back unchanged.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalne;
    // A caller may pass no values; the local map then carries the keys to the save.
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    const int etap = rte::Liczba(params, QStringLiteral("ID_TOP"));
    int poprzednik = rte::Liczba(params, QStringLiteral("ID_TOP_POPRZEDNIK"));
    if (etap > 0 && poprzednik > 0) {
        (*w)[kNastepnik] = QString::number(etap);
    } else {
        // With either key missing or not above 0, the stage is taken from FK_OPW_TOP in the values
        // and handed to the list as TOP_ID.
        TAppMapa p{{QStringLiteral("TOP_ID"), AppLog::vynValue(w, kNastepnik)},
                   {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
        const int top = IDX("MI_TOP");
        poprzednik = AppIF->fmLista(IDX("MI_TOP_"), true, top, top, &p, owner);
        if (poprzednik <= 0)
            return 0;
    }
    w->try_emplace(kPoprzednik, QString::number(poprzednik));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, true, true);
}
