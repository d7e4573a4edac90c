// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compares dictionary records with the metadata of the databases made from db/: kind of each
// object (and the database it lives in), columns in order with compatible types, required and
// unique flags of table columns, the primary key, and procedure parameters with their
// directions and order. db/PENDING.md names what may differ: objects still waiting for later
// parts of the schema and deliberate deviations.

#include "DictionaryRecords.h"
#include "FbAttachment.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace sysdict {

struct PendingObject
{
    QString name;
    QString kind;   // "table", "view" or "procedure"
};

struct Deviation
{
    QString object;
    QString column;
    QString kind;   // extra-column, key, type, default, database, extra-object
    QString detail;
};

// The two tables of db/PENDING.md that the check reads.
struct SchemaNotes
{
    QList<PendingObject> pending;
    QList<Deviation> deviations;

    // False with a reason when a table is missing or a row has the wrong number of cells.
    static bool parse(const QString &markdown, SchemaNotes *notes, QString *error);
};

using RecordFiles = std::vector<std::span<const vyn::dict::Record>>;

// Every difference found, one line each: "OBJECT: what differs". Empty when the databases match.
QStringList checkSchema(const RecordFiles &records, const vyn::fb::FbAttachment &main,
                        const vyn::fb::FbAttachment &binaries, const SchemaNotes &notes);

}   // namespace sysdict
