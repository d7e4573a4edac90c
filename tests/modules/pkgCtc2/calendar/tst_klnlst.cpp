// SPDX-License-Identifier: GPL-3.0-or-later
// The due-reminders list: what it lists by the calendar's clock and in which order, its buttons and
// the postpone menu from the server's time; and the events of one contractor or contact person on
// the "Kalendarz" tab: what the toggle and the right show, adding an all-day event of today linked
// to the record through the event editor, editing with the stored colour, deleting after the question.

#include "EditorTypes.h"
#include "GridTableView.h"
#include "KlnTestSupport.h"
#include "ModalDriver.h"
#include "uAppLog.h"
#include "uCtcSloty.h"
#include "uLogCommon.h"
#include "ufmKlnLst.h"
#include "ufmKlnLstZal.h"
#include "ufmKntLst.h"
#include "ufrKlnEdc.h"
#include "uvynZakladki.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <string_view>

using namespace kln_test;

namespace {

// The subjects of the list's rows in the grid's order.
QStringList tematyListy(const TxfmListaBazowa &l)
{
    // The column is found by field name, so a change in column order does not break the callers.
    // An empty grid gives an empty list, which the tests on cancelled reminders rely on.
    QStringList t;
    const int k = l.ZnajdzKolumne(QStringLiteral("TEMAT"));
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        t << l.tvMain->displayText(r, k);
    return t;
}

// Puts the focus on the first row with this subject. The list's buttons act on the focused row, so
// the tests call this before a click. When no row matches it returns false and the focus stays
// where it was, hence the ASSERT around the calls; subjects within one test have to differ.
bool naTemacie(TxfmListaBazowa &l, const QString &temat)
{
    const int k = l.ZnajdzKolumne(QStringLiteral("TEMAT"));
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->displayText(r, k) == temat) {
            l.tvMain->setFocusedRow(r);
            return true;
        }
    return false;
}

// Stores a half-hour event (1800 s) and returns its id as text, ready for the SQL of the checks.
// In opcje, 4 stands for a reminder and 1 for an all-day event, so 5 is both; cancelling takes off
// the 4 and leaves the 1, turning 5 into 1 and 4 into 0. An empty przypomnienie means no reminder
// date.
QString zdarzenieO(const QDateTime &start, const QDateTime &przypomnienie, int opcje, const QString &temat,
                   int wlasciciel = 1, int prywatny = 0, const QString &kontrahent = QString())
{
    Zdarzenie z = ev(start, start.addSecs(1800), opcje, przypomnienie, wlasciciel, prywatny);
    z.temat = temat;
    z.kontrahent = kontrahent;
    return QString::number(zdarzenie(z));
}

