// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test program's registry with the package's actions and the connection "MAIN" to the test
// database (made once, through DB_CREATE), the messages shown and the log lines of each test.

#include "MessageRecorder.h"
#include "uvynParametry.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class TvynInterface;
class TvynLogLista;
class TvynDbConnectionIBC;

class DomainTest : public testing::Test
{
protected:
    DomainTest();
    ~DomainTest() override;

    static TvynInterface &registry();
    static TvynDbConnectionIBC *main();
    // Runs the action; its result as an integer.
    static int exe(const QString &action, TvynParametry &p);
    // Creates a connection to the test database under the name (REPEAT 1).
    static void createConnection(const QString &name);
    static QString value(const QString &sql);   // through a separate attachment

    QStringList logLines() const;   // of this test
    bool logged(const QString &text) const;
    bool loggedError(const QString &text) const;   // an ERROR line holding the text

    MessageRecorder messages{MessageRecorder::Expecting};

private:
    std::unique_ptr<TvynLogLista> m_log;
};
