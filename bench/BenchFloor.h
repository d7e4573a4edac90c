// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floors a benchmark's cases are measured against in the same run (bench/targets.tsv states a
// row as "x <floor case>"): a machine that is slower, or busier, is slower at the floor as well, so
// the ratio holds where an absolute time holds on one machine only.
//   bareApiRead      tables read whole with the bare Firebird API (a list's read)
//   queryLayerRead   the same through FbQuery, the query layer the lists read through
//   engineFloor      the simplest statements over a case's tables, in the engine (EXECUTE BLOCK)
// Programs with no database floor measure a calibration of their own (BenchCalibration.h).

#include "FbAttachment.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "FbTypes.h"

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdint>
#include <functional>
#include <vector>

// Each query read to its last row with the bare OO API: an attachment of its own, one read-only
// transaction, one message buffer, nothing kept; the rows of all queries counted.
inline void bareApiRead(benchmark::State &state, const vyn::fb::FbConnectParams &params, const QStringList &selects)
{
    using namespace Firebird;
    IMaster *master = fb_get_master_interface();
    ThrowStatusWrapper st(master->getStatus());
    IProvider *provider = master->getDispatcher();
    std::int64_t rows = 0;
    try {
        IXpbBuilder *dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, params.user.toUtf8().constData());
        if (!params.password.isEmpty())
            dpb->insertString(&st, isc_dpb_password, params.password.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        const QByteArray path = params.database.toUtf8();
        IAttachment *att =
            provider->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        dpb->dispose();
        const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                     isc_tpb_nowait};
        ITransaction *tra = att->startTransaction(&st, sizeof tpb, tpb);
        for (auto _ : state) {
            rows = 0;
            for (const QString &select : selects) {
                const QByteArray sql = select.toUtf8();
                IStatement *stmt = att->prepare(&st, tra, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
                IMessageMetadata *meta = stmt->getOutputMetadata(&st);
                std::vector<unsigned char> buffer(meta->getMessageLength(&st));
                IResultSet *rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
                while (rs->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK)
                    ++rows;
                benchmark::DoNotOptimize(buffer.data());
                rs->close(&st);
                meta->release();
                stmt->free(&st);
            }
        }
        tra->commit(&st);
        att->detach(&st);
    } catch (const FbException &e) {
        char text[512];
        master->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
        qWarning().noquote() << text;
        state.SkipWithError("bare read failed");
    }
    provider->release();
    st.dispose();
    if (rows == 0)
        state.SkipWithError("no rows");
    state.counters["rows"] = double(rows);
}

// Each query read to its last row through FbQuery (every row fetched and kept, as a list's grid
// reads them), in one read-only transaction for all runs.
inline void queryLayerRead(benchmark::State &state, vyn::fb::FbAttachment &attachment, const QStringList &selects)
{
    vyn::fb::FbTransaction transaction(attachment, vyn::fb::FbTransactionMode::ReadOnly);
    qint64 rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const QString &select : selects) {
            vyn::fb::FbQuery query(transaction, select);
            if (!query.open()) {
                state.SkipWithError("read failed");
                qWarning().noquote() << query.errorText();
                return;
            }
            rows += query.totalCount();
        }
    }
    if (rows == 0)
        state.SkipWithError("no rows");
    state.counters["rows"] = double(rows);
}

// The simplest statements over a case's tables run in the engine: each of `statements` (an EXECUTE
// BLOCK) and its commit timed in a transaction of its own, then each of `cleanup` run (a query's
// first row fetched) and committed untimed in a transaction of its own, so each run starts from the
// same rows.
inline void engineFloor(benchmark::State &state, vyn::fb::FbAttachment &attachment, const QStringList &statements,
                        const QStringList &cleanup = {})
{
    const auto run = [&attachment](const QString &statement) {
        vyn::fb::FbTransaction transaction(attachment);
        attachment.selectValue(transaction, statement);
        if (!attachment.lastError().isError() && transaction.commit())
            return true;
        qWarning().noquote() << attachment.lastError().toString();
        return false;
    };
    for (auto _ : state) {
        for (const QString &statement : statements)
            if (!run(statement)) {
                state.SkipWithError("floor statement failed");
                return;
            }
        state.PauseTiming();
        for (const QString &statement : cleanup)
            if (!run(statement)) {
                state.SkipWithError("floor cleanup failed");
                return;
            }
        state.ResumeTiming();
    }
}

// Registers the case `name`: each of `tables` read whole (SELECT *) with the bare API over the
// database `params` names when the case runs; the floor of lists over those tables.
inline bool registerTablesFloor(const char *name, const std::function<vyn::fb::FbConnectParams()> &params,
                                const QStringList &tables)
{
    QStringList selects;
    for (const QString &table : tables)
        selects << QStringLiteral("SELECT * FROM %1").arg(table);
    benchmark::RegisterBenchmark(name,
                                 [params, selects](benchmark::State &state) { bareApiRead(state, params(), selects); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return true;
}
