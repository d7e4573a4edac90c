// SPDX-License-Identifier: GPL-3.0-or-later
// The base dialog through its opener: values in and out, validation, parameters and sizing.

#include "FormsTestSupport.h"
#include "TestForms.h"
#include "uxfmListaBazowa.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace forms_test;
using TMapa = std::map<QString, QString>;

// Checks the dialog's contract mostly through otworz, which blocks until the modal dialog closes.
// The steps for the driver therefore have to be queued before that call, and they run in order
// against the open window. The call's result and the caller's map are compared afterwards: 1 for
// confirm, 0 for cancel, -1 for a failed opening. The width test builds the dialog directly, and
// the last test opens it without waiting, where -1 comes back although the dialog is on screen.
TfrTestDlg *dialog(QWidget *okno)
{
    return qobject_cast<TfrTestDlg *>(okno);
}

// A list that only counts its refreshes.
class ListaLiczaca : public TxfmListaBazowa
{
public:
    ListaLiczaca() : TxfmListaBazowa(TvynMap<QString>(), {}, nullptr) {}
    // Records the id without calling the base, so the list needs no table or query behind it.
    void Refresh(int id) override { odswiezenia.push_back(id); }
    std::vector<int> odswiezenia;
};

class Dialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { prepare(); }
    // walidacja is static, so a -1 set by one test would otherwise carry over into the next.
    void SetUp() override { TfrTestDlg::walidacja = 1; }

    static int otworz(TMapa *wartosci, TMapa params = {})
    {
        // params is a by-value copy whose address stays valid for the whole modal run, so tests
        // can pass a temporary map.
        return OtworzDialog<TfrTestDlg>(wartosci, &params, nullptr);
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver driver;
};

TEST_F(Dialog, ConfirmWritesTheValuesIntoTheCallersMapAndReturnsOne)
{
    TMapa wartosci = {{QStringLiteral("INNE"), QStringLiteral("znika")}};
    driver.then([](QWidget *w) { EXPECT_EQ(dialog(w)->edTekst->text(), QStringLiteral("domyślny")); });
    driver.type(QStringLiteral("edTekst"), QStringLiteral("!")).press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworz(&wartosci), 1);
    // The whole map is compared: INNE, which belongs to no registered control, must be gone after
    // confirming.
    EXPECT_EQ(wartosci, (TMapa{{QStringLiteral("TEKST"), QStringLiteral("domyślny!")}}));
}

// Enter in a field confirms through the default button, with the typed text; the cancel step after
// it is only a way out should Enter not confirm.
TEST_F(Dialog, EnterInAFieldConfirmsWithTheTypedText)
{
    TMapa wartosci;
    driver.type(QStringLiteral("edTekst"), QStringLiteral("!")).key(Qt::Key_Return).press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz(&wartosci), 1);
    EXPECT_EQ(wartosci[QStringLiteral("TEKST")], QStringLiteral("domyślny!"));
    // The cancel step is still queued, which proves that Enter had already closed the dialog.
    EXPECT_EQ(driver.pending(), 1);
    driver.clear();
}

TEST_F(Dialog, AFailedValidationKeepsItOpenWithTheValuesAlreadyInTheMap)
{
    TfrTestDlg::walidacja = -1;
    TMapa wartosci = {{QStringLiteral("TEKST"), QStringLiteral("podany")}};
    driver.then([](QWidget *w) { EXPECT_EQ(dialog(w)->edTekst->text(), QStringLiteral("podany")); });
    driver.press(QStringLiteral("btZatwierdz"));
    driver.then([&](QWidget *w) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(dialog(w)->Wynik, -1);
        EXPECT_EQ(wartosci[QStringLiteral("TEKST")], QStringLiteral("podany"));
    });
    driver.press(QStringLiteral("btAnuluj"));
    // Cancelling replaces the -1 left by the failed validation, so the opener returns 0.
    EXPECT_EQ(otworz(&wartosci), 0);
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(Dialog, ParametersChangeTheWindow)
{
    driver.then([](QWidget *w) {
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(dialog(w)->isSizeGripEnabled());
        EXPECT_EQ(dialog(w)->btAnuluj->text(), QStringLiteral("Wróć"));
        EXPECT_EQ(dialog(w)->stxTytul->text(), QStringLiteral("Tytuł"));
    });
    // Two Escapes are needed: the first leaves the editor being typed in, the second closes the
    // dialog.
    driver.type(QStringLiteral("edTekst"), QStringLiteral("x")).key(Qt::Key_Escape).key(Qt::Key_Escape);
    TMapa wartosci;
    EXPECT_EQ(otworz(&wartosci,
                     {{QStringLiteral("_@ALLOW_MAXIMIZE"), QStringLiteral("1")},
                      {QStringLiteral("_@SECOND_BUTTON_CAPTION"), QStringLiteral("Wróć")},
                      {QStringLiteral("_@TITLE"), QStringLiteral("Tytuł")}}),
              0);
    EXPECT_TRUE(wartosci.empty()) << "cancel writes nothing";
    EXPECT_EQ(driver.pending(), 0);
    driver.then([](QWidget *w) {
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        w->close();
    });
    EXPECT_EQ(otworz(&wartosci), 0);
}

