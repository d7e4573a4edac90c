// SPDX-License-Identifier: GPL-3.0-or-later
// The formula variables dialog (DI_ZSZ_ZMIENNE) offscreen, opened as the item logic opens it (slot 6)
// or through its registered opener: the variables the recipe uses in their numbers' order, a number
// or a choice among the recipe's interval symbols, the refusals of empty and non-positive values, the
// values coming back in the caller's map (unused ones empty) and a cancel leaving it. The configuration
// names variable 1 "DLUG" and variable 2 "SZER" (four letters a name, as the configuration keeps them).

#include "DialogAnswers.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "OknaTestSupport.h"
#include "OrdTestSupport.h"
#include "Screenshots.h"
#include "uLog.h"
#include "uOrdSloty.h"
#include "ufrZszZmienneDlg.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using ord_test::klucz;
using ord_test::nacisnij;
using ord_test::wartosc;
using ord_test::wykonaj;
namespace w = vyn::widgets;

// Each test writes its own recipe rows, queues an answer, and then opens the dialog with a call
// that returns once the dialog closes. The queued lambda runs inside that call, so it must be
// queued first and does its checks on the live window. What the call returned and what is left in
// the caller's map are checked afterwards. The variable names are written once for the whole
// suite, while rows get new keys from klucz, so the tests share a database but not their recipes.
class OknoZmiennych : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite, and the names stay in place for all of them.
    // ZM3 gets a name with a NULL description, which the caption "GRUB = " in the second test
    // depends on.
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'DLUG', ZM2 = 'SZER', ZM3 = 'GRUB', ZM1_OPIS = "
                               "'Długość', ZM2_OPIS = 'Szerokość', ZM3_OPIS = NULL"));
    }

    // The result of Val is dereferenced unchecked, so the application set up by aplikacja() has to
    // exist before this is called.
    TLog &zsz() { return *AppIF->Logs.Val(IDX("MI_ZSZ")); }

    // A recipe with one component of the formula; its key and the component's in `src`.
    static QString receptura(const QString &wzor, QString *src = nullptr)
    {
        const QString prd = ord_test::produkt();
        const QString rcp = klucz("G_RCP_ID");
        wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, 1, %2)").arg(rcp, prd));
        const QString s = klucz("G_SRC_ID");
        // UZYJ_WZOR is 1, so the component goes by its formula. The formula is pasted between
        // quotes, so one holding an apostrophe would break the statement.
        wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, WZOR, UZYJ_WZOR) VALUES (%1, %2, '%3', 1)")
                    .arg(s, rcp, wzor));
        if (src)
            *src = s;
        return rcp;
    }
    // Interval symbols of a usage matrix of the variable on the component, in this order.
    static void przedzialy(const QString &zmienna, const QString &src, std::initializer_list<const char *> symbole)
    {
        // Each call makes one matrix definition. Its KOD is built from the key, so repeated calls
        // do not share a code.
        const QString mdf = klucz("G_MDF_ID");
        wykonaj(QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD, ZMIENNA) VALUES (%1, 'M%1', '%2')")
                    .arg(mdf, zmienna));
        // Repeated and empty symbols are written as given, each with an interval row of its own.
        // That lets a test check what the dialog makes of them.
        for (const char *symbol : symbole) {
            const QString mpz = klucz("G_MPZ_ID");
            wykonaj(QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (ID, FK_MPZ_MDF, MPZ_PRZEDZIAL) VALUES (%1, %2, "
                                   "'%3')")
                        .arg(mpz, mdf, QLatin1String(symbol)));
            // This row ties the interval to the component, and through it to a recipe. The
            // quantity is a constant 1, as the tests here look at the symbols and not at the
            // usage.
            wykonaj(QStringLiteral("INSERT INTO MACIERZE_DANE (ID, FK_MDN_MPZ, FK_MDN_SRC, MDN_ZUZYCIE_ILOSC, ZMIENNA) "
                                   "VALUES (%1, %2, %3, 1, '%4')")
                        .arg(klucz("G_MDN_ID"), mpz, src, zmienna));
        }
    }
    // Anuluj as a click gives it: the button takes the focus first.
    static bool anuluj(QWidget *okno)
    {
        auto *b = okno->findChild<QAbstractButton *>(QStringLiteral("btAnuluj"));
        if (!b)
            return false;
        // QAbstractButton::click() does not move the focus, so without this line the field being
        // edited would not lose it as it does under a real click.
        b->setFocus();
        b->click();
        return true;
    }
    static bool widoczna(QWidget *okno, int n)
    {
        return w::LayoutGroup::isItemVisible(okno, QStringLiteral("lcgW%1").arg(n));
    }
    // A missing item gives "<brak>", so a wrong item name shows up differently from an item with
    // an empty caption.
    static QString podpis(QWidget *okno, const QString &pozycja)
    {
        const auto *p = okno->findChild<w::LayoutItem *>(pozycja);
        return p ? p->caption() : QStringLiteral("<brak>");
    }
    // The map left by a confirmed dialog in which no variable was used: ten keys, ZM1_WARTOSC to
    // ZM10_WARTOSC, with empty values. An empty QString equals a null one in the comparison.
    static TAppMapa pusteWartosci()
    {
        TAppMapa m;
        for (int n = 1; n <= 10; ++n)
            m[QStringLiteral("ZM%1_WARTOSC").arg(n)] = QString();
        return m;
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with no recorded
    // messages. Within a test they pile up until clear().
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The formula names SZER before DLUG, but DLUG is variable 1 and must stand above SZER. One dialog
// goes through three refusals and then a valid confirmation, so the answer lambda carries most of
// the checks.
TEST_F(OknoZmiennych, LiczbaIZakresWKolejnosciNumerow)
{
    QString src;
    const QString rcp = receptura(QStringLiteral("SZER*DLUG+Grub"), &src);
    // The repeated "A" and the empty symbol must not reach the list, which is expected to hold A
    // and B.
    przedzialy(QStringLiteral("SZER"), src, {"A", "B", "A", ""});
    // ZM2 holds a symbol of the list and should come up selected. ZM5 is not used by the recipe
    // and INNY is no variable at all: the first must come back empty, the second must be gone.
    TAppMapa wartosci{{QStringLiteral("ZM2_WARTOSC"), QStringLiteral("B")},
                      {QStringLiteral("ZM5_WARTOSC"), QStringLiteral("7")},
                      {QStringLiteral("INNY"), QStringLiteral("x")}};
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *dlg = qobject_cast<TfrZszZmienneDlg *>(okno);
        // A failed ASSERT in here leaves the lambda and not the test, so the checks after the call
        // still run.
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->stxTytul->text(), QStringLiteral(" · OKREŚL WARTOŚCI ZMIENNYCH · "));
        // "Grub" is not "GRUB": names are compared with their case.
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(widoczna(okno, n), n <= 2);
        }
        // Each variable has both a number item (lciW1) and a list item (lcicbZM1), of which one is
        // shown. DLUG has no intervals and takes the number, SZER has some and takes the list.
        EXPECT_TRUE(w::LayoutGroup::isItemVisible(okno, QStringLiteral("lciW1")));
        EXPECT_FALSE(w::LayoutGroup::isItemVisible(okno, QStringLiteral("lcicbZM1")));
        EXPECT_FALSE(w::LayoutGroup::isItemVisible(okno, QStringLiteral("lciW2")));
        EXPECT_TRUE(w::LayoutGroup::isItemVisible(okno, QStringLiteral("lcicbZM2")));
        EXPECT_EQ(podpis(okno, QStringLiteral("lciW1")), QStringLiteral("DLUG (Długość) = "));
        EXPECT_EQ(podpis(okno, QStringLiteral("lcicbZM2")), QStringLiteral("SZER (Szerokość) = "));
        QStringList symbole;
        // If the input widget is no QComboBox the list of symbols stays empty, and the comparison
        // below fails without a null pointer being used.
        if (const auto *lista = qobject_cast<const QComboBox *>(dlg->PoleListy(2)->inputWidget()))
            for (int i = 0; i < lista->count(); ++i)
                symbole << lista->itemText(i);
        EXPECT_EQ(symbole, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(dlg->PoleListy(2)->value().toString(), QStringLiteral("B"));
        const QWidget *g1 = okno->findChild<QWidget *>(QStringLiteral("lcgW1"));
        const QWidget *g2 = okno->findChild<QWidget *>(QStringLiteral("lcgW2"));
        ASSERT_TRUE(g1 && g2);
        // Both positions are mapped to the dialog, since y values taken from different parents
        // could not be compared.
        EXPECT_LT(g1->mapTo(okno, QPoint()).y(), g2->mapTo(okno, QPoint()).y());
        vyn::test::saveScreenshot(okno, QStringLiteral("zsz_zmienne"));

        // Nothing given: a number field reads 0 (the calculator's binding), refused; the caller's map
        // already holds what was collected.
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
        EXPECT_TRUE(okno->isVisible());
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Zmienna DLUG może przyjmować liczby tylko większe od zera!")});
        // The refused confirmation has already rewritten the map: INNY is gone although the dialog
        // is still open.
        EXPECT_EQ(wartosci.count(QStringLiteral("INNY")), 0u);
        EXPECT_EQ(wartosci[QStringLiteral("ZM2_WARTOSC")], QStringLiteral("B"));
        // Zero is the boundary, as the value must be greater than it, and -1 lies below. Clearing
        // the messages on each pass lets the comparison expect exactly one.
        for (const double zla : {0.0, -1.0}) {
            SCOPED_TRACE(zla);
            komunikaty.clear();
            dlg->PoleLiczby(1)->changeValue(zla);
            EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
            EXPECT_TRUE(okno->isVisible());
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("Zmienna DLUG może przyjmować liczby tylko większe od zera!")});
        }
        // Cleared so that the check for no messages after the call speaks for the accepted
        // confirmation alone.
        komunikaty.clear();
        dlg->PoleLiczby(1)->changeValue(2000.0);
        dlg->PoleListy(2)->changeValue(QStringLiteral("A"));
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
    });
    TAppMapa wynik;
    // Returns after the lambda's last click has closed the dialog. 1 stands for a confirmed one; a
    // cancelled one gives 0 in the tests below.
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kPobierzWartosciZmiennych, &wartosci, nullptr, rcp.toInt(), &wynik), 1);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
    // Ten entries are exactly the keys ZM1_WARTOSC to ZM10_WARTOSC, so nothing else of the
    // caller's survived.
    EXPECT_EQ(wartosci.size(), 10u);
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(wartosci[QStringLiteral("ZM1_WARTOSC")], 0), 2000.0);
    EXPECT_EQ(wartosci[QStringLiteral("ZM2_WARTOSC")], QStringLiteral("A"));
    for (int n = 3; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(wartosci[QStringLiteral("ZM%1_WARTOSC").arg(n)], QString());
    }
}

