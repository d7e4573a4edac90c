// SPDX-License-Identifier: GPL-3.0-or-later
// The serial-number entry dialog (masked input, its length, the hint, Enter) and the serial-number
// labels: the group's seeded default template, the names offered to templates, one item's label
// exported to PDF and read back, and the narrowing of an order's labels by archive, worker and
// unfinished production.

#include "MfgTestSupport.h"

#include "PdfText.h"
#include "ReportData.h"
#include "ZlecenieTestSupport.h"
#include "DialogAnswers.h"
#include "Editors.h"
#include "ufrNsrDlg.h"
#include "ufrNsrPrn.h"
#include "uvynFastReportExport.h"
#include "uvynObject.h"
#include "uxfrWydrukOtwieracz.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// A product with its name, description and one package; its key.
int produkt(const QString &kod, const QString &opis)
{
    // The key is drawn before the insert because the package row and the caller need it too.
    const int prd = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    // The code fills both KOD and NAZWA, so PRD-NSR gets the name "Nazwa PRD-NSR" that the label
    // test looks for. The two texts go into one arg call, so a percent sign in the first is not
    // taken for a placeholder of the second.
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, OPIS) VALUES (%1, '%2', 'Nazwa %2', '%3')")
                .arg(prd)
                .arg(kod, opis));
    // The single package with LP 1 is what the label test expects to read as "KARTON 1/1".
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_PACZKI (ID, FK_PRD, LP, KOD) VALUES (NEXT VALUE FOR G_PPC_ID, %1, 1, "
                           "'KARTON')")
                .arg(prd));
    return prd;
}

// A customer order whose own number (the customer's) is `numer`; its key.
int zamowienie(const QString &numer)
{
    const int dew = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
    // The document type's key is looked up by its code, so without a 'ZO' row in DOKUMENTY nothing
    // is inserted and the returned key points to no order. KOD is built from the key and so
    // differs for each order, for example 'ZO/12' for key 12; `numer` goes to DOKUMENT_KOD only.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                           "DATA_WYSTAWIENIA, DOKUMENT_KOD) SELECT %1, 'ZO/%1', ID, 1, 1, 1, '2026-03-01', '%2' FROM "
                           "DOKUMENTY WHERE KOD = 'ZO'")
                .arg(dew)
                .arg(numer));
    return dew;
}

// An item of the order with the product's serial number `numer` for the customer order; its key.
int pozycjaEtykiety(int zpr, int prd, int dew, const QString &numer, int status = 1)
{
    const int nsr = numerSeryjny(numer);
    // The serial number is tied to the product and the customer order here; the item created below
    // gets its own link to the same order.
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1, FK_DEW_ZAMOWIENIE = %2 WHERE ID = %3")
                .arg(prd)
                .arg(dew)
                .arg(nsr));
    const int id = pozycja(nsr, QString::number(zpr), QStringLiteral("1"), status);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPRPZ_DEW_ZAMOWIENIE = %1 WHERE ID = %2")
                .arg(dew)
                .arg(id));
    return id;
}

// GoogleTest builds a new fixture object for each test, so every test starts with an empty
// directory and a zero counter, and its PDFs vanish with the directory.
class EtykietyNsr : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        // The application must already be set up by the call above, since the registration goes
        // through the global IF.
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    }

    // The labels printed through the opener of PI_NSR into a PDF; its file.
    QString drukuj(int id, TAppMapa p)
    {
        // The counter keeps names apart when one id is printed repeatedly: id 7 gives nsr_7_1.pdf,
        // then nsr_7_2.pdf. Without it, a file left by an earlier call would pass the existence
        // check in tekst.
        const QString pdf = katalog.filePath(QStringLiteral("nsr_%1_%2.pdf").arg(id).arg(++numer));
        p[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
        // A field chosen by the caller is kept. By default the id is an item's key; the order test
        // passes FK_ZPR, and the same argument then means an order.
        p.try_emplace(QStringLiteral("_@FK_FIELD"), QStringLiteral("ID"));
        Drukuj(QStringLiteral("PI_NSR"), id, QStringLiteral("MI_NSR"), QString(), nullptr, &p);
        // The path is returned whether or not a file was written, so callers check that it exists
        // before reading.
        return pdf;
    }
    QString tekst(int id, TAppMapa p)
    {
        const QString pdf = drukuj(id, std::move(p));
        // A print that made no file reads as empty text, the same as a PDF without text.
        return QFile::exists(pdf) ? vyn::test::pdfText(pdf) : QString();
    }

    QTemporaryDir katalog;
    int numer = 0;
};

