// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet import dialog and its run on a database made from db/main: sheets written by the
// test's .xls writer, the dialog offscreen, the outcome read through a connection of the test's own.

#include "db/SequenceBehindRows.h"
#include "ImportTestSupport.h"
#include "FileDialog.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "LogikaTestSupport.h"
#include "XlsWriter.h"
#include "uImportExcellKolumny.h"
#include "uImportExcellPrzebieg.h"
#include "uvynDbTech.h"
#include "uvynImportArkusza.h"
#include "uvynTable.h"
#include "ufrImportExcellDlg.h"
#include "CzekanieProba.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

namespace {

using logika_test::ile;
using logika_test::wartosc;
using logika_test::wykonaj;

// Feeds generated sheets through the import dialog and its run, then compares the log, the message
// boxes and the tables. Usually the fixture writes an .xls file, lets the file dialog answer with
// its path, binds columns whose headers look like the column keys, and calls Importuj, with false
// to verify or true to import. That call gives the number of good records, 0 for an import with a
// refused record, or -1 when the code column is unbound. The tests share one database, so they use
// code prefixes of their own, and some put back rows they changed.
void aplikacja()
{
    logika_test::aplikacja();
    // Id of the contractor that stands for "unspecified". Records with an empty producer or
    // supplier are later expected to point to it, as MD-4 and PP-1 do.
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] = QStringLiteral("1");
    // Comes after the application's set-up because it fills AppIF. Identifiers that already have a
    // logic object are left as they are, so a repeated call adds nothing.
    import_test::zarejestrujLogiki();
}

// Gives NULL a text of its own, so that a column holding NULL and one holding an empty string do
// not compare as equal.
QString tekst(const QString &sql)
{
    const QVariant v = wartosc(sql);
    return v.isNull() ? QStringLiteral("<NULL>") : v.toString();
}

// Holds one dialog at a time. Each otworz or importuj replaces m_dialog, so a reference returned
// earlier is dead after the next call, and log() reads the newest dialog.
class ImportExcell : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    // Each opening answers its own file; the test program's default comes back after the test.
    void SetUp() override
    {
        // Setting a function returns the one before it. An empty function is therefore set just to
        // obtain the current one, which is put back at once and kept for TearDown.
        m_poprzedni = vyn::rtl::setFileDialogFunction({});
        vyn::rtl::setFileDialogFunction(m_poprzedni);
    }
    void TearDown() override { vyn::rtl::setFileDialogFunction(std::move(m_poprzedni)); }
    vyn::rtl::FileDialogFunction m_poprzedni;

    // The dialog for the target with the sheets written and opened; params beyond "TABELA" as given.
    TfrImportExcellDlg &otworz(const QString &tabela, const QList<XlsSheet> &arkusze, TAppMapa params = {})
    {
        // Set after the caller's parameters, so the table argument wins over a "TABELA" among
        // them.
        params[QStringLiteral("TABELA")] = tabela;
        m_params = params;
        m_dialog = std::make_unique<TfrImportExcellDlg>(nullptr, &m_params, nullptr);
        m_dialog->Inicjalizuj();
        m_dialog->AfterCreate();
        // The counter goes up before use: import1.xls, import2.xls and so on. A second dialog in
        // the same test thus reads its own sheet and not the first one's.
        const QString plik = m_dir.filePath(QStringLiteral("import%1.xls").arg(++m_pliki));
        EXPECT_TRUE(writeXls(plik, arkusze));
        // The path is captured by value because the function stays installed after this method has
        // returned.
        vyn::rtl::setFileDialogFunction([plik](const vyn::rtl::FileDialogRequest &) { return plik; });
        m_dialog->Arkusz->btFileClick();
        return *m_dialog;
    }
    // One sheet whose header names the keys it binds: "01_KOD" for the code column, and so on.
    TfrImportExcellDlg &importuj(const QString &tabela, const QList<QVariantList> &wiersze, TAppMapa params = {})
    {
        TfrImportExcellDlg &d = otworz(tabela, {{QStringLiteral("Arkusz1"), wiersze}}, std::move(params));
        // The first row is the header. For a sheet without rows, value(0) gives an empty list and
        // nothing is bound.
        powiaz(wiersze.value(0));
        return d;
    }
    // Binds by walking the dialog's captions in key order while counting rows, since row n of the
    // binding list belongs to the n-th key. Headers that match no key stay unbound, which lets a
    // test open a sheet with plain captions and bind them itself.
    void powiaz(const QVariantList &naglowki)
    {
        int wiersz = 0;
        for (const auto &[klucz, podpis] : m_dialog->Podpisy) {
            Q_UNUSED(podpis);
            for (const QVariant &n : naglowki)
                if (klucz.endsWith(n.toString().mid(2)) && klucz.left(2) == n.toString().left(2))
                    m_dialog->Arkusz->UstawPowiazanie(wiersz, n.toString());
            // Counted for keys without a header too. Skipping them would shift each later binding
            // to the wrong row.
            ++wiersz;
        }
    }
    QStringList log() const { return m_dialog->meLog->toPlainText().split(u'\n'); }
    // The box an all-or-nothing run shows when some of its records are refused.
    void oczekujOdmowy(int bledne, int wszystkie)
    {
        // To be called before the import that will be refused. The refused count comes first: (2,
        // 8) expects "ponieważ 2 z 8 rekordów".
        m_komunikaty.expect(
            QStringLiteral("Import nie został wykonany, ponieważ %1 z %2 rekordów").arg(bledne).arg(wszystkie));
    }

    // The dialog is given this map's address. Declared before m_dialog, the map is destroyed after
    // it.
    TAppMapa m_params;
    std::unique_ptr<TfrImportExcellDlg> m_dialog;
    QTemporaryDir m_dir;
    int m_pliki = 0;
    MessageRecorder m_komunikaty{MessageRecorder::Expecting};
};

// ---- the dialog ---------------------------------------------------------------------------------

