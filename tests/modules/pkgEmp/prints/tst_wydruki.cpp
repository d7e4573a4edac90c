// SPDX-License-Identifier: GPL-3.0-or-later
// The employee prints through the plug-in's print openers: the identity label, the settlement of a
// period from the group list and the production list of an order by employee, each written to a PDF
// read back with pdftotext, on the default templates a new database holds; the data sets under the
// names templates read; the previews grabbed offscreen.

#include "AppDmTestSupport.h"
#include "EmpTestSupport.h"
#include "Barcode.h"
#include "ModalDriver.h"
#include "Report.h"
#include "ReportData.h"
#include "Screenshots.h"
#include "uLogPrc.h"
#include "ufrPrcPrn.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynObject.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace emp_test;

namespace {

// Runs the external pdftotext with "-" as the output file, so the text arrives on standard output,
// and -layout keeps the cells of a printed row on one line. A failure is recorded without stopping
// the test, and whatever text arrived is still returned.
QString tekstPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // waitForFinished also returns false when the program could not be started, so a machine
    // without pdftotext fails here and not just in the later text checks.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        ADD_FAILURE() << "pdftotext " << pdf.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a pdftotext text, without the empty one after the last form feed.
QStringList strony(const QString &tekst)
{
    // "A\fB\f" splits into "A", "B" and "", and the blank tail goes, which leaves 2 pages. An
    // empty text splits into one blank part and so gives 0 pages. At most one part is dropped, so
    // a blank page before the last form feed still counts.
    QStringList s = tekst.split(u'\f');
    if (!s.isEmpty() && s.last().trimmed().isEmpty())
        s.removeLast();
    return s;
}

// Fixture of the print tests. Its helpers write rows straight into the database; drukuj then goes
// through the registered opener to a PDF, while podglad builds the form itself. The rows carry
// fixed code prefixes or fixed order keys, because TearDown finds them by these.
class EmpWydruki : public Emp
{
protected:
    static void SetUpTestSuite()
    {
        // The suites derived from this class inherit this static set-up, so it runs once for each
        // of them and each has the export action in place.
        Emp::SetUpTestSuite();
        akcjaHosta<TvynFastReportExport>(QStringLiteral("FAST_REPORT_EXPORT"));
    }
    void TearDown() override
    {
        // The rows of praca, deleted from the referring side: stages, items, orders, serial
        // numbers, products. For product "P-A" these are order ZP-WYD-P-A, serial number NS-P-A
        // and product P-A, so a product code passed to praca must start with "P-" to be removed.
        for (const char *usun : {"DELETE FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ IN (SELECT I.ID FROM "
                                 "ZLECENIE_PRODUKCYJNE_POZYCJE I JOIN ZLECENIE_PRODUKCYJNE Z ON Z.ID = I.FK_ZPR "
                                 "WHERE Z.KOD STARTING WITH 'ZP-WYD-')",
                                 "DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR IN (SELECT ID FROM "
                                 "ZLECENIE_PRODUKCYJNE WHERE KOD STARTING WITH 'ZP-WYD-')",
                                 "DELETE FROM ZLECENIE_PRODUKCYJNE WHERE KOD STARTING WITH 'ZP-WYD-'",
                                 "DELETE FROM NUMERY_SERYJNE WHERE NUMER_SERYJNY STARTING WITH 'NS-P-'",
                                 "DELETE FROM PRODUKTY WHERE KOD STARTING WITH 'P-'"})
            wykonaj(QLatin1String(usun));
        // The rows of the production list test, which uses the fixed order keys 900 and 901.
        // Serial numbers and products are listed by name, so a further product in that test needs
        // its names here as well, or it stays for the next test.
        for (const char *usun :
             {"DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPR IN (900, 901)",
              "DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR IN (900, 901)",
              "DELETE FROM ZLECENIE_PRODUKCYJNE WHERE ID IN (900, 901)",
              "DELETE FROM NUMERY_SERYJNE WHERE NUMER_SERYJNY IN ('NS-W-1', 'NS-W-2', 'NS-W-3', 'NS-W-4')",
              "DELETE FROM PRODUKTY WHERE KOD IN ('W-1', 'W-2', 'W-3', 'W-4')"})
            wykonaj(QLatin1String(usun));
        // The employees leave the WYD- groups first and are deleted before them, so no employee
        // row still refers to a group when it goes.
        wykonaj(QStringLiteral("UPDATE PRACOWNICY SET FK_GPR = 1 WHERE KOD STARTING WITH 'WYD-'"));
        wykonaj(QStringLiteral("DELETE FROM PRACOWNICY WHERE KOD STARTING WITH 'WYD-'"));
        wykonaj(QStringLiteral("DELETE FROM GRUPY_PRACOWNIKOW WHERE KOD STARTING WITH 'WYD-'"));
        // The settlement test sets this to 1 in one of its cases, and the setting stays in the
        // database between tests, so it goes back to 0.
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PRC_ROZLICZENIE_PRACOWNIKA = 0"));
    }

