// SPDX-License-Identifier: GPL-3.0-or-later
// The complaint prints on the test program's database: both forms' data sets with their report names
// and aliases as data tables, the template groups of a fresh database (one default template each,
// which the form loads), each print exported to PDF through its group's default template and read
// back with pdftotext, and the lists' print buttons opening the prints' previews. Pictures go to
// TARVO_SCREENSHOTS.

#include "DialogAnswers.h"
#include "DrukiSprzedazyTest.h"
#include "ReklamacjeTestSupport.h"
#include "Report.h"
#include "ReportPreview.h"
#include "uLogCommon.h"
#include "ufmRspZalLst.h"
#include "ufmRzgLst.h"
#include "ufrRspPrn.h"
#include "ufrRzgPrn.h"
#include "uvynZakladki.h"
#include "uxfrDaneRaportu.h"

#include <QAction>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace druki_reklamacji_test {

using namespace sal_test;

// A report of a contractor with a contact person and two receipts: the first with its product, its
// responsible employee and the three analysis texts, the second with another product.
struct Reklamacja
{
    // The keys of the stored rows, 0 until reklamacja() has filled them in. The two codes are kept
    // as text because the tests look for them in the printed pages; the second receipt's code is
    // built from its key where needed.
    int raport = 0;
    int rewers = 0;
    int drugi = 0;
    QString kodRaportu;
    QString kodRewersu;
};

int produkt(const char *nazwa)
{
    const int id = klucz("G_PRD_ID");
    // The key makes the code and the bar code unique: key 12 gives 'DRK12' and '59012'. The
    // receipt test builds the bar code again from the key, so the 590 here and the one there
    // belong together.
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KOD_KRESKOWY, FK_SVT_SPRZEDAZ) VALUES (%1, 'DRK%1', "
                           "'%2', '590%1', 1)")
                .arg(id)
                .arg(QString::fromUtf8(nazwa)));
    return id;
}

// Adds a receipt to the report and returns its key. The report and the product must be stored
// already; a prc of 0 stands for no responsible employee.
int rewers(int raport, int prd, int prc, const char *opis, const char *plan, const char *przyczyny)
{
    const int id = klucz("G_RSP_ID");
    // The key serves as the number and in the code too: key 31 gives number 31 and 'RD/31'. %6 has
    // no quotes round it, so that NULL arrives as an SQL null and not as a word. The three texts
    // are filled in by one arg() call, so a percent sign in one of them is not taken for a
    // placeholder.
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_SPECYFIKACJA (ID, DATA_WYSTAWIENIA, DATA_REALIZACJI, NUMER, FK_DKM, "
                           "KOD, FK_RSP_RZG, FK_RSP_ETK, KLASYFIKACJA, KOSZT, FK_RSP_PRD, FK_RSP_PRC, OPIS_USERTKI, "
                           "PLAN_NAPRAWY, PRZYCZYNY_REKLAMACJI) VALUES (%1, CURRENT_DATE, CURRENT_DATE + 7, %1, %2, "
                           "'RD/%1', %3, %4, 'gwarancja', 150, %5, %6, '%7', '%8', '%9')")
                .arg(id)
                .arg(LogCommon::DokumentSystemowy(QStringLiteral("RZ")))
                .arg(raport)
                .arg(etykieta(14, "W naprawie"))
                .arg(prd)
                .arg(prc > 0 ? QString::number(prc) : QStringLiteral("NULL"))
                .arg(QString::fromUtf8(opis), QString::fromUtf8(plan), QString::fromUtf8(przyczyny)));
    return id;
}

