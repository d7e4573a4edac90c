// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A connection to a Firebird database. Copies share one connection; it ends with detach() or
// when the last copy (and every transaction and statement made on it) is gone.
// Used on one thread. No call throws: failures answer false / an empty value and leave lastError().

#include "FbError.h"
#include "FbTypes.h"
#include "vynfb_export.h"

#include <QList>
#include <QVariant>
#include <memory>

namespace vyn::fb {

namespace detail {
struct AttachmentData;
}
class FbTransaction;

class VYNFB_EXPORT FbAttachment
{
public:
    FbAttachment();
    ~FbAttachment();
    FbAttachment(const FbAttachment &);
    FbAttachment &operator=(const FbAttachment &);

    bool attach(const FbConnectParams &params);
    // Creates the database file (UTF8 default character set, dialect 3) and stays attached to it.
    bool create(const FbConnectParams &params, const FbCreateOptions &options = {});
    // Rolls back the transactions still running, then detaches. A connection the server has dropped
    // ends all the same: true, and wasLost() tells so until the next attach.
    bool detach();
    // Drops the database this attachment is connected to (rolling back its transactions first).
    bool dropDatabase();
    bool isAttached() const;
    // Ends an attachment whose connection was lost (the server stopped, the network broke): what
    // the client holds of it is released without asking the server.
    void forgetLostConnection();
    // The last attachment ended because its connection was lost; attach(params()) may go on.
    bool wasLost() const;
    FbConnectParams params() const;
    const FbError &lastError() const;

    // A statement without result rows, with positional parameters (?) bound by their declared type.
    bool execute(FbTransaction &transaction, const QString &sql, const QVariantList &params = {});
    // The first column of the first row; an invalid QVariant when there is no row or on failure.
    QVariant selectValue(FbTransaction &transaction, const QString &sql, const QVariantList &params = {});
    // GEN_ID(name, step): the generator's new value; 0 with lastError() on failure.
    qint64 generatorValue(FbTransaction &transaction, const QString &generator, qint64 step = 1);

    // Metadata. Names follow SQL: unquoted names are upper-cased, "Quoted" ones kept as written.
    bool exists(FbTransaction &transaction, FbObjectKind kind, const QString &name);
    QList<FbColumn> relationColumns(FbTransaction &transaction, const QString &relation);
    QList<FbProcedureParameter> procedureParameters(FbTransaction &transaction, const QString &procedure);

    // Versions: of the loaded client library, of the server (engine) and the database's ODS.
    static FbVersion clientVersion();
    FbVersion serverVersion();
    FbOds ods();

    std::shared_ptr<detail::AttachmentData> data() const { return d; }
    static FbAttachment fromData(std::shared_ptr<detail::AttachmentData> data);

private:
    bool connect(const FbConnectParams &params, const FbCreateOptions *create);

    std::shared_ptr<detail::AttachmentData> d;
};

// "NAME" as an identifier for SQL text: plain names unchanged (upper-cased), others quoted.
VYNFB_EXPORT QString quoteIdentifier(const QString &name);
// The name as the system tables store it: unquoted upper-cased, "Quoted" unquoted.
VYNFB_EXPORT QString storedName(const QString &name);

}   // namespace vyn::fb