// The caller's K9 is not among the intervals K1 and K2, so the list falls back to its first entry.
// The dialog is opened through its opener here, without the item logic.
TEST_F(OknoZmiennych, ZakresBezWartosciWywolujacegoBierzePierwszy)
{
    QString src;
    const QString rcp = receptura(QStringLiteral("SZER+GRUB"), &src);
    przedzialy(QStringLiteral("SZER"), src, {"K1", "K2"});
    // Another recipe's intervals are not this one's.
    QString obcy;
    // GRUB has an interval here, but on a component of another recipe. If intervals were looked up
    // by name alone, GRUB would show a list and the check of lciW3 would fail.
    receptura(QStringLiteral("GRUB"), &obcy);
    przedzialy(QStringLiteral("GRUB"), obcy, {"X"});
    TAppMapa wartosci{{QStringLiteral("ZM2_WARTOSC"), QStringLiteral("K9")}, {QStringLiteral("ZM3_WARTOSC"), "4"}};
    // The opener takes the names as lines ending in \r\n. No "_@TITLE" is passed, so the title
    // keeps its ordinary case, unlike the upper-case one in the first test.
    TAppMapa params{{QStringLiteral("RCP_ID"), rcp}, {QStringLiteral("ZMIENNE"), QStringLiteral("SZER\r\nGRUB\r\n")}};
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *dlg = qobject_cast<TfrZszZmienneDlg *>(okno);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->stxTytul->text(), QStringLiteral(" · Określ wartości zmiennych · "));
        EXPECT_EQ(dlg->PoleListy(2)->value().toString(), QStringLiteral("K1"));
        // A variable without a description: its name alone; a number variable.
        EXPECT_EQ(podpis(okno, QStringLiteral("lciW3")), QStringLiteral("GRUB = "));
        EXPECT_TRUE(w::LayoutGroup::isItemVisible(okno, QStringLiteral("lciW3")));
        // A text that is no number, straight into the collected values.
        (*dlg->Wartosci)[QStringLiteral("ZM3_WARTOSC")] = QStringLiteral("abc");
        (*dlg->Wartosci)[QStringLiteral("ZM2_WARTOSC")] = QString();
        // Called directly, so that it judges the values just written and not what the fields hold.
        // It does not stop at the first fault: SZER and GRUB are both reported, in the order of
        // their numbers.
        EXPECT_EQ(dlg->SprawdzPoprawnosc(), 0);
        EXPECT_EQ(komunikaty.texts(),
                  (QStringList{QStringLiteral("Zmienna SZER nie może być pusta!"),
                               QStringLiteral("Zmienna GRUB może przyjmować liczby tylko większe od zera!")}));
        EXPECT_TRUE(anuluj(okno));
    });
    EXPECT_EQ(AppIF->Dialog(IDX("DI_ZSZ_ZMIENNE"), &wartosci, &params, nullptr), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    // Still the two messages from the direct check, so cancelling validated nothing.
    EXPECT_EQ(komunikaty.count(), 2);
}

