// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixtures that stand for an approved document without its stock, or for stock figures the ledger
// did not write: the database lets no line join or change an approved document, no status reach 2
// and no stock figure change beside the ledger, so a fixture's direct write runs as one block under
// the ledger's marks, as the ledger itself would.

#include <QString>

namespace vyn::test {

// A statement that runs `zapis` (one SQL statement, no terminator) on document `dew`, stepping the
// document out of status 2 around it when it is approved.
inline QString ZapisZatwierdzonego(const QString &dew, const QString &zapis)
{
    return QStringLiteral("EXECUTE BLOCK AS DECLARE S INTEGER; DECLARE Z VARCHAR(255); BEGIN "
                          "SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1 INTO :S; "
                          "IF (S = 2) THEN BEGIN Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', '%1:1'); "
                          "UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1; END "
                          "%2; "
                          "IF (S = 2) THEN BEGIN Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', '%1:2'); "
                          "UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1; END END")
        .arg(dew, zapis);
}

// A statement that runs `zapis` (one SQL statement, no terminator) under the ledger's mark: a
// fixture's stock or batch figures written directly (an inconsistent stock for the tests to find).
inline QString ZapisKsiegi(const QString &zapis)
{
    return QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN "
                          "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1'); %1; "
                          "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL); END")
        .arg(zapis);
}

// Document `dew` set to status 2 without posting (a fixture's approved document).
inline QString ZatwierdzBezKsiegowania(const QString &dew)
{
    return QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN "
                          "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', '%1:2'); "
                          "UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1; END")
        .arg(dew);
}

}   // namespace vyn::test
