// SPDX-License-Identifier: GPL-3.0-or-later
#include "Model.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace dictgen {

namespace {

// Loads the generator's input in a fixed order and checks it on the way. The dictionary records
// come first, then the identifier registry, the pass lists and last the list of records to emit,
// because checking a listed record looks it up in the other three. All loaders fill the same Input
// and answer a QString: empty means success, anything else is the message that ends the load at
// once. Two readers sit beneath them, one for raw bytes and one for JSON, and text files pass
// through a line filter that keeps line numbers for the messages. The Input may be partly filled
// after a refusal.
QString readText(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    *bytes = file.readAll();
    return {};
}

// A null document after parsing means failure, so an empty file is refused here although readText
// accepts it.
QString readJson(const QString &path, QJsonDocument *doc)
{
    QByteArray bytes;
    if (QString error = readText(path, &bytes); !error.isEmpty())
        return error;
    QJsonParseError parseError;
    *doc = QJsonDocument::fromJson(bytes, &parseError);
    if (doc->isNull())
        return QStringLiteral("%1: %2").arg(path, parseError.errorString());
    return {};
}

// Lines without comments and blank lines, with their line numbers.
QList<std::pair<int, QString>> contentLines(const QByteArray &bytes)
{
    QList<std::pair<int, QString>> lines;
    int number = 0;
    for (const QString &raw : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        // Counted before filtering, so messages give the position in the file: "# note", an empty
        // line and "X" yield the single entry {3, "X"}.
        ++number;
        // Trimming also removes the carriage return of a CRLF file. A "#" counts as a comment sign
        // just at the start of the trimmed line; later in a line it stays part of the text.
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.append({number, line});
    }
    return lines;
}

// Missing keys fall back to an empty string, 0 or false, since QJsonObject::value answers an
// undefined value for them.
Field fieldOf(const QJsonObject &o)
{
    Field f;
    f.name = o.value(QLatin1String("name")).toString();
    f.type = o.value(QLatin1String("type_code")).toInt();
    f.required = o.value(QLatin1String("required")).toBool();
    f.unique = o.value(QLatin1String("unique")).toBool();
    // A caption that is absent or null leaves the optional unset, which stays distinct from a
    // caption given as an empty string.
    const QJsonValue caption = o.value(QLatin1String("caption"));
    if (caption.isString())
        f.caption = caption.toString();
    // Anything but "output", a missing direction included, counts as input.
    f.direction = o.value(QLatin1String("direction")).toString() == QLatin1String("output") ? 1 : 0;
    return f;
}

DictRecord recordOf(const QJsonObject &o)
{
    DictRecord r;
    r.kind = o.value(QLatin1String("kind")).toString();
    r.name = o.value(QLatin1String("name")).toString();
    r.identifier = o.value(QLatin1String("identifier")).toString();
    r.key = o.value(QLatin1String("key")).toString();
    // The kind decides which array is read: "params" for a procedure, "columns" for the rest. A
    // missing array gives a record without fields.
    const QString list = r.kind == QLatin1String("procedure") ? QStringLiteral("params") : QStringLiteral("columns");
    const QJsonArray fields = o.value(list).toArray();
    for (const QJsonValue v : fields)
        r.fields.append(fieldOf(v.toObject()));
    return r;
}

// The name is the key of the hash, and insert would replace an earlier record silently, so a
// duplicate is refused before it.
QString loadRecords(const QString &path, Input *input)
{
    QJsonDocument doc;
    if (QString error = readJson(path, &doc); !error.isEmpty())
        return error;
    const QJsonArray records = doc.array();
    for (const QJsonValue v : records) {
        DictRecord r = recordOf(v.toObject());
        if (input->dictionary.contains(r.name))
            return QStringLiteral("record %1 appears twice in the dictionary data").arg(r.name);
        input->dictionary.insert(r.name, r);
    }
    return {};
}

QString loadIdentifiers(const QString &path, Input *input)
{
    QJsonDocument doc;
    if (QString error = readJson(path, &doc); !error.isEmpty())
        return error;
    // Kinds in the registry's order; names within a kind by number, each number given once.
    const QJsonObject kinds = doc.object();
    // This list fixes the order of input->identifiers whatever the order in the JSON. A kind
    // absent from the file is still appended, with no names.
    for (const char *kind : {"MI", "SPI", "DI", "PI", "PV", "FFI"}) {
        IdentifierKind k{QString::fromLatin1(kind), {}};
        const QJsonObject names = kinds.value(k.kind).toObject();
        // A value that is not an integer reads as 0, so two such names in one kind are refused
        // below as sharing that number.
        for (auto it = names.begin(); it != names.end(); ++it)
            k.names.append({it.key(), it.value().toInt()});
        // QJsonObject iterates by key, so the names need sorting by number. Sorting also makes
        // equal numbers neighbours, which the next loop relies on: 3, 1, 3 becomes 1, 3, 3 and is
        // refused at the last pair.
        std::sort(k.names.begin(), k.names.end(),
                  [](const IdentifierEntry &a, const IdentifierEntry &b) { return a.number < b.number; });
        for (qsizetype i = 1; i < k.names.size(); ++i)
            if (k.names[i].number == k.names[i - 1].number)
                return QStringLiteral("identifiers %1 and %2 share the number %3")
                    .arg(k.names[i - 1].name, k.names[i].name)
                    .arg(k.names[i].number);
        input->identifiers.append(k);
    }
    return {};
}

// Works as a small state machine: a bracketed header selects the kind, and the names after it are
// appended to that kind in file order. A header that occurs again continues its list.
QString loadPasses(const QString &path, Input *input)
{
    QByteArray bytes;
    if (QString error = readText(path, &bytes); !error.isEmpty())
        return error;
    static const QHash<QString, QString> kinds = {{QStringLiteral("[procedures]"), QStringLiteral("procedure")},
                                                  {QStringLiteral("[tables]"), QStringLiteral("table")},
                                                  {QStringLiteral("[views]"), QStringLiteral("view")}};
    QString kind;
    for (const auto &[number, line] : contentLines(bytes)) {
        if (line.startsWith(QLatin1Char('['))) {
            // An unknown header gives an empty string, the same state as before the first header,
            // so it is refused at once.
            kind = kinds.value(line);
            if (kind.isEmpty())
                return QStringLiteral("%1:%2: unknown pass %3").arg(path).arg(number).arg(line);
        } else if (kind.isEmpty()) {
            return QStringLiteral("%1:%2: a name before the first pass").arg(path).arg(number);
        } else {
            input->passes[kind].append(line);
        }
    }
    return {};
}

// Called for the records that records.txt lists, not for the whole dictionary. The identifier
// registry and the passes must be loaded by then.
QString checkRecord(const DictRecord &r, const Input &input)
{
    // Procedures must be registered under SPI, tables and views under MI; the same name under
    // another kind does not count.
    const QString wanted = r.kind == QLatin1String("procedure") ? QStringLiteral("SPI") : QStringLiteral("MI");
    bool known = false;
    for (const IdentifierKind &k : input.identifiers)
        for (const IdentifierEntry &e : k.names)
            known = known || (k.kind == wanted && e.name == r.identifier);
    if (!known)
        return QStringLiteral("%1: unknown identifier %2").arg(r.name, r.identifier);
    QSet<QString> seen;
    for (const Field &f : r.fields) {
        if (seen.contains(f.name))
            return QStringLiteral("%1: repeated column %2").arg(r.name, f.name);
        seen.insert(f.name);
    }
    // A kind without a pass list yields an empty list here, so its records are refused too.
    if (!input.passes.value(r.kind).contains(r.name))
        return QStringLiteral("%1: missing from the %2 pass list").arg(r.name, r.kind);
    return {};
}

// The stems of the subsystems, and those of all sections, are names of the output: each is given once.
QString checkStems(const QString &path, const QList<Subsystem> &subsystems)
{
    // Two sets, because a section may share its stem with a subsystem. The section set spans all
    // subsystems, so equal section stems clash even when their subsystems differ.
    QSet<QString> subsystemStems;
    QSet<QString> sectionStems;
    for (const Subsystem &s : subsystems) {
        if (s.stem.isEmpty() || subsystemStems.contains(s.stem))
            return QStringLiteral("%1: subsystem \"%2\" is empty or repeats a stem").arg(path, s.name);
        subsystemStems.insert(s.stem);
        if (s.sections.isEmpty())
            return QStringLiteral("%1: subsystem \"%2\" has no section").arg(path, s.name);
        for (const Section &f : s.sections) {
            if (f.stem.isEmpty() || sectionStems.contains(f.stem))
                return QStringLiteral("%1: section title \"%2\" is empty or repeats a stem").arg(path, f.title);
            sectionStems.insert(f.stem);
        }
    }
    return {};
}

// Reads the list as nested levels: a subsystem line opens a subsystem, a section line opens a
// section in the last one, and any other line names a record for the last section.
QString loadList(const QString &path, Input *input)
{
    QByteArray bytes;
    if (QString error = readText(path, &bytes); !error.isEmpty())
        return error;
    QSet<QString> listed;
    QList<Subsystem> &subsystems = input->subsystems;
    for (const auto &[number, line] : contentLines(bytes)) {
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(number);
        if (line.startsWith(QLatin1String("subsystem "))) {
            // 10 is the length of "subsystem " with its space; the section branch cuts 8 in the
            // same way. A bare "subsystem" has lost its space to trimming and is taken as a record
            // name.
            const QString name = line.mid(10).trimmed();
            subsystems.append({name, stemOf(name), {}});
            continue;
        }
        if (line.startsWith(QLatin1String("section "))) {
            if (subsystems.isEmpty())
                return where + QStringLiteral("a section before the first subsystem line");
            const QString title = line.mid(8).trimmed();
            subsystems.last().sections.append({title, stemOf(title), {}});
            continue;
        }
        if (subsystems.isEmpty() || subsystems.last().sections.isEmpty())
            return where + QStringLiteral("a record before the first section line");
        // The line is trimmed and not empty, so there is at least one word and words[0] exists.
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() > 2 || (words.size() == 2 && words[1] != QLatin1String("binaries")))
            return where + QStringLiteral("expected a record name, optionally followed by \"binaries\"");
        if (!input->dictionary.contains(words[0]))
            return where + QStringLiteral("no record %1 in the dictionary data").arg(words[0]);
        // The set covers the whole list, so a record belongs to one section of one subsystem at
        // most.
        if (listed.contains(words[0]))
            return where + QStringLiteral("record %1 is listed twice").arg(words[0]);
        listed.insert(words[0]);
        // This is a copy: the binaries flag is set for the emitted record, while the one in
        // input->dictionary keeps its default.
        DictRecord r = input->dictionary.value(words[0]);
        r.binaries = words.size() == 2;
        if (QString error = checkRecord(r, *input); !error.isEmpty())
            return where + error;
        subsystems.last().sections.last().records.append(r);
    }
    if (QString error = checkStems(path, subsystems); !error.isEmpty())
        return error;
    // Sorting waits until the list is read, because last() must mean the latest subsystem line
    // until then. The stems are unique by now, so the order does not depend on the file; sections
    // and records keep their list order.
    std::sort(subsystems.begin(), subsystems.end(),
              [](const Subsystem &a, const Subsystem &b) { return a.stem < b.stem; });
    return {};
}

}   // namespace

