// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor card print: its template group (the caller's kept), the names its data sets offer
// templates, the default template of group 12 a new database holds (the form's built-in layout),
// and contractors printed through the print opener of PI_KNT into a PDF read back with pdftotext:
// one card a page, each with its own bank accounts only and its statistical number.

#include "CtcTestSupport.h"

#include "Report.h"
#include "ReportData.h"
#include "Screenshots.h"
#include "TemplateXml.h"
#include "ufrKntPrn.h"
#include "uvynFastReportExport.h"
#include "uvynObject.h"
#include "uxfrWydrukOtwieracz.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace ctc_test;

namespace kntprn {

// Runs pdftotext and returns what it writes to standard output, which the "-" argument selects.
// Pages arrive separated by form feeds, and KartyZRachunkamiDoPdf splits the text on them. The KC
// normalization turns compatibility characters, such as a single-glyph "fi" ligature, into plain
// letters, so that contains() finds ordinary words. If the process does not finish within 30
// seconds the expectation fails, but the function still returns whatever was read.
QString tekstPdfKarty(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext";
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// Fixture that builds the card form on two parameter maps it owns. The form gets their addresses,
// so the maps must outlive it, and a later formularz() call refills the same maps while an earlier
// form may still exist. Check a form's parameters before building the next one.
class KntPrn : public Crm
{
protected:
    static void SetUpTestSuite()
    {
        Crm::SetUpTestSuite();
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    }
    // Starts each test with an empty message record, so that the closing check for zero messages
    // in the PDF test counts that test's own messages.
    void SetUp() override { komunikaty.clear(); }

    // Takes the parameters by value and moves them into the fixture's map, because the form needs
    // an address that stays valid after this call. AfterCreate() runs before the form is handed
    // over, so tests see it with its setup done.
    std::unique_ptr<TfrKntPrn> formularz(int id, TAppMapa p = {})
    {
        parametry = std::move(p);
        zmienne.clear();
        auto f = std::make_unique<TfrKntPrn>(id, IDX("MI_KNT"), QStringLiteral("Karta"), nullptr, &parametry, &zmienne);
        f->AfterCreate();
        return f;
    }

    // Draws the key first so that it can be returned. The code is used twice: RA-1 gives KOD
    // 'RA-1' and NAZWA 'Rachunek RA-1'. The values go into the SQL text as they are, so they must
    // not contain an apostrophe.
    static QString rachunek(const QString &knt, const QString &kod, const QString &numer)
    {
        const QString id = nastepny("G_RBN_ID");
        wykonaj(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, NAZWA, RODZAJ, FK_KNT, NR_RACHUNKU) "
                               "VALUES (%1, '%2', 'Rachunek %2', 1, %3, '%4')")
                    .arg(id, kod, knt, numer));
        return id;
    }

    // The directory is deleted together with the fixture, which is why the PDF test copies its
    // file elsewhere with keepCopy.
    QTemporaryDir katalog;
    TAppMapa parametry, zmienne;
};

TEST_F(KntPrn, GrupaSzablonowIZbiory)
{
    EXPECT_EQ(formularz(-1)->Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("12"));
    // A group already present in the parameters must survive the form's setup: 5 stays 5, while
    // the form above, given none, reports 12.
    const auto wlasna = formularz(-1, {{QStringLiteral("_@WSC_GRUPA"), QStringLiteral("5")}});
    EXPECT_EQ(wlasna->Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("5"));

    const auto f = formularz(-1);
    // Names are separated by spaces. The visible ones are compared as one joined string, so a
    // missing, additional or reordered alias fails the test.
    const struct
    {
        const char *zbior;
        const char *widoczne;
        const char *ukryte;
    } zbiory[] = {
        {"firma",
         "kod nazwa nazwa2 kod_pocztowy miasto adres telefon fax email url nip regon pesel przedstawiciel uwagi "
         "bank_nazwa bank_numer_rahunku logo",
         ""},
        {"kontrahenci",
         "kod nazwa nazwa2 kod_pocztowy miasto adres kraj wojewodztwo telefon fax email url nip termin_zaplaty firma "
         "dostawca odbiorca naleznosci naleznosci_po_terminie naleznosci_pln naleznosci_po_terminie_pln zobowiazania "
         "zobowiazania_po_terminie zobowiazania_pln zobowiazania_po_terminie_pln saldo saldo_pln kontrahent_typ "
         "cennik_kod region grupa regon",
         "ID"},
        {"rachunki bankowe", "kod nazwa numer_rachunku bank_kod bank_nazwa waluta_kod", "ID"},
    };
    for (const auto &z : zbiory) {
        SCOPED_TRACE(z.zbior);
        vyn::report::ReportData *d = f->frxReport1->data(QString::fromUtf8(z.zbior));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->visibleAliases().join(u' '), QLatin1String(z.widoczne));
        EXPECT_FALSE(d->visibleAliases().contains(QStringLiteral("ID")));
        // SkipEmptyParts makes the empty list of "firma" yield no name at all instead of one empty
        // name to look up.
        for (const QString &k : QString::fromLatin1(z.ukryte).split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(d->isHidden(k)) << k.toStdString();
    }
}

