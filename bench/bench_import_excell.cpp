// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet import's verification of a 5,000-row machine sheet with every lookup column
// filled (every entry already stored), on a database made from db/: the .xls file written by the
// tests' writer, read by the import dialog, then one query per lookup column of every record, one
// insert per record, all rolled back at the end.
#include "AppDmTestSupport.h"
#include "ImportTestSupport.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uImportExcellKolumny.h"
#include "uImportExcellPrzebieg.h"
#include "uMchRejestracja.h"
#include "uvynInterface.h"
#include "XlsWriter.h"
#include "ufrImportExcellDlg.h"
#include "uvynImportArkusza.h"
#include "uvynRejestracjaModulu.h"

#include "FbTransaction.h"
#include "MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kRekordy = 5000;

// Key and the stored entry each lookup column names.
const std::pair<const char *, const char *> kSlowniki[] = {
    {"03_PRODUCENT", "PROD-B"}, {"13_TYP", "Typ B"},          {"15_GRUPA", "Grupa B"},     {"21_LOKALIZACJA", "LOK-B"},
    {"22_LINIA", "LIN-B"},      {"24_WALUTA_WARTOSC", "EUR"}, {"26_WALUTA_CENA_ZAKUPU", "PLN"},
    {"27_SERWISANT", "SERW-B"}, {"28_SPRZEDAWCA", "SPRZ-B"},  {"38_WLASCICIEL", "WLAS-B"},
};

void wykonaj(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    db.execute(tr, sql);
    tr.commit();
}

void przygotuj()
{
    appDM();
    appConst();
    AppData = new TAppData();
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] = QStringLiteral("1");
    AppSql = new TAppSql();
    RejestrujModul(IF, AppIF, MchTabelaRejestracji());
    import_test::zarejestrujLogiki();
    for (const char *kod : {"PROD-B", "SERW-B", "SPRZ-B", "WLAS-B"})
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, ILOSC_KOPII_DOKUMENTOW) VALUES (NEXT VALUE FOR G_KNT_ID, '%1', 1)")
                    .arg(QLatin1String(kod)));
    wykonaj(QStringLiteral("INSERT INTO TYPY_MASZYN (ID, NAZWA) VALUES (NEXT VALUE FOR G_TMS_ID, 'Typ B')"));
    wykonaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (NEXT VALUE FOR G_GMS_ID, 'Grupa B')"));
    wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE_MASZYN (ID, KOD) VALUES (NEXT VALUE FOR G_LMS_ID, 'LOK-B')"));
    wykonaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (NEXT VALUE FOR G_LNE_ID, 'LIN-B')"));
}

// The sheet: a header naming the keys the columns bind ("01_KOD" and the lookup columns), then the
// records, each with its own code and the stored entries.
bool zapiszArkusz(const QString &plik)
{
    XlsSheet arkusz{QStringLiteral("Obiekty"), {}};
    QVariantList naglowek{QStringLiteral("01_KOD")};
    for (const auto &[klucz, wpis] : kSlowniki)
        naglowek << QString::fromLatin1(klucz);
    arkusz.rows << naglowek;
    for (int wiersz = 1; wiersz <= kRekordy; ++wiersz) {
        QVariantList rekord{QStringLiteral("B-%1").arg(wiersz)};
        for (const auto &[klucz, wpis] : kSlowniki)
            rekord << QString::fromLatin1(wpis);
        arkusz.rows << rekord;
    }
    return writeXls(plik, {arkusz});
}

void BM_VerifyMachineSheet(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("obiekty.xls"));
    if (!zapiszArkusz(plik)) {
        state.SkipWithError("the sheet was not written");
        return;
    }
    TvynImportArkusza::UstawWyborPliku([plik](QWidget *) { return plik; });
    int dobre = 0;
    double odczyt = 0;
    for (auto _ : state) {
        QElapsedTimer zegar;
        zegar.start();
        TAppMapa params{{QStringLiteral("TABELA"), QStringLiteral("MASZYNY")}};
        TfrImportExcellDlg okno(nullptr, &params, nullptr);
        okno.Inicjalizuj();
        okno.AfterCreate();
        okno.Arkusz->btFileClick();
        // Each column bound to the key its header names.
        int wiersz = 0;
        for (const auto &[klucz, podpis] : okno.Podpisy) {
            Q_UNUSED(podpis);
            okno.Arkusz->UstawPowiazanie(wiersz++, klucz);
        }
        if (!okno.Arkusz->SprawdzPolaczenia()) {
            state.SkipWithError("the sheet was not read or its columns not bound");
            break;
        }
        odczyt = double(zegar.elapsed());
        dobre = okno.Importuj(false);
    }
    TvynImportArkusza::UstawWyborPliku({});
    state.counters["records"] = kRekordy;
    state.counters["good"] = dobre;
    state.counters["read_ms"] = odczyt; // the dialog's reading and binding of the file
}

} // namespace

BENCHMARK(BM_VerifyMachineSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Messages go to the error stream instead of waiting for a click.
    vyn::rtl::setMessageBoxFunction([](const vyn::rtl::MessageRequest &r) {
        std::fprintf(stderr, "%s\n", qPrintable(r.text));
        return r.defaultAnswer == vyn::rtl::MessageAnswer::None ? vyn::rtl::MessageAnswer::Ok : r.defaultAnswer;
    });
    przygotuj();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