// Stores the complaint on the first call and returns the same one from then on. The fixtures and
// the print forms of both groups of tests share its rows, so a test that changed them would change
// what the others print.
const Reklamacja &reklamacja()
{
    static const Reklamacja r = [] {
        Reklamacja w;
        // The rows are written in the order they refer to each other: contractor, contact person
        // and employee, then the report, then its receipts.
        const int kontrahent = klucz("G_KNT_ID");
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, MIASTO, TEL) VALUES (%1, 'DRK%1', "
                               "'Aqua-Tech', 'Kalisz', '62 500 10 20')")
                    .arg(kontrahent));
        const int osoba = klucz("G_OKN_ID");
        wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, IMIE, NAZWISKO) VALUES (%1, %2, 'Ewa', "
                               "'Zielińska')")
                    .arg(osoba)
                    .arg(kontrahent));
        const int pracownik = klucz("G_PRC_ID");
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO) VALUES (%1, 'DRK%1', 'Piotr', "
                               "'Serwisant')")
                    .arg(pracownik));
        // The key is drawn before the insert, because the report's code contains it: key 8 gives
        // 'ZR/8/DRK'. The same text goes into the row and into kodRaportu.
        w.raport = klucz("G_RZG_ID");
        w.kodRaportu = QStringLiteral("ZR/%1/DRK").arg(w.raport);
        wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_ZGLOSZENIA (ID, DATA_WYSTAWIENIA, NUMER, FK_DKM, KOD, "
                               "FK_RZG_KNT, FK_RZG_OKN, FK_RZG_ETK, UWAGI) VALUES (%1, CURRENT_DATE, %1, %2, '%3', "
                               "%4, %5, %6, 'Klient czeka na telefon')")
                    .arg(w.raport)
                    .arg(LogCommon::DokumentSystemowy(QStringLiteral("ZR")))
                    .arg(w.kodRaportu)
                    .arg(kontrahent)
                    .arg(osoba)
                    .arg(etykieta(13, "W realizacji")));
        w.rewers = rewers(w.raport, produkt("Pompa obiegowa"), pracownik, "Uszkodzony wirnik",
                          "Wymiana wirnika i uszczelek", "Praca na sucho");
        w.kodRewersu = QStringLiteral("RD/%1").arg(w.rewers);
        // No employee is given, and product and texts differ from the first receipt's. What the
        // tests find of the employee therefore comes from the first receipt, and a text of this
        // one tells when a print has taken in too much.
        w.drugi = rewers(w.raport, produkt("Zawór zwrotny"), 0, "Przeciek", "Wymiana zaworu", "Zużycie");
        return w;
    }();
    return r;
}

// What a print form offers: its template group and its data sets by component, with their report
// names and alias lists as the stored templates read them.
struct Zbior
{
    const char *komponent;
    const char *nazwa;
    std::vector<const char *> aliasy;   // empty: the company's, as the base names them
};

struct Druk
{
    const char *opis;
    // Builds a new form on each call, so no test gets one already used. The form is handed
    // pointers to both maps, so the caller declares them before the form and they outlive it.
    std::function<std::unique_ptr<TxfrFRWydrukBazowyPrn>(TAppMapa &, TAppMapa &)> utworz;
    const char *grupa;
    std::vector<Zbior> zbiory;
};

