// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixtures that stand for an approved document without its stock, or for stock figures the ledger
// did not write: the database lets no line join or change an approved document, no status reach 2
// and no stock figure change beside the ledger, so a fixture's direct write runs as one block under
// the ledger's marks, as the ledger itself would.

#include <QString>
#include <QStringList>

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

// The assignments of the marks of what the database keeps once closed (finance/closed_records.sql),
// and with `ksiega` the ledger's too, to `wartosc` ('1' or NULL), for an EXECUTE BLOCK declaring Z.
inline QString ZnakiStraznikow(const char *wartosc, bool ksiega = true)
{
    QString znaki;
    for (const char *znak : {"STN_KSIEGA", "RKB_OTWARCIE", "DEW_FISKALIZACJA", "DVT_WARTOSC"})
        if (ksiega || QLatin1String(znak) != QLatin1String("STN_KSIEGA"))
            znaki += QStringLiteral("Z = RDB$SET_CONTEXT('USER_TRANSACTION', '%1', %2); ")
                         .arg(QLatin1String(znak), QLatin1String(wartosc));
    return znaki;
}

// A statement that runs `zapis` (one SQL statement, no terminator) under the marks of what the
// database keeps once closed: a fixture's closed cash report reopened or deleted, a fiscal mark set
// or cleared, an approved document's register VAT rows written.
inline QString ZapisZamknietego(const QString &zapis)
{
    return QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN %1%2; %3END")
        .arg(ZnakiStraznikow("'1'", false), zapis, ZnakiStraznikow("NULL", false));
}

// Document `dew` set to `status` without posting or unposting (a fixture's document approved, or
// taken back from approval).
inline QString StatusBezKsiegowania(const QString &dew, int status)
{
    return QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN "
                          "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', '%1:%2'); "
                          "UPDATE DOKUMENTY_EWIDENCJA SET STATUS = %2 WHERE ID = %1; END")
        .arg(dew)
        .arg(status);
}

// Document `dew` set to status 2 without posting (a fixture's approved document).
inline QString ZatwierdzBezKsiegowania(const QString &dew)
{
    return StatusBezKsiegowania(dew, 2);
}

}   // namespace vyn::test

namespace vyn::test {

// The rights of the logic objects' commands (add, edit, delete, approval, return to draft of every
// kind of document and record), which the logged-in user of a fixture holds unless a test sets its
// own: a fixture not about rights is let through where the change is made. The spare-parts rights
// are left out: they change which warehouse a user works in.
inline QString PrawaLogiki()
{
    return QStringLiteral(
        "UPR_MGZ_DST,UPR_MGZ_WDN,UPR_SPR_WDK,UPR_SPR_EDK,UPR_SPR_UDK,UPR_SPR_DKM_BRD,UPR_MGZ_ZKP_DDW,"
        "UPR_MGZ_ZKP_EDC,UPR_MGZ_ZKP_USW,UPR_MGZ_ZKP_BRD,UPR_FNN_DKM,UPR_ZMW_EWD,UPR_ZMW_BRD,UPR_PRD_ZPR_PLN,"
        "UPR_FNN_RZR,UPR_LGS,UPR_MSZ_URZ_DDJ,UPR_MSZ_URZ_EDC,UPR_MSZ_URZ_USN,UPR_MSZ_ZAW_DDJ,UPR_MSZ_ZAW_EDC,"
        "UPR_MSZ_ZAW_USN,UPR_MSZ_CZN_DDJ,UPR_MSZ_CZN_EDC,UPR_MSZ_CZN_USN,UPR_MSZ_ZLC_DDJ,UPR_MSZ_ZLC_EDC,"
        "UPR_MSZ_ZLC_USN,UPR_PRD_RCP,UPR_MGZ_STN_INW,UPR_MGZ_ASR_EDC,UPR_MGZ_ASR_USW,UPR_ADM_KNF,UPR_MGZ_WCN,"
        "UPR_QVR_OPR,UPR_SPR_ECNSP,UPR_SPR_CNN,UPR_CRM_KNT_EDC,UPR_CRM_KNT_USW,UPR_MGZ_KJK,"
        "UPR_FNN_EWD");
}

// The fixtures' rights less `bez`: a test of a write refused without one right takes that right away.
inline QString PrawaLogikiBez(const QStringList &bez)
{
    QStringList prawa = PrawaLogiki().split(u',');
    for (const QString &kod : bez)
        prawa.removeAll(kod);
    return prawa.join(u',');
}

}   // namespace vyn::test
