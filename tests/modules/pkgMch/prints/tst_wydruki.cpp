// SPDX-License-Identifier: GPL-3.0-or-later
// The prints of the maintenance plug-in on a database made from db/main: the object register card,
// the service order, the failure report and the employees' work list. Their datasets and the names
// templates read, their own layouts, and the default templates a new database carries, each printed
// through the print opener into a PDF read back with pdftotext.
#include "LogikaTestSupport.h"
#include "SrwTestSupport.h"

#include "FbQuery.h"
#include "Report.h"
#include "ReportData.h"
#include "ufrMszPrn.h"
#include "ufrSpcPrn.h"
#include "ufrSrwPrn.h"
#include "ufrSzgPrn.h"
#include "uvynFastReportExport.h"
#include "uvynObject.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "Screenshots.h"

using namespace logika_test;
using namespace srw_test;

namespace {

// The key under which drukuj passes the target file to the opener. With it set, the tests expect
// the print to land in that PDF.
const QString kPdf = QStringLiteral("_@EXPORT_FILE_NAME");

// Runs the external pdftotext, which has to be on the PATH. "-layout" keeps text that stands side
// by side on one line, so label and value can be matched together, and "-" sends the text to
// standard output. If the tool cannot start, the result is empty and the callers' checks for
// expected text fail.
QString tekstPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Blocks for at most 30 seconds; the output is read only after this wait.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The texts of every prepared page, one list a page.
QList<QStringList> strony(const vyn::report::Report &raport)
{
    // The pages have to be prepared already. The tests call this on a form from formularz, whose
    // AfterCreate has run.
    QList<QStringList> wynik;
    for (int i = 0; i < raport.prepared().pageCount(); ++i)
        wynik << raport.prepared().texts(i);
    return wynik;
}

// The values of one field over the rows of a report dataset.
QStringList kolumna(vyn::report::Report &raport, const char *dane, const char *pole)
{
    // Walks the dataset with its own cursor, so it leaves the cursor past the last row. A detail
    // dataset shows the rows of its master's current row, so the caller positions the master first
    // when that matters.
    QStringList wynik;
    vyn::report::ReportData *d = raport.data(QLatin1String(dane));
    // An unknown dataset name gives one marker text instead of an empty list. The comparison then
    // fails with a readable value and is not mistaken for a dataset that has no rows.
    if (!d)
        return {QStringLiteral("<brak danych>")};
    for (bool jest = d->first(); jest; jest = d->next())
        wynik << d->text(QLatin1String(pole));
    return wynik;
}

// The default template of a group is set aside for a test of the form's own layout.
class BezSzablonu
{
public:
    // Takes effect for as long as the object lives, so it needs a named variable: an unnamed
    // temporary would put the template back at once. Create it before the form, because the form
    // picks its template while it is being created.
    explicit BezSzablonu(int grupa) : m_grupa(grupa)
    {
        wykonaj(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET DOMYSLNY = 0 WHERE GRUPA = %1").arg(grupa));
    }
    // Gives the flag back to the system template of the group only. The tests share the database,
    // and the later ones expect that template to be the default again.
    ~BezSzablonu()
    {
        wykonaj(
            QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET DOMYSLNY = 1 WHERE GRUPA = %1 AND SYSTEMOWY = 1").arg(m_grupa));
    }

private:
    int m_grupa;
};

// The fixture offers two ways to a print. drukuj goes through the opener and returns the text of
// the PDF, which covers the whole path; formularz builds the print form itself, so a test can look
// at its datasets, SQL, chosen template and prepared pages. The other helpers insert the rows that
// the prints read.
class Wydruki : public Logika
{
protected:
    // A static method hides the one of the base class, so the base's suite set-up runs only
    // because it is called here by name. The exporter is registered after it, once for the whole
    // suite.
    static void SetUpTestSuite()
    {
        Logika::SetUpTestSuite();
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    }

    // Prints through the plug-in's opener into a PDF; its text.
    QString drukuj(const char *wydruk, int id, TAppMapa p = {})
    {
        // The counter keeps the files of one test apart: two service orders printed in a row
        // become PI_SRWPRN_1.pdf and PI_SRWPRN_2.pdf. Without it a check could read the output of
        // an earlier print.
        const QString pdf = katalog.filePath(QStringLiteral("%1_%2.pdf").arg(QLatin1String(wydruk)).arg(++numer));
        // The map is taken by value, so neither the path nor anything the opener writes into it
        // reaches the caller's map.
        p[kPdf] = pdf;
        // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and cannot be
        // used in a function that returns a QString.
        EXPECT_GT(MchDrukuj(wydruk, id, nullptr, &p), 0) << wydruk;
        EXPECT_TRUE(QFile::exists(pdf)) << wydruk;
        // Only prints without an explicitly chosen template are kept as samples. The copy carries
        // the name of the print without the counter.
        if (p.count(QStringLiteral("_@WSC_ID")) == 0)
            vyn::test::keepCopy(pdf, QLatin1String(wydruk) + QStringLiteral(".pdf"));
        return tekstPdf(pdf);
    }

    // Builds a print form and brings it to the state in which tests can read it. The form receives
    // pointers to the fixture's two maps, which outlive it as members. Each call overwrites those
    // maps, so every form built earlier in the same test then points at the parameters of the
    // latest call.
    template <class T>
    std::unique_ptr<T> formularz(int id, const char *dane, TAppMapa p = {})
    {
        parametry = std::move(p);
        zmienne.clear();
        auto f = std::make_unique<T>(id, AppIF->IConst(QLatin1String(dane)), QStringLiteral("Wydruk"), nullptr,
                                     &parametry, &zmienne);
        // Creation is in two steps and this is the second. The tests read the SQL, the datasets
        // and the prepared pages directly after it, with no further call.
        f->AfterCreate();
        return f;
    }

    // Inserts an attribute name for a group of objects and returns its key. The %1 is left in the
    // text on purpose: it is the place of the new key, taken from the generator named in the
    // second argument.
    static int cecha(int grupa, const QString &nazwa)
    {
        // The name goes between the quotes as it is, so it must not contain an apostrophe.
        return dodaj(QStringLiteral("INSERT INTO MASZYNY_CECHY (ID, NAZWA, FK_GMS) VALUES (%1, '") + nazwa
                         + QStringLiteral("', ") + QString::number(grupa) + u')',
                     "G_MCC_ID");
    }
    // The value is placed in the statement as an SQL expression, without quotes added. The caller
    // writes them itself, which lets a test pass '400 V', an empty string or a bare NULL.
    static void wartoscCechy(int obiekt, int cecha, const QString &wartosc)
    {
        dodaj(QStringLiteral("INSERT INTO MASZYNY_CECHY_WARTOSCI (ID, FK_MCC, FK_MSZ, WARTOSC) VALUES (%1, ")
                  + QString::number(cecha) + QStringLiteral(", ") + QString::number(obiekt) + QStringLiteral(", ")
                  + wartosc + u')',
              "G_MCW_ID");
    }
    // Adds an activity to an order and returns its key, so that workers can be assigned to it. The
    // planned date must be in the form 2026-05-04, as it becomes a DATE literal. The last argument
    // goes to WYKONANO; the default 0 leaves the activity open, which the work list requires.
    static int czynnosc(int zlecenie, int dzialanie, int obiekt, const char *planowana, int wynik = 0)
    {
        // The key is drawn first because the method has to return it. Each arg() then fills the
        // lowest marker left, so the calls must stay in the order of the columns.
        const int id = nowyKlucz("G_SRWDZL_ID");
        wykonaj(QStringLiteral(
                    "INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, DATA_PLANOWANA, WYKONANO) "
                    "VALUES (%1, %2, %3, %4, DATE '%5', %6)")
                    .arg(id)
                    .arg(zlecenie)
                    .arg(dzialanie)
                    .arg(obiekt)
                    .arg(QLatin1String(planowana))
                    .arg(wynik));
        return id;
    }
    // Assigns an employee to an order and to one of its activities. One activity may get several
    // employees through repeated calls, and a 0 as the last argument is stored as given, for an
    // assignment that names no activity.
    static void wykonawca(int zlecenie, int pracownik, int czynnosc)
    {
        wykonaj(QStringLiteral(
                    "INSERT INTO SERWIS_PRACOWNICY (ID, FK_SPC_PRC, FK_SPC_SRW, FK_SPC_SDZ) VALUES (%1, %2, %3, %4)")
                    .arg(nowyKlucz("G_SPC_ID"))
                    .arg(pracownik)
                    .arg(zlecenie)
                    .arg(czynnosc));
    }

    // Belongs to the fixture object, so every test has a new directory and a counter starting from
    // zero; the PDFs go away with it.
    QTemporaryDir katalog;
    int numer = 0;
    TAppMapa parametry;
    TAppMapa zmienne;
};

}   // namespace

// Compares the names that the datasets offer with fixed lists. Templates address fields by these
// strings, so renaming a column in a print form breaks stored templates, and this test shows it.
TEST_F(Wydruki, ZbioryOferujaNazwySzablonowIUkrywajaKolumny)
{
    // The names offered to templates and those usable but hidden, per dataset of each print.
    const struct
    {
        // Names are separated by single spaces. The visible list is compared as a whole, order
        // included, so one added, missing or moved column fails. The hidden list is only checked
        // name by name, and other hidden columns may exist beside it.
        const char *zbior;
        const char *widoczne;
        const char *ukryte;
    } przypadki[] = {
        {"maszyny",
         "obiekt_kod obiekt_nazwa obiekt_opis obiekt_numer_deklaracji_zgodnosci obiekt_numer_udt "
         "obiekt_dopuszczenie_udt "
         "obiekt_data_dopuszczenia obiekt_data_zakupu obiekt_data_odbioru obiekt_numer_inw obiekt_numer_fabryczny "
         "obiekt_rok_produkcji obiekt_producent_kod obiekt_producent_nazwa obiekt_gniazdo_produkcyjne_kod obiekt_typ "
         "obiekt_grupa obiekt_rodzaj obiekt_data_gwarancji obiekt_data_wycofania obiekt_kod_kreskowy obiekt_priorytet "
         "obiekt_lokalizacja linia_kod obiekt_wartosc obiekt_cena_zakupu obiekt_serwiant_kod obiekt_serwisant_nazwa "
         "obiekt_sprzedawca_kod obiekt_sprzedawca_nazwa waluta_ceny_zakupu waluta_wartosci",
         "ID FK_KNT_PRODUCENT UZT_ID FK_TMS FK_GPRD FK_GMS GPRD_JEST"},
        {"specyfikacja", "wartosc nazwa", "ID FK_MCC FK_MSZ"},
        {"serwis",
         "numer data_przyjecia data_planowana data_wykonania zakres uwagi pracownik_odebral_kod "
         "pracownik_odebral_imie_i_nazwisko zlecenie gniazdo_produkcyjne_kod obiekt_kod obiekt_nazwa obiekt_numer_inw "
         "obiekt_numer_fabryczny serwis_rodzaj_kod serwis_zgloszenia_numer serwis_zgloszenia_data "
         "serwis_zgloszenia_opis "
         "pracownik_zglosil_kod koszt_rzeczywisty koszt_planowany czas_rzeczywisty czas_planowany kontrahent_kod "
         "kontrahent_nazwa status linia_produkcyjna_kod linia_produkcyjna_nazwa nr_zlecenia_zrodlowego "
         "data_wystawienia "
         "czas_przestoju_planowany czas_przestoju_rzeczywisty obiekt_lokalizacja skutek_awarii przyczyna_awarii",
         "ID TYP UZT_ID"},
        {"serwis_czynnosci",
         "wykonano data czynnosc_kod czynnosc_opis data_planowana czas_planowany stan_licznika pracownicy_przydzieleni "
         "czas_wykonania koszt_pracownikow grupa_czynnosci wynik_czynnosci",
         ""},
        {"serwis_wykonawcy", "pracownik_kod pracownik_imie_nazwisko czynnosc_kod czynnosc_opis", "ID STATUS"},
        {"serwis_czesci",
         "ilosc ilosc_wykonana czesc_kod czesc_nazwa czesc_nr_katalogowy jednostka_miary_symbol stan_dyspozycyjny "
         "czynnosc_opis czynnosc_kod",
         "ID"},
        {"koszty_planowane",
         "koszt pracownik_kod pracownik_imie_nazwisko typ czynnosc_kod czynnosc_opis czesc_kod czesc_nazwa", "ID"},
        {"koszty_rzeczywiste",
         "koszt pracownik_kod pracownik_imie_nazwisko typ czynnosc_kod czynnosc_opis czesc_kod czesc_opis", "ID"},
        {"zgloszenia",
         "zgloszenie_numer zgloszenie_data zgloszenie_opis numer_zlecenia_produkcyjnego obiekt_kod obiekt_nazwa "
         "obiekt_numer_inw zgloszenie_pracownik_kod zgloszenie_pracownik_imie_nazwisko obiekt_priorytet awaria_kod "
         "awaria_opis zlecenie_numer zlecenie_status zgloszenie_priorytet zgloszenie_data_zatrzymania "
         "skutek_awarii_nazwa "
         "zgloszenie_przyczyna obiekt_lokalizacja",
         "ID FK_SZG_PRC FK_SZG_MSZ UZT_ID"},
        {"czynnosci",
         "ID pracownik_kod pracownik_nazwisko_imie wykonano data_wykonania data_planowana czas_planowany czynosc_kod "
         "czynnosc_opis pracownicy_przydzieleni czas_rzeczywisty obiekt_kod obiekt_nazwa obiekt_lokalizacja "
         "obiekt_grupa "
         "grupa_czynnosci",
         ""},
    };
    // Only the names are needed here and no rows, hence -1 as the key. All four forms stay alive
    // together so that the lookup below can search them.
    const auto msz = formularz<TfrMszPrn>(-1, "MI_MSZ");
    const auto srw = formularz<TfrSrwPrn>(-1, "MI_SRW");
    const auto szg = formularz<TfrSzgPrn>(-1, "MI_SZG");
    const auto spc = formularz<TfrSpcPrn>(-1, "MI_SPCPRC");
    // Returns the dataset from the first form that has one of that name, or null when none has;
    // the caller checks for null before using it.
    const auto zbior = [&](const QString &nazwa) -> vyn::report::ReportData * {
        for (TxfrFRWydrukBazowyPrn *f :
             std::initializer_list<TxfrFRWydrukBazowyPrn *>{msz.get(), srw.get(), szg.get(), spc.get()})
            if (vyn::report::ReportData *d = f->frxReport1->data(nazwa))
                return d;
        return nullptr;
    };
    for (const auto &p : przypadki) {
        vyn::report::ReportData *d = zbior(QLatin1String(p.zbior));
        ASSERT_TRUE(d) << p.zbior;
        EXPECT_EQ(d->visibleAliases().join(u' '), QLatin1String(p.widoczne)) << p.zbior;
        // SkipEmptyParts matters for the datasets with nothing hidden: without it the empty text
        // would split into one empty name, and the check would ask about that.
        for (const QString &k : QString::fromLatin1(p.ukryte).split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(d->isHidden(k)) << p.zbior << " " << k.toStdString();
    }
    // Every print also offers the firm's data under the names of the print base.
    for (TxfrFRWydrukBazowyPrn *f :
         std::initializer_list<TxfrFRWydrukBazowyPrn *>{msz.get(), srw.get(), szg.get(), spc.get()}) {
        vyn::report::ReportData *firma = f->frxReport1->data(QStringLiteral("firma"));
        ASSERT_TRUE(firma) << f->objectName().toStdString();
        EXPECT_TRUE(firma->visibleAliases().contains(QStringLiteral("UZYTKOWNIK_LOGIN")));
    }
    // Each test ends with this check: no message may have been raised on the way, and if one was,
    // its text is printed with the failure.
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Checks the stored side first, the group and its template row, and then that the form belonging
// to the group picks up exactly that template and reads it without problems.
TEST_F(Wydruki, DomyslneSzablonyNowejBazyWczytujaSieDoSwoichWydrukow)
{
    const struct
    {
        // The number ties three things together: the group row, its template rows and the form's
        // Grupa. The dataset name is the one stored in the group, and it has to equal the object
        // name of the form's main dataset.
        int grupa;
        const char *dane;
        const char *zbiorSortowania;
    } grupy[] = {{37, "MI_MSZ", "dsMaszyny"},
                 {39, "MI_SZG", "dsZgloszenia"},
                 {40, "MI_SRW", "dsSerwis"},
                 {47, "MI_SPCPRC", "dsCzynnosci"}};
    for (const auto &g : grupy) {
        EXPECT_EQ(
            wartosc(QStringLiteral("SELECT DS_SORTOWANIE FROM WYDRUKI_GRUPY WHERE ID = %1").arg(g.grupa)).toString(),
            QLatin1String(g.zbiorSortowania));
        // Exactly one default is required. The query for its key below counts on this, since it
        // reads a single value.
        EXPECT_EQ(ile(QStringLiteral(
                          "SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = %1 AND DOMYSLNY = 1 AND SYSTEMOWY = 1 "
                          "AND SCHEMAT_XML IS NOT NULL")
                          .arg(g.grupa)),
                  1)
            << g.grupa;
        const int domyslny =
            ile(QStringLiteral("SELECT ID FROM WYDRUKI_SCHEMATY WHERE GRUPA = %1 AND DOMYSLNY = 1").arg(g.grupa));
        // The four forms differ in type but are checked through their common base, so the checks
        // after the switch are written once.
        std::unique_ptr<TxfrFRWydrukBazowyPrn> f;
        switch (g.grupa) {
        case 37: f = formularz<TfrMszPrn>(0, g.dane); break;
        case 39: f = formularz<TfrSzgPrn>(0, g.dane); break;
        case 40: f = formularz<TfrSrwPrn>(0, g.dane); break;
        // Stands for group 47, the last row of the table. A new row in the table needs its own
        // case, or it would be tested with this form.
        default: f = formularz<TfrSpcPrn>(0, g.dane); break;
        }
        EXPECT_EQ(f->Grupa, g.grupa);
        // No template was named in the parameters, so the form has to arrive at the group's
        // default by itself.
        EXPECT_EQ(f->WybranySchemat, domyslny) << g.grupa;
        EXPECT_EQ(f->IdSchematu, domyslny) << g.grupa;
        ASSERT_TRUE(f->DataSetMain) << g.grupa;
        EXPECT_EQ(f->DataSetMain->objectName(), QLatin1String(g.zbiorSortowania));
        // A field that a template names but the dataset does not have is reported here, so an
        // empty list means that the template and the datasets agree.
        EXPECT_TRUE(f->frxReport1->problems().isEmpty())
            << g.grupa << f->frxReport1->problems().join(u'\n').toStdString();
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Three objects cover the cases: A has one filled attribute, one empty and one NULL, B has one
// filled, and C has none. The same expectations are checked on the PDF from the default template
// and then on the form's own layout.
TEST_F(Wydruki, KartyObiektowZIchCechami)
{
    const int grupa = dodaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (%1, 'Prasy')"), "G_GMS_ID");
    const int napiecie = cecha(grupa, QStringLiteral("Napięcie"));
    const int masa = cecha(grupa, QStringLiteral("Masa"));
    const int kolor = cecha(grupa, QStringLiteral("Kolor"));
    const int a = obiekt(QStringLiteral("PRASA-A"));
    const int b = obiekt(QStringLiteral("PRASA-B"));
    const int c = obiekt(QStringLiteral("PRASA-C"));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET NAZWA = 'Prasa krawędziowa', NUMER_FABRYCZNY = 'F-77' WHERE ID = %1")
                .arg(a));
    wartoscCechy(a, napiecie, QStringLiteral("'400 V'"));
    // An empty value and a NULL both have to stay off the card. The condition WARTOSC<>'' is false
    // for the first and unknown for the second, so neither row is selected.
    wartoscCechy(a, kolor, QStringLiteral("''"));
    wartoscCechy(a, masa, QStringLiteral("NULL"));
    wartoscCechy(b, masa, QStringLiteral("'12 kg'"));
    // Several objects are printed at once through this comma-separated list of keys; the single
    // key passed beside it is just the first of them.
    const QString lista = QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(c);

    // The default template of a new database.
    const QString pdf = drukuj("PI_MSZPRN", a, {{QStringLiteral("_@PK_LIST"), lista}});
    // One label per card, so three in all. "Cechy" is counted the same way because the heading is
    // printed for C too, although it has no attributes.
    EXPECT_EQ(pdf.count(QStringLiteral("Kod maszyny:")), 3);
    EXPECT_EQ(pdf.count(QStringLiteral("Cechy")), 3);
    // The first occurrence of each code marks where its card begins, and the text is cut there:
    // card A runs from pa up to pb, B from pb up to pc, and C from pc to the end. This needs the
    // cards in the order of the list, which the next check makes sure of before the cutting.
    const qsizetype pa = pdf.indexOf(QStringLiteral("PRASA-A")), pb = pdf.indexOf(QStringLiteral("PRASA-B")),
                    pc = pdf.indexOf(QStringLiteral("PRASA-C"));
    ASSERT_TRUE(pa >= 0 && pa < pb && pb < pc) << pdf.toStdString();
    const QString kartaA = pdf.mid(pa, pb - pa), kartaB = pdf.mid(pb, pc - pb), kartaC = pdf.mid(pc);
    EXPECT_TRUE(kartaA.contains(QStringLiteral("Napięcie")) && kartaA.contains(QStringLiteral("400 V")))
        << kartaA.toStdString();
    EXPECT_TRUE(kartaA.contains(QStringLiteral("Prasa krawędziowa")) && kartaA.contains(QStringLiteral("F-77")));
    EXPECT_FALSE(kartaA.contains(QStringLiteral("Kolor")) || kartaA.contains(QStringLiteral("Masa")))
        << kartaA.toStdString();
    EXPECT_TRUE(kartaB.contains(QStringLiteral("Masa")) && kartaB.contains(QStringLiteral("12 kg")));
    EXPECT_FALSE(kartaB.contains(QStringLiteral("Napięcie")));
    EXPECT_FALSE(kartaC.contains(QStringLiteral("Masa")) || kartaC.contains(QStringLiteral("Napięcie")));
    EXPECT_TRUE(kartaC.contains(QStringLiteral("Cechy")));

    // The form's own layout: the title, the labels beside the values, "Cechy" on every card.
    const BezSzablonu bez(37);
    // Built while the group has no default template, so the form falls back on its own layout; the
    // 0 in WybranySchemat confirms it.
    const auto f = formularz<TfrMszPrn>(a, "MI_MSZ", {{QStringLiteral("_@PK_LIST"), lista}});
    EXPECT_EQ(f->WybranySchemat, 0);
    EXPECT_EQ(f->rdDetail->ShowSql(),
              QStringLiteral("SELECT * FROM V_MASZYNY_CECHY_WARTOSCI WHERE FK_MSZ=:ID AND WARTOSC<>''"));
    // All pages are joined into one list, so the counts and positions below do not depend on where
    // the page breaks fall.
    QStringList teksty;
    for (const QStringList &strona : strony(*f->frxReport1))
        teksty << strona;
    ASSERT_FALSE(teksty.isEmpty());
    EXPECT_EQ(teksty.first(), QStringLiteral("REJESTR MASZYNY"));
    // Here count() compares whole texts, not parts of them: each label has to be a text of its own
    // and appear once on each of the three cards.
    for (const char *etykieta : {"Kod maszyny:", "Nazwa:", "Nr fabryczny:", "Nr inwentarzowy:", "Rok produkcji:",
                                 "Kod kreskowy:", "Gniazdo produkcyjne:", "Nazwa grupy:", "Typ:", "Data zakupu:",
                                 "Data odbioru:", "Data gwarancji:", "Wytwórca:", "Opis:"})
        EXPECT_EQ(teksty.count(QString::fromUtf8(etykieta)), 3) << etykieta;
    EXPECT_EQ(teksty.count(QStringLiteral("Cechy")), 3);
    const qsizetype ia = teksty.indexOf(QStringLiteral("PRASA-A")), ib = teksty.indexOf(QStringLiteral("PRASA-B"));
    ASSERT_TRUE(ia >= 0 && ib > ia);
    // The pattern is anchored at both ends, so only texts that are exactly an attribute name or
    // value remain, in printing order. Card A has to give just the pair of its filled attribute.
    EXPECT_EQ(teksty.mid(ia, ib - ia).filter(QRegularExpression(QStringLiteral("^(Napięcie|Masa|Kolor|400 V|12 kg)$"))),
              QStringList({QStringLiteral("Napięcie"), QStringLiteral("400 V")}));
    // This slice runs from B to the end and so takes in card C as well. Finding only B's pair also
    // proves that C adds no attribute.
    EXPECT_EQ(teksty.mid(ib).filter(QRegularExpression(QStringLiteral("^(Napięcie|Masa|Kolor|400 V|12 kg)$"))),
              QStringList({QStringLiteral("Masa"), QStringLiteral("12 kg")}));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// A second order on the same machine has its own activity, worker and part. If a detail query lost
// its link to the order, those rows would turn up in the print of the first one.
TEST_F(Wydruki, ZlecenieZeSzczegolamiTylkoSwoimi)
{
    const int maszyna = obiekt(QStringLiteral("TOKARKA-1"));
    // An order with no detail rows at all still has to print its header.
    const int pusty = zlecenie(maszyna);
    const QString pustePdf = drukuj("PI_SRWPRN", pusty);
    const QString numerPustego =
        wartosc(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = %1").arg(pusty)).toString();
    EXPECT_TRUE(pustePdf.contains(QStringLiteral("Zlecenie serwisowe nr ") + numerPustego)) << pustePdf.toStdString();
    EXPECT_TRUE(pustePdf.contains(QStringLiteral("TOKARKA-1")));

    const int pelny = zlecenie(maszyna);
    const int inny = zlecenie(maszyna);
    const int smarowanie = dzialanie(QStringLiteral("SMAROWANIE"), 1);
    const int wymiana = dzialanie(QStringLiteral("WYMIANA"), 1);
    const int sdz = czynnosc(pelny, smarowanie, maszyna, "2026-05-04");
    czynnosc(inny, wymiana, maszyna, "2026-05-05");
    const int zenon = pracownik(QStringLiteral("ZENON")), adam = pracownik(QStringLiteral("ADAM")),
              obcy = pracownik(QStringLiteral("OBCY"));
    // ZENON is assigned before ADAM, so the expected order ADAM, ZENON can come only from sorting
    // by code and not from the order of insertion.
    wykonawca(pelny, zenon, sdz);
    wykonawca(pelny, adam, sdz);
    wykonawca(inny, obcy, 0);
    const int prd =
        dodaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, CZESC) VALUES (%1, 'LOZ-6204', 'Łożysko 6204', 1)"),
              "G_PRD_ID");
    // Both orders get the same part. A single row in the dataset therefore shows that the rows are
    // limited to the order.
    for (const int srw : {pelny, inny})
        dodaj(QStringLiteral("INSERT INTO SERWIS_CZESCI (ID, FK_SCZ_SRW, FK_SCZ_PRD, ILOSC) VALUES (%1, ")
                  + QString::number(srw) + QStringLiteral(", ") + QString::number(prd) + QStringLiteral(", 2)"),
              "G_SCZ_ID");
    // One planned cost of 150 and one real cost of 175, different so that a mix-up shows. The two
    // arg() calls at the end bind to the last literal only; the %1 at the start of the statement
    // is untouched and stays free for the new key.
    for (const auto &[koszt, rzeczywisty] : {std::pair{150, 0}, std::pair{175, 1}})
        dodaj(QStringLiteral("INSERT INTO SERWIS_SZCZEGOLY (ID, FK_SSZ_SRW, FK_SSZ_SST, FK_SSZ_PRD, KOSZT, "
                             "RZECZYWISTY) VALUES (%1, ")
                  + QString::number(pelny) + QStringLiteral(", 2, ") + QString::number(prd)
                  + QStringLiteral(", %1, %2)").arg(koszt).arg(rzeczywisty),
              "G_SSZ_ID");

    // Each detail dataset holds the order's own rows; the staff by code; planned and real costs apart.
    const auto f = formularz<TfrSrwPrn>(pelny, "MI_SRW");
    vyn::report::Report &r = *f->frxReport1;
    const struct
    {
        const char *zbior;
        const char *pole;
        QStringList wartosci;
    } przypadki[] = {
        {"serwis_czynnosci", "czynnosc_kod", {QStringLiteral("SMAROWANIE")}},
        {"serwis_wykonawcy", "pracownik_kod", {QStringLiteral("ADAM"), QStringLiteral("ZENON")}},
        {"serwis_czesci", "czesc_nazwa", {QStringLiteral("Łożysko 6204")}},
        {"koszty_planowane", "koszt", {QStringLiteral("150")}},
        {"koszty_rzeczywiste", "koszt", {QStringLiteral("175")}},
        {"koszty_planowane", "czesc_nazwa", {QStringLiteral("Łożysko 6204")}},
        {"koszty_rzeczywiste", "czesc_opis", {QStringLiteral("Łożysko 6204")}},
    };
    // The detail datasets follow the current row of this master, so it has to stand on the order
    // before their rows are read.
    r.data(QStringLiteral("serwis"))->first();
    for (const auto &p : przypadki) {
        QStringList got = kolumna(r, p.zbior, p.pole);
        for (QString &v : got)
            v.remove(QRegularExpression(QStringLiteral("[,.]0+$")));
        EXPECT_EQ(got, p.wartosci) << p.zbior << "." << p.pole;
    }

    // The default template prints every section with the order's rows.
    const QString domyslny = drukuj("PI_SRWPRN", pelny);
    for (const char *tekst :
         {"Czynności", "SMAROWANIE", "Wykonawcy", "Części", "LOZ-6204", "Koszty planowane", "Koszty rzeczywiste"})
        EXPECT_TRUE(domyslny.contains(QString::fromUtf8(tekst))) << tekst << domyslny.toStdString();
    EXPECT_LT(domyslny.indexOf(QStringLiteral("ADAM")), domyslny.indexOf(QStringLiteral("ZENON")));
    EXPECT_FALSE(domyslny.contains(QStringLiteral("WYMIANA")) || domyslny.contains(QStringLiteral("OBCY")));
    EXPECT_EQ(domyslny.count(QStringLiteral("Łożysko 6204")), 3);   // the part, its planned and its real cost
    // Dates to the minute, costs as amounts.
    wykonaj(QStringLiteral("UPDATE SERWIS SET DATA_PRZYJECIA = '2026-05-03 08:30:15' WHERE ID = %1").arg(pelny));
    // The stored time has 15 seconds, a value that is not zero, so the check below can tell
    // whether the seconds were really left out.
    const QString zDatami = drukuj("PI_SRWPRN", pelny);
    EXPECT_TRUE(zDatami.contains(QStringLiteral("2026-05-03 08:30"))) << zDatami.toStdString();
    EXPECT_FALSE(zDatami.contains(QStringLiteral("08:30:15"))) << zDatami.toStdString();
    EXPECT_TRUE(zDatami.contains(QStringLiteral("150,00"))) << zDatami.toStdString();

    // "Koszt planowany" counts the cost of the order's activities beside its planned cost rows; the
    // activity of another order does not count, and the list's planned cost stays the rows alone.
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET KOSZT = 40 WHERE ID = %1").arg(smarowanie));
    // A large cost on the activity of the other order: if it were counted, the sum would be 1190
    // instead of 190.
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET KOSZT = 1000 WHERE ID = %1").arg(wymiana));
    const QString zCzynnoscia = drukuj("PI_SRWPRN", pelny);
    // 150 from the planned cost row plus 40 from the activity SMAROWANIE.
    EXPECT_TRUE(zCzynnoscia.contains(QRegularExpression(QStringLiteral("Koszt planowany:\\s*190,00"))))
        << zCzynnoscia.toStdString();
    // The view behind the list keeps 150, without the 40 of the activity. The two figures differ
    // on purpose and must not be unified.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT CAST(KOSZT_PLAN AS INTEGER) FROM V_SERWIS WHERE ID = %1").arg(pelny)).toInt(),
        150);
    const auto zKosztem = formularz<TfrSrwPrn>(pusty, "MI_SRW");
    vyn::report::ReportData *serwis = zKosztem->frxReport1->data(QStringLiteral("serwis"));
    ASSERT_NE(serwis, nullptr);
    // The order itself has to be there as a row; only its sum is zero.
    ASSERT_TRUE(serwis->first());
    EXPECT_DOUBLE_EQ(serwis->value(QStringLiteral("koszt_planowany")).toDouble(), 0) << "no costs, no activities";

    // A template of the group that names czesc_opis in both costs finds it only in the real ones.
    const int szablon = nowyKlucz("G_WSC_ID");
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    {
        // The insert is committed within its own block, before the print is opened, because other
        // Firebird transactions do not see a row that is not committed. The XML goes in as a bound
        // parameter, which keeps its quotes out of the statement.
        vyn::fb::FbTransaction tr(db);
        ASSERT_TRUE(db.execute(
            tr,
            QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, SCHEMAT_XML) VALUES (?, 'CZESCI', 40, ?)"),
            {szablon, QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<report version="1">
 <dataSets><dataSet name="serwis"/><dataSet name="koszty_planowane"/><dataSet name="koszty_rzeczywiste"/></dataSets>
 <page orientation="portrait">
  <band type="MasterData" name="Zlecenie" height="20" dataSet="serwis"><text name="Nr" width="200" height="20">ZLECENIE [serwis."numer"]</text></band>
  <band type="DetailData" name="Plan" top="30" height="20" dataSet="koszty_planowane"><text name="P" width="300" height="20">PLAN:[koszty_planowane."czesc_opis"]</text></band>
  <band type="DetailData" name="Wyk" top="60" height="20" dataSet="koszty_rzeczywiste"><text name="R" width="300" height="20">WYK:[koszty_rzeczywiste."czesc_opis"]</text></band>
 </page>
</report>
)")})) << db.lastError().toString().toStdString();
        ASSERT_TRUE(tr.commit());
    }
    // Naming a template by its key takes precedence over the default of the group.
    const QString pdf = drukuj("PI_SRWPRN", pelny, {{QStringLiteral("_@WSC_ID"), QString::number(szablon)}});
    EXPECT_TRUE(pdf.contains(QStringLiteral("WYK:Łożysko 6204"))) << pdf.toStdString();
    // Nothing but white space may follow the label up to a line end. The unknown field prints as
    // empty, and the rest of the report still comes out.
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("PLAN:\\s*\\n")))) << pdf.toStdString();
    const auto zSzablonem =
        formularz<TfrSrwPrn>(pelny, "MI_SRW", {{QStringLiteral("_@WSC_ID"), QString::number(szablon)}});
    // One problem and not two: koszty_rzeczywiste has czesc_opis, while koszty_planowane calls its
    // field czesc_nazwa.
    EXPECT_EQ(zSzablonem->frxReport1->problems().filter(QStringLiteral("czesc_opis")).size(), 1)
        << zSzablonem->frxReport1->problems().join(u'\n').toStdString();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// A report that has no order yet must still print, with the fields of the order left blank.
TEST_F(Wydruki, ZgloszenieBezZleceniaDrukujePusteZlecenie)
{
    const int maszyna = obiekt(QStringLiteral("PIEC-2"));
    const int kto = pracownik(QStringLiteral("ZGLASZAJACY"));
    const int bez = zgloszenie({maszyna, kto, 0, 0, 0, 2, QStringLiteral("Piec nie grzeje")});
    const QString nr = wartosc(QStringLiteral("SELECT NUMER FROM SERWIS_ZGLOSZENIA WHERE ID = %1").arg(bez)).toString();
    const QString pdf = drukuj("PI_SZGPRN", bez);
    EXPECT_TRUE(pdf.contains(QStringLiteral("Zgłoszenie naprawy/przeglądu nr ") + nr)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Piec nie grzeje")) && pdf.contains(QStringLiteral("PIEC-2")));
    // The label has to be there with nothing after it on its line, so neither a zero nor a
    // placeholder may be printed for the missing order.
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("Zlecenie:\\s*\\n")))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("Status zlecenia:\\s*\\n")))) << pdf.toStdString();

    const auto f = formularz<TfrSzgPrn>(bez, "MI_SZG");
    // The expected list holds one empty text, which is not the same as an empty list: the row of
    // the report has to exist even though there is no order to join.
    EXPECT_EQ(kolumna(*f->frxReport1, "zgloszenia", "zlecenie_numer"), QStringList({QString()}));
    EXPECT_EQ(kolumna(*f->frxReport1, "zgloszenia", "zlecenie_status"), QStringList({QString()}));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The rows are chosen so that each condition of the work list has something to reject: a finished
