// SPDX-License-Identifier: GPL-3.0-or-later
// The production order print: its template group, the names its data sets offer templates, and an
// order of two items (and one of another order) printed through the print opener into a PDF read
// back with pdftotext, by the group's default template and by a stored template chosen by key.

#include "MfgTestSupport.h"

#include "Report.h"
#include "ReportData.h"
#include "ZlecenieTestSupport.h"
#include "ufrZprPrn.h"
#include "uvynFastReportExport.h"
#include "uvynObject.h"
#include "uxfrWydrukOtwieracz.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// Reads the PDF back through `pdftotext`, whose final `-` argument sends the text to standard
// output instead of a file. `-layout` keeps the cells of a table row on one text line. If the tool
// cannot start, the output is empty and the callers' searches for expected fragments fail.
QString tekstZPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    // NFKC turns ligatures into plain letters and joins a letter with its separate accent, so "ę"
    // extracted as two code points still matches the single character in the expected texts.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// An item of the order: its product, serial number and current remarks.
int pozycjaZProduktem(int zpr, const QString &kod, const QString &opis, const QString &uwagi)
{
    const int prd = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    // KOD and NAZWA both receive `kod`, because `%2` stands twice in the statement; the count of
    // codes in the printed text depends on this.
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, OPIS) VALUES (%1, '%2', '%2', '%3')")
                .arg(prd)
                .arg(kod, opis));
    // Only the last character of the code is used: "PRD-DRUK-A" gives "NSA". Products of one test
    // therefore need codes with different endings to get different serial numbers.
    const int nsr = numerSeryjny(QStringLiteral("NS") + kod.right(1));   // short: the column is narrow
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1 WHERE ID = %2").arg(prd).arg(nsr));
    const int id = pozycja(nsr, QString::number(zpr), QStringLiteral("1"));
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET UWAGI = '%1' WHERE ID = %2").arg(uwagi).arg(id));
    return id;
}

// Each test gets a new fixture, so the directory starts empty and `numer` starts again from 0.
class WydrukZlecenia : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    }

    // The order printed through the opener of PI_ZPR into a PDF; its text.
    QString drukuj(int zpr, TAppMapa p = {})
    {
        // `numer` is raised here and used again for the kept copy, so both names carry the same
        // number. A second print of the same order gets a new file, and the existence check below
        // cannot be met by the earlier one.
        const QString pdf = katalog.filePath(QStringLiteral("zpr_%1_%2.pdf").arg(zpr).arg(++numer));
        p[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function returning QString.
        EXPECT_GE(Drukuj(QStringLiteral("PI_ZPR"), zpr, QStringLiteral("MI_ZPR"),
                         QStringLiteral("Zlecenie produkcyjne"), nullptr, &p),
                  0);
        EXPECT_TRUE(QFile::exists(pdf));
        // The temporary directory is deleted with the fixture, so the PDF is copied out while it
        // still exists.
        vyn::test::keepCopy(pdf, QStringLiteral("mfg_zlecenie_produkcyjne_%1.pdf").arg(numer));
        return tekstZPdf(pdf);
    }

    QTemporaryDir katalog;
    int numer = 0;
};

