#pragma once
// Stand-ins for the database layer the frame library reaches by name: a connection over the test
// database, kept by name, and the actions "MOD_SQL", "DB_WYGENERUJ_ID", "GET_QUERY" and
// "CHANGE_QUERY_CONTENT" working on it.

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "uvynAction.h"
#include "uvynDbConnection.h"

#include <QString>
#include <QStringList>

class FbPolaczenieTestowe : public TvynDbConnection
{
public:
    explicit FbPolaczenieTestowe(const vyn::fb::FbAttachment &baza);
    ~FbPolaczenieTestowe() override;

    void StartTrans() override;
    void CommitTrans() override;
    void RollbackTrans() override;
    int SelField(const QString &sql, QString &value, bool paramCheck) override;
    int ModSql(const QString &sql) override;
    int OpenQuery(const QString &sql, vyn::rtl::DataSet *dataSet, bool fetchAll) override;

    // A query for a list: read-only transaction of its own.
    vyn::fb::FbTransaction transakcjaOdczytu() const { return m_odczyt; }

private:
    vyn::fb::FbAttachment m_baza;
    vyn::fb::FbTransaction m_zapis;
    vyn::fb::FbTransaction m_odczyt;
};

// The connection "MAIN" over the test program's database.
FbPolaczenieTestowe *polaczenieGlowne();
// The connection of that name, or null.
FbPolaczenieTestowe *polaczenie(const QString &nazwa);

class ModSqlTestowe : public TvynAction
{
public:
    ModSqlTestowe() : TvynAction(QStringLiteral("MOD_SQL")) {}
    QVariant Action(TvynParametry *p) override;
    QStringList wyslane;   // every SQL_TEXT
};

class WygenerujIdTestowe : public TvynAction
{
public:
    WygenerujIdTestowe() : TvynAction(QStringLiteral("DB_WYGENERUJ_ID")) {}
    QVariant Action(TvynParametry *p) override;
};

class GetQueryTestowe : public TvynAction
{
public:
    GetQueryTestowe() : TvynAction(QStringLiteral("GET_QUERY")) {}
    QVariant Action(TvynParametry *p) override;
};

class ChangeQueryContentTestowe : public TvynAction
{
public:
    ChangeQueryContentTestowe() : TvynAction(QStringLiteral("CHANGE_QUERY_CONTENT")) {}
    QVariant Action(TvynParametry *p) override;
    QStringList wyslane;   // every SQL_QUERY
};