TEST_F(Dialog, AnOpenListNamedInIfRefreshIsRefreshedOnceWhileTheDialogIsCreated)
{
    const int n = 77;
    ListaLiczaca lista;
    AppIF->OpenLists.InsOvr(n, &lista);
    driver.then([&](QWidget *w) {
        // The step runs in the open dialog and already finds one refresh, with id 0, so it
        // happened during creation.
        EXPECT_EQ(lista.odswiezenia, std::vector<int>{0});
        w->close();
    });
    TMapa wartosci;
    otworz(&wartosci, {{QStringLiteral("_@IF_REFRESH"), QString::number(n)}});
    driver.then([](QWidget *w) { w->close(); });
    // No list is registered here under 78, so the count must stay at one.
    otworz(&wartosci, {{QStringLiteral("_@IF_REFRESH"), QStringLiteral("78")}});
    EXPECT_EQ(lista.odswiezenia, std::vector<int>{0});
    // OpenLists holds a plain pointer to the local lista, so the entry is cleared before lista
    // goes out of scope.
    AppIF->OpenLists.InsOvr(n, nullptr);
}

TEST_F(Dialog, TheWidthOnlyGrows)
{
    for (const auto &[tresc, szerokosc] : {std::pair{300, 413}, std::pair{500, 500}}) {
        TMapa params;
        TfrTestDlg d(nullptr, &params, nullptr);
        d.Inicjalizuj();
        wypelniacz(d.lcMainGroupControls, tresc, 10);
        d.lcMainGroupHeaderControls->hide();
        // dodatek is the width that the layout adds around the filler. If a 300 filler measured
        // 324, the extra 24 would be taken off, leaving a 276 filler and content of exactly 300.
        const int dodatek = d.RozmiarTresci().width() - tresc;
        if (dodatek > 0)
            d.findChild<QWidget *>(QStringLiteral("wypelniacz"))->setFixedWidth(tresc - dodatek);
        ASSERT_EQ(d.RozmiarTresci().width(), tresc);
        d.AfterCreate();
        EXPECT_EQ(d.width(), szerokosc) << tresc;
    }
}

TEST_F(Dialog, ABitmapOrRefreshThatIsNoIntegerFailsTheOpenerWithoutShowingIt)
{
    for (const char *klucz : {"_@BITMAP", "_@IF_REFRESH"}) {
        bool pokazany = false;
        driver.then([&](QWidget *w) {
            pokazany = true;
            w->close();
        });
        TMapa wartosci;
        EXPECT_EQ(otworz(&wartosci, {{QString::fromLatin1(klucz), QStringLiteral("x")}}), -1) << klucz;
        // Runs the event loop for a moment, so that a dialog shown late would still trigger the
        // step and set pokazany.
        QTest::qWait(50);
        EXPECT_FALSE(pokazany) << klucz;
        // Drops the step that never ran; it refers to this round's pokazany and must not fire in
        // the next one.
        driver.clear();
    }
}

TEST_F(Dialog, ShownWithoutWaitingItWorksOnCopiesAndDeletesItselfWhenClosed)
{
    QPointer<TfrTestDlg> pokazany;
    {
        TMapa wartosci = {{QStringLiteral("TEKST"), QStringLiteral("kopia")}};
        TMapa params = {{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
        EXPECT_EQ(OtworzDialog<TfrTestDlg>(&wartosci, &params, nullptr), -1);
        // The opener returns a number and no pointer, so the dialog is looked up among the visible
        // top-level windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TfrTestDlg *>(w); d && d->isVisible())
                pokazany = d;
        ASSERT_TRUE(pokazany);
        EXPECT_NE(pokazany->Wartosci, &wartosci);
        EXPECT_NE(pokazany->Params, &params);
    }
    EXPECT_EQ(pokazany->edTekst->text(), QStringLiteral("kopia"));
    pokazany->btZatwierdz->click();   // writes into its own copy, the caller's map is gone
    // Deletion may be deferred to the event loop; the QPointer turns null once the dialog is gone.
    QTest::qWait(20);
    EXPECT_TRUE(pokazany.isNull());
}

}   // namespace