TEST_F(WydrukZlecenia, GrupaSzablonowIZbiory)
{
    TAppMapa parametry, zmienne;
    // With no group in the parameters the form fills in "6"; the second form shows that a group
    // already given, here "5", is left alone.
    TfrZprPrn f(-1, IDX("MI_ZPR"), QStringLiteral("Wydruk"), nullptr, &parametry, &zmienne);
    EXPECT_EQ(f.Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("6"));
    TAppMapa inna{{QStringLiteral("_@WSC_GRUPA"), QStringLiteral("5")}};
    TfrZprPrn g(-1, IDX("MI_ZPR"), QStringLiteral("Wydruk"), nullptr, &inna, &zmienne);
    EXPECT_EQ(g.Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("5"));
    // The aliases are compared as one joined string, so a missing, additional or reordered name
    // fails the test.
    const std::pair<const char *, const char *> zbiory[] = {
        {"zlecenie_produkcyjne",
         "planowana_data_rozpoczecia planowana_data_zakonczenia data_wystawienia numer seria "
         "numer_wewnetrzny tydzien_produkcyjny uwagi status"},
        {"specyfikacja_zlecenia",
         "produkt_kod produkt_numer_seryjny produkt_nazwa produkt_opis produkt_jm produkt_ilosc zamowienie_numer "
         "zamowienie_numer_obcy zamowienie_termin_realizacji zamowienie_uwagi_do_produkcji kontrahent_kod "
         "kontrahent_nazwa kontrahent2_kod kontrahent2_nazwa komplet_numer komplet_pozycja komplet_pozycja_litera "
         "produkcja_data_zakonczenia produkcja_data_rozpoczecia produkcja_postep_produkcji produkcja_uwagi_biezace "
         "skladnik_1 skladnik_2 skladnik_3 skladnik_4 skladnik_5 skladnik_6 skladnik_7 skladnik_8 skladnik_9 "
         "skladnik_10 list_przewozowy_numer list_przewozowy_numer_wewnetrzny receptura_kod"},
    };
    for (const auto &[zbior, widoczne] : zbiory) {
        SCOPED_TRACE(zbior);
        vyn::report::ReportData *d = f.frxReport1->data(QLatin1String(zbior));
        // A fatal check, since the pointer is dereferenced next.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->visibleAliases().join(u' '), QLatin1String(widoczne));
        EXPECT_TRUE(d->isHidden(QStringLiteral("ID")));
    }
    // The group's default template is the one built into the form.
    QFile plik(QStringLiteral(":/pkgMfg/production_order.xml"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // Both sides are trimmed, so only whitespace at the ends of the template may differ.
    const QString wbudowany = QString::fromUtf8(plik.readAll()).trimmed();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE GRUPA = 6 AND DOMYSLNY = 1"))
                  .toString()
                  .trimmed(),
              wbudowany);
}

TEST_F(WydrukZlecenia, ZlecenieZDwiemaPozycjamiDoPdf)
{
    const int zpr = zlecenie(QStringLiteral("ZP-DRUK-1"), 1, QStringLiteral("'WEW-77'"));
    pozycjaZProduktem(zpr, QStringLiteral("PRD-DRUK-A"), QStringLiteral("Blat dębowy"), QStringLiteral("pilne"));
    pozycjaZProduktem(zpr, QStringLiteral("PRD-DRUK-B"), QStringLiteral("Noga stalowa"), QStringLiteral("malować"));
    // The second order exists only to show that the print is limited to the items of the requested
    // one.
    const int inne = zlecenie(QStringLiteral("ZP-DRUK-2"), 1);
    pozycjaZProduktem(inne, QStringLiteral("PRD-DRUK-C"), QStringLiteral("Obcy"), QString());

    const QString tekst = drukuj(zpr);
    for (const char *fragment : {"Zlecenie produkcyjne nr ZP-DRUK-1", "Numer wewnętrzny:", "WEW-77", "Komplet",
                                 "Produkt", "Odbiorca", "Składniki", "Uwagi", "Nr seryjny", "PRD-DRUK-A", "Blat dębowy",
                                 "pilne", "NSA", "NSB", "PRD-DRUK-B", "Noga stalowa", "malować"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(fragment))) << fragment << "\n" << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("PRD-DRUK-C"))) << "another order's item";
    // Product names equal their codes, so a template printing both would give 4 here, not 2. The
    // order number "ZP-DRUK-1" does not contain the counted prefix.
    EXPECT_EQ(tekst.count(QStringLiteral("PRD-DRUK-")), 2) << "one line per item";

    // A stored template of the group chosen by its key is used instead.
    const int wsc = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_WSC_ID FROM RDB$DATABASE"));
    // The copy differs from the default only in its heading: "Zlecenie produkcyjne nr ZP-DRUK-1"
    // becomes "WLASNY SZABLON ZP-DRUK-1". That makes the printed text show which template was
    // used.
    wykonaj(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, NIEAKTYWNY, SCHEMAT_XML) SELECT %1, "
                           "'ZPR-WLASNY', 6, 0, REPLACE(SCHEMAT_XML, 'Zlecenie produkcyjne nr ', 'WLASNY SZABLON ') "
                           "FROM WYDRUKI_SCHEMATY WHERE GRUPA = 6 AND DOMYSLNY = 1")
                .arg(wsc));
    const QString wlasny = drukuj(zpr, {{QStringLiteral("_@WSC_ID"), QString::number(wsc)}});
    EXPECT_TRUE(wlasny.contains(QStringLiteral("WLASNY SZABLON ZP-DRUK-1"))) << wlasny.toStdString();
    EXPECT_FALSE(wlasny.contains(QStringLiteral("Zlecenie produkcyjne nr")));
    // The checks above are non-fatal, so the row is removed even when one of them fails and does
    // not stay in group 6 for later tests.
    wykonaj(QStringLiteral("DELETE FROM WYDRUKI_SCHEMATY WHERE ID = %1").arg(wsc));
}

}   // namespace