// The table of both prints, walked by the data set test and the template test. reklamacja() is
// called inside the builders, when a form is made, and not while the table is put together. The
// alias lists are compared to the letter: the report's own set has data_zgloszenia, its receipts
// data_zgłoszenia with the Polish letter.
std::vector<Druk> druki()
{
    return {
        {"complaint report",
         [](TAppMapa &p, TAppMapa &z) {
             // No parent widget is passed, so the unique_ptr alone owns the form and deletes it at
             // the end of the test's loop step.
             return std::make_unique<TfrRzgPrn>(reklamacja().raport, IDX("MI_RZG"), QStringLiteral("Zgłoszenie"),
                                                nullptr, &p, &z);
         },
         "43",
         {{"dsZgloszenia",
           "zgloszenia_reklamacyjne",
           {"-ID=ID",
            "DATA_WYSTAWIENIA=data_zgloszenia",
            "-NUMER=NUMER",
            "SERIA=seria",
            "KOD=numer_dokumentu",
            "KNT_KOD=zglaszajacy_kod",
            "KNT_NAZWA=zglaszajacy_nazwa",
            "KNT_NAZWA2=zglaszajacy_nazwa2",
            "KNT_ADRES=zglaszajacy_adres",
            "KNT_KOD_POCZTOWY=zglaszajacy_kod_pocztowy",
            "KNT_MIASTO=zglaszajacy_miasto",
            "KNT_WOJEWODZTWO=zglaszajacy_wojewodztwo",
            "KNT_KRAJ=zglaszajacy_kraj",
            "KNT_TEL=zglaszajacy_telefon",
            "KNT_FAX=zglaszajacy_fax",
            "KNT_EMAIL=zglaszajacy_email",
            "OKN_IMIE=osoba_kontaktowa_imie",
            "OKN_NAZWISKO=osoba_kontaktowa_nazwisko",
            "OKN_STANOWISKO=osoba_kontaktowa_stanowisko",
            "OKN_ODPOWIEDZIALNY_ZA=osoba_kontaktowa_odpowiedzialny_za",
            "OKN_TELEFON_DOMYSLNY=osoba_kontaktowa_telefon",
            "OKN_EMAIL_DOMYSLNY=osoba_kontaktowa_email",
            "OKN_KOMUNIKATOR_DOMYSLNY=osoba_kontaktowa_komunikator",
            "STATUS=status_zgloszenia",
            "UWAGI=uwagi"}},
          {"dsRewersy",
           "rewersy_zgloszeniowe",
           {"-ID=ID",
            "-FK_DKM=FK_DKM",
            "-FK_RSP_RZG=FK_RSP_RZG",
            "-FK_ETK=FK_ETK",
            "-FK_PRD=FK_PRD",
            "-FK_PRC=FK_PRC",
            "-FK_DPZ=FK_DPZ",
            "-FK_PDP=FK_PDP",
            "DATA_WYSTAWIENIA=data_zgłoszenia",
            "-NUMER=NUMER",
            "SERIA=seria",
            "KOD=numer_rewersu",
            "KLASYFIKACJA=klasyfikacja_reklamacji",
            "PRD_KOD=prd_kod",
            "PRD_NAZWA=prd_nazwa",
            "PRD_KOD_KRESKOWY=prd_kod_kreskowy",
            "PRD_NR_KATALOGOWY=prd_nr_katalogowy",
            "PRD_NR_HANDLOWY=prd_nr_handlowy",
            "PRD_KOD_U_DOSTAWCY=prd_kod_u_dostawcy",
            "PRC_KOD=pracownik_odpowiedzialny_kod",
            "PRC_IMIE=pracownik_odpowiedzialny_imie",
            "PRC_NAZWISKO=pracownik_odpowiedzialny_nazwisko",
            "PRC_TEL=pracownik_odpowiedzialny_telefon",
            "PRC_TEL_KOM=pracownik_odpowiedzialny_telefon_kom",
            "PRC_EMAIL=pracownik_odpowiedzialny_email",
            "DATA_REALIZACJI=data_realizacji",
            "STATUS=status_zgloszenia",
            "UWAGI=uwagi"}},
          {"dsFirma", "firma", {}}}},
        {"service receipt",
         [](TAppMapa &p, TAppMapa &z) {
             // Opened on the first receipt, the one with the employee and the product the tests
             // look for.
             return std::make_unique<TfrRspPrn>(reklamacja().rewers, IDX("MI_RSP"), QStringLiteral("Rewers"), nullptr,
                                                &p, &z);
         },
         "44",
         {{"dsRewers",
           "rewers_zgloszeniowy",
           {"-ID=ID",
            "-FK_DKM=FK_DKM",
            "-FK_RSP_RZG=FK_RSP_RZG",
            "-FK_ETK=FK_ETK",
            "-FK_PRD=FK_PRD",
            "-FK_PRC=FK_PRC",
            "-FK_DPZ=FK_DPZ",
            "-FK_PDP=FK_PDP",
            "DATA_WYSTAWIENIA=data_wystawienia",
            "DATA_REALIZACJI=data_realizacji",
            "-NUMER=NUMER",
            "-SERIA=SERIA",
            "KOD=numer_dokumentu",
            "KLASYFIKACJA=klasyfikacja",
            "KOSZT=koszt",
            "CENNIK=cennik",
            "WALUTA=waluta",
            "STATUS=status",
            "UWAGI=uwagi",
            "PRD_KOD=produkt_kod",
            "PRD_NAZWA=produkt_nazwa",
            "PRD_KOD_KRESKOWY=produkt_kod_kreskowy",
            "PRD_NR_KATALOGOWY=produkt_numer_katalogowy",
            "PRD_NR_HANDLOWY=produkt_numer_handlowy",
            "PRD_KOD_U_DOSTAWCY=produkt_kod_u_dostawcy",
            "PRC_KOD=pracownik_odpowiedzialny_kod",
            "PRC_IMIE=pracownik_odpowiedzialny_imie",
            "PRC_NAZWISKO=pracownik_odpowiedzialny_nazwisko",
            "PRC_TEL=pracownik_odpowiedzialny_telefon",
            "PRC_TEL_KOM=pracownik_odpowiedzialny_komorka",
            "PRC_EMAIL=pracownik_odpowiedzialny_email",
            "DEW_KOD=dokument_sprzedazy_nr",
            "OPIS_USERTKI=opis_uszkodzenia",
            "PLAN_NAPRAWY=plan_naprawy",
            "PRZYCZYNY_REKLAMACJI=przyczyny_reklamacji",
            "RZG_KOD=zgloszenie_reklamacyjne_nr"}},
          {"dsFirma", "firma", {}}}},
    };
}

