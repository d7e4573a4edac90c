// SPDX-License-Identifier: GPL-3.0-or-later
// The issue print (PI_DEWWZ) and the receipt-side print (PI_DEWZD) exported to PDF through their
// default templates and read back with pdftotext: lines, batches by the document's status,
// services by the configuration, the orders of an issue, one row per line at the base price
// list, the template group; the data sets' report names checked as data.

#include "DrukTestSupport.h"

#include "uAppDM.h"
#include "uvynFastReportExport.h"
#include "uvynView.h"
#include "ufrDewWzPrn.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include "Screenshots.h"

using namespace druk_test;

namespace {

// Runs the real prints and judges them by the text of the PDF they export. The fixture's helpers
// insert products, lines and batches; drukuj then calls the print's opener with an export file
// name, and this function turns the file into text that the tests search for codes. Product codes
// and batch numbers contain generated keys, so a match points to the rows of the current test. The
// export action has to be registered before the first print, which the suite's set-up does. The
// last two tests print nothing and check the report names and the templates stored in the
// database.
QString tekstZPdf(const QString &pdf)
{
    QProcess p;
    // The -layout option keeps the columns of a row on one line of text, and the final dash sends
    // the text to standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits up to 30 seconds. If the program is missing, the output is empty and the checks for
    // expected texts fail.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Describes the given columns as integers, keyed by their own names, for a view record built by
// hand in a test.
TvynFieldMap liczbowe(std::initializer_list<const char *> kolumny)
{
    TvynFieldMap m;
    for (const char *k : kolumny)
        m[QLatin1String(k)] = TvynDbFieldDescription(vynSqlGlobal::dbfInteger, false, false, QLatin1String(k));
    return m;
}

// Uses the real openers from AppIF->Prints, not recorded ones, so the tests depend on the default
// templates that GrupyZSzablonami checks.
class Wydruki : public Rejestr
{
protected:
    // This static method hides the one in Rejestr, so the base version has to be called
    // explicitly.
    static void SetUpTestSuite()
    {
        Rejestr::SetUpTestSuite();
        // The registry of actions may already hold the export, so it is registered only when the
        // lookup finds nothing.
        if (!IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("FAST_REPORT_EXPORT")))
            IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    }
    void SetUp() override
    {
        // The base set-up runs first and the messages are cleared after it, so that a test
        // comparing the full list of texts sees only its own.
        Rejestr::SetUp();
        komunikaty.clear();
    }
    // The switch is a database setting that other tests read as well. Resetting it here restores
    // it even when a test ends early.
    void TearDown() override { wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET MGZ_USLUGI_NA_WYDANIACH = 0")); }
    // Returns the code, not the key, because linia finds the product by code and the tests look
    // for the code in the printed text. With prefix WZA and key 12 the code is WZA12.
    static QString produkt(const char *przedrostek, bool usluga = false)
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
        const QString kod = QLatin1String(przedrostek) + QString::number(id);
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN, USLUGA) VALUES (%1, '%2', 0, %3)")
                    .arg(id)
                    .arg(kod)
                    .arg(usluga ? 1 : 0));
        return kod;
    }
    // A line of the product (by code) on the document; its key.
    static int linia(int dew, const QString &kod, int lp)
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DPZ_ID FROM RDB$DATABASE"));
        // The product's key and code are copied from PRODUKTY by the SELECT, so the code must come
        // from produkt first: for an unknown code the SELECT yields no row and no line is
        // inserted.
        wykonaj(
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, LP) SELECT %1, %2, ID, 1, KOD, 3, 3, 10, %3 FROM PRODUKTY WHERE KOD = '%4'")
                .arg(id)
                .arg(dew)
                .arg(lp)
                .arg(kod));
        return id;
    }
    static int partia(const QString &numer, int linia)
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRT_ID FROM RDB$DATABASE"));
        // The batch takes its product from the line, so the line must exist before its batches.
        wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, NUMER_PARTII) SELECT %1, FK_PRD, '%2' FROM "
                               "DOKUMENTY_POZYCJE WHERE ID = %3")
                    .arg(id)
                    .arg(numer)
                    .arg(linia));
        return id;
    }
    // The line's batch as issued and another one as reserved.
    static void partie(int linia, const QString &wydana, const QString &zarezerwowana)
    {
        // Both batches carry the line's full quantity of 3. The same line thus has an issued and a
        // reserved batch, and only the document's status can decide which one is printed.
        wykonaj(QStringLiteral("INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC, AUTOMAT) VALUES "
                               "(NEXT VALUE FOR G_PDPZ_ID, %1, %2, 3, 0)")
                    .arg(partia(wydana, linia))
                    .arg(linia));
        wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES "
                               "(NEXT VALUE FOR G_RZW_ID, %1, %2, 3)")
                    .arg(linia)
                    .arg(partia(zarezerwowana, linia)));
    }
    // The parameters are taken by value because the print adds its own entries to them. The filled
    // copy is kept in m_params, where a test can read, for instance, the template group that was
    // chosen.
    QString drukuj(const char *wydruk, int id, TAppMapa params = {}, int *wynik = nullptr)
    {
        // The number grows with each call, giving d1.pdf, d2.pdf and so on, so a failed export
        // cannot be mistaken for the file of an earlier print.
        const QString pdf = m_katalog.filePath(QStringLiteral("d%1.pdf").arg(++m_numer));
        params[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
        TAppMapa zmienne;
        // The opener is called directly, without the register's questions about the document's
        // state, so a draft is printed without any answer being queued.
        const int w = AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk)))(id, IDX("MI_DEWWDR"), pole(id, "KOD"),
                                                                              nullptr, &params, &zmienne);
        m_params = params;
        if (wynik)
            *wynik = w;
        // EXPECT is needed here because the fatal ASSERT macros work only in functions returning
        // void. The recorded messages are added to explain a failure.
        EXPECT_GT(w, 0) << komunikaty.texts().join(u'\n').toStdString();
        // The temporary directory is deleted together with the fixture, so the PDF is handed over
        // for keeping under the name of the print and its number, such as PI_DEWWZ_1.pdf.
        vyn::test::keepCopy(pdf, QStringLiteral("%1_%2.pdf").arg(QLatin1String(wydruk)).arg(m_numer));
        return tekstZPdf(pdf);
    }

    QTemporaryDir m_katalog;
    int m_numer = 0;
    TAppMapa m_params;
};

