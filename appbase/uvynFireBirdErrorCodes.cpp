/*
 * Turns a pair of Firebird codes, SQL code and server code, into a message for the user. Both must
 * match a known case; any other pair falls through to a general text that shows the numbers.
 */
#include "uvynFireBirdErrorCodes.h"

QString TvynFireBirdErrorCodes::komunikatBledu(int kodSql, qint64 kodSerwera)
{
    // A record locked by another transaction: Firebird 3 reports it to a no-wait transaction as an
    // update conflict (-913/335544336).
    if ((kodSql == -901 && kodSerwera == 335544345) || (kodSql == -913 && kodSerwera == 335544336))
        return QStringLiteral("Nie można dokończyć operacji. Inny użytkownik tarvoa wykonuje operacje na wybranym rekordzie.");
    if (kodSql == -530 && kodSerwera == 335544466)
        return QStringLiteral("Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach.");
    if (kodSql == -530 && (kodSerwera == 335544838 || kodSerwera == 335544839))
        return QStringLiteral("Wymagane powiązania nie pozwalają na wykonanie operacji.");
    return domyslnyBlad(kodSql, kodSerwera);
}

QString TvynFireBirdErrorCodes::domyslnyBlad(int kodSql, qint64 kodSerwera)
{
    // The codes stay visible for diagnosis: -1 and 2 end the message with "[-1/2]".
    return QStringLiteral("Nie udało się wykonać operacji. [") + QString::number(kodSql) + u'/'
        + QString::number(kodSerwera) + u']';
}
