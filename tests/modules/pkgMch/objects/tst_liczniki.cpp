// SPDX-License-Identifier: GPL-3.0-or-later
// Meters, their readings and reset, and the work time of production lines: the logic, edit forms and
// lists driven offscreen as the registration stores them, list windows and questions scripted; the
// notifications that new readings ask the database for.

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "LogikaTestSupport.h"
#include "PlanTestSupport.h"
#include "uLogLwp.h"
#include "ufmLczLst.h"
#include "ufmLwpLst.h"
#include "uvynInterface.h"
#include "uvynObject.h"
#include "uvynParametry.h"
#include "uvynQuantumGridTools.h"
#include "uxfrEdycja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include "Screenshots.h"

namespace {

using namespace logika_test;
using vyn::rtl::MessageAnswer;

// These integers are keys: logika() picks the logic object by them, and zarejestrujOkno, wybierz,
// otwarcia and ostatnieParametry pick the scripted window.
const int kLcz = IDX("MI_LCZ");
const int kLwp = IDX("MI_LWP");
const int kLws = IDX("MI_LWS");
const int kMsz = IDX("MI_MSZ");

// Where the pictures of the windows go when TARVO_SCREENSHOTS names a folder.
void obraz(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

// A window without the title label gives an empty string, so a comparison with the expected title
// fails instead of crashing on null.
QString tytul(QWidget *okno)
{
    auto *t = okno->findChild<QLabel *>(QStringLiteral("stxTytul"));
    return t ? t->text() : QString();
}

// Builds a step that runs later, when the driver has the window. Only the pointer to the text is
// captured, so the text has to outlive the step; the callers pass literals or entries of a table
// that stays in scope.
ModalDriver::Step zaznacz(const char *opcja)
{
    return [opcja](QWidget *okno) {
        // The option is found by its visible text and clicked rather than set, so handlers bound
        // to the click run as they do for a user. A missing option is recorded as a failure and
        // the remaining steps go on.
        for (QRadioButton *b : okno->findChildren<QRadioButton *>())
            if (b->text() == QString::fromUtf8(opcja))
                return b->click();
        ADD_FAILURE() << "no option " << opcja;
    };
}

// A checked button inside a hidden group does not count, so an empty result means that no choice
// is offered. isVisibleTo asks about visibility relative to the window, which also works when the
// window itself is not on screen.
QString zaznaczona(QWidget *okno)
{
    for (QRadioButton *b : okno->findChildren<QRadioButton *>())
        if (b->isChecked() && b->isVisibleTo(okno))
            return b->text();
    return QString();
}

// Types the number into the calculator edit and leaves it, as the user who moves on.
ModalDriver::Step liczba(const char *nazwa, const QString &tekst)
{
    // The text is copied into the step, the widget name only as a pointer. Typing alone leaves the
    // value in the editor, so post() follows to commit it before the next step presses a button.
    return [nazwa, tekst](QWidget *okno) {
        wpisz(QLatin1String(nazwa), tekst)(okno);
        if (auto *edytor = qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QLatin1String(nazwa))))
            edytor->post();
    };
}

// A widget that is not found reads as disabled, so only a true result proves that it exists. A
// disabled parent disables its children, so an editor inside a disabled group gives false too.
bool wlaczona(QWidget *okno, const char *nazwa)
{
    QWidget *w = ModalDriver::find(okno, QLatin1String(nazwa));
    return w && w->isEnabledTo(okno) && w->isEnabled();
}

// Inserts the meter directly, past the form and its checks. Kind 0 can be reset and kind 1 cannot;
// the unit cost of 2 is what later shows up as 2.0000 on a saved reading. The code is spliced into
// the SQL, so it must not contain an apostrophe.
int licznik(int obiekt, const char *kod, int rodzaj)
{
    const int id = nowyKlucz("G_LCZ_ID");
    wykonaj(
        QStringLiteral(
            "INSERT INTO LICZNIKI (ID, FK_LCZ_MSZ, KOD, FK_LCZ_JM, RODZAJ, LCZ_KOSZT) VALUES (%1, %2, '%3', 1, %4, 2)")
            .arg(id)
            .arg(obiekt)
            .arg(QLatin1String(kod))
            .arg(rodzaj));
    return id;
}

// The stored STAN is the quantity added by this reading, not the meter's total: readings of 5 and
// 3 make a total of 8. The row skips the logic's checks. With the default date several readings
// share one moment, and their order rests on the ID.
int odczyt(int licznik, int stan, const char *data = "2024-05-01 10:00")
{
    const int id = nowyKlucz("G_LWP_ID");
    wykonaj(QStringLiteral("INSERT INTO LICZNIKI_WPISY (ID, FK_LWP_LCZ, STAN, DATA) VALUES (%1, %2, %3, '%4')")
                .arg(id)
                .arg(licznik)
                .arg(stan)
                .arg(QLatin1String(data)));
    return id;
}

