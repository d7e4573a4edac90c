// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryBuild.h"

#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <QHash>

namespace vyn::dict {

// Turns the constant row tables of dictionary Records into maps and record objects, and fixes the
// order in which the build passes create them. makeTable and makeView send the columns through
// fieldMap, makeProc sends the parameters through paramMap, and the caller owns the object
// returned.
TvynFieldMap fieldMap(std::span<const Column> columns)
{
    TvynFieldMap map;
    // Names are read as Latin-1 but captions as UTF-8; a null caption becomes a null QString,
    // which fromUtf8 allows.
    for (const Column &c : columns)
        map[QString::fromLatin1(c.name)] = TvynDbFieldDescription(vynSqlGlobal::vynDbFieldTypes(c.type), c.required,
                                                                  c.unique, QString::fromUtf8(c.caption));
    return map;
}

TvynParamMap paramMap(std::span<const Param> params)
{
    TvynParamMap map;
    for (const Param &p : params) {
        const QString name = QString::fromLatin1(p.name);
        map[name] = TvynDbParamDescription(name, vynSqlGlobal::vynDbParamTypes(p.direction),
                                           vynSqlGlobal::vynDbFieldTypes(p.type));
    }
    return map;
}

std::unique_ptr<TvynTable> makeTable(const Record &record, TvynDbEngine *engine, TvynDbTech *tech)
{
    return std::make_unique<TvynTable>(QString::fromLatin1(record.name), fieldMap(record.columns),
                                       QString::fromLatin1(record.key), engine, tech);
}

std::unique_ptr<TvynView> makeView(const Record &record, TvynDbEngine *engine, TvynDbTech *tech)
{
    return std::make_unique<TvynView>(QString::fromLatin1(record.name), fieldMap(record.columns),
                                      QString::fromLatin1(record.key), engine, tech);
}

std::unique_ptr<TvynStoredProc> makeProc(const Record &record, TvynDbEngine *engine, TvynDbTech *tech)
{
    return std::make_unique<TvynStoredProc>(QString::fromLatin1(record.name), paramMap(record.params), engine, tech);
}

std::vector<const Record *> recordsToBuild(RecordKind kind)
{
    // Keyed by QByteArray so that names match by content, not by pointer. The stored pointers
    // refer to the data behind the spans, so they outlive the vector that allRecords returns.
    QHash<QByteArray, const Record *> pending;
    std::vector<const Record *> all;
    for (std::span<const Record> file : allRecords())
        for (const Record &r : file)
            if (r.kind == kind) {
                pending.insert(QByteArray(r.name), &r);
                all.push_back(&r);
            }
    std::vector<const Record *> ordered;
    ordered.reserve(all.size());
    // take removes what it finds and gives null otherwise, so an order entry without a record is
    // skipped. With records A, B, C and the order C, A, the result is C, A, B.
    for (const char *name : buildOrder(kind))
        if (const Record *r = pending.take(QByteArray(name)))
            ordered.push_back(r);
    for (const Record *r : all)
        if (pending.contains(QByteArray(r->name)))
            ordered.push_back(r);
    return ordered;
}

}   // namespace vyn::dict
