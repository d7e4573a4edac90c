// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSpr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMfgPrawa.h"
#include "uvynTable.h"

// Puts two checks ahead of the base class's edit and delete: the user's right, then whether the
// row is a system status. A refused right returns its own code at once; a system row is reported
// through Blad with a code whose text ListaBledow holds. TLog does the work only when both checks
// pass.
LogSpr::LogSpr() : TLog(IDX("MI_SPR"))
{
    UstawPrawa(mfg::kPrawoKontroliJakosci);
}

QString LogSpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SPR_ID"));
}

QString LogSpr::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iNIE_EDYTUJ: return QStringLiteral("Nie można edytować tego rekordu!");
    case iNIE_USUWAJ: return QStringLiteral("Nie można usunąć tego rekordu!");
    default: return {};
    }
}

bool LogSpr::systemowy(const QString &pk) const
{
    // A row that cannot be read, or a key that is no number, counts as a system one.
    bool liczba = false;
    // The conversion only tests the key; "12a" fails it and never reaches the table.
    pk.trimmed().toInt(&liczba);
    // Starts as a system row, so the flag has to be read as something else to allow a change.
    QString flaga = QStringLiteral("1");
    if (!liczba || !Tabela() || Tabela()->SelectFieldPk(flaga, QStringLiteral("SYSTEMOWY"), pk.trimmed()) <= 0)
        return true;
    return flaga.trimmed() == u"1";
}

int LogSpr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const QString pk = QString::number(id);
    if (const int prawo = Prawo(Polecenie::Edytuj, pk); prawo <= 0)
        return prawo;
    if (systemowy(pk))
        return Blad(iNIE_EDYTUJ, QString(), vynKmn::kmnInformacja);
    return TLog::Edytuj(id, params, wartosci, owner);
}

int LogSpr::Usun(const QString &pk, TAppMapa *params)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    if (systemowy(pk))
        return Blad(iNIE_USUWAJ, QString(), vynKmn::kmnInformacja);
    return TLog::Usun(pk, params);
}
