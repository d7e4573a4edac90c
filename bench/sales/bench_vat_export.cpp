// SPDX-License-Identifier: GPL-3.0-or-later
// The export of the VAT registers of a month of 20,000 documents with two rates each (the fill of
// sql_vat_export): "VAT_R.txt" and "polec.txt" written whole; the process's peak memory with them.
#include "BenchListy.h"
#include "Paths.h"
#include "uKvtEksport.h"
#include "uSalRejestracja.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// The floor of its cases: their own tables (dokumenty_vat, dokumenty_ewidencja) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("DOKUMENTY_VAT"), QStringLiteral("DOKUMENTY_EWIDENCJA")});

double szczytPamieciMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

void eksport(benchmark::State &state, bool symfonia)
{
    QTemporaryDir folder;
    QFile mapa(vyn::rtl::basePath(QLatin1String(kvt::kMapaKont)));
    if (mapa.open(QIODevice::WriteOnly | QIODevice::Truncate))
        mapa.write("[MG]\r\nSFA=221\r\nSFZ=222\r\n");
    mapa.close();
    const char *plik = symfonia ? kvt::kPlikSymfonia : kvt::kPlikStreamSoft;
    const TAppMapa p{{QStringLiteral("DATA_OD"), QStringLiteral("2025-01-01")},
                     {QStringLiteral("DATA_DO"), QStringLiteral("2025-01-31")},
                     {QStringLiteral("REJSPR"), QStringLiteral("1")},
                     {QStringLiteral("REJZAK"), QStringLiteral("1")},
                     {QStringLiteral("DIR"), folder.path()},
                     {QStringLiteral("NAZWA_PLIKU_EKSPORTU"), QLatin1String(plik)}};
    for (auto _ : state) {
        const bool zapisano = symfonia ? kvt::EksSymfonia(p) : kvt::EksStreamSoft(p);
        if (!zapisano)
            state.SkipWithError("export failed");
    }
    state.counters["file_MB"] = double(QFileInfo(folder.filePath(QLatin1String(plik))).size()) / 1e6;
    state.counters["peak_MB"] = szczytPamieciMB();
}

void BM_VatExportSymfonia(benchmark::State &state)
{
    eksport(state, true);
}
BENCHMARK(BM_VatExportSymfonia)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VatExportStreamSoft(benchmark::State &state)
{
    eksport(state, false);
}
BENCHMARK(BM_VatExportStreamSoft)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, SalTabelaRejestracji()); });
}
