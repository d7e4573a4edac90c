// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain values of the Firebird wrapper: connection settings, column and parameter descriptions,
// versions.

#include "DataSet.h"
#include "vynfb_export.h"

#include <QString>
#include <functional>

namespace vyn::fb {

struct FbConnectParams
{
    QString database;   // a local path opens the embedded engine; "host:path" a server
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString charset = QStringLiteral("UTF8");
    QString role;
    int connectTimeout = 0;   // seconds; 0 = the client's default
};

struct FbCreateOptions
{
    int pageSize = 16384;
    QString defaultCharset = QStringLiteral("UTF8");
    // Off: commits do not wait for the disk (a power cut may lose or damage the database); for
    // throw-away databases of tests and benchmarks only.
    bool forcedWrites = true;
    // Called before each script file a folder runs: its file name, its place from 1 and the
    // folder's count (a caller's progress; may be empty).
    std::function<void(const QString &file, int number, int count)> beforeScript;
};

enum class FbTransactionMode {
    ReadWrite,   // read committed, record version, waits up to its lock timeout: the program's writing transaction
    ReadOnly,    // read-only read committed: grids and lists; never blocks and survives other commits
};

// What a transaction's statements see of others' commits.
enum class FbIsolation {
    ReadCommitted,   // each fetch sees what is committed by then: a long statement may see a commit half-way
    Snapshot,        // everything as committed when the transaction started: one reading is consistent
};

// A column of a result, a statement parameter, a table column or a procedure parameter.
struct VYNFB_EXPORT FbColumn
{
    QString name;       // alias of a result column, else the column's or parameter's name
    QString field;      // result column: the underlying column ("" for expressions)
    QString relation;   // result column: its table or view
    vyn::rtl::FieldType type = vyn::rtl::FieldType::Unknown;
    int sqlType = 0;     // Firebird's SQL_* code of a message field, blr code of a declaration
    int subType = 0;     // blob sub-type (1 = text)
    int scale = 0;       // digits after the point (positive)
    int length = 0;      // text: characters; other types: bytes
    int precision = 0;   // declared precision of NUMERIC/DECIMAL
    bool nullable = true;
    QString typeName;   // e.g. "NUMERIC(18,4)", "VARCHAR(40)", "BLOB SUB_TYPE TEXT"

    vyn::rtl::FieldDef fieldDef() const;
};

enum class FbParamDirection { Input = 0, Output = 1 };

struct FbProcedureParameter
{
    FbColumn column;   // name and declared type
    FbParamDirection direction = FbParamDirection::Input;
    int position = 0;   // order within its direction, from 0
};

enum class FbObjectKind { Table, View, Relation /* table or view */, Procedure, Generator };

struct VYNFB_EXPORT FbVersion
{
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
    QString text;   // as the library or server reports it

    bool isValid() const { return major > 0; }
    QString toString() const;   // "3.0.11.33703"
};

struct FbOds
{
    int major = 0;
    int minor = 0;
};

}   // namespace vyn::fb