    // Through the plug-in's opener into a PDF; its text.
    QString drukuj(const char *wydruk, int id, int dane, TAppMapa p)
    {
        // numer rises with each call, so two prints of one kind in a test get PI_PRCPRD_1.pdf and
        // PI_PRCPRD_2.pdf, and the second check cannot read the first file by mistake.
        const QString pdf = katalog.filePath(QStringLiteral("%1_%2.pdf").arg(QLatin1String(wydruk)).arg(++numer));
        // p is a copy, so the export name stays out of the caller's map, which the settlement test
        // passes on to podglad afterwards.
        p[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
        const TPrintOpener drukuj = AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk)));
        EXPECT_TRUE(drukuj) << wydruk;
        // A method that returns a value cannot use ASSERT_, so the EXPECT above records the
        // failure and this return avoids calling an empty opener.
        if (!drukuj)
            return QString();
        EXPECT_GT(drukuj(id, dane, QStringLiteral("Wydruk"), nullptr, &p, nullptr), 0) << wydruk;
        EXPECT_TRUE(QFile::exists(pdf)) << wydruk;
        // The PDF sits in a QTemporaryDir that is removed with the fixture, so the copy has to be
        // made here.
        vyn::test::keepCopy(pdf, QLatin1String(wydruk) + QString::number(numer) + QStringLiteral(".pdf"));
        return tekstPdf(pdf);
    }

    // The form itself, prepared as the opener prepares it, its preview grabbed.
    template <class T>
    std::unique_ptr<T> podglad(int id, int dane, TAppMapa p, const char *zrzut)
    {
        // The form receives pointers to these two members and is returned alive, so locals would
        // dangle. A second call overwrites the same maps, so a form from an earlier call must not
        // be in use by then.
        parametry = std::move(p);
        zmienne.clear();
        auto f = std::make_unique<T>(id, dane, QStringLiteral("Wydruk"), nullptr, &parametry, &zmienne);
        f->AfterCreate();
        f->BeforeShow();
        f->resize(1000, 760);
        f->show();
        QApplication::processEvents();
        zrzutOkna(f.get(), zrzut);
        return f;
    }

    static QString grupa(const char *kod)
    {
        const QString id = nastepnyZGeneratora("G_GPRC_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD, OPIS) VALUES (%1, '%2', '%2')")
                    .arg(id, QLatin1String(kod)));
        return id;
    }
    static QString czlonek(const char *kod, const QString &grupa, const char *numer = "")
    {
        const QString id = pracownik(QLatin1String(kod), QLatin1String(numer));
        // The surname contains the code, for example Nowak-WYD-P1, so a page that shows just the
        // name can be matched by the code as well.
        wykonaj(QStringLiteral("UPDATE PRACOWNICY SET FK_GPR = %1, IMIE = 'Anna', NAZWISKO = 'Nowak-%2' WHERE ID = %3")
                    .arg(grupa, QLatin1String(kod), id));
        return id;
    }
    // A piece of settled work: a product with its serial number (net value 100) made by an order item
    // of that status, finished that day, whose stage (finished or not, ending then) is the employee's.
    static void praca(const QString &prc, const char *produkt, int status, int etapZakonczony,
                      const char *koniecPozycji, const char *koniecEtapu)
    {
        // Builds an SQL value: a null pointer gives NULL, and "2026-11-10 10:00:00" with "DATE"
        // gives CAST(TIMESTAMP '2026-11-10 10:00:00' AS DATE). The item's end is cast to DATE, the
        // stage's to TIMESTAMP.
        const auto moment = [](const char *t, const char *typ) {
            return t ? QStringLiteral("CAST(TIMESTAMP '%2' AS %1)").arg(QLatin1String(typ), QLatin1String(t))
                     : QStringLiteral("NULL");
        };
        const QString kod = QLatin1String(produkt);
        const QString prd = nastepnyZGeneratora("G_PRD_ID");
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, '%2', 'Wyrób %2')").arg(prd, kod));
        const QString nsr = nastepnyZGeneratora("G_NSR_ID");
        wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, FK_PRD, NUMER_SERYJNY, CENA_SPRZEDAZY_NETTO) "
                               "VALUES (%1, %2, 'NS-%3', 100)")
                    .arg(nsr, prd, kod));
        const QString zpr = nastepnyZGeneratora("G_ZPR_ID");
        // The document key is looked up by the code 'ZPR'. If the database holds no such document,
        // the SELECT yields no row and no order is written.
        wykonaj(
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, ID, 1, "
                           "'ZP-WYD-%2' FROM DOKUMENTY WHERE KOD = 'ZPR'")
                .arg(zpr, kod));
        const QString poz = nastepnyZGeneratora("G_ZPRPZ_ID");
        wykonaj(
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, FK_NSR, "
                           "STATUS, DATA_ZAKONCZENIA) VALUES (%1, %2, 'P', 1, %3, %4, %5)")
                .arg(poz, zpr, nsr)
                .arg(status)
                .arg(moment(koniecPozycji, "DATE")));
        // %4 stands three times, so one flag fills ZAKONCZONY, ROZPOCZETY and ILOSC_ZAKONCZONA. A
        // stage passed as 0 is thus unstarted with quantity 0, though it may still carry an end
        // time, as that of P-D does.
        wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, FK_PRC, NORMA_CZASOWA, "
                               "STAWKA_ZA_AKORD, ZAKONCZONY, ROZPOCZETY, ILOSC_ZAKONCZONA, DATA_ZAKONCZENIA_OPERACJI) "
                               "VALUES (%1, %2, 1, 'E1', %3, 1.5, 7, %4, %4, %4, %5)")
                    .arg(nastepnyZGeneratora("G_EPR_ID"), poz, prc)
                    .arg(etapZakonczony)
                    .arg(moment(koniecEtapu, "TIMESTAMP")));
    }

    QTemporaryDir katalog;
    int numer = 0;
    // Kept in the fixture because the forms of podglad point to them. A form held in a test body
    // is destroyed before the fixture, so the maps outlive it.
    TAppMapa parametry, zmienne;
};

