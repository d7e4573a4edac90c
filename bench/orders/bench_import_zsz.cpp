// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet import of order items on a database made from db/: a 2,000-row .xls sheet with
// the six fields bound, checked against 20,000 products (one read each of the products, recipes and
// units) and added to a draft customer order through P_ZSZ_DODAJ in one transaction.
#include "AppDmTestSupport.h"
#include "BenchCalibration.h"
#include "BenchProgram.h"
#include "FileDialog.h"
#include "XlsWriter.h"
#include "uAppData.h"
#include "ufrZszImportDlg.h"
#include "uvynImportArkusza.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Row r of the sheet names product r * 10, so the last row, 1999, needs Z19990. Raising this
// number means raising kProdukty with it.
constexpr int kWiersze = 2000;
constexpr int kProdukty = 20000;
// The order is that of the sheet's columns and also of the fields bound by index in the benchmark.
const QStringList kNaglowki = {"Kod", "Receptura", "Jm", "Ilosc", "Cena", "Termin"};

QString zamowienie;
QString symbol;

void przygotuj()
{
    aplikacjaPoZalogowaniu();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    wykonajWBazie(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                 "INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (NEXT VALUE FOR G_PRD_ID, 'Z' || :I, "
                                 "'Towar ' || :I); I = I + 1; END END")
                      .arg(kProdukty));
    wykonajWBazie(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                       "DATA_WYSTAWIENIA, STATUS) VALUES (9001, 'ZO/B', (SELECT ID FROM DOKUMENTY WHERE KOD = "
                       "'ZO'), 1, 1, 1, 1, CURRENT_DATE, 1)"));
    zamowienie = QStringLiteral("9001");
    // The unit's symbol is read from the database, so the sheet carries one that exists there.
    symbol = wartoscZBazy(QStringLiteral("SELECT SYMBOL FROM JM WHERE ID = 1")).toString();
}

// Writes the headings and 2,000 rows, and returns the path, or an empty text if writing failed.
// The recipe cell is empty, the quantity a number from 1 to 9, the price and the date are texts,
// so the import has to convert those two. Row 1999, for example, holds Z19990 with quantity 2, as
// 1999 % 9 is 1.
QString arkusz(QTemporaryDir &folder)
{
    XlsSheet s{QStringLiteral("Arkusz1"), {QVariantList(kNaglowki.begin(), kNaglowki.end())}};
    for (int r = 0; r < kWiersze; ++r)
        s.rows << QVariantList{
            QStringLiteral("Z%1").arg(r * 10), QVariant(), symbol, double(r % 9 + 1), QStringLiteral("12,5"),
            QStringLiteral("2027-03-15")};
    const QString plik = folder.filePath(QStringLiteral("pozycje.xls"));
    return writeXls(plik, {s}) ? plik : QString();
}

void BM_ImportZszSheet(benchmark::State &state)
{
    // Declared before the dialog, so the directory and its sheet are removed after the dialog is
    // gone.
    QTemporaryDir folder;
    const QString plik = arkusz(folder);
    // Answers the file dialog with the sheet's path; it must be installed before btFileClick(),
    // which would otherwise wait for a user.
    vyn::rtl::setFileDialogFunction([plik](const vyn::rtl::FileDialogRequest &) { return plik; });
    std::map<QString, QString> wartosci;
    std::map<QString, QString> params{{QStringLiteral("DEW_ID"), zamowienie}};
    // The dialog gets the addresses of both maps, so they are declared first and outlive it.
    TfrZszImportDlg dlg(&wartosci, &params, nullptr);
    dlg.Inicjalizuj();
    dlg.AfterCreate();
    dlg.Arkusz->btFileClick();
    bool gotowy = !plik.isEmpty();
    int i = 0;
    // The binding call stands before gotowy in the condition, so the remaining fields are still
    // bound after one has failed.
    for (const QString &n : kNaglowki)
        gotowy = dlg.Arkusz->UstawPowiazanie(i++, n) && gotowy;
    // The heading row is not a record: the sheet has 2,001 rows and 2,000 records.
    if (!gotowy || dlg.Arkusz->LiczbaRekordow() != kWiersze) {
        state.SkipWithError("sheet not opened");
        return;
    }
    int pozycje = 0;
    for (auto _ : state) {
        pozycje = dlg.Importuj(true);
        state.PauseTiming();
        // The clean-up runs untimed and leaves the order empty for the next import. The details go
        // first, as they are found through the items deleted after them.
        wykonajWBazie(QStringLiteral("DELETE FROM ZAMOWIENIA_SZCZEGOLY WHERE FK_DPZ IN (SELECT ID FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW = %1)")
                          .arg(zamowienie));
        wykonajWBazie(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + zamowienie);
        state.ResumeTiming();
    }
    // The number returned by the last import, so an incomplete one is visible in the report.
    state.counters["items"] = pozycje;
}

}   // namespace

BENCHMARK(BM_ImportZszSheet)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->DisplayAggregatesOnly(true);

int main(int argc, char **argv)
{
    return UruchomBenchmarkiOkien(argc, argv, przygotuj);
}
