// SPDX-License-Identifier: GPL-3.0-or-later
// The waybill print: its template group (the caller's kept), the names its datasets offer
// templates, the default template a new database holds (the form's own layout), and a waybill
// printed through the print opener into a PDF read back with pdftotext: its header, the column
// headings, only its own lines with their products and recipients, also with no lines at all.

#include "LpeTestSupport.h"
#include "Report.h"
#include "ReportData.h"
#include "Screenshots.h"
#include "TemplateXml.h"
#include "ufrLpePrn.h"
#include "uvynFastReportExport.h"
#include "uvynObject.h"
#include "uxfrWydrukOtwieracz.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace trp_test;

namespace {

// Checks the waybill print from its parameters down to the paper: the group the form picks, the
// names its datasets offer, the template stored in the database, and the text of a finished PDF.
// The fixture makes print forms for inspection and also prints through the registered opener.
// Expected lines are written straight into the tables first, so a print has to find them by the
// waybill's key. The text of the PDF comes from an external pdftotext process.
QString tekstPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The result of the wait is not looked at: if the tool does not start, the text comes back
    // empty and the checks for expected words fail, showing what was read.
    p.waitForFinished(30000);
    // Ligatures (the "fi" of "firma") as their letters.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

class WydrukListu : public Trp
{
protected:
    // Hides the static method of the same name in Trp, and the test framework calls just the one
    // it finds here, so the base version has to be called by hand.
    static void SetUpTestSuite()
    {
        Trp::SetUpTestSuite();
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    }

    // Makes the form and completes it with AfterCreate, as the tests read the group, the datasets
    // and the template right afterwards. Without an argument the form starts from an empty
    // parameter map.
    std::unique_ptr<TfrLpePrn> formularz(int id, TAppMapa p = {})
    {
        // Both maps are members because the form gets their addresses and outlives this call. A
        // further call overwrites them, so read one form's parameters before making the next.
        parametry = std::move(p);
        zmienne.clear();
        auto f = std::make_unique<TfrLpePrn>(id, kLpe, QStringLiteral("Wydruk"), nullptr, &parametry, &zmienne);
        f->AfterCreate();
        return f;
    }

    // The waybill printed through the opener of PI_LPE into a PDF; its text.
    QString drukuj(const QString &lpe)
    {
        const QString pdf = katalog.filePath(QStringLiteral("lpe_%1.pdf").arg(lpe));
        TAppMapa p{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value; a failed print therefore goes on to the checks of the file and its text.
        EXPECT_GT(Drukuj(QStringLiteral("PI_LPE"), lpe.toInt(), QStringLiteral("MI_LPE"), QStringLiteral("Wydruk"),
                         nullptr, &p),
                  0);
        EXPECT_TRUE(QFile::exists(pdf));
        vyn::test::keepCopy(pdf, QStringLiteral("trp_list_przewozowy_%1.pdf").arg(lpe));
        return tekstPdf(pdf);
    }

    // Deleted with the fixture object, so after each test. File names inside carry the waybill's
    // key, which keeps two prints of one test apart.
    QTemporaryDir katalog;
    TAppMapa parametry, zmienne;
};

// Writes a product and a recipient first, since the waybill line refers to both by key, and
// returns the line's key. The texts go into the SQL unescaped, so they must not contain an
// apostrophe. The code serves twice: DRK-A gives product DRK-A and recipient K-DRK-A.
QString linia(const QString &lpe, const QString &kod, const QString &nazwa, const QString &odbiorca)
{
    const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA"),
                               QStringLiteral("'%1', '%2'").arg(kod, nazwa));
    const QString knt =
        wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD, NAZWA, ADRES, KOD_POCZTOWY, MIASTO"),
               QStringLiteral("'K-%1', '%2', 'ul. Polna 1', '00-950', 'Radom'").arg(kod, odbiorca));
    return wiersz("G_LPRSP_ID", QStringLiteral("LISTY_PRZEWOZOWE_SPECYFIKACJA"),
                  QStringLiteral("FK_LPRSP_LPE, FK_LPRSP_PRD, FK_LPRSP_KNT, ILOSC"),
                  QStringLiteral("%1, %2, %3, 1").arg(lpe, prd, knt));
}

