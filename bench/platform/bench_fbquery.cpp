// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and reading a 100,000-row list: time to the first block, and a full fetch through
// FbQuery beside the same fetch with the bare Firebird API.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbScript.h"
#include "FbTransaction.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>

using namespace vyn::fb;

namespace {

constexpr int kRows = 100000;
const char *const kSelect = "SELECT ID, KOD, NAZWA, ILOSC, DATA, UWAGI FROM T_LISTA ORDER BY ID";

BenchDatabase *s_db = nullptr;

QString script()
{
    return QStringLiteral("CREATE TABLE T_LISTA (ID INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(20), "
                          "  NAZWA VARCHAR(80), ILOSC NUMERIC(18,4), DATA DATE, UWAGI VARCHAR(200));\n"
                          "SET TERM ^ ;\n"
                          "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN\n"
                          "  WHILE (I < %1) DO BEGIN\n"
                          "    INSERT INTO T_LISTA VALUES (:I, 'K' || :I, 'Towar numer ' || :I || ' z opisem',\n"
                          "      :I * 1.25, DATEADD(MOD(:I, 3650) DAY TO DATE '2015-01-01'),\n"
                          "      IIF(MOD(:I, 7) = 0, NULL, 'uwagi do pozycji ' || :I));\n"
                          "    I = I + 1;\n"
                          "  END\n"
                          "END^\n"
                          "SET TERM ; ^\n")
        .arg(kRows);
}

void BM_FbQueryFirstBlock(benchmark::State &state)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        FbQuery query(grid, QLatin1String(kSelect));
        if (!query.open())
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(query.text(0, 2));
    }
}
BENCHMARK(BM_FbQueryFirstBlock)->Unit(benchmark::kMillisecond);

void BM_FbQueryFullFetch(benchmark::State &state)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        FbQuery query(grid, QLatin1String(kSelect));
        query.open();
        if (query.totalCount() != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FbQueryFullFetch)->Unit(benchmark::kMillisecond);

// The same rows with the bare OO API: one message buffer, nothing kept.
void BM_BareApiFullFetch(benchmark::State &state)
{
    using namespace Firebird;
    IMaster *master = fb_get_master_interface();
    ThrowStatusWrapper st(master->getStatus());
    // The wrapper keeps its handles private: the bare loop has an attachment of its own.
    IProvider *provider = master->getDispatcher();
    IXpbBuilder *dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    const QByteArray path = s_db->params.database.toUtf8();
    IAttachment *att = provider->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    dpb->dispose();
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                 isc_tpb_nowait};
    ITransaction *tra = att->startTransaction(&st, sizeof tpb, tpb);
    for (auto _ : state) {
        IStatement *stmt = att->prepare(&st, tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buffer(meta->getMessageLength(&st));
        IResultSet *rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        int rows = 0;
        while (rs->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK)
            ++rows;
        benchmark::DoNotOptimize(buffer.data());
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    tra->commit(&st);
    att->detach(&st);
    provider->release();
    st.dispose();
}
BENCHMARK(BM_BareApiFullFetch)->Unit(benchmark::kMillisecond);

// Reading every cell of every row as a grid that shows them all would.
void BM_FbQueryDecodeAll(benchmark::State &state)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    FbQuery query(grid, QLatin1String(kSelect));
    query.open();
    query.fetchAll();
    for (auto _ : state) {
        for (int row = 0; row < query.recordCount(); ++row) {
            for (int col = 0; col < query.fieldCount(); ++col)
                benchmark::DoNotOptimize(query.value(row, col));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FbQueryDecodeAll)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithDatabase(argc, argv, script(), s_db);
}