TEST_F(ImportExcell, TheDialogBuildsTheTargetsColumns)
{
    // The first sheet has a header and no record, the second a header and one record, to show that
    // the buttons depend on there being records.
    TfrImportExcellDlg &d = otworz("PRACOWNICY", {{"Pusty", {{"Kod", "Imię"}}}, {"Dane", {{"Kod"}, {"P1"}}}});
    EXPECT_EQ(d.height(), 700);
    EXPECT_FALSE(d.sbSprawdz->isHidden());
    EXPECT_TRUE(d.sbSprawdz->isDefault());
    EXPECT_EQ(d.sbSprawdz->text(), "Sprawdz poprawność");
    EXPECT_EQ(d.btZatwierdz->text(), "Importuj");
    EXPECT_EQ(d.btAnuluj->text(), "Zamknij");
    EXPECT_TRUE(d.ckTrim->isChecked());
    ASSERT_EQ(d.Arkusz->LiczbaWierszyPowiazan(), 15);
    // The captions are ordered by key and the keys start with their number, so the first and last
    // entries are the first and last columns of the target.
    EXPECT_EQ(d.Podpisy.begin()->second, "Kod (35 znaków)");
    EXPECT_EQ(d.Podpisy.rbegin()->second, "Uwagi  (500 znaków)");
    // The first sheet holds headers only.
    EXPECT_FALSE(d.btZatwierdz->isEnabled());
    EXPECT_FALSE(d.sbSprawdz->isEnabled());
    d.Arkusz->UstawPowiazanie(0, "Kod");
    d.Arkusz->cbArkusz->setCurrentIndex(1);
    // The combo box's handler is called by hand once the index is set. Choosing another sheet
    // drops the bindings: row 0 is empty afterwards although both sheets have a "Kod" header.
    d.Arkusz->cbArkuszSelect();
    EXPECT_TRUE(d.btZatwierdz->isEnabled());
    EXPECT_TRUE(d.sbSprawdz->isEnabled());
    EXPECT_EQ(d.Arkusz->Powiazanie(0), "");

    // Other targets: their column counts; any other table gives none.
    for (const auto &[tabela, kolumny] :
         {std::pair{"MASZYNY", 34}, {"PRODUKTY", 13}, {"KONTRAHENCI", 11}, {"INNA", 0}}) {
        TAppMapa params{{"TABELA", tabela}};
        TfrImportExcellDlg inny(nullptr, &params, nullptr);
        // The constructor alone fills the captions, so the dialog need not be initialised or
        // shown. An unknown table gives an empty map and no error.
        EXPECT_EQ(int(inny.Podpisy.size()), kolumny) << tabela;
    }
}

TEST_F(ImportExcell, AMachineProfileBindsOnlySharedKeysOfContractors)
{
    // Both targets open the same sheet, so all three headers are available to each and only the
    // keys decide what the profile may bind.
    const QList<XlsSheet> arkusz{{"A", {{"Kod", "Nazwa", "Opis"}, {"X", "Y", "Z"}}}};
    TfrImportExcellDlg &m = otworz("MASZYNY", arkusz);
    m.Arkusz->UstawPowiazanie(0, "Kod");
    m.Arkusz->UstawPowiazanie(1, "Nazwa");
    m.Arkusz->UstawPowiazanie(3, "Opis");   // 04_OPIS: contractors have no such key
    m.Arkusz->edProfil->setText("Obiekty");
    m.Arkusz->sbZapiszClick();

    // This call destroys m, so the profile can only come from where sbZapiszClick stored it. Row 3
    // is 04_OPIS for machines but 04_ADRES for contractors; matching by row or by number alone
    // would bind "Opis" to the address.
    TfrImportExcellDlg &k = otworz("KONTRAHENCI", arkusz);
    k.Arkusz->cbProfil->setCurrentIndex(k.Arkusz->cbProfil->findText("Obiekty"));
    QStringList powiazane;
    for (int r = 0; r < k.Arkusz->LiczbaWierszyPowiazan(); ++r)
        if (!k.Arkusz->Powiazanie(r).isEmpty())
            powiazane << k.Arkusz->Powiazanie(r);
    EXPECT_EQ(powiazane, QStringList({"Kod", "Nazwa"}));
}

// ---- the run --------------------------------------------------------------------------------------

TEST_F(ImportExcell, WithoutTheCodeBoundNothingRuns)
{
    TfrImportExcellDlg &d = otworz("KONTRAHENCI", {{"A", {{"Kod", "Nazwa"}, {"K-0", "n"}}}});
    // Text left from before shows whether the log was touched: a run that does not start must not
    // clear it.
    d.meLog->setPlainText("poprzedni");
    d.Arkusz->UstawPowiazanie(1, "Nazwa");
    // -1 means that the run did not start, which differs from 0, a run that stored nothing.
    EXPECT_EQ(d.Importuj(true), -1);
    EXPECT_EQ(m_komunikaty.lastText(), "Do przeprowadzenia importu wymagane jest skojarzenie dla kolumny 'Kod'.");
    EXPECT_EQ(d.meLog->toPlainText(), "poprzedni");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM KONTRAHENCI WHERE KOD = 'K-0'"), 0);
}

