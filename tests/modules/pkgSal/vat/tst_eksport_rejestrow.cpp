// SPDX-License-Identifier: GPL-3.0-or-later
// The export of the VAT registers: the conversions, the selection of rows, the two files of the
// fixture period compared byte for byte with the committed ones and reconciled field by field, the
// account map, and the export run through the real dialog with its messages, the folder choice and
// the files it leaves.

#include "KvtTestSupport.h"

#include "Cp1250.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "FbQuery.h"
#include "FolderChooser.h"
#include "ModalDriver.h"
#include "Paths.h"
#include "uKvtEksport.h"
#include "ufrRejestryVatDlg.h"
#include "uvynFormularz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#ifndef TARVO_GOLDEN_DIR
// Without a path from the build, the name checked by jakWzorzec starts at the root folder, such as
// "/VAT_R.txt". The value has to be a string literal, because jakWzorzec joins "/" to it at
// compile time.
#define TARVO_GOLDEN_DIR ""
#endif

using namespace kvt_test;

namespace {

// A file that cannot be opened gives the marker text, not empty bytes, so a comparison can tell a
// missing file from an empty one.
QByteArray czytaj(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

// ASSERT_TRUE needs a function returning void and leaves only this helper: when the file cannot be
// opened the test is marked failed, but the caller goes on with its next line.
void zapiszPlik(const QString &sciezka, const QByteArray &bajty)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bajty);
}

// The file's lines (CR LF each) as text.
QStringList linie(const QByteArray &bajty)
{
    // The split leaves an empty piece after the last line feed, which the loop skips: "a\r\nb\r\n"
    // gives two lines, not three. A blank line still holds its carriage return, so it is counted
    // as an empty text.
    QStringList wynik;
    for (const QByteArray &l : bajty.split('\n'))
        if (!l.isEmpty())
            wynik << vyn::rtl::fromCp1250(l.endsWith('\r') ? l.chopped(1) : l);
    return wynik;
}

// The fields of a "VAT_R.txt" line: split on the commas outside quotes.
QStringList polaSymfonii(const QString &linia)
{
    // The quotes stay in the fields, so the expected texts in the tests carry them too.
    QStringList pola;
    QString biezace;
    bool wCytacie = false;
    for (const QChar c : linia) {
        // A doubled quote switches the state twice and so leaves it as it was: "221-1,
        // ""rejestr""" stays one field although it holds a comma.
        if (c == u'"')
            wCytacie = !wCytacie;
        if (c == u',' && !wCytacie) {
            pola << biezace;
            biezace.clear();
        } else {
            biezace += c;
        }
    }
    // No comma follows the last field, so it is added here; a line that ends with a comma gets an
    // empty last field.
    pola << biezace;
    return pola;
}

// Takes amounts with a decimal comma or point, as both occur in the exported files. A text that is
// no number, an empty one included, counts as 0, so the unused rate groups of a line add nothing
// to a sum.
double kwota(const QString &t)
{
    return QString(t).replace(u',', u'.').toDouble();
}

// A statement's rows, each its columns' texts joined by a tab, through a connection of the test's own.
QStringList wierszeZapytania(const QString &sql, QStringList *kolumny = nullptr)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    vyn::fb::FbQuery q(tr, sql);
    // A statement that fails marks the test failed and gives an empty list. Two failed statements
    // would then compare equal, so a caller comparing two results needs a check on their size as
    // well.
    if (!q.open()) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.errorText().toStdString();
        return {};
    }
    // The names are taken before a row is read, so a statement that selects no rows still gives
    // its columns.
    if (kolumny)
        *kolumny = q.fieldNames();
    QStringList wynik;
    for (bool jest = q.first() && !q.eof(); jest; jest = q.next() && !q.eof()) {
        QStringList pola;
        for (int i = 0; i < q.fieldCount(); ++i)
            pola << q.text(q.currentRow(), i);
        wynik << pola.join(u'\t');
    }
    return wynik;
}

