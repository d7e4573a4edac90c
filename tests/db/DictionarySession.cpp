// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionarySession.h"

#include "ZatwierdzonySql.h"

#include "DictionaryBuild.h"
#include "TestDatabase.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <gtest/gtest.h>
#include <utility>

namespace sysdict {

// Gives a test the dictionary's tables, views and procedures as working objects, together with
// plain SQL, all through one back-end and one transaction. The constructor opens that transaction
// and the destructor rolls it back, so rows written in between vanish. Objects are looked up by
// name among the records, built on first use and kept for the session. Statements the database
// refuses are gathered through OnError, while a fixture insert that fails adds a test failure and
// gives an empty key.
const vyn::dict::Record *findRecord(const QString &name)
{
    for (std::span<const vyn::dict::Record> file : vyn::dict::allRecords())
        for (const vyn::dict::Record &r : file)
            if (name == QLatin1String(r.name))
                return &r;
    return nullptr;
}

}   // namespace sysdict

DictionarySession::DictionarySession() : DictionarySession(TestDatabase::instance().attachment())
{}

DictionarySession::DictionarySession(vyn::fb::FbAttachment connection) : m_connection(connection)
{
    // The engine, the connection and the error handler are in place before StartTrans, so a
    // failure to start is recorded among the refusals too.
    m_engine.SetDbEngine(TvynDbEngine::IBX6_0);
    m_tech.SetMainConnection(&m_connection);
    m_tech.DbEngine = &m_engine;
    m_tech.OnError = [this](const vyn::fb::FbError &e) { m_refusals << e.toString(); };
    m_tech.StartTrans();
}

DictionarySession::~DictionarySession()
{
    // The record objects were made with pointers to m_engine and m_tech, so they go while both
    // still stand and before their transaction ends.
    m_objects.clear();
    m_tech.RollbackTrans();
}

template <class T>
T &DictionarySession::object(const QString &name, vyn::dict::RecordKind kind)
{
    // The reference points into the map, so filling slot stores the object there, and a later
    // request for the name returns the same one.
    std::unique_ptr<TvynDbObject> &slot = m_objects[name];
    if (!slot) {
        const vyn::dict::Record *r = sysdict::findRecord(name);
        // A wrong name is an error in the test itself, so qFatal ends the whole program instead of
        // failing one test.
        if (!r || r->kind != kind)
            qFatal("no dictionary record %s of that kind", qPrintable(name));
        switch (kind) {
        case vyn::dict::RecordKind::Table: slot = vyn::dict::makeTable(*r, &m_engine, &m_tech); break;
        case vyn::dict::RecordKind::View: slot = vyn::dict::makeView(*r, &m_engine, &m_tech); break;
        case vyn::dict::RecordKind::Procedure: slot = vyn::dict::makeProc(*r, &m_engine, &m_tech); break;
        }
    }
    return static_cast<T &>(*slot);
}

TvynTable &DictionarySession::table(const QString &name)
{
    return object<TvynTable>(name, vyn::dict::RecordKind::Table);
}

TvynView &DictionarySession::view(const QString &name)
{
    return object<TvynView>(name, vyn::dict::RecordKind::View);
}

TvynStoredProc &DictionarySession::proc(const QString &name)
{
    return object<TvynStoredProc>(name, vyn::dict::RecordKind::Procedure);
}

int DictionarySession::execute(const QString &procedure, TvynRecord in, TvynRecord *out)
{
    TvynRecord local;
    return proc(procedure).Execute(&in, out ? out : &local);
}

QString DictionarySession::value(const QString &sql)
{
    QString result;
    m_tech.SelField(sql, result, false);
    return result;
}

bool DictionarySession::runBesideLedger(const QString &sql)
{
    return m_tech.ModSql(sql) > 0;
}

bool DictionarySession::run(const QString &sql)
{
    // Sets or clears all the marks in one block, in the session's transaction. The block succeeds
    // at 0 already, whereas an ordinary statement has to give more than 0.
    const auto znak = [this](const char *wartosc) {
        return m_tech.ModSql(QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN %1END")
                                 .arg(vyn::test::ZnakiStraznikow(wartosc)))
            >= 0;
    };
    // If the marks cannot be set, the statement is not run at all.
    const bool wynik = znak("'1'") && runBesideLedger(sql);
    // Cleared after a failed statement as well; otherwise a later runBesideLedger would still
    // write under the marks.
    znak("NULL");
    return wynik;
}

QString DictionarySession::addUser(const QString &login, TvynRecord values)
{
    // Overwrites an ID or KOD the caller passed. Generators stand outside transactions, so the
    // rollback does not give the number back.
    values[QStringLiteral("ID")] = value(QStringLiteral("SELECT GEN_ID(G_UZT_ID, 1) FROM RDB$DATABASE"));
    values[QStringLiteral("KOD")] = login;
    QString field;
    if (table(QStringLiteral("UZYTKOWNICY")).Insert(&values, field, true, true) < 1) {
        ADD_FAILURE() << "cannot add the user " << login.toStdString() << " (" << field.toStdString() << ")";
        return QString();
    }
    return values[QStringLiteral("ID")];
}

QString DictionarySession::addWorkstation(const QString &code)
{
    QString id;
    // The generator call stands where a field name would, and is read from the KONFIGURACJA row
    // with key 1. An empty id means no insert is tried.
    table(QStringLiteral("KONFIGURACJA"))
        .SelectFieldPk(id, QStringLiteral(" GEN_ID( G_KMP_ID, 1 ) "), QStringLiteral("1"));
    TvynRecord values{{QStringLiteral("ID"), id},
                      {QStringLiteral("KOD"), code},
                      {QStringLiteral("NAZWA_KOMPUTERA"), code.toLower()},
                      {QStringLiteral("AUTOODSWIEZANIE"), QStringLiteral("0")},
                      {QStringLiteral("PORT_NAME"), QStringLiteral("COM1")},
                      {QStringLiteral("BAUD_RATE"), QStringLiteral("R_9600")},
                      {QStringLiteral("UZT_ID"), QStringLiteral("0")},
                      {QStringLiteral("TYP_STANOWISKA"), QStringLiteral("0")}};
    QString field;
    if (id.isEmpty() || table(QStringLiteral("KOMPUTERY")).Insert(&values, field, true, true) < 1) {
        ADD_FAILURE() << "cannot register the workstation " << code.toStdString() << " (" << field.toStdString() << ")";
        return QString();
    }
    return id;
}
