// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGcnGr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uGcnWspolne.h"
#include "uPrlPrawa.h"

// Opens the price group form for adding or editing once the right has been confirmed. Unlike a
// logic object that saves after its form closes, Dodaj and Edytuj return the form's result
// directly and pass the caller's maps on untouched, null included. A refused right is returned
// before any form opens.
LogGcnGr::LogGcnGr() : TLog(IDX("MI_GCNAS"))
{
    UstawPrawa(prl::kPrawoCennikow);
}

QString LogGcnGr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GCNAS_ID"));
}

int LogGcnGr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    return prl::OtworzFormeGrupy("MI_GCNGR", false, QStringLiteral("0"), params, wartosci, owner);
}

int LogGcnGr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    return prl::OtworzFormeGrupy("MI_GCNGR", true, QString::number(id), params, wartosci, owner);
}
