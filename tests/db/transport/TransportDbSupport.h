// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows the transport tests build on, written directly with their keys from their generators:
// vehicles, waybills, loaded units, delivery-list lines and their issue-item links,
// route stops, serial-numbered units and shipments.

#include "StockDbSupport.h"

namespace trpdb {

using stockdb::add;

inline QString vehicle(DictionarySession &s, const QString &code)
{
    return add(s, "G_TSM_ID",
               QStringLiteral("INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS) VALUES (%1, '") + code
                   + QStringLiteral("', 1)"));
}

// A waybill in warehouse 1 on the built-in route, of the kind "LPR", with the given status.
inline QString waybill(DictionarySession &s, const QString &vehicleId, int status = 1)
{
    return add(s, "G_LPE_ID",
               QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ, STATUS) "
                              "SELECT %1, ID, ")
                   + vehicleId + QStringLiteral(", 1, 1, ") + QString::number(status)
                   + QStringLiteral(" FROM DOKUMENTY WHERE KOD = 'LPR'"));
}

inline QString unit(DictionarySession &s, const QString &prd, const QString &number)
{
    return add(s, "G_NSR_ID",
               QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, '") + number
                   + QStringLiteral("', ") + prd + u')');
}

inline QString loaded(DictionarySession &s, const QString &lpe, const QString &nsr)
{
    return add(s, "G_LPP_ID",
               QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_POZYCJE (ID, FK_LPE, FK_NSR) VALUES (%1, ") + lpe
                   + QStringLiteral(", ") + nsr + u')');
}

// A delivery-list line of the quantity, planned from a document item (or "0").
inline QString line(DictionarySession &s, const QString &lpe, const QString &prd, const QString &ilosc,
                    const QString &dpz = QStringLiteral("0"), const QString &zprpz = QStringLiteral("0"))
{
    return add(s, "G_LPRSP_ID",
               QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_SPECYFIKACJA (ID, FK_LPRSP_LPE, FK_LPRSP_PRD, ILOSC, "
                              "FK_LPRSP_DPZ, FK_LPRSP_ZPRPZ) VALUES (%1, %2, %3, %4, %5, %6)")
                   .arg(QStringLiteral("%1"), lpe, prd, ilosc, dpz, zprpz));
}

// The line loaded: linked to an item of an issue document.
inline QString loadLine(DictionarySession &s, const QString &lprsp, const QString &issueItem)
{
    return add(s, "G_L2D_ID",
               QStringLiteral("INSERT INTO LPRSP_2_DPZ (ID, FK_L2D_LPRSP, FK_L2D_DPZ) VALUES (%1, ") + lprsp
                   + QStringLiteral(", ") + issueItem + u')');
}

inline void setStatus(DictionarySession &s, const QString &lpe, int status)
{
    EXPECT_TRUE(
        s.run(QStringLiteral("UPDATE LISTY_PRZEWOZOWE_EWIDENCJA SET STATUS = %1 WHERE ID = %2").arg(status).arg(lpe)));
}

inline QString place(DictionarySession &s, const QString &code)
{
    return add(s, "G_MJS_ID",
               QStringLiteral("INSERT INTO MIEJSCOWOSCI (ID, KOD, FK_WJW) VALUES (%1, '") + code
                   + QStringLiteral("', 1)"));
}

inline QString route(DictionarySession &s, const QString &code)
{
    return add(s, "G_TRS_ID",
               QStringLiteral("INSERT INTO TRASY (ID, KOD) VALUES (%1, '") + code + QStringLiteral("')"));
}

inline QString stop(DictionarySession &s, const QString &trs, const QString &mjs, const QString &km)
{
    return add(s, "G_TPZ_ID",
               QStringLiteral("INSERT INTO TRASY_POZYCJE (ID, FK_TRS, FK_MJS, ODLEGLOSC_OD_POPRZEDNIKA) "
                              "VALUES (%1, %2, %3, %4)")
                   .arg(QStringLiteral("%1"), trs, mjs, km));
}

// A production-order item carrying the unit, in the status.
inline QString productionItem(DictionarySession &s, const QString &nsr, int status = 1)
{
    return add(s, "G_ZPRPZ_ID",
               QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, STATUS, NUMER_PARTII) "
                              "VALUES (%1, %2, %3, 'P')")
                   .arg(QStringLiteral("%1"), nsr, QString::number(status)));
}

// A product and two waybills of one vehicle, in a session whose refusals read as the user sees them.
struct TwoWaybills
{
    QString prd, lpe, other;
};

inline TwoWaybills twoWaybills(DictionarySession &s, const QString &tag)
{
    stockdb::refusalsInPolish(s);
    const QString prd = sysdict::product(s, QStringLiteral("TRP-") + tag);
    const QString tsm = vehicle(s, QStringLiteral("TSM-") + tag);
    const QString lpe = waybill(s, tsm);
    return {prd, lpe, waybill(s, tsm)};
}

// A shipment to contractor 1.
inline QString shipment(DictionarySession &s, const QString &columns = QString(), const QString &values = QString())
{
    return add(s, "G_PRZ_ID",
               QStringLiteral("INSERT INTO PRZESYLKI (ID, FK_KNT%1) VALUES (%2, 1%3)")
                   .arg(columns, QStringLiteral("%1"), values));
}

}   // namespace trpdb