// An object made by obiekt() already has one such meter, which is why the tests ask for it without
// creating it. The result is the ID, not a count.
int systemowy(int obiekt)
{
    return ile(QStringLiteral("SELECT ID FROM LICZNIKI WHERE FK_LCZ_MSZ = %1 AND SYSTEMOWY = 1").arg(obiekt));
}

// The view gives the running total, counted from the last reset: 10 and then 1 give 11, while 7, a
// reset and then 2 give 2.
double stan(int licznik)
{
    return wartosc(QStringLiteral("SELECT STAN FROM V_LICZNIKI WHERE ID = %1").arg(licznik)).toDouble();
}

// Counts rows, so a reset, which is stored as a row of its own, is included.
int odczyty(int licznik)
{
    return ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1").arg(licznik));
}

class Liczniki : public Logika
{
protected:
    static void SetUpTestSuite()
    {
        // The shared setup goes first, because the code below already works with IF.
        Logika::SetUpTestSuite();
        // The action is registered only if it is not there yet, and the container is asked for its
        // entry only after it is known to exist, thanks to the short-circuit of the condition.
        if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
            || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("HIDE_COLUMNS")))
            IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
    }
    void SetUp() override
    {
        // Rights are set again before each test, so a test that narrows them through prawa(), as
        // the reset test does, leaves nothing behind for the next one.
        Logika::SetUp();
        zarejestrujOkno(kLcz);
        prawa(QStringLiteral(
            "UPR_MSZ_URZ_ZLC;UPR_PRD_ZPR;UPR_MGZ;UPR_MSZ_URZ_EDC"));   // a meter: the object's edit right
    }
    // Replaces the whole semicolon-separated set of rights; codes left out of the text are gone,
    // not kept.
    static void prawa(const QString &kody) { AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody; }
};

// The cases share two meters and run in order, so a saved reading changes the starting total of
// the cases after it. Both meters start at 10; the non-resettable one opens asking for a total,
// the resettable one for a quantity.
TEST_F(Liczniki, NowyOdczytZeStanuLubIlosciZFormularza)
{
    const int maszyna = obiekt(QStringLiteral("ODC-1"));
    const int kasowalny = licznik(maszyna, "Przebieg", 0);
    const int niekasowalny = licznik(maszyna, "Motogodziny", 1);
    odczyt(kasowalny, 10);
    odczyt(niekasowalny, 10);
    const struct
    {
        int licznik;
        const char *domyslna;   // the choice the form opens with
        const char *wybor;      // the choice made ("" keeps it)
        const char *wpisane;
        std::vector<MessageAnswer> odpowiedzi;
        std::vector<const char *> komunikaty;
        // The saved quantity differs from the typed text when a total is entered: 11 typed over a
        // total of 10 is saved as 1. Zero is a valid saved quantity, hence -1 as the mark for
        // nothing saved.
        int zapisany;   // the saved quantity; -1: nothing saved, the form still open
    } przypadki[] = {
        {niekasowalny,
         "Wprowadź stan licznika",
         "",
         "10",
         {},
         {"Wpisany stan musi być większy od stanu bieżącego!"},
         -1},
        {niekasowalny, "Wprowadź stan licznika", "", "11", {}, {}, 1},
        {kasowalny,
         "Wprowadź ilość",
         "Wprowadź stan licznika",
         "9",
         {},
         {"Wpisany stan musi być większy od stanu bieżącego!"},
         -1},
        {kasowalny,
         "Wprowadź ilość",
         "",
         "0",
         {MessageAnswer::No},
         {"Wprowadzasz zerowy odczyt licznika, czy kontynuować?"},
         -1},
        {kasowalny,
         "Wprowadź ilość",
         "",
         "0",
         {MessageAnswer::Yes},
         {"Wprowadzasz zerowy odczyt licznika, czy kontynuować?"},
         0},
        {kasowalny, "Wprowadź ilość", "", "-1", {}, {"Wpisana ilość nie może być wartością ujemną!"}, -1},
        {kasowalny, "Wprowadź ilość", "", "4", {}, {}, 4},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        // Messages and answers of the previous case are dropped before the new answers are queued,
        // since the question comes up inside Dodaj, when nothing can be added any more.
        komunikaty.clear();
        for (const MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        const int przed = odczyty(p.licznik);
        // The step captures by reference and runs inside the Dodaj call below, while the case and
        // its locals still exist.
        driver.then([&](QWidget *w) {
            EXPECT_EQ(tytul(w), QStringLiteral(" · NOWY WPIS DO LICZNIKA· "));
            EXPECT_EQ(zaznaczona(w), QString::fromUtf8(p.domyslna));
            obraz(w, "odczyt_nowy");
        });
        if (*p.wybor)
            driver.then(zaznacz(p.wybor));
        driver.then(liczba("edStan", QLatin1String(p.wpisane))).press(QStringLiteral("btZatwierdz"));
        // A refused value leaves the form open. Without this press the modal form would have no
        // scripted way to close, and Dodaj would not return.
        if (p.zapisany < 0)
            driver.press(QStringLiteral("btAnuluj"));

        TAppMapa wartosci{{QStringLiteral("FK_LWP_LCZ"), QString::number(p.licznik)}};
        const int wynik = logika(kLwp).Dodaj(nullptr, &wartosci, nullptr);
        // No steps may be left over: an unused step would mean that the form closed too early, and
        // it would disturb the next case.
        EXPECT_EQ(driver.pending(), 0);
        QStringList oczekiwane;
        for (const char *k : p.komunikaty)
            oczekiwane << QString::fromUtf8(k);
        EXPECT_EQ(komunikaty.texts(), oczekiwane);
        if (p.zapisany < 0) {
            // After the cancel there is no new ID, and the row count proves that the refused
            // attempt wrote nothing.
            EXPECT_LE(wynik, 0);
            EXPECT_EQ(odczyty(p.licznik), przed);
            continue;
        }
        ASSERT_GT(wynik, 0);
        EXPECT_EQ(odczyty(p.licznik), przed + 1);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT STAN FROM LICZNIKI_WPISY WHERE ID = %1").arg(wynik)).toDouble(),
                  p.zapisany);
        // Empty contractor, product and service stay NULL; the database fills the cost and the mark.
        EXPECT_EQ(
            wartosc(QStringLiteral(
                        "SELECT COALESCE(FK_LWP_KNT, -1) + COALESCE(FK_LWP_ZPRPZ, -1) + COALESCE(FK_LWP_PRD, -1) + "
                        "COALESCE(FK_LWP_LWS, -1) FROM LICZNIKI_WPISY WHERE ID = %1")
                        .arg(wynik))
                .toInt(),
            -4);
        // The cost of 2.0000 is the one licznik() put on the meter, and the 0 marks an ordinary
        // reading as opposed to a reset.
        EXPECT_EQ(
            wartosc(QStringLiteral("SELECT LWP_KOSZT || '|' || ZEROWANIE FROM LICZNIKI_WPISY WHERE ID = %1").arg(wynik))
                .toString(),
            QStringLiteral("2.0000|0"));
    }
    // The totals add up over the cases: 10 + 1 = 11 for the first meter, and 10 + 0 + 4 = 14 for
    // the second, with the refused entries leaving no trace.
    EXPECT_EQ(stan(niekasowalny), 11.0);
    EXPECT_EQ(stan(kasowalny), 14.0);
}

