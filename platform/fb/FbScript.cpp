// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbScript.h"

#include "FbService.h"
#include "FbSqlText.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace vyn::fb {

namespace {

// Line and column (from 1) of offsets in one text.
class Positions
{
public:
    // Records where each line starts once, so that place() can find an offset by binary search
    // instead of rescanning the script. The text "a\nbc" gives the starts 0 and 2.
    explicit Positions(const QString &text)
    {
        m_lineStarts.push_back(0);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\n')
                m_lineStarts.push_back(i + 1);
        }
    }
    void place(qsizetype offset, int &line, int &column) const
    {
        const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset) - 1;
        line = int(it - m_lineStarts.begin()) + 1;
        column = int(offset - *it) + 1;
    }

private:
    std::vector<qsizetype> m_lineStarts;
};

// Patterns match in any letter case and are not anchored by the call, so each one brings its own ^
// and, where nothing may follow, its own $.
QRegularExpression command(const char *pattern)
{
    return QRegularExpression(QLatin1String(pattern),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::DotMatchesEverythingOption);
}

enum class Command { Sql, Commit, Rollback, AutoDdlOn, AutoDdlOff, Ignored, Forbidden };

// The statements the runner carries out itself, as isql does.
Command classify(const QString &statement)
{
    // The expressions are built once, on the first call, and tried from top to bottom. They rely
    // on splitScript() having removed the terminator, outer spaces and leading comments, since ^
    // must meet the first keyword.
    static const struct
    {
        QRegularExpression re;
        Command command;
    } table[] = {
        {command("^COMMIT(\\s+WORK)?$"), Command::Commit},
        {command("^ROLLBACK(\\s+WORK)?$"), Command::Rollback},
        {command("^SET\\s+AUTODDL(\\s+ON)?$"), Command::AutoDdlOn},
        {command("^SET\\s+AUTODDL\\s+OFF$"), Command::AutoDdlOff},
        {command("^SET\\s+(NAMES|SQL\\s+DIALECT|ECHO|BAIL|LIST|WARNINGS|WNG|HEADING|STATS|COUNT|"
                 "PLAN|PLANONLY|TIME|BLOBDISPLAY|BLOB|EXPLAIN|ROWCOUNT|SQLDA_DISPLAY|"
                 "KEEP_TRAN_PARAMS|PER_TABLE_STATS|MAXWIDTH)\\b"),
         Command::Ignored},
        {command("^((CREATE|DROP)\\s+DATABASE|CONNECT|INPUT)\\b"), Command::Forbidden},
    };
    for (const auto &entry : table) {
        if (entry.re.match(statement).hasMatch())
            return entry.command;
    }
    // Whatever no pattern claims goes to the server: "SET GENERATOR G TO 5" begins like a runner
    // command but is returned as Sql.
    return Command::Sql;
}

FbError scriptError(const QString &text)
{
    FbError e;
    e.text = text;
    return e;
}

}   // namespace

