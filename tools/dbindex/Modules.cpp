// SPDX-License-Identifier: GPL-3.0-or-later
// docs/modules.md: the map of the plug-ins, read from their registration tables. A row of a table,
// {"MI_SRW", {steps} or a named set of them, "TfmSrwLst", "TfrSrwEdc", "LogSrw", ...}, names its identifier and the classes
// of its list or dialog, edit form and logic; each class lives in u<name without T>.h.
#include "Sources.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace dbindex {

namespace {

// Builds the Markdown page of the plug-ins as one string and leaves writing it to the caller.
// modulesMap drives the work: rowsOf finds the registration rows by pattern in the source text,
// headerFolders and labelOf turn classes and tests into folders and labels, and the tree from
// readTree supplies tables and captions. The pieces are joined by the row's identifier and class
// names. Rows keep their table order and sets are sorted before printing, so the same input gives
// the same page.
struct Row
{
    QString code;
    QString note;   // the comment above the row
    // Up to three names, in the order of the row; columns left empty in the table are not stored.
    QStringList classes;
};

// QSet has no fixed order and may differ from run to run; unsorted output would make the page
// change without a change in the sources.
QStringList sorted(const QSet<QString> &set)
{
    QStringList list = set.values();
    std::sort(list.begin(), list.end());
    return list;
}

// The rows of a plug-in's registration table, in its order.
QList<Row> rowsOf(const QString &text)
{
    // Matches an identifier in capitals, then a braced list or a single word, then three quoted
    // names that may be empty. The list may not contain a closing brace of its own. White space
    // includes line breaks after the commas, so a row may be wrapped.
    static const QRegularExpression row(QStringLiteral(
        "\\{\"([A-Z][A-Z0-9_]*)\",\\s*(?:\\{[^}]*\\}|\\w+),\\s*\"(\\w*)\",\\s*\"(\\w*)\",\\s*\"(\\w*)\""));
    static const QRegularExpression note(QStringLiteral("^\\s*//\\s*(.*)$"));
    QList<Row> rows;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Row r{m.captured(1), QString(), {}};
        for (int i = 2; i <= 4; ++i)
            if (!m.captured(i).isEmpty())
                r.classes.append(m.captured(i));
        // Start of the line holding the row; with no line break before it, lastIndexOf gives -1
        // and the sum is 0, the first line, which has no note.
        const qsizetype lineStart = text.lastIndexOf(u'\n', m.capturedStart(0)) + 1;
        // Steps back over the line break that ends the previous line. With a six-character comment
        // line first, the row's line starts at 7, the previous one at 0, and 7 - 1 - 0 = 6
        // characters are taken. Of a longer comment, just its last line becomes the note.
        const qsizetype previousStart = text.lastIndexOf(u'\n', lineStart - 2) + 1;
        if (lineStart > 0) {
            const QRegularExpressionMatch n = note.match(text.mid(previousStart, lineStart - 1 - previousStart));
            // A bare bar would end the Markdown table cell early.
            if (n.hasMatch())
                r.note = n.captured(1).replace(u'|', QStringLiteral("\\|"));
        }
        rows.append(r);
    }
    return rows;
}

// The folder of every header of a plug-in, by the header's base name.
QHash<QString, QString> headerFolders(const QString &plugin)
{
    const QString pluginDir = QDir(plugin).absolutePath();
    QHash<QString, QString> folders;
    QDirIterator it(pluginDir, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        // The base name is the key, so it should be unique within a plug-in: a second header of
        // that name replaces the first. A header directly in the plug-in's folder gets a dot as
        // its folder.
        folders.insert(file.completeBaseName(), QDir(pluginDir).relativeFilePath(file.absolutePath()));
    }
    return folders;
}

// The ctest label of a test source: its folder's LABELS and, from a sub-folder, `<label>.<sub-folder>`.
QString labelOf(const QDir &tree, const QString &relative)
{
    static const QRegularExpression labels(QStringLiteral("set_property\\(DIRECTORY PROPERTY LABELS ([\\w.]+)\\)"));
    QString folder = QFileInfo(relative).path();
    QString below;
    // Climbs from the source's folder until a CMakeLists.txt sets a label, or the root is reached
    // and the result is empty.
    while (folder != u"." && !folder.isEmpty()) {
        const QRegularExpressionMatch m =
            labels.match(QString::fromUtf8(readAll(tree.filePath(folder + QStringLiteral("/CMakeLists.txt")))));
        if (m.hasMatch())
            return below.isEmpty() ? m.captured(1) : m.captured(1) + u'.' + below;
        // Keeps just the folder directly below the labelled one. With the label a set in tests/a,
        // a source in tests/a/b/c gets a.b.
        below = QFileInfo(folder).fileName();
        folder = QFileInfo(folder).path();
    }
    return QString();
}