// An approved issue prints its lines and the issued batches, a draft the reserved ones; services
// only when the configuration lets them; group 16 unless the caller names another.
TEST_F(Wydruki, WydanieLiniePartieUslugi)
{
    const QString a = produkt("WZA"), b = produkt("WZB"), usluga = produkt("USL", true);
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET MGZ_USLUGI_NA_WYDANIACH = 1"));
    for (const bool zatwierdzony : {true, false}) {
        SCOPED_TRACE(zatwierdzony);
        const int id = dokument(rodzaj("WZ"), zatwierdzony);
        // The document's key becomes part of the batch numbers, so those of the approved issue
        // cannot be confused with those of the draft.
        const QString s = QString::number(id);
        partie(linia(id, a, 1), "WYD-A" + s, "REZ-A" + s);
        partie(linia(id, b, 2), "WYD-B" + s, "REZ-B" + s);
        linia(id, usluga, 3);
        const QString t = drukuj("PI_DEWWZ", id);
        EXPECT_EQ(m_params.at(QStringLiteral("_@WSC_GRUPA")), u"16");
        // Without ORYGINAL_KOPIA in the parameters the print shows both words; the K passed
        // further down leaves KOPIA alone.
        for (const QString &jest : {pole(id, "KOD"), a, b, usluga, QStringLiteral("ORYGINAŁ/KOPIA")})
            EXPECT_TRUE(t.contains(jest)) << jest.toStdString() << "\n" << t.toStdString();
        // For an approved document 57 the text must contain WYD-A57 and must not contain REZ-A57;
        // for a draft it is the other way round.
        const QString jestPrefiks = zatwierdzony ? QStringLiteral("WYD-") : QStringLiteral("REZ-");
        const QString niePrefiks = zatwierdzony ? QStringLiteral("REZ-") : QStringLiteral("WYD-");
        for (const char *p : {"A", "B"}) {
            EXPECT_TRUE(t.contains(jestPrefiks + QLatin1String(p) + s)) << t.toStdString();
            EXPECT_FALSE(t.contains(niePrefiks + QLatin1String(p) + s));
        }
    }
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET MGZ_USLUGI_NA_WYDANIACH = 0"));
    const int id = dokument(rodzaj("WZ"));
    // The ordinary product shows that lines are printed at all, so the missing service can be put
    // down to the switch.
    linia(id, a, 1);
    linia(id, usluga, 2);
    const QString t = drukuj("PI_DEWWZ", id, {{"ORYGINAL_KOPIA", "K"}});
    EXPECT_TRUE(t.contains(a));
    EXPECT_FALSE(t.contains(usluga));
    EXPECT_TRUE(t.contains(u"KOPIA"));
    EXPECT_FALSE(t.contains(u"ORYGINAŁ"));
    // Group 40's templates are another print's: the data set they bind is missing, told once by the
    // binding; the template's refusal of the same data set goes to the log.
    komunikaty.expect(QStringLiteral("Nie znaleziono komponentu: dsSerwis"));
    drukuj("PI_DEWWZ", id, {{"_@WSC_GRUPA", "40"}});
    EXPECT_EQ(m_params.at(QStringLiteral("_@WSC_GRUPA")), u"40");
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie znaleziono komponentu: dsSerwis")});
}

