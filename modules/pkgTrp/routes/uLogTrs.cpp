// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogTrs.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uTrpPrawa.h"

namespace {

// What a route's transaction covers, in the order moved.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_TRS")},
    {TPrzeniesienie::Tabela, IDX("MI_TPZ")},
    {TPrzeniesienie::Widok, IDX("MI_TPZ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_TPZ_ZMIEN_KOLEJNOSC")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_TPZ_USTAW_KOLEJNOSC")},
};

}   // namespace

LogTrs::LogTrs() : TLog(IDX("MI_TRS"))
{
    UstawPrawa(trp::kPrawoTransportu);
    UstawOperacje(sPrzydzielajTrasy, &LogTrs::PrzydzielajTrasy, Polecenie::Edytuj);
}

QString LogTrs::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_TRS_ID"));
}

// Id "0" together with the false edit flag saves the values as a new record. A null map is
// replaced by an empty one, so Zapisz gets a valid pointer either way.
int LogTrs::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa puste;
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, wartosci ? wartosci : &puste, false, false);
}

// The right is checked before the transaction starts, so a refusal leaves no empty route to take
// back.
int LogTrs::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    // The empty route carries no values: the caller's go to the form.
    TKrokiDodawania kroki;
    // The insert is handed over as a callback, so DodajWTransakcji decides when the row is
    // written.
    kroki.wstaw = [this] { return WstawPustyRekord(nullptr, nullptr); };
    return DodajWTransakcji(*this, params, wartosci, owner, kroki);
}

// The ordering procedures must move along with the tables: the stop list and LogTpz call them
// while the route form is open, and on another connection they would not see stops that are not
// yet committed.
void LogTrs::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordy, dbt);
}

int LogTrs::PrzydzielajTrasy(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return 0;
}
