/*
 * Builds the test databases once per run, through a googletest environment that registers itself
 * during static initialisation. SetUp creates the files first, then attaches to both, and fills
 * the main one last. A failure in any of these steps ends the whole process through qFatal, so no
 * test runs on half-made databases. TearDown undoes the work in reverse.
 */
#include "ProgramDatabases.h"

#include "FbScript.h"

#include <QDir>

namespace {

// Googletest takes ownership of the environment and deletes it, so this pointer is never freed
// here.
ProgramDatabases *const s_databases =
    static_cast<ProgramDatabases *>(::testing::AddGlobalTestEnvironment(new ProgramDatabases));

[[noreturn]] void fail(const QString &what, const vyn::fb::FbError &error)
{
    qFatal("%s", qPrintable(what + QStringLiteral(": ") + error.toString()));
}

void attach(vyn::fb::FbAttachment &attachment, const vyn::fb::FbConnectParams &params)
{
    if (!attachment.attach(params))
        fail(QStringLiteral("cannot attach ") + params.database, attachment.lastError());
}

} // namespace

ProgramDatabases &ProgramDatabases::instance()
{
    return *s_databases;
}

QString ProgramDatabases::scriptRoot()
{
    return QStringLiteral(TARVO_DB_SCRIPTS_DIR);
}

QString ProgramDatabases::fixtureFolder()
{
    return QStringLiteral(SYSDICT_FIXTURE_DIR);
}

void ProgramDatabases::SetUp()
{
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid())
        qFatal("cannot make a temporary folder for the databases");
    vyn::fb::FbConnectParams params;
    params.database = QDir(m_folder->path()).filePath(QStringLiteral("TARVO.FDB"));
    vyn::fb::FbError error;
    if (!vyn::fb::createProgramDatabases(params, scriptRoot(), &error))
        fail(QStringLiteral("cannot create the program's databases"), error);
    attach(m_main, params);
    // Only the path changes, so both attachments share the remaining connection settings.
    params.database = vyn::fb::companionDatabasePath(params.database);
    attach(m_binaries, params);

    vyn::fb::FbScriptRunner fixtures(m_main);
    if (!fixtures.runFolder(fixtureFolder()))
        fail(QStringLiteral("cannot run the fixture scripts"), fixtures.lastError());
}

void ProgramDatabases::TearDown()
{
    // Both attachments close before the folder is deleted with the database files in it.
    m_main.detach();
    m_binaries.detach();
    m_folder.reset();
}