// "Stock and orders" becomes "StockOrders". Letters after the first keep their case, and the
// comparison with "and" is case-sensitive. Characters outside ASCII letters and digits separate
// words, so a title made of them alone gives an empty stem, which checkStems refuses.
QString stemOf(const QString &title)
{
    QString stem;
    static const QRegularExpression separators(QStringLiteral("[^A-Za-z0-9]+"));
    for (const QString &word : title.split(separators, Qt::SkipEmptyParts))
        if (word != QLatin1String("and"))
            stem += word.left(1).toUpper() + word.mid(1);
    return stem;
}

QString loadDictionary(const QString &dataDir, Input *input)
{
    if (QString error = loadRecords(dataDir + QStringLiteral("/dictionary.json"), input); !error.isEmpty())
        return error;
    return loadIdentifiers(dataDir + QStringLiteral("/identifiers.json"), input);
}

// The order matters: loadList checks its records against what the earlier steps have stored.
QString load(const QString &dataDir, Input *input)
{
    if (QString error = loadDictionary(dataDir, input); !error.isEmpty())
        return error;
    if (QString error = loadPasses(dataDir + QStringLiteral("/passes.txt"), input); !error.isEmpty())
        return error;
    return loadList(dataDir + QStringLiteral("/records.txt"), input);
}

}   // namespace dictgen
