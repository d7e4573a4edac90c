// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDpzOp.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"

// Binds the packages of a packing document to the line table MI_DPZ, and on edit fills in the
// line's document and product before opening the form registered for that identifier.
LogDpzOp::LogDpzOp() : TLogPozycjiDokumentu(IDX("MI_DPZ"))
{}

QString LogDpzOp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DPZOP_ID"));
}

int LogDpzOp::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    TAppMapa linia;
    // Read before the form opens, since the two keys copied below come from this row.
    if (Tabela())
        Tabela()->SelectRecordPk(&linia, QString::number(id), true);
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    for (const QString &pole : {QStringLiteral("FK_DEW"), QStringLiteral("FK_PRD")})
        w->emplace(pole, AppLog::vynValue(&linia, pole));
    const TEditFormOpener forma = AppIF ? AppIF->Edits.Val(Identyfikator()) : TEditFormOpener();
    if (!forma)
        return 0;
    TAppMapa pusty;
    return forma(Identyfikator(), true, QString::number(id), params ? params : &pusty, w, owner);
}