TEST_F(Liczniki, TylkoOstatniOdczytDoEdycjiIUsuniecia)
{
    const int maszyna = obiekt(QStringLiteral("ODC-2"));
    const int l = licznik(maszyna, "Przebieg", 0);
    const int pierwszy = odczyt(l, 5, "2024-06-10 08:00");
    // The order of entry decides which reading is last, not the date: this one is dated nine days
    // before the first and still counts as the last.
    const int drugi = odczyt(l, 3, "2024-06-01 08:00");   // entered second with an earlier date
    LogLwp &log = static_cast<LogLwp &>(logika(kLwp));
    EXPECT_FALSE(log.CzyOstatniRekord(pierwszy));
    EXPECT_TRUE(log.CzyOstatniRekord(drugi));
    // An ID that does not exist is not the last reading of anything, so it is refused in the same
    // way.
    EXPECT_FALSE(log.CzyOstatniRekord(999999));

    // The earlier reading: refused before any form or question.
    EXPECT_EQ(log.Edytuj(pierwszy, nullptr, nullptr, nullptr), -302);
    EXPECT_EQ(log.UsunRekord(QString::number(pierwszy), nullptr), -303);
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Edycja możliwa tylko dla ostatniego odczytu danego licznika!"),
                           QStringLiteral("Usuwanie możliwe tylko dla ostatniego odczytu danego licznika!")}));
    EXPECT_EQ(odczyty(l), 2);

    // The last one opens as its own quantity without the choice; 0 asks again.
    komunikaty.clear();
    // The answer is queued ahead for the question about a zero reading, which this edit raises
    // just as a new entry does.
    komunikaty.answer(MessageAnswer::Yes);
    driver.then([&](QWidget *w) {
        EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA WPISU LICZNIKA · "));
        // The choice between total and quantity is hidden while editing, and the meter is locked,
        // so the reading cannot be moved to another one. The field holds 3, the quantity of this
        // reading, and not the total of 8.
        EXPECT_EQ(zaznaczona(w), QString());
        EXPECT_FALSE(wlaczona(w, "edFk_Lwp_Lcz"));
        EXPECT_EQ(static_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(w, QStringLiteral("edStan")))
                      ->value()
                      .toDouble(),
                  3.0);
        obraz(w, "odczyt_edycja");
    });
    driver.then(liczba("edStan", QStringLiteral("0"))).press(QStringLiteral("btZatwierdz"));
    // A saved edit returns the ID of the edited record, which tells it apart from a cancel (0) and
    // a refusal (negative).
    EXPECT_EQ(log.Edytuj(drugi, nullptr, nullptr, nullptr), drugi);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Wprowadzasz zerowy odczyt licznika, czy kontynuować?")}));
    // The last quantity went from 3 to 0, so the total falls from 8 to 5.
    EXPECT_EQ(stan(l), 5.0);

    komunikaty.clear();
    // The deletion asks as well, so it needs an answer of its own after the clear.
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_GT(log.UsunRekord(QString::number(drugi), nullptr), 0);
    EXPECT_EQ(odczyty(l), 1);
    // With the newer row gone, the first reading becomes the last one and is open to changes
    // again.
    EXPECT_TRUE(log.CzyOstatniRekord(pierwszy));
}

