// SPDX-License-Identifier: GPL-3.0-or-later
// Writes db/INDEX.md: every object the main database's scripts create (but indexes and sequences,
// which sit beside their tables) with its script and line, its dictionary identifier and the caption
// the program's menu gives that identifier, the C++ files that name it in a string, every test that
// names it and every test that names a plug-in class of those files; then the glossary of the
// identifiers' codes with their table and the plug-ins that register them. With --modules it writes
// docs/modules.md, the map of the plug-ins, instead. --compare fails when the committed file differs,
// so neither drifts.
//
//   dbindex --root <source tree> [--modules] --out <file>
//   dbindex --root <source tree> [--modules] --compare <file>

#include "Sources.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

using namespace dbindex;

// Which words of a text a scan takes.
enum class Words {
    InLiterals,   // the upper-case words of its string literals
    Upper,        // every upper-case word
    Names,        // every identifier-like word: classes and headers
};

QSet<QString> wordsOf(const QString &text, Words which)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression upper(QStringLiteral("[A-Z][A-Z0-9_$]+"));
    static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    const QRegularExpression &word = which == Words::Names ? name : upper;
    QSet<QString> words;
    const auto collect = [&](const QString &part) {
        for (auto it = word.globalMatch(part); it.hasNext();)
            words.insert(it.next().captured(0));
    };
    if (which != Words::InLiterals) {
        collect(text);
        return words;
    }
    for (auto it = literal.globalMatch(text); it.hasNext();)
        collect(it.next().captured(1));
    return words;
}

// The words of every C++ file below the given folders of the tree, by the files that hold them.
Places scan(const QString &root, const QStringList &folders, Words which)
{
    Places places;
    const QDir tree(root);
    for (const QString &folder : folders) {
        QDirIterator it(tree.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = tree.relativeFilePath(path);
            // The dictionary itself names every object: its identifier column says so once.
            if (relative.startsWith(QStringLiteral("appbase/dictionary/")))
                continue;
            for (const QString &w : wordsOf(QString::fromUtf8(readAll(path)), which))
                places[w].insert(relative);
        }
    }
    return places;
}

// The words a test names a plug-in's class by, from a file of it: modules/pkgSal/subscriptions/uLogAbn.cpp
// is the class LogAbn (or TLogAbn) in the header uLogAbn. None for a registration table, which names
// every identifier of its plug-in, nor for a file outside the plug-ins.
QStringList classWords(const QString &file)
{
    const QString base = file.section(u'/', -1).section(u'.', 0, 0);
    if (!file.startsWith(QStringLiteral("modules/")) || file.contains(QStringLiteral("/registration/"))
        || !base.startsWith(u'u'))
        return {};
    return {base, base.mid(1), u'T' + base.mid(1)};
}

// A cell of every test file, sorted, grouped by folder: "`tests/db/x/` tst_a.cpp, tst_b.cpp; ...".
QString testsCell(const QSet<QString> &files)
{
    QStringList sorted = files.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList groups;
    QString folder;
    QStringList names;
    const auto flush = [&] {
        if (!names.isEmpty())
            groups.append(u'`' + folder + QStringLiteral("/` ") + names.join(QStringLiteral(", ")));
        names.clear();
    };
    for (const QString &f : sorted) {
        const QString dir = f.section(u'/', 0, -2);
        if (dir != folder) {
            flush();
            folder = dir;
        }
        names.append(f.section(u'/', -1));
    }
    flush();
    return groups.join(QStringLiteral("; "));
}

// A cell of file names, sorted, the first few shown.
QString filesCell(QSet<QString> files)
{
    constexpr qsizetype kShown = 4;
    QStringList sorted = files.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList shown = sorted.mid(0, kShown);
    for (QString &s : shown)
        s = u'`' + s + u'`';
    QString cell = shown.join(QStringLiteral(", "));
    if (sorted.size() > kShown)
        cell += QStringLiteral(" (+%1)").arg(sorted.size() - kShown);
    return cell;
}