TEST_F(EmpWydruki, IdentyfikatorKodKreskowyBezTekstuKodINazwisko)
{
    const QString id = pracownik(QStringLiteral("WYD-ID"), QStringLiteral("K7Q2M9XA3"));
    wykonaj(QStringLiteral("UPDATE PRACOWNICY SET IMIE = 'Ewa', NAZWISKO = 'Kowalska' WHERE ID = ") + id);
    // _@FK_FIELD says what the key passed to the opener belongs to: here the employee's own ID, in
    // the settlement FK_GPR with a group's key, in the production list FK_ZPR with an order's key.
    const QString tekst = drukuj("PI_PRCNSR", id.toInt(), kPrc, {{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}});
    EXPECT_TRUE(tekst.contains(QStringLiteral("WYD-ID"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Ewa Kowalska"))) << tekst.toStdString();
    // The bar code carries the identifier; no text of it is printed.
    EXPECT_FALSE(tekst.contains(QStringLiteral("K7Q2M9XA3"))) << tekst.toStdString();
    EXPECT_EQ(strony(tekst).size(), 1);

    // The text of a PDF cannot show the kind of bar code, the page size or the names of the data
    // sets, so the form is built as well and its design and data are read directly.
    auto f = podglad<TfrPrcNsrPrn>(id.toInt(), kPrc, {{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}},
                                   "emp_wydruk_identyfikator");
    EXPECT_EQ(f->RekordGrupy[QStringLiteral("ID")], QStringLiteral("2"));
    const vyn::report::Design &d = f->frxReport1->design();
    ASSERT_EQ(d.pages.size(), 1);
    // The label is 50 mm wide and 100 mm high; the half millimetre allows for rounding between
    // units of page size.
    EXPECT_NEAR(d.pages.front().pageSize.size(QPageSize::Millimeter).height(), 100, 0.5);
    EXPECT_NEAR(d.pages.front().pageSize.size(QPageSize::Millimeter).width(), 50, 0.5);
    const vyn::report::Memo *kod = nullptr;
    // Keeps the last bar code of the first band, or null if there is none. The pointer leads into
    // the design held by the form's report, so f must live as long as kod is read.
    for (const auto &m : d.pages.front().bands.front().memos)
        if (m.kind == vyn::report::ObjectKind::Barcode)
            kod = &m;
    ASSERT_NE(kod, nullptr);
    EXPECT_EQ(kod->barcodeType, QStringLiteral("Code39"));
    EXPECT_FALSE(kod->barcodeText);
    vyn::report::ReportData *dane = f->frxReport1->data(QStringLiteral("pracownik"));
    ASSERT_NE(dane, nullptr);
    // first() moves to the first row and tells whether there is one; text() then reads that row.
    // The set and field names are the ones templates refer to, so renaming them in the form would
    // break stored templates.
    ASSERT_TRUE(dane->first());
    EXPECT_EQ(dane->text(QStringLiteral("identyfikator")), QStringLiteral("K7Q2M9XA3"));
    EXPECT_EQ(dane->text(QStringLiteral("kod")), QStringLiteral("WYD-ID"));
}

// The identity label prints, as its bar code, the identifier the card generates and the terminal
// logs the worker in with: the bar code laid out on the label is that identifier's Code 39 symbol,
// and the terminal's lookup of the identifier finds the worker.
TEST_F(EmpWydruki, IdentyfikatorZKartyJakoKodKreskowyLogujeDoTerminala)
{
    TAppMapa wygenerowany;
    // The result is 1 on success, and the generated identifier comes back under "ID" in the output
    // map. It is the text for the bar code, not the employee's database key, which pracownik
    // returns below.
    ASSERT_EQ(TLog::OperacjaObiektu(kPrc, LogPrc::sGenerujIdPracownika, &parametry, nullptr, 0, &wygenerowany), 1);
    const QString identyfikator = wygenerowany[QStringLiteral("ID")];
    ASSERT_FALSE(identyfikator.isEmpty());
    const QString id = pracownik(QStringLiteral("WYD-TRM"), identyfikator);

    auto f = podglad<TfrPrcNsrPrn>(id.toInt(), kPrc, {{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}},
                                   "emp_wydruk_identyfikator_terminal");
    // The test above reads design(), the template; prepared() holds the pages after the data has
    // been filled in, so the content of the bar code can be checked here.
    const vyn::report::PreparedReport &wydruk = f->frxReport1->prepared();
    ASSERT_EQ(wydruk.pageCount(), 1);
    const vyn::report::PlacedMemo *kod = nullptr;
    for (const vyn::report::PlacedMemo &m : wydruk.sheets.front().memos)
        if (m.kind() == vyn::report::ObjectKind::Barcode)
            kod = &m;
    ASSERT_NE(kod, nullptr);
    ASSERT_NE(kod->barcode(), nullptr) << "the bar code was laid out empty";
    QString blad;
    // The expected symbol is built from the identifier by the report's own bar code function and
    // compared by its rectangles. A label that encoded another field, such as the code WYD-TRM,
    // would have different bars.
    const auto wzor = vyn::report::makeBarcode(QStringLiteral("Code39"), identyfikator, false, blad);
    ASSERT_NE(wzor, nullptr) << blad.toStdString();
    EXPECT_EQ(kod->barcode()->rects, wzor->rects);

    TAppMapa logowanie{{QStringLiteral("NUMER_SERYJNY"), identyfikator}}, wynik;
    EXPECT_EQ(TLog::OperacjaObiektu(kPrc, LogPrc::sIdPrcFromNumSer, &logowanie, nullptr, 0, &wynik), id.toInt());
}

// One way of settling and the products it must count. policzone and pominiete are codes separated
// by spaces, and together they name all four products, so each product is checked in both modes.
struct Rozliczenie
{
    const char *opis;
    bool etapami;            // PRC_ROZLICZENIE_PRACOWNIKA "1"
    const char *policzone;   // the products on the first employee's page
    const char *pominiete;
};

// A: status 4 finished in the period; B: status 4 finished before it; C: stage finished in the
// period, its item still in work (status 3); D: stage unfinished, item finished in the period
// (status 4), stage end in the period.
const Rozliczenie kRozliczenia[] = {
    {"pozycje_zakonczone", false, "P-A P-D", "P-B P-C"},
    {"etapy_zakonczone", true, "P-A P-C", "P-B P-D"},
};

class RozliczeniePracownikow : public EmpWydruki, public ::testing::WithParamInterface<Rozliczenie>
{};

TEST_P(RozliczeniePracownikow, StronaNaPracownikaGrupyIPracaOkresu)
{
    const Rozliczenie &p = GetParam();
    // This setting is the one difference between the two cases; the rows and the period are the
    // same. With 0 the item's status and end decide, with 1 the stage's.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PRC_ROZLICZENIE_PRACOWNIKA = %1").arg(p.etapami ? 1 : 0));
    const QString g = grupa("WYD-G");
    const QString pierwszy = czlonek("WYD-P1", g);
    czlonek("WYD-P2", g);   // no work in the period: still a page
    praca(pierwszy, "P-A", 4, 1, "2026-11-10 10:00:00", "2026-11-10 09:00:00");
    praca(pierwszy, "P-B", 4, 1, "2026-10-20 10:00:00", "2026-10-20 09:00:00");
    // The stage ends at 18:30 on the last day while DATA_DO is just the date of 30 November, so
    // counting P-C in stage mode shows that the whole last day belongs to the period.
    praca(pierwszy, "P-C", 3, 1, nullptr, "2026-11-30 18:30:00");
    // The stage has an end inside the period but is not finished, so in stage mode the date alone
    // must not count it. In item mode the item counts, again with an end late on the last day.
    praca(pierwszy, "P-D", 4, 0, "2026-11-30 18:30:00", "2026-11-29 12:00:00");
    const TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPR")},
                          {QStringLiteral("DATA_OD"), vyn::rtl::DateToStr(QDate(2026, 11, 1))},
                          {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(QDate(2026, 11, 30))}};
    const QStringList s = strony(drukuj("PI_PRC", g.toInt(), kPrc, params));
    // ASSERT, because s[0] and s[1] below would read past the end if a page were missing.
    ASSERT_EQ(s.size(), 2) << s.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(s[0].contains(QStringLiteral("WYD-P1"))) << s[0].toStdString();
    EXPECT_TRUE(s[1].contains(QStringLiteral("WYD-P2"))) << s[1].toStdString();
    EXPECT_TRUE(s[0].contains(QStringLiteral("Rozliczenie pracownika za okres"))) << s[0].toStdString();
    EXPECT_TRUE(s[0].contains(vyn::rtl::DateToStr(QDate(2026, 11, 30)))) << s[0].toStdString();
    EXPECT_TRUE(s[0].contains(QStringLiteral("RAZEM:")));
    for (const QString &kod : QString::fromLatin1(p.policzone).split(u' '))
        EXPECT_TRUE(s[0].contains(kod)) << kod.toStdString() << "\n" << s[0].toStdString();
    for (const QString &kod : QString::fromLatin1(p.pominiete).split(u' '))
        EXPECT_FALSE(s[0].contains(kod)) << kod.toStdString() << "\n" << s[0].toStdString();
    // Two rows of 100 each.
    EXPECT_TRUE(s[0].contains(QStringLiteral("200,00")) || s[0].contains(QStringLiteral("200.00")))
        << s[0].toStdString();
    // "P-" occurs in all four product codes but not in WYD-P2, so it catches any product on the
    // second page.
    EXPECT_FALSE(s[1].contains(QStringLiteral("P-")));
    if (!p.etapami)
        podglad<TfrPrcPrn>(g.toInt(), kPrc, params, "emp_wydruk_rozliczenie");
}

// opis becomes part of the test name, so it may hold just letters, digits and underscores and must
// differ between rows.
INSTANTIATE_TEST_SUITE_P(Emp, RozliczeniePracownikow, ::testing::ValuesIn(kRozliczenia),
                         [](const ::testing::TestParamInfo<Rozliczenie> &i) { return std::string(i.param.opis); });

TEST_F(EmpWydruki, ListaProdukcyjnaStronaNaPracownikaINiezakonczona)
{
    // Order 900: P1 has an item in work (1) and one finished (3); P2 one in work (2); order 901 other.
    const struct
    {
        int id, zlecenie;
        const char *pracownik;
        int status;
        const char *produkt;
    } wiersze[] = {{1, 900, "WYD-L1", 1, "W-1"},
                   {2, 900, "WYD-L1", 3, "W-2"},
                   {3, 900, "WYD-L2", 2, "W-3"},
                   {4, 901, "WYD-L1", 1, "W-4"}};
    // Written through the production tables: the orders, an item per row with its product's serial
    // number, the employee assigned to it.
    const QString pracownicy[] = {pracownik(QStringLiteral("WYD-L1")), pracownik(QStringLiteral("WYD-L2"))};
    // %1 serves both as the key and in the code: 900 gives ZP/900, which the title on the printed
    // page is checked against.
    for (const int zlecenie : {900, 901})
        wykonaj(
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, ID, 1, "
                           "'ZP/%1' FROM DOKUMENTY WHERE KOD = 'ZPR'")
                .arg(zlecenie));
    for (const auto &w : wiersze) {
        const QString produkt = QLatin1String(w.produkt);
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (NEXT VALUE FOR G_PRD_ID, '%1', 'Wyrób')")
                    .arg(produkt));
        wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) SELECT NEXT VALUE FOR G_NSR_ID, "
                               "'NS-%1', ID FROM PRODUKTY WHERE KOD = '%1'")
                    .arg(produkt));
        // The batch number, P-W-1 for product W-1, is the tag by which the next INSERT finds this
        // item, so no key has to be carried over.
        wykonaj(
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS, "
                           "FK_NSR) SELECT NEXT VALUE FOR G_ZPRPZ_ID, %1, 'P-%2', 1, %3, ID FROM NUMERY_SERYJNE "
                           "WHERE NUMER_SERYJNY = 'NS-%2'")
                .arg(w.zlecenie)
                .arg(produkt)
                .arg(w.status));
        // The sixth character of the employee's code picks the key: "WYD-L1" has '1' there and
        // gives pracownicy[0], "WYD-L2" gives pracownicy[1].
        wykonaj(
            QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_ZPRPZ, FK_PPR_ZPR) SELECT NEXT "
                           "VALUE FOR G_PPR_ID, %1, ID, %2 FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE NUMER_PARTII = "
                           "'P-%3'")
                .arg(pracownicy[w.pracownik[5] == '1' ? 0 : 1])
                .arg(w.zlecenie)
                .arg(produkt));
    }
    const int dane = IDX("MI_ZPRPRC");
    for (const bool niezakonczona : {false, true}) {
        SCOPED_TRACE(niezakonczona);
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")}};
        if (niezakonczona)
            params[QStringLiteral("TYLKO_PRODUKCJA_NIEZAKONCZONA")] = QStringLiteral("1");
        const QStringList s = strony(drukuj("PI_PRCPRD", 900, dane, params));
        ASSERT_EQ(s.size(), 2) << s.join(QStringLiteral("\n----\n")).toStdString();
        EXPECT_TRUE(s[0].contains(QStringLiteral("LISTA PRODUKCYJNA DO ZLECENIA PROD. NR ZP/900")));
        EXPECT_TRUE(s[0].contains(QStringLiteral("WYD-L1")) && s[0].contains(QStringLiteral("W-1")));
        // Comparing the two conditions checks both directions at once: W-2, with status 3, must be
        // on the page without the filter and absent with it.
        EXPECT_EQ(s[0].contains(QStringLiteral("W-2")), !niezakonczona);
        EXPECT_EQ(s[0].contains(QStringLiteral("( tylko produkcja niezakończona )")), niezakonczona);
        EXPECT_TRUE(s[1].contains(QStringLiteral("WYD-L2")) && s[1].contains(QStringLiteral("W-3")));
        // W-4 is assigned to WYD-L1 too, but in order 901, so it would turn up if the print
        // selected by employee alone.
        EXPECT_FALSE(s[0].contains(QStringLiteral("W-4")) || s[1].contains(QStringLiteral("W-4")));
    }
    // The employee's key narrows it to that employee; the variable follows the parameter.
    auto f = podglad<TfrPrcPrdPrn>(900, dane,
                                   {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                                    {QStringLiteral("FK_PRC"), pracownicy[1]},
                                    {QStringLiteral("TYLKO_PRODUKCJA_NIEZAKONCZONA"), QStringLiteral("1")}},
                                   "emp_wydruk_lista_produkcyjna");
    EXPECT_EQ(f->RekordGrupy[QStringLiteral("ID")], QStringLiteral("7"));
    EXPECT_EQ((*f->Zmienne)[QStringLiteral("TYLKO_PRODUKCJA_NIEZAKONCZONA")], QStringLiteral("1"));
    vyn::report::ReportData *lista = f->frxReport1->data(QStringLiteral("lista_produkcyjna"));
    ASSERT_NE(lista, nullptr);
    QStringList produkty;
    for (bool jest = lista->first(); jest; jest = lista->next())
        produkty << lista->text(QStringLiteral("produkt_kod"));
    // W-1 of the other employee passes the filter for unfinished work as well, so its absence here
    // is the effect of FK_PRC.
    EXPECT_EQ(produkty, QStringList{QStringLiteral("W-3")});
}