TEST_F(ImportExcell, ARepeatedCodeIsRefusedAndVerificationStoresNothing)
{
    // R-1 occurs twice in the sheet and not yet in the table, so the second one can only be
    // refused by counting the codes of the run itself.
    const QList<QVariantList> wiersze{{"01_KOD", "02_NAZWA", "03_PRODUCENT", "13_TYP"},
                                      {"R-1", "Tokarka", "PROD-R", "Typ R"},
                                      {"R-1", "Druga", "PROD-R", "Typ R"},
                                      {"R-3", "Trzecia", QVariant(), QVariant()}};
    // Row counts of the objects, of two dictionaries the sheet would add to and of the history.
    // Comparing all four shows that neither records nor side entries were left behind.
    const auto liczby = [] {
        return QList<int>{ile("SELECT COUNT(*) FROM MASZYNY"), ile("SELECT COUNT(*) FROM KONTRAHENCI"),
                          ile("SELECT COUNT(*) FROM TYPY_MASZYN"), ile("SELECT COUNT(*) FROM HISTORIA")};
    };
    const QList<int> przed = liczby();
    TfrImportExcellDlg &d = importuj("MASZYNY", wiersze);
    // Two of three records are correct. In the error list the row is that of the sheet, counted
    // with its header: record 2 is row 3.
    EXPECT_EQ(d.Importuj(false), 2);
    EXPECT_EQ(
        log(),
        QStringList(
            {"WERYFIKACJA 3 REKORDÓW", "Rekord nr 1 - R-1:  OK.",
             "Rekord nr 2 - R-1: Pusty kod obiektu lub obiekt o takim kodzie już istnieje w bazie. "   // NOLINT(bugprone-suspicious-missing-comma): one line written over two
             "Rekord NIE ZOSTANIE ZAIMPORTOWANY!",
             "Rekord nr 3 - R-3:  OK.", "BŁĘDY (wiersz arkusza, kolumna, przyczyna):",
             "Wiersz 3, kolumna '01_KOD': Pusty kod obiektu lub obiekt o takim kodzie już istnieje w bazie.",
             "KONIEC WERYFIKACJI. Poprawnych 2 z 3 rekordów."}));
    EXPECT_EQ(liczby(), przed);
    EXPECT_EQ(d.lcgKonfiguracja->itemIndex(), 1);

    // The import is all or nothing: a refused record keeps every record and entry out.
    m_komunikaty.clear();
    // The same dialog runs again, and R-1 and R-3 are still "OK.", so the verification has not
    // used up their codes. The result is 0 although two records were good.
    EXPECT_EQ(d.Importuj(true), 0);
    EXPECT_EQ(
        log(),
        QStringList(
            {"IMPORT 3 REKORDÓW", "Rekord nr 1 - R-1:  OK.",
             "Rekord nr 2 - R-1: Pusty kod obiektu lub obiekt o takim kodzie już istnieje w bazie. "   // NOLINT(bugprone-suspicious-missing-comma): one line written over two
             "Rekord NIE ZOSTAŁ ZAIMPORTOWANY!",
             "Rekord nr 3 - R-3:  OK.", "BŁĘDY (wiersz arkusza, kolumna, przyczyna):",
             "Wiersz 3, kolumna '01_KOD': Pusty kod obiektu lub obiekt o takim kodzie już istnieje w bazie.",
             "KONIEC IMPORTU. Nie zaimportowano żadnego rekordu: błędnych 1 z 3 rekordów."}));
    EXPECT_EQ(liczby(), przed);
    EXPECT_EQ(m_komunikaty.texts(),
              QStringList{
                  "Import nie został wykonany, ponieważ 1 z 3 rekordów zawiera błędy. Nie zapisano żadnego rekordu ani "
                  "wpisu słownika. Lista błędów (wiersz, kolumna, przyczyna) jest na zakładce „Wyniki”."});

    // The header, R-1 and R-3, without the repeated row. The call replaces the dialog, so d must
    // not be used from here on.
    TfrImportExcellDlg &e = importuj("MASZYNY", {wiersze.at(0), wiersze.at(1), wiersze.at(3)});
    EXPECT_EQ(e.Importuj(true), 2);
    EXPECT_EQ(log().first(), "IMPORT 2 REKORDÓW");
    EXPECT_EQ(log().at(1), "Rekord nr 1 - R-1:  Rekord zaimportowany.");
    EXPECT_EQ(log().last(), "KONIEC IMPORTU. Zaimportowano 2 z 2 rekordów.");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM MASZYNY WHERE KOD IN ('R-1', 'R-3')"), 2);
    EXPECT_EQ(tekst("SELECT NAZWA FROM MASZYNY WHERE KOD = 'R-1'"), "Tokarka");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM KONTRAHENCI WHERE KOD = 'PROD-R'"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM TYPY_MASZYN WHERE NAZWA = 'Typ R'"), 1);
    // The table records are back on the main back-end.
    for (const char *id : {"MI_MSZ", "MI_KNT", "MI_TMS", "MI_WLT"})
        EXPECT_EQ(AppIF->Tables.Val(AppIF->IConst(QLatin1String(id)))->getDbT(), AppDM->DbT) << id;
}

// Verification and import run behind the wait window, which says which of the two runs and goes
// again when the run ends.
TEST_F(ImportExcell, TheWaitWindowSaysWhatRuns)
{
    TfrImportExcellDlg &d = importuj("MASZYNY", {{"01_KOD", "02_NAZWA"}, {"W-1", "Wiertarka"}});
    // Created before both runs, since it collects the wait window's texts. Their order in the
    // comparison is the order of the runs.
    const CzekanieProba czekanie;
    EXPECT_EQ(d.Importuj(false), 1);
    EXPECT_FALSE(AppIF->frWait->isVisible());
    EXPECT_EQ(d.Importuj(true), 1);
    EXPECT_FALSE(AppIF->frWait->isVisible());
    EXPECT_EQ(
        czekanie.teksty(),
        (QStringList{QStringLiteral(" · WERYFIKACJA REKORDÓW... · "), QStringLiteral(" · IMPORT REKORDÓW... · ")}));
}

TEST_F(ImportExcell, TooLongTextsAreCutOrRefused)
{
    // A code of 40 characters into its 35-character column; the address after it is too long as well.
    struct Przypadek
    {
        bool trim;
        bool import;
        int wynik;
        // End of the record's log line, after its code. Without trimming only 01_KOD is named
        // although the address is too long as well: the first refusal ends the record's checks.
        const char *uwagi;
    } przypadki[] = {
        {true, true, 1,
         " Tekst w polu 01_KOD został przycięty. Tekst w polu 04_ADRES został przycięty. Rekord zaimportowany."},
        {true, false, 1, " Tekst w polu 01_KOD zostanie przycięty. Tekst w polu 04_ADRES zostanie przycięty."},
        {false, true, 0, " Tekst w polu '01_KOD' jest zbyt długi. Rekord NIE ZOSTAŁ ZAIMPORTOWANY!"},
        {false, false, 0, " Tekst w polu '01_KOD' jest zbyt długi. Rekord NIE ZOSTANIE ZAIMPORTOWANY!"},
    };
    int n = 0;
    for (const Przypadek &p : przypadki) {
        // The case number stands at the front of the code, so the four codes would still differ
        // after a cut to 35 characters.
        const QString kod = QStringLiteral("DL-%1-").arg(++n).leftJustified(40, u'x');
        TfrImportExcellDlg &d = importuj("KONTRAHENCI", {{"01_KOD", "04_ADRES"}, {kod, QString(60, u'a')}});
        d.ckTrim->setChecked(p.trim);
        // Only an import that refuses records shows the box; a verification with the same fault in
        // its data reports it in the log alone.
        if (p.import && p.wynik == 0)
            oczekujOdmowy(1, 1);
        EXPECT_EQ(d.Importuj(p.import), p.wynik);
        EXPECT_EQ(log().at(1),
                  QStringLiteral("Rekord nr 1 - ") + kod + QStringLiteral(": ") + QString::fromUtf8(p.uwagi));
    }
    // Only the import with trimming stored its record, cut to the columns.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM KONTRAHENCI WHERE KOD STARTING WITH 'DL-'"), 1);
    // "DL-1-" has 5 characters, so the stored code is that prefix with 30 of the 35 filling
    // characters. The address is cut from 60 to 50.
    EXPECT_EQ(tekst("SELECT KOD FROM KONTRAHENCI WHERE KOD STARTING WITH 'DL-'"),
              QStringLiteral("DL-1-").leftJustified(35, u'x'));
    EXPECT_EQ(tekst("SELECT ADRES FROM KONTRAHENCI WHERE KOD STARTING WITH 'DL-'"), QString(50, u'a'));
}

// ---- machines ------------------------------------------------------------------------------------

