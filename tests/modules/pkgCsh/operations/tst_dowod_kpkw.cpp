// SPDX-License-Identifier: GPL-3.0-or-later
// The slip of an operation printed to PDF from the templates of group 20 (read back with
// pdftotext): the amount in words in the operation's currency and in the base one, the signature
// caption by the direction, the cashier only when given, a template named by the caller used
// without a choice, and no duplicate header.

#include "AppDmTestSupport.h"
#include "CshTestSupport.h"
#include "Screenshots.h"
#include "ufrKpKwPrn.h"

#include <QFile>
#include <QTemporaryDir>

using namespace csh_test;

namespace {

// Prints financial operations to PDF through the published print function and compares both the
// values it computed and the text read back from the page. One helper asks the amount-in-words
// action for the expected wording, another runs the print and returns the PDF's text while the
// computed values land in the caller's map. The first test takes amounts of both signs and two
// currencies through the built-in slip; the second inserts a template row, prints with it, deletes
// it and then opens the preview window.
class CshDowodKpKw : public Csh
{
protected:
    static void SetUpTestSuite()
    {
        // This static hides the base's one of the same name, so the base setup runs only because
        // it is called here.
        Csh::SetUpTestSuite();
        akcjeWydrukow();
    }

    // The words of a whole number as the amount-in-words action gives them, Polish or English.
    static QString slowa(int liczba, bool angielski = false)
    {
        // The same list carries the arguments in and the RESULT out. Expected texts built from it
        // test how the slip puts its words together, not how a number is spelled.
        TvynParametry p;
        p.InsOvr(QStringLiteral("LICZBA"), liczba);
        if (angielski)
            p.InsOvr(QStringLiteral("JEZYK"), QStringLiteral("EN"));
        EXPECT_EQ(IF->Exe(QStringLiteral("KWOTA_SLOWNIE"), &p).toInt(), 1);
        return vyn::rtl::VarToStr(p.Val(QStringLiteral("RESULT")));
    }