// The customer orders an issue was made for, from either side of the link.
TEST_F(Wydruki, ZamowieniaWydania)
{
    const int id = dokument(rodzaj("WZ"));
    const int z1 = dokument(rodzaj("ZO"));
    const int z2 = dokument(rodzaj("ZO"));
    // An order of another kind, linked in the same way as z2. It must stay out of the print, which
    // shows that the link alone is not enough.
    const int obce = dokument(rodzaj("ZD"));
    // Here the order is in FK_DEW and the issue in FK_DEW_POWIAZANY; the loop below stores the
    // links the other way round.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                           "(NEXT VALUE FOR G_DPW_ID, %1, %2, 1)")
                .arg(z1)
                .arg(id));
    for (int inny : {z2, obce})
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, 1)")
                    .arg(id)
                    .arg(inny));
    // Checks the view before the print, so a wrong selection in the database can be told apart
    // from a fault in the template. Three documents are linked, and two of them count.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_DEW_WZ_ZO WHERE FK_DEW_ZRODLOWY = %1").arg(id)), 2);
    const QString t = drukuj("PI_DEWWZ", id);
    EXPECT_TRUE(t.contains(pole(z1, "KOD"))) << t.toStdString();
    EXPECT_TRUE(t.contains(pole(z2, "KOD")));
    EXPECT_FALSE(t.contains(pole(obce, "KOD")));
}

// A receipt line shown under two price lists prints once; each receipt-side group prints through
// its default template, the page header naming the kind.
TEST_F(Wydruki, PrzyjecieRazNaCennikPodstawowy)
{
    // With a single price list the line would appear once in any case, so a second one is added
    // when the database has fewer than two.
    if (liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI")) < 2)
        wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD) VALUES (NEXT VALUE FOR G_CNN_ID, 'DRUGI')"));
    // Loads the base price list from the database into the application's settings, so that the
    // print has one list to narrow the lines to.
    AppData->Systemowe()[QStringLiteral("CNN_PODSTAWOWY")] =
        wartosc(QStringLiteral("SELECT CNN_PODSTAWOWY FROM STALE_SYSTEMOWE WHERE ID = 1")).toString();
    const QString a = produkt("PZA");
    const int id = dokument(rodzaj("PZ"));
    linia(id, a, 1);
    for (const char *grupa : {"28", "27", "35"}) {
        SCOPED_TRACE(grupa);
        const QString t = drukuj("PI_DEWZD", id, {{"_@WSC_GRUPA", QLatin1String(grupa)}});
        // The number of occurrences is compared, because a check for mere presence would also
        // accept a line repeated for each price list.
        EXPECT_EQ(t.count(a), 1) << t.toStdString();
        EXPECT_TRUE(t.contains(pole(id, "KOD")));
        EXPECT_TRUE(t.contains(u"Przyjęcie zewnętrzne"));
    }
}