TEST_F(ImportExcell, MachineKindsYearsAndBarcodes)
{
    // An object stored beforehand holds the barcode of MK-8, so that this refusal comes from the
    // table and not from a record of the same run.
    logika_test::obiekt("KK-STARY");
    wykonaj("UPDATE MASZYNY SET KOD_KRESKOWY = '5900001' WHERE KOD = 'KK-STARY'");
    // The kinds are written with blanks around them, in mixed case and, for NARZEDZIE, without the
    // Polish letter; they must still be recognised. An empty kind gives 0, as "Maszyna" does.
    const QList<QVariantList> wiersze{
        {"01_KOD", "16_RODZAJ", "12_ROK_PRODUKCJI", "19_KOD_KRESKOWY"},
        {"MK-1", "  osprzęt ", QVariant(), QVariant()},
        {"MK-2", "Maszyna", "2015-06-01", QVariant()},
        {"MK-3", "NARZEDZIE", QVariant(), QVariant()},
        {"MK-4", "budynek", QVariant(), QVariant()},
        {"MK-5", "inny", QVariant(), QVariant()},
        {"MK-6", QVariant(), QVariant(), QVariant()},
        {"MK-7", QVariant(), "2015", QVariant()},
        {"MK-8", QVariant(), QVariant(), "5900001"},
    };
    TfrImportExcellDlg &d = importuj("MASZYNY", wiersze);
    oczekujOdmowy(2, 8);
    EXPECT_EQ(d.Importuj(true), 0);
    EXPECT_EQ(log().at(7), "Rekord nr 7 - MK-7: Nieprawidłowy rok produkcji. Rekord NIE ZOSTAŁ ZAIMPORTOWANY!");
    EXPECT_EQ(log().at(8),
              "Rekord nr 8 - MK-8: Pusty kod kreskowy obiektu lub obiekt o takim kodzie kreskowym już istnieje "
              "w bazie. Rekord NIE ZOSTAŁ ZAIMPORTOWANY!");
    EXPECT_EQ(log().at(10), "Wiersz 8, kolumna '12_ROK_PRODUKCJI': Nieprawidłowy rok produkcji.");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM MASZYNY WHERE KOD STARTING WITH 'MK-'"), 0);
    // The header and the six good records; the two refused rows are left out.
    EXPECT_EQ(importuj("MASZYNY", wiersze.mid(0, 7)).Importuj(true), 6);
    for (const auto &[kod, rodzaj] :
         {std::pair{"MK-1", 1}, {"MK-2", 0}, {"MK-3", 2}, {"MK-4", 3}, {"MK-5", 4}, {"MK-6", 0}})
        EXPECT_EQ(ile(QStringLiteral("SELECT RODZAJ FROM MASZYNY WHERE KOD = '%1'").arg(QLatin1String(kod))), rodzaj)
            << kod;
    // The year of production is stored as a date and has to be given as one: "2015-06-01" is
    // taken, while the bare "2015" of MK-7 was refused.
    EXPECT_EQ(tekst("SELECT ROK_PRODUKCJI FROM MASZYNY WHERE KOD = 'MK-2'"), "2015-06-01");
    EXPECT_EQ(tekst("SELECT ROK_PRODUKCJI FROM MASZYNY WHERE KOD = 'MK-1'"), "<NULL>");

    // Without a kind column every object is kind 0.
    TfrImportExcellDlg &e = importuj("MASZYNY", {{"01_KOD"}, {"MK-9"}});
    EXPECT_EQ(e.Importuj(true), 1);
    EXPECT_EQ(ile("SELECT RODZAJ FROM MASZYNY WHERE KOD = 'MK-9'"), 0);
}

TEST_F(ImportExcell, MachineDictionariesAreFoundOrCreated)
{
    // Removed so that the import has to create the currency for MD-1's purchase price.
    wykonaj("DELETE FROM WALUTY WHERE KOD = 'USD'");
    // MD-1 and MD-2 name the same producer and location in different case, which must lead to one
    // entry each. MD-3 has an amount that is no number, to refuse the first run.
    const QList<QVariantList> wiersze{
        {"01_KOD", "03_PRODUCENT", "24_WALUTA_WARTOSC", "26_WALUTA_CENA_ZAKUPU", "27_SERWISANT", "21_LOKALIZACJA",
         "25_CENA_ZAKUPU"},
        {"MD-1", "ABC-P", QVariant(), "USD", QVariant(), "Hala MD", "12,5"},
        {"MD-2", "abc-p", "EUR", QVariant(), "Serwis MD", "HALA md", QVariant()},
        {"MD-3", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "abc"},
    };
    TfrImportExcellDlg &d = importuj("MASZYNY", wiersze);
    oczekujOdmowy(1, 3);
    EXPECT_EQ(d.Importuj(true), 0);
    EXPECT_EQ(log().at(3),
              "Rekord nr 3 - MD-3: Nieprawidłowa kwota dla pola Cena zakupu. Rekord NIE ZOSTAŁ ZAIMPORTOWANY!");
    // MD-1 needed this producer before MD-3 was refused, so a count of 0 shows that dictionary
    // entries go back together with the records.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM KONTRAHENCI WHERE UPPER(KOD) = 'ABC-P'"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM LOKALIZACJE_MASZYN WHERE UPPER(KOD) = 'HALA MD'"), 0);
    EXPECT_EQ(importuj("MASZYNY", wiersze.mid(0, 3)).Importuj(true), 2);
    EXPECT_EQ(log().at(1), "Rekord nr 1 - MD-1:  Rekord zaimportowany.");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM KONTRAHENCI WHERE UPPER(KOD) = 'ABC-P'"), 1);
    // Both machines must point to the one producer, whose code keeps the spelling of the row that
    // created it.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM MASZYNY M JOIN KONTRAHENCI K ON K.ID = M.FK_KNT_PRODUCENT "
                  "WHERE M.KOD IN ('MD-1', 'MD-2') AND K.KOD = 'ABC-P'"),
              2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM LOKALIZACJE_MASZYN WHERE UPPER(KOD) = 'HALA MD'"), 1);
    // An empty value currency binds PLN; a new purchase currency leaves the value currency alone.
    EXPECT_EQ(tekst("SELECT W.KOD FROM MASZYNY M JOIN WALUTY W ON W.ID = M.FK_MSZ_WLT_WARTOSC WHERE M.KOD = 'MD-1'"),
              "PLN");
    EXPECT_EQ(
        tekst("SELECT W.KOD FROM MASZYNY M JOIN WALUTY W ON W.ID = M.FK_MSZ_WLT_CENA_ZAKUPU WHERE M.KOD = 'MD-1'"),
        "USD");
    EXPECT_EQ(tekst("SELECT W.KOD FROM MASZYNY M JOIN WALUTY W ON W.ID = M.FK_MSZ_WLT_WARTOSC WHERE M.KOD = 'MD-2'"),
              "EUR");
    // The sheet's "12,5" has a decimal comma and must arrive as 12.5.
    EXPECT_EQ(wartosc("SELECT CENA_ZAKUPU FROM MASZYNY WHERE KOD = 'MD-1'").toDouble(), 12.5);
    // Empty producer: the unspecified contractor; empty service firm: NULL.
    EXPECT_EQ(tekst("SELECT FK_MSZ_KNT_SERWISANT FROM MASZYNY WHERE KOD = 'MD-1'"), "<NULL>");
    EXPECT_EQ(tekst("SELECT FK_MSZ_KNT_SPRZEDAWCA FROM MASZYNY WHERE KOD = 'MD-1'"), "<NULL>");

    TfrImportExcellDlg &e = importuj("MASZYNY", {{"01_KOD", "03_PRODUCENT"}, {"MD-4", QVariant()}});
    EXPECT_EQ(e.Importuj(true), 1);
    // The "1" is the id that aplikacja set as the unspecified contractor.
    EXPECT_EQ(tekst("SELECT FK_KNT_PRODUCENT FROM MASZYNY WHERE KOD = 'MD-4'"), "1");
}

