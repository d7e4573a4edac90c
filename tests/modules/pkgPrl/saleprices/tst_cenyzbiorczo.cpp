// SPDX-License-Identifier: GPL-3.0-or-later
// The bulk edit of sale prices opened as the stock list opens it, through LogCen::EdytujWiele for
// rows of one price list, driven offscreen: the "Zmień" boxes and the controls they enable, what the
// save writes to the selected rows and what the database then computes, read back through the
// test's own connection; nothing ticked refused with the form left open; the list's default margin,
// currency and price type; a section that does not exist; the price precisions kept since the login
// renewed from the company configuration.

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "PrlTestSupport.h"
#include "uAppData.h"
#include "uLog.h"
#include "ufrCenEdc_.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace prl_test;
namespace w = vyn::widgets;

// Drives the bulk-edit form on rows created afresh for a test and compares their stored state
// before and after as text. przygotuj() builds a list with three priced products, steps are queued
// on a ModalDriver, and otworz() then opens the form for the first two rows. The queue has to be
// filled before the opening, because the steps run while that call is still in progress; pending()
// being 0 afterwards proves that they ran. zaznacz() clicks the real check box inside the named
// control, so the form reacts as it does to a user.
void zaznacz(QWidget *okno, const char *pole)
{
    QWidget *ck = ModalDriver::find(okno, QLatin1String(pole));
    // A failed ASSERT leaves just this helper; the calling step goes on, and the later comparison
    // of rows or states fails as well.
    ASSERT_NE(ck, nullptr) << pole;
    auto *box = ck->findChild<QCheckBox *>();
    ASSERT_NE(box, nullptr) << pole;
    QTest::mouseClick(box, Qt::LeftButton);
}

// The rights are granted anew before each test, so a test does not depend on what an earlier one
// left in force.
class CenyZbiorczo : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }

    // A net PLN list with the default margin 40; three products bought at 10.00: A automatic at a
    // margin of 25, B manual at 20.00, C (not edited) manual at 20.00.
    void przygotuj(const char *kod)
    {
        cnn = cennik(QLatin1String(kod));
        // The default margin has to be in place before the products and their prices: B and C name
        // no margin of their own and read back with 40.00.
        wykonaj(QStringLiteral("UPDATE CENNIKI SET KOREKTA = 40 WHERE ID = %1").arg(cnn));
        const QString k = QLatin1String(kod);
        // Only the margin and step are given, not the price: the database computes 10 * 1.25 =
        // 12.50. CENA_ZAOKRAGLONA goes in as 0 and yet reads back as 1 in kPrzed.
        a = cena(produkt(k + QStringLiteral("-A"), "10"), cnn,
                 QStringLiteral("CENA_AKTUALIZOWANA, KOREKTA, ZAOKRAGLENIE, CENA_ZAOKRAGLONA"),
                 QStringLiteral("1, 25, 0.01, 0"));
        b = cena(produkt(k + QStringLiteral("-B"), "10"), cnn, QStringLiteral("CENA_WALUTA"), QStringLiteral("20"));
        c = cena(produkt(k + QStringLiteral("-C"), "10"), cnn, QStringLiteral("CENA_WALUTA"), QStringLiteral("20"));
    }
    // C stays out of the id list on purpose: it is the control row that must come through each
    // save unchanged.
    int otworz()
    {
        TAppMapa params{{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                        {QStringLiteral("_@PK_LIST"), QStringLiteral("%1,%2").arg(a).arg(b)}};
        TAppMapa wartosci{{QStringLiteral("FK_CNN"), QString::number(cnn)}};
        return AppIF->Logs.Val(kCen)->EdytujWiele(&params, &wartosci, nullptr);
    }
    // price|margin|mode|step|offset|CENA_ZAOKRAGLONA of a row.
    static QString wiersz(int cen)
    {
        return tekst(QStringLiteral("SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) || '|' || CAST(KOREKTA AS "
                                    "NUMERIC(18,2)) || '|' || CENA_AKTUALIZOWANA || '|' || CAST(ZAOKRAGLENIE AS "
                                    "NUMERIC(18,2)) || '|' || CAST(\"OFFSET\" AS NUMERIC(18,2)) || '|' || "
                                    "CENA_ZAOKRAGLONA FROM CENY WHERE ID = %1")
                         .arg(cen));
    }
    // The three rows in the order A, B, C, parted by a space, so one comparison also catches a
    // write to the wrong row.
    QString wiersze() const { return wiersz(a) + u' ' + wiersz(b) + u' ' + wiersz(c); }

    int cnn = 0, a = 0, b = 0, c = 0;
};

// State right after przygotuj(): A automatic at 12.50 with margin 25, B and C manual at 20.00 with
// the list's margin 40.
const char *const kPrzed = "12.50|25.00|1|0.01|0.00|1 20.00|40.00|0|0.00|0.00|1 20.00|40.00|0|0.00|0.00|1";