TEST(KonwersjeRejestru, AmountsNamesAndDates)
{
    // Amounts get a point for the comma and are filled up to two decimals; longer fractions are
    // kept unrounded, as "0,125" gives "0.125". A comma with nothing after it is not filled up:
    // "12," gives "12.".
    const std::pair<const char *, const char *> ceny[] = {
        {"12", "12.00"},    {"12,5", "12.50"},    {"12,50", "12.50"}, {"-7,1", "-7.10"},
        {"0,125", "0.125"}, {"4,1234", "4.1234"}, {"12,", "12."},
    };
    for (const auto &[wejscie, wynik] : ceny)
        EXPECT_EQ(kvt::KonwCena(QLatin1String(wejscie)), QLatin1String(wynik)) << wejscie;
    // The "^" stands between the two names when both have text. A single space counts as text
    // here, so " " and "B" give " ^B", while an empty name leaves the other one alone.
    const struct
    {
        const char *nazwa, *nazwa2, *wynik;
    } nazwy[] = {{"A", "B", "A^B"}, {"", "B", "B"}, {"A", "", "A"}, {" ", "B", " ^B"}, {"", "", ""}};
    for (const auto &n : nazwy)
        EXPECT_EQ(kvt::ZwrocKntNazwa(QLatin1String(n.nazwa), QLatin1String(n.nazwa2)), QLatin1String(n.wynik))
            << n.nazwa << "|" << n.nazwa2;
    // A date is read by the given format and written back with its zeros, "5-1-2025" giving
    // "05-01-2025". An empty text and one that is no date both give an empty text.
    const struct
    {
        const char *tekst, *format;
        char separator;
        const char *wynik;
    } daty[] = {{"", "yy/mm/dd", '/', ""},
                {"25/01/05", "yy/mm/dd", '/', "25/01/05"},
                {"05-01-2025", "dd/mm/yyyy", '-', "05-01-2025"},
                {"5-1-2025", "dd/mm/yyyy", '-', "05-01-2025"},
                {"nie data", "dd/mm/yyyy", '-', ""}};
    for (const auto &d : daty)
        EXPECT_EQ(kvt::ZmienFormatDaty(QLatin1String(d.tekst), QLatin1String(d.format), QLatin1Char(d.separator)),
                  QLatin1String(d.wynik))
            << d.tekst;
}

