// SPDX-License-Identifier: GPL-3.0-or-later
// The event editor: the times of a calendar selection, the all-day tick and its default times, the
// reminder with its lead times and their preselection, the contact person that brings its
// contractor, the private mark under its right, and what a save writes.

#include "KlnTestSupport.h"
#include "ModalDriver.h"
#include "uKlnEtykiety.h"
#include "ufrKlnEdc.h"
#include "uCtcSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace kln_test;

namespace {

// Gives null for a window of another type, so a step stops at its assertion instead of reading
// fields of the wrong form.
TfrKlnEdc *forma(QWidget *w)
{
    return qobject_cast<TfrKlnEdc *>(w);
}

QTime czas(const vyn::widgets::TimeEdit *e)
{
    return e->value().toTime();
}

// The box's value may hold a date with a time or a date alone; both are brought to the plain date
// so that they compare equal.
QDate dzien(const vyn::widgets::DateEdit *e)
{
    const QVariant v = e->value();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// The reminder is edited in two boxes, a date and an hour; joined here, they compare with one
// moment, such as the start less 15 minutes.
QDateTime przypomnienie(const TfrKlnEdc *f)
{
    return QDateTime(dzien(f->dtData_Przypomnienia), czas(f->dtGodzina_Przypomnienia));
}

// Asks isHidden, which is about the button itself, and not isVisible, which would also be false
// while a parent is not shown. One hidden button makes the answer false, and so does a field with
// no buttons.
bool przyciskiWidoczne(const TfrKlnEdc *f)
{
    const auto przyciski = f->edFk_Kln_Knt->findChildren<QToolButton *>();
    return !przyciski.isEmpty()
        && std::all_of(przyciski.begin(), przyciski.end(), [](QToolButton *b) { return !b->isHidden(); });
}

// A null column comes back as the text NULL, so it can be told from an empty one. Timestamps come
// back as text with four decimals, as in "2031-05-05 08:00:00.0000". The name goes into the query
// unquoted and must be a column of KALENDARZ.
QString kolumna(int id, const char *nazwa)
{
    return tekst(QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(40)), 'NULL') FROM KALENDARZ WHERE ID = %2")
                     .arg(QLatin1String(nazwa))
                     .arg(id));
}

// Drives the editor through the calendar's logic object rather than building the form itself. A
// test first queues its steps on the driver, then calls dodaj or edytuj, and reads the stored row
// afterwards.
class Edytor : public Kalendarz
{
protected:
    // A new event over the selection, as the calendar adds one.
    int dodaj(const QDateTime &od, const QDateTime &doKonca, const QString &caly = QStringLiteral("0"))
    {
        // Colour 0 belongs to no label, and the all-day flag travels as the text 0 or 1, which
        // decides whether the editor opens with the all-day box ticked.
        TAppMapa params{{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("0")},
                        {QStringLiteral("ALL_DAY_EVENT"), caly}};
        TAppMapa wartosci{{QStringLiteral("DATA_ROZPOCZECIA"), vyn::rtl::DateTimeToStr(od)},
                          {QStringLiteral("DATA_ZAKONCZENIA"), vyn::rtl::DateTimeToStr(doKonca)}};
        return logKln().Dodaj(&params, &wartosci, nullptr);
    }
    // On a confirmed edit the result is the event's own key, which the tests compare with the one
    // they passed. Both maps start empty, so the form shows what the row holds.
    int edytuj(int id)
    {
        TAppMapa params, wartosci;
        return logKln().Edytuj(id, &params, &wartosci, nullptr);
    }
    ModalDriver driver;
};