// Numbers bounded by the columns they reach, as the database declares them: the largest is written
// exactly, one unit more refuses its row by number, field and limit, and nothing of the run stays.
TEST_F(ImportExcell, NumbersBeyondTheirColumnsRefuseTheirRows)
{
    const QString dziesietna = QStringLiteral(" przekracza zakres pola (największa wartość: 99 999 999 999 999,9999).");
    const struct
    {
        const char *kolumna;
        const char *najwieksza;   // written exactly
        const char *nastepna;     // one unit beyond
        const char *zapisana;
        QString powod;
    } przypadki[] = {
        {"23_WARTOSC", "99999999999999,9", "100000000000000", "99999999999999.9000",
         QStringLiteral("Wartość „100000000000000”") + dziesietna},
        {"25_CENA_ZAKUPU", "0,0001", "100000000000000", "0.0001",
         QStringLiteral("Wartość „100000000000000”") + dziesietna},
        // an integer column's bound is the digits it holds whole
        {"20_PRIORYTET", "999999999", "1000000000", "999999999",
         QStringLiteral("Wartość „1000000000” przekracza zakres pola (największa wartość: 999 999 999).")},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.kolumna);
        // The pass before stored MG-1. Left in place, its code would count as repeated and the
        // record would be refused for the wrong reason.
        wykonaj("DELETE FROM MASZYNY WHERE KOD STARTING WITH 'MG-'");
        // Two rows go beyond the limit, so that the run is seen to go on after the first refusal
        // and to report each row with its own number.
        TfrImportExcellDlg &d = importuj(
            "MASZYNY", {{"01_KOD", c.kolumna}, {"MG-1", c.najwieksza}, {"MG-2", c.nastepna}, {"MG-3", c.nastepna}});
        oczekujOdmowy(2, 3);
        EXPECT_EQ(d.Importuj(true), 0);
        const QStringList l = log();
        for (const int wiersz : {2, 3})
            EXPECT_TRUE(l.contains(QStringLiteral("Rekord nr %1 - MG-%1: ").arg(wiersz) + c.powod
                                   + QStringLiteral(" Rekord NIE ZOSTAŁ ZAIMPORTOWANY!")))
                << l.join(u'\n').toStdString();
        EXPECT_EQ(ile("SELECT COUNT(*) FROM MASZYNY WHERE KOD STARTING WITH 'MG-'"), 0);
        EXPECT_EQ(importuj("MASZYNY", {{"01_KOD", c.kolumna}, {"MG-1", c.najwieksza}}).Importuj(true), 1);
        // Cuts the number and underscore off the key: "23_WARTOSC" becomes WARTOSC, the name of
        // the table's column.
        const QString pole = QString::fromLatin1(c.kolumna).mid(3);
        // The database turns the value into text, which keeps every digit. Read as a double,
        // 99999999999999.9000 could not be compared exactly.
        EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(%1 AS VARCHAR(30)) FROM MASZYNY WHERE KOD = 'MG-1'").arg(pole)),
                  QString::fromLatin1(c.zapisana));
    }
}

TEST_F(ImportExcell, AnEmptyCurrencyCreatesPlnWhenMissing)
{
    // The currency is given another code rather than deleted, so its id stays for the rows that
    // use it while no PLN can be found.
    wykonaj("UPDATE WALUTY SET KOD = 'PLX' WHERE ID = 1");
    TfrImportExcellDlg &d = importuj("MASZYNY", {{"01_KOD"}, {"MW-1"}, {"MW-2"}});
    EXPECT_EQ(d.Importuj(true), 2);
    // The old code comes back before the count, so 2 stands for this row and the one the import
    // made. A third would mean that MW-2 had created its own instead of using MW-1's.
    wykonaj("UPDATE WALUTY SET KOD = 'PLN' WHERE ID = 1");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM WALUTY WHERE KOD = 'PLN'"), 2);
    EXPECT_EQ(ile("SELECT COUNT(DISTINCT FK_MSZ_WLT_WARTOSC) FROM MASZYNY WHERE KOD IN ('MW-1', 'MW-2')"), 1);
    EXPECT_NE(ile("SELECT FK_MSZ_WLT_WARTOSC FROM MASZYNY WHERE KOD = 'MW-1'"), 1);
    // The machines are moved to currency 1 first, because they refer to the created row that is
    // deleted next. Afterwards the table has a single PLN again, as other tests expect.
    wykonaj("UPDATE MASZYNY SET FK_MSZ_WLT_WARTOSC = 1, FK_MSZ_WLT_CENA_ZAKUPU = 1 WHERE KOD IN ('MW-1', 'MW-2')");
    wykonaj("DELETE FROM WALUTY WHERE KOD = 'PLN' AND ID <> 1");
}

TEST_F(ImportExcell, ARefusedRecordLeavesNoEntryAndNoRecordOfTheRun)
{
    // The type is created before the date refuses the record; the good record before it made a
    // group. Nothing of the run stays, read from a connection of the test's own.
    TfrImportExcellDlg &d = importuj("MASZYNY",
                                     {{"01_KOD", "13_TYP", "15_GRUPA", "17_DATA_GWARANCJI"},
                                      {"MR-0", QVariant(), "Grupa MR", QVariant()},
                                      {"MR-1", "Typ MR", QVariant(), "zła"}});
    EXPECT_EQ(d.Importuj(true), 0);
    EXPECT_EQ(log().at(2), "Rekord nr 2 - MR-1: Nieprawidłowa data gwarancji. Rekord NIE ZOSTAŁ ZAIMPORTOWANY!");
    EXPECT_EQ(log().at(4), "Wiersz 3, kolumna '17_DATA_GWARANCJI': Nieprawidłowa data gwarancji.");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM TYPY_MASZYN WHERE NAZWA = 'Typ MR'"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM GRUPY_MASZYN WHERE NAZWA = 'Grupa MR'"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM MASZYNY WHERE KOD STARTING WITH 'MR-'"), 0);
    EXPECT_EQ(m_komunikaty.count(), 1);
}

