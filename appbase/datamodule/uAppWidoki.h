// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the named views (or tables), or stored procedures, the main database holds: what the
// program offers over a database object that a later part of the schema creates (a pending one)
// can be left out.

#include "pkgAppBase_export.h"

#include <QStringList>
#include <initializer_list>

// The names of the list the main database holds, in the list's order. Without a connection, or when
// the database cannot be asked, every name is taken to be there.
PKGAPPBASE_EXPORT QStringList IstniejaceWidoki(const QStringList &nazwy);

// The same for stored procedures: those whose record is there before their body.
PKGAPPBASE_EXPORT QStringList IstniejaceProcedury(const QStringList &nazwy);
// Whether the main database holds the procedures of all those dictionary identifiers (false for one
// the dictionary has no record of).
PKGAPPBASE_EXPORT bool SaProcedury(std::initializer_list<int> identyfikatory);