// Joins the aliases the way a data set reports them, one a line with no line end after the last.
// The comparison is of the whole text, so their order counts as well. fromUtf8 is needed for the
// alias with a Polish letter.
QString linie(const std::vector<const char *> &aliasy)
{
    QStringList wynik;
    for (const char *a : aliasy)
        wynik << QString::fromUtf8(a);
    return wynik.join(u'\n');
}

// Every text the prepared report placed, one a line.
QString tekstRaportu(const vyn::report::Report &raport)
{
    // Reads the pages already prepared, so a report not yet prepared gives an empty text. Each
    // memo ends its line, so a phrase is found by contains() when it stands in one memo, not when
    // it is split over two.
    QStringList teksty;
    for (const vyn::report::Sheet &s : raport.prepared().sheets)
        for (const vyn::report::PlacedMemo &m : s.memos)
            teksty << m.text;
    return teksty.join(u'\n');
}

// Uses EXPECT and not ASSERT, so one run names each text that is missing, followed by the text
// that was searched.
void zawiera(const QString &tekst, const QStringList &jest)
{
    for (const QString &j : jest)
        EXPECT_TRUE(tekst.contains(j)) << j.toStdString() << "\n" << tekst.toStdString();
}

class DrukiReklamacji : public DrukiSprzedazy
{
protected:
    // This static function hides the base's, and GoogleTest calls just the one found in the
    // fixture, so the base's has to be called by hand. It goes first: the complaint is written to
    // the database it sets up.
    static void SetUpTestSuite()
    {
        DrukiSprzedazy::SetUpTestSuite();
        reklamacja();
    }
};

TEST_F(DrukiReklamacji, BothPrintsOfferTheirGroupAndDataSetsUnderTheNamesTemplatesRead)
{
    for (const Druk &d : druki()) {
        SCOPED_TRACE(d.opis);
        TAppMapa params;
        TAppMapa zmienne;
        const std::unique_ptr<TxfrFRWydrukBazowyPrn> f = d.utworz(params, zmienne);
        // The form itself writes its template group into the caller's map while it is being built,
        // which is why the map starts empty and is read before anything else is called.
        EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QLatin1String(d.grupa));
        for (const Zbior &z : d.zbiory) {
            SCOPED_TRACE(z.komponent);
            // Found by type and object name together; a renamed or missing data set gives null and
            // ends the test before it is used.
            auto *ds = f->findChild<TxfrDaneRaportu *>(QLatin1String(z.komponent));
            ASSERT_NE(ds, nullptr);
            EXPECT_EQ(ds->NazwaUzytkownika(), QLatin1String(z.nazwa));
            // An empty list in the table means the company's data, whose aliases are compared with
            // those of the form's own dsFrm instead of a second copy of the list.
            EXPECT_EQ(ds->Aliasy(), z.aliasy.empty() ? f->dsFrm->Aliasy() : linie(z.aliasy));
        }
    }
    // The report and the receipt are the printed rows, the report's receipts a detail of its ID.
    TAppMapa params;
    TfrRzgPrn f(reklamacja().raport, IDX("MI_RZG"), QString(), nullptr, &params, nullptr);
    // The pointers are compared, not the SQL: the data set has to print the very query the form
    // holds as its main one, not another with the same text.
    EXPECT_EQ(f.dsZgloszenia->Zapytanie(), f.iqMain);
    ASSERT_NE(f.dsRewersy->Zapytanie(), nullptr);
    // Compared character by character, the three spaces after "from" included. The :ID is the link
    // to the report: it keeps other reports' receipts out of the print.
    EXPECT_EQ(f.dsRewersy->Zapytanie()->sql(), QStringLiteral("select * from   V_RSP WHERE FK_RSP_RZG = :ID"));
    TfrRspPrn g(reklamacja().rewers, IDX("MI_RSP"), QString(), nullptr, &params, nullptr);
    EXPECT_EQ(g.dsRewers->Zapytanie(), g.iqMain);
}

