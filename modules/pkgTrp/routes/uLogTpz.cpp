// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogTpz.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrpOkna.h"
#include "uTrpPrawa.h"

// Adds and moves the stops of a route. An add passes through three gates, the right, the choice of
// a place and a registered edit form, and each can end it before the form opens. The chosen place
// reaches the form as the value FK_MJS. A move touches no form: two parameters go straight to a
// stored procedure.
LogTpz::LogTpz() : TLog(IDX("MI_TPZ"))
{
    UstawPrawa(trp::kPrawoTransportu);
    UstawOperacje(sZmienKolejnosc, &LogTpz::ZmienKolejnosc, Polecenie::Edytuj);
}

QString LogTpz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_TPZ_ID"));
}

int LogTpz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    if (!AppIF)
        return -1;
    const int mjs = IDX("MI_MJS");
    TAppMapa wyboru;
    // The place list runs as a chooser, and a result of 0 or less is returned to the caller
    // unchanged.
    const int miejscowosc = AppIF->fmLista(mjs, true, mjs, mjs, &wyboru, owner);
    if (miejscowosc <= 0)
        return miejscowosc;
    TAppMapa wlasne, wlasneParametry;
    // With a map from the caller, FK_MJS is written into that map, replaces a value already there
    // and remains after the call. The local map only stands in for null.
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    (*w)[QStringLiteral("FK_MJS")] = QString::number(miejscowosc);
    const int n = Identyfikator();
    if (!AppIF->Edits.Exs(n))
        return -1;
    return AppIF->Edits.Val(n)(n, false, trp::kZero, params ? params : &wlasneParametry, w, owner);
}

int LogTpz::ZmienKolejnosc(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    TAppMapa we{
        {QStringLiteral("PI_ID_TPZ"), QString::number(trp::Liczba(AppLog::vynValue(params, QStringLiteral("ID_TPZ"))))},
        {QStringLiteral("PI_KOLEJNOSC"),
         QString::number(trp::Liczba(AppLog::vynValue(params, QStringLiteral("KOLEJNOSC"))))}};
    TAppMapa wy;
    return AppLog::SPExecute(IDX("SPI_P_TPZ_ZMIEN_KOLEJNOSC"), &we, &wy);
}
