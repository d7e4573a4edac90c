// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A database without one of the program's procedures, as one whose part of the schema is not yet
// installed: the real procedure dropped, the calls meeting the database's own absence of it. The
// destructor installs it again from its statement in its own script of db/, with the program role's
// right to execute it. The procedure must be one that no other object of the database calls.

#include "FbAttachment.h"
#include "FbScript.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

namespace vyn::test {

class ProcedureAbsent
{
public:
    // `script` the path under db/ of the file whose statement (ended by ^ under SET TERM) makes it.
    ProcedureAbsent(const QString &procedure, const QString &script)
        : procedure_(procedure),
          statement_(statementIn(procedure, script))
    {
        EXPECT_FALSE(statement_.isEmpty()) << procedure.toStdString() << " is not made by " << script.toStdString();
        run(QStringLiteral("DROP PROCEDURE %1;").arg(fb::quoteIdentifier(procedure_)));
    }
    ~ProcedureAbsent()
    {
        run(QStringLiteral("SET TERM ^ ;\n%1^\nSET TERM ; ^\nGRANT EXECUTE ON PROCEDURE %2 TO ROLE TARVO_PROGRAM;")
                .arg(statement_, fb::quoteIdentifier(procedure_)));
    }
    ProcedureAbsent(const ProcedureAbsent &) = delete;
    ProcedureAbsent &operator=(const ProcedureAbsent &) = delete;

private:
    static QString statementIn(const QString &procedure, const QString &script)
    {
        QFile file(TestDatabase::scriptRoot() + u'/' + script);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(file.readAll());
        const QRegularExpression start(QStringLiteral("\\bCREATE\\s+(?:OR\\s+ALTER\\s+)?PROCEDURE\\s+%1\\b")
                                           .arg(QRegularExpression::escape(procedure)),
                                       QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = start.match(text);
        const qsizetype end = m.hasMatch() ? text.indexOf(u'^', m.capturedStart()) : -1;
        return end < 0 ? QString() : text.mid(m.capturedStart(), end - m.capturedStart());
    }
    static void run(const QString &script)
    {
        fb::FbAttachment db = TestDatabase::instance().openAttachment();
        fb::FbScriptRunner runner(db);
        EXPECT_TRUE(runner.runScript(script)) << runner.lastError().toString().toStdString();
    }

    QString procedure_;
    QString statement_;
};

}   // namespace vyn::test
