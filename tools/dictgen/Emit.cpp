// SPDX-License-Identifier: GPL-3.0-or-later
#include "Emit.h"

#include <QSet>

namespace dictgen {

namespace {

const QString kLicence = QStringLiteral("// SPDX-License-Identifier: GPL-3.0-or-later\n");

QString header()
{
    return kLicence + QString::fromLatin1(kGeneratedLine) + QLatin1Char('\n');
}

QString quoted(const QString &text)
{
    // Builds a C++ string literal: a quote or backslash in the text gets a backslash before it, so
    // a"b is written as "a\"b".
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString typeName(int code)
{
    // The type code is the index into this table, so the order of the entries matters. Codes 6 and
    // 7 are both blobs; a code outside 0 to 7 is written as text.
    static const char *const names[] = {"tInt", "tText", "tNum", "tDate", "tTime", "tStamp", "tBlob", "tBlob"};
    return QString::fromLatin1(code >= 0 && code < 8 ? names[code] : "tText");
}

bool isProcedure(const DictRecord &r)
{
    return r.kind == QLatin1String("procedure");
}

// The file-local names of the record files. The generated files share unity batches, whose
// units see each other's anonymous namespaces: every name is handed out once over the whole
// output, a repeat taking the first free numbered suffix.
class LocalNames
{
public:
    QString take(const QString &wanted)
    {
        // The first request for tables gets tables, the next tables_2, then tables_3. The suffixed
        // name is recorded too, so a later request for tables_2 itself moves on to tables_2_2.
        QString name = wanted;
        for (int n = 2; used_.contains(name); ++n)
            name = QStringLiteral("%1_%2").arg(wanted).arg(n);
        used_.insert(name);
        return name;
    }

private:
    // Grows over the whole run; one instance has to serve all the generated files, or two of them
    // could declare the same name.
    QSet<QString> used_;
};

// t_historia for HISTORIA, v_historia for V_HISTORIA, p_lgw_loguj for P_LGW_LOGUJ.
QString arrayName(const DictRecord &r)
{
    // The kind's first letter becomes the prefix. A view or procedure whose name already starts
    // with that letter and an underscore loses it first, otherwise V_HISTORIA would become
    // v_v_historia. A table's name is never shortened.
    const QString prefix = r.kind.left(1);
    QString base = r.name;
    if (r.kind != QLatin1String("table") && base.startsWith(prefix.toUpper() + QLatin1Char('_')))
        base = base.mid(2);
    return prefix + QLatin1Char('_') + base.toLower();
}

QString fieldRow(const DictRecord &r, const Field &f)
{
    // A parameter row has three cells and a column row five, matching the Param and Column element
    // types that fieldArray chooses by the same test. Any direction other than zero is an output.
    if (isProcedure(r))
        return QStringLiteral("    {%1, %2, %3},\n")
            .arg(quoted(f.name), f.direction ? QStringLiteral("pOut") : QStringLiteral("pIn"), typeName(f.type));
    // A field without a caption is written as nullptr, which stays distinct from a caption that is
    // present but empty, written as "".
    return QStringLiteral("    {%1, %2, %3, %4, %5},\n")
        .arg(quoted(f.name), typeName(f.type), boolText(f.required), boolText(f.unique),
             f.caption ? quoted(*f.caption) : QStringLiteral("nullptr"));
}

QString fieldArray(const DictRecord &r, const QString &name)
{
    QString out = QStringLiteral("constexpr %1 %2[] = {\n")
                      .arg(isProcedure(r) ? QStringLiteral("Param") : QStringLiteral("Column"), name);
    for (const Field &f : r.fields)
        out += fieldRow(r, f);
    return out + QStringLiteral("};\n\n");
}

QString recordRow(const DictRecord &r, const QString &fieldsName)
{
    static const QHash<QString, QString> kinds = {
        {QStringLiteral("table"), QStringLiteral("RecordKind::Table")},
        {QStringLiteral("view"), QStringLiteral("RecordKind::View")},
        {QStringLiteral("procedure"), QStringLiteral("RecordKind::Procedure")}};
    // A record without fields has no array to name, because C++ does not allow an array of zero
    // length; empty braces stand in its place.
    const QString fields = fieldsName.isEmpty() ? QStringLiteral("{}") : fieldsName;
    QString row = QStringLiteral("    {%1, %2, %3, %4, ")
                      .arg(kinds.value(r.kind), quoted(r.name), quoted(r.identifier),
                           r.key.isEmpty() ? QStringLiteral("nullptr") : quoted(r.key));
    // Columns and parameters are two neighbouring members of the row: a procedure leaves the first
    // empty and fills the second, a table or view the reverse.
    row += isProcedure(r) ? QStringLiteral("{}, ") + fields : fields + QStringLiteral(", {}");
    // Written only for records with binaries; the other rows end before this member.
    if (r.binaries)
        row += QStringLiteral(", BackEnd::Binaries");
    return row + QStringLiteral("},\n");
}

// A section's field arrays and its record array; *arrayOut names the record array.
QString sectionArrays(const Section &section, LocalNames &names, QString *arrayOut)
{
    QString out = QStringLiteral("// %1.\n\n").arg(section.title);
    QStringList fieldNames;
    for (const DictRecord &r : section.records) {
        // A record without fields still adds an empty entry, so that fieldNames[i] belongs to
        // records[i] in the second loop and recordRow can recognise the case.
        fieldNames << (r.fields.isEmpty() ? QString() : names.take(arrayName(r)));
        if (!r.fields.isEmpty())
            out += fieldArray(r, fieldNames.last());
    }
    *arrayOut = names.take(QStringLiteral("records_") + section.stem);
    // The record array comes after all the field arrays because its rows refer to them by name.
    out += QStringLiteral("constexpr Record %1[] = {\n").arg(*arrayOut);
    for (qsizetype i = 0; i < section.records.size(); ++i)
        out += recordRow(section.records[i], fieldNames[i]);
    return out + QStringLiteral("};\n\n");
}

QString recordFile(const Subsystem &subsystem, LocalNames &names)
{
    QString out = header();
    out += QStringLiteral("// Dictionary records of the subsystem %1, section by section.\n").arg(subsystem.name);
    out += QStringLiteral("// Columns: name, type, required, unique, caption; parameters: name, direction, type.\n\n"
                          "#include \"DictionaryRecords.h\"\n\nnamespace vyn::dict {\n\nnamespace {\n\n");
    QStringList arrays;
    for (const Section &section : subsystem.sections) {
        // One entry per section, filled through the pointer by sectionArrays, which reports the
        // name actually handed out; it may carry a suffix.
        arrays << QString();
        out += sectionArrays(section, names, &arrays.last());
    }
    // The arrays stay local to the file, but the accessors below must be outside the anonymous
    // namespace: DictionaryParts.cpp declares and calls them from another unit.
    out += QStringLiteral("} // namespace\n");
    for (qsizetype i = 0; i < subsystem.sections.size(); ++i)
        out += QStringLiteral("\nstd::span<const Record> records%1()\n{\n    return %2;\n}\n")
                   .arg(subsystem.sections[i].stem, arrays[i]);
    return out + QStringLiteral("\n} // namespace vyn::dict\n");
}

QString partsFile(const Input &input)
{
    QString out = header();
    out += QStringLiteral("// Every section of dictionary records, gathered for the builder.\n\n"
                          "#include \"DictionaryRecords.h\"\n\nnamespace vyn::dict {\n\n");
    // These declarations repeat the names recordFile defines, records plus the section's stem.
    // They do not go through LocalNames, so a stem must be unique across all subsystems or the
    // definitions would clash at link time.
    for (const Subsystem &s : input.subsystems)
        for (const Section &f : s.sections)
            out += QStringLiteral("std::span<const Record> records%1();\n").arg(f.stem);
    out += QStringLiteral("\nstd::vector<std::span<const Record>> allRecords()\n{\n    return {\n");
    // The sections are listed in input order, subsystem by subsystem, which fixes the order of the
    // spans the builder receives.
    for (const Subsystem &s : input.subsystems)
        for (const Section &f : s.sections)
            out += QStringLiteral("        records%1(),\n").arg(f.stem);
    return out + QStringLiteral("    };\n}\n\n} // namespace vyn::dict\n");
}

QString orderFile(const Input &input, LocalNames &names)
{
    QString out = header();
    out += QStringLiteral("// The order in which the dictionary builder creates its records, pass by pass.\n"
                          "#include \"DictionaryRecords.h\"\n\nnamespace vyn::dict {\n\nnamespace {\n\n");
    // Each pair is the wished array name and the key into input.passes. The order of the pairs is
    // tied to arrays[0] to arrays[2] in the switch below; changing one without the other would
    // return the wrong list for a kind.
    const std::pair<const char *, const char *> passes[] = {
        {"procedures", "procedure"}, {"tables", "table"}, {"views", "view"}};
    QStringList arrays;
    for (const auto &[array, kind] : passes) {
        arrays << names.take(QString::fromLatin1(array));
        out += QStringLiteral("const char *const %1[] = {\n").arg(arrays.last());
        for (const QString &name : input.passes.value(QString::fromLatin1(kind)))
            out += QStringLiteral("    %1,\n").arg(quoted(name));
        out += QStringLiteral("};\n\n");
    }
    // The switch uses the names that were handed out, not the wished ones, so it still compiles if
    // a suffix was added.
    out +=
        QStringLiteral("} // namespace\n\n"
                       "std::span<const char *const> buildOrder(RecordKind kind)\n{\n    switch (kind) {\n"
                       "    case RecordKind::Procedure: return %1;\n    case RecordKind::Table: return %2;\n"
                       "    case RecordKind::View: return %3;\n    }\n    return {};\n}\n\n} // namespace vyn::dict\n")
            .arg(arrays[0], arrays[1], arrays[2]);
    return out;
}

QString identifiersFile(const Input &input, const QString &identifiersTemplate)
{
    QString rows;
    for (const IdentifierKind &k : input.identifiers) {
        rows += QStringLiteral("    // %1_\n").arg(k.kind);
        for (const IdentifierEntry &e : k.names)
            rows += QStringLiteral("    {%1, Kind::%2, %3},\n").arg(quoted(e.name), k.kind).arg(e.number);
    }
    // Drops the last line break, since the line holding the marker in the template brings its own.
    rows.chop(1);
    QString text = identifiersTemplate;
    text.replace(QStringLiteral("@REGISTRY@"), rows);
    // The template carries the licence line; the generated line follows it.
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n')) + 1;
    // Inserted after the first line break, so the licence stays on the first line. In a template
    // without a line break indexOf gives -1, the position becomes 0 and the line goes to the very
    // top.
    text.insert(firstLineEnd, QString::fromLatin1(kGeneratedLine) + QLatin1Char('\n'));
    return text;
}

}   // namespace

// Returns file names with their UTF-8 content and writes nothing to disk.
QMap<QString, QByteArray> generate(const Input &input, const QString &identifiersTemplate)
{
    QMap<QString, QByteArray> files;
    files.insert(QStringLiteral("Identifiers.h"), identifiersFile(input, identifiersTemplate).toUtf8());
    // One LocalNames is shared by all files that take names. The order of the calls decides who
    // gets the plain name and who a suffix, so reordering them can change the output although the
    // input is the same.
    LocalNames names;
    files.insert(QStringLiteral("BuildOrder.cpp"), orderFile(input, names).toUtf8());
    files.insert(QStringLiteral("DictionaryParts.cpp"), partsFile(input).toUtf8());
    // The subsystem's stem makes the file name; two subsystems with one stem would leave only the
    // later file in the map.
    for (const Subsystem &s : input.subsystems)
        files.insert(QStringLiteral("Dict%1.cpp").arg(s.stem), recordFile(s, names).toUtf8());
    return files;
}

}   // namespace dictgen