QString generate(const QString &root, QString *fault)
{
    const Tree tree = readTree(root, fault);
    if (!fault->isEmpty())
        return QString();
    const QList<DbObject> &objects = tree.objects;
    const QHash<QString, QString> &identifiers = tree.identifiers;
    const QHash<QString, int> &numbers = tree.numbers;
    const QHash<int, QString> &captions = tree.captions;
    const QStringList code = {QStringLiteral("appbase"), QStringLiteral("core"),    QStringLiteral("data"),
                              QStringLiteral("domain"),  QStringLiteral("frames"),  QStringLiteral("localdb"),
                              QStringLiteral("main"),    QStringLiteral("modules"), QStringLiteral("platform"),
                              QStringLiteral("views"),   QStringLiteral("appforms")};
    const Places inCode = scan(root, code, Words::InLiterals);
    const Places inTests = scan(root, {QStringLiteral("tests")}, Words::Upper);
    const Places testsByWord = scan(root, {QStringLiteral("tests")}, Words::Names);

    QString out;
    QTextStream s(&out);
    s << "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
         "# Database index\n\n"
         "Generated by tools/dbindex from db/main (in the order of db/main/ORDER), the dictionary data of\n"
         "tools/dictgen/data, the main window's menu and the sources; never edited by hand. Regenerate with\n"
         "`cmake --build build --target db_index_update`; the test `db_index_drift` fails when this file differs.\n\n"
         "Per object (indexes and sequences sit beside their tables and are left out): the script and line that\n"
         "create it, its dictionary identifier with the caption of the menu item that opens it, the C++ files\n"
         "that name the object or its identifier in a string (`IDX(\"SPI_...\")`, SQL text), every test that\n"
         "names either, and every other test that names the class of one of those C++ files of a plug-in (but\n"
         "its registration table): `modules/pkgSal/subscriptions/uLogAbn.cpp` is the class `LogAbn` or `TLogAbn`\n"
         "in the header `uLogAbn`. The tests are grouped by folder.\n\n";
    s << "| Object | Kind | Script | Identifier | C++ | Tests | Tests through the C++ |\n"
         "|---|---|---|---|---|---|---|\n";
    QList<DbObject> byName = objects;
    std::stable_sort(byName.begin(), byName.end(), [](const DbObject &a, const DbObject &b) {
        return a.name != b.name ? a.name < b.name : a.kind < b.kind;
    });
    for (const DbObject &o : byName) {
        const QString identifier = identifiers.value(o.name);
        QString shown = identifier.isEmpty() ? QString() : u'`' + identifier + u'`';
        const int number = numbers.value(identifier, -1);
        if (identifier.startsWith(QStringLiteral("MI_")) && captions.contains(number))
            shown += QStringLiteral(" \"") + captions.value(number) + u'"';
        QSet<QString> code = inCode.value(o.name);
        QSet<QString> tests = inTests.value(o.name);
        if (!identifier.isEmpty()) {
            code.unite(inCode.value(identifier));
            tests.unite(inTests.value(identifier));
        }
        QSet<QString> throughCode;
        for (const QString &file : code)
            for (const QString &w : classWords(file))
                throughCode.unite(testsByWord.value(w));
        throughCode.subtract(tests);
        s << "| `" << o.name << "` | " << o.kind << " | `" << o.script << ':' << o.line << "` | " << shown << " | "
          << filesCell(code) << " | " << testsCell(tests) << " | " << testsCell(throughCode) << " |\n";
    }

    // The glossary: the code of every table identifier, its table and the plug-ins whose registration
    // tables name it.
    QHash<QString, QString> tableOf;
    for (const DbObject &o : objects)
        if (o.kind == u"table" && identifiers.value(o.name).startsWith(QStringLiteral("MI_")))
            tableOf.insert(identifiers.value(o.name).mid(3), o.name);
    const Places registered = scan(root, {QStringLiteral("modules")}, Words::InLiterals);
    s << "\n## Codes\n\nThe code of a table's identifier (`MI_<code>`), which its columns' and procedures' names "
         "carry\n"
         "(`FK_<code>`, `P_<code>_...`), and the plug-ins whose registration tables name the identifier (its lists,\n"
         "forms and logic).\n\n"
         "| Code | Table | Plug-ins |\n|---|---|---|\n";
    QStringList codes = tableOf.keys();
    std::sort(codes.begin(), codes.end());
    for (const QString &c : codes) {
        QSet<QString> plugins;
        for (const QString &file : registered.value(QStringLiteral("MI_") + c))
            if (file.section(u'/', 2, 2) == u"registration")
                plugins.insert(file.section(u'/', 1, 1));
        QStringList sorted = plugins.values();
        std::sort(sorted.begin(), sorted.end());
        s << "| " << c << " | `" << tableOf.value(c) << "` | " << sorted.join(QStringLiteral(", ")) << " |\n";
    }
    return out;
}

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions(
        {{QStringLiteral("root"), QStringLiteral("The source tree."), QStringLiteral("folder")},
         {QStringLiteral("out"), QStringLiteral("Write the index here."), QStringLiteral("file")},
         {QStringLiteral("compare"), QStringLiteral("Fail when this file differs."), QStringLiteral("file")},
         {QStringLiteral("modules"), QStringLiteral("Write the map of the plug-ins, not the database index.")}});
    parser.process(app);
    QString fault;
    const bool modules = parser.isSet(QStringLiteral("modules"));
    const QString root = parser.value(QStringLiteral("root"));
    const QByteArray index = (modules ? modulesMap(root, &fault) : generate(root, &fault)).toUtf8();
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "dbindex: %s\n", qPrintable(fault));
        return 2;
    }
    if (parser.isSet(QStringLiteral("compare"))) {
        if (readAll(parser.value(QStringLiteral("compare"))) == index)
            return 0;
        std::fprintf(stderr,
                     "dbindex: %s differs from what the generator writes; regenerate it with "
                     "cmake --build build --target %s\n",
                     qPrintable(parser.value(QStringLiteral("compare"))),
                     modules ? "modules_map_update" : "db_index_update");
        return 1;
    }
    QFile out(parser.value(QStringLiteral("out")));
    if (!out.open(QIODevice::WriteOnly) || out.write(index) != index.size()) {
        std::fprintf(stderr, "dbindex: cannot write %s\n", qPrintable(out.fileName()));
        return 2;
    }
    return 0;
}
