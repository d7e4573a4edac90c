// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCen.h"

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uPrlPrawa.h"

// Supplies the sale-price logic with its right, its key generator and its error texts, and opens
// the bulk edit once the right to edit is confirmed and the form is registered.
LogCen::LogCen() : TLog(IDX("MI_CEN"))
{
    UstawPrawa(prl::kPrawoCenSprzedazy);
}

QString LogCen::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_CEN_ID"));
}

QString LogCen::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iBLAD_ZAPISU_CEN: return QStringLiteral("Nieznany błąd - nie można zapisać cen!");
    case iBRAK_CEN_KONTRAHENTA: return QStringLiteral("Nie przypisano cen Kontrahentowi!");
    default: return {};
    }
}

int LogCen::EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString()); prawo <= 0)
        return prawo;
    const int n = IDX("MI_CEN_");
    if (!AppIF || !AppIF->Edits.Exs(n)) {
        FunkcjaNiedostepna(QStringLiteral("MI_CEN_"));
        return -1;
    }
    // The form is looked up under MI_CEN_ but receives this object's own identifier, which ties
    // its saving to this logic.
    return AppIF->Edits.Val(n)(Identyfikator(), true, QStringLiteral("0"), params, wartosci, owner);
}