// The open notifications of the object: activity code, kind and threshold, in key order.
QStringList powiadomienia(int obiekt)
{
    // Only rows with status 0 are read. The threshold is cut to an integer so that the expected
    // text, such as SMAR-100|1|6000, does not depend on the decimals of the column.
    return plan_test::wiersze(
        QStringLiteral(
            "SELECT D.KOD || '|' || P.RODZAJ || '|' || CAST(P.STAN_LICZNIKA AS INTEGER) FROM POWIADOMIENIA P "
            "JOIN DZIALANIA D ON D.ID = P.FK_PWD_DZL WHERE P.FK_PWD_MSZ = %1 AND P.STATUS = 0 ORDER BY P.ID")
            .arg(obiekt));
}

// The object's system meter takes totals, so 5000, 5400 and 5500 are saved as quantities of 5000,
// 400 and 100. The steps build on one another, and their order cannot be changed without
// recomputing the thresholds.
TEST_F(Liczniki, NowyOdczytTworzyPowiadomieniaObiektuAEdycjaNie)
{
    const int maszyna = obiekt(QStringLiteral("PWD-1"));
    // Every 100 h reminded 10 h before, and every 200 h without a lead (minutes of meter time).
    for (const auto &[kod, co, przed] : {std::tuple{"SMAR-100", 6000, 600}, {"PRZEG-200", 12000, 0}})
        plan_test::powiaz(
            maszyna,
            plan_test::dzialanie(
                {.kod = QLatin1String(kod), .coIleJednostek = double(co), .jednostekPrzed = double(przed)}));
    // Queues the form steps, adds a reading to the system meter and returns its ID. The typed
    // number is the new total, so it has to be greater than the previous one.
    const auto dodaj = [&](const char *stanLicznika) {
        driver.then(liczba("edStan", QLatin1String(stanLicznika))).press(QStringLiteral("btZatwierdz"));
        TAppMapa wartosci{{QStringLiteral("FK_LWP_LCZ"), QString::number(systemowy(maszyna))}};
        const int id = logika(kLwp).Dodaj(nullptr, &wartosci, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        return id;
    };
    dodaj("5000");
    EXPECT_EQ(powiadomienia(maszyna), QStringList());
    // 6000 - 600 = 5400, so the reminder appears exactly at this value; 5000 was still below it.
    dodaj("5400");   // the threshold less its lead
    EXPECT_EQ(powiadomienia(maszyna), QStringList({QStringLiteral("SMAR-100|1|6000")}));
    const int ostatni = dodaj("5500");
    // The total is still past the reminder point, but the notification is already open, so no
    // second one is added.
    EXPECT_EQ(powiadomienia(maszyna), QStringList({QStringLiteral("SMAR-100|1|6000")}));

    // An edit past the next threshold asks for nothing; the next new reading does.
    driver.then(liczba("edStan", QStringLiteral("7000"))).press(QStringLiteral("btZatwierdz"));
    // In an edit the number is the quantity of the reading, not the total. The last quantity
    // changes from 100 to 7000, so the total becomes 5400 + 7000 = 12400, past the 12000
    // threshold, and yet the list of notifications stays the same.
    EXPECT_EQ(logika(kLwp).Edytuj(ostatni, nullptr, nullptr, nullptr), ostatni);
    EXPECT_DOUBLE_EQ(stan(systemowy(maszyna)), 12400.0);
    EXPECT_EQ(powiadomienia(maszyna), QStringList({QStringLiteral("SMAR-100|1|6000")}));
    // One more unit is enough: the check looks at the whole total of 12401, not at whether this
    // reading itself crossed 12000. SMAR-100 is not repeated, as its first notification is still
    // open.
    dodaj("12401");
    EXPECT_EQ(powiadomienia(maszyna),
              QStringList({QStringLiteral("SMAR-100|1|6000"), QStringLiteral("PRZEG-200|1|12000")}));
}

TEST_F(Liczniki, DodawanieZObiektuIZKorektyLinii)
{
    const int maszyna = obiekt(QStringLiteral("ODC-3"));
    const int bezSystemowego = obiekt(QStringLiteral("ODC-4"));
    // Takes away the meter that obiekt() leaves, to get an object with nowhere to put a reading
    // from a correction.
    wykonaj(QStringLiteral("DELETE FROM LICZNIKI WHERE FK_LCZ_MSZ = %1").arg(bezSystemowego));
    wykonaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (901, 'L-KOR')"));
    wykonaj(QStringLiteral("INSERT INTO LINIE_WPISY (ID, FK_LWS_LNE, ILOSC) VALUES (902, 901, 480)"));
    // The baseline counts the whole table, so a reading saved on a wrong meter would show up too.
    const int wszystkie = ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_WPISY"));

    // From the object's tab the user picks one of its meters; cancelled, nothing is saved or shown.
    wybierz(kLcz, {0, {}});
    TAppMapa zObiektu{{QStringLiteral("FK_LCZ_MSZ"), QString::number(maszyna)}};
    EXPECT_EQ(logika(kLwp).Dodaj(nullptr, &zObiektu, nullptr), 0);
    // The selection window is narrowed to the meters of the object the user came from.
    EXPECT_EQ(ostatnieParametry(kLcz)[QStringLiteral("FK_LCZ_MSZ")], QString::number(maszyna));
    EXPECT_EQ(ostatnieParametry(kLcz)[QStringLiteral("_@NO_DETAILS")], QStringLiteral("1"));

    // From a line's correction window the reading goes to the picked object's system meter.
    wybierz(kMsz, {bezSystemowego, {}});
    TAppMapa zKorekty{{QStringLiteral("FK_LWP_LWS"), QStringLiteral("902")}};
    EXPECT_EQ(logika(kLwp).Dodaj(nullptr, &zKorekty, nullptr), 0);
    EXPECT_EQ(ostatnieParametry(kMsz)[QStringLiteral("_@TITLE")], QStringLiteral(" WYBIERZ OBIEKT "));
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_WPISY")), wszystkie);

    // Now the object has its system meter. It has no readings yet, so the typed total of 30 is
    // also the saved quantity.
    wybierz(kMsz, {maszyna, {}});
    driver.then([](QWidget *w) { EXPECT_EQ(zaznaczona(w), QStringLiteral("Wprowadź stan licznika")); })
        .then(liczba("edStan", QStringLiteral("30")))
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa zKorekty2{{QStringLiteral("FK_LWP_LWS"), QStringLiteral("902")}};
    const int id = logika(kLwp).Dodaj(nullptr, &zKorekty2, nullptr);
    ASSERT_GT(id, 0);
    // The row must carry both links: the system meter found through the object, and line entry 902
    // that the correction started from.
    EXPECT_EQ(wartosc(QStringLiteral(
                          "SELECT FK_LWP_LCZ || '|' || FK_LWP_LWS || '|' || STAN FROM LICZNIKI_WPISY WHERE ID = %1")
                          .arg(id))
                  .toString(),
              QStringLiteral("%1|902|30.0000").arg(systemowy(maszyna)));
}

// The cases follow the order of the checks: rights before the question, the question before the
// look-up of the meter and its kind. The successful reset has to stay last, because the checks
// after the loop read the row it leaves.
TEST_F(Liczniki, ZerowanieLicznika)
{
    const int maszyna = obiekt(QStringLiteral("ZER-1"));
    const int kasowalny = licznik(maszyna, "Sztuki", 0);
    const int niekasowalny = licznik(maszyna, "Motogodziny", 1);
    const int wczesniejszy = odczyt(kasowalny, 7);
    const QString pytanie = QStringLiteral("Czy na pewno wyzerować licznik?");
    const struct
    {
        const char *prawa;
        int licznik;
        MessageAnswer odpowiedz;
        QStringList komunikaty;
        bool wynik;
    } przypadki[] = {
        {"UPR_MGZ",
         kasowalny,
         MessageAnswer::Yes,
         {QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")},
         false},
        {"UPR_MSZ_URZ_ZLC", kasowalny, MessageAnswer::No, {pytanie}, false},
        {"UPR_MSZ_URZ_ZLC",
         niekasowalny,
         MessageAnswer::Yes,
         {pytanie, QStringLiteral("Funkcja zerowania jest dostępna tylko dla liczników kasowalnych.")},
         false},
        {"UPR_MSZ_URZ_ZLC",
         999999,
         MessageAnswer::Yes,
         {pytanie, QStringLiteral("Nie odnaleziono w bazie licznika.")},
         false},
        {"UPR_MSZ_URZ_ZLC", kasowalny, MessageAnswer::Yes, {pytanie}, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.licznik);
        prawa(QLatin1String(p.prawa));
        komunikaty.clear();
        komunikaty.answer(p.odpowiedz);
        const int przed = ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_WPISY"));
        TvynParametry parametry;
        // The action gets the meter only through this parameter, the way a list passes its current
        // row.
        parametry.InsOvr(QStringLiteral("LICZNIK.ID"), p.licznik);
        EXPECT_EQ(IF->F(QStringLiteral("Eam_Liczniki_Zeruj"), &parametry).toBool(), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        // A reset adds one row and leaves the earlier readings in place; a refused one adds none.
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_WPISY")), przed + (p.wynik ? 1 : 0));
    }
    // Picks the newest row by ID. A reset is a reading of 0 with the mark set to 1, a fixed remark
    // and a filled date.
    EXPECT_EQ(wartosc(QStringLiteral(
                          "SELECT STAN || '|' || ZEROWANIE || '|' || UWAGI || '|' || IIF(DATA IS NULL, 'brak', 'jest') "
                          "FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1 ORDER BY ID DESC ROWS 1")
                          .arg(kasowalny))
                  .toString(),
              QStringLiteral("0.0000|1|Wyzerowanie licznika|jest"));
    EXPECT_EQ(stan(kasowalny), 0.0);
    // The reset row is now the last one, so the reading made before it can no longer be edited or
    // deleted.
    EXPECT_FALSE(static_cast<LogLwp &>(logika(kLwp)).CzyOstatniRekord(wczesniejszy));
    // Counting starts anew after the reset: the total is 2, not 7 + 2 = 9.
    odczyt(kasowalny, 2);
    EXPECT_EQ(stan(kasowalny), 2.0);
}

TEST_F(Liczniki, LicznikSystemowyIFormularzLicznika)
{
    const int maszyna = obiekt(QStringLiteral("FRM-1"));
    const int sys = systemowy(maszyna);
    const int zOdczytami = licznik(maszyna, "Z odczytami", 0);
    odczyt(zOdczytami, 1);
    const int bezOdczytow = licznik(maszyna, "Bez odczytow", 1);

    // A system meter is never deleted; the user hears why.
    EXPECT_EQ(logika(kLcz).UsunRekord(QString::number(sys), nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można usunąć rekordu systemowego!")});
    komunikaty.clear();
    EXPECT_EQ(systemowy(maszyna), sys);

    const struct
    {
        int licznik;
        bool jednostka;
        bool rodzaj;
    } przypadki[] = {{sys, false, false}, {zOdczytami, false, true}, {bezOdczytow, true, true}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.licznik);
        driver
            .then([&](QWidget *w) {
                EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA LICZNIKA · "));
                EXPECT_FALSE(wlaczona(w, "lciMaszyna"));
                EXPECT_EQ(wlaczona(w, "lciJm"), p.jednostka);
                EXPECT_EQ(wlaczona(w, "rgRodzaj"), p.rodzaj);
                if (p.licznik == sys)
                    obraz(w, "licznik_systemowy");
            })
            .press(QStringLiteral("btAnuluj"));
        // The form is closed with cancel, so the result is 0 and the meter stays as it was for the
        // next case.
        EXPECT_EQ(logika(kLcz).Edytuj(p.licznik, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(driver.pending(), 0);
    }

    // A new meter: kind open; no object refused; the chosen object and unit saved.
    komunikaty.clear();
    // The object is scripted now but picked only when a later step clicks the button of the object
    // field. The first confirmation therefore still runs without an object.
    wybierz(kMsz, {maszyna, {}});
    driver
        .then([](QWidget *w) {
            EXPECT_EQ(tytul(w), QStringLiteral(" · NOWY LICZNIK · "));
            EXPECT_TRUE(wlaczona(w, "rgRodzaj"));
            // The combo box sits inside the editor widget, so it is looked for among its children.
            // A failed assertion here leaves only this step, not the whole test.
            auto *jednostki = ModalDriver::find(w, QStringLiteral("cbFk_Lcz_Jm"))->findChild<QComboBox *>();
            ASSERT_NE(jednostki, nullptr);
            const int sztuka = jednostki->findText(QStringLiteral("SZTUKA"));
            jednostki->setCurrentIndex(sztuka);
            // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so
            // it is sent by hand; the label with the cost per unit is checked right after it.
            Q_EMIT jednostki->activated(sztuka);
            EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lclKosztJm"))->text(), QStringLiteral("PLN / SZTUKA"));
        })
        .then(wpisz(QStringLiteral("edKod"), QStringLiteral("Cykle prasy")))
        .then(zaznacz("Niekasowalny"))
        .press(QStringLiteral("btZatwierdz"))
        .then([](QWidget *w) {
            static_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(w, QStringLiteral("edFk_Lcz_Msz")))
                ->buttonClicked(0);
        })
        .then([](QWidget *w) { obraz(w, "licznik_nowy"); })
        .press(QStringLiteral("btZatwierdz"));
    const int nowy = logika(kLcz).Dodaj(nullptr, nullptr, nullptr);
    ASSERT_GT(nowy, 0);
    EXPECT_EQ(driver.pending(), 0);
    // The only message is the refusal of the first confirmation. The second one saves the same
    // form, so the name, kind and unit entered earlier have survived the refusal.
    EXPECT_EQ(komunikaty.texts(), QStringList({QStringLiteral("Nie wybrano urządzenia.")}));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_LCZ_MSZ || '|' || KOD || '|' || RODZAJ || '|' || SYSTEMOWY || '|' || "
                                     "FK_LCZ_JM FROM LICZNIKI WHERE ID = %1")
                          .arg(nowy))
                  .toString(),
              QStringLiteral("%1|Cykle prasy|1|0|1").arg(maszyna));
}

TEST_F(Liczniki, CzasPracyLiniiIKorektaOdczytow)
{
    TLog &log = logika(kLws);
    QString pole;
    // The quantity must be a number not below zero: an empty text, letters and -1 give -301 and
    // name the field at fault, while 0 is accepted.
    for (const auto &[ilosc, wynik] : {std::pair{"", -301}, {"abc", -301}, {"-1", -301}, {"0", 1}, {"90", 1}}) {
        SCOPED_TRACE(ilosc);
        TAppMapa w{{QStringLiteral("ILOSC"), QLatin1String(ilosc)}};
        pole.clear();
        if (wynik < 0)
            komunikaty.expect(QStringLiteral("Niepoprawna wartość licznika."));
        EXPECT_EQ(log.SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), wynik);
        EXPECT_EQ(pole, wynik < 0 ? QStringLiteral("ILOSC") : QString());
    }
    TAppMapa puste;
    // Here the map has no quantity at all and the check still passes, unlike the empty text above.
    EXPECT_EQ(log.SprawdzPoprawnosc(QStringLiteral("1"), &puste, pole, false, true), 1);

    wykonaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (911, 'L-CZAS')"));
    // Registered before the first entry, so that opening the correction window is counted instead
    // of building the real list.
    zarejestrujOkno(kLwp);
    komunikaty.clear();
    // Empty refused, then 0 saved with the box ticked: the correction window opens once.
    driver
        .then([](QWidget *w) {
            EXPECT_EQ(tytul(w), QStringLiteral(" · NOWY WPIS DO LICZNIKA· "));
            EXPECT_TRUE(w->findChild<QCheckBox *>(QStringLiteral("ckKorekta"))->isChecked());
        })
        .then(liczba("edIlosc", QString()))
        .press(QStringLiteral("btZatwierdz"))
        .then(liczba("edIlosc", QStringLiteral("0")))
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa linia{{QStringLiteral("FK_LWS_LNE"), QStringLiteral("911")}};
    const int wpis = log.Dodaj(nullptr, &linia, nullptr);
    ASSERT_GT(wpis, 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList({QStringLiteral("Niepoprawna wartość licznika.")}));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_LWS_LNE || '|' || ILOSC FROM LINIE_WPISY WHERE ID = %1").arg(wpis))
                  .toString(),
              QStringLiteral("911|0.0000"));
    // The parameters read below belong to the last opening, so the test stops here if the window
    // was not opened.
    ASSERT_EQ(otwarcia(kLwp), 1);
    const TAppMapa korekta = ostatnieParametry(kLwp);
    // The window is tied to the entry just saved: it gets the link field, the new ID as its value,
    // and the identifier of the calling logic, by which the list of readings knows it serves a
    // correction.
    EXPECT_EQ(korekta.at(QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_LWP_LWS"));
    EXPECT_EQ(korekta.at(QStringLiteral("_@FK_VALUE")), QString::number(wpis));
    EXPECT_EQ(korekta.at(QStringLiteral("_@MASTER_MI")), QString::number(kLws));
    EXPECT_EQ(korekta.at(QStringLiteral("_@TITLE")),
              QStringLiteral(" · KOREKTA ODCZYTÓW DLA OBIEKTÓW Z LINII PRODUKCYJNEJ · "));

    // The box cleared, a cancelled form and an edit open no window.
    driver.then(liczba("edIlosc", QStringLiteral("480")))
        .then([](QWidget *w) { w->findChild<QCheckBox *>(QStringLiteral("ckKorekta"))->setChecked(false); })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa linia2{{QStringLiteral("FK_LWS_LNE"), QStringLiteral("911")}};
    EXPECT_GT(log.Dodaj(nullptr, &linia2, nullptr), 0);
    // The form is cancelled straight away, so the result is 0 and no row is added for this
    // attempt.
    driver.press(QStringLiteral("btAnuluj"));
    TAppMapa linia3{{QStringLiteral("FK_LWS_LNE"), QStringLiteral("911")}};
    EXPECT_EQ(log.Dodaj(nullptr, &linia3, nullptr), 0);
    driver.then([](QWidget *w) { EXPECT_FALSE(wlaczona(w, "edFk_Lws_Lne")); })
        .then(liczba("edIlosc", QStringLiteral("15")))
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(log.Edytuj(wpis, nullptr, nullptr, nullptr), wpis);
    EXPECT_EQ(driver.pending(), 0);
    // The counter still stands at 1 from the first entry. The two rows are that entry, edited in
    // place from 0 to 15, and the one of 480.
    EXPECT_EQ(otwarcia(kLwp), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM LINIE_WPISY WHERE FK_LWS_LNE = 911")), 2);
}

// Runs the start-up calls in the order a list window goes through when opened, then loads the
// data. Visibility of columns and rows may be read only after the whole sequence. The constructor
// gets the address of this function's own copy of the parameters, which ends on return.
template <class T>
std::unique_ptr<T> lista(int identyfikator, TAppMapa params)
{
    auto f = std::make_unique<T>(identyfikator, identyfikator, &params, nullptr);
    f->Inicjalizuj();
    f->ChangeParams();
    f->AfterCreate();
    f->resize(900, 500);
    f->BeforeShow();
    f->OnShow();
    f->Refresh(0);
    return f;
}

// Column names in the grid carry the tvMain prefix before the field name. The values are sorted,
// so the comparison does not depend on the order of rows in the list.
QStringList kolumna(const TxfmListaBazowa &f, const char *pole)
{
    QStringList k;
    for (int r = 0; r < f.tvMain->rowCount(); ++r)
        k << f.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(pole)).toString();
    k.sort();
    return k;
}

// A column that does not exist has a negative index and reads as not visible, so only a true
// result proves that the column is there.
bool widoczna(const TxfmListaBazowa &f, const char *pole)
{
    const int k = f.tvMain->columnIndex(QStringLiteral("tvMain") + QLatin1String(pole));
    return k >= 0 && f.tvMain->column(k).visible;
}

TEST_F(Liczniki, ListyLicznikowIOdczytow)
{
    const int maszyna = obiekt(QStringLiteral("LST-1"));
    const int l = licznik(maszyna, "Przebieg", 0);
    odczyt(l, 4);
    const auto obiektu = lista<TfmLczLst>(kLcz, {{QStringLiteral("FK_LCZ_MSZ"), QString::number(maszyna)}});
    // "Czas pracy" is the system meter the object got on creation; only "Przebieg" was added by
    // this test.
    EXPECT_EQ(kolumna(*obiektu, "KOD"), QStringList({QStringLiteral("Czas pracy"), QStringLiteral("Przebieg")}));
    EXPECT_EQ(AppLog::vynValue(obiektu->Params, QStringLiteral("_@TITLE")), QStringLiteral(" · LICZNIKI · "));
    EXPECT_FALSE(widoczna(*obiektu, "ID"));
    EXPECT_TRUE(widoczna(*obiektu, "STAN"));
    obraz(obiektu.get(), "liczniki");
    // A key of 0 does not narrow the list to one object, so meters of other objects appear and the
    // row count must be strictly greater.
    const auto wszystkie = lista<TfmLczLst>(kLcz, {{QStringLiteral("FK_LCZ_MSZ"), QStringLiteral("0")}});
    EXPECT_GT(wszystkie->tvMain->rowCount(), obiektu->tvMain->rowCount());

    // No current row: the reset does nothing, not even ask.
    const auto pusta = lista<TfmLczLst>(kLcz, {{QStringLiteral("FK_LCZ_MSZ"), QStringLiteral("999999")}});
    ASSERT_EQ(pusta->tvMain->rowCount(), 0);
    // The real button is clicked, so the guard in the window is tested and not only the reset
    // action. The rights allow a reset here, so silence comes from the lack of a row.
    pusta->sbZerujLicznik->click();
    EXPECT_EQ(komunikaty.count(), 0);

    // The readings show their object only in a line's correction window.
    for (const auto &[master, obiekty] : {std::pair{QString(), false}, {QString::number(kLws), true}}) {
        const auto odczyty = lista<TfmLwpLst>(kLwp,
                                              {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_LWP_LCZ")},
                                               {QStringLiteral("_@FK_VALUE"), QString::number(l)},
                                               {QStringLiteral("_@MASTER_MI"), master}});
        EXPECT_EQ(widoczna(*odczyty, "MSZ_KOD"), obiekty);
        EXPECT_TRUE(widoczna(*odczyty, "STAN_BIEZACY"));
        EXPECT_EQ(kolumna(*odczyty, "LCZ_KOD"), QStringList({QStringLiteral("Przebieg")}));
        if (obiekty)
            obraz(odczyty.get(), "odczyty_korekta");
    }
}

}   // namespace