// The identifiers of every test source by the ctest labels of the sources that name them.
Places testLabels(const QString &root)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]+"));
    Places labels;
    const QDir tree(root);
    QHash<QString, QString> labelByFolder;
    QDirIterator it(tree.filePath(QStringLiteral("tests")), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = tree.relativeFilePath(path);
        const QString folder = QFileInfo(relative).path();
        // The label depends on the folder alone, so it is looked up once per folder. Testing with
        // contains also remembers folders that have no label.
        if (!labelByFolder.contains(folder))
            labelByFolder.insert(folder, labelOf(tree, relative));
        const QString label = labelByFolder.value(folder);
        if (label.isEmpty())
            continue;
        const QString text = QString::fromUtf8(readAll(path));
        // Words in comments and strings count too, so a test that merely mentions a class is
        // listed for it.
        for (auto w = word.globalMatch(text); w.hasNext();)
            labels[w.next().captured(0)].insert(label);
    }
    return labels;
}

QString codeCell(const QStringList &names)
{
    QStringList shown;
    for (const QString &n : names)
        shown.append(u'`' + n + u'`');
    return shown.join(QStringLiteral(", "));
}

}   // namespace

QString modulesMap(const QString &root, QString *fault)
{
    // fault must point to a string: it is read right after the call, and a text in it ends the
    // work with an empty result.
    const Tree tree = readTree(root, fault);
    if (!fault->isEmpty())
        return QString();
    QHash<QString, QStringList> tablesOf;   // an identifier -> its tables, then its views
    // The outer loop over the kinds puts tables before views, whatever their order in the tree.
    for (const QString &kind : {QStringLiteral("table"), QStringLiteral("view")})
        for (const DbObject &o : tree.objects)
            if (o.kind == kind && tree.identifiers.contains(o.name))
                tablesOf[tree.identifiers.value(o.name)].append(o.name);
    const Places labels = testLabels(root);

    QString out;
    QTextStream s(&out);
    s << "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
         "# Plug-ins\n\n"
         "Generated by tools/dbindex from the plug-ins' registration tables, the dictionary data of\n"
         "tools/dictgen/data, db/main, the main window's menu and tests/; never edited by hand. Regenerate with\n"
         "`cmake --build build --target modules_map_update`; the test `modules_map_drift` fails when this file\n"
         "differs.\n\n"
         "Per plug-in, each identifier its registration table registers, in the table's order: the note above\n"
         "its row, the tables and views the dictionary gives that identifier, the caption of the menu item that\n"
         "opens it, the plug-in's folders that hold its classes (the list or dialog, edit form and logic of the\n"
         "row) and the ctest labels (`ctest -L <label>`) of the tests that name the identifier or a class.\n";
    const QDir modules(root + QStringLiteral("/modules"));
    for (const QString &plugin : modules.entryList({QStringLiteral("pkg*")}, QDir::Dirs, QDir::Name)) {
        const QString pluginDir = modules.filePath(plugin);
        // The registration files are joined before matching, so a plug-in may spread its table
        // over several; one without rows gets no section.
        QString table;
        for (const QString &file :
             QDir(pluginDir + QStringLiteral("/registration")).entryList({QStringLiteral("u*Rejestracja.cpp")}))
            table += QString::fromUtf8(readAll(pluginDir + QStringLiteral("/registration/") + file));
        const QList<Row> rows = rowsOf(table);
        if (rows.isEmpty())
            continue;
        const QHash<QString, QString> folderOf = headerFolders(pluginDir);
        const QStringList folders = QDir(pluginDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        s << "\n## " << plugin << "\n\nFolders of `modules/" << plugin << "`: " << folders.join(QStringLiteral(", "))
          << ". Its tests: `ctest -L " << plugin << "`.\n\n"
          << "| Code | What | Table | Caption | Folders | Tests |\n|---|---|---|---|---|---|\n";
        for (const Row &r : rows) {
            QSet<QString> inFolders;
            QSet<QString> inTests = labels.value(r.code);
            for (const QString &c : r.classes) {
                // Follows the naming rule of the headers: TfmSrwLst is looked up as ufmSrwLst, and
                // LogSrw, without the T, as uLogSrw. A class with no such header adds no folder,
                // but its tests are still counted.
                const QString header = u'u' + (c.startsWith(u'T') ? c.mid(1) : c);
                if (folderOf.contains(header))
                    inFolders.insert(folderOf.value(header));
                inTests.unite(labels.value(c));
            }
            // An identifier without a number gets -1. The caption appears only for an MI_
            // identifier whose number has one; otherwise the cell stays empty.
            const int number = tree.numbers.value(r.code, -1);
            const QString caption = r.code.startsWith(QStringLiteral("MI_")) && tree.captions.contains(number)
                ? u'"' + tree.captions.value(number) + u'"'
                : QString();
            // The six cells must keep the order of the heading row written above.
            s << "| `" << r.code << "` | " << r.note << " | " << codeCell(tablesOf.value(r.code)) << " | " << caption
              << " | " << sorted(inFolders).join(QStringLiteral(", ")) << " | " << codeCell(sorted(inTests)) << " |\n";
        }
    }
    return out;
}

}   // namespace dbindex