TEST_F(WydrukListu, GrupaSzablonowIZbiory)
{
    EXPECT_EQ(formularz(-1)->Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("9"));
    const auto wlasna = formularz(-1, {{QStringLiteral("_@WSC_GRUPA"), QStringLiteral("5")}});
    EXPECT_EQ(wlasna->Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("5"));

    const auto f = formularz(-1);
    // The visible names are compared as one string, so their order counts and an added name fails
    // the test. Of the hidden ones just those listed are checked.
    const struct
    {
        const char *zbior;
        const char *widoczne;
        const char *ukryte;
    } zbiory[] = {
        {"list_przewozowy",
         "numer numer_wewnetrzny seria data_wystawienia data_wyjazdu data_powrotu planowana_data_wyjazdu "
         "planowana_data_powrotu uwagi_do_wyjazdu uwagi_do_powrotu uwagi magazyn_kod samochod_kod samochod_ladownosc "
         "samochod_pojemnosc trasa_kod",
         "ID"},
        {"specyfikacja",
         "numer_seryjny produkt_kod produkt_nazwa produkt_opis produkt_cena_sprzedazy komplet_numer komplet_pozycja "
         "zamowienie_numer_wlasny zamowienie_seria zamowienie_data_wystawienia zamowienie_numer_obcy "
         "zamowienie_obce_data_wystawienia zamowienie_obce_data_wplywu zamowienie_termin_realizacji "
         "zamowienie_tydzien_produkcyjny zamowienie_uwagi_do_produkcji kontrahent_kod kontrahent_nazwa "
         "kontrahent_nazwa_cd kontrahent_kod_pocztowy kontrahent_miasto kontrahent_adres kontrahent_nip "
         "kontrahent2_kod kontrahent2_nazwa kontrahent2_nazwa_cd kontrahent2_kod_pocztowy kontrahent2_miasto "
         "kontrahent2_adres kontrahent2_nip uwagi ilosc",
         "ID FK_LPRSP_LPE"},
    };
    for (const auto &z : zbiory) {
        SCOPED_TRACE(z.zbior);
        vyn::report::ReportData *d = f->frxReport1->data(QLatin1String(z.zbior));
        // Fatal, because the pointer is used in the next checks.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->visibleAliases().join(u' '), QLatin1String(z.widoczne));
        for (const QString &k : QString::fromLatin1(z.ukryte).split(u' '))
            EXPECT_TRUE(d->isHidden(k)) << k.toStdString();
    }
    ASSERT_TRUE(f->frxReport1->data(QStringLiteral("firma")));
    EXPECT_TRUE(
        f->frxReport1->data(QStringLiteral("firma"))->visibleAliases().contains(QStringLiteral("UZYTKOWNIK_LOGIN")));
}

// A new database prints a waybill by its default template of group 9: the form's own layout.
TEST_F(WydrukListu, DomyslnySzablonToWlasnyUkladFormy)
{
    const QString xml =
        tekst(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE GRUPA = 9 AND DOMYSLNY = 1 "
                             "AND SYSTEMOWY = 1"));
    const vyn::report::Design uklad = TfrLpePrn::Uklad();
    // The layout as a template, for a developer to compare.
    if (const QString folder = vyn::test::screenshotFolder(); !folder.isEmpty()) {
        // Written before the comparisons below, so the file is there to look at even when one of
        // them ends the test.
        QFile plik(QDir(folder).filePath(QStringLiteral("trp_list_przewozowy.xml")));
        if (plik.open(QIODevice::WriteOnly))
            plik.write(vyn::report::writeTemplate(uklad));
    }
    vyn::report::Design zapisany;
    QString blad;
    ASSERT_TRUE(vyn::report::readTemplate(xml.toUtf8(), zapisany, blad)) << blad.toStdString();
    EXPECT_EQ(zapisany.dataSets, uklad.dataSets);
    EXPECT_EQ(zapisany.options.description, QStringLiteral("List przewozowy"));
    // A mismatch here reports no more than a false condition, not which page or object differs.
    EXPECT_TRUE(zapisany.pages == uklad.pages);
    // Joining with || gives NULL when either column is NULL, so this single comparison also shows
    // that both are filled.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT DS_SORTOWANIE || '|' || DS_SORTOWANIE_DETAIL FROM WYDRUKI_GRUPY WHERE ID = 9")),
        QStringLiteral("dsLpe|dsLprPz"));
    const auto f = formularz(0);
    EXPECT_EQ(f->Grupa, 9);
    EXPECT_GT(f->IdSchematu, 0);
    EXPECT_TRUE(f->frxReport1->problems().isEmpty()) << f->frxReport1->problems().join(u'\n').toStdString();
}

