// SPDX-License-Identifier: GPL-3.0-or-later
// The bank-statement import on a database made from db/: a 5,000-line statement parsed and checked
// without booking; a 30 MB one-line statement refused at its line; a 2,000-line statement (written by the
// test's statement writer, in Windows-1250) read, parsed, checked and booked into one open report
// in one transaction, with the defaults and the rate of a new operation looked up; each repetition
// into a report of its own.
#include "AppDmTestSupport.h"
#include "BenchCalibration.h"
#include "FileDialog.h"
#include "Identifiers.h"
#include "MessageBox.h"
#include "StatementWriter.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uCshRejestracja.h"
#include "uCshSloty.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"
#include "uWyciag.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kLinie = 2000;
QString rejestr;

void przygotuj()
{
    aplikacjaPoZalogowaniu();
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_FNN_EWD");
    for (const char *stala : {"WLT_PODSTAWOWA", "TKR_SYSTEMOWY"})
        AppData->Systemowe()[QLatin1String(stala)] =
            tekstZBazy(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE").arg(QLatin1String(stala)));
    RejestrujModul(IF, AppIF, CshTabelaRejestracji());
    rejestr = nastepnyZGeneratora("G_RBN_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, NAZWA, RODZAJ, FK_KNT, FK_WLT, SALDO_BO, "
                                 "NR_RACHUNKU) VALUES (%1, 'BANK', 'BANK', 1, 2, 1, 0, '12345678901234567890123456')")
                      .arg(rejestr));
}

// The statement of n operations of one March, half receipts, half disbursements.
QString wyciag(QTemporaryDir &folder, int n = kLinie)
{
    vyn::test::Wyciag w;
    for (int i = 0; i < n; ++i) {
        const QString dzien = QStringLiteral("2028-03-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        w.linie << vyn::test::Wyciag::Operacja(
            dzien, dzien, QStringLiteral("Przelew  od kontrahenta nr %1").arg(i),
            QStringLiteral("%1%2,%3").arg(i % 2 ? u'-' : u' ').arg(i + 1).arg(i % 100, 2, 10, QLatin1Char('0')));
    }
    const QString plik = folder.filePath(QStringLiteral("wyciag.csv"));
    return w.Zapisz(plik) ? plik : QString();
}

// A new open report of the register for the month of the statement: its key.
QString raport()
{
    const QString id = nastepnyZGeneratora("G_RKB_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                                 "VALUES (%1, %2, 'RB/%1', '2028-03-01', '2028-03-31')")
                      .arg(id, rejestr));
    return id;
}

// The file imported through the operations' slot, each repetition into a new report of its own.
void importujDoNowychRaportow(benchmark::State &state, const QString &plik)
{
    vyn::rtl::setFileDialogFunction([plik](const vyn::rtl::FileDialogRequest &) { return plik; });
    int wynik = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString rkb = raport();
        state.ResumeTiming();
        TAppMapa p{{QStringLiteral("FK_RKB"), rkb}};
        wynik = TLog::OperacjaObiektu(IDX("MI_FNN"), sloty::fnn::kImportujWyciag, &p, nullptr, 0, nullptr);
        state.PauseTiming();
        state.counters["rows"] =
            wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE FK_RKB = ") + rkb).toDouble();
        // The report goes with its rows (the next repetition takes the same month).
        wykonajWBazie(QStringLiteral("DELETE FROM RAPORTY_KB WHERE ID = ") + rkb);
        state.ResumeTiming();
    }
    state.counters["result"] = wynik;
}

void BM_StatementImport(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString plik = wyciag(folder);
    importujDoNowychRaportow(state, plik);
}

// A 5,000-line statement read from its file, decoded, split and checked line by line (no booking).
void BM_StatementParse5000(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString plik = wyciag(folder, 5000);
    std::size_t pozycje = 0;
    for (auto _ : state) {
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no statement file");
            return;
        }
        const csh::TLinieWyciagu linie = csh::DekodujWyciag(f.readAll());
        pozycje = csh::GetValues(linie.linie, linie.zleKodowanie).pozycje.size();
    }
    state.counters["rows"] = double(pozycje);
}

// A 30 MB statement of one operation line chosen for import: refused at that line, nothing booked.
void BM_StatementLongLineRefused(benchmark::State &state)
{
    QTemporaryDir folder;
    vyn::test::Wyciag w;
    w.linie << vyn::test::Wyciag::Operacja(QStringLiteral("2028-03-05"), QStringLiteral("2028-03-05"),
                                           QString(30 * 1024 * 1024, u'x'), QStringLiteral("1,00"));
    const QString plik = folder.filePath(QStringLiteral("dlugi.csv"));
    if (!w.Zapisz(plik)) {
        state.SkipWithError("no statement file");
        return;
    }
    importujDoNowychRaportow(state, plik);
}

}   // namespace

BENCHMARK(BM_StatementParse5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_StatementLongLineRefused)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_StatementImport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    przygotuj();
    // After the login's own message window: the count's question answered "Tak"; every other message printed.
    vyn::rtl::setMessageBoxFunction([](const vyn::rtl::MessageRequest &r) {
        if (r.kind == vyn::rtl::MessageKind::Question)
            return vyn::rtl::MessageAnswer::Yes;
        std::fprintf(stderr, "%s\n", qPrintable(r.text));
        return vyn::rtl::MessageAnswer::Ok;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
