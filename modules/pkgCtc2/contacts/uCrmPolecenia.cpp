// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCrmPolecenia.h"

#include "Convert.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uxfmListaBazowa.h"

#include <QDate>

namespace crm_polecenia {

namespace {

void dodaj(TxfmListaBazowa &lista, const char *logika, TAppMapa wartosci, const char *kolumna, TAppMapa parametry)
{
    const int id = lista.rdMain ? lista.rdMain->xIdRekordu() : 0;
    TLog *log = AppIF ? AppIF->Logs.Val(AppIF->IConst(QLatin1String(logika))) : nullptr;
    if (id <= 0 || !log)
        return;
    wartosci[QLatin1String(kolumna)] = QString::number(id);
    if (log->Dodaj(&parametry, &wartosci, &lista) > 0)
        lista.Refresh(0);
}

}   // namespace

void DodajAktywnosc(TxfmListaBazowa &lista, const char *kolumna)
{
    dodaj(lista, "MI_AKT", {}, kolumna, {});
}

void DodajZdarzenie(TxfmListaBazowa &lista, const char *kolumna)
{
    const QDate dzis = QDate::currentDate();
    dodaj(lista, "MI_KLN",
          {{QStringLiteral("DATA_ROZPOCZECIA"), vyn::rtl::DateToStr(dzis)},
           {QStringLiteral("DATA_ZAKONCZENIA"), vyn::rtl::DateToStr(dzis.addDays(1))}},
          kolumna,
          {{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("0")},
           {QStringLiteral("ALL_DAY_EVENT"), QStringLiteral("1")}});
}

}   // namespace crm_polecenia