TEST_F(CenyZbiorczo, ZapisujeTylkoZaznaczoneUstawienia)
{
    struct Przypadek
    {
        const char *nazwa;
        std::vector<const char *> pola;                       // ticked in this order
        std::vector<std::pair<const char *, double>> wpisy;   // entered after ticking
        const char *po;                                       // the three rows after the save
    };
    // Automatic row A follows its settings: margin 30 gives 13.00, a price of 15 gives (15 - 10) /
    // 10 = 50, and offset -0.01 turns 12.50 into 12.49. Manual row B stores the new setting but
    // keeps its price of 20.00 unless the price itself is edited, and then keeps margin 40.
    // Ticking the margin after the price clears the price box, so the third case ends like the
    // first.
    const Przypadek przypadki[] = {
        {"only the margin: the automatic row computed again, the manual one keeps its price",
         {"ckMarza_"},
         {{"meMarza", 30}},
         "13.00|30.00|1|0.01|0.00|1 20.00|30.00|0|0.00|0.00|1 20.00|40.00|0|0.00|0.00|1"},
        {"the price: stored as typed, the automatic row takes the margin it gives",
         {"ckCena_"},
         {{"meCena", 15}},
         "15.00|50.00|1|0.01|0.00|1 15.00|40.00|0|0.00|0.00|1 20.00|40.00|0|0.00|0.00|1"},
        {"the margin ticked after the price: only the margin",
         {"ckCena_", "ckMarza_"},
         {{"meMarza", 30}},
         "13.00|30.00|1|0.01|0.00|1 20.00|30.00|0|0.00|0.00|1 20.00|40.00|0|0.00|0.00|1"},
        {"the offset: the automatic row computed again",
         {"ckOffset_"},
         {{"meOffset", -0.01}},
         "12.49|25.00|1|0.01|-0.01|1 20.00|40.00|0|0.00|-0.01|1 20.00|40.00|0|0.00|0.00|1"},
    };
    int n = 0;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A new number per case gives fresh codes, ZB1 to ZB4, so no case starts from rows that
        // another has changed. The temporary string lives until the call ends, and przygotuj()
        // makes its own copies.
        przygotuj(qPrintable(QStringLiteral("ZB%1").arg(++n)));
        ASSERT_EQ(wiersze(), QLatin1String(kPrzed));
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) {
            // Ticking comes before typing, since an edit stays disabled until its box is ticked.
            for (const char *pole : p.pola)
                zaznacz(okno, pole);
            for (const auto &[pole, wartosc] : p.wpisy)
                if (auto *e = qobject_cast<w::EditorWidget *>(ModalDriver::find(okno, QLatin1String(pole))))
                    e->setValue(wartosc);
        });
        // Queued after the typing step, so the save sees the entered values.
        kierowca.press(QStringLiteral("btZatwierdz"));
        otworz();
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(wiersze(), QLatin1String(p.po));
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }
}

TEST_F(CenyZbiorczo, PoleZmienWlaczaSwojaKontrolkeACenaIMarzaSieWykluczaja)
{
    przygotuj("ZB-POLA");
    QStringList wlaczone;
    // The starting values are the opposite of what is expected; if the step never got to its
    // readings, the checks below would fail.
    bool cenaZaznaczona = true;
    double marza = -1;
    QString typ, waluta;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        auto *forma = qobject_cast<TfrCenEdc_ *>(okno);
        ASSERT_NE(forma, nullptr);
        // One digit per control, 1 for enabled, in the order of the list below. The price list
        // itself stays at 0 throughout, as it cannot be changed here.
        const auto stan = [&] {
            QString s;
            for (QWidget *e :
                 std::initializer_list<QWidget *>{forma->edFk_Cnn, forma->meCena, forma->meMarza,
                                                  forma->rgCena_Aktualizowana, forma->cbZaokraglenie, forma->meOffset})
                s += e->isEnabled() ? u'1' : u'0';
            return s;
        };
        wlaczone << stan();
        // Read before any box is ticked, so these are the values the form fills in by itself on
        // opening.
        marza = forma->meMarza->value().toDouble();
        typ = forma->edBrutto->value().toString();
        waluta = forma->laWlt_Kod->text();
        zaznacz(okno, "ckCena_");
        wlaczone << stan();
        zaznacz(okno, "ckMarza_");
        // Ticking the margin must have cleared the price box without a click on it.
        cenaZaznaczona = forma->ckCena_->value().toBool();
        wlaczone << stan();
        for (const char *pole : {"ckCena_Aktualizowana_", "ckZaokraglenie_", "ckOffset_"})
            zaznacz(okno, pole);
        wlaczone << stan();
        // Sections are addressed by number; an unknown one must end in a message and not in a
        // change or a crash.
        forma->ControlsDep(3);
    });
    // Leaving by cancel is what lets the last check demand untouched rows in spite of the ticked
    // boxes.
    kierowca.press(QStringLiteral("btAnuluj"));
    otworz();
    EXPECT_EQ(kierowca.pending(), 0);
    // cennik, price, margin, mode, step, offset
    EXPECT_EQ(wlaczone, QStringList({"000000", "010000", "001000", "001111"}));
    EXPECT_FALSE(cenaZaznaczona);
    EXPECT_DOUBLE_EQ(marza, 40.0);   // the list's default, not a row's
    EXPECT_EQ(typ, QStringLiteral("Netto"));
    EXPECT_EQ(waluta, QStringLiteral("PLN"));
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 3!")});
    EXPECT_EQ(wiersze(), QLatin1String(kPrzed));
}