TEST_F(Edytor, ANewEventKeepsTheSelectionsTimesUntilAllDayIsUntickedAndSavesItsDefaults)
{
    const QDateTime od(QDate(2031, 5, 5), QTime(10, 0));
    driver.then([&](QWidget *w) {
        TfrKlnEdc *f = forma(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWE ZDARZENIE · "));
        EXPECT_EQ(dzien(f->dtData_Rozpoczecia), od.date());
        EXPECT_EQ(czas(f->dtGodzina_Rozpoczecia), QTime(10, 0));
        EXPECT_EQ(czas(f->dtGodzina_Zakonczenia), QTime(11, 0));
        EXPECT_FALSE(f->ckZdarzenie->isChecked());
        EXPECT_FALSE(f->ckPrzypomnienie->isChecked());
        EXPECT_FALSE(f->cbMinuty_Do_Przypomnienia->isEnabled());
        EXPECT_EQ(f->cbEtykieta->currentText(), QStringLiteral("Brak"));   // colour 0 is no label's
        EXPECT_EQ(f->cbEtykieta->count(), 11);
        EXPECT_EQ(f->cbMinuty_Do_Przypomnienia->count(), 11);
        // Ticking hides the hour boxes. Unticking shows them again with the default 8:00 to 8:30,
        // not the selection's 10:00 to 11:00, and the saved row below carries those defaults.
        f->ckZdarzenie->click();
        EXPECT_FALSE(f->dtGodzina_Rozpoczecia->isVisible());
        f->ckZdarzenie->click();
        EXPECT_TRUE(f->dtGodzina_Rozpoczecia->isVisible());
        EXPECT_EQ(czas(f->dtGodzina_Rozpoczecia), QTime(8, 0));
        EXPECT_EQ(czas(f->dtGodzina_Zakonczenia), QTime(8, 30));
        f->edTemat->setValue(QStringLiteral("Narada"));
        obraz(w, "kln_edytor_nowe");
    });
    driver.press(QStringLiteral("btZatwierdz"));
    const int id = dodaj(od, od.addSecs(3600));
    ASSERT_GT(id, 0);
    EXPECT_EQ(driver.pending(), 0);
    // The event was opened with colour 0 and no label was chosen, yet 16777215 is stored. The
    // unticked reminder leaves both its date and its minutes null.
    const struct
    {
        const char *kolumna;
        const char *wartosc;
    } zapisane[] = {
        {"DATA_ROZPOCZECIA", "2031-05-05 08:00:00.0000"},
        {"DATA_ZAKONCZENIA", "2031-05-05 08:30:00.0000"},
        {"OPCJE", "0"},
        {"DATA_PRZYPOMNIENIA", "NULL"},
        {"TYP", "0"},
        {"KOLOR_ETYKIETY", "16777215"},
        {"FK_KLN_UZT_WLASCICIEL", "1"},
        {"KLN_PRYWATNY", "0"},
        {"FK_KLN_KNT", "NULL"},
        {"FK_KLN_OKN", "NULL"},
        {"MINUTY_DO_PRZYPOMNIENIA", "NULL"},
        {"TEMAT", "Narada"},
    };
    for (const auto &z : zapisane)
        EXPECT_EQ(kolumna(id, z.kolumna), QString::fromUtf8(z.wartosc)) << z.kolumna;
}

TEST_F(Edytor, AReminderTickedOverAPastOneStartsAnHourAheadAndFollowsTheLeadTime)
{
    const QDateTime od(QDate(2031, 5, 6), QTime(9, 0));
    // The row has a reminder date but options 0, so the reminder box must open unticked: the
    // option decides, not the date. The test's clock stands at 10:00 on 5 May 2031, which makes 1
    // April a past date.
    const int id = zdarzenie(ev(od, od.addSecs(3600), 0, QDateTime(QDate(2031, 4, 1), QTime(7, 0))));
    driver.then([&](QWidget *w) {
        TfrKlnEdc *f = forma(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA ZDARZENIA · "));
        EXPECT_FALSE(f->ckPrzypomnienie->isChecked());
        f->ckPrzypomnienie->click();
        EXPECT_TRUE(f->cbMinuty_Do_Przypomnienia->isEnabled());
        EXPECT_EQ(przypomnienie(f), QDateTime(QDate(2031, 5, 5), QTime(11, 0)));   // the clock plus an hour
        wybierz(f->cbMinuty_Do_Przypomnienia, 3);                                  // "15 minut"
        // The lead time counts back from the event's start: 9:00 less 15 minutes is 8:45 on 6 May,
        // the value the saved row must hold.
        EXPECT_EQ(przypomnienie(f), od.addSecs(-15 * 60));
        obraz(w, "kln_edytor_przypomnienie");
        // While a lead time is chosen the date and hour follow from it and are locked. Position 0
        // unlocks them and keeps the moment last computed, so the user edits from 8:45.
        EXPECT_FALSE(f->dtData_Przypomnienia->isEnabled());
        EXPECT_FALSE(f->dtGodzina_Przypomnienia->isEnabled());
        wybierz(f->cbMinuty_Do_Przypomnienia, 0);   // "własne ustawienia"
        EXPECT_TRUE(f->dtData_Przypomnienia->isEnabled());
        EXPECT_TRUE(f->dtGodzina_Przypomnienia->isEnabled());
        EXPECT_EQ(przypomnienie(f), od.addSecs(-15 * 60));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(edytuj(id), id);
    // The reminder tick alone is stored as 4; an all-day event adds 1.
    EXPECT_EQ(kolumna(id, "OPCJE"), QStringLiteral("4"));
    EXPECT_EQ(kolumna(id, "DATA_PRZYPOMNIENIA"), QStringLiteral("2031-05-06 08:45:00.0000"));
}

TEST_F(Edytor, AnAllDayEventRemindedADayAheadIsRemindedAtTheMidnightBefore)
{
    const QDateTime od(QDate(2031, 5, 8), QTime(10, 0));
    driver.then([&](QWidget *w) {
        TfrKlnEdc *f = forma(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->ckZdarzenie->isChecked());
        EXPECT_FALSE(f->dtGodzina_Rozpoczecia->isVisible());
        f->ckPrzypomnienie->click();
        wybierz(f->cbMinuty_Do_Przypomnienia, 7);   // "1 dzień"
        // An all-day event starts at midnight, so a day ahead of 8 May is 7 May 0:00. Counted from
        // the selection's 10:00 it would have been 10:00 on the 7th.
        EXPECT_EQ(przypomnienie(f), QDateTime(QDate(2031, 5, 7), QTime(0, 0)));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    const int id = dodaj(od, od.addSecs(3600), QStringLiteral("1"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(kolumna(id, "OPCJE"), QStringLiteral("5"));
    // The selection's hours are dropped: 10:00 and 11:00 are both saved as midnight of the same
    // day, so start and end are equal.
    EXPECT_EQ(kolumna(id, "DATA_ROZPOCZECIA"), QStringLiteral("2031-05-08 00:00:00.0000"));
    EXPECT_EQ(kolumna(id, "DATA_ZAKONCZENIA"), QStringLiteral("2031-05-08 00:00:00.0000"));
    EXPECT_EQ(kolumna(id, "DATA_PRZYPOMNIENIA"), QStringLiteral("2031-05-07 00:00:00.0000"));
}

TEST_F(Edytor, TheStoredLeadTimePreselectsItsPositionOrTheUsersOwn)
{
    const QDateTime od(QDate(2031, 5, 9), QTime(12, 0));
    // Seconds between reminder and start, and the list position expected. 30 minutes is position
    // 4, and 29 and a half still counts as 30. 31 and 7 minutes match no entry and fall to
    // position 0, the user's own setting, while a reminder at the start itself is position 1.
    const struct
    {
        int sekundy;
        int pozycja;
    } przypadki[] = {{30 * 60, 4}, {29 * 60 + 30, 4}, {31 * 60, 0}, {0, 1}, {1440 * 60, 7}, {7 * 60, 0}};
    for (const auto &p : przypadki) {
        const int id = zdarzenie(ev(od, od.addSecs(3600), 4, od.addSecs(-p.sekundy)));
        // A combo box with nothing chosen reports -1, so -2 can only mean that the step never read
        // the form.
        int pozycja = -2;
        driver.then([&](QWidget *w) {
            ASSERT_NE(forma(w), nullptr);
            EXPECT_TRUE(forma(w)->ckPrzypomnienie->isChecked());
            pozycja = forma(w)->cbMinuty_Do_Przypomnienia->currentIndex();
        });
        driver.press(QStringLiteral("btAnuluj"));
        edytuj(id);
        EXPECT_EQ(pozycja, p.pozycja) << p.sekundy;
    }
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(Edytor, TheTwoTicksWriteTheOptionsAndNoReminderWritesNoDate)
{
    const QDateTime od(QDate(2031, 5, 12), QTime(14, 0));
    // The options are a sum, 1 for all day and 4 for a reminder, so both ticks give 5. A reminder
    // date is expected only in the rows whose options include 4.
    const struct
    {
        bool caly, przypomnienie;
        const char *opcje;
        bool zData;
    } przypadki[] = {
        {true, true, "5", true}, {false, true, "4", true}, {true, false, "1", false}, {false, false, "0", false}};
    for (const auto &p : przypadki) {
        driver.then([&](QWidget *w) {
            TfrKlnEdc *f = forma(w);
            ASSERT_NE(f, nullptr);
            // A click toggles, so it is made only when the box differs from the wanted state; a
            // blind click would untick a box already right.
            if (f->ckZdarzenie->isChecked() != p.caly)
                f->ckZdarzenie->click();
            if (f->ckPrzypomnienie->isChecked() != p.przypomnienie)
                f->ckPrzypomnienie->click();
        });
        driver.press(QStringLiteral("btZatwierdz"));
        const int id = dodaj(od, od.addSecs(3600));
        ASSERT_GT(id, 0) << p.opcje;
        EXPECT_EQ(kolumna(id, "OPCJE"), QLatin1String(p.opcje));
        EXPECT_EQ(kolumna(id, "DATA_PRZYPOMNIENIA") != u"NULL", p.zData) << p.opcje;
    }
    // A saved event without a reminder never counts as due.
    zegar = QDateTime(QDate(2035, 1, 1), QTime(0, 0));
    // SetUp emptied the table and the loop saved four events, two of them with a reminder, so
    // exactly 2 are counted.
    EXPECT_EQ(operacja(sloty::kln::kSaPrzypomnienia, 0), 2);
}

TEST_F(Edytor, AContactPersonBringsItsContractorAndHidesItsButtons)
{
    const QString knt = kontrahent(QStringLiteral("KLN-KNT"));
    const QString okn = nastepny("G_OKN_ID");
    wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, IMIE) VALUES (%1, %2, 'Nowak', 'Anna')")
                .arg(okn, knt));
    TAppMapa widziane;
    // Stands in for the contact person list: asked to choose, it returns the person's key,
    // otherwise 0. It also keeps the parameters it was called with, which are checked at the end.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> osoby(
        AppIF->ListWindows, IDX("MI_OKN"), [&](bool wybierz, int, int, TAppMapa *params, QWidget *) {
            widziane = *params;
            return wybierz ? okn.toInt() : 0;
        });
    const QDateTime od(QDate(2031, 5, 13), QTime(9, 0));
    driver.then([&](QWidget *w) {
        TfrKlnEdc *f = forma(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(przyciskiWidoczne(f));
        // Button 0 chooses a person and button 1 clears the choice. Choosing also fills in the
        // person's contractor and hides that field's buttons.
        f->edFk_OknPropertiesButtonClick(0);
        EXPECT_EQ(f->Kontrahent()->GetId(), knt.toInt());
        EXPECT_EQ(f->edFk_Kln_Knt->text(), QStringLiteral("KLN-KNT"));
        EXPECT_FALSE(przyciskiWidoczne(f));
        f->edFk_OknPropertiesButtonClick(1);
        // Clearing the person takes the contractor away too and brings its buttons back. The
        // person is then chosen once more so that the save has both keys to write.
        EXPECT_EQ(f->Kontrahent()->GetId(), 0);
        EXPECT_EQ(f->Osoba()->GetId(), 0);
        EXPECT_TRUE(przyciskiWidoczne(f));
        f->edFk_OknPropertiesButtonClick(0);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    const int id = dodaj(od, od.addSecs(3600));
    ASSERT_GT(id, 0);
    EXPECT_EQ(kolumna(id, "FK_KLN_OKN"), okn);
    EXPECT_EQ(kolumna(id, "FK_KLN_KNT"), knt);
    EXPECT_EQ(widziane.at(QStringLiteral("_@NO_DETAILS")), QStringLiteral("1"));
}

TEST_F(Edytor, ThePrivateMarkNeedsItsRightAndTheSaverBecomesTheOwner)
{
    const QDateTime od(QDate(2031, 5, 14), QTime(9, 0));
    // B's private event, opened and saved while the application works as A, so the owner column
    // shows whether the saver took it over.
    Zdarzenie z = ev(od, od.addSecs(3600), 0, QDateTime(), b.id, 1);
    const int id = zdarzenie(z);
    const QString wszystkie = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    for (const bool zPrawem : {false, true}) {
        // The right is first removed wherever it stands and then added only for the second pass,
        // so the outcome does not depend on what the user held before.
        QStringList kody = wszystkie.split(u',');
        kody.removeAll(QStringLiteral("UPR_QVR_OPR"));
        if (zPrawem)
            kody << QStringLiteral("UPR_QVR_OPR");
        prawa(kody.join(u','));
        // Both start opposite to what is expected, so a step that never ran fails the checks
        // instead of passing them.
        bool wlaczony = !zPrawem, zaznaczony = false;
        driver.then([&](QWidget *w) {
            ASSERT_NE(forma(w), nullptr);
            wlaczony = forma(w)->ckKln_Prywatny->isEnabled();
            zaznaczony = vyn::views::Zaznaczony(forma(w)->ckKln_Prywatny);
        });
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(edytuj(id), id);
        EXPECT_EQ(wlaczony, zPrawem);
        EXPECT_TRUE(zaznaczony);
    }
    // The rights are kept in the application's shared user data, so they are put back before the
    // final checks and do not reach the next test.
    prawa(wszystkie);
    EXPECT_EQ(kolumna(id, "FK_KLN_UZT_WLASCICIEL"), QString::number(a.id));
    // The mark survived both saves, including the one where its box was disabled: a user without
    // the right can't change it, but doesn't clear it by saving either.
    EXPECT_EQ(kolumna(id, "KLN_PRYWATNY"), QStringLiteral("1"));
}

TEST_F(Edytor, AStoredLabelIsShownAndAnUnknownColourIsKeptUnlessALabelIsChosen)
{
    const QDateTime od(QDate(2031, 5, 15), QTime(9, 0));
    // Colour 123 belongs to no label, so the box shows nothing chosen. Saved untouched, the row
    // keeps 123; with position 8 chosen it becomes 16033476.
    const struct
    {
        int zapisany;
        const char *pokazany;   // nullptr: no label
        int wybrany;            // -1: none chosen
        int oczekiwany;
    } przypadki[] = {{8689404, "Ważne", -1, 8689404}, {123, nullptr, -1, 123}, {123, nullptr, 8, 16033476}};
    for (const auto &p : przypadki) {
        Zdarzenie z = ev(od, od.addSecs(3600), 0, QDateTime());
        z.kolor = p.zapisany;
        const int id = zdarzenie(z);
        driver.then([&](QWidget *w) {
            TfrKlnEdc *f = forma(w);
            ASSERT_NE(f, nullptr);
            if (p.pokazany) {
                EXPECT_EQ(f->cbEtykieta->currentText(), QString::fromUtf8(p.pokazany));
            } else {
                EXPECT_EQ(f->cbEtykieta->currentIndex(), -1);
            }
            if (p.wybrany >= 0)
                wybierz(f->cbEtykieta, p.wybrany);
        });
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(edytuj(id), id);
        EXPECT_EQ(kolumna(id, "KOLOR_ETYKIETY"), QString::number(p.oczekiwany)) << p.zapisany;
    }
}

// End to end: an event starting in ten minutes, reminded 15 minutes before, saved by A through the
// editor is due at once for A (and for B only when it is not private); cancelled, for nobody.
TEST_F(Edytor, AReminderSavedInTheEditorIsDueForWhomItShowsUntilCancelled)
{
    kln::UstawZegar({});   // the procedure reads the database's clock
    // The start lies 10 minutes ahead and the reminder 15 minutes before it, so the reminder is
    // already 5 minutes past. With the database at 12:00 the event starts at 12:10 and was due at
    // 11:55.
    const QDateTime od = terazBazy().addSecs(600);
    for (const bool prywatne : {false, true}) {
        // The previous pass ended with the application working as B; the event must be saved by A
        // again.
        jako(a);
        int id = 0;
        driver.then([&](QWidget *w) {
            TfrKlnEdc *f = forma(w);
            ASSERT_NE(f, nullptr);
            f->ckPrzypomnienie->click();
            wybierz(f->cbMinuty_Do_Przypomnienia, 3);   // "15 minut"
            if (prywatne)
                vyn::views::Zaznacz(f->ckKln_Prywatny, true);
        });
        driver.press(QStringLiteral("btZatwierdz"));
        id = dodaj(od, od.addSecs(1800));
        ASSERT_GT(id, 0);
        EXPECT_EQ(kolumna(id, "KLN_PRYWATNY"), prywatne ? QStringLiteral("1") : QStringLiteral("0"));
        // Counting for a user also leaves the application working as that user, so the order of
        // the calls below matters.
        const auto liczDla = [this](const Uzytkownik &u) {
            jako(u);
            return operacja(sloty::kln::kSaPrzypomnienia, 0);
        };
        // Still 1 in the second pass, because the first pass's event was cancelled before it
        // ended.
        EXPECT_EQ(liczDla(a), 1) << prywatne;
        EXPECT_EQ(liczDla(b), prywatne ? 0 : 1);
        // The last count switched to B, so A is set again before cancelling his own event's
        // reminder.
        jako(a);
        EXPECT_GT(operacja(sloty::kln::kOdwolajPrzypomnienie, id), 0);
        EXPECT_EQ(liczDla(a), 0);
        EXPECT_EQ(liczDla(b), 0);
    }
}

}   // namespace
