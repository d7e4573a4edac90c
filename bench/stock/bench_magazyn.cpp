// SPDX-License-Identifier: GPL-3.0-or-later
// The items-in-stock list over 100,000 batches of 50,000 final products in warehouse 1 and the
// product choice with stock over those 50,000 products (the fill of sql_magazyn), each opened in a
// tab: from its creator to the first rows painted, the sort by a column of the rows read, and the
// first sort of every row. The stocktaking of that warehouse: its fill (the whole warehouse, 50,000
// entries, and a warehouse group of 20,000 products), and over that group's 20,000 entries the
// sheet's first screen and sort and the close with 5,000 differences (2,500 short, 2,500 over)
// booked on an issue and a receipt.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "FbAttachment.h"
#include "FbTransaction.h"
#include "ufmInwLst.h"
#include "uvynOtwieracze.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uCatRejestracja.h"
#include "uWhsRejestracja.h"
#include "ufmSmgPrLst.h"
#include "ufmSmgPrdLst.h"
#include "uvynInterface.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (partie, stany, produkty) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("PARTIE"), QStringLiteral("STANY"), QStringLiteral("PRODUKTY")});

template <class Lista>
Lista *otworzWidok(const char *widok, QWidget &strona, TAppMapa &parametry)
{
    const int n = AppIF->IConst(QLatin1String(widok));
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("FK_MGZ"), QStringLiteral("1")}};
    return qobject_cast<Lista *>(AppIF->fmLista(n, -1, n, &parametry, &strona));
}

TfmSmgPrdLst *otworzPartie(QWidget &strona, TAppMapa &parametry)
{
    return otworzWidok<TfmSmgPrdLst>("MI_SMGPRD", strona, parametry);
}

TfmSmgPrLst *otworzProdukty(QWidget &strona, TAppMapa &parametry)
{
    return otworzWidok<TfmSmgPrLst>("MI_SMGPR", strona, parametry);
}

void BM_SmgPrdLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzPartie);
}
BENCHMARK(BM_SmgPrdLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgPrdLstSortByColumn(benchmark::State &state)
{
    Sortowanie(state, &otworzPartie, QStringLiteral("PRD_KOD"), Qt::AscendingOrder, QStringLiteral("NUMER_PARTII"),
               Qt::DescendingOrder);
}
BENCHMARK(BM_SmgPrdLstSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgPrLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzProdukty);
}
BENCHMARK(BM_SmgPrLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgPrLstSortByColumn(benchmark::State &state)
{
    Sortowanie(state, &otworzProdukty, QStringLiteral("KOD"), Qt::AscendingOrder, QStringLiteral("NAZWA"),
               Qt::DescendingOrder);
}
BENCHMARK(BM_SmgPrLstSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of a list just opened, over every row of the fill (100,000 batches, 50,000
// products and the built-in one).
void BM_SmgPrdLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzPartie, QStringLiteral("NUMER_PARTII"), Qt::DescendingOrder, 100000);
}
BENCHMARK(BM_SmgPrdLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgPrLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzProdukty, QStringLiteral("NAZWA"), Qt::DescendingOrder, 50000);
}
BENCHMARK(BM_SmgPrLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_SmgPrdLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzPartie);
}
BENCHMARK(BM_SmgPrdLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_SmgPrLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzProdukty);
}
BENCHMARK(BM_SmgPrLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- stocktaking of warehouse 1 ----

constexpr int kInwBench = 900001;
constexpr int kGrupaBench = 900;

// A connection of its own to the database the lists read (its copy on the server over the server).
vyn::fb::FbAttachment bazaBenchmarku()
{
    vyn::fb::FbAttachment db;
    if (!db.attach(ParametryBazy()))
        qFatal("%s", qPrintable(db.lastError().toString()));
    return db;
}

void wykonajBench(const QString &sql)
{
    vyn::fb::FbAttachment db = bazaBenchmarku();
    QString blad;
    if (!wykonajWBazie(db, sql, &blad))
        qFatal("%s", qPrintable(blad));
}

void grupaBench();

// A count of warehouse 1 started and filled once: the sheet's and the close's.
int policzonaInwentaryzacja()
{
    grupaBench();
    static const bool gotowa = [] {
        // A database a run before left: its count gone (the warehouse freed with it).
        wykonajBench(QStringLiteral("DELETE FROM INWENTARYZACJE WHERE ID = %1").arg(kInwBench));
        wykonajBench(
            QStringLiteral("INSERT INTO INWENTARYZACJE (ID, KOD, FK_MGZ, FK_GPRUZ) VALUES (%1, 'INW-B', 1, %2)")
                .arg(kInwBench)
                .arg(kGrupaBench));
        wykonajBench(QStringLiteral("EXECUTE PROCEDURE P_IWP_WYPELNIJ(%1)").arg(kInwBench));
        // Every fourth entry counted one off: one less, one more by turns (5,000 differences).
        wykonajBench(QStringLiteral("UPDATE INWENTARYZACJE_WPISY SET ILOSC_RZECZYWISTA = ILOSC_RZECZYWISTA + "
                                    "IIF(MOD(ID, 8) = 0, -1, 1) WHERE FK_INW = %1 AND MOD(ID, 4) = 0")
                         .arg(kInwBench));
        wykonajBench(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = %1 WHERE ID = 1").arg(kInwBench));
        return true;
    }();
    return gotowa ? kInwBench : 0;
}

// A warehouse group of 20,000 of the products.
void grupaBench()
{
    static const bool gotowa = [] {
        wykonajBench(QStringLiteral("UPDATE OR INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (%1, "
                                    "'INW-BENCH') MATCHING (ID)")
                         .arg(kGrupaBench));
        wykonajBench(
            QStringLiteral("UPDATE PRODUKTY SET FK_GPU = %1 WHERE ID BETWEEN 100000 AND 119999").arg(kGrupaBench));
        return true;
    }();
    (void)gotowa;
}

// Arg 0: the whole warehouse; 1: the group of 20,000 products.
void BM_InwFill(benchmark::State &state)
{
    grupaBench();
    const int grupa = state.range(0) ? kGrupaBench : 0;
    int wpisy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vyn::fb::FbAttachment db = bazaBenchmarku();
        vyn::fb::FbTransaction tr(db);
        db.execute(tr,
                   QStringLiteral("INSERT INTO INWENTARYZACJE (ID, KOD, FK_MGZ, FK_GPRUZ) VALUES (900000, 'INW-F', 1, "
                                  "%1)")
                       .arg(grupa));
        state.ResumeTiming();
        db.execute(tr, QStringLiteral("EXECUTE PROCEDURE P_IWP_WYPELNIJ(900000)"));
        state.PauseTiming();
        wpisy = db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM INWENTARYZACJE_WPISY WHERE FK_INW = 900000"))
                    .toInt();
        tr.rollback();
        state.ResumeTiming();
    }
    if (wpisy < 20000)
        state.SkipWithError("too few entries");
    state.counters["entries"] = wpisy;
}
BENCHMARK(BM_InwFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

TfmIwpLst *otworzArkusz(QWidget &strona, TAppMapa &parametry)
{
    const int n = AppIF->IConst(QStringLiteral("MI_IWP"));
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("mgzId"), QStringLiteral("1")},
                 {QStringLiteral("inwId"), QString::number(policzonaInwentaryzacja())}};
    return qobject_cast<TfmIwpLst *>(UtworzRamke<TfmIwpLst>(n, n, &parametry, &strona));
}