TEST_F(CenyZbiorczo, BezZaznaczeniaOdmowaIFormaZostaje)
{
    przygotuj("ZB-NIC");
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
    bool otwarta = false;
    // The save is pressed with nothing ticked, and the next step looks at the form that is left.
    // Had it closed, the flag would stay false. The cancel queued afterwards ends the modal call.
    kierowca.press(QStringLiteral("btZatwierdz")).then([&](QWidget *okno) {
        otwarta = okno->isVisible() && qobject_cast<TfrCenEdc_ *>(okno);
        zrzut(okno, "prl_ceny_zbiorczo.png");
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    otworz();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_TRUE(otwarta);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano żadnych pól do edycji.")});
    EXPECT_EQ(wiersze(), QLatin1String(kPrzed));
}

TEST_F(CenyZbiorczo, CennikBruttoWObcejWalucie)
{
    const int eur = waluta(QStringLiteral("EUR-Z"), "4");
    const int brutto = cennik(QStringLiteral("ZB-BRUTTO"), eur, 1);
    const int p = produkt(QStringLiteral("ZB-BRUTTO-A"), "10");
    // There is no cena() call for this pair: the query relies on the product already having a row
    // in the list once both exist.
    const int cen = liczba(QStringLiteral("SELECT ID FROM CENY WHERE FK_CNN = %1 AND FK_PRD = %2").arg(brutto).arg(p));
    QString typ, kod;
    bool obrazek = false;
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        auto *forma = qobject_cast<TfrCenEdc_ *>(okno);
        ASSERT_NE(forma, nullptr);
        typ = forma->edBrutto->value().toString();
        kod = forma->laWlt_Kod2->text();
        auto *pozycja = okno->findChild<QWidget *>(QStringLiteral("lciImg"));
        // isHidden() asks whether the item itself was hidden, whatever the state of its parents; a
        // missing item leaves the flag false and fails the test.
        obrazek = pozycja && !pozycja->isHidden();
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    // A single id still goes through the bulk edit, as EdytujWiele is called with the multi-select
    // switch set.
    TAppMapa params{{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                    {QStringLiteral("_@PK_LIST"), QString::number(cen)}};
    TAppMapa wartosci{{QStringLiteral("FK_CNN"), QString::number(brutto)}};
    AppIF->Logs.Val(kCen)->EdytujWiele(&params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(typ, QStringLiteral("Brutto"));
    EXPECT_EQ(kod, QStringLiteral("EUR-Z"));
    EXPECT_TRUE(obrazek);
}

TEST_F(CenyZbiorczo, PrecyzjeOdswiezoneZKonfiguracji)
{
    przygotuj("ZB-PREC");
    // Kept at the login; the company changed them since.
    TAppMapa &kept = AppData->Wartosci();
    // Both kept values start at 2 while the configuration gets 4 and 3. The different numbers show
    // that each precision is read from its own column.
    kept[QStringLiteral("CENY_SPRZEDAZY_PRECYZJA")] = QStringLiteral("2");
    kept[QStringLiteral("CENY_ZAKUPU_PRECYZJA")] = QStringLiteral("2");
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET CENY_SPRZEDAZY_PRECYZJA = 4, CENY_ZAKUPU_PRECYZJA = 3"));
    QString wForm;
    ModalDriver kierowca;
    // kept is a reference to the application's own map, so this reads the value in force while the
    // form is open.
    kierowca.then([&](QWidget *) { wForm = kept[QStringLiteral("CENY_SPRZEDAZY_PRECYZJA")]; });
    kierowca.press(QStringLiteral("btAnuluj"));
    otworz();
    // Puts the configuration row back to 2 for whatever uses the database next.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET CENY_SPRZEDAZY_PRECYZJA = 2, CENY_ZAKUPU_PRECYZJA = 2"));
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(wForm, QStringLiteral("4"));   // already while the form is open
    EXPECT_EQ(kept[QStringLiteral("CENY_ZAKUPU_PRECYZJA")], QStringLiteral("3"));
    EXPECT_EQ(wiersze(), QLatin1String(kPrzed));
}

}   // namespace