TEST_F(ImportExcell, ARefusalOfTheDatabaseIsReportedOnceWithItsReasonAndLogged)
{
    // The locations' sequence behind their rows: the new location is refused by the table's key.
    wykonaj("INSERT INTO LOKALIZACJE_MASZYN (ID, KOD) VALUES (NEXT VALUE FOR G_LMS_ID, 'Hala MN-0')");
    TfrImportExcellDlg &d =
        importuj("MASZYNY", {{"01_KOD", "21_LOKALIZACJA"}, {"MN-1", "Hala MN-1"}, {"MN-2", "Hala MN-2"}});
    int wynik = 0;
    {
        // Lives only for the run, inside its own braces; the result is declared outside them so
        // that it can be checked afterwards. Meanwhile the generator hands out an id that a
        // location already has.
        vyn::test::SequenceBehindRows zaWierszami(QStringLiteral("G_LMS_ID"), QStringLiteral("LOKALIZACJE_MASZYN"));
        wynik = d.Importuj(true);
    }
    EXPECT_EQ(wynik, 0);
    const QStringList l = log();
    // The entry joins the import's own sentence, which names the location, with the database's
    // reason, a repeated identifier.
    EXPECT_TRUE(l.contains("Wiersz 2, kolumna '21_LOKALIZACJA': Próba utworzenia lokalizacji 'Hala MN-1' zakończona "
                           "niepowodzeniem. Rekord o takiej wartości pola „Identyfikator” już istnieje."))
        << l.join(u'\n').toStdString();
    // One box for the whole run, although both records bring a new location. Its text must not
    // mention the network ("sieci"), since the refusal came from a key.
    EXPECT_EQ(m_komunikaty.count(), 1) << m_komunikaty.texts().join(u'\n').toStdString();
    EXPECT_FALSE(m_komunikaty.texts().join(u' ').contains(QStringLiteral("sieci")));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM MASZYNY WHERE KOD STARTING WITH 'MN-'"), 0);
}

// ---- products, contractors, employees -------------------------------------------------------------

TEST_F(ImportExcell, ProductsWithSuppliersGroupsAndUnits)
{
    // A group with the same code exists, but under a parent. The import must not take it and has
    // to create one at the top level.
    wykonaj("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, FK_GPU) VALUES (NEXT VALUE FOR G_GPU_ID, 'GR-P', 1)");
    // Sixty characters: the name is stored whole, while the fiscal name made from it is cut to 40.
    const QString nazwa = QString(60, u'n');
    const QList<QVariantList> wiersze{
        {"01_KOD", "02_NAZWA", "09_JM", "10_STAN_MIN", "12_DOSTAWCA", "15_GRUPA"},
        {"PP-0", nazwa, "kart.", "12,5", "DOST-P", "GR-P"},
        {"PP-1", "Druga", "KART.", QVariant(), QVariant(), "gr-p"},
        {"PP-2", "Trzecia", QVariant(), "abc", QVariant(), QVariant()},
    };
    TfrImportExcellDlg &d = importuj("PRODUKTY", wiersze, {{"CZESC", "1"}});
    oczekujOdmowy(1, 3);
    EXPECT_EQ(d.Importuj(true), 0);
    EXPECT_EQ(log().at(3),
              "Rekord nr 2 - PP-2: Nieprawidłowa wartość pola 'Stan minimalny'. Rekord NIE ZOSTAŁ ZAIMPORTOWANY!");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM JM WHERE SYMBOL = 'kart.'"), 0);
    EXPECT_EQ(importuj("PRODUKTY", wiersze.mid(0, 3), {{"CZESC", "1"}}).Importuj(true), 2);
    EXPECT_EQ(log().at(1), "Rekord nr 0 - PP-0:  Rekord zaimportowany.");
    EXPECT_EQ(tekst("SELECT NAZWA FROM PRODUKTY WHERE KOD = 'PP-0'"), nazwa);
    EXPECT_EQ(tekst("SELECT NAZWA_FISKALNA FROM PRODUKTY WHERE KOD = 'PP-0'"), nazwa.left(40));
    // The sheet has no such column; the value comes from the "CZESC" parameter given to the dialog
    // and must reach each product.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM PRODUKTY WHERE KOD IN ('PP-0', 'PP-1') AND CZESC = 1"), 2);
    EXPECT_EQ(tekst("SELECT STAN_MIN FROM PRODUKTY WHERE KOD = 'PP-0'").toDouble(), 12.5);
    // The unit: created once with its symbol as code too; the group: a new top-level one.
    EXPECT_EQ(tekst("SELECT KOD FROM JM WHERE SYMBOL = 'kart.'"), "kart.");
    // "kart." and "KART." are one unit, so both products share its id. The groups "GR-P" and
    // "gr-p" are joined in the same way below.
    EXPECT_EQ(ile("SELECT COUNT(DISTINCT FK_JM) FROM PRODUKTY WHERE KOD IN ('PP-0', 'PP-1')"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE KOD = 'GR-P' AND FK_GPU IS NULL"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM PRODUKTY P JOIN GRUPY_PRODUKTOW_UZYTKOWNIKA G ON G.ID = P.FK_GPU "
                  "WHERE P.KOD IN ('PP-0', 'PP-1') AND G.FK_GPU IS NULL"),
              2);
    // The supplier: created with one link; an empty supplier: the unspecified contractor, no link.
    EXPECT_EQ(
        ile("SELECT COUNT(*) FROM KNT_2_PRD L JOIN KONTRAHENCI K ON K.ID = L.FK_KNT JOIN PRODUKTY P ON P.ID = L.FK_PRD "
            "WHERE K.KOD = 'DOST-P' AND P.KOD = 'PP-0' AND P.FK_KNT_DOSTAWCA = K.ID"),
        1);
    EXPECT_EQ(tekst("SELECT FK_KNT_DOSTAWCA FROM PRODUKTY WHERE KOD = 'PP-1'"), "1");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM KNT_2_PRD L JOIN PRODUKTY P ON P.ID = L.FK_PRD WHERE P.KOD = 'PP-1'"), 0);

    // Without "CZESC" the field keeps the table's default.
    TfrImportExcellDlg &e = importuj("PRODUKTY", {{"01_KOD"}, {"PP-3"}});
    EXPECT_EQ(e.Importuj(true), 1);
    EXPECT_EQ(ile("SELECT CZESC FROM PRODUKTY WHERE KOD = 'PP-3'"), 0);
    // An empty unit and group leave the table's own (the columns take no NULL).
    EXPECT_EQ(ile("SELECT FK_JM FROM PRODUKTY WHERE KOD = 'PP-3'"), 1);
    EXPECT_EQ(ile("SELECT FK_GPU FROM PRODUKTY WHERE KOD = 'PP-3'"), 1);
}