    // Prints the operation to a PDF; its text, the print's values in `zmienne`.
    static QString drukuj(const QString &fnnId, TAppMapa params, TAppMapa &zmienne, const char *kopia)
    {
        // The directory goes when this method returns, so the copy is kept and the text read
        // before that. `params` is the method's own copy: the export path added to it does not
        // reach the caller's map.
        QTemporaryDir katalog;
        const QString pdf = katalog.filePath(QStringLiteral("dowod.pdf"));
        params[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
        EXPECT_GT(AppIF->Prints.Val(IDX("PI_KPKW"))(fnnId.toInt(), IDX("MI_FNNPRN"), QStringLiteral("KP"), nullptr,
                                                    &params, &zmienne),
                  0);
        // The group is not passed in; the print call writes it into the parameters, which shows
        // where it looked for a template.
        EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("20"));
        EXPECT_TRUE(QFile::exists(pdf));
        vyn::test::keepCopy(pdf, QLatin1String(kopia));
        return tekstPdf(pdf);
    }
};

TEST_F(CshDowodKpKw, KwotaSlownieIPodpisy)
{
    const QString eur = tekst(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'"));
    const QString pln = rejestr(QStringLiteral("DK-PLN"));
    const QString rkbPln = raport(pln, QStringLiteral("DK-PLN-R"));
    const QString rkbEur = raport(rejestr(QStringLiteral("DK-EUR"), QString(), eur), QStringLiteral("DK-EUR-R"));
    const struct
    {
        const char *nazwa;
        QString rkb;
        const char *kwota, *kurs, *kasjer;
        // The words in the operation's currency, the same after conversion to PLN, both again in
        // English, then the caption. The whole part is spelled and the hundredths stay digits,
        // without the sign: -123.45 gives the words of 123 and "PLN 45/100". For 100 EUR at 4.3
        // the PLN words are those of 430.
        QString waluta, pln, eng, engPln, podpis;
    } przypadki[] = {
        {"0.50 PLN received", rkbPln, "0.50", "1", "Anna Kasjer", slowa(0) + " PLN 50/100", slowa(0) + " PLN 50/100",
         slowa(0, true) + " PLN 50/100", slowa(0, true) + " PLN 50/100", "Przyjął"},
        {"123.45 PLN paid out", rkbPln, "-123.45", "1", "", slowa(123) + " PLN 45/100", slowa(123) + " PLN 45/100",
         slowa(123, true) + " PLN 45/100", slowa(123, true) + " PLN 45/100", "Wypłacił"},
        {"100 EUR at 4.30", rkbEur, "100", "4.3", "Anna Kasjer", slowa(100) + " EUR 00/100", slowa(430) + " PLN 00/100",
         slowa(100, true) + " EUR 00/100", slowa(430, true) + " PLN 00/100", "Przyjął"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString id = operacja(p.rkb, QLatin1String(p.kwota));
        // The rate is set on the stored row because the print gets just the operation's id; the
        // foreign number is what the slip shows after "Tytułem:".
        wykonaj(QStringLiteral("UPDATE FINANSE SET WALUTA_KURS = %1, NUMER_OBCY = 'Zaliczka DK' WHERE ID = %2")
                    .arg(QLatin1String(p.kurs), id));
        TAppMapa params, zmienne;
        // An empty name leaves the key out altogether, which is the case of a slip without a
        // cashier.
        if (*p.kasjer)
            params[QStringLiteral("KASJER_NAZWA1")] = QLatin1String(p.kasjer);
        const QString t = drukuj(id, params, zmienne, "csh_dowod.pdf");
        EXPECT_EQ(zmienne[QStringLiteral("SLOWNIE_W_WALUCIE")], p.waluta);
        EXPECT_EQ(zmienne[QStringLiteral("SLOWNIE_W_PLN")], p.pln);
        EXPECT_EQ(zmienne[QStringLiteral("ENG_SLOWNIE_W_WALUCIE")], p.eng);
        EXPECT_EQ(zmienne[QStringLiteral("ENG_SLOWNIE_W_PLN")], p.engPln);
        EXPECT_EQ(zmienne[QStringLiteral("WYPLACIL")], p.podpis);
        // Tests for the key itself: without a cashier the value must be absent, not merely empty.
        EXPECT_EQ(zmienne.count(QStringLiteral("KASJER_NAZWA")), *p.kasjer ? 1u : 0u);
        // The built-in slip: the words, the signatures, the title; never the duplicate header.
        EXPECT_TRUE(t.contains(p.waluta.simplified())) << t.toStdString();
        EXPECT_TRUE(t.contains(p.podpis)) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Sporządził")));
        EXPECT_TRUE(t.contains(QStringLiteral("Tytułem: Zaliczka DK")));
        EXPECT_EQ(t.contains(QStringLiteral("Anna Kasjer")), *p.kasjer != 0);
        EXPECT_FALSE(t.contains(QStringLiteral("DUPLIKAT"))) << t.toStdString();
    }
}

TEST_F(CshDowodKpKw, SzablonWskazanyBezWyboru)
{
    const QString rkb = raport(rejestr(QStringLiteral("DK-SZABLON")), QStringLiteral("DK-SZABLON-R"));
    const QString id = operacja(rkb, QStringLiteral("10"));
    // The id is drawn first because the same value goes into the row, into the print's parameters
    // and into the clean-up.
    const QString wsc = nastepnyZGeneratora("G_WSC_ID");
    wykonaj(
        QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, DOMYSLNY, SCHEMAT_XML) VALUES (%1, "
                       "'DK-WLASNY', 20, 0, '<?xml version=\"1.0\" encoding=\"UTF-8\"?><report version=\"1\">"
                       "<dataSets><dataSet name=\"dokument\"/></dataSets><page name=\"S\"><band type=\"MasterData\" "
                       "name=\"B\" height=\"40\" dataSet=\"dokument\"><text name=\"T\" width=\"400\" height=\"20\">"
                       "WLASNY [dokument.\"dokument_finansowy_kod\"] [WYPLACIL]</text></band></page></report>')")
            .arg(wsc));
    TAppMapa zmienne;
    const QString kod = tekst(QStringLiteral("SELECT KOD FROM FINANSE WHERE ID = ") + id);
    // The template is not the default one (DOMYSLNY is 0), so its text can appear only because its
    // id is passed. The amount of 10 is positive, hence "Przyjął" after the operation's code.
    const QString t = drukuj(id, {{QStringLiteral("_@WSC_ID"), wsc}}, zmienne, "csh_dowod_wlasny.pdf");
    EXPECT_TRUE(t.contains(QStringLiteral("WLASNY ") + kod + QStringLiteral(" Przyjął"))) << t.toStdString();
    EXPECT_EQ(komunikaty.count(), 0);
    // Removed before the preview, which is therefore opened without a template id.
    wykonaj(QStringLiteral("DELETE FROM WYDRUKI_SCHEMATY WHERE ID = ") + wsc);

    // The preview as the user sees it.
    TAppMapa p2, z2;
    TfrKpKwPrn podglad(id.toInt(), IDX("MI_FNNPRN"), QStringLiteral("KP"), nullptr, &p2, &z2);
    podglad.AfterCreate();
    // A cancelled form ends the test here, before its data set and window are used.
    ASSERT_FALSE(podglad.Anulowano);
    EXPECT_EQ(podglad.DataSetMain, podglad.dsDokument);
    podglad.BeforeShow();
    podglad.resize(900, 700);
    podglad.show();
    // Lets the window handle its pending show and paint events before the picture is taken.
    QCoreApplication::processEvents();
    zrzutOkna(&podglad, "csh_dowod_podglad");
}

}   // namespace
