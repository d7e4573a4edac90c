// SPDX-License-Identifier: GPL-3.0-or-later
// The orders' exchange with the data collectors over a real SQLite collector file: an order of 2,000
// open items sent (its document script written into the file), and 10,000 rows of 20 devices imported
// for one order (check values, device look-ups and registrations, the inserts in one transaction, the
// deletions from the file and the removal script).
#include "AppDmTestSupport.h"
#include "BenchCalibration.h"
#include "BenchProgram.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppKolektor.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uOrdRejestracja.h"
#include "uOrdSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRejestracjaModulu.h"
#include "uvynSqLite.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPozycje = 2000;
// Serves both as the loop bound in wierszeKolektora() and as the row count BM_CollectorImport
// expects, so one change here keeps the two in step.
constexpr int kWiersze = 10000;
// The device number is i % 20: rows 1 to 19 give 1 to 19, row 20 gives 0, so the 10,000 rows fall
// evenly, 500 to a device.
constexpr int kUrzadzenia = 20;
// Sending and importing work on separate orders, so the status each benchmark sets does not
// disturb the other. The ids are text because they are pasted into SQL; Operacja() gets them
// through toInt().
const QString kZamowienie = QStringLiteral("9101");
const QString kImportowane = QStringLiteral("9102");

// Stand-ins of the logic the import saves through; the bench measures the import, not the rights.
struct LogRjsBench : TLog
{
    LogRjsBench() : TLog(IDX("MI_RJS")) { UstawPrawa(BezPrawa); }
    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_RJS_ID")); }
};

struct LogDewBench : TLog
{
    LogDewBench() : TLog(IDX("MI_DEW")) { UstawPrawa(BezPrawa); }
};

QTemporaryDir *folder = nullptr;
// Path of the collector file. It is set once by przygotuj() and read by each sqlite() call, so no
// statement can be run on the file before that.
QString plik;

// Runs one SQL text on the collector file by way of the action registered under the given name,
// with the statement and the file's path passed as parameters. The action must already be
// registered with ActReg(). A result that is not a number comes back as 0.
int sqlite(const char *akcja, const QString &sql)
{
    TvynParametry p(QStringLiteral("SQLITE:ZAPYTANIE"), sql);
    p.Ins(QStringLiteral("SQLITE:DB_NAME"), plik);
    return IF->Exe(QString::fromLatin1(akcja), &p).toInt();
}

// Builds what both benchmarks share. The order matters: the SQLite actions and the file's path
// have to be in place before the first sqlite() call creates the tables, and the product has to
// exist before the items that look it up.
void przygotuj()
{
    aplikacjaPoZalogowaniu();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    RejestrujModul(IF, AppIF, OrdTabelaRejestracji());
    // Static because the logic objects are handed over by address and are used long after this
    // function has returned.
    static LogDewBench dew;
    static LogRjsBench rjs;
    AppIF->Logs.InsOvr(IDX("MI_DEW"), &dew);
    AppIF->Logs.InsOvr(IDX("MI_RJS"), &rjs);
    // The three actions are registered by address too, so they need the same lifetime as the logic
    // objects above.
    static TvynSqLiteInsert wstaw;
    static TvynSqLiteDelete usun;
    static TvynSqLiteSelectRecordSet wybierz;
    IF->ActReg(QStringLiteral("SQLITE_INSERT"), &wstaw);
    IF->ActReg(QStringLiteral("SQLITE_DELETE"), &usun);
    IF->ActReg(QStringLiteral("SQLITE_SELECT_RECORDSET"), &wybierz);
    IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));

    // QTemporaryDir deletes its directory when destroyed; as a static it keeps the collector file
    // in place for the whole run and removes it at exit.
    static QTemporaryDir katalog;
    folder = &katalog;
    plik = katalog.filePath(QStringLiteral("kolektor.db"));
    // An empty file is a valid empty SQLite database, so creating it is enough for the CREATE
    // TABLE statements that follow.
    QFile f(plik);
    if (f.open(QIODevice::WriteOnly))
        f.close();
    // The 20 columns of DOKUMENTY_POZYCJE_KOLEKTOR are filled by position in wierszeKolektora(),
    // whose INSERT names no columns. Adding or moving a column here means changing the value list
    // there as well.
    sqlite("SQLITE_INSERT",
           QStringLiteral(
               "CREATE TABLE DANE (ZAPYTANIE TEXT, FK_DEW INTEGER);"
               "CREATE TABLE DOKUMENTY_POZYCJE_KOLEKTOR (ID INTEGER PRIMARY KEY, FK_DEW INTEGER, ILOSC NUMERIC, "
               "ILOSC_JM NUMERIC, FK_MGZ INTEGER, FK_PRD INTEGER, PRD_KOD_KRESKOWY TEXT, FK_UZT INTEGER, "
               "LOKALIZACJA TEXT, PARTIA TEXT, TYP_OPERACJI TEXT, PRD_KOD TEXT, DATA_WPISU TEXT, "
               "FK_MGZ_DOCELOWY INTEGER, LOKALIZACJA_DOCELOWA TEXT, GUID TEXT, NAZWA TEXT, APP_GUID TEXT, "
               "APP_NAZWA TEXT, SUMA_KONTROLNA TEXT);"));
    AppDM->BazyIni->WriteString(AppDM->GetDBAliasName(), QStringLiteral("kolektor_db"), plik);

    for (const QString &id : {kZamowienie, kImportowane})
        wykonajWBazie(
            QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                           "DATA_WYSTAWIENIA, STATUS) VALUES (%1, 'ZD/%1', (SELECT ID FROM DOKUMENTY WHERE KOD "
                           "= 'ZD'), 1, 1, 1, 1, CURRENT_DATE, 1)")
                .arg(id));
    // The items below find this product with SELECT MAX(ID), so it must be the last one inserted.
    // All 2,000 items share it, although their PRD_KOD texts differ.
    wykonajWBazie(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (NEXT VALUE FOR G_PRD_ID, 'KOLB')"));
    wykonajWBazie(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "ILOSC_ZAMOWIONA, CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD) VALUES (NEXT VALUE FOR G_DPZ_ID, "
                       "%2, (SELECT MAX(ID) FROM PRODUKTY), 1, 'P' || :I, 5, 5, 5, 10, 'SZT', 'SZT'); "
                       "I = I + 1; END END")
            .arg(kPozycje)
            .arg(kZamowienie));
}

