// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ddl.h"

#include <algorithm>

namespace dictgen {

namespace {

// Firebird 3 limits names to 31 characters.
constexpr qsizetype kNameLimit = 31;

QString code(const DictRecord &r)
{
    // MI_ABN gives ABN; an identifier without the prefix is used whole.
    return r.identifier.startsWith(QLatin1String("MI_")) ? r.identifier.mid(3) : r.identifier;
}

// IX_<table>_<column>, or IX_<code>_<column> when that is too long.
QString objectName(const char *prefix, const DictRecord &r, const QString &column)
{
    // IX, HISTORIA and FK_ABN give IX_HISTORIA_FK_ABN, 18 characters, which fits and is kept. The
    // code replaces the table name only past 31 characters, and a result that is still too long is
    // cut at the limit.
    const QString full = QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(prefix), r.name, column);
    if (full.size() <= kNameLimit)
        return full;
    return QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(prefix), code(r), column).left(kNameLimit);
}

QString textType(const QString &name)
{
    // A word counts only as the whole name or after an underscore: KOD and ABN_KOD get 35
    // characters, but ABNKOD falls through to the default of 100.
    static const std::pair<const char *, int> widths[] = {{"KOD", 35},     {"NAZWA", 100}, {"OPIS", 1000},
                                                          {"UWAGI", 1000}, {"EMAIL", 200}, {"SCIEZKA", 1000}};
    for (const auto &[word, width] : widths)
        if (name == QLatin1String(word) || name.endsWith(QLatin1Char('_') + QLatin1String(word)))
            return QStringLiteral("VARCHAR(%1)").arg(width);
    return QStringLiteral("VARCHAR(100)");
}

QString columnType(const DictRecord &r, const Field &f)
{
    // The key and the FK_ columns get no DEFAULT 0, because a row inserted without them would
    // otherwise silently carry 0 as its key or reference instead of being refused.
    const bool key = f.name == r.key;
    switch (f.type) {
    case 0:
        if (key || f.name.startsWith(QLatin1String("FK_")))
            return f.required ? QStringLiteral("INTEGER NOT NULL") : QStringLiteral("INTEGER");
        return f.required ? QStringLiteral("INTEGER DEFAULT 0 NOT NULL") : QStringLiteral("INTEGER");
    case 2: return f.required ? QStringLiteral("NUMERIC(18,4) DEFAULT 0 NOT NULL") : QStringLiteral("NUMERIC(18,4)");
    case 3: return f.required ? QStringLiteral("DATE NOT NULL") : QStringLiteral("DATE");
    case 4: return f.required ? QStringLiteral("TIME NOT NULL") : QStringLiteral("TIME");
    case 5: return f.required ? QStringLiteral("TIMESTAMP NOT NULL") : QStringLiteral("TIMESTAMP");
    case 7: return QStringLiteral("BLOB SUB_TYPE BINARY");
    default: break;
    }
    // Every type code without a case of its own ends here as text, its width chosen by the
    // column's name.
    const QString type = textType(f.name);
    return f.required ? type + QStringLiteral(" NOT NULL") : type;
}

}   // namespace

QString ddlDraft(const DictRecord &r)
{
    // The type column starts at least two characters after the longest name: a 31-character name
    // widens it from 32 to 33.
    qsizetype width = 32;
    for (const Field &f : r.fields)
        width = std::max(width, f.name.size() + 2);
    QString out = QStringLiteral("CREATE TABLE %1 (\n").arg(r.name);
    // The primary key opens the list, so at least one constraint always follows the columns; that
    // is why every column line below can end in a comma.
    QStringList constraints{QStringLiteral("    CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(r.name, r.key)};
    QStringList indexes;
    for (const Field &f : r.fields) {
        out += QStringLiteral("    %1%2,\n").arg(f.name.leftJustified(width), columnType(r, f));
        // The key is skipped because PRIMARY KEY already makes it unique. A unique FK_ column gets
        // only the UNIQUE constraint, since Firebird backs that with an index of its own and a
        // second one would be redundant.
        if (f.unique && f.name != r.key)
            constraints << QStringLiteral("    CONSTRAINT %1 UNIQUE (%2)").arg(objectName("UQ", r, f.name), f.name);
        else if (f.name.startsWith(QLatin1String("FK_")))
            indexes << QStringLiteral("CREATE INDEX %1 ON %2 (%3);\n").arg(objectName("IX", r, f.name), r.name, f.name);
    }
    out += constraints.join(QStringLiteral(",\n")) + QStringLiteral("\n);\n\n");
    // The sequence is named by the code, not the table: MI_ABN gives G_ABN_ID.
    out += QStringLiteral("CREATE SEQUENCE G_%1_ID;\n").arg(code(r));
    return out + indexes.join(QString());
}

}   // namespace dictgen
