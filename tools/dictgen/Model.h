// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator's input: the dictionary data, the identifier registry, the builder's pass
// lists and the list of records to emit. Loading checks everything the output relies on and
// refuses with a message instead of writing a partial result.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace dictgen {

struct Field
{
    QString name;
    int type = 0;   // the data layer's type code
    bool required = false;
    bool unique = false;
    std::optional<QString> caption;
    int direction = 0;   // parameters: 0 input, 1 output
};

struct DictRecord
{
    QString kind;   // table, view, procedure
    QString name;
    QString identifier;
    QString key;             // empty for procedures
    QList<Field> fields;     // columns or parameters
    bool binaries = false;   // set from the list of records to emit
};

struct IdentifierEntry
{
    QString name;
    int number = 0;
};

struct IdentifierKind
{
    QString kind;   // MI, SPI, DI, PI, PV, FFI
    QList<IdentifierEntry> names;
};

struct Section
{
    QString title;   // "Change history"
    QString stem;    // "ChangeHistory"
    QList<DictRecord> records;
};

// One generated file: the sections of one subsystem, in list order.
struct Subsystem
{
    QString name;   // "stock"
    QString stem;   // "Stock"
    QList<Section> sections;
};

struct Input
{
    QHash<QString, DictRecord> dictionary;   // every record of the data, by name
    QList<IdentifierKind> identifiers;       // in the order of the registry
    QHash<QString, QStringList> passes;      // kind -> names in build order
    QList<Subsystem> subsystems;             // what to emit, sorted by stem
};

// The stem of a title: its words with a capital first letter, "and" and punctuation dropped.
QString stemOf(const QString &title);

// Reads dictionary.json, identifiers.json, passes.txt and records.txt from the data folder.
// Answers the refusal's text, empty on success.
QString load(const QString &dataDir, Input *input);

// Only the dictionary data and the registry (for the DDL draft).
QString loadDictionary(const QString &dataDir, Input *input);

}   // namespace dictgen
