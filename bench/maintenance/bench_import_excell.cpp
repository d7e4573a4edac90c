// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet import over real .xls files written by the tests' writer and opened as the
// dialog opens them, on a database made from db/: the verification of a 5,000-row machine sheet
// with every lookup column filled (every entry already stored; a value repeated down the sheet is
// looked up once), one insert per record, all rolled back at the end; and the import of 100,000
// rows, committed (each iteration's rows deleted before the next, outside the timing), from a .csv
// file: a .xls sheet holds at most 65,536 rows.
#include "AppDmTestSupport.h"
#include "BenchCalibration.h"
#include "BenchProgram.h"
#include "ImportTestSupport.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uImportExcellKolumny.h"
#include "uImportExcellPrzebieg.h"
#include "uMchRejestracja.h"
#include "uvynInterface.h"
#include "uvynImportArkusza.h"
#include "uvynRejestracjaModulu.h"
#include "XlsWriter.h"

#include "FbTransaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRekordy = 5000;
constexpr int kRekordyImportu = 100000;

// Key and the stored entry each lookup column names.
const std::pair<const char *, const char *> kSlowniki[] = {
    {"03_PRODUCENT", "PROD-B"},       {"13_TYP", "Typ B"},        {"15_GRUPA", "Grupa B"},
    {"21_LOKALIZACJA", "LOK-B"},      {"22_LINIA", "LIN-B"},      {"24_WALUTA_WARTOSC", "EUR"},
    {"26_WALUTA_CENA_ZAKUPU", "PLN"}, {"27_SERWISANT", "SERW-B"}, {"28_SPRZEDAWCA", "SPRZ-B"},
    {"38_WLASCICIEL", "WLAS-B"},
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
    // The rights the import's saves ask: a refusal would wait on its message.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_MSZ_URZ_DDJ UPR_MSZ_URZ_EDC");
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] = QStringLiteral("1");
    AppSql = new TAppSql();
    RejestrujModul(IF, AppIF, MchTabelaRejestracji());
    import_test::zarejestrujLogiki();
    for (const char *kod : {"PROD-B", "SERW-B", "SPRZ-B", "WLAS-B"})
        wykonaj(
            QStringLiteral(
                "INSERT INTO KONTRAHENCI (ID, KOD, ILOSC_KOPII_DOKUMENTOW) VALUES (NEXT VALUE FOR G_KNT_ID, '%1', 1)")
                .arg(QLatin1String(kod)));
    wykonaj(QStringLiteral("INSERT INTO TYPY_MASZYN (ID, NAZWA) VALUES (NEXT VALUE FOR G_TMS_ID, 'Typ B')"));
    wykonaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (NEXT VALUE FOR G_GMS_ID, 'Grupa B')"));
    wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE_MASZYN (ID, KOD) VALUES (NEXT VALUE FOR G_LMS_ID, 'LOK-B')"));
    wykonaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (NEXT VALUE FOR G_LNE_ID, 'LIN-B')"));
}

// The sheet of rows records: the code column, then a column per lookup key naming its entry; a
// .csv file for a name ending so, else .xls.
bool zapiszArkusz(const QString &plik, int rekordy, const char *przedrostek)
{
    XlsSheet arkusz{QStringLiteral("Arkusz1"), {}};
    QVariantList naglowek{QStringLiteral("01_KOD")};
    for (const auto &[klucz, wpis] : kSlowniki)
        naglowek << QLatin1String(klucz);
    arkusz.rows << naglowek;
    for (int r = 0; r < rekordy; ++r) {
        QVariantList wiersz{QStringLiteral("%1-%2").arg(QLatin1String(przedrostek)).arg(r)};
        for (const auto &[klucz, wpis] : kSlowniki)
            wiersz << QString::fromUtf8(wpis);
        arkusz.rows << wiersz;
    }
    if (!plik.endsWith(QStringLiteral(".csv")))
        return writeXls(plik, {arkusz});
    QFile csv(plik);
    if (!csv.open(QIODevice::WriteOnly))
        return false;
    for (const QVariantList &wiersz : std::as_const(arkusz.rows)) {
        QStringList komorki;
        for (const QVariant &v : wiersz)
            komorki << v.toString();
        csv.write((komorki.join(u';') + u'\n').toUtf8());
    }
    return csv.flush();
}