// activity, one before the period, and one shared by two employees, which has to appear for both.
TEST_F(Wydruki, CzynnosciDoWykonaniaOtwartePracownikamiNaStronach)
{
    const int maszyna = obiekt(QStringLiteral("FREZARKA-3"));
    const int srw = zlecenie(maszyna);
    const int przeglad = dzialanie(QStringLiteral("PRZEGLAD"), 1);
    const int czyszczenie = dzialanie(QStringLiteral("CZYSZCZENIE"), 1);
    const int kontrola = dzialanie(QStringLiteral("KONTROLA"), 1);
    const int stara = dzialanie(QStringLiteral("ZALEGLA"), 1);
    const int bogdan = pracownik(QStringLiteral("P-BOGDAN")), anna = pracownik(QStringLiteral("P-ANNA"));
    // The activity is created first and its key goes straight into the assignment.
    wykonawca(srw, bogdan, czynnosc(srw, przeglad, maszyna, "2026-06-10"));
    wykonawca(srw, anna, czynnosc(srw, czyszczenie, maszyna, "2026-06-12"));
    // One activity with two employees gives two rows in the list, one on each page.
    const int wspolna = czynnosc(srw, przeglad, maszyna, "2026-06-20");
    wykonawca(srw, anna, wspolna);
    wykonawca(srw, bogdan, wspolna);
    wykonawca(srw, anna, czynnosc(srw, kontrola, maszyna, "2026-06-15", 1));   // done: not listed
    wykonawca(srw, anna, czynnosc(srw, stara, maszyna, "2026-05-30"));         // before the period
    const TAppMapa okres{{QStringLiteral("DATA_OD"), QStringLiteral("2026-06-01")},
                         {QStringLiteral("DATA_DO"), QStringLiteral("2026-06-30")}};

    // One employee a page, each page numbered on its own; only the open activities of the period.
    const QStringList pdf = drukuj("PI_SPCPRC", 0, okres).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pdf.size(), 2);
    const struct
    {
        const char *kod;
        QStringList sa;
    } strony_[] = {{"P-ANNA", {"CZYSZCZENIE", "PRZEGLAD"}}, {"P-BOGDAN", {"PRZEGLAD"}}};
    for (int i = 0; i < 2; ++i) {
        const QString &s = pdf.at(i);
        EXPECT_TRUE(s.contains(QStringLiteral("Lista czynności dla: ") + QLatin1String(strony_[i].kod)))
            << s.toStdString();
        // The document has two pages, yet each says 1 of 1, because the numbering starts again
        // with every employee.
        EXPECT_TRUE(s.contains(QStringLiteral("Strona 1 z 1"))) << s.toStdString();
        for (const QString &k : strony_[i].sa)
            EXPECT_TRUE(s.contains(k)) << s.toStdString();
        EXPECT_FALSE(s.contains(QStringLiteral("KONTROLA")) || s.contains(QStringLiteral("ZALEGLA")))
            << s.toStdString();
    }
    EXPECT_FALSE(pdf.at(1).contains(QStringLiteral("CZYSZCZENIE")));

    // A template with an order of its own keeps one group an employee; an open end takes all dates.
    const int szablon = nowyKlucz("G_WSC_ID");
    // Takes the layout of the default template as it is, so the new template differs from it only
    // in its sort order.
    const QString xml =
        wartosc(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE GRUPA = 47 AND DOMYSLNY = 1"))
            .toString();
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    {
        vyn::fb::FbTransaction tr(db);
        ASSERT_TRUE(db.execute(tr,
                               QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, SORTOWANIE, SCHEMAT_XML) "
                                              "VALUES (?, 'WG_DATY', 47, 'SDZ_DATA_PLANOWANA DESC', ?)"),
                               {szablon, xml}));
        ASSERT_TRUE(tr.commit());
    }
    const auto f = formularz<TfrSpcPrn>(0, "MI_SPCPRC",
                                        {{QStringLiteral("_@WSC_ID"), QString::number(szablon)},
                                         {QStringLiteral("DATA_OD"), QStringLiteral("2026-06-01")}});
    // The employee has to stay the first sort key, before the template's own order. By date
    // descending alone the rows would come as ANNA 20, BOGDAN 20, ANNA 12, BOGDAN 10, and each
    // employee would be split into two groups.
    EXPECT_EQ(kolumna(*f->frxReport1, "czynnosci", "pracownik_kod"),
              QStringList({"P-ANNA", "P-ANNA", "P-BOGDAN", "P-BOGDAN"}));
    // Within an employee the later date comes first: for ANNA the shared PRZEGLAD of 20 June and
    // then CZYSZCZENIE of 12 June; for BOGDAN the PRZEGLAD of 20 June and then the one of 10 June.
    EXPECT_EQ(kolumna(*f->frxReport1, "czynnosci", "czynosc_kod"),
              QStringList({"PRZEGLAD", "CZYSZCZENIE", "PRZEGLAD", "PRZEGLAD"}));

    // The form's own layout: the heading, the ten column titles and an empty framed cell to write in.
    const BezSzablonu bez(47);
    const auto w = formularz<TfrSpcPrn>(0, "MI_SPCPRC", okres);
    // Both ends of the period are inclusive and the dates are written month first. Without a
    // template the employee code is the only sort key.
    EXPECT_EQ(w->rdMain->ShowSql(),
              QStringLiteral("SELECT * FROM V_SPC_PRACOWNICY WHERE SDZ_DATA_PLANOWANA>='06/01/2026' AND "
                             "SDZ_DATA_PLANOWANA<='06/30/2026' AND SDZ_WYKONANO=0 ORDER BY PRC_KOD"));
    const QList<QStringList> s = strony(*w->frxReport1);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s.at(0).first(), QStringLiteral("Lista czynności dla: P-ANNA"));
    // The texts of a page come in a fixed order: the heading at 0, the ten column titles at 1 to
    // 10, and the cells of the first row at 11 to 20.
    EXPECT_EQ(
        s.at(0).mid(1, 10),
        QStringList({"Czynność", "Opis czynności", "Obiekt", "Przydzieleni pracownicy", "Data planowana", "Lokalizacja",
                     "Grupa obiektów", "Grupa czynności", "Czas planowany (min)", "Czas rzeczywisty (min)"}));
    // Either activity is accepted as the first row, because the query sorts by employee only and
    // leaves the order within one employee open.
    EXPECT_TRUE(QStringList({"CZYSZCZENIE", "PRZEGLAD"}).contains(s.at(0).value(11)))
        << s.at(0).join(u'|').toStdString();
    // Index 20 is the tenth cell of the first row. It has to exist as an empty text, since the
    // real time is written in by hand.
    EXPECT_EQ(s.at(0).value(20), QString());   // the cell under "Czas rzeczywisty (min)"
    EXPECT_EQ(s.at(1).last(), QStringLiteral("Strona 1 z 1"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}