// A line view the database lacks: the print still runs, its lines print no rows.
TEST_F(Wydruki, WidokOczekujacyBezWierszy)
{
    const QString a = produkt("BRK");
    const int id = dokument(rodzaj("WZ"));
    linia(id, a, 1);
    // Puts a null in place of the line view while the object lives. The document's code must still
    // be printed, and the reason for the missing lines goes to the log.
    Zastepca<decltype(AppIF->Views), TvynView *> brak(AppIF->Views, IDX("MI_DPZWD"), nullptr);
    // The position in the log is noted before printing, so that only lines written by this print
    // are searched.
    const qsizetype przed = logLineCount();
    const QString t = drukuj("PI_DEWWZ", id);
    EXPECT_TRUE(t.contains(pole(id, "KOD")));
    EXPECT_FALSE(t.contains(a));
    EXPECT_TRUE(
        logLinesSince(przed).join(u'\n').contains(u"WARN  | [TfrDewWzPrn] brak widoku zbioru dokument_specyfikacja"))
        << logLinesSince(przed).join(u'\n').toStdString();
    // A record whose view the database does not hold yet.
    TvynView oczekujacy(QStringLiteral("V_DPZ_WD_OCZEKUJACY"), liczbowe({"ID", "FK_DEW"}), QStringLiteral("ID"),
                        AppDM->DbE, AppDM->DbT);
    Zastepca<decltype(AppIF->Views), TvynView *> rekord(AppIF->Views, IDX("MI_DPZWD"), &oczekujacy);
    const qsizetype potem = logLineCount();
    EXPECT_FALSE(drukuj("PI_DEWWZ", id).contains(a));
    EXPECT_TRUE(logLinesSince(potem).join(u'\n').contains(
        u"V_DPZ_WD_OCZEKUJACY zbioru dokument_specyfikacja jeszcze nie istnieje"));
}

