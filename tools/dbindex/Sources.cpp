// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sources.h"

#include "FbScript.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace dbindex {

// The objects of the main database in run order, each where it is first created.
QList<DbObject> objectsOf(const QString &folder, QString *fault)
{
    // *fault is written only on failure, so readTree can treat a non-empty text as the sign to
    // stop; it must be empty on entry.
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
        // The whole script is split at once, and s.line is what ends up as the line number after
        // the script's name in the index.
        for (const vyn::fb::FbScriptStatement &s : vyn::fb::splitScript(QString::fromUtf8(file.readAll()))) {
            const vyn::fb::FbCreatedObject created = vyn::fb::createdObject(s.text);
            const QString kind = created.kind.toLower();
            const QString &name = created.name;
            // A statement that creates nothing has an empty kind, so inserts, grants and the like
            // drop out here together with indexes and sequences.
            if (kind.isEmpty() || kind == u"index" || kind == u"sequence")
                continue;
            // The key joins kind and name, so a later script that creates the same object again
            // adds no second row, while a table and a procedure of one name both stay.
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
    // An unreadable file and an empty one both give an empty array; the JSON readers below then
    // simply find no records.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name of the dictionary data with its identifier, and each identifier's number.
void loadDictionary(const QString &dataDir, QHash<QString, QString> *identifiers, QHash<QString, int> *numbers)
{
    const QJsonArray records = QJsonDocument::fromJson(readAll(dataDir + QStringLiteral("/dictionary.json"))).array();
    // A name that occurs twice keeps the identifier of its last record.
    for (const QJsonValue &r : records)
        identifiers->insert(r[u"name"].toString(), r[u"identifier"].toString());
    const QJsonObject kinds = QJsonDocument::fromJson(readAll(dataDir + QStringLiteral("/identifiers.json"))).object();
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
        // The outer key, the kind, is dropped: numbers are looked up by the identifier's full name
        // alone.
        const QJsonObject names = kind.value().toObject();
        for (auto n = names.begin(); n != names.end(); ++n)
            numbers->insert(n.key(), n.value().toInt());
    }
}

// The captions of the main window's menu and bar items by the MI number they open.
QHash<int, QString> menuCaptions(const QString &root)
{
    // Matches the start of an item row such as {"abc", "History", 12, and captures the caption
    // (History) and the number (12).
    static const QRegularExpression item(QStringLiteral("\\{\"\\w+\", \"([^\"]+)\", (\\d+),"));
    QHash<int, QString> captions;
    const QString text = QString::fromUtf8(readAll(root + QStringLiteral("/main/window/ufrMainElementy.cpp")));
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int number = m.captured(2).toInt();
        // Number 0 opens nothing and is passed over; when several items share a number, the first
        // in the file gives the caption.
        if (number > 0 && !captions.contains(number))
            captions.insert(number, m.captured(1));
    }
    return captions;
}

Tree readTree(const QString &root, QString *fault)
{
    Tree tree;
    tree.objects = objectsOf(root + QStringLiteral("/db/main"), fault);
    // Stops before the dictionary and menu are read; the caller must check *fault before using the
    // tree.
    if (!fault->isEmpty())
        return tree;
    loadDictionary(root + QStringLiteral("/tools/dictgen/data"), &tree.identifiers, &tree.numbers);
    tree.captions = menuCaptions(root);
    return tree;
}

}   // namespace dbindex