// Fixture for both lists. The frames are children of the page and are also held by unique_ptr in
// the test body; those locals are destroyed before the fixture's members, so a frame leaves its
// parent first and is not deleted twice.
class DoPrzypomnienia : public Kalendarz
{
protected:
    void SetUp() override
    {
        Kalendarz::SetUp();
        strona.resize(1000, 600);
    }
    // Some tests change the rights and do not put them back themselves. Doing it here also covers
    // a test that an ASSERT ended early, and it comes before the base class takes its own things
    // down.
    void TearDown() override
    {
        prawa(vyn::test::PrawaLogiki());
        Kalendarz::TearDown();
    }
    // The due list as the list frame of MI_KLN, shown on the page.
    std::unique_ptr<TfmKlnLst> otworzListe()
    {
        const int n = IDX("MI_KLN");
        TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · PRZYPOMNIENIA · ")}};
        // The opener returns a general frame; the cast gives null for any other type, and the
        // callers stop on that with ASSERT_NE.
        std::unique_ptr<TfmKlnLst> f(qobject_cast<TfmKlnLst *>(AppIF->ListFrames.Val(n)(n, n, &params, &strona)));
        if (f) {
            // The page has no layout, so the frame gets its size by hand. The page itself is not
            // shown here, so show() only clears the frame's hidden state.
            f->resize(strona.size());
            f->show();
        }
        return f;
    }
    // The events list of the record, as the contractor's tab makes it (a fixed master value here).
    std::unique_ptr<TfmKlnLstZal> otworzZalezna(const char *poleFk, const QString &master)
    {
        const int n = IDX("MI_KLNZAL");
        const int kln = IDX("MI_KLN");
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QLatin1String(poleFk)},
                        {QStringLiteral("_@FK_VALUE"), master},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · KALENDARZ · ")}};
        // The opener is taken from the MI_KLNZAL slot but receives the index of MI_KLN. Adding and
        // editing therefore go to the editor registered under MI_KLN, the slot that the colour
        // test replaces.
        std::unique_ptr<TfmKlnLstZal> f(
            qobject_cast<TfmKlnLstZal *>(AppIF->ListFrames.Val(n)(kln, kln, &params, &strona)));
        if (f) {
            f->resize(strona.size());
            f->show();
        }
        return f;
    }
    // Gives the reminder date and OPCJE in one text. A cancelled reminder has a NULL date, shown
    // as a dash: "- 1" is an all-day event without a reminder, "- 0" an ordinary one. Without
    // COALESCE the NULL would make the whole concatenation NULL.
    QString przypomnienieZdarzenia(const QString &id) const
    {
        return tekst(QStringLiteral("SELECT COALESCE(CAST(DATA_PRZYPOMNIENIA AS VARCHAR(24)), '-') || ' ' || OPCJE "
                                    "FROM KALENDARZ WHERE ID = %1")
                         .arg(id));
    }

    QWidget strona;
    ModalDriver driver;
};

TEST_F(DoPrzypomnienia, UpcomingAndOverdueAreListedTogetherTheEarliestReminderFirst)
{
    // Stored out of order on purpose: the reminders are 600 s ago, 7200 s ago and exactly now, and
    // the list must give 7200, 600, 0. The one equal to the clock counts as due, the one 60 s
    // ahead does not.
    zdarzenieO(zegar.addSecs(3600), zegar.addSecs(-600), 4, QStringLiteral("nadchodzi"));
    zdarzenieO(zegar.addSecs(-3600), zegar.addSecs(-7200), 5, QStringLiteral("zalegle"));
    zdarzenieO(zegar.addSecs(7200), zegar, 4, QStringLiteral("teraz"));
    zdarzenieO(zegar.addSecs(3600), zegar.addSecs(60), 4, QStringLiteral("za minute"));
    // This and the next two have a reminder time already past, so the time cannot be what keeps
    // them out: two lack the 4 in the options, the third is a private event of another owner.
    zdarzenieO(zegar.addSecs(3600), zegar.addSecs(-60), 0, QStringLiteral("bez przypomnienia"));
    zdarzenieO(zegar.addSecs(3600), zegar.addSecs(-60), 1, QStringLiteral("calodniowe bez"));
    zdarzenieO(zegar.addSecs(3600), zegar.addSecs(-60), 4, QStringLiteral("prywatne B"), b.id, 1);
    auto f = otworzListe();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(tematyListy(*f), QStringList({"zalegle", "nadchodzi", "teraz"}));
    // Its columns in order, the hidden ones hidden.
    const std::pair<const char *, bool> kolumny[] = {{"DATA_ROZPOCZECIA", true},
                                                     {"DATA_ZAKONCZENIA", false},
                                                     {"DATA_PRZYPOMNIENIA", false},
                                                     {"TEMAT", true},
                                                     {"TRESC", true},
                                                     {"LOKALIZACJA", false},
                                                     {"KONTRAHENT", true},
                                                     {"OSOBA_KONTAKTOWA", true}};
    // Starting at -1 lets the first column have index 0. Each index must be greater than the one
    // before, so the order is checked while other columns may stand in between.
    int poprzednia = -1;
    for (const auto &[pole, widoczna] : kolumny) {
        const int k = f->ZnajdzKolumne(QLatin1String(pole));
        ASSERT_GT(k, poprzednia) << pole;
        poprzednia = k;
        EXPECT_EQ(f->tvMain->isColumnVisible(k), widoczna) << pole;
    }
    // The three buttons at the left of the panel; "Dodaj" adds nothing and does not refresh.
    EXPECT_EQ(f->sbOdwolaj->text(), QStringLiteral("Odwołaj "));
    EXPECT_EQ(f->sbOdwolajWszytskie->toolTip(), QStringLiteral("Odwołaj wszystkie przypomnienia"));
    EXPECT_EQ(f->sbPrzypomnijPozniej->text(), QStringLiteral("Przypomnij później"));
    auto *uklad = f->paButtons->layout();
    EXPECT_EQ(uklad->indexOf(f->sbOdwolaj), 0);
    EXPECT_EQ(uklad->indexOf(f->sbOdwolajWszytskie), 1);
    EXPECT_EQ(uklad->indexOf(f->sbPrzypomnijPozniej), 2);
    // Taken before both ways of adding, the direct call and the list's own AddRecord, so one
    // comparison afterwards covers the two.
    const QString przed = wszystkie();
    const int odswiezenia = f->RefreshCount;
    TAppMapa w, p;
    EXPECT_EQ(f->DodajRekord(&w, &p), 0);
    f->AddRecord();
    EXPECT_EQ(f->RefreshCount, odswiezenia);
    EXPECT_EQ(wszystkie(), przed);
}

