// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application as the login leaves it, on the test program's database: the data module with
// both connections, the constant table, the logged-in user 5 under login record 7, the dictionary
// records, and records of the test tables and procedures of sql/010_applog.sql.

#include "AppDmTestSupport.h"
#include "DictionaryBuild.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uAppSql.h"
#include "uvynParametry.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <memory>
#include <vector>

namespace logtest {

inline const QString UserId = QStringLiteral("5");
inline const QString LoginId = QStringLiteral("7");

// Where the test records live in AppIF.
inline constexpr int Maszyny = IDX("MI_MSZ");      // T_LOG_MASZYNY
inline constexpr int Prosta = IDX("MI_PRC");       // T_LOG_PROSTA
inline constexpr int Powiazania = IDX("MI_DCZ");   // T_LOG_POWIAZANIA
inline constexpr int ProcWynik = 290;              // P_TST_WYNIK
inline constexpr int ProcBezWyniku = 291;          // P_TST_BEZ_WYNIKU

// The server-error text for engine codes ("-206/335544569") the program has no sentence of its own for.
inline QString serverError(const char *codes)
{
    return QStringLiteral("Serwer bazy danych Firebird nie może wykonać tej operacji. Przyczyną może być wadliwa "
                          "praca sieci komputerowej lub serwera bazy danych.\n(Kod komunikatu: %1)")
        .arg(QLatin1String(codes));
}

namespace detail {

using namespace vyn::dict;

constexpr Column maszyny[] = {
    {"ID", tInt, true, true, "ID"},
    {"KOD", tText, false, true, "Kod"},
    {"NAZWA", tText, true, false, "Nazwa"},
    {"OPIS", tText, false, false, "Opis"},
    {"UZT_ID", tInt, false, false, "Użytkownik"},
    {"NOWY", tInt, false, false, "Nowy"},
    {"SYSTEMOWY", tInt, false, false, "Systemowy"},
};
constexpr Column prosta[] = {
    {"ID", tInt, true, true, "ID"},
    {"NAZWA", tText, false, false, "Nazwa"},
};
constexpr Column powiazania[] = {
    {"ID", tInt, true, true, "ID"},
    {"FK_A", tInt, true, false, "A"},
    {"FK_B", tInt, true, false, "B"},
};
constexpr Param wynik[] = {{"PI_ID", pIn, tInt}, {"PI_WYNIK", pIn, tInt}, {"PO_WYNIK", pOut, tInt}};
constexpr Param bezWyniku[] = {{"PI_ID", pIn, tInt}, {"PO_ID", pOut, tInt}};

struct Records
{
    std::vector<std::unique_ptr<TvynTable>> tables;
    std::vector<std::unique_ptr<TvynStoredProc>> procs;
};

inline void addTable(Records &r, int n, const char *name, std::span<const Column> columns)
{
    r.tables.push_back(std::make_unique<TvynTable>(QString::fromLatin1(name), fieldMap(columns), QStringLiteral("ID"),
                                                   AppDM->DbE, AppDM->DbT));
    AppIF->Tables.InsOvr(n, r.tables.back().get());
}

inline void addProc(Records &r, int n, const char *name, std::span<const Param> params)
{
    r.procs.push_back(
        std::make_unique<TvynStoredProc>(QString::fromLatin1(name), paramMap(params), AppDM->DbE, AppDM->DbT));
    AppIF->Procs.InsOvr(n, r.procs.back().get());
}

}   // namespace detail

// Sets everything up once for the test program.
inline void application()
{
    static detail::Records *records = nullptr;
    if (records)
        return;
    appDM();
    appConst();
    AppData = new TAppData();
    AppData->Uzytkownik()[QStringLiteral("ID")] = UserId;
    AppData->Wartosci()[QStringLiteral("ID")] = LoginId;

    const vyn::fb::FbConnectParams bin = TestDatabase::instance().companion().params();
    AppDM->DbTBin->Path = bin.database;
    AppDM->DbTBin->User = bin.user;
    AppDM->DbTBin->Password = bin.password;
    EXPECT_EQ(AppDM->DbTBin->Connect(), 0);

    AppSql = new TAppSql();
    records = new detail::Records;
    detail::addTable(*records, Maszyny, "T_LOG_MASZYNY", detail::maszyny);
    detail::addTable(*records, Prosta, "T_LOG_PROSTA", detail::prosta);
    detail::addTable(*records, Powiazania, "T_LOG_POWIAZANIA", detail::powiazania);
    detail::addProc(*records, ProcWynik, "P_TST_WYNIK", detail::wynik);
    detail::addProc(*records, ProcBezWyniku, "P_TST_BEZ_WYNIKU", detail::bezWyniku);

    IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"), [](TvynParametry *p) {
        const int kod = p->iVal(QStringLiteral("NUMER"), 0);
        return QVariant(kod == -150 ? QStringLiteral("Dokument jest zablokowany. [150]") : QString());
    });
}

inline TvynTable *table(int n)
{
    return AppIF->Tables.Val(n);
}

// Reads through a connection of the test's own, in a transaction of its own: what is committed.
inline QVariant valueIn(vyn::fb::FbAttachment db, const QString &sql)
{
    vyn::fb::FbTransaction tr(db);
    const QVariant v = db.selectValue(tr, sql);
    tr.commit();
    return v;
}

inline QVariant value(const QString &sql)
{
    return valueIn(TestDatabase::instance().attachment(), sql);
}

inline QVariant binValue(const QString &sql)
{
    return valueIn(TestDatabase::instance().companion(), sql);
}

inline int count(const QString &sql)
{
    return value(sql).toInt();
}

inline void exec(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    ASSERT_TRUE(db.execute(tr, sql)) << db.lastError().toString().toStdString();
    ASSERT_TRUE(tr.commit());
}

// A machine row written directly; its id.
inline int machine(const QString &kod, const QString &nazwa = QStringLiteral("Maszyna"), int systemowy = 0)
{
    const int id = value(QStringLiteral("SELECT NEXT VALUE FOR G_TLM_ID FROM RDB$DATABASE")).toInt();
    exec(QStringLiteral("INSERT INTO T_LOG_MASZYNY (ID, KOD, NAZWA, SYSTEMOWY) VALUES (%1, '%2', '%3', %4)")
             .arg(id)
             .arg(kod, nazwa)
             .arg(systemowy));
    return id;
}

// Saves the bytes as an attachment (a new version with 0) through AppLog::ZapiszZalacznik; its answer.
inline int saveAttachment(int version, const TAppMapa &owner, QByteArray bytes)
{
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    return AppLog::ZapiszZalacznik(version, owner, &in);
}

class LogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { application(); }
};

}   // namespace logtest