// Each test gets its own temporary folder, folder chooser, account map and message recorder, while
// the database rows are shared by the whole suite. A test that changes a row must therefore put it
// back.
class EksportRejestrow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        // The rows go in once per process, as fixture() returns at once on a later call.
        fixture();
    }
    void SetUp() override
    {
        ASSERT_TRUE(cel.isValid());
        folder = cel.path();
        // The chooser reads `folder` when it is called, not when it is set, so a test can change
        // the answer later on; an empty text plays a cancelled choice. The counter shows whether
        // the export asked at all.
        poprzedniWybor = vyn::rtl::setFolderChooserFunction([this](const vyn::rtl::FolderRequest &) {
            ++wyborow;
            return folder;
        });
        // There are accounts for the FVS and FVZ kinds and none for KFS, so the correction's
        // account field is expected to be an empty quoted text.
        mapa(QByteArrayLiteral("[MG]\r\nSFVS=221-1, \"rejestr\"\r\nSFVZ=222-2\r\n"));
    }
    void TearDown() override
    {
        // The chooser set in SetUp holds a pointer to this test object, so it must be replaced
        // before the object is gone.
        vyn::rtl::setFolderChooserFunction(std::move(poprzedniWybor));
        // The map lies under the program's base path, not in the temporary folder, so it is not
        // removed along with that folder.
        QFile::remove(sciezkaMapy());
    }
    static QString sciezkaMapy() { return vyn::rtl::basePath(QLatin1String(kvt::kMapaKont)); }
    static void mapa(const QByteArray &tresc)
    {
        // The text comes in as UTF-8 and is stored in code page 1250.
        zapiszPlik(sciezkaMapy(), vyn::rtl::toCp1250(QString::fromUtf8(tresc)));
    }
    // Builds the parameters for calling an export function directly, without the dialog. The
    // defaults take the whole of January with both registers; the two register flags are texts,
    // "1" or "0". The target is the value `folder` has at the time of the call.
    TAppMapa eksport(const char *plik, const char *od = "2025-01-01", const char *doDnia = "2025-01-31",
                     const char *spr = "1", const char *zak = "1") const
    {
        return {{QStringLiteral("DATA_OD"), QLatin1String(od)},
                {QStringLiteral("DATA_DO"), QLatin1String(doDnia)},
                {QStringLiteral("REJSPR"), QLatin1String(spr)},
                {QStringLiteral("REJZAK"), QLatin1String(zak)},
                {QStringLiteral("DIR"), folder},
                {QStringLiteral("NAZWA_PLIKU_EKSPORTU"), QLatin1String(plik)}};
    }
    QString plik(const char *nazwa) const { return QDir(folder).filePath(QLatin1String(nazwa)); }

    // The file against the committed one; TARVO_GOLDEN_UPDATE writes the committed one instead.
    static void jakWzorzec(const QByteArray &bajty, const char *nazwa)
    {
        const QString wzorzec = QStringLiteral(TARVO_GOLDEN_DIR "/") + QLatin1String(nazwa);
        // Any value of the variable counts, even an empty one. After an update the comparison
        // below reads back what was just written, so it passes without checking the content; the
        // changed file has to be looked at by hand.
        if (qEnvironmentVariableIsSet("TARVO_GOLDEN_UPDATE"))
            zapiszPlik(wzorzec, bajty);
        EXPECT_EQ(bajty, czytaj(wzorzec)) << nazwa;
    }

    // The export through the real dialog: the type and the boxes set, then "Zatwierdź" or "Anuluj".
    int przezDialog(const QString &typ, bool spr = true, bool zak = true, bool zatwierdz = true)
    {
        // The steps are queued before the export starts, because the call that opens the modal
        // dialog does not return until the dialog is closed.
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *okno) {
                auto *d = qobject_cast<TfrRejestryVatDlg *>(okno);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · EKSPORT REJESTRÓW VAT · "));
                d->dtData1->setValue(QDate(2025, 1, 1));
                d->dtData2->setValue(QDate(2025, 1, 31));
                vyn::views::Zaznacz(d->ckRejSpr, spr);
                vyn::views::Zaznacz(d->ckRejZak, zak);
                d->cbTypEks->setValue(typ);
            })
            .press(zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
        TAppMapa p;
        TAppMapa w;
        // The result tells whether the dialog was confirmed, not whether a file was written: the
        // tests below expect it above 0 even when the export then stops with a message.
        const int wynik = kvt::EksportujRejestry(&p, nullptr, 0, &w);
        // A step left over would mean that the dialog was never opened or was closed too early.
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }

    QTemporaryDir cel;
    QString folder;
    // Starts at 0 for each test, as the object is made anew; a test with several runs sets it back
    // itself.
    int wyborow = 0;
    vyn::rtl::FolderChooserFunction poprzedniWybor;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(EksportRejestrow, TheSelectionTakesThePeriodTheChosenDirectionsAndRowsWithARate)
{
    const struct
    {
        bool spr, zak;
        const char *kierunki;
    } przypadki[] = {{true, true, "(-1, 1)"}, {false, true, "(1)"}, {true, false, "(-1)"}};
    for (const auto &p : przypadki) {
        const QString w =
            kvt::WarunekRejestru(QStringLiteral("2025-01-01"), QStringLiteral("2025-01-31"), p.spr, p.zak);
        EXPECT_TRUE(w.startsWith(QStringLiteral(" WHERE "))) << w.toStdString();
        // Blanks are dropped on both sides, so the layout of the SQL does not matter: "(-1, 1)" is
        // looked for as "DKM_KIERUNEKIN(-1,1)".
        EXPECT_TRUE(w.simplified().remove(u' ').contains(QStringLiteral("DKM_KIERUNEKIN")
                                                         + QLatin1String(p.kierunki).toString().remove(u' ')))
            << w.toStdString();
        EXPECT_TRUE(w.contains(QStringLiteral("DVT_FK_SVT IS NOT NULL"))) << w.toStdString();
        EXPECT_TRUE(w.contains(QStringLiteral("BETWEEN"))) << w.toStdString();
    }
    // With neither register chosen there is no direction to select by, and the result is an empty
    // text, not a condition.
    EXPECT_TRUE(
        kvt::WarunekRejestru(QStringLiteral("2025-01-01"), QStringLiteral("2025-01-31"), false, false).isEmpty());
}

