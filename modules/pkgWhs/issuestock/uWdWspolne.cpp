// SPDX-License-Identifier: GPL-3.0-or-later
#include "uWdWspolne.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

namespace wd {

namespace {

TvynDbWhereConditions warunek(vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

}   // namespace

void staly(TxfmListaBazowa &lista, const QString &pole, const QString &wartosc, vynSqlGlobal::vynWhereOperators op)
{
    lista.rdMain->Conditions.insert({pole, warunek(op, wartosc)});
}

void biezacy(TxfmListaBazowa &lista, const QString &pole, const QString &wartosc)
{
    lista.rdMain->FilterConditions.insert({pole, warunek(vynSqlGlobal::woEqual, wartosc)});
}

void kluczeMagazynuICennika(TxfmListaBazowa &lista)
{
    for (const QString &klucz : {QStringLiteral("FK_MGZ"), kFkCnn})
        lista.ustawKluczParametru(klucz);
}

QString cennik(TxfmListaBazowa &lista)
{
    QString id = AppLog::vynValue(lista.Params, kFkCnn, kZero);
    if (id != kZero && !id.isEmpty())
        return id;
    id.clear();
    if (TvynTable *cenniki = vyn::views::Tabela(IDX("MI_CNN"))) {
        const TvynRecord domyslny{{QStringLiteral("DOMYSLNY"), kJeden}};
        cenniki->SelectFieldWhere(id, QStringLiteral("ID"), cenniki->MakeWhere(&domyslny, QString()));
    }
    id = id.trimmed();
    lista.SetParam(kFkCnn, id);
    return id;
}

QString zapamietane(const QString &klucz)
{
    return AppData ? AppData->Val(mapy::kWartosci, klucz) : QString();
}

void zapamietaj(const QString &klucz, const QString &wartosc)
{
    if (AppData)
        AppData->Wartosci()[klucz] = wartosc;
}

}   // namespace wd
