// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary generator: writes the record files of appbase/dictionary from the data in
// tools/dictgen/data, checks committed files for drift, and drafts a table's DDL.
//
//   dictgen --input <tools/dictgen> --out <dir>                  write the generated files
//   dictgen --input <tools/dictgen> --out <tmp> --compare <dir>  write, then compare with <dir>
//   dictgen --input <tools/dictgen> --ddl <TABLE> [--ddl-file <path>]
//
// Exit codes: 0 done, 1 drift found, 2 refused (nothing written).

#include "Ddl.h"
#include "Emit.h"
#include "Model.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Runs one of two modes from the command line. With --ddl it loads the dictionary data and drafts
// a single table to standard output or to a new file. Otherwise it loads and checks the whole
// input, generates every file in memory as a map from name to bytes, and brings the output folder
// in line with that map. A comparison then holds the same map against a second folder, which it
// only reads. Failures pass through one function that prints to standard error and supplies exit
// code 2.
int refuse(const QString &message)
{
    QTextStream(stderr) << "dictgen: " << message << '\n';
    return 2;
}

// Answers an empty array both for an empty file and for one that cannot be opened; callers that
// must tell these apart also ask QFile::exists.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file counts as generated when its second line equals the marker exactly. With fewer than two
// lines it does not.
bool isGenerated(const QString &path)
{
    const QList<QByteArray> lines = fileBytes(path).split('\n');
    return lines.size() > 1 && lines[1] == dictgen::kGeneratedLine;
}

// Generated files of the folder that the generator no longer writes.
QStringList staleFiles(const QString &dir, const QMap<QString, QByteArray> &files)
{
    QStringList stale;
    // Looks at .cpp and .h files directly in the folder. A file without the marker is left out, so
    // handwritten sources there are neither removed by writeFiles nor reported by compare.
    for (const QString &name : QDir(dir).entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
        if (!files.contains(name) && isGenerated(dir + QLatin1Char('/') + name))
            stale << name;
    return stale;
}

// Writes first and removes last, so an error while writing returns before any old file is deleted.
QString writeFiles(const QString &dir, const QMap<QString, QByteArray> &files)
{
    if (!QDir().mkpath(dir))
        return QStringLiteral("cannot create %1").arg(dir);
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = dir + QLatin1Char('/') + it.key();
        // An unchanged file is not reopened and keeps its modification time, which spares a
        // rebuild of what includes it. The exists test matters for empty content: a missing file
        // also reads as empty and would otherwise be skipped.
        if (fileBytes(path) == it.value() && QFile::exists(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(it.value()) != it.value().size())
            return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    }
    for (const QString &name : staleFiles(dir, files)) {
        QTextStream(stdout) << "dictgen: removing " << name << ", which is no longer generated\n";
        QFile::remove(dir + QLatin1Char('/') + name);
    }
    return {};
}

// Lines count from 1, and 0 means equal. "x\ny" against "x\nz" gives 2; "x" against "x\n" gives 2
// as well, since the final newline splits off one more, empty line.
int firstDifferentLine(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (i >= la.size() || i >= lb.size() || la[i] != lb[i])
            return int(i) + 1;
    return 0;
}

// Goes through all files before answering, so one run lists each missing, differing and stale
// file. The count only decides between exit codes 0 and 1.
int compare(const QString &dir, const QMap<QString, QByteArray> &files)
{
    QTextStream err(stderr);
    int drift = 0;
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = dir + QLatin1Char('/') + it.key();
        // Tested first, since a missing file would read as empty and be reported as different
        // instead of missing.
        if (!QFile::exists(path)) {
            err << "drift: " << path << " is missing\n";
            ++drift;
        } else if (const QByteArray committed = fileBytes(path); committed != it.value()) {
            err << "drift: " << path << " differs from the generated file from line "
                << firstDifferentLine(committed, it.value()) << '\n';
            ++drift;
        }
    }
    for (const QString &name : staleFiles(dir, files)) {
        err << "drift: " << dir << '/' << name << " is no longer generated\n";
        ++drift;
    }
    if (drift)
        err << "Regenerate with the target dictgen_update (see db/README.md) instead of editing by hand.\n";
    return drift ? 1 : 0;
}

// Needs the records and the registry but neither passes.txt nor records.txt, so a table can be
// drafted before it is listed there.
int draft(const QString &input, const QString &table, const QString &target)
{
    dictgen::Input data;
    if (QString error = dictgen::loadDictionary(input + QStringLiteral("/data"), &data); !error.isEmpty())
        return refuse(error);
    const auto it = data.dictionary.constFind(table);
    // The end test must come first, because the iterator may not be dereferenced when the name is
    // unknown. Views and procedures are refused with the same message.
    if (it == data.dictionary.cend() || it->kind != QLatin1String("table"))
        return refuse(QStringLiteral("no table %1 in the dictionary data").arg(table));
    const QByteArray text = dictgen::ddlDraft(*it).toUtf8();
    if (target.isEmpty()) {
        QTextStream(stdout) << QString::fromUtf8(text);
        return 0;
    }
    // Has to precede the open call: opening with WriteOnly truncates an existing file.
    if (QFile::exists(target))
        return refuse(QStringLiteral("%1 exists: a finished script is never written over").arg(target));
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return refuse(QStringLiteral("cannot write %1").arg(target));
    return 0;
}

}   // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Dictionary record generator"));
    parser.addHelpOption();
    const QCommandLineOption inputOption(QStringLiteral("input"), QStringLiteral("Generator folder."),
                                         QStringLiteral("dir"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("dir"));
    const QCommandLineOption compareOption(QStringLiteral("compare"), QStringLiteral("Committed folder."),
                                           QStringLiteral("dir"));
    const QCommandLineOption ddlOption(QStringLiteral("ddl"), QStringLiteral("Table to draft."),
                                       QStringLiteral("table"));
    const QCommandLineOption ddlFileOption(QStringLiteral("ddl-file"), QStringLiteral("Draft file."),
                                           QStringLiteral("path"));
    parser.addOptions({inputOption, outOption, compareOption, ddlOption, ddlFileOption});
    // QCommandLineParser::process ends the program itself for --help and for unknown options, so
    // the lines below see parsed options.
    parser.process(app);

    const QString input = parser.value(inputOption);
    if (input.isEmpty())
        return refuse(QStringLiteral("--input is required"));
    // Tested before --out, so --ddl wins when both are given.
    if (parser.isSet(ddlOption))
        return draft(input, parser.value(ddlOption), parser.value(ddlFileOption));
    if (!parser.isSet(outOption))
        return refuse(QStringLiteral("--out or --ddl is required"));

    // Loading and the template check come before writeFiles, so refused input leaves the output
    // folder untouched.
    dictgen::Input data;
    if (QString error = dictgen::load(input + QStringLiteral("/data"), &data); !error.isEmpty())
        return refuse(error);
    const QByteArray templateText = fileBytes(input + QStringLiteral("/templates/Identifiers.h.in"));
    // Covers an unreadable template as well as an empty one, as fileBytes does not tell them
    // apart.
    if (templateText.isEmpty())
        return refuse(QStringLiteral("cannot read the template Identifiers.h.in"));
    const QMap<QString, QByteArray> files = dictgen::generate(data, QString::fromUtf8(templateText));
    if (QString error = writeFiles(parser.value(outOption), files); !error.isEmpty())
        return refuse(error);
    // The comparison uses the map in memory and does not read the --out folder again.
    return parser.isSet(compareOption) ? compare(parser.value(compareOption), files) : 0;
}