TEST_F(DrukiReklamacji, AFreshDatabaseHasOneDefaultTemplateInEachGroupWhichTheFormPrints)
{
    for (const Druk &d : druki()) {
        SCOPED_TRACE(d.opis);
        const QString grupa = QLatin1String(d.grupa);
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_GRUPY WHERE ID = %1 AND DOSTEPNY = 1").arg(grupa)), 1);
        // There must be exactly one template before the default is looked for; the next query then
        // finds it under both marks, default and system, and its key is what the form has to
        // choose.
        ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = %1").arg(grupa)), 1);
        const int szablon =
            liczba(QStringLiteral("SELECT ID FROM WYDRUKI_SCHEMATY WHERE GRUPA = %1 AND DOMYSLNY = 1 AND SYSTEMOWY = 1")
                       .arg(grupa));
        ASSERT_GT(szablon, 0);
        // The export name points into the test's own directory and is in the map before the form
        // is built. AfterCreate is called by hand, as the form is made here directly and not
        // opened by the program.
        TAppMapa params{{QStringLiteral("_@EXPORT_FILE_NAME"), m_katalog.filePath(QStringLiteral("szablon.pdf"))}};
        TAppMapa zmienne;
        const std::unique_ptr<TxfrFRWydrukBazowyPrn> f = d.utworz(params, zmienne);
        f->AfterCreate();
        EXPECT_FALSE(f->Anulowano);
        EXPECT_EQ(f->IdSchematu, szablon);
        EXPECT_TRUE(f->sbSchemat->isVisibleTo(f.get()));
        EXPECT_FALSE(f->miEdytujSzablon->isVisible()) << "editing templates needs its right";
        EXPECT_EQ(f->frxReport1->prepared().pageCount(), 1);
        // One check serves both prints: the receipt prints its own code, and the report lists the
        // same receipt among its own.
        EXPECT_TRUE(tekstRaportu(*f->frxReport1).contains(reklamacja().kodRewersu));
    }
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

TEST_F(DrukiReklamacji, TheReportPrintsItsNumberContractorContactAndReceipts)
{
    const Reklamacja &r = reklamacja();
    const QString tekst = tekstWydruku("PI_RZG", r.raport, {}, "MI_RZG");
    // The texts come from each table behind the print: report, contractor, contact person, both
    // receipts, their products and the employee. The second receipt's code is built here from its
    // key.
    zawiera(tekst,
            {QStringLiteral("Zgłoszenie reklamacyjne nr ") + r.kodRaportu, QStringLiteral("Aqua-Tech"),
             QStringLiteral("Kalisz"), QStringLiteral("62 500 10 20"), QStringLiteral("Ewa Zielińska"),
             QStringLiteral("Status: W realizacji"), QStringLiteral("Klient czeka na telefon"), r.kodRewersu,
             QStringLiteral("RD/%1").arg(r.drugi), QStringLiteral("Pompa obiegowa"), QStringLiteral("Zawór zwrotny"),
             QStringLiteral("Piotr Serwisant"), QStringLiteral("gwarancja")});
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

TEST_F(DrukiReklamacji, TheReceiptPrintsItsProductAnalysisAndReport)
{
    const Reklamacja &r = reklamacja();
    const QString tekst = tekstWydruku("PI_RSP", r.rewers, {}, "MI_RSP");
    // The product's key is not kept in the complaint, so it is read from the receipt's row and the
    // bar code made from it: product 12 is expected as "59012".
    zawiera(tekst,
            {QStringLiteral("Rewers zgłoszeniowy nr ") + r.kodRewersu,
             QStringLiteral("do zgłoszenia reklamacyjnego nr ") + r.kodRaportu, QStringLiteral("Pompa obiegowa"),
             QStringLiteral("590%1").arg(liczba(QStringLiteral("SELECT FK_RSP_PRD FROM REKLAMACJE_SPECYFIKACJA "
                                                               "WHERE ID = %1")
                                                    .arg(r.rewers))),
             QStringLiteral("Uszkodzony wirnik"), QStringLiteral("Wymiana wirnika i uszczelek"),
             QStringLiteral("Praca na sucho"), QStringLiteral("W naprawie"), QStringLiteral("150"),
             QStringLiteral("Piotr Serwisant"), QStringLiteral("Opis uszkodzenia"), QStringLiteral("Plan naprawy"),
             QStringLiteral("Przyczyny reklamacji")});
    // The product of the report's other receipt must be absent, which shows that the print is held
    // to the one receipt asked for.
    EXPECT_FALSE(tekst.contains(QStringLiteral("Zawór zwrotny")));
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

// The lists' print buttons open the prints' previews of the current rows.
class PrzyciskiDruku : public ListaTest
{
protected:
    static void SetUpTestSuite()
    {
        ListaTest::SetUpTestSuite();
        reklamacja();
    }
};

TEST_F(PrzyciskiDruku, TheListsPrintTheirCurrentRows)
{
    const Reklamacja &r = reklamacja();
    auto l = otworz<TfmRzgLst>("MI_RZG", {}, IDX("MI_RZG"));
    ASSERT_NE(l, nullptr);
    host->show();
    l->show();
    // The button prints the list's current row, so the list is moved to the complaint's report
    // first. The ASSERT stops the test if another row is current, since the preview checks would
    // then be about the wrong document.
    l->Refresh(r.raport);
    ASSERT_EQ(l->BiezaceId(), r.raport);
    DialogAnswers odpowiedzi;
    // Queued before the click that opens the preview. The handler looks at the form and closes it
    // with done(), so that the click can return and the test go on.
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRzgPrn *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->stxTytul->text().contains(QStringLiteral("Zgłoszenie reklamacyjne")));
        EXPECT_EQ(f->pvPodglad->pageCount(), 1);
        EXPECT_TRUE(tekstRaportu(*f->frxReport1).contains(r.kodRaportu));
        zrzut(f, "druk_zgloszenia.png");
        f->done(QDialog::Rejected);
    });
    QTest::mouseClick(l->sbDrukuj, Qt::LeftButton);
    // Zero means the queued handler has run, so a preview did open. Without this check a button
    // that does nothing would pass, as the expectations sit inside the handler.
    EXPECT_EQ(odpowiedzi.pending(), 0);

    // The report's receipts are on the first tab. It is refreshed for the report now current
    // before its list is taken, and the list is then moved to the first receipt just as the main
    // one was to its report.
    l->Zakladki->Odswiez(0);
    TxfmListaZalezna *rewersy = l->Zakladki->Lista(0);
    ASSERT_NE(rewersy, nullptr);
    rewersy->Refresh(r.rewers);
    ASSERT_EQ(rewersy->BiezaceId(), r.rewers);
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRspPrn *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->stxTytul->text().contains(QStringLiteral("Rewers zgłoszeniowy")));
        EXPECT_EQ(f->pvPodglad->pageCount(), 1);
        // The damage text belongs to the first receipt; the second has "Przeciek" in its place, so
        // this also tells that the current row was printed.
        EXPECT_TRUE(tekstRaportu(*f->frxReport1).contains(QStringLiteral("Uszkodzony wirnik")));
        zrzut(f, "druk_rewersu.png");
        f->done(QDialog::Rejected);
    });
    QTest::mouseClick(rewersy->sbDrukuj, Qt::LeftButton);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    // The prints exist now: no missing-function message.
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

}   // namespace druki_reklamacji_test