void BM_IwpLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzArkusz);
}
BENCHMARK(BM_IwpLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IwpLstSortByColumn(benchmark::State &state)
{
    Sortowanie(state, &otworzArkusz, QStringLiteral("PRD_KOD"), Qt::AscendingOrder, QStringLiteral("PRD_NAZWA"),
               Qt::DescendingOrder);
}
BENCHMARK(BM_IwpLstSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of a sheet just opened, over its 20,000 entries.
void BM_IwpLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzArkusz, QStringLiteral("PRD_NAZWA"), Qt::DescendingOrder);
}
BENCHMARK(BM_IwpLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_IwpLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzArkusz);
}
BENCHMARK(BM_IwpLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// The close in a transaction rolled back after each run, so that every run books the same.
void BM_InwClose(benchmark::State &state)
{
    const int inw = policzonaInwentaryzacja();
    int linie = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vyn::fb::FbAttachment db = bazaBenchmarku();
        vyn::fb::FbTransaction tr(db);
        state.ResumeTiming();
        const int wynik = db.selectValue(tr,
                                         QStringLiteral("EXECUTE BLOCK RETURNS (W INTEGER) AS DECLARE A INTEGER; "
                                                        "DECLARE B INTEGER; DECLARE C INTEGER; BEGIN EXECUTE "
                                                        "PROCEDURE P_DEW_DPZ_INWENTARYZACJA(%1) RETURNING_VALUES "
                                                        ":W, :A, :B, :C; SUSPEND; END")
                                             .arg(inw))
                              .toInt();
        state.PauseTiming();
        if (wynik != inw) {
            tr.rollback();
            state.SkipWithError("close refused");
            return;
        }
        linie = db.selectValue(tr,
                               QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE D JOIN INWENTARYZACJE I ON "
                                              "D.FK_DEW IN (I.FK_DEW_ROZCHOD, I.FK_DEW_PRZYCHOD) WHERE I.ID = %1")
                                   .arg(inw))
                    .toInt();
        tr.rollback();
        state.ResumeTiming();
    }
    state.counters["lines"] = linie;
}
BENCHMARK(BM_InwClose)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_MGZ UPR_MGZ_WSZ UPR_MGZ_DST UPR_MGZ_WDN");
        AppData->Uzytkownik()[QStringLiteral("AUTOMATYCZNE_TWORZENIE_DOK")] = QStringLiteral("0");
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        // The product logic of the catalogue plug-in, as in the program.
        RejestrujModul(IF, AppIF, CatTabelaRejestracji());
        RejestrujModul(IF, AppIF, WhsTabelaRejestracji());
    });
}
