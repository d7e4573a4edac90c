// SPDX-License-Identifier: GPL-3.0-or-later
// The document header edit form for an existing sale invoice constructed, filled and prepared
// (AfterCreate, BeforeShow) offscreen, over 100,000 contractors, 1,000 warehouses and 500 price
// lists; beside the time, the statements one opening runs, read from the database's monitoring
// tables (statement ids are numbered across the database), and the rows it reads.
#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uModuly.h"
#include "ufrDewEdc.h"
#include "uvynDbTech.h"
#include "uvynInterface.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kDokument = QStringLiteral("900001");

void otworz()
{
    TAppMapa wartosci, params;
    auto f = std::make_unique<TfrDewEdc>(IDX("MI_DEW"), true, kDokument, &wartosci, &params, nullptr);
    f->Inicjalizuj();
    f->AfterCreate();
    f->BeforeShow();
    benchmark::DoNotOptimize(f.get());
}

// The id of a statement run now on the form's connection: statement ids are numbered in order.
qint64 numerStatementu()
{
    QString id;
    AppDM->DbT->CommitTrans();   // the monitoring tables are a snapshot of the transaction
    AppDM->DbT->SelField(QStringLiteral("SELECT MAX(MON$STATEMENT_ID) FROM MON$STATEMENTS "
                                        "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
                         id, false);
    return id.toLongLong();
}

// The rows read by every attachment so far.
qint64 wierszeCzytane()
{
    return wartoscZBazy(
               QStringLiteral("SELECT SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS) "
                              "FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID"))
        .toLongLong();
}

void BM_DewEdcOpen(benchmark::State &state)
{
    otworz();   // warm: the dictionary's first reads
    const qint64 przed = numerStatementu();
    const qint64 pustePrzed = numerStatementu();   // the cost of the probe itself
    const qint64 wierszePrzed = wierszeCzytane();
    otworz();
    const qint64 wierszePo = wierszeCzytane();
    const qint64 po = numerStatementu();
    const qint64 sonda = pustePrzed - przed;
    for (auto _ : state)
        otworz();
    state.counters["statements"] = double(po - pustePrzed - 2 * sonda);
    state.counters["rows_read"] = double(wierszePo - wierszePrzed);
}
BENCHMARK(BM_DewEdcOpen)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    aplikacjaPoZalogowaniu();
    if (!tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgDoc.so")))
        return 1;
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("10500");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