// A new database prints the card by its default template of group 12: the form's own layout, with
// the band names stored templates use.
TEST_F(KntPrn, DomyslnySzablonGrupy12)
{
    EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA || '|' || DS_SORTOWANIE || '|' || DS_SORTOWANIE_DETAIL "
                                   "FROM WYDRUKI_GRUPY WHERE ID = 12")),
              QStringLiteral("Karta kontrahenta|dsKontrahenci|dsRbk"));
    const QString xml = tekst(
        QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE GRUPA = 12 AND DOMYSLNY = 1 AND SYSTEMOWY = 1"));
    vyn::report::Design zapisany;
    QString blad;
    ASSERT_TRUE(vyn::report::readTemplate(xml.toUtf8(), zapisany, blad)) << blad.toStdString();
    EXPECT_EQ(zapisany.dataSets, (QStringList{"firma", "kontrahenci", "rachunki bankowe"}));
    for (const char *pasmo : {"dane_kontrahenta", "rachunki_kontrachenta_naglowek", "rachunki_kontrachenta"})
        EXPECT_TRUE(zapisany.band(QLatin1String(pasmo))) << pasmo;
    const auto f = formularz(0);
    EXPECT_EQ(f->Grupa, 12);
    // A key above zero shows that a stored template was selected. Equal pages alone would not
    // prove it, since the form's built-in layout has the same pages.
    EXPECT_GT(f->IdSchematu, 0);
    EXPECT_TRUE(f->frxReport1->design().pages == zapisany.pages);
    EXPECT_TRUE(f->frxReport1->problems().isEmpty()) << f->frxReport1->problems().join(u'\n').toStdString();
}

// Two contractors printed from the list: a card each, each with its own accounts.
TEST_F(KntPrn, KartyZRachunkamiDoPdf)
{
    // The region is stored so that its absence from the card means something: "Wschód" is expected
    // not to be printed, although the contractor has it.
    const QString a = kontrahent(QStringLiteral("KP-ALFA"), QStringLiteral("NAZWA, MIASTO, NIP, REGON, REGION"),
                                 QStringLiteral("'Alfa sp. z o.o.', 'Radom', '123-456-78-90', '012345678', 'Wschód'"));
    const QString b = kontrahent(QStringLiteral("KP-BETA"), QStringLiteral("NAZWA, REGON"),
                                 QStringLiteral("'Beta S.A.', '987654321'"));
    rachunek(a, QStringLiteral("RA-1"), QStringLiteral("11 1111 1111"));
    rachunek(a, QStringLiteral("RA-2"), QStringLiteral("22 2222 2222"));
    rachunek(b, QStringLiteral("RB-1"), QStringLiteral("33 3333 3333"));
    const QString pdf = katalog.filePath(QStringLiteral("karta.pdf"));
    // The list carries both keys, while the call below passes the first contractor's key as the
    // single id. Two pages therefore show that the list decides what is printed.
    TAppMapa p{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf}, {QStringLiteral("_@PK_LIST"), a + u',' + b}};
    EXPECT_GT(
        Drukuj(QStringLiteral("PI_KNT"), a.toInt(), QStringLiteral("MI_KNT"), QStringLiteral("Karta"), nullptr, &p), 0);
    ASSERT_TRUE(QFile::exists(pdf));
    vyn::test::keepCopy(pdf, QStringLiteral("ctc2_karta_kontrahenta.pdf"));
    const QStringList strony = tekstPdfKarty(pdf).split(u'\f', Qt::SkipEmptyParts);
    // The table below reads pages 0 and 1 with at(), so the test has to stop here if fewer came
    // out.
    ASSERT_GE(strony.size(), 2) << strony.join(u'\n').toStdString();
    // Page numbers count from zero and follow the order of the key list. The texts in nieMa come
    // from the other contractor's card, apart from the region.
    const struct
    {
        int strona;
        QStringList ma;
        QStringList nieMa;
    } karty[] = {
        {0,
         {"Karta kontrahenta", "KP-ALFA", "Alfa sp. z o.o.",
          "Dane teleadresowe:", "Dodatkowe informacje:", "REGON: 012345678", "NIP: 123-456-78-90",
          "Rachunki kontrahenta", "Nr. rachunku", "RA-1", "11 1111 1111", "RA-2", "22 2222 2222"},
         {"KP-BETA", "RB-1", "Wschód"}},
        {1,
         {"Karta kontrahenta", "KP-BETA", "Beta S.A.", "REGON: 987654321", "RB-1", "33 3333 3333"},
         {"KP-ALFA", "RA-1", "RA-2"}},
    };
    for (const auto &k : karty) {
        SCOPED_TRACE(k.strona);
        const QString &t = strony.at(k.strona);
        for (const QString &s : k.ma)
            EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
        for (const QString &s : k.nieMa)
            EXPECT_FALSE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();

    // The preview as the user sees it.
    parametry = {{QStringLiteral("_@PK_LIST"), a + u',' + b}};
    zmienne.clear();
    auto f =
        std::make_unique<TfrKntPrn>(a.toInt(), IDX("MI_KNT"), QStringLiteral("Karta"), nullptr, &parametry, &zmienne);
    f->AfterCreate();
    f->BeforeShow();
    f->resize(1000, 900);
    vyn::test::saveScreenshot(f.get(), QStringLiteral("ctc2_karta_kontrahenta_podglad"));
}

}   // namespace kntprn