TEST_F(EtykietyNsr, GrupaSzablonDomyslnyINazwyPol)
{
    TAppMapa parametry, zmienne;
    // Both maps are declared before the form and therefore outlive it, as it receives pointers to
    // them.
    TfrNsrPrn f(-1, IDX("MI_NSR"), QStringLiteral("Etykiety"), nullptr, &parametry, &zmienne);
    EXPECT_EQ(f.Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("10"));
    vyn::report::ReportData *d = f.frxReport1->data(QStringLiteral("produkty"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isHidden(QStringLiteral("ID")));
    EXPECT_TRUE(d->isHidden(QStringLiteral("FK_PRC")));
    const QStringList widoczne = d->visibleAliases();
    // The count is exact, so offering or withdrawing a field changes it. The names checked below
    // are a sample of those a template can refer to.
    EXPECT_EQ(widoczne.size(), 68);
    for (const char *nazwa : {"numer_seryjny", "zamowienie_termin_realizacji", "produkt_nazwa_u_odbiorcy",
                              "zlecenie_numer", "zlecenie_ilosc_wyprodukowana", "paczka_numer_pelny", "receptura_kod"})
        EXPECT_TRUE(widoczne.contains(QLatin1String(nazwa))) << nazwa;
    // The group's default template is the one built into the form.
    QFile plik(QStringLiteral(":/pkgMfg/serial_number_label.xml"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QString wbudowany = QString::fromUtf8(plik.readAll()).trimmed();
    // The seeded row and the built-in file must be changed together, as they are compared in full;
    // only white space at the ends is ignored.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE GRUPA = 10 AND DOMYSLNY = 1"))
                  .toString()
                  .trimmed(),
              wbudowany);
    // These are compared as literal text, including the quotes, so the notation of the attributes
    // matters but not their order. The paper size is the one measured in the PDF test.
    for (const char *czesc : {"type=\"Code39\"", "ratio=\"3\"", "paperWidth=\"100\"", "paperHeight=\"50\"",
                              "marginRight=\"5\"", "marginBottom=\"5\"", "fontName=\"Arial\""})
        EXPECT_TRUE(wbudowany.contains(QLatin1String(czesc))) << czesc;
}

TEST_F(EtykietyNsr, EtykietaPozycjiDoPdf)
{
    const int zpr = zlecenie(QStringLiteral("ZP-NSR-1"), 1);
    const int prd = produkt(QStringLiteral("PRD-NSR"), QStringLiteral("Dąb naturalny"));
    const int dew = zamowienie(QStringLiteral("KLIENT-55"));
    const int id = pozycjaEtykiety(zpr, prd, dew, QStringLiteral("SN-ETY-1"));
    const QString pdf = drukuj(id, {});
    ASSERT_TRUE(QFile::exists(pdf));
    vyn::test::keepCopy(pdf, QStringLiteral("mfg_etykieta_nsr.pdf"));
    const QString t = vyn::test::pdfText(pdf);
    for (const char *fragment : {"SN-ETY-1", "Nazwa PRD-NSR", "Dąb naturalny", "KLIENT-55", "KARTON 1/1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(fragment))) << fragment << "\n" << t.toStdString();
    // One page of 100 x 50 mm (283 x 142 points).
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo has to be installed: the wait also returns false when the program could not start,
    // not only after 30 seconds.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString opis = QString::fromUtf8(info.readAllStandardOutput());
    // The line break after the digit keeps a count such as 10 or 12 from matching.
    EXPECT_TRUE(opis.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << opis.toStdString();
    // 100 mm / 25.4 * 72 is 283.46 points and 50 mm is 141.73, so the height may be shown as 141.7
    // or rounded to 142.
    EXPECT_TRUE(
        opis.contains(QRegularExpression(QStringLiteral("Page size:\\s+283(\\.[0-9]+)? x 14[12](\\.[0-9]+)? pts"))))
        << opis.toStdString();
    // The label as a picture for a developer to look at.
    const QString png = katalog.filePath(QStringLiteral("etykieta"));
    QProcess obraz;
    // With -singlefile the tool adds ".png" but no page number to the given name, which is why the
    // path has no extension here.
    obraz.start(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-singlefile"), pdf, png});
    ASSERT_TRUE(obraz.waitForFinished(30000));
    vyn::test::keepCopy(png + QStringLiteral(".png"), QStringLiteral("mfg_etykieta_nsr.png"));
    // A bar code stands above the text: the picture has dark bars in its top part.
    QImage rysunek(png + QStringLiteral(".png"));
    ASSERT_FALSE(rysunek.isNull());
    int przejscia = 0;
    // At 150 dpi the picture is about 295 pixels high, so this row lies near pixel 49, some 8 mm
    // below the top edge.
    const int y = rysunek.height() / 6;
    // Each step from light to dark counts one bar at its left edge, whatever its width. The loop
    // starts at 1 because every pixel is compared with its left neighbour.
    for (int x = 1; x < rysunek.width(); ++x)
        if (qGray(rysunek.pixel(x, y)) < 128 && qGray(rysunek.pixel(x - 1, y)) >= 128)
            ++przejscia;
    EXPECT_GT(przejscia, 20) << "bars of the serial number's code";

    // Record id 0: no label.
    const QString pusty = tekst(0, {});
    // This holds both when no file is written and when the PDF carries no serial number.
    EXPECT_FALSE(pusty.contains(QStringLiteral("SN-ETY"))) << pusty.toStdString();
}

TEST_F(EtykietyNsr, EtykietyZleceniaZawezone)
{
    const int zpr = zlecenie(QStringLiteral("ZP-NSR-2"), 1);
    const int prd = produkt(QStringLiteral("PRD-NSR2"), QStringLiteral("Opis"));
    const int dew = zamowienie(QStringLiteral("KLIENT-56"));
    const int pracuje = pozycjaEtykiety(zpr, prd, dew, QStringLiteral("SN-ZW-A"), 1);
    pozycjaEtykiety(zpr, prd, dew, QStringLiteral("SN-ZW-B"), 3);
    const int anulowana = pozycjaEtykiety(zpr, prd, dew, QStringLiteral("SN-ZW-C"), 1);
    // C differs from A only by being cancelled, so its absence from every result shows that filter
    // alone.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ANULOWANO = 1 WHERE ID = %1").arg(anulowana));
    const int inne = zlecenie(QStringLiteral("ZP-NSR-3"), 1);
    // D has the same product and customer order but another production order, so it would appear
    // if labels were chosen by anything wider than the order.
    pozycjaEtykiety(inne, prd, dew, QStringLiteral("SN-ZW-D"), 1);
    const int prc = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRC_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, NIEAKTYWNY) VALUES (%1, 'PRC-NSR', 0)").arg(prc));
    // The worker is assigned to item A alone, hence the expected "A" when FK_PRC is given.
    wykonaj(QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_ZPR, FK_PPR_ZPRPZ) VALUES (NEXT "
                           "VALUE FOR G_PPR_ID, %1, %2, %3)")
                .arg(prc)
                .arg(zpr)
                .arg(pracuje));

    struct Przypadek
    {
        const char *nazwa;
        TAppMapa parametry;
        const char *sa;
    };
    const TAppMapa zlecenia{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")}};
    // Works on a copy, so the extra parameters of one case do not reach the next.
    const auto z = [&](std::initializer_list<std::pair<const QString, QString>> dodatkowe) {
        TAppMapa m = zlecenia;
        m.insert(dodatkowe);
        return m;
    };
    // A worker of 0 and a value that is not a plain number are both expected to leave the list
    // unnarrowed.
    const Przypadek przypadki[] = {
        {"the order's current items", zlecenia, "AB"},
        {"unfinished production only", z({{QStringLiteral("TYLKO_PRODUKCJA_NIEZAKONCZONA"), QStringLiteral("1")}}),
         "A"},
        {"the worker's item", z({{QStringLiteral("FK_PRC"), QString::number(prc)}}), "A"},
        {"no worker given", z({{QStringLiteral("FK_PRC"), QStringLiteral("0")}}), "AB"},
        {"a malformed worker", z({{QStringLiteral("FK_PRC"), QStringLiteral("1 OR 1=1")}}), "AB"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString t = tekst(zpr, p.parametry);
        QString sa;
        // Letters are gathered in the fixed order A to D, so the order of labels in the PDF does
        // not affect the comparison.
        for (const QChar c : QStringLiteral("ABCD"))
            if (t.contains(QStringLiteral("SN-ZW-") + c))
                sa += c;
        EXPECT_EQ(sa, QLatin1String(p.sa)) << t.toStdString();
    }
}

// The dialog answered by the test: the field found, typed into and confirmed with Enter.
TEST_F(EtykietyNsr, DialogNumeruSeryjnego)
{
    struct Przypadek
    {
        const char *haslo;
        const char *podpowiedz;
        QLineEdit::EchoMode tryb;
    };
    for (const Przypadek &p :
         {Przypadek{"1", "Przyłóż kartę", QLineEdit::Password}, Przypadek{"0", "", QLineEdit::Normal}}) {
        SCOPED_TRACE(p.haslo);
        TAppMapa wartosci;
        TAppMapa params{{QStringLiteral("PASSWORD"), QLatin1String(p.haslo)},
                        {QStringLiteral("XHINT"), QString::fromUtf8(p.podpowiedz)},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · WPROWADŹ NUMER SERYJNY · ")}};
        DialogAnswers odpowiedzi;
        // The answer is queued before the dialog is opened, because the Dialog call below returns
        // only once the dialog is closed. A failed ASSERT in here leaves just this lambda, not the
        // test.
        odpowiedzi.then([&](QWidget *okno) {
            auto *dlg = qobject_cast<TfrNsrDlg *>(okno);
            ASSERT_TRUE(dlg);
            auto *linia = qobject_cast<QLineEdit *>(dlg->edNsr->inputWidget());
            ASSERT_TRUE(linia);
            EXPECT_EQ(linia->echoMode(), p.tryb);
            EXPECT_EQ(linia->toolTip(), QString::fromUtf8(p.podpowiedz));
            EXPECT_EQ(linia->maxLength(), 20);
            // 23 characters are typed and the field takes 20, so XYZ is dropped.
            QTest::keyClicks(linia, QStringLiteral("ABCDEFGHIJ0123456789XYZ"));
            EXPECT_EQ(linia->text(), QStringLiteral("ABCDEFGHIJ0123456789"));
            if (QString::fromUtf8(p.haslo) == u"0") {
                zrzut(dlg, "mfg_dialog_numeru_seryjnego");
            }
            // Enter comes last, as it closes the dialog with result 1, and the shortened text must
            // then be found under NUMER_SERYJNY.
            QTest::keyClick(linia, Qt::Key_Return);
        });
        EXPECT_EQ(AppIF->Dialog(IDX("DI_NSR"), &wartosci, &params, nullptr), 1);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
        EXPECT_EQ(wartosci[QStringLiteral("NUMER_SERYJNY")], QStringLiteral("ABCDEFGHIJ0123456789"));
    }
}

}   // namespace