TEST_F(ImportExcell, ARepeatedTaxNumberOnlyWarns)
{
    wykonaj("INSERT INTO KONTRAHENCI (ID, KOD, NIP, ILOSC_KOPII_DOKUMENTOW) VALUES (NEXT VALUE FOR G_KNT_ID, "
            "'KN-STARY', '111', 1)");
    TfrImportExcellDlg &d = importuj("KONTRAHENCI", {{"01_KOD", "08_NIP"}, {"KN-1", "111"}, {"KN-2", "222"}});
    // The repeated number puts a warning in place of "OK.", but the record still counts as good,
    // so the result is 2.
    EXPECT_EQ(d.Importuj(false), 2);
    EXPECT_EQ(log().at(1), "Rekord nr 1 - KN-1: Nip tego kontrahenta już występuje w bazie.");
    EXPECT_EQ(log().at(2), "Rekord nr 2 - KN-2:  OK.");
    EXPECT_EQ(d.Importuj(true), 2);
    EXPECT_EQ(log().at(1), "Rekord nr 1 - KN-1: Nip tego kontrahenta już występuje w bazie. Rekord zaimportowany.");
    // The contractor stored beforehand and KN-1, which was imported in spite of the warning.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM KONTRAHENCI WHERE NIP = '111'"), 2);
}

// A barcode or a tax number is compared in capitals with the stored ones and with those of the
// records the run saved before it; a refused record takes none.
TEST_F(ImportExcell, UniqueValuesCountTheRunsOwnRecordsInCapitals)
{
    logika_test::obiekt("KU-STARY");
    // Stored in small letters while the sheet has capitals, so only a comparison that ignores case
    // finds the clash.
    wykonaj("UPDATE MASZYNY SET KOD_KRESKOWY = 'ku-stary' WHERE KOD = 'KU-STARY'");
    const QString kreskowy =
        QStringLiteral(" Pusty kod kreskowy obiektu lub obiekt o takim kodzie kreskowym już istnieje w "
                       "bazie. Rekord NIE ZOSTANIE ZAIMPORTOWANY!");
    // KU-1 clashes with the stored barcode. KU-2 takes 590-A. The record ku-2 repeats a code and
    // is refused, so its 590-B stays free. KU-3 clashes with 590-A, and KU-4 may take 590-b. That
    // leaves two good records of five.
    TfrImportExcellDlg &d = importuj("MASZYNY",
                                     {{"01_KOD", "19_KOD_KRESKOWY"},
                                      {"KU-1", "KU-STARY"},
                                      {"KU-2", "590-A"},
                                      {"ku-2", "590-B"},
                                      {"KU-3", "590-a"},
                                      {"KU-4", "590-b"}});
    EXPECT_EQ(d.Importuj(false), 2);
    const QStringList linie = log();
    // One heading and five records. The assertion comes first because at() with an index beyond
    // the list would stop the whole program.
    ASSERT_GE(linie.size(), 6);
    EXPECT_EQ(linie.at(1), "Rekord nr 1 - KU-1:" + kreskowy);
    EXPECT_EQ(linie.at(2), "Rekord nr 2 - KU-2:  OK.");
    EXPECT_EQ(linie.at(3),
              "Rekord nr 3 - ku-2: Pusty kod obiektu lub obiekt o takim kodzie już istnieje w bazie. Rekord NIE "
              "ZOSTANIE ZAIMPORTOWANY!");
    EXPECT_EQ(linie.at(4), "Rekord nr 4 - KU-3:" + kreskowy);
    EXPECT_EQ(linie.at(5), "Rekord nr 5 - KU-4:  OK.");

    TfrImportExcellDlg &e = importuj("KONTRAHENCI", {{"01_KOD", "08_NIP"}, {"KU-N1", "pl333"}, {"KU-N2", "PL333"}});
    EXPECT_EQ(e.Importuj(true), 2);
    EXPECT_EQ(log().at(1), "Rekord nr 1 - KU-N1:  Rekord zaimportowany.");
    // Only the second record warns: "PL333" meets the "pl333" that the run saved just before it.
    EXPECT_EQ(log().at(2), "Rekord nr 2 - KU-N2: Nip tego kontrahenta już występuje w bazie. Rekord zaimportowany.");
}

