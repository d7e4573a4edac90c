// SPDX-License-Identifier: GPL-3.0-or-later
// The document header edit form for an existing sale invoice constructed, filled and prepared
// (AfterCreate, BeforeShow) offscreen, over 100,000 contractors, 1,000 warehouses and 500 price
// lists; beside the time, the statements one opening runs, read from the database's monitoring
// tables (statement ids are numbered across the database), and the rows it reads. The warehouse
// receipts list over the 100,000 receipts of warehouse 10001 (sql_dew_edc/510) opened in a tab:
// its first rows painted, a sort of the rows read, the first sort of every row, and the scroll to
// its last row with the statements it runs.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uModuly.h"
#include "ufmDewMgzDsLst.h"
#include "ufrDewEdc.h"
#include "uvynDbTech.h"
#include "uvynInterface.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>

namespace {

// The floor of its cases: their own tables (dokumenty_ewidencja, kontrahenci) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("KONTRAHENCI")});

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

void BM_DewEdcOpen(benchmark::State &state)
{
    otworz();   // warm: the dictionary's first reads
    const qint64 wierszePrzed = WierszeCzytaneBazy();
    const qint64 przed = numerStatementu();
    otworz();
    const qint64 po = numerStatementu();
    const qint64 wierszePo = WierszeCzytaneBazy();
    for (auto _ : state)
        otworz();
    state.counters["statements"] = double(po - przed);
    state.counters["rows_read"] = double(wierszePo - wierszePrzed);
}
BENCHMARK(BM_DewEdcOpen)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->DisplayAggregatesOnly(true);

// ---- the warehouse receipts list ----

constexpr int kPrzyjec = 100000;

// The list of warehouse 10001: its selector starts on the current warehouse.
TfmDewMgzDsLst *otworzPrzyjecia(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("FK_MGZ"), QStringLiteral("10001")}};
    QString &biezacy = AppData->Magazyn()[QStringLiteral("ID")];
    const QString poprzedni = std::exchange(biezacy, QStringLiteral("10001"));
    auto *lista = qobject_cast<TfmDewMgzDsLst *>(
        AppIF->fmLista(IDX("MI_DEWMGZDS"), IDX("MI_DEW"), IDX("MI_DEWMGZDS"), &parametry, &strona));
    AppData->Magazyn()[QStringLiteral("ID")] = poprzedni;
    return lista;
}

void BM_DewMgzDsLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzPrzyjecia);
}
BENCHMARK(BM_DewMgzDsLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DewMgzDsLstSortByColumn(benchmark::State &state)
{
    Sortowanie(state, &otworzPrzyjecia, QStringLiteral("DATA_WYSTAWIENIA"), Qt::AscendingOrder,
               QStringLiteral("KNT_KOD"), Qt::DescendingOrder);
}
BENCHMARK(BM_DewMgzDsLstSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DewMgzDsLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzPrzyjecia, QStringLiteral("KOD"), Qt::DescendingOrder, kPrzyjec);
}
BENCHMARK(BM_DewMgzDsLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DewMgzDsLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzPrzyjecia);
}
BENCHMARK(BM_DewMgzDsLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        IF->SetKnf(QStringLiteral("PROGRAM_CAPTION"), QStringLiteral("Tarvo test"));
        if (!tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgDoc.so")))
            qFatal("pkgDoc.so did not load");
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("10500");
        // The receipts list offers every warehouse.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_MGZ_WSZ;UPR_MGZ_WDN;UPR_MGZ_DST");
    });
}