TEST_F(WydrukListu, ListZeSwoimiPozycjamiDoPdf)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("TSM-DRUK"));
    const QString lpe = list(tsm);
    wykonaj(QStringLiteral("UPDATE LISTY_PRZEWOZOWE_EWIDENCJA SET NUMER_WEWNETRZNY = 'W-17' WHERE ID = ") + lpe);
    linia(lpe, QStringLiteral("DRK-A"), QStringLiteral("Szafa dębowa"), QStringLiteral("Odbiorca Alfa"));
    linia(lpe, QStringLiteral("DRK-B"), QStringLiteral("Stół okrągły"), QStringLiteral("Odbiorca Beta"));
    // The second waybill uses the same vehicle on purpose: a print that chose its lines by vehicle
    // instead of waybill would show DRK-C.
    const QString inny = list(tsm);
    linia(inny, QStringLiteral("DRK-C"), QStringLiteral("Krzesło obce"), QStringLiteral("Odbiorca Gamma"));
    const QString kod = tekst(QStringLiteral("SELECT KOD FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe);
    const QString firma = tekst(QStringLiteral("SELECT K.NAZWA FROM KONTRAHENCI K JOIN STALE_SYSTEMOWE S ON K.ID = "
                                               "S.KNT_FIRMA"));

    const QString pdf = drukuj(lpe);
    // Covers the title, the number, the column headings and the values of both lines. The lines
    // have no order attached, yet the order number heading must appear; "00-950 Radom" shows the
    // postal code and town printed together.
    for (const QString &t :
         QStringList{QStringLiteral("LIST PRZEWOZOWY"), QStringLiteral("nr ") + kod, QStringLiteral("W-17"),
                     QStringLiteral("Odbiorca"), QStringLiteral("Nr zamówienia"), QStringLiteral("Szafa dębowa"),
                     QStringLiteral("Stół okrągły"), QStringLiteral("Odbiorca Alfa"), QStringLiteral("Odbiorca Beta"),
                     QStringLiteral("00-950 Radom")})
        EXPECT_TRUE(pdf.contains(t)) << t.toStdString() << "\n" << pdf.toStdString();
    // Any text contains the empty string, so without this check an empty company name would let
    // the next expectation pass.
    ASSERT_FALSE(firma.trimmed().isEmpty());
    EXPECT_TRUE(pdf.contains(firma.trimmed())) << firma.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("Krzesło obce"))) << "another waybill's line";

    // Without lines: the header and the headings.
    const QString pusty = drukuj(list(tsm));
    EXPECT_TRUE(pusty.contains(QStringLiteral("LIST PRZEWOZOWY")));
    EXPECT_TRUE(pusty.contains(QStringLiteral("Nr seryjny")));
    // The first waybill's lines still exist in the database, so this shows that they do not leak
    // into a print of a waybill without any.
    EXPECT_FALSE(pusty.contains(QStringLiteral("Szafa dębowa")));

    // The preview as the user sees it.
    const auto f = formularz(lpe.toInt());
    f->BeforeShow();
    f->resize(1300, 800);
    vyn::test::saveScreenshot(f.get(), QStringLiteral("trp_list_przewozowy_podglad"));
    // Counts the messages of the whole test, both prints and the preview included.
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
