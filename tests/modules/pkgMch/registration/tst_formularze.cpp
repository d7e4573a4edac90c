// SPDX-License-Identifier: GPL-3.0-or-later
// The edit-form and dialog openers as a registration stores them, reached through their callers:
// TLog::Dodaj and Klonuj at the logic object's number, and the dialog table. The edit opener hands
// each map to the form by its role although the callers' type lists params before values.

#include "FormsTestSupport.h"
#include "TestForms.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace forms_test;

constexpr int kDialog = 7;   // a number of the dialog table

// Gives null when the shown window is not a TfrTestEdc, so the first queued step asserts on the
// cast before any field is read.
TfrTestEdc *forma(QWidget *okno)
{
    return qobject_cast<TfrTestEdc *>(okno);
}

// Each test starts with record 17 as the single row of T_FORMY and with both openers stored again.
// A modal opener returns after its window has closed, so a test queues its steps on driver first
// and makes the call last; the check of pending() against 0 then shows that no step was left over.
class Formularze : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { prepare(); }
    void SetUp() override
    {
        // The suite is prepared once, so rows saved by one test would still be there in the next
        // and disturb the fixed ID 17 and the MAX(ID) check.
        sql(QStringLiteral("DELETE FROM T_FORMY"));
        sql(QStringLiteral("INSERT INTO T_FORMY (ID, KOD, NAZWA) VALUES (17, 'K17', 'Siedemnasty')"));
        AppIF->Edits.InsOvr(kFormy, Edycja<TfrTestEdc>().edycja);
        AppIF->Dialogs.InsOvr(kDialog, Dialog<TfrTestDlg>().dialog);
    }
    void TearDown() override
    {
        AppIF->Edits.Del(kFormy);
        AppIF->Dialogs.Del(kDialog);
    }
    // The dialog function takes the values before the params, while Dodaj takes the params first.
    // Both are TAppMapa pointers, so swapped arguments would still compile.
    static int dialog(TAppMapa *wartosci, TAppMapa *params)
    {
        return AppIF->Dialogs.Val(kDialog)(wartosci, params, nullptr);
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver driver;
};

TEST_F(Formularze, DodajBezParametrowPustaMapaIZeroMapyWedlugRol)
{
    TAppMapa wartosci{{QStringLiteral("KOD"), QStringLiteral("W1")}};
    // Runs while Dodaj has the window open; capturing by reference holds because the map lives
    // until the end of the test.
    driver.then([&](QWidget *w) {
        ASSERT_NE(forma(w), nullptr);
        EXPECT_EQ(forma(w)->IdRekordu, QStringLiteral("0"));
        EXPECT_FALSE(forma(w)->TrybEdycji);
        // Null params reach the form as an empty map, not as a null pointer.
        ASSERT_NE(forma(w)->Params, nullptr);
        EXPECT_TRUE(forma(w)->Params->empty());
        EXPECT_EQ(forma(w)->Wartosci, &wartosci);
        EXPECT_EQ(forma(w)->edKod->text(), QStringLiteral("W1"));
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(logika().Dodaj(nullptr, &wartosci, nullptr), 0);   // closed without saving
    EXPECT_EQ(driver.pending(), 0);

    // One value and one parameter, each read from its own map.
    TAppMapa params{{QStringLiteral("_@ZAMKNIJ"), QStringLiteral("1")}};
    // The key in params hides the confirm button while W1 still comes from the values; with the
    // maps swapped these checks would fail.
    driver.then([&](QWidget *w) {
        EXPECT_EQ(forma(w)->Params, &params);
        EXPECT_EQ(forma(w)->edKod->text(), QStringLiteral("W1"));
        EXPECT_FALSE(forma(w)->btZatwierdz->isVisible());
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(logika().Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(Formularze, ZapisDajeIdAKlonujSiedemnastegoToNowyRekord)
{
    // A clone opens with the id and texts of record 17 but outside edit mode, so confirming
    // inserts a row instead of changing 17.
    driver.then([](QWidget *w) {
        EXPECT_FALSE(forma(w)->TrybEdycji);
        EXPECT_EQ(forma(w)->IdRekordu, QStringLiteral("17"));
        EXPECT_EQ(forma(w)->edKod->text(), QStringLiteral("K17"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    const int id = logika().Klonuj(17, nullptr, nullptr, nullptr);
    EXPECT_GT(id, 17);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD FROM T_FORMY WHERE ID = ") + QString::number(id)),
              QStringLiteral("K17"));

    // Add-many: the outcome of the last confirmation.
    TAppMapa params{{QStringLiteral("_@DODAJ"), QStringLiteral("1")}};
    // With _@DODAJ at 1 a confirmation does not end the adding: M1 and M2 are saved in turn and
    // the cancel ends it. The result is the id of M2, not the 0 of a plain cancel.
    driver.type(QStringLiteral("edKod"), QStringLiteral("M1")).press(QStringLiteral("btZatwierdz"));
    driver.type(QStringLiteral("edKod"), QStringLiteral("M2"))
        .press(QStringLiteral("btZatwierdz"))
        .press(QStringLiteral("btAnuluj"));
    const int ostatni = logika().Dodaj(&params, nullptr, nullptr);
    EXPECT_GT(ostatni, id);
    EXPECT_EQ(QString::number(ostatni), wartosc(QStringLiteral("SELECT MAX(ID) FROM T_FORMY")));
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(Formularze, DialogModalnyPotwierdzonyIAnulowany)
{
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(dialog(nullptr, nullptr), 0);   // null params: modal, cancelled

    TAppMapa wartosci;
    // Any text but "1" is meant to leave the dialog modal, so "yes" still waits for the button.
    TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("yes")}};
    driver.type(QStringLiteral("edTekst"), QStringLiteral("potwierdzony")).press(QStringLiteral("btZatwierdz"));
    EXPECT_GT(dialog(&wartosci, &params), 0);
    EXPECT_TRUE(wartosci[QStringLiteral("TEKST")].endsWith(QStringLiteral("potwierdzony")));
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(Formularze, DialogNaWierzchuOdRazuMinusJeden)
{
    TAppMapa wartosci;
    TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    EXPECT_EQ(dialog(&wartosci, &params), -1);
    TfrTestDlg *okno = nullptr;
    // The opener returned -1 and no pointer, so the window is looked for among the visible
    // top-level ones.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TfrTestDlg *>(w); d && d->isVisible())
            okno = d;
    ASSERT_NE(okno, nullptr);
    // Closed here, while the two local maps given to the opener still exist.
    okno->close();
}

}   // namespace
