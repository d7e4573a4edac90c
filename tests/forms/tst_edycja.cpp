// SPDX-License-Identifier: GPL-3.0-or-later
// The base edit form over T_FORMY with its logic object, driven through its opener as a user would.

#include "FormsTestSupport.h"
#include "TestForms.h"

#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using namespace forms_test;
using TMapa = std::map<QString, QString>;

// Drives the edit form against real rows of T_FORMY and checks the returned number, the messages
// and what the database holds afterwards. As with the dialog, steps are queued in the driver first
// and run while otworz blocks. A positive result is the id of the saved record, 0 means cancelled,
// and a negative one is the code of a failed save. The sizing and help tests skip the opener and
// call Inicjalizuj and AfterCreate themselves, in that order. The logic object, AppData and the
// list of help links outlive a test, so their state has to be put back.
TfrTestEdc *forma(QWidget *okno)
{
    return qobject_cast<TfrTestEdc *>(okno);
}

QString tekstEdytora(vyn::widgets::TextEdit *e)
{
    return e->text();
}

class Edycja : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { prepare(); }
    void SetUp() override
    {
        // Each test starts from exactly the rows 5 and 6; sql commits every statement, so changes
        // by an earlier test are still in the table.
        sql(QStringLiteral("DELETE FROM T_FORMY"));
        sql(QStringLiteral("INSERT INTO T_FORMY (ID, KOD, NAZWA) VALUES (5, 'A5', 'Piąty')"));
        sql(QStringLiteral("INSERT INTO T_FORMY (ID, KOD, NAZWA) VALUES (6, 'A6', 'Szósty')"));
        // prepare registers one logic object for the whole run. A code left in it would make the
        // next test's saves fail.
        logika().kod = 0;
        logika().polePorazki.clear();
        linkiPomocy().clear();
    }

    // edycja and id together choose the mode: false with "0" adds an empty record, false with "5"
    // clones record 5, true with "5" edits it. params is a copy that outlives the modal run, and a
    // null wartosci means no starting values.
    int otworz(bool edycja, const QString &id, TMapa params = {}, TMapa *wartosci = nullptr)
    {
        return OtworzEdycje<TfrTestEdc>(kFormy, edycja, id, &params, wartosci, nullptr);
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver driver;
};

