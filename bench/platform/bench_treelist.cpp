// SPDX-License-Identifier: GPL-3.0-or-later
// The tree list over a 20,000-row self-referencing query on the embedded database, offscreen:
// query opened, tree built, fully expanded and first painted.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbScript.h"
#include "FbTransaction.h"
#include "TreeList.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <memory>
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"

using namespace vyn::fb;
using namespace vyn::widgets;

namespace {

constexpr int kRows = 20000;

// Set by the time the benchmark runs: main hands it to runWithDatabase, and BM_BuildAndFirstShow
// dereferences it without a check.
BenchDatabase *s_db = nullptr;

// Ten roots, every other row under the row id / 10 (about four levels deep).
QString script()
{
    // The division is an integer one, so row 20000 hangs under 2000, then 200, 20 and the root 2;
    // a parent's ID is always lower than its child's. SET TERM moves the terminator to ^ so that
    // the semicolons inside the block do not end it.
    return QStringLiteral("CREATE TABLE T_DRZEWO (ID INTEGER NOT NULL PRIMARY KEY, PARENTID INTEGER, KOD VARCHAR(20),\n"
                          "  NAZWA VARCHAR(80), OBRAZ INTEGER);\n"
                          "SET TERM ^ ;\n"
                          "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN\n"
                          "  WHILE (I <= %1) DO BEGIN\n"
                          "    INSERT INTO T_DRZEWO VALUES (:I, IIF(:I <= 10, -1, :I / 10), 'K' || :I, 'Węzeł ' || :I, "
                          "MOD(:I, 5));\n"
                          "    I = I + 1;\n"
                          "  END\n"
                          "END^\n"
                          "SET TERM ; ^\n")
        .arg(kRows);
}

void BM_BuildAndFirstShow(benchmark::State &state)
{
    const TreeListColumn columns[] = {
        {QStringLiteral("clKod"), QStringLiteral("KOD"), QStringLiteral("Kod"), 120, true, 0},
        {QStringLiteral("clNazwa"), QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 200, true, 0}};
    for (auto _ : state) {
        state.PauseTiming();
        auto transaction = std::make_unique<FbTransaction>(s_db->attachment, FbTransactionMode::ReadOnly);
        auto query = std::make_unique<FbQuery>(*transaction, QStringLiteral("SELECT * FROM T_DRZEWO ORDER BY ID"));
        auto source = std::make_unique<vyn::rtl::DataSource>(query.get());
        auto tree = std::make_unique<TreeList>();
        tree->resize(600, 800);
        tree->setColumns(columns);
        // Must equal the PARENTID the script gives rows 1 to 10, or those rows would not be
        // recognised as roots.
        tree->setRootValue(-1);
        state.ResumeTiming();

        query->open();
        tree->setDataSource(source.get());
        tree->fullExpand();
        tree->show();
        // Delivers the show and layout events still queued; the repaint below then paints at once
        // instead of waiting for the event loop.
        QApplication::processEvents();
        tree->treeView()->viewport()->repaint();
        if (tree->nodeCount() != kRows)
            state.SkipWithError("not every row became a node");

        // Teardown is untimed and runs in reverse order of creation, because the source holds a
        // raw pointer to the query and the query was built on the transaction.
        state.PauseTiming();
        tree.reset();
        source.reset();
        query.reset();
        transaction.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndFirstShow)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plug-in while the application object is constructed, so this has to
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithDatabase(argc, argv, script(), s_db);
}
