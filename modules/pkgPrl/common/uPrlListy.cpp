// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPrlListy.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uxfmListaBazowa.h"

namespace prl {

void UstawKolumny(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny)
{
    lista.setObjectName(QLatin1String(obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    vyn::widgets::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
}

void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul)
{
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), QString::fromUtf8(tytul));
}

void TylkoAktywne(TxfmListaBazowa &lista)
{
    const QString klucz = QStringLiteral("NIEAKTYWNY");
    lista.rdMain->Conditions.erase(klucz);
    lista.rdMain->Conditions.insert(
        {klucz, TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
}

}   // namespace prl
