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
// through "FIXED_CONDITIONS" to its first painted screen, with the statements it ran. The production
// stages panel of a workstation with worker login over the same 100,000 stages (500 of them the
// worker's): opened and the worker logged in to its first painted screen, the first sort by order
// code of all his rows, and the scroll to his last row with the statements it ran.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "DataSetModel.h"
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
#include "ufmEprPrdLst.h"
#include "uLog.h"
#include "uxfmListaBazowa.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The floor of its cases: their own tables (zlecenie_produkcyjne, zlecenie_produkcyjne_pozycje, etapy_produkcji, przydzial_pracownikow) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("ZLECENIE_PRODUKCYJNE"), QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
                           QStringLiteral("ETAPY_PRODUKCJI"), QStringLiteral("PRZYDZIAL_PRACOWNIKOW")});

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

// The worker list opened, all its summed rows read (a list reads on after its first screen).
TfmPrcPrdLst *otworzPracownikowWczytanych(QWidget &strona, TAppMapa &parametry)
{
    TfmPrcPrdLst *lista = otworzPracownikow(strona, parametry);
    while (lista && lista->mdMain->canFetchMore())
        lista->mdMain->fetchMore();
    return lista;
}

// A sort by code after one by surname, the workers' summed rows all read.
void BM_PrcPrdListSort(benchmark::State &state)
{
    Sortowanie(state, &otworzPracownikowWczytanych, QStringLiteral("NAZWISKO"), Qt::DescendingOrder,
               QStringLiteral("KOD"), Qt::AscendingOrder);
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

// The fill's 100,000 assignments given to the first `pracownicy` of its workers in turn.
bool przydzielPracownikom(int pracownicy)
{
    return wykonajWBazie(QStringLiteral("UPDATE PRZYDZIAL_PRACOWNIKOW SET FK_PPR_PRC = 1000000 + MOD(ID - 1000000, %1) "
                                        "WHERE ID BETWEEN 1000000 AND 1099999")
                             .arg(pracownicy));
}

// The assignments given to 200 workers (500 each) while this object lives, then back to all 1,000:
// only the terminal's case runs over it, the other cases' data stay.
class PrzydzialyDwustu
{
public:
    PrzydzialyDwustu() : gotowe(przydzielPracownikom(200)) {}
    ~PrzydzialyDwustu()
    {
        if (gotowe)
            przydzielPracownikom(1000);
    }
    PrzydzialyDwustu(const PrzydzialyDwustu &) = delete;
    PrzydzialyDwustu &operator=(const PrzydzialyDwustu &) = delete;
    bool gotowe;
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

// The worker logic's card lookup of the panel's login: always the worker whose stages the panel shows.
class KartaPracownika : public TLog
{
public:
    KartaPracownika() : TLog(IDX("MI_PRC")) { UstawOperacje(1, &KartaPracownika::IdPrcFromNumSer); }
    int IdPrcFromNumSer(TAppMapa *, QWidget *, int, TAppMapa *) { return 1000007; }
};

// The production stages panel as the main window opens it for a production workstation with worker
// login, and the worker logged in (his card lookup answered at once): his unfinished stages.
TfmEprPrdLst *otworzPanel(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("STANOWISKO_PRODUKCYJNE"), QStringLiteral("1")}};
    auto *panel =
        qobject_cast<TfmEprPrdLst *>(AppIF->fmLista(IDX("MI_EPRPRD"), -1, IDX("MI_PRCETP"), &parametry, &strona));
    if (!panel)
        return nullptr;
    panel->Zaloguj();
    panel->tmrZaloguj->stop();   // its next tick would only offer the reader, which is off
    return panel->Zalogowany() > 0 ? panel : nullptr;
}

// The workstation's login and reader settings for the panel's cases while this object lives. The
// assignments are given to 200 workers once, by the first of those cases, and stay so: they run
// last (the change of 100,000 assignments takes longer than the cases).
class StanowiskoPanelu
{
public:
    StanowiskoPanelu()
    {
        static const bool dwustu = przydzielPracownikom(200);
        m_dwustu = dwustu;
        for (const auto &[klucz, wartosc] : kUstawienia)
            AppData->Stanowisko()[QLatin1String(klucz)] = QLatin1String(wartosc);
    }
    ~StanowiskoPanelu()
    {
        for (const auto &[klucz, wartosc] : kUstawienia)
            AppData->Stanowisko().erase(QLatin1String(klucz));
    }
    StanowiskoPanelu(const StanowiskoPanelu &) = delete;
    StanowiskoPanelu &operator=(const StanowiskoPanelu &) = delete;
    // Whether the assignments were given; the case ends with the error otherwise.
    bool gotowe(benchmark::State &state) const
    {
        if (!m_dwustu)
            state.SkipWithError("assignments not given to 200 workers");
        return m_dwustu;
    }

private:
    bool m_dwustu = false;
    static constexpr std::pair<const char *, const char *> kUstawienia[] = {
        {"LOGOWANIE_PRACOWNIKA", "1"}, {"CZYTNIK_AUTOMATYCZNIE", "0"}, {"WYLOGOWANIE_AUTOMATYCZNE", "1"}};
};

// From the panel's creator to the logged-in worker's first screen painted, with the statements run.
void BM_EprPrdListFirstRows(benchmark::State &state)
{
    const StanowiskoPanelu stanowisko;
    if (!stanowisko.gotowe(state))
        return;
    LicznikStatementow licznik;
    PierwszeWiersze(state, &otworzPanel, &licznik);
    licznik.zapisz(state);
}
BENCHMARK(BM_EprPrdListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of the worker's rows by order code, all of them.
void BM_EprPrdListFirstSortAllRows(benchmark::State &state)
{
    const StanowiskoPanelu stanowisko;
    if (!stanowisko.gotowe(state))
        return;
    PierwszeSortowanieWszystkich(state, &otworzPanel, QStringLiteral("KOD"), Qt::DescendingOrder);
}
BENCHMARK(BM_EprPrdListFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EprPrdListScrollToEnd(benchmark::State &state)
{
    const StanowiskoPanelu stanowisko;
    if (!stanowisko.gotowe(state))
        return;
    DoOstatniegoWiersza(state, &otworzPanel);
}
BENCHMARK(BM_EprPrdListScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        RejestrujModul(IF, AppIF, MfgTabelaRejestracji());
        // The boards' main list, as the configuration plug-in registers it.
        AppIF->ListFrames.InsOvr(IDX("MI_MAIN"), &UtworzRamke<TfmMainLst>);
        static const auto karta = std::make_unique<KartaPracownika>();
        AppIF->Logs.InsOvr(IDX("MI_PRC"), karta.get());
    });
}
