// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynDbConnectionManager: the process's named Firebird connections and the queries made on them.
// Every operation is static. A connection, once created under a name, stays until Free (which
// also runs when the application object ends); creating a name again keeps the first connection.
//
// Queries made here are FbQuery objects on the connection's read-only grid transaction, so a
// commit of the connection's writing transaction never closes them. Rows come in blocks as the
// reader needs them. A query "run at once" is opened; a failure to open is reported by the
// connection (log, error codes) and the query comes back closed. An unknown name gives null.

#include "pkgTarvo_export.h"

#include <QString>

class QObject;
class TvynInterface;
class TvynDbConnectionIBC;

namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}

class PKGTARVO_EXPORT TvynDbConnectionManager
{
public:
    TvynDbConnectionManager() = default;
    ~TvynDbConnectionManager();   // runs Free

    // 1 (also when the name is taken: the registered connection stays), -1 when it cannot be made.
    static int Create(TvynInterface *registry, const QString &name, const QString &user, const QString &password,
                      const QString &database, const QString &characterSet, int repeatCount, int repeatTime);
    // -1 for an unknown name, else the connection's Connect / Disconnect.
    static int Connect(const QString &name);
    static int Disconnect(const QString &name);
    // Destroys every connection and forgets every name.
    static void Free();
    // -1 for an unknown name, else the connection's SelSql with parameters on.
    static int SelSql(const QString &name, const QString &sql);
    static TvynDbConnectionIBC *GetConnection(const QString &name);

    // A new query owned by the application object, without text, not run.
    static vyn::fb::FbQuery *MakeQueryForConnection(const QString &name);
    // Owned by the application object, run at once.
    static vyn::fb::FbQuery *MakeQueryForConnection(const QString &name, const QString &sql);
    // Owned by owner (none when null), run unless dontRun.
    static vyn::fb::FbQuery *MakeQueryForConnection(const QString &name, const QString &sql, QObject *owner,
                                                    bool dontRun);
    // Text sql + condition (joined as they are), following the master's current row; owned by
    // the application object, run at once.
    static vyn::fb::FbQuery *MakeQueryForConnection(const QString &name, const QString &sql,
                                                    vyn::rtl::DataSource *master, const QString &condition);
    static vyn::fb::FbQuery *MakeQueryForConnection(const QString &name, const QString &sql,
                                                    vyn::rtl::DataSource *master, const QString &condition,
                                                    QObject *owner, bool dontRun);

    // Closes the source's query (an FbQuery), gives it the text and opens it again; false when
    // the source holds no such query or it does not open. A query of one of these connections
    // attaches it again when needed, and its lost connection is told as that connection's.
    static bool ChangeQueryContent(vyn::rtl::DataSource *source, const QString &sql);
};
