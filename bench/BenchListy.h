// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list-frame benchmarks' shared runs, over a frame that `otworz` makes in a page of the main
// tabs' size (1400 x 900): from its creator to the first rows painted, a change of the sort column
// painted, the first sort of all rows, the scroll to the last row with the statements it ran; and
// their program's start.

#include "AppDmTestSupport.h"
#include "BenchFloor.h"
#include "BenchRun.h"
#include "BenchServer.h"
#include "StatementyTestSupport.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uvynDbTech.h"
#include "uxfmListaBazowa.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The database the program's cases and floors read: the test database, or its copy on the private
// server with TARVO_BENCH_SERVER set (BenchServer.h).
inline vyn::fb::FbConnectParams &ParametryBazy()
{
    static vyn::fb::FbConnectParams parametry = TestDatabase::instance().params();
    return parametry;
}

// The program of a list benchmark: Qt offscreen, the data module over the benchmark's database (or
// its copy on the private server), user 1, then `przygotuj` (rights, settings, the plug-ins'
// registrations), then the benchmarks.
inline int UruchomBenchmarkiList(int argc, char **argv, const std::function<void()> &przygotuj)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (benchOverServer()) {
        const auto serwer = copyToServer(TestDatabase::instance().path());
        if (!serwer)
            return 1;
        ParametryBazy() = *serwer;
    }
    appDM(ParametryBazy());
    appConst();
    AppData = new TAppData();
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");
    AppSql = new TAppSql();
    przygotuj();
    initializeBenchmarks(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A list's floor: its own tables read whole through the bare Firebird API (BenchFloor.h), over
// the program's database.
inline void OdczytTabelListy(benchmark::State &state, const QStringList &zapytania)
{
    bareApiRead(state, ParametryBazy(), zapytania);
}

// Registers the case `name` (BM_TablesReadFloor unless a program has several): `tables` read whole
// with the bare API over the program's database, the floor of the lists over them.
inline bool RejestrujPodlogeTabel(const QStringList &tabele, const char *name = "BM_TablesReadFloor")
{
    return registerTablesFloor(
        name, [] { return ParametryBazy(); }, tabele);
}

// The same tables read whole through the query layer the lists read through (FbQuery).
inline void OdczytTabelPrzezZapytania(benchmark::State &state, const QStringList &zapytania)
{
    vyn::fb::FbAttachment baza;
    if (!baza.attach(ParametryBazy())) {
        state.SkipWithError("no attachment");
        return;
    }
    queryLayerRead(state, baza, zapytania);
}

// The simplest statements over a case's tables in the engine (BenchFloor.h's engineFloor), over the
// program's database.
inline void PodlogaSilnika(benchmark::State &state, const QStringList &zapytania, const QStringList &sprzatanie = {})
{
    vyn::fb::FbAttachment baza;
    if (!baza.attach(ParametryBazy())) {
        state.SkipWithError("no attachment");
        return;
    }
    engineFloor(state, baza, zapytania, sprzatanie);
}

// The rows read by every attachment so far of the database the program reads (StatementyTestSupport's
// count, over the server's copy too), through an attachment of its own.
inline qint64 WierszeCzytaneBazy()
{
    static vyn::fb::FbAttachment baza;
    if (!baza.isAttached() && !baza.attach(ParametryBazy()))
        return 0;
    vyn::fb::FbTransaction tr(baza);
    const qint64 wiersze =
        baza.selectValue(tr,
                         QStringLiteral("SELECT SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS) "
                                        "FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = "
                                        "A.MON$STAT_ID"))
            .toLongLong();
    tr.commit();
    return wiersze;
}

// The statements and rows read between `poczatek()` and `koniec()`, the probes' own left out (the
// rows' probe runs outside the statements' window): the statements are reported as the median of
// the counts, the rows of the last one.
class LicznikStatementow
{
public:
    void poczatek()
    {
        wierszePrzed = WierszeCzytaneBazy();
        przed = numerStatementu();
    }
    void koniec()
    {
        liczby.push_back(numerStatementu() - przed);
        czytane = WierszeCzytaneBazy() - wierszePrzed;
    }
    // The counters "statements" (the median of the counts) and "rows_read" (of the last count).
    void zapisz(benchmark::State &state) const
    {
        std::vector<qint64> l = liczby;
        std::sort(l.begin(), l.end());
        state.counters["statements"] = l.empty() ? 0.0 : double(l[l.size() / 2]);
        state.counters["rows_read"] = double(czytane);
    }

private:
    qint64 przed = 0, wierszePrzed = 0, czytane = 0;
    std::vector<qint64> liczby;
};

// A page of the main tabs' size for a list.
inline std::unique_ptr<QWidget> StronaListy()
{
    auto strona = std::make_unique<QWidget>();
    strona->resize(1400, 900);
    strona->show();   // on screen, as a user has it: a list paints before it reads on
    return strona;
}

// The page painted, the picture kept from the optimiser.
inline void Namaluj(QWidget &strona)
{
    const QPixmap ekran = strona.grab();
    benchmark::DoNotOptimize(ekran.cacheKey());
}

// A list just opened by `otworz` in a page of the main tabs' size, its first screen painted; the
// page owns it (null list: none made).
template <class Lista>
std::pair<std::unique_ptr<QWidget>, Lista *> OtwartaLista(Lista *(*otworz)(QWidget &, TAppMapa &))
{
    auto strona = StronaListy();
    TAppMapa parametry;
    Lista *lista = otworz(*strona, parametry);
    if (lista)
        strona->grab();
    return {std::move(strona), lista};
}

// A calendar frame opened by `otworz` in a page of the main tabs' size, to its first screen
// painted, each iteration timed; the events it holds counted.
template <class Ramka>
void OtwarcieKalendarza(benchmark::State &state, const std::function<std::unique_ptr<Ramka>(QWidget &)> &otworz)
{
    auto strona = StronaListy();
    int zdarzenia = 0;
    for (auto _ : state) {
        auto f = otworz(*strona);
        state.PauseTiming();
        if (!f) {
            state.SkipWithError("no calendar");
            return;
        }
        zdarzenia = int(f->schMain->storage()->events().size());
        f.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["events"] = zdarzenia;
}

// From the list's creator to its first rows painted, with the statements that ran (counted into
// `licznik` when given, else reported as the case's "statements": a statement per row shows there).
template <class Lista>
void PierwszeWiersze(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &),
                     LicznikStatementow *licznik = nullptr)
{
    LicznikStatementow wlasny;
    LicznikStatementow &liczone = licznik ? *licznik : wlasny;
    int wiersze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto strona = StronaListy();
        TAppMapa parametry;
        liczone.poczatek();
        state.ResumeTiming();
        Lista *lista = otworz(*strona, parametry);
        Namaluj(*strona);
        state.PauseTiming();
        liczone.koniec();
        wiersze = lista ? lista->tvMain->rowCount() : 0;
        strona.reset();
        state.ResumeTiming();
    }
    if (wiersze == 0)
        state.SkipWithError("no rows");
    if (!licznik)
        wlasny.zapisz(state);
    state.counters["rows"] = wiersze;
}

