// SPDX-License-Identifier: GPL-3.0-or-later
#include "uGrpLogTransakcji.h"

#include "uLogDodajWTransakcji.h"

// Runs the adding and editing of a master record inside a transaction, after the user's right has
// been checked. The record list given here is what ZmienDbTech moves to another back-end. It is
// held as a span, not a copy, so the array behind it must outlive this object.
TGrpLogTransakcji::TGrpLogTransakcji(int identyfikator, std::span<const TPrzeniesienie> rekordy)
    : TLog(identyfikator),
      m_rekordy(rekordy)
{}

int TGrpLogTransakcji::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    // Stands in for a missing map, so Zapisz gets a valid pointer either way.
    TAppMapa puste;
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, wartosci ? wartosci : &puste, false, false);
}

int TGrpLogTransakcji::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    // The empty record carries no values: the caller's go to the form.
    TKrokiDodawania kroki;
    kroki.wstaw = [this] { return WstawPustyRekord(nullptr, nullptr); };
    return DodajWTransakcji(*this, params, wartosci, owner, kroki);
}

int TGrpLogTransakcji::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A refusal returns before any transaction is opened.
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    return WTransakcji(*this, [&] { return OtworzFormularzEdycji(*this, id, params, wartosci, owner); });
}

void TGrpLogTransakcji::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(m_rekordy, dbt);
}
