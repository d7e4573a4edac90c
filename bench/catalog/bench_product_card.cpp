// SPDX-License-Identifier: GPL-3.0-or-later
// The product card over 10,000 products in 20 price lists: constructing, showing and closing the
// card of a stock-kept raw material with auxiliary units, 20 prices, substitutes and stock (the
// lists of its tabs are made when their tabs are first shown, so the first tab's rules and reads
// are what the user waits for).
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uCatRejestracja.h"
#include "ufrPrdEdc.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The floor of its cases: their own tables (produkty, ceny, stany) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("PRODUKTY"), QStringLiteral("CENY"), QStringLiteral("STANY")});

void BM_ProductCard(benchmark::State &state)
{
    for (auto _ : state) {
        std::map<QString, QString> params;
        auto karta =
            std::make_unique<TfrPrdEdc>(IDX("MI_PRD"), true, QStringLiteral("1001"), nullptr, &params, nullptr);
        karta->Inicjalizuj();
        karta->AfterCreate();
        karta->BeforeShow();
        karta->show();
        QCoreApplication::processEvents();
        karta->close();
        karta.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ProductCard)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    aplikacjaPoZalogowaniu();
    for (const char *stala :
         {"GPU_PRODUKTY_DOMYSLNIE", "MGZ_GLOWNY", "MGZ_PRODUKCYJNY", "KPR_INNE", "GPR_ND", "JM_PODSTAWOWA"})
        AppData->Systemowe()[QLatin1String(stala)] =
            wartoscZBazy(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala)))
                .toString();
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
        QStringLiteral("UPR_MGZ_ASR_EDC,UPR_SPR_CSP_IMD,UPR_PRD_RCP,UPR_MSZ_URZ");
    RejestrujModul(IF, AppIF, CatTabelaRejestracji());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