// The export reads the register's rows without their row number: the same rows with the same
// values as the register view, for every column but the number.
TEST_F(EksportRejestrow, TheExportReadsTheRegistersRowsWithTheirValues)
{
    QStringList wiersze;
    QStringList bezLp;
    // Both statements select no rows; they are run for the column names alone.
    wierszeZapytania(QStringLiteral("SELECT * FROM V_DEW_REJESTR_WIERSZE WHERE 1 = 0"), &wiersze);
    wierszeZapytania(QStringLiteral("SELECT * FROM V_DEW_REJESTR WHERE 1 = 0"), &bezLp);
    // Each view has one column the other lacks, DVT_ID here and LP there. With these removed the
    // names must agree in their order too, since the rows are compared as joined texts.
    ASSERT_TRUE(wiersze.removeOne(QStringLiteral("DVT_ID")));
    ASSERT_TRUE(bezLp.removeOne(QStringLiteral("LP")));
    EXPECT_EQ(wiersze, bezLp);
    // Sorting by every column position gives both views the same order: rows that still tie are
    // equal in all columns, so it does not matter which comes first.
    QStringList pozycje;
    for (qsizetype i = 1; i <= wiersze.size(); ++i)
        pozycje << QString::number(i);
    const auto zapytanie = [&](const char *widok) -> QString {
        return QStringLiteral("SELECT ") + wiersze.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
            + QLatin1String(widok) + QStringLiteral(" ORDER BY ") + pozycje.join(QStringLiteral(", "));
    };
    const QStringList rejestr = wierszeZapytania(zapytanie("V_DEW_REJESTR"));
    // Keeps the next comparison from passing on two empty lists.
    EXPECT_GE(rejestr.size(), 10);
    EXPECT_EQ(wierszeZapytania(zapytanie("V_DEW_REJESTR_WIERSZE")), rejestr);
}

// The register lists exactly the rows its totals count: for every document its rows add up to its
// DVT_SUM_ totals, so a reader summing the rows gets the totals (document 910008's row of 5.00
// without a rate is in neither).
TEST_F(EksportRejestrow, TheRegistersRowsAddUpToItsTotals)
{
    // The checks below expect a count of 0, which an empty view would also give, so the documents
    // must be there first.
    ASSERT_GE(liczba(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM V_DEW_REJESTR")), 8);
    for (const char *kolumna : {"WARTOSC_NETTO", "WARTOSC_VAT", "WARTOSC_BRUTTO"}) {
        SCOPED_TRACE(kolumna);
        const QString k = QLatin1String(kolumna);
        // Counts the documents whose rows do not add up to their total, or whose total differs
        // from row to row. For 910001 the net rows 100 and 50 must give 150, and both rows must
        // carry that 150. IS DISTINCT FROM also catches a sum or total that is null on one side.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM (SELECT ID FROM V_DEW_REJESTR GROUP BY ID HAVING "
                                        "SUM(DVT_%1) IS DISTINCT FROM MAX(DVT_SUM_%1) OR MIN(DVT_SUM_%1) <> "
                                        "MAX(DVT_SUM_%1))")
                             .arg(k)),
                  0);
        // Over the whole fixture: the rows' sum is the sum of the documents' totals.
        EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT CAST(SUM(DVT_%1) AS NUMERIC(18,2)) FROM V_DEW_REJESTR").arg(k))
                      .toString(),
                  wartoscZBazy(QStringLiteral("SELECT CAST(SUM(S) AS NUMERIC(18,2)) FROM (SELECT MAX(DVT_SUM_%1) AS S "
                                              "FROM V_DEW_REJESTR GROUP BY ID)")
                                   .arg(k))
                      .toString());
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_DEW_REJESTR WHERE COALESCE(DVT_FK_SVT, 0) <= 0")), 0);
    // The text joins row count, row sum and total. Had the row without a rate been taken in, it
    // would read 2 rows and 1239.50.
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT COUNT(*) || '/' || CAST(SUM(DVT_WARTOSC_NETTO) AS NUMERIC(18,2)) || "
                                          "'/' || CAST(MAX(DVT_SUM_WARTOSC_NETTO) AS NUMERIC(18,2)) FROM V_DEW_REJESTR "
                                          "WHERE ID = 910008"))
                  .toString(),
              QStringLiteral("1/1234.50/1234.50"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_DEW_REJESTR_WIERSZE WHERE ID = 910008")), 1);
}

// A purchase stands in the register under our number with the supplier's invoice number beside it
// (ours alone while it has none, as the other purchases of the fixture).
TEST_F(EksportRejestrow, SymfoniaPurchaseCarriesTheSuppliersNumber)
{
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DOKUMENT_KOD = 'FV 77/2025' WHERE ID = 910003"));
    const bool zapisano = kvt::EksSymfonia(eksport(kvt::kPlikSymfonia));
    // The number is taken back before the result is asserted, because a failed ASSERT leaves the
    // test and the later ones would then read the changed row.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DOKUMENT_KOD = NULL WHERE ID = 910003"));
    ASSERT_TRUE(zapisano);
    const QStringList l = linie(czytaj(plik(kvt::kPlikSymfonia)));
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(polaSymfonii(l[2]).value(5), QStringLiteral("\"FVZ/910003/2025 [FV 77/2025]\""));
}