// Each iteration a list just opened, `przed` run untimed, `akcja` timed on it and its page (false ends
// the case with `blad`), `po` run untimed; the rows the list then holds.
template <class Lista>
void AkcjaNaOtwartejLiscie(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &),
                           const std::function<void()> &przed, const std::function<bool(QWidget &, Lista &)> &akcja,
                           const char *blad, const std::function<void()> &po)
{
    int wiersze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto [strona, lista] = OtwartaLista(otworz);
        if (!lista) {
            state.SkipWithError("no list");
            return;
        }
        if (przed)
            przed();
        state.ResumeTiming();
        if (!akcja(*strona, *lista)) {
            state.SkipWithError(blad);
            return;
        }
        state.PauseTiming();
        if (po)
            po();
        wiersze = lista->tvMain->rowCount();
        strona.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = wiersze;
}

// One timed action on a list just opened (what it queued after its first screen done first), to its
// page painted; an action that answers false ends the case with `blad`. The rows it then holds.
template <class Lista>
void DoPierwszegoEkranu(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &),
                        const std::function<bool(Lista &)> &akcja, const char *blad)
{
    AkcjaNaOtwartejLiscie<Lista>(
        state, otworz, [] { QCoreApplication::processEvents(); },
        [&](QWidget &strona, Lista &lista) {
            if (!akcja(lista))
                return false;
            Namaluj(strona);
            return true;
        },
        blad, {});
}