// Within a login every imported record gets its history row, as a save through its form does.
TEST_F(ImportExcell, ImportedRecordsHaveTheirHistoryRows)
{
    // Sets the id of the login, which the history rows carry in FK_LGW; the queries below find the
    // run's rows by it.
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("77");
    TfrImportExcellDlg &d =
        importuj("MASZYNY",
                 {{"01_KOD", "02_NAZWA", "20_PRIORYTET"}, {"HI-1", "Tokarka", "3"}, {"HI-2", QVariant(), QVariant()}});
    const int zaimportowane = d.Importuj(true);
    // Removed right after the run and before the first check, so that later tests run without a
    // login. The result is kept in a variable for that reason.
    AppData->Wartosci().erase(QStringLiteral("ID"));
    EXPECT_EQ(zaimportowane, 2);
    // Four columns in one text with "|" between them. The code is left as %1 and filled in for
    // each record.
    const QString historia =
        QStringLiteral("SELECT H.MI || '|' || H.STATUS_ZMIANY || '|' || H.KOD_REKORDU || '|' || H.ZMIANY "
                       "FROM HISTORIA H JOIN MASZYNY M ON M.ID = H.ID_REKORDU "
                       "WHERE H.FK_LGW = 77 AND M.KOD = '%1'");
    const QString mi = QString::number(AppIF->IConst(QStringLiteral("MI_MSZ")));
    for (const auto &[kod, zmiany] :
         {std::pair{"HI-1", "Kod=HI-1; Nazwa=Tokarka; PRIORYTET=3; Rodzaj=0; "}, {"HI-2", "Kod=HI-2; Rodzaj=0; "}}) {
        const QString wiersz = tekst(historia.arg(QLatin1String(kod)));
        // The new record's id is known only after the import, so it is read from the table and
        // built into the expected list of changes.
        const QString id = tekst(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = '%1'").arg(QLatin1String(kod)));
        // A field left empty is no change: the null marker never shows in the history.
        EXPECT_TRUE(wiersz.startsWith(mi + "|0|" + kod + "|CENA_ZAKUPU=0; FK_KNT_PRODUCENT=1;"))
            << wiersz.toStdString();
        EXPECT_FALSE(wiersz.contains(QStringLiteral("_@NULL"))) << wiersz.toStdString();
        EXPECT_TRUE(wiersz.contains("; ID=" + id + "; " + zmiany)) << wiersz.toStdString();
    }
    // Exactly one row for each of the two records; the entries in the loop above would not show a
    // double one.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HISTORIA WHERE FK_LGW = 77"), 2);
}

TEST_F(ImportExcell, EmployeesBirthDates)
{
    // PR-2 has a day that February does not have. It must be refused and not moved to the first of
    // March.
    TfrImportExcellDlg &d = importuj(
        "PRACOWNICY",
        {{"01_KOD", "11_DATA_URODZENIA"}, {"PR-1", QVariant()}, {"PR-2", "1980-02-30"}, {"PR-3", "1980-02-28"}});
    oczekujOdmowy(1, 3);
    EXPECT_EQ(d.Importuj(true), 0);
    EXPECT_EQ(log().at(2), "Rekord nr 2 - PR-2: Nieprawidłowa data urodzenia. Rekord NIE ZOSTAŁ ZAIMPORTOWANY!");
    EXPECT_EQ(importuj("PRACOWNICY", {{"01_KOD", "11_DATA_URODZENIA"}, {"PR-1", QVariant()}, {"PR-3", "1980-02-28"}})
                  .Importuj(true),
              2);
    // An empty birth date is stored as 1899-12-30, day zero of the OLE date count, and not as
    // NULL.
    EXPECT_EQ(tekst("SELECT DATA_URODZENIA FROM PRACOWNICY WHERE KOD = 'PR-1'"), "1899-12-30");
    EXPECT_EQ(tekst("SELECT DATA_URODZENIA FROM PRACOWNICY WHERE KOD = 'PR-3'"), "1980-02-28");
    EXPECT_EQ(ile("SELECT CZAS_PRACY FROM PRACOWNICY WHERE KOD = 'PR-3'"), 8);
}

// ---- a run ended by an error ----------------------------------------------------------------------

TEST_F(ImportExcell, ARunEndedByAnErrorRollsBackAndRestoresTheRecords)
{
    // The run is called without the dialog, because its input is a set of functions and one of
    // them can fail at a chosen row. The map joins column keys to sheet headers and must outlive
    // the call, as only its address is passed.
    const std::map<QString, QString> mapa{{"01_KOD", "Kod"}, {"13_TYP", "Typ"}};
    TWejscieImportu w;
    w.cel = CelImportu("MASZYNY");
    w.import = true;
    w.rekordy = 2;
    w.mapa = &mapa;
    // Row 0 delivers a complete record with a new type, and the error comes with row 1. By then
    // the run has something to take back, which makes the two counts of 0 below meaningful.
    w.wartosc = [](int wiersz, const QString &kolumna) {
        if (wiersz == 1)
            throw std::runtime_error("connection lost");
        return kolumna == u"Kod" ? QStringLiteral("ME-1") : QStringLiteral("Typ ME");
    };
    w.przycinaj = [] { return true; };
    w.log = [](const QString &) {};
    // The error must reach the caller as it was thrown and not be turned into a count of records.
    EXPECT_THROW(UruchomImport(w), std::runtime_error);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM MASZYNY WHERE KOD = 'ME-1'"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM TYPY_MASZYN WHERE NAZWA = 'Typ ME'"), 0);
    // The records used by the target must be back on the main connection after an error too;
    // otherwise later work through them would go to the connection of the ended run.
    for (const char *id : w.cel->rekordy)
        EXPECT_EQ(AppIF->Tables.Val(AppIF->IConst(QLatin1String(id)))->getDbT(), AppDM->DbT) << id;
}

// A sheet whose one far cell lies in its last column opens with the columns that hold a cell: the
// grid and the binding list get two columns, not the sheet's full width.
TEST_F(ImportExcell, ASheetWithAFarCellOpensWithTheColumnsThatHoldCells)
{
    const QString plik = m_dir.filePath(QStringLiteral("daleka.csv"));
    QFile csv(plik);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // One separator after the code and 16382 more put the "x" into column 16384. The second line
    // has only its first cell.
    csv.write("01_KOD;" + QByteArray(16382, ';') + "x\nDK-1\n");
    csv.close();
    TAppMapa params{{QStringLiteral("TABELA"), QStringLiteral("MASZYNY")}};
    // The dialog is built by hand here because otworz writes an .xls file of its own, while this
    // sheet has to be a .csv.
    m_params = params;
    m_dialog = std::make_unique<TfrImportExcellDlg>(nullptr, &m_params, nullptr);
    m_dialog->Inicjalizuj();
    m_dialog->AfterCreate();
    vyn::rtl::setFileDialogFunction([plik](const vyn::rtl::FileDialogRequest &) { return plik; });
    m_dialog->Arkusz->btFileClick();
    // The first choice is empty, for a key without a column; the two headers that hold a text
    // follow it.
    EXPECT_EQ(m_dialog->Arkusz->PozycjeKomba(), (QStringList{QString(), "01_KOD", "x"}));
    EXPECT_EQ(m_dialog->Arkusz->tvExel->columnCount(), 2);
    // The header is not counted as a record, so the record with index 0 is the sheet's second
    // line.
    EXPECT_EQ(m_dialog->Arkusz->LiczbaRekordow(), 1);
    EXPECT_EQ(m_dialog->Arkusz->Wartosc(0, "01_KOD"), "DK-1");
}

// Screenshots for a look by eye, into $TARVO_SCREENSHOT_DIR: run with --gtest_also_run_disabled_tests.
TEST_F(ImportExcell, DISABLED_Screenshots)
{
    const QString katalog = qEnvironmentVariable("TARVO_SCREENSHOT_DIR", QDir::tempPath());
    // ZS-1 is repeated on purpose, so that the picture of the log shows a refused record beside
    // the good ones.
    TfrImportExcellDlg &d = importuj("MASZYNY",
                                     {{"01_KOD", "02_NAZWA", "16_RODZAJ", "03_PRODUCENT"},
                                      {"ZS-1", "Tokarka", "maszyna", "ABC"},
                                      {"ZS-1", "Frezarka", "osprzęt", "ABC"},
                                      {"ZS-3", "Hala", "budynek", QVariant()}});
    d.show();
    // Lets the shown dialog lay itself out and paint before it is grabbed; the same is done again
    // after the run.
    QApplication::processEvents();
    d.grab().save(katalog + QStringLiteral("/import_powiazanie.png"));
    // A verification is enough to fill the log, and it stores nothing in the shared database.
    d.Importuj(false);
    QApplication::processEvents();
    d.grab().save(katalog + QStringLiteral("/import_log.png"));
}

}   // namespace
