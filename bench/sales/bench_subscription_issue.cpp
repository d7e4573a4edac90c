// SPDX-License-Identifier: GPL-3.0-or-later
// The subscriptions' issue run on a database made from db/: one monthly subscription with 100
// subscribers, each due 12 documents (1,200 invoices made, numbered, valued and linked, each with its
// name and remarks expanded); each repetition a subscription of its own on a database of the same size:
// the documents the repetition before issued are deleted first (numbering a month walks the kind's
// documents, so a growing database would measure more work each time).
#include "AppDmTestSupport.h"
#include "BenchCalibration.h"
#include "BenchListy.h"
#include "Identifiers.h"
#include "MessageBox.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uSalRejestracja.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kAbonenci = 100;
QString usluga;

void przygotuj()
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_SPR_WDK");
    AppData->Data = QDateTime(QDate(2013, 1, 10), QTime(12, 0));
    RejestrujModul(IF, AppIF, SalTabelaRejestracji());
    usluga = nastepnyZGeneratora("G_PRD_ID");
    wykonajWBazie(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, USLUGA) VALUES (%1, 'ABN', 'Abonament', 1)").arg(usluga));
    wykonajWBazie(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT "
                                 "VALUE FOR G_CEN_ID, 1, %1, 99, 99) MATCHING (FK_CNN, FK_PRD)")
                      .arg(usluga));
    wykonajWBazie(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; BEGIN "
                       "WHILE (I < %1) DO BEGIN K = NEXT VALUE FOR G_KNT_ID; "
                       "INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, FK_CNN) VALUES (:K, 'AB' || :K, 'Abonent', 1); "
                       "I = I + 1; END END")
            .arg(kAbonenci));
}

// A monthly subscription on the 15th with every contractor "AB..." subscribed through the year: its key.
int abonament()
{
    const QString id = nastepnyZGeneratora("G_ABN_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO ABONAMENTY (ID, FK_PRD, KOD, NAZWA, OKRES, OKRES_SZCZEGOLY, UWAGI, "
                                 "SYGNATURA, FK_SZP, ILOSC) VALUES (%1, %2, 'A%1', 'Abonament %M %R', 1, 15, "
                                 "'Okres od %DP do %DT', 'AB', 1, 1)")
                      .arg(id, usluga));
    wykonajWBazie(QStringLiteral("INSERT INTO ABN_2_KNT (ID, FK_ABN, FK_KNT, DATA_OD, DATA_DO) SELECT NEXT VALUE FOR "
                                 "G_ABN2KNT_ID, %1, ID, '2013-01-01', '2013-12-31' FROM KONTRAHENCI WHERE KOD "
                                 "STARTING WITH 'AB'")
                      .arg(id));
    return id.toInt();
}

void BM_SubscriptionIssue(benchmark::State &state)
{
    int wynik = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QString blad;
        if (!wykonajWBazie(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID IN (SELECT FK_DEW FROM DEW_2_ABN)"),
                           &blad)) {
            state.SkipWithError(qPrintable(blad));
            break;
        }
        const int abn = abonament();
        state.ResumeTiming();
        TAppMapa p;
        wynik = TLog::OperacjaObiektu(IDX("MI_ABN"), 0, &p, nullptr, abn, nullptr);
    }
    state.counters["documents"] = wynik;
}

}   // namespace

BENCHMARK(BM_SubscriptionIssue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        przygotuj();
        // The run's closing message printed.
        vyn::rtl::setMessageBoxFunction([](const vyn::rtl::MessageRequest &r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.text));
            return vyn::rtl::MessageAnswer::Ok;
        });
    });
}