struct Wybor
{
    const char *opis;
    const char *wydrukiUzytkownika;   // the user's WYDRUKI
    const char *podglad;              // PODGLAD; null: absent
    bool eksport;                     // _@EXPORT_FILE_NAME given
    bool drukowane, podgladane;
    bool wyjatek = false;   // the printing throws
};

// An export name wins over printing and preview. Otherwise WYDRUKI "1" prints at once even with
// PODGLAD "1", while with WYDRUKI "0" PODGLAD decides: "0" prints, and a missing or non-numeric
// value such as "abc" shows the preview.
const Wybor kWybory[] = {
    {"domyslnie_podglad", "0", nullptr, false, false, true},
    {"podglad_nie_liczba", "0", "abc", false, false, true},
    {"bez_podgladu", "0", "0", false, true, false},
    {"wydruki_uzytkownika_bez_podgladu", "1", "1", false, true, false},
    {"eksport_ani_druk_ani_podglad", "1", "1", true, false, false},
    {"wyjatek_w_druku", "0", "0", false, true, false, true},
};

class WyborOtwieracza : public EmpWydruki, public ::testing::WithParamInterface<Wybor>
{};

TEST_P(WyborOtwieracza, DrukPodgladLubEksport)
{
    const Wybor &p = GetParam();
    const QString id = pracownik(QStringLiteral("WYD-OTW"), QStringLiteral("OTW1"));
    // The user's map outlives this test, so the value is set to "0" again after the call. An
    // ASSERT between the two places could leave the test before that.
    AppData->Uzytkownik()[QStringLiteral("WYDRUKI")] = QLatin1String(p.wydrukiUzytkownika);
    int drukowane = 0;
    // Stands in for real printing and counts the calls. The lambda refers to local variables, so
    // the previous function must be put back before the test ends.
    const vyn::report::PrintFunction poprzedni =
        vyn::report::setPrintFunction([&](const vyn::report::PreparedReport &, const vyn::report::PrintSettings &) {
            // The count rises before the throw, so a print that fails still counts as 1, as the
            // last row of the table expects. The comparison is true on every call.
            if (++drukowane > 0 && p.wyjatek)
                throw std::runtime_error("drukarka");
            return true;
        });
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}};
    if (p.podglad)
        params[QStringLiteral("PODGLAD")] = QLatin1String(p.podglad);
    const QString pdf = katalog.filePath(QStringLiteral("wybor.pdf"));
    if (p.eksport)
        params[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
    QStringList podgladane;
    ModalDriver kierowca;
    // The step is queued before the opener is called, because a modal window holds that call until
    // it is closed. If no window opens, podgladane stays empty, which the other cases expect.
    kierowca.then([&](QWidget *okno) {
        podgladane << QString::fromLatin1(okno->metaObject()->className());
        okno->close();
    });
    const int wynik = AppIF->Prints.Val(IDX("PI_PRCNSR"))(id.toInt(), kPrc, QStringLiteral("Identyfikator"), nullptr,
                                                          &params, nullptr);
    vyn::report::setPrintFunction(poprzedni);
    AppData->Uzytkownik()[QStringLiteral("WYDRUKI")] = QStringLiteral("0");
    EXPECT_EQ(drukowane, p.drukowane ? 1 : 0);
    EXPECT_EQ(podgladane, p.podgladane ? QStringList{QStringLiteral("TfrPrcNsrPrn")} : QStringList());
    EXPECT_EQ(QFile::exists(pdf), p.eksport);
    if (p.wyjatek) {
        EXPECT_EQ(wynik, -1);   // caught inside the opener, no message
    } else if (p.eksport || p.drukowane) {
        EXPECT_GT(wynik, 0);
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Emp, WyborOtwieracza, ::testing::ValuesIn(kWybory),
                         [](const ::testing::TestParamInfo<Wybor> &i) { return std::string(i.param.opis); });

}   // namespace
