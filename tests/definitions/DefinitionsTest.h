// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary built as the program's start-up does, in its order, on the registry of the domain
// tests (the package's actions and the connection "MAIN" to the test database) with PREPARE_SQL
// added.

#include "DomainTest.h"

#include <QStringList>

class TvynDbTable;
class TvynPresentationSetList;

class DefinitionsTest : public DomainTest
{
protected:
    // Builds the definition objects once (each fixture's SetUp calls it); the messages and log lines of
    // that run are kept.
    void buildDictionary();
    static const QStringList &buildMessages();
    static const QStringList &buildLog();

    static TvynDbTable *table(const QString &name);
    static TvynPresentationSetList *set(const QString &name);
    // Rows of a query through a separate attachment, columns joined by "|".
    static QStringList rows(const QString &sql);
};
