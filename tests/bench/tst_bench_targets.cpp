// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of bench/targets.tsv names a case its program measures, and a ratio row a floor the same
// program measures in the same run (a row whose case or floor no program runs shows in bench.sh's
// table only as "not run"); a program run over the server is one whose database can be moved there.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

namespace {

QString read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each benchmark program's source, by program name.
std::map<QString, QString> programSources()
{
    std::map<QString, QString> sources;
    for (QDirIterator it(QStringLiteral(TARVO_BENCH_DIR), {QStringLiteral("bench_*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        sources[QFileInfo(path).completeBaseName()] = read(path);
    }
    return sources;
}

// Whether the source measures the case (its name before any "/argument"): a registration of its
// own, or a floor of the shared headers the source takes in.
bool measures(const QString &source, const QString &caseName)
{
    const QString name = caseName.section(u'/', 0, 0);
    if (name == u"BM_TablesReadFloor")
        return source.contains(QStringLiteral("RejestrujPodlogeTabel("))
            || source.contains(QStringLiteral("registerTablesFloor("));
    if (name == u"BM_CalibrationLoop")
        return source.contains(QStringLiteral("#include \"BenchCalibration.h\""));
    if (name == u"BM_CalibrationPaint")
        return source.contains(QStringLiteral("#define TARVO_BENCH_PAINT"))
            && measures(source, QStringLiteral("BM_CalibrationLoop"));
    return QRegularExpression(QStringLiteral("BENCHMARK(_CAPTURE)?\\(%1[,)]|RegisterBenchmark\\(\"%1\"").arg(name))
        .match(source)
        .hasMatch();
}

TEST(BenchTargets, EveryRowNamesWhatItsProgramMeasures)
{
    const auto sources = programSources();
    ASSERT_FALSE(sources.empty());
    const QStringList lines = read(QStringLiteral(TARVO_BENCH_DIR "/targets.tsv")).split(u'\n');
    ASSERT_GT(lines.size(), 2);
    const QStringList units = {QStringLiteral("ms"), QStringLiteral("s"), QStringLiteral("us"),
                               QStringLiteral("statements")};
    bool header = true;
    for (const QString &line : lines) {
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        if (std::exchange(header, false))
            continue;
        SCOPED_TRACE(line.toStdString());
        const QStringList f = line.split(u'\t');
        ASSERT_EQ(f.size(), 5) << "benchmark, case, target, unit, description";
        bool number = false;
        EXPECT_GT(f[2].toDouble(&number), 0.0);
        EXPECT_TRUE(number);
        EXPECT_FALSE(f[4].trimmed().isEmpty());
        const bool ratio = f[3].startsWith(QStringLiteral("x "));
        EXPECT_TRUE(ratio || units.contains(f[3])) << "unit " << f[3].toStdString();
        QString program = f[0];
        if (program.endsWith(QStringLiteral("@server"))) {
            program.chop(7);
            const auto it = sources.find(program);
            ASSERT_NE(it, sources.end());
            EXPECT_TRUE(it->second.contains(QStringLiteral("UruchomBenchmarkiList("))
                        || it->second.contains(QStringLiteral("runWithProgramDatabase(")))
                << "over the server only a program whose database BenchServer.h moves there";
        }
        const auto it = sources.find(program);
        ASSERT_NE(it, sources.end()) << "no bench/*/" << program.toStdString() << ".cpp";
        EXPECT_TRUE(measures(it->second, f[1])) << "the case " << f[1].toStdString();
        if (ratio) {
            EXPECT_TRUE(measures(it->second, f[3].mid(2))) << "the floor " << f[3].mid(2).toStdString();
        }
    }
}

// The check itself tells a source that measures a case from one that only names it.
TEST(BenchTargets, MeasuresReadsRegistrations)
{
    const struct
    {
        const char *source;
        const char *caseName;
        bool measured;
    } cases[] = {
        {"BENCHMARK(BM_A)->Unit(benchmark::kMillisecond);", "BM_A", true},
        {"BENCHMARK(BM_A)->Arg(5);", "BM_A/5", true},
        {"BENCHMARK(BM_AB);", "BM_A", false},
        {"// BM_A is measured elsewhere", "BM_A", false},
        {"benchmark::RegisterBenchmark(\"BM_A\", f);", "BM_A", true},
        {"const bool kFloor = RejestrujPodlogeTabel({});", "BM_TablesReadFloor", true},
        {"#include \"BenchCalibration.h\"", "BM_CalibrationLoop", true},
        {"#include \"BenchCalibration.h\"", "BM_CalibrationPaint", false},
        {"#define TARVO_BENCH_PAINT\n#include \"BenchCalibration.h\"", "BM_CalibrationPaint", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(measures(QString::fromUtf8(c.source), QString::fromUtf8(c.caseName)), c.measured)
            << c.source << " / " << c.caseName;
}

}   // namespace
