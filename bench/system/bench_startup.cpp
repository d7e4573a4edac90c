// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up up to the login window: the globals, the data dictionary and the registration step with
// the 23 plug-ins beside the program, then the main window's creation chain up to the login; and the
// creation of a new database from the build's template and from the scripts.
// Run with QT_QPA_PLATFORM=offscreen.
#include "FbScript.h"
#include "FbTemplate.h"
#include "FbTypes.h"
#include "MessageBox.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppSql.h"
#include "uRejestracja.h"
#include "uTarvoIF.h"
#include "ufrMain.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Once per process, as the program does it.
void BM_StartDoLogowania(benchmark::State &state)
{
    for (auto _ : state) {
        AppIF = new TAppInterface();
        AppConst = new TAppConst();
        AppIF->AppConst = AppConst;
        AppIF->IConst = [](const QString &nazwa) { return AppConst->IConst(nazwa); };
        AppData = new TAppData();
        IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("TARVO"));
        TvynTarvoIF konfiguracja;
        AppDM = new TAppDM(qApp);
        AppSql = new TAppSql();
        RegisterActionsAndModules();
        benchmark::DoNotOptimize(AppSql);
    }
}
BENCHMARK(BM_StartDoLogowania)->Iterations(1)->Unit(benchmark::kMillisecond);

// The dictionary alone, built and freed again (after the start above).
void BM_Slownik(benchmark::State &state)
{
    for (auto _ : state) {
        delete AppSql;
        AppSql = new TAppSql();
    }
}
BENCHMARK(BM_Slownik)->Unit(benchmark::kMillisecond);

// The main window made and its creation chain run up to the login (after the start above, warm):
// the window's widgets, the build information, the dictionary, the registration with the plug-ins
// and the caption; the login is answered by a stub that declines, so the chain stops there.
void BM_OknoDoLogowania(benchmark::State &state)
{
    const auto poprzednia =
        vyn::rtl::setMessageBoxFunction([](const vyn::rtl::MessageRequest &) { return vyn::rtl::MessageAnswer::No; });
    for (auto _ : state) {
        delete AppSql;
        AppSql = nullptr;
        frMain = new TfrMain();
        benchmark::DoNotOptimize(frMain->Inicjalizuj());
        delete frMain;
    }
    vyn::rtl::setMessageBoxFunction(poprzednia);
}
BENCHMARK(BM_OknoDoLogowania)->Unit(benchmark::kMillisecond);

// The window's widgets alone: menu, navigation bar, tabs, header, status bar.
void BM_OknoKonstrukcja(benchmark::State &state)
{
    for (auto _ : state) {
        TfrMain okno;
        benchmark::DoNotOptimize(okno.nbMain);
    }
}
BENCHMARK(BM_OknoKonstrukcja)->Unit(benchmark::kMillisecond);

// Runs `utworz` (the databases at a path, from the scripts beside the program; an error text or
// empty) once a run, each run on new files in the run's folder.
void tworzBazy(benchmark::State &state,
               const std::function<QString(const vyn::fb::FbConnectParams &, const QString &)> &utworz)
{
    const QString skrypty = vyn::rtl::programFolder() + QStringLiteral("/db");
    QTemporaryDir folder;
    int numer = 0;
    for (auto _ : state) {
        vyn::fb::FbConnectParams params;
        params.database = folder.filePath(QStringLiteral("firma%1.fdb").arg(++numer));
        if (const QString blad = utworz(params, skrypty); !blad.isEmpty()) {
            state.SkipWithError(blad.toUtf8().constData());
            break;
        }
    }
}

// The program's database and its companion as the first start makes them (target 5 s): copies of
// the template the build made beside the scripts.
void BM_TworzenieBazy(benchmark::State &state)
{
    tworzBazy(state, [](const vyn::fb::FbConnectParams &params, const QString &skrypty) {
        vyn::fb::FbError blad;
        const auto wynik = vyn::fb::createProgramDatabasesFromTemplate(
            params, skrypty, QDir(skrypty).filePath(QLatin1String(vyn::fb::kTemplateFolder)), &blad);
        if (wynik == vyn::fb::FbTemplateResult::Scripts)
            return QStringLiteral("no matching template beside the scripts");
        return wynik == vyn::fb::FbTemplateResult::Copied ? QString() : blad.text;
    });
}
BENCHMARK(BM_TworzenieBazy)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same from the scripts, as a first start without a matching template makes them.
void BM_TworzenieBazyZeSkryptow(benchmark::State &state)
{
    tworzBazy(state, [](const vyn::fb::FbConnectParams &params, const QString &skrypty) {
        vyn::fb::FbError blad;
        return vyn::fb::createProgramDatabases(params, skrypty, &blad) ? QString() : blad.text;
    });
}
BENCHMARK(BM_TworzenieBazyZeSkryptow)->Iterations(1)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    // The data module's settings files go to a folder of the run's own.
    QTemporaryDir dom;
    qputenv("TARVO_HOME", QFile::encodeName(dom.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dom.path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