// INNY is in the map on purpose. A confirmation, even a refused one, drops it, so finding it
// afterwards shows that the cancel did not touch the map.
TEST_F(OknoZmiennych, AnulowanieZostawiaMapeWywolujacego)
{
    const QString rcp = receptura(QStringLiteral("DLUG"));
    TAppMapa wartosci{{QStringLiteral("ZM1_WARTOSC"), QStringLiteral("5")}, {QStringLiteral("INNY"), "x"}};
    // A copy taken before the call, so the whole map can be compared and not just ZM1.
    const TAppMapa przed = wartosci;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([](QWidget *okno) { EXPECT_TRUE(anuluj(okno)); });
    TAppMapa wynik;
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kPobierzWartosciZmiennych, &wartosci, nullptr, rcp.toInt(), &wynik), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(wartosci, przed);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

// XYZ is not configured and "dlug" differs from "DLUG" in case, so neither name matches a
// variable.
TEST_F(OknoZmiennych, BezSkonfigurowanychNazwWszystkoUkryteIPuste)
{
    TAppMapa wartosci{{QStringLiteral("ZM1_WARTOSC"), QStringLiteral("5")}};
    TAppMapa params{{QStringLiteral("ZMIENNE"), QStringLiteral("XYZ\r\ndlug\r\n")}};
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        for (int n = 1; n <= 10; ++n)
            EXPECT_FALSE(widoczna(okno, n)) << n;
        // With no variable shown there is nothing to refuse, so the first click closes the dialog
        // with 1.
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
    });
    EXPECT_EQ(AppIF->Dialog(IDX("DI_ZSZ_ZMIENNE"), &wartosci, &params, nullptr), 1);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    // The caller's 5 for ZM1 is emptied too, because DLUG was not among the names asked for.
    EXPECT_EQ(wartosci, pusteWartosci());
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

}   // namespace