// The walk as the user takes it: the events logic finds a due reminder and opens the list window of
// MI_KLN (slot 5, as the main window's timer asks), the list's "Odwołaj " cancels the selected
// reminder, and the row is read back through the test's own connection.
TEST_F(DoPrzypomnienia, TheLogicOpensTheDueListWindowAndItsOdwolajCancelsTheReminder)
{
    // The list goes by the test's clock and the cancelling by the server's. With both set alike, a
    // reminder from 60 s ago is due for the one and the other.
    zegar = terazBazy();
    const QString id = zdarzenieO(zegar.addSecs(1800), zegar.addSecs(-60), 5, QStringLiteral("z okna"));
    // The steps are queued before the operation starts, because the window is modal and the call
    // returns only after it closes. An ASSERT in here leaves just this step; the closing step
    // queued after it still ends the window.
    driver.then([&](QWidget *okno) {
        auto *l = okno->findChild<TfmKlnLst *>();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · PRZYPOMNIENIA · "));
        EXPECT_EQ(tematyListy(*l), QStringList{QStringLiteral("z okna")});
        obraz(okno, "kln_okno_przypomnien");
        ASSERT_TRUE(naTemacie(*l, QStringLiteral("z okna")));
        l->sbOdwolaj->click();
        EXPECT_TRUE(tematyListy(*l).isEmpty());
    });
    driver.closeBox();
    TAppMapa pusta, wynik;
    EXPECT_EQ(logKln().Operacja(sloty::kln::kPokazPrzypomnienia, &pusta, &strona, 0, &wynik), 1);
    // Nothing left in the queue proves that the window opened and the steps ran. Without this
    // check, a window that never came would skip the expectations inside the step unnoticed.
    EXPECT_EQ(driver.pending(), 0);
    // The options were 5: the reminder's 4 is gone and the all-day 1 stays.
    EXPECT_EQ(przypomnienieZdarzenia(id), QStringLiteral("- 1"));
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(DoPrzypomnienia, PostponingFromTheMenuCountsFromTheServersTimeAndTheRowLeaves)
{
    zegar = terazBazy();
    // The old reminder lies 30 days back, so half an hour added to it would still be long past and
    // fail the lower bound below. The second event shows that postponing touches the selected row
    // alone.
    const QString id = zdarzenieO(zegar.addSecs(3600), zegar.addDays(-30), 4, QStringLiteral("uspij"));
    zdarzenieO(zegar.addSecs(3600), zegar.addSecs(-60), 4, QStringLiteral("zostaje"));
    auto f = otworzListe();
    ASSERT_NE(f, nullptr);
    // The menu's nine steps with their minutes.
    QStringList kroki;
    for (QAction *a : f->pmDrzemka->actions())
        kroki << QStringLiteral("%1=%2").arg(a->text()).arg(a->data().toInt());
    EXPECT_EQ(kroki,
              QStringList({"za 5 minut=5", "za 15 minut=15", "za 30 minut=30", "za 1 godzinę=60", "za 2 godziny=120",
                           "za 1 dzień=1440", "za 2 dni=2880", "za 1 tydzień=10080", "za 2 tygodnie=20160"}));
    // The click returns while the menu is still open, which lets the test look at it and take its
    // picture. It is hidden again before the row is chosen, and the action is then triggered
    // directly.
    f->sbPrzypomnijPozniej->click();
    EXPECT_TRUE(f->pmDrzemka->isVisible());
    obraz(f->pmDrzemka, "kln_lista_przypomnien_menu");
    obraz(f.get(), "kln_lista_przypomnien");
    f->pmDrzemka->hide();
    ASSERT_TRUE(naTemacie(*f, QStringLiteral("uspij")));
    // The server's time is read on both sides of the action, since the exact moment it used is
    // unknown. With 12:00:00 before and 12:00:02 after, the new reminder must lie from 12:30:00 to
    // 12:30:03, one second of tolerance included.
    const QDateTime przed = terazBazy();
    for (QAction *a : f->pmDrzemka->actions())
        if (a->text() == u"za 30 minut")
            a->trigger();
    const QDateTime po = terazBazy();
    // The first 19 characters are the date and time to the second; the fraction and the options
    // behind them would not fit the format.
    const QDateTime nowe =
        QDateTime::fromString(przypomnienieZdarzenia(id).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_GE(nowe, przed.addSecs(30 * 60));
    EXPECT_LE(nowe, po.addSecs(30 * 60 + 1));
    EXPECT_EQ(tematyListy(*f), QStringList{QStringLiteral("zostaje")});
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(DoPrzypomnienia, CancellingOneOrAllAtOnceAndNothingOnAnEmptyList)
{
    // The procedure cancels what is due by the server's clock: the workstation's at the server's.
    zegar = terazBazy();
    // The middle one is all-day with options 5, so cancelling all has to leave 1 there and 0 on
    // the third. After the first is cancelled, the rest stand by reminder time: 7200 s ago, then
    // 120 s ago.
    const QString jedno = zdarzenieO(zegar.addSecs(3600), zegar.addSecs(-60), 4, QStringLiteral("jedno"));
    const QString drugie = zdarzenieO(zegar.addSecs(-3600), zegar.addSecs(-7200), 5, QStringLiteral("drugie"));
    const QString trzecie = zdarzenieO(zegar.addSecs(3600), zegar.addSecs(-120), 4, QStringLiteral("trzecie"));
    auto f = otworzListe();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(naTemacie(*f, QStringLiteral("jedno")));
    f->sbOdwolaj->click();
    EXPECT_EQ(przypomnienieZdarzenia(jedno), QStringLiteral("- 0"));
    EXPECT_EQ(tematyListy(*f), QStringList({"drugie", "trzecie"}));
    // No question before cancelling all.
    f->sbOdwolajWszytskie->click();
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(przypomnienieZdarzenia(drugie), QStringLiteral("- 1"));
    EXPECT_EQ(przypomnienieZdarzenia(trzecie), QStringLiteral("- 0"));
    EXPECT_TRUE(tematyListy(*f).isEmpty());
    // An empty list: a reminder due since then is left alone, nothing is read or written.
    const QString pozniej = zdarzenieO(zegar.addSecs(3600), zegar.addSecs(-30), 4, QStringLiteral("pozniej"));
    const QString stan = wszystkie();
    const int odswiezenia = f->RefreshCount;
    f->sbOdwolajWszytskie->click();
    EXPECT_EQ(wszystkie(), stan);
    EXPECT_EQ(f->RefreshCount, odswiezenia);
    // Without a row the logic refuses one reminder's operations: no refresh, no message of the list.
    f->sbOdwolaj->click();
    f->UspijPrzypomnienie(5);
    EXPECT_EQ(wszystkie(), stan);
    EXPECT_EQ(f->RefreshCount, odswiezenia);
    EXPECT_EQ(komunikaty.count(), 0);
    // The date is still there, so none of the three calls on the empty list reached this event.
    EXPECT_NE(przypomnienieZdarzenia(pozniej), QStringLiteral("- 0"));
}

TEST_F(DoPrzypomnienia, TheContractorsTabShowsByTheToggleAndTheRight)
{
    const QString knt = kontrahent(QStringLiteral("KLN-ZAL"));
    const QString inny = kontrahent(QStringLiteral("KLN-ZAL-INNY"));
    // No reminder and options 0: unlike the due list, this one shows events without a reminder.
    // The starts are a minute apart, in the order the cases expect, and the event of the other
    // contractor must not appear in any of them.
    const QDateTime t = zegar.addDays(1);
    // Subject: owner, private.
    zdarzenieO(t, QDateTime(), 0, QStringLiteral("A wspolne"), a.id, 0, knt);
    zdarzenieO(t.addSecs(60), QDateTime(), 0, QStringLiteral("A prywatne"), a.id, 1, knt);
    zdarzenieO(t.addSecs(120), QDateTime(), 0, QStringLiteral("B wspolne"), b.id, 0, knt);
    zdarzenieO(t.addSecs(180), QDateTime(), 0, QStringLiteral("B prywatne"), b.id, 1, knt);
    zdarzenieO(t.addSecs(240), QDateTime(), 0, QStringLiteral("A innego"), a.id, 0, inny);
    // The logged-in user is A. With the toggle down the list has A's events and the shared ones of
    // B, and the right adds B's private one. With it up just A's own remain, so there the right
    // changes nothing.
    const struct
    {
        const char *opis;
        bool prawo;
        bool wszystkie;
        QStringList tematy;
    } przypadki[] = {
        {"down, without the right", false, true, {"A wspolne", "A prywatne", "B wspolne"}},
        {"down, with UPR_QVR_OPR", true, true, {"A wspolne", "A prywatne", "B wspolne", "B prywatne"}},
        {"up, without the right", false, false, {"A wspolne", "A prywatne"}},
        {"up, with UPR_QVR_OPR", true, false, {"A wspolne", "A prywatne"}},
    };
    // The comma goes together with the name, so the remaining text is still a proper list. This
    // needs the right to be followed by another one in that list.
    const QString bezPrawa = vyn::test::PrawaLogiki().replace(QStringLiteral("UPR_QVR_OPR,"), QString());
    for (const auto &c : przypadki) {
        prawa(c.prawo ? vyn::test::PrawaLogiki() : bezPrawa);
        auto f = otworzZalezna("FK_KNT", knt);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->sbWszystkiePrz->isChecked()) << "down at opening";
        EXPECT_TRUE(f->sbWszystkiePrz->font().bold());
        // Asks isHidden and not isVisible: the page is not shown in this test, so isVisible would
        // be false for every widget on it and prove nothing.
        EXPECT_TRUE(f->laFilter->isHidden());
        EXPECT_TRUE(f->sbKlonuj->isHidden());
        // A new frame opens with the toggle down, so one click is enough to bring it up.
        if (!c.wszystkie)
            f->sbWszystkiePrz->click();
        EXPECT_EQ(f->sbWszystkiePrz->isChecked(), c.wszystkie);
        EXPECT_EQ(tematyListy(*f), c.tematy) << c.opis;
        EXPECT_FALSE(f->tvMain->isColumnVisible(f->ZnajdzKolumne(QStringLiteral("ID"))));
    }
}

TEST_F(DoPrzypomnienia, AddingLinksTheRecordAndOpensAnAllDayEventOfToday)
{
    const QString knt = kontrahent(QStringLiteral("KLN-ZAL-DOD"));
    const QString okn = nastepny("G_OKN_ID");
    wykonaj(
        QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO) VALUES (%1, %2, 'Nowak')").arg(okn, knt));
    const QDate dzis = zegar.date();
    // For each way of opening: the link field with its master, the KALENDARZ column that must
    // receive that master, and the other link column with its expected value. The contractor's
    // case has to come first, because the contact person's event is linked to the same contractor
    // and would show up in that list as well.
    const struct
    {
        const char *poleFk;
        QString master;
        const char *link;
        const char *inny;
        QString innyKlucz;
    } przypadki[] = {
        {"FK_KNT", knt, "FK_KLN_KNT", "FK_KLN_OKN", QStringLiteral("0")},
        // the editor brings the contact person's contractor along
        {"FK_OKN", okn, "FK_KLN_OKN", "FK_KLN_KNT", knt},
    };
    for (const auto &c : przypadki) {
        auto f = otworzZalezna(c.poleFk, c.master);
        ASSERT_NE(f, nullptr);
        const QString temat = QStringLiteral("Dodane przez ") + QLatin1String(c.poleFk);
        // Runs inside the click on sbDodaj further down, while the editor is open; the next queued
        // step then presses its confirm button.
        driver.then([&](QWidget *w) {
            auto *e = qobject_cast<TfrKlnEdc *>(w);
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->ckZdarzenie->isChecked()) << c.poleFk;
            EXPECT_EQ(e->dtData_Rozpoczecia->value().toDate(), dzis);
            // An all-day event of one day ends on the following date, so the end is today plus
            // one.
            EXPECT_EQ(e->dtData_Zakonczenia->value().toDate(), dzis.addDays(1));
            e->edTemat->setValue(temat);
            // Comparing with a string_view compares the characters; two plain char pointers would
            // be compared by address.
            if (c.poleFk == std::string_view("FK_KNT"))
                obraz(w, "kln_zalezna_nowe_zdarzenie");
        });
        driver.press(QStringLiteral("btZatwierdz"));
        f->sbDodaj->click();
        EXPECT_EQ(driver.pending(), 0);
        driver.clear();
        // The subject holds the field name, so it finds exactly the event of this case. NULL links
        // become 0 to keep the concatenation from turning NULL, and BIN_AND leaves just the
        // all-day bit. For a contractor with id 12 the row reads 12, 0, today at midnight, 1.
        const QString wiersz = tekst(QStringLiteral("SELECT COALESCE(%1, 0) || ' ' || COALESCE(%2, 0) || ' ' || "
                                                    "CAST(DATA_ROZPOCZECIA AS VARCHAR(24)) || ' ' || BIN_AND(OPCJE, 1) "
                                                    "FROM KALENDARZ WHERE TEMAT = '%3'")
                                         .arg(QLatin1String(c.link), QLatin1String(c.inny), temat));
        const QString oczekiwany =
            c.master + u' ' + c.innyKlucz + u' ' + dzis.toString(Qt::ISODate) + QStringLiteral(" 00:00:00.0000 1");
        EXPECT_EQ(wiersz, oczekiwany) << c.poleFk;
        EXPECT_EQ(tematyListy(*f), QStringList{temat});
    }
    // Without a master record nothing opens and nothing is added.
    auto f = otworzZalezna("FK_KNT", QString());
    ASSERT_NE(f, nullptr);
    const QString przed = wszystkie();
    TAppMapa w, p;
    EXPECT_EQ(f->DodajRekord(&w, &p), 0);
    EXPECT_EQ(wszystkie(), przed);
}

TEST_F(DoPrzypomnienia, EditingOpensTheStoredColourAndDeletingAsksFirst)
{
    const QString knt = kontrahent(QStringLiteral("KLN-ZAL-EDC"));
    Zdarzenie z = ev(zegar.addDays(2), zegar.addDays(2).addSecs(3600), 0, QDateTime());
    z.temat = QStringLiteral("Kolorowe");
    z.kontrahent = knt;
    z.kolor = 7;
    const int kolorowe = zdarzenie(z);
    z.temat = QStringLiteral("Bez koloru");
    z.kolor = 0;
    const int bezKoloru = zdarzenie(z);
    // The colour is set to NULL directly in the table, so the case is an event with no colour
    // value at all; the editor must still receive "0".
    wykonaj(QStringLiteral("UPDATE KALENDARZ SET KOLOR_ETYKIETY = NULL WHERE ID = %1").arg(bezKoloru));
    auto f = otworzZalezna("FK_KNT", knt);
    ASSERT_NE(f, nullptr);
    // The editor opened with the event's colour in the parameters; "0" for one without.
    std::vector<std::pair<QString, QString>> otwarcia;
    const int n = IDX("MI_KLN");
    // Takes the place of the real editor and notes the id and colour it was called with, so no
    // window opens. The vector is declared earlier and outlives this object, whose function writes
    // to it by reference.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycja(
        AppIF->Edits, n, [&](int, bool, const QString &id, TAppMapa *params, TAppMapa *, QWidget *) {
            otwarcia.emplace_back(id, params ? AppLog::vynValue(params, QStringLiteral("KOLOR_ETYKIETY")) : QString());
            return 0;
        });
    for (const char *temat : {"Kolorowe", "Bez koloru"}) {
        ASSERT_TRUE(naTemacie(*f, QLatin1String(temat)));
        f->sbEdytuj->click();
    }
    EXPECT_EQ(otwarcia,
              (std::vector<std::pair<QString, QString>>{{QString::number(kolorowe), QStringLiteral("7")},
                                                        {QString::number(bezKoloru), QStringLiteral("0")}}));
    // Deleting: "Nie" keeps the event, "Tak" deletes it.
    ASSERT_TRUE(naTemacie(*f, QStringLiteral("Kolorowe")));
    // The answer is set before the call, as the question comes up inside it. Refusing gives 0 and
    // leaves the row focused, so the later click on sbUsun is about the same event.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    TAppMapa p;
    EXPECT_EQ(f->UsunRekord(kolorowe, &p), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno usunąć zdarzenie?"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ WHERE ID = %1").arg(kolorowe)), 1);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->sbUsun->click();
    // One question for the refused deletion and one for the confirmed.
    EXPECT_EQ(komunikaty.count(), 2);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ WHERE ID = %1").arg(kolorowe)), 0);
    EXPECT_EQ(tematyListy(*f), QStringList{QStringLiteral("Bez koloru")});
}