// Each iteration sorts by `przed` untimed, then by `po` timed up to the painted page.
template <class Lista>
void Sortowanie(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &), const QString &przed,
                Qt::SortOrder kierunekPrzed, const QString &po, Qt::SortOrder kierunekPo)
{
    const auto [strona, lista] = OtwartaLista(otworz);
    if (!lista) {
        state.SkipWithError("no list");
        return;
    }
    const int a = lista->ZnajdzKolumne(przed);
    const int b = lista->ZnajdzKolumne(po);
    for (auto _ : state) {
        state.PauseTiming();
        lista->tvMain->setSortKeys({{a, kierunekPrzed}});
        strona->grab();
        state.ResumeTiming();
        lista->tvMain->setSortKeys({{b, kierunekPo}});
        Namaluj(*strona);
    }
    state.counters["rows"] = lista->tvMain->rowCount();
}

// Events handled until the list holds `wiersze` rows or its sort is the server's (the rows read
// again in the new order), then its page painted.
template <class Lista>
void DoWierszy(QWidget &strona, Lista &lista, int wiersze)
{
    while (lista.tvMain->rowCount() < wiersze && !lista.tvMain->isSortedOnServer())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    Namaluj(strona);
}

// One timed action on a list just opened, until all `wiersze` rows are read and painted; `przed`
// and `po` run untimed around it (to count what it ran).
template <class Lista>
void DoWszystkichWierszy(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &), int wiersze,
                         const std::function<void(Lista &)> &akcja, const std::function<void()> &przed = {},
                         const std::function<void()> &po = {})
{
    AkcjaNaOtwartejLiscie<Lista>(
        state, otworz, przed,
        [&](QWidget &strona, Lista &lista) {
            akcja(lista);
            DoWierszy(strona, lista, wiersze);
            return true;
        },
        "", po);
}

// The first sort of a list just opened, timed until its page shows the first rows of the new order
// over all `wiersze` rows, painted: every row read (in slices, by the grid) and sorted by the
// client, or the first block read again in that order by the server; not only the first block
// sorted, as `Sortowanie` times. As a user meets it: the list shown, what it queued after its first
// screen (the footer's count, timed by the count's own rows) done before the click.
template <class Lista>
void PierwszeSortowanieWszystkich(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &),
                                  const QString &kolumna, Qt::SortOrder kierunek, int wiersze)
{
    DoWszystkichWierszy<Lista>(
        state, otworz, wiersze,
        [&](Lista &lista) {
            lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(kolumna), kierunek}});
        },
        [] { QCoreApplication::processEvents(); });
}

// The rows of a list when all are read (the grid's last() reads them all), from an opening of its own.
template <class Lista>
int WszystkieWiersze(Lista *(*otworz)(QWidget &, TAppMapa &))
{
    const auto [strona, lista] = OtwartaLista(otworz);
    if (!lista || !lista->tvMain->last())
        return 0;
    return lista->tvMain->rowCount();
}

// PierwszeSortowanieWszystkich over every row the list holds, counted first (untimed).
template <class Lista>
void PierwszeSortowanieWszystkich(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &),
                                  const QString &kolumna, Qt::SortOrder kierunek)
{
    const int wiersze = WszystkieWiersze(otworz);
    if (wiersze == 0) {
        state.SkipWithError("no rows");
        return;
    }
    if (const auto [strona, lista] = OtwartaLista(otworz); lista->ZnajdzKolumne(kolumna) < 0) {
        state.SkipWithError("no such column");   // a sort by nothing would wait for ever
        return;
    }
    PierwszeSortowanieWszystkich(state, otworz, kolumna, kierunek, wiersze);
}

// From the first screen of a list just opened to its last row painted, every row read (the grid's
// last() reads them all); beside the time, the statements the scroll ran (a statement per row
// would show here as thousands) and the rows the database read for it.
template <class Lista>
void DoOstatniegoWiersza(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &))
{
    LicznikStatementow licznik;
    DoWszystkichWierszy<Lista>(
        state, otworz, 0, [](Lista &lista) { lista.tvMain->last(); }, [&] { licznik.poczatek(); },
        [&] { licznik.koniec(); });
    licznik.zapisz(state);
}
