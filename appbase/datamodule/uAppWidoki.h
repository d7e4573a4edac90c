// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the named views (or tables) the main database holds: what the program offers over a
// database object that a later part of the schema creates (a pending one) can be left out.

#include "pkgAppBase_export.h"

#include <QStringList>

// The names of the list the main database holds, in the list's order. Without a connection, or when
// the database cannot be asked, every name is taken to be there.
PKGAPPBASE_EXPORT QStringList IstniejaceWidoki(const QStringList &nazwy);
// Whether the main database holds the procedure of that name (a procedure's record may come before
// its body). Without a connection, or when the database cannot be asked, it is taken to be there.
PKGAPPBASE_EXPORT bool IstniejeProcedura(const QString &nazwa);
