// SPDX-License-Identifier: GPL-3.0-or-later
// The import of receipt lines from a spreadsheet on a database made from db/: a 5,000-row .xls
// sheet with all eight fields bound written into staging lines by the import dialog (one
// transaction, one prepared insert), and the database's matching of those lines over 20,000
// products: with their move into a document's receipt lines, and alone (one line unmatched).
#include "AppDmTestSupport.h"
#include "BenchCalibration.h"
#include "BenchProgram.h"
#include "FileDialog.h"
#include "Identifiers.h"
#include "XlsWriter.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLinRejestracja.h"
#include "ufrPbfImpDlg.h"
#include "uvynImportArkusza.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWiersze = 5000;
constexpr int kProdukty = 20000;
const char *const kNaglowki[] = {"Cena", "Ilosc", "Jm", "Kod", "Kreskowy", "Dostawcy", "Lp", "Nazwa"};

QString dokument;

void przygotuj()
{
    aplikacjaPoZalogowaniu();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    RejestrujModul(IF, AppIF, LinTabelaRejestracji());
    wykonajWBazie(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                 "INSERT INTO PRODUKTY (ID, KOD, NAZWA, KOD_KRESKOWY) VALUES (NEXT VALUE FOR G_PRD_ID, "
                                 "'B' || :I, 'Towar ' || :I, 'K' || :I); I = I + 1; END END")
                      .arg(kProdukty));
    wykonajWBazie(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, KIERUNEK, FK_DKM_DGR) "
                                 "VALUES (9001, 'BPZ', 'BPZ', 'Przyjęcie', 1, 1, 1)"));
    wykonajWBazie(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                                 "DATA_WYSTAWIENIA) VALUES (9001, 'P/B', 9001, 1, 1, 1, 1, '2026-03-01')"));
    dokument = QStringLiteral("9001");
}

QString arkusz(QTemporaryDir &folder)
{
    XlsSheet s{QStringLiteral("Arkusz1"), {}};
    QVariantList naglowek;
    for (const char *n : kNaglowki)
        naglowek << QLatin1String(n);
    s.rows << naglowek;
    for (int r = 0; r < kWiersze; ++r) {
        // The writer keeps every text in one shared-string record: few distinct texts, numbers as such.
        const int p = (r * 7) % 100;
        s.rows << QVariantList{
            QStringLiteral("2,5"),        double(r % 9 + 1), QStringLiteral("szt."), QStringLiteral("B%1").arg(p),
            QStringLiteral("K%1").arg(p), QVariant(),        double(r + 1),          QStringLiteral("Towar %1").arg(p)};
    }
    const QString plik = folder.filePath(QStringLiteral("linie.xls"));
    return writeXls(plik, {s}) ? plik : QString();
}

// The dialog with the sheet open and every field bound to its column.
struct Dialog
{
    explicit Dialog(const QString &plik) : dlg(&wartosci, &params, nullptr)
    {
        vyn::rtl::setFileDialogFunction([plik](const vyn::rtl::FileDialogRequest &) { return plik; });
        dlg.Inicjalizuj();
        dlg.AfterCreate();
        dlg.Arkusz->btFileClick();
        int i = 0;
        for (const char *n : kNaglowki)
            gotowy = dlg.Arkusz->UstawPowiazanie(i++, QLatin1String(n)) && gotowy;
    }
    std::map<QString, QString> wartosci;
    std::map<QString, QString> params;
    TfrPbfImpDlg dlg;
    bool gotowy = true;
};

void BM_ImportPbfSheet(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString plik = arkusz(folder);
    Dialog d(plik);
    if (plik.isEmpty() || !d.gotowy || d.dlg.Arkusz->LiczbaRekordow() != kWiersze) {
        state.SkipWithError("sheet not opened");
        return;
    }
    int wiersze = 0;
    for (auto _ : state) {
        wiersze = d.dlg.Importuj();
        state.PauseTiming();
        wykonajWBazie(QStringLiteral("DELETE FROM PRZYCHODY_BUFOR_IMPORT"));
        state.ResumeTiming();
    }
    state.counters["rows"] = wiersze;
}

// The matching of the sheet's staging lines by P_DOPASUJ_KLUCZE_PRD_JM. With every line matched it
// moves them into the document (the result: lines carried); with `nieznany` the last line's codes
// name no product, so only the statuses are written (the result 0) and nothing is carried.
void dopasowanie(benchmark::State &state, bool nieznany)
{
    QTemporaryDir folder;
    const QString plik = arkusz(folder);
    Dialog d(plik);
    if (plik.isEmpty() || !d.gotowy) {
        state.SkipWithError("sheet not opened");
        return;
    }
    int wynik = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wykonajWBazie(QStringLiteral("DELETE FROM PRZYCHODY_BUFOR WHERE FK_DEW = ") + dokument);
        wykonajWBazie(QStringLiteral("DELETE FROM PRZYCHODY_BUFOR_IMPORT"));
        d.dlg.Importuj();
        if (nieznany)
            wykonajWBazie(QStringLiteral("UPDATE PRZYCHODY_BUFOR_IMPORT SET KOD = 'BRAK', KOD_KRESKOWY = 'BRAK' "
                                         "WHERE LP = %1")
                              .arg(kWiersze));
        state.ResumeTiming();
        TAppMapa we{{QStringLiteral("PI_UZT_ID"), QStringLiteral("1")},
                    {QStringLiteral("PI_SESJA"), QStringLiteral("1")},
                    {QStringLiteral("PI_FK_DEW"), dokument},
                    {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
        TAppMapa wy;
        wynik = AppLog::SPExecute(IDX("SPI_P_DOPASUJ_KLUCZE_PRD_JM"), &we, &wy);
    }
    state.counters["result"] = wynik;
    state.counters["unmatched"] =
        wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR_IMPORT WHERE STATUS <> 1")).toInt();
}

// Matching with the move of all 5,000 lines.
void BM_MatchPbf(benchmark::State &state)
{
    dopasowanie(state, false);
}

// Matching alone: one line unmatched, the statuses of all written.
void BM_MatchPbfOnly(benchmark::State &state)
{
    dopasowanie(state, true);
}

}   // namespace

BENCHMARK(BM_ImportPbfSheet)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->DisplayAggregatesOnly(true);
BENCHMARK(BM_MatchPbf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->DisplayAggregatesOnly(true);
BENCHMARK(BM_MatchPbfOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->DisplayAggregatesOnly(true);

int main(int argc, char **argv)
{
    return UruchomBenchmarkiOkien(argc, argv, przygotuj);
}
