// SPDX-License-Identifier: GPL-3.0-or-later
// Writes db/INDEX.md: every object the main database's scripts create (but indexes and sequences,
// which sit beside their tables) with its script and line, its dictionary identifier and the caption
// the program's menu gives that identifier, the C++ files that name it in a string and the tests that
// name it; then the glossary of the identifiers' codes with their table and the plug-ins that register
// them. --compare fails when the committed file differs, so the index never drifts.
//
//   dbindex --root <source tree> --out <file>
//   dbindex --root <source tree> --compare <file>

#include "FbScript.h"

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

struct DbObject
{
    QString name;
    QString kind;
    QString script;
    int line = 0;
};

using Places = QHash<QString, QSet<QString>>;   // a name -> the files that name it

// The objects of the main database in run order, each where it is first created.
QList<DbObject> objectsOf(const QString &folder, QString *fault)
{
    vyn::fb::FbError error;
    const QStringList order = vyn::fb::scriptOrder(folder, &error);
    if (error) {
        *fault = error.text;
        return {};
    }
    QList<DbObject> objects;
    QSet<QString> seen;
    for (const QString &script : order) {
        QFile file(QDir(folder).filePath(script));
        if (!file.open(QIODevice::ReadOnly)) {
            *fault = QStringLiteral("cannot read ") + script;
            return {};
        }
        for (const vyn::fb::FbScriptStatement &s : vyn::fb::splitScript(QString::fromUtf8(file.readAll()))) {
            const vyn::fb::FbCreatedObject created = vyn::fb::createdObject(s.text);
            const QString kind = created.kind.toLower();
            const QString &name = created.name;
            if (kind.isEmpty() || kind == u"index" || kind == u"sequence")
                continue;
            if (seen.contains(kind + u' ' + name))
                continue;
            seen.insert(kind + u' ' + name);
            objects.append({name, kind, script, s.line});
        }
    }
    return objects;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name of the dictionary data with its identifier, and each identifier's number.
void loadDictionary(const QString &dataDir, QHash<QString, QString> *identifiers, QHash<QString, int> *numbers)
{
    const QJsonArray records = QJsonDocument::fromJson(readAll(dataDir + QStringLiteral("/dictionary.json"))).array();
    for (const QJsonValue &r : records)
        identifiers->insert(r[u"name"].toString(), r[u"identifier"].toString());
    const QJsonObject kinds = QJsonDocument::fromJson(readAll(dataDir + QStringLiteral("/identifiers.json"))).object();
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
        const QJsonObject names = kind.value().toObject();
        for (auto n = names.begin(); n != names.end(); ++n)
            numbers->insert(n.key(), n.value().toInt());
    }
}

// The captions of the main window's menu and bar items by the MI number they open.
QHash<int, QString> menuCaptions(const QString &root)
{
    static const QRegularExpression item(QStringLiteral("\\{\"\\w+\", \"([^\"]+)\", (\\d+),"));
    QHash<int, QString> captions;
    const QString text = QString::fromUtf8(readAll(root + QStringLiteral("/main/window/ufrMainElementy.cpp")));
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int number = m.captured(2).toInt();
        if (number > 0 && !captions.contains(number))
            captions.insert(number, m.captured(1));
    }
    return captions;
}

// The upper-case words of a text: in its string literals only, or everywhere.
QSet<QString> wordsOf(const QString &text, bool literalsOnly)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression word(QStringLiteral("[A-Z][A-Z0-9_$]+"));
    QSet<QString> words;
    const auto collect = [&](const QString &part) {
        for (auto it = word.globalMatch(part); it.hasNext();)
            words.insert(it.next().captured(0));
    };
    if (!literalsOnly) {
        collect(text);
        return words;
    }
    for (auto it = literal.globalMatch(text); it.hasNext();)
        collect(it.next().captured(1));
    return words;
}

// The words of every C++ file below the given folders of the tree, by the files that hold them.
Places scan(const QString &root, const QStringList &folders, bool literalsOnly)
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
            for (const QString &w : wordsOf(QString::fromUtf8(readAll(path)), literalsOnly))
                places[w].insert(relative);
        }
    }
    return places;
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
    const QList<DbObject> objects = objectsOf(root + QStringLiteral("/db/main"), fault);
    if (!fault->isEmpty())
        return QString();
    QHash<QString, QString> identifiers;
    QHash<QString, int> numbers;
    loadDictionary(root + QStringLiteral("/tools/dictgen/data"), &identifiers, &numbers);
    const QHash<int, QString> captions = menuCaptions(root);
    const QStringList code = {QStringLiteral("appbase"), QStringLiteral("core"),    QStringLiteral("data"),
                              QStringLiteral("domain"),  QStringLiteral("frames"),  QStringLiteral("localdb"),
                              QStringLiteral("main"),    QStringLiteral("modules"), QStringLiteral("platform"),
                              QStringLiteral("views"),   QStringLiteral("appforms")};
    const Places inCode = scan(root, code, true);
    const Places inTests = scan(root, {QStringLiteral("tests")}, false);

    QString out;
    QTextStream s(&out);
    s << "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
         "# Database index\n\n"
         "Generated by tools/dbindex from db/main (in the order of db/main/ORDER), the dictionary data of\n"
         "tools/dictgen/data, the main window's menu and the sources; never edited by hand. Regenerate with\n"
         "`cmake --build build --target db_index_update`; the test `db_index_drift` fails when this file differs.\n\n"
         "Per object (indexes and sequences sit beside their tables and are left out): the script and line that\n"
         "create it, its dictionary identifier with the caption of the menu item that opens it, the C++ files\n"
         "that name the object or its identifier in a string (`IDX(\"SPI_...\")`, SQL text) and the tests that\n"
         "name either.\n\n";
    s << "| Object | Kind | Script | Identifier | C++ | Tests |\n|---|---|---|---|---|---|\n";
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
        s << "| `" << o.name << "` | " << o.kind << " | `" << o.script << ':' << o.line << "` | " << shown << " | "
          << filesCell(code) << " | " << filesCell(tests) << " |\n";
    }

    // The glossary: the code of every table identifier, its table and the plug-ins whose registration
    // tables name it.
    QHash<QString, QString> tableOf;
    for (const DbObject &o : objects)
        if (o.kind == u"table" && identifiers.value(o.name).startsWith(QStringLiteral("MI_")))
            tableOf.insert(identifiers.value(o.name).mid(3), o.name);
    const Places registered = scan(root, {QStringLiteral("modules")}, true);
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
         {QStringLiteral("compare"), QStringLiteral("Fail when this file differs."), QStringLiteral("file")}});
    parser.process(app);
    QString fault;
    const QByteArray index = generate(parser.value(QStringLiteral("root")), &fault).toUtf8();
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "dbindex: %s\n", qPrintable(fault));
        return 2;
    }
    if (parser.isSet(QStringLiteral("compare"))) {
        if (readAll(parser.value(QStringLiteral("compare"))) == index)
            return 0;
        std::fprintf(stderr,
                     "dbindex: %s differs from what the generator writes; regenerate it with "
                     "cmake --build build --target db_index_update\n",
                     qPrintable(parser.value(QStringLiteral("compare"))));
        return 1;
    }
    QFile out(parser.value(QStringLiteral("out")));
    if (!out.open(QIODevice::WriteOnly) || out.write(index) != index.size()) {
        std::fprintf(stderr, "dbindex: cannot write %s\n", qPrintable(out.fileName()));
        return 2;
    }
    return 0;
}
