// SPDX-License-Identifier: GPL-3.0-or-later
// The production plug-in's lists over large tables. The production orders over 100,000 orders, the
// user's production period of the last 30 days and "Tylko niezakończona produkcja" ticked (75,000
// orders): from its creator to the first rows painted, the first sort by code of every row, and
// the scroll to the last row with the statements it ran. The worker list grouped per worker over
// 100,000 stage assignments of 1,000 workers: its first rows, a sort by code, and the scroll to its
// last row with the statements it ran (none per row).
// The same over the ordered products to plan (100,000 serial numbers of one product group) and over
// the production order items of those serial numbers. The production terminal's list of one
// logged-in worker (500 of those assignments, given to 200 workers for that case only), refreshed
// through "FIXED_CONDITIONS" to its first painted screen, with the statements it ran.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uMfgRejestracja.h"
#include "ufmPlanListy.h"
#include "ufmDpzPrdLst.h"
#include "ufmZprLst.h"
#include "ufmZprPzLst.h"
#include "ufmMainLst.h"
#include "ufmTrmPrd.h"
#include "uxfmListaBazowa.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kZpr = IDX("MI_ZPR");

// The order list in a page of the main tabs' size as the menu opens it.
TfmZprLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    return qobject_cast<TfmZprLst *>(AppIF->fmLista(kZpr, kZpr, kZpr, &parametry, &strona));
}

void BM_ZprListFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_ZprListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort by code of a list just opened, over every row.
void BM_ZprListFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworz, QStringLiteral("KOD"), Qt::AscendingOrder);
}
BENCHMARK(BM_ZprListFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_ZprListScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworz);
}
BENCHMARK(BM_ZprListScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr int kPrcPrd = IDX("MI_PRCPRD");

// The worker list as the menu opens it, in a page of the main tabs' size.
TfmPrcPrdLst *otworzPracownikow(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    return qobject_cast<TfmPrcPrdLst *>(AppIF->fmLista(kPrcPrd, IDX("MI_EPR"), kPrcPrd, &parametry, &strona));
}

void BM_PrcPrdListFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzPracownikow);
}
BENCHMARK(BM_PrcPrdListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// A sort by code after one by surname, the workers' summed rows all read.
void BM_PrcPrdListSort(benchmark::State &state)
{
    Sortowanie(state, &otworzPracownikow, QStringLiteral("NAZWISKO"), Qt::DescendingOrder, QStringLiteral("KOD"),
               Qt::AscendingOrder);
}
BENCHMARK(BM_PrcPrdListSort)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PrcPrdListScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzPracownikow);
}
BENCHMARK(BM_PrcPrdListScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// The ordered products to plan of product group 2 (100,000 serial numbers, each still to plan) as the
// schedule embeds it.
TfmDpzPrdLst *otworzProdukty(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("FK_GPR"), QStringLiteral("2")}, {QStringLiteral("HARMONOGRAM"), QStringLiteral("1")}};
    return qobject_cast<TfmDpzPrdLst *>(
        AppIF->fmLista(IDX("MI_DPZPRD"), IDX("MI_ZPRPZ"), IDX("MI_NMRSRJ"), &parametry, &strona));
}

