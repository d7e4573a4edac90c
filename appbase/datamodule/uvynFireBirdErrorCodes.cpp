// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFireBirdErrorCodes.h"

using vyn::fb::FbErrorKind;

namespace {

struct Komunikat
{
    FbErrorKind rodzaj;
    const char *tekst;
};

// A record locked by another transaction: Firebird 3 reports it to a no-wait transaction as an
// update conflict (-913/335544336).
const Komunikat kKomunikaty[] = {
    {FbErrorKind::LockConflict,
     "Nie można dokończyć operacji. Inny użytkownik tarvoa wykonuje operacje na wybranym rekordzie."},
    {FbErrorKind::UpdateConflict,
     "Nie można dokończyć operacji. Inny użytkownik tarvoa wykonuje operacje na wybranym rekordzie."},
    {FbErrorKind::ForeignKeyOnDelete, "Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach."},
    {FbErrorKind::ForeignKeyOnWrite, "Wymagane powiązania nie pozwalają na wykonanie operacji."},
};

} // namespace

QString TvynFireBirdErrorCodes::komunikatBledu(int kodSql, qint64 kodSerwera)
{
    vyn::fb::FbError blad;
    blad.sqlCode = kodSql;
    blad.gdsCode = kodSerwera;
    blad.gdsCodes = {kodSerwera};
    blad.kind = vyn::fb::FbError::classify(kodSql, blad.gdsCodes);
    return komunikatBledu(blad);
}

QString TvynFireBirdErrorCodes::komunikatBledu(const vyn::fb::FbError &blad)
{
    for (const Komunikat &k : kKomunikaty)
        if (k.rodzaj == blad.kind)
            return QString::fromUtf8(k.tekst);
    return domyslnyBlad(blad.sqlCode, blad.gdsCode);
}

QString TvynFireBirdErrorCodes::domyslnyBlad(int kodSql, qint64 kodSerwera)
{
    return QStringLiteral("Nie udało się wykonać operacji. [") + QString::number(kodSql) + u'/'
        + QString::number(kodSerwera) + u']';
}