TEST_F(DoPrzypomnienia, TheContractorsListShowsItsEventsOnTheKalendarzTab)
{
    // The rights must be in place before the contractors' list is created. The added ones go
    // behind the usual set, and TearDown restores it.
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ,UPR_CRM_KLN"));
    const QString knt = kontrahent(QStringLiteral("KLN-TAB-ZAL"));
    zdarzenieO(zegar.addDays(3), QDateTime(), 0, QStringLiteral("Wizyta u klienta"), a.id, 0, knt);
    const int n = IDX("MI_KNT");
    TAppMapa params;
    std::unique_ptr<TfmKntLst> l(qobject_cast<TfmKntLst *>(AppIF->fmLista(n, n, n, &params, &strona)));
    ASSERT_NE(l, nullptr);
    l->resize(strona.size());
    // Needed here, unlike in the other tests: a widget counts as visible only when its parents are
    // shown, and the end of this test asks for that.
    strona.show();
    // Reading the list with this id puts it on the new contractor, whose key the tab's list then
    // takes as its master.
    l->Refresh(knt.toInt());
    ASSERT_EQ(l->BiezaceId(), knt.toInt());
    // The index is looked up from the tab's widget, so the test does not depend on how many tabs
    // come before it. The underscore keeps the name apart from the page strona.
    const int strona_ = LogCommon::GetTabIndex(l->pcDetails, l->tsKalendarz);
    ASSERT_TRUE(l->pcDetails->isTabVisible(strona_));
    l->pcDetails->setCurrentIndex(strona_);
    ASSERT_NE(l->Zakladki, nullptr);
    auto *lista = qobject_cast<TfmKlnLstZal *>(l->Zakladki->Lista(strona_));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(AppLog::vynValue(lista->Params, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_KNT"));
    lista->Refresh(0);
    EXPECT_EQ(tematyListy(*lista), QStringList{QStringLiteral("Wizyta u klienta")});
    // The tab's layout shows the new list on the event loop's next turn, as on the user's screen.
    QCoreApplication::processEvents();
    EXPECT_TRUE(lista->isVisible());
    obraz(&strona, "kln_kontrahent_kalendarz");
}

}   // namespace