void BM_DpzPrdListFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzProdukty);
}
BENCHMARK(BM_DpzPrdListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DpzPrdListFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzProdukty, QStringLiteral("NUMER_SERYJNY"), Qt::DescendingOrder);
}
BENCHMARK(BM_DpzPrdListFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DpzPrdListScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzProdukty);
}
BENCHMARK(BM_DpzPrdListScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr int kZprPz = IDX("MI_ZPRPZ");

// The production order items (the 100,000 items of the serial numbers above, "Tylko niezakończona
// produkcja" ticked) as the menu opens them, in a page of the main tabs' size.
TfmZprPzLst *otworzPozycje(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    return qobject_cast<TfmZprPzLst *>(AppIF->fmLista(kZprPz, kZprPz, kZprPz, &parametry, &strona));
}

void BM_ZprPzListFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzPozycje);
}
BENCHMARK(BM_ZprPzListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ZprPzListFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzPozycje, QStringLiteral("NUMER_SERYJNY"), Qt::DescendingOrder);
}
BENCHMARK(BM_ZprPzListFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZprPzListScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzPozycje);
}
BENCHMARK(BM_ZprPzListScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// The fill's 100,000 assignments given to the first 200 of its workers (500 each) while this object
// lives, then back to all 1,000: only the terminal's case runs over it, the other cases' data stay.
class PrzydzialyDwustu
{
public:
    PrzydzialyDwustu() : gotowe(przydziel(200)) {}
    ~PrzydzialyDwustu()
    {
        if (gotowe)
            przydziel(1000);
    }
    PrzydzialyDwustu(const PrzydzialyDwustu &) = delete;
    PrzydzialyDwustu &operator=(const PrzydzialyDwustu &) = delete;
    bool gotowe;

private:
    static bool przydziel(int pracownicy)
    {
        return wykonajWBazie(
            QStringLiteral("UPDATE PRZYDZIAL_PRACOWNIKOW SET FK_PPR_PRC = 1000000 + MOD(ID - 1000000, %1) "
                           "WHERE ID BETWEEN 1000000 AND 1099999")
                .arg(pracownicy));
    }
};

// The terminal of a workstation with worker login over 100,000 assignments of 200 workers: the
// screen state set as the login of worker 1000007 leaves it (untimed: the card lookup and presence are
// not the list's) — as a supervisor he lists every worker's rows, the other names in red — then the
// list refreshed and painted (timed), the statements of the refresh counted.
void ListaTerminala(benchmark::State &state, bool kierownik)
{
    const PrzydzialyDwustu dane;
    if (!dane.gotowe) {
        state.SkipWithError("assignments not given to 200 workers");
        return;
    }
    AppData->Stanowisko()[QStringLiteral("LOGOWANIE_PRACOWNIKA")] = QStringLiteral("1");
    const int pracownik = 1000007;
    int wiersze = 0;
    LicznikStatementow licznik;
    for (auto _ : state) {
        state.PauseTiming();
        auto strona = StronaListy();
        auto *t =
            qobject_cast<TfmTrmPrd *>(AppIF->fmLista(IDX("MI_TRMPRD"), -1, IDX("MI_TRMPRD"), nullptr, strona.get()));
        if (!t) {
            state.SkipWithError("no terminal");
            return;
        }
        t->IdPracownika = pracownik;
        if (kierownik) {
            t->IdAdmina = pracownik;
            t->NazwiskoAdmina = t->GetPrcImieNazwisko(pracownik);
        }
        t->StanEkranu = QStringLiteral("PRD");
        t->FiltrStatusu = QStringLiteral("WSZYSTKIE");
        t->StanFormatki();
        strona->grab();
        licznik.poczatek();
        state.ResumeTiming();
        t->RefreshGrid();
        const QPixmap ekran = strona->grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
        state.PauseTiming();
        licznik.koniec();
        wiersze = t->Lista() ? t->Lista()->tvMain->rowCount() : 0;
        strona.reset();
        state.ResumeTiming();
    }
    if (wiersze == 0)
        state.SkipWithError("no rows");
    state.counters["rows"] = wiersze;
    licznik.zapisz(state);
}

void BM_TrmPrdListFirstRows(benchmark::State &state)
{
    ListaTerminala(state, false);
}
BENCHMARK(BM_TrmPrdListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TrmPrdListSupervisorFirstRows(benchmark::State &state)
{
    ListaTerminala(state, true);
}
BENCHMARK(BM_TrmPrdListSupervisorFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        RejestrujModul(IF, AppIF, MfgTabelaRejestracji());
        // The boards' main list, as the configuration plug-in registers it.
        AppIF->ListFrames.InsOvr(IDX("MI_MAIN"), &UtworzRamke<TfmMainLst>);
    });
}