QList<FbScriptStatement> splitScript(const QString &script, FbError *error)
{
    // Tested on a statement already cut at the current terminator: "SET TERM ^ ;" arrives as "SET
    // TERM ^" and captures "^", and a later "SET TERM ; ^" captures ";" again.
    static const QRegularExpression setTerm = command("^SET\\s+TERM\\s+(\\S+)$");
    const Positions positions(script);
    QList<FbScriptStatement> statements;
    QString terminator = QStringLiteral(";");
    // Stays -1 between statements, which is how the loop knows that spaces, comments and repeated
    // terminators belong to no statement.
    qsizetype start = -1;   // first character of the statement being read

    // Cuts the statement from start up to end. A SET TERM takes effect here and is not added to
    // the list, so callers never see it.
    const auto finish = [&](qsizetype end) {
        const QString text = script.mid(start, end - start).trimmed();
        const QRegularExpressionMatch term = setTerm.match(text);
        if (term.hasMatch()) {
            terminator = term.captured(1);
        } else if (!text.isEmpty()) {
            FbScriptStatement s;
            s.text = text;
            positions.place(start, s.line, s.column);
            statements << s;
        }
        start = -1;
    };

    qsizetype i = 0;
    while (i < script.size()) {
        // The skip moves i, so the opening position is kept for the start of a statement or for
        // the error's line and column.
        const qsizetype at = i;
        const detail::Skip skipped = detail::skipQuotedOrComment(script, i);
        if (skipped == detail::Skip::Unterminated) {
            if (error) {
                *error = scriptError(QStringLiteral("unterminated quoted text or comment"));
                positions.place(at, error->line, error->column);
            }
            // The list is empty here as it is for a blank script; only the error tells the two
            // apart.
            return {};
        }
        if (skipped == detail::Skip::Done) {
            // A comment before a statement is left out of its text, while one inside a statement
            // stays in it. A quoted text can itself begin a statement.
            const bool comment = script[at] == u'-' || script[at] == u'/';
            if (start < 0 && !comment)
                start = at;
            continue;
        }
        // Reached only outside quotes and comments, so the ";" in 'a;b' does not end a statement.
        if (QStringView(script).mid(i).startsWith(terminator, Qt::CaseInsensitive)) {
            // Taken before finish() can replace the terminator. For "SET TERM !! ;" one character
            // must be passed over, although the new terminator has two.
            const qsizetype length = terminator.size();   // SET TERM changes it
            if (start >= 0)
                finish(i);
            i += length;
            continue;
        }
        if (start < 0 && !script[i].isSpace())
            start = i;
        ++i;
    }
    if (start >= 0)
        finish(script.size());
    if (error)
        *error = FbError();
    return statements;
}

// ---------------------------------------------------------------------------------------------

FbScriptRunner::FbScriptRunner(const FbAttachment &attachment) : m_attachment(attachment)
{}

// The whole script is split before anything runs, so an unterminated quote or comment leaves the
// database untouched.
bool FbScriptRunner::runScript(const QString &script, const QString &sourceName)
{
    FbError error;
    const QList<FbScriptStatement> statements = splitScript(script, &error);
    if (error) {
        m_error = error;
        m_error.source = sourceName;
        return false;
    }
    FbTransaction transaction(m_attachment, FbTransactionMode::ReadWrite);
    // Local to one script: SET AUTODDL OFF does not carry over to the next file of a folder.
    bool autoDdl = true;
    // Stores the error with its place first, then undoes the uncommitted work. Returning false
    // lets callers write "return fail(...)".
    const auto fail = [&](const FbError &e, const FbScriptStatement &s) {
        m_error = e;
        m_error.statement = s.text;
        m_error.source = sourceName;
        m_error.line = s.line;
        m_error.column = s.column;
        transaction.rollback();
        return false;
    };
    for (const FbScriptStatement &s : statements) {
        switch (classify(s.text)) {
        case Command::Commit:
            if (!transaction.commit())
                return fail(transaction.lastError(), s);
            continue;
        case Command::Rollback: transaction.rollback(); continue;
        case Command::AutoDdlOn: autoDdl = true; continue;
        case Command::AutoDdlOff: autoDdl = false; continue;
        case Command::Ignored: continue;
        case Command::Forbidden:
            // Checked when the statement is reached, not beforehand, so the statements above it
            // have already run.
            return fail(scriptError(QStringLiteral("a script may not create, drop or connect a "
                                                   "database, nor read another script")),
                        s);
        case Command::Sql: break;
        }
        FbStatement statement(m_attachment);
        if (!statement.prepare(transaction, s.text) || !statement.execute(transaction))
            return fail(statement.lastError(), s);
        // As isql, read the rows: a selectable procedure runs as far as it is read.
        while (statement.fetch()) {}
        // fetch() returns false both at the last row and on a failure, so the error has to be
        // looked at after the loop.
        if (statement.lastError())
            return fail(statement.lastError(), s);
        // Metadata changes often fail only when committed: that is still this statement's error.
        if (autoDdl && statement.kind() == FbStatementKind::Ddl && !transaction.commit())
            return fail(transaction.lastError(), s);
        // Counts statements the server ran, over all scripts of this runner. COMMIT, SET and the
        // like continue the loop earlier and are not counted.
        ++m_executed;
    }
    // Keeps changes made after the last COMMIT. A failure here belongs to no single statement, so
    // only the script is named.
    if (!transaction.commit()) {
        m_error = transaction.lastError();
        m_error.source = sourceName;
        return false;
    }
    m_error = FbError();
    return true;
}