// The run over the sheet of the file, read through the dialog's sheet side.
class Przebieg
{
public:
    Przebieg(const QString &plik, bool import)
        : m_arkusz(&m_rodzic, QStringLiteral("profile_bench.ini"), {{QStringLiteral("01_KOD"), QStringLiteral("Kod")}})
    {
        m_otwarty = m_arkusz.ConnectToExcel(plik);
        // Every column of the sheet is named after the key it binds.
        m_mapa[QStringLiteral("01_KOD")] = QStringLiteral("01_KOD");
        for (const auto &[klucz, wpis] : kSlowniki)
            m_mapa[QLatin1String(klucz)] = QLatin1String(klucz);
        m_w.cel = CelImportu(QStringLiteral("MASZYNY"));
        m_w.import = import;
        m_w.rekordy = m_arkusz.LiczbaRekordow();
        m_w.mapa = &m_mapa;
        m_w.wartosc = [this](int wiersz, const QString &kolumna) { return m_arkusz.Wartosc(wiersz, kolumna); };
        m_w.przycinaj = [] { return true; };
        m_w.log = [](const QString &) {};
    }
    bool otwarty() const { return m_otwarty && m_w.rekordy > 0; }
    int rekordy() const { return m_w.rekordy; }
    int uruchom() { return UruchomImport(m_w); }

private:
    QWidget m_rodzic;
    TvynImportArkusza m_arkusz;
    std::map<QString, QString> m_mapa;
    TWejscieImportu m_w;
    bool m_otwarty = false;
};

QTemporaryDir &folder()
{
    static QTemporaryDir f;
    return f;
}

// The run over a sheet written for the benchmark; null (the benchmark skipped) when it cannot.
std::unique_ptr<Przebieg> przebieg(benchmark::State &state, const char *nazwa, int rekordy, const char *przedrostek,
                                   bool import)
{
    const QString plik = folder().filePath(QLatin1String(nazwa));
    if (!zapiszArkusz(plik, rekordy, przedrostek)) {
        state.SkipWithError("sheet not written");
        return nullptr;
    }
    auto p = std::make_unique<Przebieg>(plik, import);
    if (!p->otwarty()) {
        state.SkipWithError("sheet not opened");
        return nullptr;
    }
    return p;
}

void BM_VerifyMachineSheet(benchmark::State &state)
{
    const std::unique_ptr<Przebieg> p = przebieg(state, "weryfikacja.xls", kRekordy, "B", false);
    if (!p)
        return;
    int dobre = 0;
    for (auto _ : state)
        dobre = p->uruchom();
    state.counters["records"] = p->rekordy();
    state.counters["good"] = dobre;
}

void BM_ImportMachineSheet(benchmark::State &state)
{
    const std::unique_ptr<Przebieg> p = przebieg(state, "import.csv", kRekordyImportu, "I", true);
    if (!p)
        return;
    int dobre = 0;
    for (auto _ : state) {
        dobre = p->uruchom();
        state.PauseTiming();
        wykonaj(QStringLiteral("DELETE FROM HISTORIA"));
        wykonaj(QStringLiteral("DELETE FROM MASZYNY WHERE KOD STARTING WITH 'I-'"));
        state.ResumeTiming();
    }
    state.counters["records"] = p->rekordy();
    state.counters["imported"] = dobre;
}

}   // namespace

BENCHMARK(BM_VerifyMachineSheet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportMachineSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return UruchomBenchmarkiOkien(argc, argv, przygotuj);
}
