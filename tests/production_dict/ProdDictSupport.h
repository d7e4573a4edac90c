// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production dictionaries' tests: the application as the login leaves it (the data module on the
// test program's database, the dictionary built into AppIF, user 5 logged in under login 7) and, in
// a DictionarySession, a production order with one item, stage and work-time registration to which
// the rows of a case refer.

#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "RecordTestSupport.h"
#include "uAppData.h"
#include "uAppSql.h"

#include <QStringList>
#include <map>

namespace proddict {

inline const QString UserId = QStringLiteral("5");
inline const QString LoginId = QStringLiteral("7");

// Once per test program.
inline void application()
{
    if (AppSql)
        return;
    appDM();
    appConst();
    AppData = new TAppData();
    AppData->Uzytkownik()[QStringLiteral("ID")] = UserId;
    AppData->Wartosci()[QStringLiteral("ID")] = LoginId;
    AppSql = new TAppSql();
}

// The key of a new row written directly in the session; the statement's "%1" takes the key.
inline QString add(DictionarySession &s, const char *generator, const QString &insert)
{
    const QString id = sysdict::key(s, generator);
    EXPECT_TRUE(s.run(insert.arg(id))) << insert.toStdString();
    return id;
}

// A stage of the built-in technology (the built-in operation), a recipe of that technology with one
// component of product 1, and an activity; the keys under "@TOP", "@RCP", "@SRC" and "@CZN".
inline void technologyRows(DictionarySession &s, std::map<QString, QString> &keys)
{
    keys[QStringLiteral("@TOP")] =
        add(s, "G_TOP_ID",
            QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) VALUES (%1, 1, 1, 'ETAP')"));
    keys[QStringLiteral("@RCP")] =
        add(s, "G_RCP_ID", QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR) VALUES (%1, 1)"));
    keys[QStringLiteral("@SRC")] =
        add(s, "G_SRC_ID",
            QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC) VALUES (%1, ")
                + keys[QStringLiteral("@RCP")] + QStringLiteral(", 1, 2)"));
    keys[QStringLiteral("@CZN")] =
        add(s, "G_CZN_ID", QStringLiteral("INSERT INTO CZYNNOSCI (ID, KOD) VALUES (%1, 'CZ-BAZA')"));
}

// The built-in kind of production orders, as a value of a statement.
inline const QString OrderKind = QStringLiteral("(SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR')");

// A header of the built-in document kind with that code in warehouse 1 (contractor 1, PLN).
inline QString document(DictionarySession &s, const char *kind)
{
    return add(
        s, "G_DEW_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA) "
                       "SELECT %1, 'PD/%1', ID, 1, 1, 1, '2026-03-01' FROM DOKUMENTY WHERE KOD = '")
            + QLatin1String(kind) + u'\'');
}

// An order (warehouse 1, product group 1, the kind of production orders under "@DKM") with one item,
// a stage of the item and a work-time registration of employee 1 on it; the keys under "@ZPR",
// "@ZPRPZ", "@EPR" and "@ECZ"; a piecework group under "@AGR"; a customer order, an issue of materials and a receipt of products
// under "@ZO", "@RSP" and "@RPR"; and the keys of technologyRows.
inline std::map<QString, QString> productionRows(DictionarySession &s, const QString &code = QStringLiteral("ZP-BAZA"))
{
    std::map<QString, QString> keys;
    technologyRows(s, keys);
    keys[QStringLiteral("@DKM")] = s.value(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'"));
    for (const char *kind : {"ZO", "RSP", "RPR"})
        keys[u'@' + QLatin1String(kind)] = document(s, kind);
    keys[QStringLiteral("@ZPR")] =
        add(s, "G_ZPR_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, ")
                + keys[QStringLiteral("@DKM")] + QStringLiteral(", 1, '") + code + QStringLiteral("')"));
    keys[QStringLiteral("@ZPRPZ")] =
        add(s, "G_ZPRPZ_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC) "
                           "VALUES (%1, ")
                + keys[QStringLiteral("@ZPR")] + QStringLiteral(", 'P/1', 10)"));
    keys[QStringLiteral("@EPR")] =
        add(s, "G_EPR_ID",
            QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD) VALUES (%1, ")
                + keys[QStringLiteral("@ZPRPZ")] + QStringLiteral(", 1, 'E-BAZA')"));
    keys[QStringLiteral("@ECZ")] = add(
        s, "G_ECZ_ID",
        QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR) VALUES (%1, 1, ")
            + keys[QStringLiteral("@EPR")] + u',' + keys[QStringLiteral("@ZPRPZ")] + u',' + keys[QStringLiteral("@ZPR")]
            + u')');
    keys[QStringLiteral("@AGR")] =
        add(s, "G_AGR_ID", QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, 'AKORD-BAZA')"));
    return keys;
}

}   // namespace proddict