TEST_F(EksportRejestrow, SymfoniaFileOfThePeriodAsCommittedAndReconciled)
{
    ASSERT_TRUE(kvt::EksSymfonia(eksport(kvt::kPlikSymfonia)));
    const QByteArray bajty = czytaj(plik(kvt::kPlikSymfonia));
    jakWzorzec(bajty, kvt::kPlikSymfonia);
    // The file is in code page 1250 and must not start with a UTF-8 byte order mark.
    EXPECT_FALSE(bajty.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bajty.endsWith("\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bajty.count("\r\n"), bajty.count('\n'));
    const QStringList l = linie(bajty);
    // The February receipt and the row without a rate stay out; register date, then ID.
    const QStringList idy = {"910001", "910002", "910003", "910004", "910005", "910006", "910007", "910008"};
    ASSERT_EQ(l.size(), idy.size());
    for (int i = 0; i < l.size(); ++i) {
        SCOPED_TRACE(l[i].toStdString());
        const QStringList pola = polaSymfonii(l[i]);
        EXPECT_EQ(pola[0], idy[i]);
        // A line has 60 fields, then groups of 4 for the rates, then 11 more. Up to 18 rates fill
        // 18 groups, 60 + 72 + 11 = 143; the 19 rates of 910007 need one more group, which makes
        // 147.
        const int stawek = idy[i] == QLatin1String("910007") ? 19 : 0;
        EXPECT_EQ(pola.size(), stawek ? 147 : 143);
        // Net and VAT of the groups add up to field 40.
        double suma = 0;
        const int grup = stawek ? stawek : 18;
        // Group g starts at index 60 + 4g, with net at +2 and VAT at +3. For 910001 that is 100 +
        // 23 + 50 + 4 = 177, its field 40; the 16 empty groups count as 0.
        for (int g = 0; g < grup; ++g)
            suma += kwota(pola[60 + 4 * g + 2]) + kwota(pola[60 + 4 * g + 3]);
        EXPECT_NEAR(suma, kwota(pola[39]), 0.005);
    }
    // The edge cases in their fields.
    const auto pole = [&l](int linia, int nr) { return polaSymfonii(l[linia]).value(nr - 1); };
    // Among the cases: the product list of 60 characters is cut to 56 and gets "...", the one of
    // 56 stays whole; blanks around a code go and a line break becomes a space; quotes inside a
    // text are doubled. Field 39 is the issue date plus 14 days, 5 to 19 January. A purchase
    // carries the day it came in, 8 January, in fields 3 and 4.
    const struct
    {
        int linia, pole;
        const char *wartosc;
    } pola[] = {
        {0, 3, "\"25/01/05\""},
        {0, 4, "\"25/01/06\""},
        {0, 6, "\"FVS/910001/2025\""},
        {0, 8, "2"},
        {0, 9, "0"},
        {0, 10, "0"},
        {0, 13, "\"K9101\""},
        {0, 14, "\"Zakład Łódź, Żółć S.A.\""},
        {0, 15, "\"Oddział Północ\""},
        {0, 22, "0"},
        {0, 39, "\"25/01/19\""},
        {0, 40, "177.00"},
        {0, 61, "0"},
        {0, 62, "23"},
        {0, 63, "100.00"},
        {0, 64, "23.00"},
        {0, 65, "2"},
        {0, 66, "8"},
        {0, 69, ""},
        {0, 132, ""},
        {0, 134, "\"Śruba M8 ocynkowana, Nakrętka M8, Podkładka M8 sprężysta...\""},
        {0, 142, "0"},
        {0, 143, "\"221-1, \"\"rejestr\"\"\""},
        {1, 7, "\"FVS/910001/2025\""},
        {1, 9, "1"},
        {1, 14, "\"PHU \"\"Kowalski\"\"\""},
        {1, 22, "3"},
        {1, 134, "\"Śruba M8 ocynkowana, Nakrętka M8, Podkładka M8 sprężyst;\""},
        {1, 143, "\"\""},
        {2, 3, "\"25/01/08\""},
        {2, 4, "\"25/01/08\""},
        {2, 6, "\"FVZ/910003/2025 [FVZ/910003/2025]\""},
        {2, 8, "1"},
        {2, 10, "1"},
        {2, 22, "1"},
        {2, 133, "\"\""},
        {2, 143, "\"222-2\""},
        {3, 6, "\"FWZ/910004/2025\""},
        {3, 142, "1"},
        {3, 22, ""},
        {3, 61, "1"},
        {3, 62, "0"},
        {3, 65, "4"},
        {3, 69, "0"},
        {3, 71, "12.50"},
        {4, 136, "\"EUR\""},
        {4, 137, "4.30"},
        {4, 138, "100.00"},
        {4, 139, "123.00"},
        {4, 63, "430.00"},
        {4, 64, "98.90"},
        {7, 61, "2"},
        {7, 63, "1234.50"},
        {7, 64, "98.76"},
    };
    for (const auto &p : pola)
        EXPECT_EQ(pole(p.linia, p.pole), QString::fromUtf8(p.wartosc)) << p.linia << ":" << p.pole;
    // A line break never splits a document's line.
    EXPECT_FALSE(bajty.contains("\n\xD3"));   // "Ó" of "Oddział\nPółnoc" stays on its line
}

TEST_F(EksportRejestrow, StreamSoftFileOfThePeriodAsCommittedAndReconciled)
{
    ASSERT_TRUE(kvt::EksStreamSoft(eksport(kvt::kPlikStreamSoft)));
    const QByteArray bajty = czytaj(plik(kvt::kPlikStreamSoft));
    jakWzorzec(bajty, kvt::kPlikStreamSoft);
    EXPECT_TRUE(bajty.endsWith("\r\n"));
    const QStringList l = linie(bajty);
    ASSERT_EQ(l.size(), 8);
    for (const QString &linia : l) {
        SCOPED_TRACE(linia.toStdString());
        const QStringList pola = linia.split(u';');
        // 32 fields are fixed and at least 8 are kept for rates, so a line has 40 fields with up
        // to 8 rates, 41 with 9 and 51 with 19.
        const int stawek = pola.size() - 32;
        EXPECT_TRUE(pola.size() == 40 || pola.size() == 41 || pola.size() == 51) << pola.size();
        // The net total of field 3 is repeated as the last field, whose number moves with the
        // count of rates.
        EXPECT_EQ(pola[2], pola[pola.size() - 1]);
        double netto = 0;
        // The rates start at index 16, each as rate, net and VAT joined by colons: from
        // "23%:100.00:23.00" the middle part, 100.00, is added. Unused places are empty and
        // skipped.
        for (int i = 0; i < std::max(stawek, 8); ++i)
            if (!pola[16 + i].isEmpty())
                netto += pola[16 + i].section(u':', 1, 1).toDouble();
        // The total may have a decimal comma, as "1234,5" does, while the rate fields use a point;
        // kwota reads both.
        EXPECT_NEAR(netto, kwota(pola[2]), 0.005);
    }
    const auto pole = [&l](int linia, int nr) { return l[linia].split(u';').value(nr - 1); };
    // Fields are not quoted in this file, so the semicolon in the street of 910003 must become a
    // comma or the line would gain a field. The three zero rates of 910004 all read "0%" yet keep
    // a field each. A correction names the corrected document and its issue date in fields 25 and
    // 26. Field 38 of the purchase is its register date, 3 January, not the day it came in.
    const struct
    {
        int linia, pole;
        const char *wartosc;
    } pola[] = {
        {0, 1, "FVS/910001/2025"},
        {0, 2, "05-01-2025"},
        {0, 3, "150"},
        {0, 4, "7"},
        {0, 6, "Zakład Łódź, Żółć S.A."},
        {0, 12, "S"},
        {0, 13, "N"},
        {0, 16, "N"},
        {0, 17, "23%:100.00:23.00"},
        {0, 18, "8%:50.00:4.00"},
        {0, 19, ""},
        {0, 24, ""},
        {0, 25, ""},
        {0, 27, "Zakład Łódź, Żółć S.A.^Oddział Północ"},
        {0, 32, "N"},
        {0, 38, "06-01-2025"},
        {0, 40, "150"},
        {1, 13, "T"},
        {1, 25, "FVS/910001/2025"},
        {1, 26, "05-01-2025"},
        {1, 32, "T"},
        {1, 27, "PHU \"Kowalski\""},
        {2, 4, "10"},
        {2, 7, "Hauptstraße 5, Hof 2"},
        {2, 12, "Z"},
        {2, 14, "T"},
        {2, 16, "T"},
        {2, 33, "DE"},
        {2, 38, "03-01-2025"},
        {3, 17, "0%:30.00:0.00"},
        {3, 18, "0%:40.00:0.00"},
        {3, 19, "0%:12.50:0.00"},
        {3, 27, "Tylko druga nazwa"},
        {4, 17, "23%:430.00:98.90"},
        {4, 3, "430"},
        {7, 3, "1234,5"},
        {7, 17, "8%:1234.50:98.76"},
        {5, 26, ""},
    };
    for (const auto &p : pola)
        EXPECT_EQ(pole(p.linia, p.pole), QString::fromUtf8(p.wartosc)) << p.linia << ":" << p.pole;
    EXPECT_EQ(l[5].split(u';').size(), 41);   // 9 rates
}

TEST_F(EksportRejestrow, TheAccountMapGivesTheValueWholeOrAnEmptyText)
{
    // The account is found under the kind's SYGNATURA, SFVS for FVS, in the section [MG]. A wrong
    // section or a missing key gives an empty quoted text and the file is still written, unlike a
    // missing map, which stops the export.
    const struct
    {
        const char *mapa;
        const char *konto;
    } przypadki[] = {
        {"[MG]\r\nSFVS=221-1;X/Y\r\n", "\"221-1;X/Y\""},
        {"[INNY]\r\nSFVS=221\r\n", "\"\""},
        {"[MG]\r\nSFVZ=222\r\n", "\"\""},
    };
    for (const auto &p : przypadki) {
        mapa(QByteArray(p.mapa));
        // One day and sales alone leave a single line, document 910001. It was issued on 5 January
        // and registered on the 6th, so the period of a sale goes by its issue date.
        ASSERT_TRUE(kvt::EksSymfonia(eksport(kvt::kPlikSymfonia, "2025-01-05", "2025-01-05", "1", "0")));
        const QStringList l = linie(czytaj(plik(kvt::kPlikSymfonia)));
        ASSERT_EQ(l.size(), 1);
        EXPECT_TRUE(l[0].endsWith(QLatin1Char(',') + QLatin1String(p.konto))) << l[0].toStdString();
    }
}

TEST_F(EksportRejestrow, AnExportRunShowsItsMessagesAndLeavesTheFilesAsItSays)
{
    // Written: the file and the information.
    EXPECT_GT(przezDialog(QStringLiteral("StreamSoft Ala")), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Plik 'polec.txt' został zapisany we wskazanej lokalizacji."));
    EXPECT_EQ(linie(czytaj(plik(kvt::kPlikStreamSoft))).size(), 8);
    // The dialog run asks for the folder exactly once.
    EXPECT_EQ(wyborow, 1);

    // Only purchases: the two January purchases that came in in January.
    komunikaty.clear();
    EXPECT_GT(przezDialog(QStringLiteral("Symfonia FK"), false, true), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Plik 'VAT_R.txt' został zapisany we wskazanej lokalizacji.")});
    const QStringList zakupy = linie(czytaj(plik(kvt::kPlikSymfonia)));
    ASSERT_EQ(zakupy.size(), 2);
    EXPECT_TRUE(zakupy[0].startsWith(QStringLiteral("910003,")));
    EXPECT_TRUE(zakupy[1].startsWith(QStringLiteral("910004,")));

    // The file of the purchases-only run is kept as the reference: a refused or cancelled run must
    // leave it byte for byte.
    const QByteArray starszy = czytaj(plik(kvt::kPlikSymfonia));
    // In none of these cases is the user asked for a folder: the checks on type and register come
    // before that choice.
    const struct
    {
        const char *opis;
        QString typ;
        bool spr, zak, zatwierdz;
        QStringList teksty;
        int wyborow;
    } odmowy[] = {
        {"no type", QString(), true, true, true, {QStringLiteral("Wybierz typ eksportu.")}, 0},
        {"no register",
         QStringLiteral("Symfonia FK"),
         false,
         false,
         true,
         {QStringLiteral("Wybierz rejestr sprzedaży lub rejestr zakupów.")},
         0},
        {"cancelled", QStringLiteral("Symfonia FK"), true, true, false, {}, 0},
    };
    for (const auto &o : odmowy) {
        SCOPED_TRACE(o.opis);
        komunikaty.clear();
        wyborow = 0;
        const int wynik = przezDialog(o.typ, o.spr, o.zak, o.zatwierdz);
        // A confirmed dialog gives a result above 0 even when the export is refused; cancelling
        // does not.
        EXPECT_EQ(wynik > 0, o.zatwierdz);
        EXPECT_EQ(komunikaty.texts(), o.teksty);
        EXPECT_EQ(wyborow, o.wyborow);
        EXPECT_EQ(czytaj(plik(kvt::kPlikSymfonia)), starszy);
    }

    // The folder choice cancelled: no file, no message.
    komunikaty.clear();
    // The older file has to go first, or its presence would hide whether this run wrote one.
    QFile::remove(plik(kvt::kPlikSymfonia));
    const QString wybrany = folder;
    folder.clear();
    EXPECT_GT(przezDialog(QStringLiteral("Symfonia FK")), 0);
    // The folder is put back before the checks, since plik() builds its path from it and the next
    // run needs a real choice.
    folder = wybrany;
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(plik(kvt::kPlikSymfonia)));

    // No account map: the two messages, no file.
    QFile::remove(sciezkaMapy());
    komunikaty.clear();
    EXPECT_GT(przezDialog(QStringLiteral("Symfonia FK")), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Eksport zakończony niepowodzeniem. Brak pliku 'kontaSymfonia.ini'."),
                           QStringLiteral("Wystąpił błąd podczas zapisu pliku do wskazanej lokalizacji!")}));
    // Without this check the index 1 below could reach past the end of the list.
    ASSERT_GE(komunikaty.count(), 2);
    EXPECT_EQ(komunikaty.messages()[1].kind, vyn::rtl::MessageKind::Error);
    EXPECT_FALSE(QFileInfo::exists(plik(kvt::kPlikSymfonia)));
}

TEST_F(EksportRejestrow, AnEmptyRegisterGivesAnEmptyFileAndAFolderThatCannotBeWrittenKeepsTheOlderFile)
{
    for (const char *nazwa : {kvt::kPlikSymfonia, kvt::kPlikStreamSoft}) {
        SCOPED_TRACE(nazwa);
        // No document of the fixture falls in June 2024. An export without rows still succeeds and
        // leaves a file of 0 bytes.
        const TAppMapa p = eksport(nazwa, "2024-06-01", "2024-06-30");
        ASSERT_TRUE(QLatin1String(nazwa) == QLatin1String(kvt::kPlikSymfonia) ? kvt::EksSymfonia(p)
                                                                              : kvt::EksStreamSoft(p));
        EXPECT_TRUE(QFileInfo::exists(plik(nazwa)));
        EXPECT_EQ(QFileInfo(plik(nazwa)).size(), 0);
    }

    // A file that cannot be replaced (its name taken by a folder holding a file): false, what was
    // there unchanged, no partial file left beside it; so also for root, who may write anywhere.
    QFile::remove(plik(kvt::kPlikStreamSoft));
    // The folder takes the very name the export wants to write, and the file inside keeps it from
    // being replaced as an empty folder might be.
    ASSERT_TRUE(QDir(folder).mkdir(QLatin1String(kvt::kPlikStreamSoft)));
    const QString wnetrze = plik(kvt::kPlikStreamSoft) + QStringLiteral("/starszy.txt");
    zapiszPlik(wnetrze, QByteArrayLiteral("starszy\r\n"));
    EXPECT_FALSE(kvt::EksStreamSoft(eksport(kvt::kPlikStreamSoft)));
    EXPECT_EQ(czytaj(wnetrze), QByteArrayLiteral("starszy\r\n"));
    // The one file is the empty Symfonia export from the loop above; the folder of the same name
    // as the target is not counted. Hidden files are listed too, so a leftover temporary file
    // would show.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1)
        << QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ').toStdString();
    // A folder no one may write in, and one that does not exist.
    for (const QString &dir : QStringList{QStringLiteral("/proc"), folder + QStringLiteral("/brak")}) {
        TAppMapa p = eksport(kvt::kPlikStreamSoft);
        p[QStringLiteral("DIR")] = dir;
        EXPECT_FALSE(kvt::EksStreamSoft(p)) << dir.toStdString();
    }
    // A missing target folder is a failure, and the export must not create it.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/brak")));
}

}   // namespace
