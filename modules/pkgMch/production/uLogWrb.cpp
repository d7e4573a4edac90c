// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogWrb.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uLogDodajWTransakcji.h"
#include "uMchPomoc.h"

// Ties a product to its stages: Dodaj checks the right and then leaves the insert and the form to
// DodajWTransakcji, while ZmienDbTech moves the stage records along whenever the product's
// database object is switched.
LogWrb::LogWrb() : TLog(IDX("MI_WRB"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));   // a product's stages are its recipe's
}

QString LogWrb::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_WRB_ID"));
}

int LogWrb::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    w->emplace(QStringLiteral("KOD"), QString());
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, false, false);
}

int LogWrb::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A refused user leaves here, before a transaction is opened or an empty product is inserted.
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    return DodajWTransakcji(*this, params, wartosci, owner);
}

void LogWrb::ZmienDbTech(TvynDbTech *dbt)
{
    TLog::ZmienDbTech(dbt);
    // The stages' tab and forms work inside the same transaction.
    mch::PrzeniesRekordy(IDX("MI_WET"), dbt);
}