bool FbScriptRunner::runFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = scriptError(QStringLiteral("cannot read the script: ") + file.errorString());
        m_error.source = path;
        return false;
    }
    QString script = QString::fromUtf8(file.readAll());
    // Left in place, the mark would become the first character of the first statement and keep the
    // ^ patterns from matching it.
    if (script.startsWith(QChar(0xFEFF)))
        script.remove(0, 1);
    return runScript(script, QFileInfo(path).fileName());
}

bool FbScriptRunner::runFolder(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        m_error = scriptError(QStringLiteral("no script folder"));
        m_error.source = folder;
        return false;
    }
    QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files);
    // Names compare character by character, so "10.sql" runs before "2.sql"; numbered scripts need
    // leading zeros.
    std::sort(files.begin(), files.end());
    for (int i = 0; i < files.size(); ++i) {
        const QString &name = files[i];
        if (m_before)
            m_before(name, i + 1, int(files.size()));
        // Each script commits at its end, so a failure here does not undo the files that ran
        // before it.
        if (!runFile(dir.filePath(name)))
            return false;
    }
    m_error = FbError();
    return true;
}

// ---------------------------------------------------------------------------------------------

bool createDatabaseFromScripts(const FbConnectParams &params, const QStringList &scriptFolders, FbError *error,
                               const FbCreateOptions &options)
{
    FbAttachment attachment;
    FbError failure;
    // When creation itself fails nothing is dropped, since the file may be one that existed
    // before.
    if (!attachment.create(params, options)) {
        failure = attachment.lastError();
    } else {
        FbScriptRunner runner(attachment);
        runner.setBeforeScript(options.beforeScript);
        for (const QString &folder : scriptFolders) {
            if (!runner.runFolder(folder)) {
                // Copied before the drop, so the caller gets the script's error.
                failure = runner.lastError();
                attachment.dropDatabase();
                break;
            }
        }
        if (!failure && !attachment.detach())
            failure = attachment.lastError();
    }
    if (error)
        *error = failure;
    return !failure;
}

QString companionDatabasePath(const QString &database)
{
    // Only the path names the file: "host/port:T.FDB" keeps its "/port".
    const QString server = FbService::serverOf(database);
    const QString path = FbService::pathOf(database);
    // Without a separator this is -1, and left(0) and mid(0) then turn "T.FDB" into "bin_T.FDB".
    const qsizetype at = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString companion = path.left(at + 1) + QStringLiteral("bin_") + path.mid(at + 1);
    return server.isEmpty() ? companion : server + u':' + companion;
}

bool createProgramDatabases(const FbConnectParams &params, const QString &scriptRoot, FbError *error,
                            const FbCreateOptions &options)
{
    const QDir root(scriptRoot);
    if (!createDatabaseFromScripts(params, {root.filePath(QStringLiteral("main"))}, error, options))
        return false;
    FbConnectParams companion = params;
    companion.database = companionDatabasePath(params.database);
    if (createDatabaseFromScripts(companion, {root.filePath(QStringLiteral("bin"))}, error, options))
        return true;
    // The attachment that built the main database was detached when its scripts finished, so a new
    // one is needed to drop it. The error already holds the companion's failure and is left as it
    // is.
    FbAttachment main;
    if (main.attach(params))
        main.dropDatabase();
    return false;
}

}   // namespace vyn::fb
