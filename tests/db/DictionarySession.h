// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's dictionary records over the test program's database, all on one back-end whose
// transaction is rolled back when the session ends: each test leaves the database as it found
// it. The session is the database seen directly, not a window of the program: a statement the
// database refuses is recorded with the engine's text, no box; boxes a test shows are recorded apart.

#include "DictionaryRecords.h"
#include "FbAttachment.h"
#include "MessageRecorder.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynSql.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class TvynDbObject;
class TvynStoredProc;
class TvynTable;
class TvynView;

namespace sysdict {

// The dictionary record of that name in every file of records; null when there is none.
const vyn::dict::Record *findRecord(const QString &name);

}   // namespace sysdict

class DictionarySession
{
public:
    DictionarySession();
    // A session over a connection of its own (see TestDatabase::openAttachment).
    explicit DictionarySession(vyn::fb::FbAttachment connection);
    ~DictionarySession();
    DictionarySession(const DictionarySession &) = delete;
    DictionarySession &operator=(const DictionarySession &) = delete;

    // The record objects, made once per session from the dictionary records of those names.
    TvynTable &table(const QString &name);
    TvynView &view(const QString &name);
    TvynStoredProc &proc(const QString &name);

    // Runs the procedure through its record; the outputs land in *out (PO_ names).
    int execute(const QString &procedure, TvynRecord in, TvynRecord *out = nullptr);
    // One value of a query run in the session's transaction ("" for NULL or no row).
    QString value(const QString &sql);
    // A statement without rows in the session's transaction; false when it failed. It runs under the
    // stock ledger's mark and the marks of what stays closed: a fixture writes stock, batches and
    // lines of approved documents as the ledger would, closed reports and fiscal marks as their
    // procedures would (the database refuses them beside these).
    bool run(const QString &sql);
    // The same without the mark, as any other client writes.
    bool runBesideLedger(const QString &sql);

    // A user (key from G_UZT_ID) or a workstation (key from G_KMP_ID, as the silent registration
    // draws it) inserted through its table record with only the given columns; its ID.
    QString addUser(const QString &login, TvynRecord values = {});
    QString addWorkstation(const QString &code);

    TvynDbTechIBC &tech() { return m_tech; }
    MessageRecorder &messages() { return m_messages; }
    // The refusals since the session began or clearRefusals(): each with the engine's text, codes and
    // statement, oldest first.
    const QStringList &refusals() const { return m_refusals; }
    QString lastRefusal() const { return m_refusals.isEmpty() ? QString() : m_refusals.back(); }
    void clearRefusals() { m_refusals.clear(); }

private:
    template <class T>
    T &object(const QString &name, vyn::dict::RecordKind kind);

    MessageRecorder m_messages{MessageRecorder::Expecting};
    QStringList m_refusals;
    vyn::fb::FbAttachment m_connection;
    TvynDbEngine m_engine;
    TvynDbTechIBC m_tech;
    std::map<QString, std::unique_ptr<TvynDbObject>> m_objects;
};
