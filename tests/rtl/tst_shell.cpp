// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vyn::rtl;

// The first test swaps in a function that records requests, so opening a document and starting a
// program are checked without launching anything. The second leaves the default in place and
// really runs touch in a temporary folder.
TEST(Shell, ReplacementRecordsRequestsAndRestores)
{
    QList<ShellRequest> calls;
    ShellFunction previous = setShellFunction([&](const ShellRequest &request) {
        calls.append(request);
        return true;
    });
    EXPECT_TRUE(openDocument(QStringLiteral("https://example.com/pomoc")));
    EXPECT_TRUE(startProgram(QStringLiteral("/opt/tarvo/taradmin"), {QStringLiteral("a b"), QStringLiteral("c")},
                             QStringLiteral("/tmp")));
    // Put back before the assertions, since a failing ASSERT_EQ leaves the test at once and the
    // installed lambda refers to the local list.
    setShellFunction(std::move(previous));

    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].kind, ShellRequest::Kind::Open);
    EXPECT_EQ(calls[0].target, QStringLiteral("https://example.com/pomoc"));
    EXPECT_EQ(calls[1].kind, ShellRequest::Kind::Start);
    EXPECT_EQ(calls[1].arguments, (QStringList{"a b", "c"}));
    EXPECT_EQ(calls[1].workingDirectory, QStringLiteral("/tmp"));
}

TEST(Shell, DefaultStartsProgramsWithoutAShell)
{
    QTemporaryDir dir;
    // A shell would split this at the semicolon and create "x" and "injected"; passed as one
    // argument it names a single file.
    const QString odd = QStringLiteral("x; touch injected");
    ASSERT_TRUE(startProgram(QStringLiteral("touch"), {odd}, dir.path()));
    // The file may appear only after startProgram() has returned, so the test polls for up to five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir.filePath(odd)); }, 5000));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("injected"))));
    EXPECT_FALSE(startProgram(QStringLiteral("/nonexistent/program")));
    EXPECT_FALSE(openDocument(QString()));
}
