// SPDX-License-Identifier: GPL-3.0-or-later
// What the generators of db/INDEX.md and docs/modules.md read from the source tree: the main
// database's objects, the dictionary's identifiers and the main window's menu captions.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace dbindex {

struct DbObject
{
    QString name;
    QString kind;
    QString script;
    int line = 0;
};

using Places = QHash<QString, QSet<QString>>;   // a name -> the files that name it

// The objects of the main database in run order, each where it is first created.
QList<DbObject> objectsOf(const QString &folder, QString *fault);

QByteArray readAll(const QString &path);

// Every name of the dictionary data with its identifier, and each identifier's number.
void loadDictionary(const QString &dataDir, QHash<QString, QString> *identifiers, QHash<QString, int> *numbers);

// The captions of the main window's menu and bar items by the MI number they open.
QHash<int, QString> menuCaptions(const QString &root);

// What both generators read: the objects, the dictionary and the menu captions.
struct Tree
{
    QList<DbObject> objects;
    QHash<QString, QString> identifiers;
    QHash<QString, int> numbers;
    QHash<int, QString> captions;
};

// The tree's objects, dictionary and captions; *fault says why db/main could not be read.
Tree readTree(const QString &root, QString *fault);

// docs/modules.md: per plug-in its registered identifiers with their table, caption, folders and the
// ctest labels of the tests that name them.
QString modulesMap(const QString &root, QString *fault);

}   // namespace dbindex