// Each data set offers exactly its report names; hidden columns are kept out of the designer.
TEST_F(Wydruki, NazwyZbiorowDanych)
{
    // Splits a list of FIELD=name lines by the leading minus that marks a hidden column. The
    // hidden ones are returned without the minus, so -DEW_FK_DKM=DEW_FK_DKM becomes
    // DEW_FK_DKM=DEW_FK_DKM.
    const auto nazwy = [](const QString &aliasy, bool ukryte) {
        QStringList wynik;
        for (const QString &l : aliasy.split(u'\n'))
            if (l.startsWith(u'-') == ukryte)
                wynik << (ukryte ? l.mid(1) : l);
        return wynik;
    };
    // The comparison covers the order as well as the names, so moving an entry fails the test too.
    EXPECT_EQ(
        nazwy(TfrDewWzPrn::AliasyZamowien(), false),
        (QStringList{"KOD=numer_wlasny", "SERIA=seria", "DATA_WYSTAWIENIA=data_wystawienia",
                     "DOKUMENT_KOD=dokument_obcy_numer", "DOKUMENT_DATA_WYSTAWIENIA=dokument_obcy_data_wystawienia",
                     "DOKUMENT_DATA_WPLYWU=dokument_obcy_data_wplywu"}));
    EXPECT_EQ(nazwy(TfrDewWzPrn::AliasyPartii(), true), (QStringList{"ID=ID", "FK_DPZ=FK_DPZ"}));
    EXPECT_EQ(nazwy(TfrDewZdPrn::AliasyPartii(), false),
              (QStringList{"NUMER_PARTII=numer_partii", "TERMIN_WAZNOSCI=termin_waznosci",
                           "MATERIAL_POWIERZONY=material_powierzony", "PRT_ILOSC=ilosc"}));
    EXPECT_EQ(nazwy(TfrDewZdPrn::AliasyPartii(), true), (QStringList{"ID=ID", "FK_PRT_DPZ=FK_PRT_DPZ"}));
    EXPECT_EQ(nazwy(TfrDewWzPrn::AliasyVatPomniejszonego(), false),
              (QStringList{"SVT_KOD=stawka_vat", "WARTOSC_NETTO=wartosc_netto", "WARTOSC_VAT=wartosc_vat",
                           "WARTOSC_BRUTTO=wartosc_brutto"}));
    // The long lists are checked by the number of visible names and by the first and last of them,
    // so a name changed in the middle is not noticed here.
    struct Liczba
    {
        QString aliasy;
        int widoczne;
        const char *pierwsza, *ostatnia;
    };
    for (const Liczba &l :
         {Liczba{TfrDewWzPrn::AliasySpecyfikacji(), 37, "LP=lp", "NUMER_SERYJNY=produkt_numer_seryjny"},
          Liczba{TfrDewWzPrn::AliasyPartii(), 19, "ILOSC=ilosc", "RCP_KOD=receptura_kod"},
          Liczba{TfrDewWzPrn::AliasyPartiiSpecyfikacji(), 35, "LP=lp", "RCP_KOD=receptura_kod"},
          Liczba{TfrDewZdPrn::AliasySpecyfikacji(), 28, "LP=lp", "TERMIN_REALIZACJI=planowany_termin_dostawy"}}) {
        const QStringList w = nazwy(l.aliasy, false);
        EXPECT_EQ(w.size(), l.widoczne);
        EXPECT_EQ(w.front(), QLatin1String(l.pierwsza));
        EXPECT_EQ(w.back(), QLatin1String(l.ostatnia));
    }
    // The header against the base's.
    const QStringList wz = TfrDewWzPrn::AliasyDokumentuWz().split(u'\n');
    // The entries are compared in their raw form, so the leading minus checks that a column is
    // hidden as well as how it is named.
    for (const char *jest : {"MGZ_KOD=magazyn_kod", "MGZ_SYGNATURA=magazyn_sygnatura", "CNN_KOD=cennik_kod",
                             "-DEW_TYDZIEN_PRODUKCYJNY=tydzien_produkcyjny"})
        EXPECT_TRUE(wz.contains(QLatin1String(jest))) << jest;
    const QStringList zd = TfrDewZdPrn::AliasyDokumentuZd().split(u'\n');
    for (const char *jest : {"DEW_DATA_EWIDENCJI=data_przyjecia", "-KNT_NALEZNOSCI=kontrahent_naleznosci_pln",
                             "-KNT2_NALEZNOSCI_PO_TERMINIE=kontrahent2_naleznosci_po_terminie_pln",
                             "DEW_TERMIN_REALIZACJI=planowany_termin_dostawy",
                             "DEW_TYDZIEN_PRODUKCYJNY=tydzien_dostawy", "-DEW_FK_DKM=DEW_FK_DKM", "DEW_KOD=numer"})
        EXPECT_TRUE(zd.contains(QLatin1String(jest))) << jest;
    EXPECT_FALSE(TfrDewZdPrn::AliasyDokumentuZd().contains(u"KNT_DOSTAWA_"));
    // Counts lines against the base header, hidden ones included: seven fewer and two more, so a
    // base of 100 lines would give 95. A column added to the base raises both sides equally.
    EXPECT_EQ(zd.size(), TfrDokumentBazowyPrn::AliasyDokumentu().split(u'\n').size() - 7 + 2);
}

// A fresh database has each group with one default template.
TEST_F(Wydruki, GrupyZSzablonami)
{
    for (const int grupa : {16, 27, 28, 35}) {
        SCOPED_TRACE(grupa);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_GRUPY WHERE ID = %1").arg(grupa)), 1);
        // Exactly one is required: with none the group would have no default to print through, and
        // with two the choice would not be clear.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = %1 AND DOMYSLNY = 1 AND "
                                        "SYSTEMOWY = 1")
                             .arg(grupa)),
                  1);
    }
}

}   // namespace
