// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbScript.h"

#include "FbPrivate.h"
#include "FbService.h"
#include "FbSqlText.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace vyn::fb {

namespace {

// Line and column (from 1) of offsets in one text.
class Positions
{
public:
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
    return Command::Sql;
}

FbError scriptError(const QString &text)
{
    FbError e;
    e.text = text;
    return e;
}

// Whether a statement changes metadata by its first word (the engine tells its kind only once it
// is prepared).
bool changesMetadata(const QString &statement)
{
    static const QStringList words = {QStringLiteral("CREATE"), QStringLiteral("ALTER"),   QStringLiteral("RECREATE"),
                                      QStringLiteral("DROP"),   QStringLiteral("COMMENT"), QStringLiteral("GRANT"),
                                      QStringLiteral("REVOKE"), QStringLiteral("DECLARE")};
    qsizetype end = 0;
    while (end < statement.size() && statement[end].isLetter())
        ++end;
    return words.contains(QStringView(statement).left(end).toString(), Qt::CaseInsensitive);
}

// Replaces each FILE_TEXT('<path>') outside quoted text by a parameter marker and gives the paths in
// their order; a path that is absolute or leaves the file folder is an error.
QString fileTextParameters(QString &statement, QStringList *paths)
{
    static const QRegularExpression call(QStringLiteral("FILE_TEXT\\s*\\(\\s*'([^']*)'\\s*\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype i = 0;
    while (i < statement.size()) {
        const QChar c = statement[i];
        if (c == u'\'' || c == u'"') {
            // A quoted text, its doubled quotes included, is copied as it stands.
            qsizetype end = i + 1;
            while (end < statement.size()
                   && (statement[end] != c || (end + 1 < statement.size() && statement[end + 1] == c)))
                end += statement[end] == c ? 2 : 1;
            out += QStringView(statement).mid(i, end + 1 - i);
            i = end + 1;
            continue;
        }
        // Comments too, so that a quote in one does not open a text.
        const QStringView rest = QStringView(statement).mid(i);
        if (rest.startsWith(QStringLiteral("--")) || rest.startsWith(QStringLiteral("/*"))) {
            const bool line = rest.startsWith(QStringLiteral("--"));
            qsizetype end = statement.indexOf(line ? QStringLiteral("\n") : QStringLiteral("*/"), i + 2);
            end = end < 0 ? statement.size() : end + (line ? 1 : 2);
            out += QStringView(statement).mid(i, end - i);
            i = end;
            continue;
        }
        const bool wordStart = i == 0 || !(statement[i - 1].isLetterOrNumber() || statement[i - 1] == u'_');
        const QRegularExpressionMatch m = wordStart
            ? call.match(statement, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
            : QRegularExpressionMatch();
        if (!m.hasMatch()) {
            out += c;
            ++i;
            continue;
        }
        const QString path = m.captured(1);
        if (path.isEmpty() || QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path
            || path.startsWith(QStringLiteral("..")))
            return QStringLiteral("FILE_TEXT names a path outside the file folder: ") + path;
        *paths << path;
        out += u'?';
        i = m.capturedEnd(0);
    }
    statement = out;
    return QString();
}

}   // namespace

QList<FbScriptStatement> splitScript(const QString &script, FbError *error)
{
    static const QRegularExpression setTerm = command("^SET\\s+TERM\\s+(\\S+)$");
    const Positions positions(script);
    QList<FbScriptStatement> statements;
    QString terminator = QStringLiteral(";");
    qsizetype start = -1;   // first character of the statement being read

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
        const qsizetype at = i;
        const detail::Skip skipped = detail::skipQuotedOrComment(script, i);
        if (skipped == detail::Skip::Unterminated) {
            if (error) {
                *error = scriptError(QStringLiteral("unterminated quoted text or comment"));
                positions.place(at, error->line, error->column);
            }
            return {};
        }
        if (skipped == detail::Skip::Done) {
            const bool comment = script[at] == u'-' || script[at] == u'/';
            if (start < 0 && !comment)
                start = at;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(terminator, Qt::CaseInsensitive)) {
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
    bool autoDdl = true;
    const auto fail = [&](const FbError &e, const FbScriptStatement &s) {
        m_error = e;
        m_error.statement = s.text;
        m_error.source = sourceName;
        m_error.line = s.line;
        m_error.column = s.column;
        transaction.rollback();
        return false;
    };
    // One statement in the transaction, its rows read as isql reads them (a selectable procedure runs
    // as far as it is read); false with its error, and its kind.
    FbError statementError;
    const auto execute = [&](const FbScriptStatement &s, FbStatementKind &kind) {
        QString text = s.text;
        QVariantList files;
        if (!fileTexts(text, &files)) {
            statementError = m_error;
            return false;
        }
        FbStatement statement(m_attachment);
        if (!statement.prepare(transaction, text) || !statement.bindAll(files) || !statement.execute(transaction)) {
            statementError = statement.lastError();
            return false;
        }
        while (statement.fetch()) {}
        statementError = statement.lastError();
        kind = statement.kind();
        return !statementError;
    };
    // Metadata changes under AUTODDL are committed in runs: each commit costs the engine work of its
    // own beside the changes' (a tenth of a database's creation), and it takes a run of changes in
    // one transaction. A statement that reads or
    // writes rows needs the tables before it committed, so a run ends before it, and before COMMIT,
    // ROLLBACK and AUTODDL OFF. When a run fails, in a statement or at its commit (metadata changes
    // often fail only then), the transaction is rolled back and its statements done again as they
    // were before runs: a commit after each metadata change. So the error is the statement's own,
    // and what it leaves committed is what it left.
    struct Done
    {
        const FbScriptStatement *statement;
        bool commitAfter;   // a metadata change under AUTODDL
    };
    QList<Done> uncommitted;   // rows written first, then a run of metadata changes
    bool inRun = false;
    const auto oneByOne = [&](const FbScriptStatement *last) {
        transaction.rollback();
        const QList<Done> again = uncommitted;
        uncommitted.clear();
        inRun = false;
        for (const Done &d : again) {
            FbStatementKind kind = FbStatementKind::Other;
            if (!execute(*d.statement, kind))
                return fail(statementError, *d.statement);
            if (d.commitAfter && !transaction.commit())
                return fail(transaction.lastError(), *d.statement);
        }
        if (!last)
            return true;
        FbStatementKind kind = FbStatementKind::Other;
        if (!execute(*last, kind))
            return fail(statementError, *last);
        if (autoDdl && kind == FbStatementKind::Ddl && !transaction.commit())
            return fail(transaction.lastError(), *last);
        ++m_executed;
        return true;
    };
    const auto committed = [&] {
        uncommitted.clear();
        inRun = false;
    };
    const auto commitRun = [&] {
        if (!inRun)
            return true;
        if (transaction.commit()) {
            committed();
            return true;
        }
        return oneByOne(nullptr);
    };
    for (const FbScriptStatement &s : statements) {
        const Command command = classify(s.text);
        if (command != Command::Sql && command != Command::AutoDdlOn && command != Command::Ignored && !commitRun())
            return false;
        switch (command) {
        case Command::Commit:
            if (!transaction.commit())
                return fail(transaction.lastError(), s);
            committed();
            continue;
        case Command::Rollback:
            transaction.rollback();
            committed();
            continue;
        case Command::AutoDdlOn: autoDdl = true; continue;
        case Command::AutoDdlOff: autoDdl = false; continue;
        case Command::Ignored: continue;
        case Command::Forbidden:
            return fail(scriptError(QStringLiteral("a script may not create, drop or connect a "
                                                   "database, nor read another script")),
                        s);
        case Command::Sql: break;
        }
        const bool batched = autoDdl && changesMetadata(s.text);
        if (!batched && !commitRun())
            return false;
        FbStatementKind kind = FbStatementKind::Other;
        if (!execute(s, kind)) {
            if (!inRun)
                return fail(statementError, s);
            if (!oneByOne(&s))
                return false;
            continue;
        }
        ++m_executed;
        const bool change = autoDdl && kind == FbStatementKind::Ddl;
        if (change && !batched) {
            if (!transaction.commit())
                return fail(transaction.lastError(), s);
            committed();
            continue;
        }
        uncommitted << Done{&s, change};
        inRun = inRun || change;
    }
    if (!commitRun())
        return false;
    if (!transaction.commit()) {
        m_error = transaction.lastError();
        m_error.source = sourceName;
        return false;
    }
    m_error = FbError();
    return true;
}

FbCreatedObject createdObject(const QString &statement)
{
    static const QRegularExpression create(
        QStringLiteral("^(?:RE)?CREATE\\s+(OR\\s+ALTER\\s+)?(?:(?:UNIQUE|ASC|ASCENDING|DESC|DESCENDING|GLOBAL|"
                       "TEMPORARY)\\s+)*(TABLE|VIEW|PROCEDURE|TRIGGER|INDEX|GENERATOR|SEQUENCE|DOMAIN|EXCEPTION|"
                       "FUNCTION|COLLATION|ROLE|PACKAGE(?:\\s+BODY)?)\\s+(\"[^\"]+\"|[A-Za-z0-9_$]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = create.match(statement);
    if (!m.hasMatch())
        return {};
    QString kind = m.captured(2).toUpper().simplified();
    if (kind == QStringLiteral("GENERATOR"))
        kind = QStringLiteral("SEQUENCE");
    const QString name = m.captured(3);
    return {kind, name.startsWith(u'"') ? name : name.toUpper(), m.capturedLength(1) > 0};
}

bool FbScriptRunner::fileTexts(QString &statement, QVariantList *values)
{
    QStringList paths;
    const QString refused = fileTextParameters(statement, &paths);
    if (!refused.isEmpty()) {
        m_error = scriptError(refused);
        return false;
    }
    if (!paths.isEmpty() && m_fileFolder.isEmpty()) {
        m_error = scriptError(QStringLiteral("FILE_TEXT needs a file folder"));
        return false;
    }
    for (const QString &path : paths) {
        QFile file(QDir(m_fileFolder).filePath(path));
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = scriptError(QStringLiteral("cannot read ") + path + QStringLiteral(": ") + file.errorString());
            return false;
        }
        QString text = QString::fromUtf8(file.readAll());
        // The file ends its last line; the stored text does not.
        if (text.endsWith(u'\n'))
            text.chop(1);
        values->append(text);
    }
    return true;
}

bool FbScriptRunner::runFile(const QString &path)
{
    return runFile(path, QFileInfo(path).fileName());
}

bool FbScriptRunner::runFile(const QString &path, const QString &sourceName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = scriptError(QStringLiteral("cannot read the script: ") + file.errorString());
        m_error.source = sourceName;
        return false;
    }
    QString script = QString::fromUtf8(file.readAll());
    if (script.startsWith(QChar(0xFEFF)))
        script.remove(0, 1);
    return runScript(script, sourceName);
}

bool FbScriptRunner::runFolder(const QString &folder)
{
    const QDir dir(folder);
    const QStringList files = scriptOrder(folder, &m_error);
    if (m_error)
        return false;
    m_fileFolder = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("..")));
    for (int i = 0; i < files.size(); ++i) {
        const QString &name = files[i];
        if (m_before)
            m_before(name, i + 1, int(files.size()));
        if (!runFile(dir.filePath(name), name))
            return false;
    }
    m_error = FbError();
    return true;
}

namespace {

// Every *.sql below a folder, as paths relative to it.
QSet<QString> scriptsBelow(const QDir &dir)
{
    // Absolute on both sides: a folder given as "../db/main" would give "../db/main/x.sql" otherwise.
    const QDir folder(dir.absolutePath());
    QSet<QString> found;
    QDirIterator it(folder.path(), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.insert(folder.relativeFilePath(it.next()));
    return found;
}

// The faults of an ORDER file's lines against the scripts of its folder; empty when none.
QString orderFault(const QDir &dir, const QStringList &listed, const QList<int> &lines)
{
    QSet<QString> seen;
    for (int i = 0; i < listed.size(); ++i) {
        const QString &path = listed[i];
        const QString at = QStringLiteral(" (line %1)").arg(lines[i]);
        if (QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path || path.startsWith(QStringLiteral("../")))
            return QStringLiteral("a path outside the folder: ") + path + at;
        if (seen.contains(path))
            return QStringLiteral("listed twice: ") + path + at;
        seen.insert(path);
        if (!QFileInfo(dir.filePath(path)).isFile())
            return QStringLiteral("listed but missing: ") + path + at;
    }
    QStringList unlisted = (scriptsBelow(dir) - seen).values();
    if (unlisted.isEmpty())
        return QString();
    std::sort(unlisted.begin(), unlisted.end());
    return QStringLiteral("not listed: ") + unlisted.join(QStringLiteral(", "));
}

}   // namespace

QStringList scriptOrder(const QString &folder, FbError *error)
{
    const QDir dir(folder);
    const auto failed = [&](const QString &text, const QString &source) {
        if (error) {
            *error = scriptError(text);
            error->source = source;
        }
        return QStringList();
    };
    if (!dir.exists())
        return failed(QStringLiteral("no script folder"), folder);
    if (error)
        *error = FbError();
    QFile order(dir.filePath(QLatin1String(kScriptOrderFile)));
    if (!order.exists()) {
        QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files);
        std::sort(files.begin(), files.end());
        return files;
    }
    if (!order.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot read the run order: ") + order.errorString(), order.fileName());
    QStringList listed;
    QList<int> lines;
    const QStringList text = QString::fromUtf8(order.readAll()).split(u'\n');
    for (int i = 0; i < text.size(); ++i) {
        const QString path = text[i].section(u'#', 0, 0).trimmed();
        if (path.isEmpty())
            continue;
        listed << path;
        lines << i + 1;
    }
    const QString fault = orderFault(dir, listed, lines);
    if (!fault.isEmpty())
        return failed(fault, order.fileName());
    return listed;
}

// ---------------------------------------------------------------------------------------------

bool createDatabaseFromScripts(const FbConnectParams &params, const QStringList &scriptFolders, FbError *error,
                               const FbCreateOptions &options)
{
    FbAttachment attachment;
    FbError failure;
    // Built without waiting for the disk at each of its thousands of commits (most of the time of a
    // creation), the database gets the forced writes asked for once it is whole; one that fails is
    // dropped anyway.
    FbCreateOptions bezCzekania = options;
    bezCzekania.forcedWrites = false;
    if (!attachment.create(params, bezCzekania)) {
        failure = attachment.lastError();
    } else {
        FbScriptRunner runner(attachment);
        runner.setBeforeScript(options.beforeScript);
        for (const QString &folder : scriptFolders) {
            if (!runner.runFolder(folder)) {
                failure = runner.lastError();
                attachment.dropDatabase();
                break;
            }
        }
        if (!failure && !attachment.detach())
            failure = attachment.lastError();
        if (!failure && options.forcedWrites && !detail::setForcedWrites(params, true, failure)
            && attachment.attach(params))
            attachment.dropDatabase();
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
    FbAttachment main;
    if (main.attach(params))
        main.dropDatabase();
    return false;
}

}   // namespace vyn::fb
