// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKcn.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uIstWspolne.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uvynTable.h"

// Guards the CN codes: SprawdzPoprawnosc refuses to delete a code that products use, and Edytuj
// reads the stored SYSTEMOWY before it opens the form. Refusals go through Blad with the codes
// that ListaBledow turns into text.
LogKcn::LogKcn() : TLog(IDX("MI_KCN"))
{
    UstawPrawa(ist::PrawaKodowCn());
}

QString LogKcn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KCN_ID"));
}

QString LogKcn::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iUZYWANY: return QStringLiteral("Nie można usunąć kodu przypisanego do produktu!");
    case iSYSTEMOWY: return QStringLiteral("Nie można edytować tego kodu CN!");
    case iZLY_FORMAT: return QStringLiteral("Zły format kodu CN");
    default: return {};
    }
}

int LogKcn::SprawdzPoprawnosc(const QString &pk, TAppMapa *, QString &, bool, bool usuwanie)
{
    // Only a delete is checked; adding and editing pass with 1 whatever the values are.
    if (usuwanie && LogCommon::CzyPowiazany(QStringLiteral("MI_PRD"), QStringLiteral("FK_KCN"), pk))
        return Blad(iUZYWANY, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogKcn::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    QString systemowy;
    // The form stays closed also when the table is missing, the read finds nothing or SYSTEMOWY is
    // empty: what cannot be confirmed as "0" is refused.
    if (!Tabela() || Tabela()->SelectFieldPk(systemowy, QStringLiteral("SYSTEMOWY"), QString::number(id)) <= 0
        || systemowy != QLatin1String("0"))
        return Blad(iSYSTEMOWY, QString(), vynKmn::kmnInformacja);
    return OtworzFormularzEdycji(*this, id, params, wartosci, owner);
}