TEST_F(Edycja, AddShowsDefaultsThenTheGivenValuesAndReturnsTheNewId)
{
    // OBCE matches no registered control and must not disturb the save; KOD is taken over, and the
    // missing NAZWA falls back to its default.
    TMapa wartosci = {{QStringLiteral("KOD"), QStringLiteral("N1")}, {QStringLiteral("OBCE"), QStringLiteral("x")}};
    driver.then([](QWidget *w) {
        EXPECT_EQ(tekstEdytora(forma(w)->edKod), QStringLiteral("N1"));
        EXPECT_EQ(tekstEdytora(forma(w)->edNazwa), QStringLiteral("bez nazwy"));
        EXPECT_TRUE(forma(w)->Nowy);
        EXPECT_EQ(forma(w)->PkValue, QStringLiteral("0"));
        EXPECT_EQ(forma(w)->btZatwierdz->text(), QStringLiteral("Zatwierdź"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    const int id = otworz(false, QStringLiteral("0"), {}, &wartosci);
    EXPECT_GT(id, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD || '/' || NAZWA FROM T_FORMY WHERE ID = ") + QString::number(id)),
              QStringLiteral("N1/bez nazwy"));
    EXPECT_EQ(driver.pending(), 0);
}

// Enter in a field saves through the default button, with the typed text; the cancel step after it
// is only a way out should Enter not confirm.
TEST_F(Edycja, EnterInAFieldSavesWithTheTypedText)
{
    driver.type(QStringLiteral("edNazwa"), QStringLiteral("!")).key(Qt::Key_Return).press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz(true, QStringLiteral("5")), 5);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NAZWA FROM T_FORMY WHERE ID = 5")), QStringLiteral("Piąty!"));
    EXPECT_EQ(driver.pending(), 1);
    driver.clear();
}

TEST_F(Edycja, CloneSavesANewRecordWithANewKey)
{
    driver.then([](QWidget *w) { EXPECT_EQ(tekstEdytora(forma(w)->edKod), QStringLiteral("A5")); });
    driver.press(QStringLiteral("btZatwierdz"));
    const int id = otworz(false, QStringLiteral("5"));
    EXPECT_GT(id, 0);
    EXPECT_NE(id, 5);
    // Two rows with A5 show that the original was kept and the copy was inserted beside it.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM T_FORMY WHERE KOD = 'A5'")), QStringLiteral("2"));
}

TEST_F(Edycja, EditWithAKeyValueShowsOneRecordAndSavesTheOther)
{
    driver.then([](QWidget *w) {
        EXPECT_EQ(tekstEdytora(forma(w)->edNazwa), QStringLiteral("Piąty"));
        EXPECT_TRUE(forma(w)->Nowy);
        EXPECT_TRUE(forma(w)->edKod->isEnabled());
        EXPECT_TRUE(forma(w)->edNazwa->isEnabled());
    });
    driver.press(QStringLiteral("btZatwierdz"));
    // Record 5 fills the editors, but the save goes to the key in _@PK_VALUE. Row 6 changes from
    // "Szósty" to "Piąty" and 6 is returned, while the form counts as new and keeps KOD enabled.
    EXPECT_EQ(otworz(true, QStringLiteral("5"), {{QStringLiteral("_@PK_VALUE"), QStringLiteral("6")}}), 6);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NAZWA FROM T_FORMY WHERE ID = 6")), QStringLiteral("Piąty"));
}

TEST_F(Edycja, EditOfAnExistingRecordDisablesTheFieldsThatAreNotEditable)
{
    driver.then([](QWidget *w) {
        EXPECT_FALSE(forma(w)->Nowy);
        EXPECT_FALSE(forma(w)->edKod->isEnabled());
        EXPECT_TRUE(forma(w)->edNazwa->isEnabled());
    });
    driver.type(QStringLiteral("edNazwa"), QStringLiteral("!")).press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworz(true, QStringLiteral("6")), 6);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NAZWA FROM T_FORMY WHERE ID = 6")), QStringLiteral("Szósty!"));
}

TEST_F(Edycja, AddManyStaysOpenAfterEachSaveAndReturnsTheLastId)
{
    int pierwszy = 0;
    driver.then([](QWidget *w) {
        EXPECT_EQ(forma(w)->btZatwierdz->text(), QStringLiteral("Dodaj"));
        EXPECT_EQ(forma(w)->btAnuluj->text(), QStringLiteral("Zamknij"));
    });
    driver.type(QStringLiteral("edKod"), QStringLiteral("M1")).press(QStringLiteral("btZatwierdz"));
    driver.then([&](QWidget *w) {
        // Between the two saves Wynik holds the id of the first record, which is compared with the
        // final result below.
        pierwszy = forma(w)->Wynik;
        EXPECT_EQ(forma(w)->odswiezenia, 1);
    });
    // The second press saves again with M1 still in the editor, hence two rows. Closing with
    // btAnuluj then returns the last id and not 0, because something was saved.
    driver.press(QStringLiteral("btZatwierdz")).press(QStringLiteral("btAnuluj"));
    const int id = otworz(false, QStringLiteral("0"), {{QStringLiteral("_@DODAJ"), QStringLiteral("1")}});
    EXPECT_GT(pierwszy, 0);
    EXPECT_GT(id, pierwszy);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM T_FORMY WHERE KOD = 'M1'")), QStringLiteral("2"));
}

TEST_F(Edycja, CloseOnlyHasNoConfirmButton)
{
    driver.then([](QWidget *w) {
        EXPECT_TRUE(forma(w)->btZatwierdz->isHidden());
        EXPECT_EQ(forma(w)->btAnuluj->text(), QStringLiteral("Zamknij"));
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz(true, QStringLiteral("5"), {{QStringLiteral("_@ZAMKNIJ"), QStringLiteral("1")}}), 0);
}

TEST_F(Edycja, EscapeInAnEditorFirstMovesTheFocusToCancel)
{
    driver.type(QStringLiteral("edNazwa"), QStringLiteral("x")).key(Qt::Key_Escape);
    driver.then([](QWidget *w) {
        EXPECT_TRUE(w->isVisible());
        // The first Escape only leaves the editor, so typed text is not lost by a single key
        // press; the second one, now on the button, closes without saving.
        EXPECT_EQ(w->focusWidget(), forma(w)->btAnuluj);
    });
    driver.key(Qt::Key_Escape);
    EXPECT_EQ(otworz(true, QStringLiteral("5")), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NAZWA FROM T_FORMY WHERE ID = 5")), QStringLiteral("Piąty"));
}

TEST_F(Edycja, AnEmptyRequiredFieldIsReportedWithItsLabelAndGetsTheFocusOnItsTab)
{
    driver.press(QStringLiteral("btZatwierdz"));
    driver.then([&](QWidget *w) {
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'Kod' nie może być puste!")});
        // front() needs at least one message, so a wrong count has to end this step first.
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Information);
        EXPECT_EQ(forma(w)->Wynik, -102);
        EXPECT_EQ(forma(w)->findChild<QTabWidget *>()->currentIndex(), 1);
        // The focus may sit on an inner widget of the editor, so both the editor and its
        // descendants are accepted.
        EXPECT_TRUE(forma(w)->edKod->isAncestorOf(w->focusWidget()) || w->focusWidget() == forma(w)->edKod);
    });
    driver.closeBox();
    // The close box keeps the code of the last failed save, unlike btAnuluj, which gives 0 in the
    // dialog's test.
    EXPECT_EQ(otworz(false, QStringLiteral("0")), -102) << "closed by the close box after a failure";
}

TEST_F(Edycja, MultiRecordModeWithEveryControlDisabledSavesNothing)
{
    driver.then([](QWidget *w) {
        forma(w)->edKod->setEnabled(false);
        forma(w)->edNazwa->setEnabled(false);
    });
    driver.press(QStringLiteral("btZatwierdz")).closeBox();
    const int wynik = otworz(
        true, QStringLiteral("5"),
        {{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}, {QStringLiteral("_@PK_LIST"), QStringLiteral("5,6")}});
    // With no enabled control there is no value to write to records 5 and 6, so the save stops
    // with its own code and message.
    EXPECT_EQ(wynik, -107);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano żadnych pól do edycji.")});
}

TEST_F(Edycja, CodesOutsideTheTableRangeShowNothingButTheFieldGetsTheFocus)
{
    struct Przypadek
    {
        int kod;
        const char *pole;
    };
    // Both codes come from the logic object's check. The form must return them unchanged and stay
    // silent, and go to the tab of KOD when that field is named.
    for (const Przypadek &p : {Przypadek{-150, ""}, Przypadek{-5, "KOD"}}) {
        komunikaty.clear();
        logika().kod = p.kod;
        logika().polePorazki = QString::fromLatin1(p.pole);
        driver.press(QStringLiteral("btZatwierdz"));
        driver.then([&](QWidget *w) {
            EXPECT_EQ(forma(w)->Wynik, p.kod);
            // The first character is zero for an empty name, so the tab is checked just where a
            // field is named.
            if (*p.pole) {
                EXPECT_EQ(forma(w)->findChild<QTabWidget *>()->currentIndex(), 1);
            }
        });
        driver.closeBox();
        EXPECT_EQ(otworz(false, QStringLiteral("0")), p.kod);
        EXPECT_EQ(komunikaty.count(), 0) << p.kod;
    }
}

TEST_F(Edycja, TheHeightIsCutToFourFifthsOfTheScreenOnlyWhenTheContentIsTaller)
{
    AppData->Wartosci()[QStringLiteral("WYSOKOSC_EKRANU")] = QStringLiteral("1000");
    // The limit is the screen height, not four fifths of it. With a screen of 1000, content of
    // 1100 is too tall and is cut to 800, while 950 still fits and stays 950.
    for (const auto &[tresc, klient] : {std::pair{1100, 800}, std::pair{950, 950}}) {
        TMapa params;
        TfrTestEdc f(kFormy, false, QStringLiteral("0"), nullptr, &params, nullptr);
        f.Inicjalizuj();
        QWidget *w = wypelniacz(f.lcgMainControls, 10, 10);
        // Makes up the difference through the filler. If the content measured 90 with the filler
        // at 10, a target of 1100 would give 10 + 1100 - 90 = 1020.
        w->setFixedHeight(10 + tresc - f.RozmiarTresci().height());
        ASSERT_EQ(f.RozmiarTresci().height(), tresc);
        f.AfterCreate();
        EXPECT_EQ(f.height(), klient) << tresc;
        EXPECT_EQ(f.width(), f.RozmiarTresci().width());
    }
    AppData->Wartosci().erase(QStringLiteral("WYSOKOSC_EKRANU"));
    // The entry must be erased first. Without it a height of 700 applies: 701 exceeds that by one
    // and is cut to 700 * 4 / 5 = 560.
    EXPECT_EQ(TxfrOknoBazowe::WysokoscDlaTresci(701), 560) << "700 when missing";
}

TEST_F(Edycja, TheHelpButtonShowsForALinkAndPassesItUnchanged)
{
    for (const char *link : {"", "0", "podrecznik:1:Maszyny"}) {
        // The link is stored under the class name without its leading T.
        ustawLink(QStringLiteral("frTestEdc"), QString::fromUtf8(link));
        TMapa params;
        TfrTestEdc f(kFormy, false, QStringLiteral("0"), nullptr, &params, nullptr);
        f.Inicjalizuj();
        f.AfterCreate();
        // The button appears for links longer than one character, so "0" hides it just as a
        // missing link does.
        EXPECT_EQ(!f.btPomoc->isHidden(), QByteArray(link).size() > 1) << link;
        // click() also works on a hidden button, so all three links reach the recorder, in loop
        // order.
        f.btPomoc->click();
    }
    EXPECT_EQ(linkiPomocy(), (QStringList{QString(), QStringLiteral("0"), QStringLiteral("podrecznik:1:Maszyny")}));
}

TEST_F(Edycja, TheLeftOffsetMovesTheWindowOnce)
{
    QWidget wlasciciel;
    wlasciciel.setGeometry(100, 100, 1000, 800);
    wlasciciel.show();
    QPoint bez;
    QPoint z;
    // Makes a step that stores the window's position in the given variable, which has to outlive
    // the modal run.
    const auto pozycja = [](QPoint &gdzie) {
        return [&gdzie](QWidget *w) {
            // The position is read after the window has become active, since the offset is tied to
            // activation.
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            gdzie = w->pos();
            // A second window takes the activation away and gives it back, which would shift the
            // form by another 30 if the offset were applied each time.
            QWidget inne;
            inne.show();
            inne.activateWindow();
            QTest::qWait(20);
            w->activateWindow();
            QTest::qWait(20);
            EXPECT_EQ(w->pos(), gdzie) << "a later activation does not move it";
            w->close();
        };
    };
    driver.then(pozycja(bez));
    TMapa params;
    OtworzEdycje<TfrTestEdc>(kFormy, false, QStringLiteral("0"), &params, nullptr, &wlasciciel);
    driver.then(pozycja(z));
    params[QStringLiteral("_@LEFT_OFFSET")] = QStringLiteral("30");
    OtworzEdycje<TfrTestEdc>(kFormy, false, QStringLiteral("0"), &params, nullptr, &wlasciciel);
    // Both openings share the same owner and differ just in _@LEFT_OFFSET, so the difference is
    // the offset itself.
    EXPECT_EQ(z - bez, QPoint(30, 0));
}

}   // namespace
