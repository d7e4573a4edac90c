// SPDX-License-Identifier: GPL-3.0-or-later
// The point of sale's product lookup over 50,000 products in 3 warehouses and 2 price lists (the
// fill of sql_point_of_sale): one card found by its exact code and one by its barcode, with its
// prices and stock.
#include "BenchListy.h"
#include "uSzbSprDane.h"

#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (produkty, ceny, stany) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("PRODUKTY"), QStringLiteral("CENY"), QStringLiteral("STANY")});

void szukaj(benchmark::State &state, const QString &kod, int magazyn)
{
    for (auto _ : state) {
        const szbspr::TProdukt p = szbspr::SzukajProduktu(kod, magazyn);
        if (p.wynik != szbspr::Znalezienie::Jeden) {
            state.SkipWithError("the product was not found as one card");
            return;
        }
        benchmark::DoNotOptimize(p.cenaBrutto);
    }
}

void BM_SzbSprSzukajPoKodzie(benchmark::State &state)
{
    szukaj(state, QStringLiteral("k-37123"), 1);
}
BENCHMARK(BM_SzbSprSzukajPoKodzie)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SzbSprSzukajPoKodzieKreskowym(benchmark::State &state)
{
    szukaj(state, QStringLiteral("5900000041999"), 2001);
}
BENCHMARK(BM_SzbSprSzukajPoKodzieKreskowym)->Unit(benchmark::kMillisecond)->Iterations(10);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {});
}
