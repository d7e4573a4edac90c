// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A prepared statement with positional parameters (?). Values are bound by the parameter's declared
// type: an invalid QVariant or NullVariant() is NULL, texts are converted exactly (a NUMERIC keeps
// every digit), QString / QByteArray fill text and binary blobs.
//
//     FbStatement st(attachment);
//     if (st.prepare(tr, "SELECT ID, NAZWA FROM T WHERE ID > ?") && st.bind(0, 10) && st.execute(tr))
//         while (st.fetch()) use(st.value(0), st.value(1));
//     if (st.lastError()) report(st.lastError());

#include "FbError.h"
#include "FbTypes.h"
#include "vynfb_export.h"

#include <QVariant>
#include <memory>

namespace vyn::fb {

class FbAttachment;
class FbTransaction;

enum class FbStatementKind { Select, SelectForUpdate, Insert, Update, Delete, Ddl, ExecProcedure, SetGenerator, Other };

class VYNFB_EXPORT FbStatement
{
public:
    explicit FbStatement(const FbAttachment &attachment);
    ~FbStatement();
    FbStatement(FbStatement &&) noexcept;
    FbStatement &operator=(FbStatement &&) noexcept;

    bool prepare(FbTransaction &transaction, const QString &sql);
    bool isPrepared() const;
    QString sql() const;
    FbStatementKind kind() const;
    bool hasCursor() const;   // the statement returns rows through fetch()

    int paramCount() const;
    FbColumn param(int index) const;
    bool bind(int index, const QVariant &value);
    bool bindAll(const QVariantList &values);   // values beyond the list are NULL
    void clearBindings();                       // all NULL

    // Runs the statement. One with a cursor is opened (read its rows with fetch()); one with output
    // values (EXECUTE PROCEDURE, RETURNING) holds them as its current row.
    bool execute(FbTransaction &transaction);
    bool fetch();   // the next row; false at the end (lastError() empty) or on failure
    void closeCursor();
    qint64 affectedRows() const;

    int columnCount() const;
    FbColumn column(int index) const;
    int columnIndex(const QString &name) const;   // case-insensitive; -1 when none
    QVariant value(int index) const;              // of the current row; NullVariant() for NULL
    bool isNull(int index) const;
    QString text(int index) const;   // exact, locale-neutral ("" for NULL)

    const FbError &lastError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::fb
