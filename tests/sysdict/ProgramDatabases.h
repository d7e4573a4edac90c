#pragma once
// The test program's databases: the main one and its bin_ companion, made before the first test
// in a temporary folder by the program's own creation routine from the source tree's db/, then
// the fixture scripts of tests/sysdict/sql on the main one. Removed after the last test.

#include "FbAttachment.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class ProgramDatabases : public ::testing::Environment
{
public:
    static ProgramDatabases &instance();   // the one registered for the test program

    vyn::fb::FbAttachment main() const { return m_main; }
    vyn::fb::FbAttachment binaries() const { return m_binaries; }

    static QString scriptRoot();      // the source tree's db/
    static QString fixtureFolder();   // tests/sysdict/sql

    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    vyn::fb::FbAttachment m_main;
    vyn::fb::FbAttachment m_binaries;
};