// The 10,000 rows of the order on 20 devices, each with its check value.
QString wierszeKolektora(int przebieg)
{
    // One explicit transaction round all the inserts; without it SQLite would commit each of the
    // 10,000 rows separately.
    QString s = QStringLiteral("BEGIN;");
    for (int i = 1; i <= kWiersze; ++i) {
        // For run 1, row 45 gets APPB1-5, as 45 % 20 is 5.
        const QString app = QStringLiteral("APPB%1-%2").arg(przebieg).arg(i % kUrzadzenia);
        // The row's values in the table's column order, the last left empty in the place of
        // SUMA_KONTROLNA, which is being worked out from them. A literal changed in the INSERT
        // below must be changed here too, or the check value no longer belongs to the stored row.
        const std::vector<QString> w = {QString::number(i),
                                        kImportowane,
                                        QStringLiteral("2"),
                                        QStringLiteral("2"),
                                        QStringLiteral("1"),
                                        QStringLiteral("0"),
                                        QString(),
                                        QStringLiteral("1"),
                                        QStringLiteral("L1"),
                                        QStringLiteral("B1"),
                                        QStringLiteral("PRZYJECIE"),
                                        QStringLiteral("P%1").arg(i),
                                        QStringLiteral("2013-06-17 08:05:00"),
                                        QStringLiteral("0"),
                                        QString(),
                                        QStringLiteral("G"),
                                        QStringLiteral("N"),
                                        app,
                                        app,
                                        QString()};
        // The four texts go into one arg() call, which replaces the markers in a single pass, so a
        // percent sign inside a value is not taken for a marker.
        s += QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_KOLEKTOR VALUES (%1, %2, 2, 2, 1, 0, '', 1, 'L1', 'B1', "
                            "'PRZYJECIE', 'P%1', '2013-06-17 08:05:00', 0, '', 'G', 'N', '%3', '%3', '%4');")
                 .arg(w[0], kImportowane, app, AppKolektor::SumaKontrolna(w));
    }
    return s + QStringLiteral("COMMIT;");
}

void BM_CollectorSendOrder(benchmark::State &state)
{
    TLog *zew = AppIF->Logs.Val(IDX("MI_ZEW"));
    int wynik = 0;
    for (auto _ : state) {
        // The order's status and the DANE table are put back untimed, so each send starts from the
        // same state.
        state.PauseTiming();
        wykonajWBazie(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_KOLEKTOR_STATUS = 0 WHERE ID = ")
                      + kZamowienie);
        sqlite("SQLITE_DELETE", QStringLiteral("DELETE FROM DANE"));
        state.ResumeTiming();
        TAppMapa p{{QStringLiteral("TYP_DOKUMENTU"), QStringLiteral("PRZYJECIE")}}, w;
        wynik = zew->Operacja(sloty::zew::kWyslijDoKolektora, &p, nullptr, kZamowienie.toInt(), &w);
    }
    if (wynik <= 0)
        state.SkipWithError("order not sent");
}

void BM_CollectorImport(benchmark::State &state)
{
    TLog *zew = AppIF->Logs.Val(IDX("MI_ZEW"));
    int wynik = 0;
    int przebieg = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wykonajWBazie(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_KOLEKTOR_STATUS = 1 WHERE ID = ")
                      + kImportowane);
        // Rows left by an earlier repetition would add to the final count, 20,000 instead of
        // 10,000 after the second one.
        wykonajWBazie(QStringLiteral("DELETE FROM DOKUMENTY_KOLEKTOR WHERE FK_DEW = ") + kImportowane);
        sqlite("SQLITE_DELETE", QStringLiteral("DELETE FROM DANE"));
        // The script is built and written while the clock is stopped. Its ids 1 to 10,000 are
        // primary keys and recur on each run, so it relies on the previous import having removed
        // its rows from the file.
        sqlite("SQLITE_INSERT", wierszeKolektora(++przebieg));
        state.ResumeTiming();
        TAppMapa p, w;
        wynik = zew->Operacja(sloty::zew::kImportujZKolektora, &p, nullptr, kImportowane.toInt(), &w);
    }
    // The operation's result alone is not enough: the rows are also counted in the database, and a
    // shortfall marks the run as failed instead of reporting a time.
    if (wynik != 1
        || wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_KOLEKTOR WHERE FK_DEW = ") + kImportowane)
                .toInt()
            != kWiersze)
        state.SkipWithError("rows not imported");
}

}   // namespace

// With one iteration a repetition, each sample is one whole send; the console shows just the
// statistics over the five samples.
BENCHMARK(BM_CollectorSendOrder)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_CollectorImport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);

int main(int argc, char **argv)
{
    return UruchomBenchmarkiOkien(argc, argv, przygotuj);
}
