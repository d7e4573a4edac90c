// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test program's database: a fresh embedded Firebird database in a temporary folder, built
// from the source tree's db/main scripts and then the test program's own scripts. One per test
// program, made on first use, removed when the program ends.
//
// CMake:  tarvo_test_database(test_x SCRIPTS sql)   # links tarvo_testdb, adds tests/x/sql/*.sql
// Test:   vyn::fb::FbAttachment db = TestDatabase::instance().attachment();

#include "FbAttachment.h"
#include "FbTypes.h"

#include <QString>
#include <QStringList>
#include <memory>

class TestDatabase
{
public:
    static TestDatabase &instance();
    // Folders of *.sql run after db/main, in the order added; called before the first instance().
    // With keepFilled (the benchmarks' large fills) the database they leave is kept in the cache,
    // keyed by db/main and their scripts, and copied by the next run instead of filled again.
    static bool addScriptFolders(const QStringList &folders, bool keepFilled = false);
    static QString scriptRoot();   // the source tree's db/ folder
    // How tests make databases: without forced writes, as a test's database is thrown away.
    static vyn::fb::FbCreateOptions createOptions();

    vyn::fb::FbAttachment attachment() const;       // shared by the program's tests
    vyn::fb::FbAttachment openAttachment() const;   // a further attachment to the same database
    vyn::fb::FbAttachment companion();              // the bin_ database from db/bin, made on first use
    vyn::fb::FbConnectParams params() const;
    QString path() const;

    ~TestDatabase();

private:
    TestDatabase();

    struct Private;
    std::unique_ptr<Private> d;
};
