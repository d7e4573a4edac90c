// SPDX-License-Identifier: GPL-3.0-or-later
// Plan generation from the period dialog, the plan list and its edit form, the notification list
// and the to-do tree, driven offscreen through their controls as the registration stores them;
// the order forms they open are scripted stand-ins.

#include "Convert.h"
#include "EditorTypes.h"
#include "GridBandedTableView.h"
#include "GridCardView.h"
#include "GridTableView.h"
#include "ImageList.h"
#include "PlanTestSupport.h"
#include "SrwTestSupport.h"
#include "ufmDplLst.h"
#include "ufmMszDoZrobieniaTree.h"
#include "ufmPwdLst.h"
#include "TreeList.h"
#include "uAppRepozytoria.h"
#include "uTarvoIF.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uxfrDialog.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include "Screenshots.h"

namespace {

using namespace srw_test;
using plan_test::dzialanie;
using plan_test::powiaz;
using vyn::rtl::MessageAnswer;

// Where the pictures of the windows go when TARVO_SCREENSHOTS names a folder.
void obraz(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

// Runs the registered plan function with empty parameters and hands back its number. The tests
// below get 0 for a cancelled dialog or progress window, -2041 for "Nie" at the zero-time question
// and 1 for a written plan. The dialog opens inside this call, so the driver's steps and the
// message answers must be queued before it.
int planuj()
{
    TvynParametry p;
    return IF->F(QStringLiteral("Dpl_Planuj"), &p).toInt();
}

// Goes through the program's own date conversion, so the expected texts keep the same format as
// the forms' texts.
QString tekstDaty(const QDate &d)
{
    return vyn::rtl::DateToStr(d);
}

// A driver step that sets a date editor of the dialog.
ModalDriver::Step ustawDate(const char *nazwa, const QDate &d)
{
    // The step runs later, inside the dialog, so the date is captured by value. The name is
    // captured as a bare pointer, which is fine for the string literals passed here but would
    // dangle for a temporary string's data. ASSERT_NE returns from this lambda only, so the steps
    // queued after it still run.
    return [nazwa, d](QWidget *okno) {
        auto *edytor = qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QLatin1String(nazwa)));
        ASSERT_NE(edytor, nullptr) << nazwa;
        edytor->setValue(d);
    };
}

QString dataEdytora(QWidget *okno, const char *nazwa)
{
    // A missing editor gives an empty text, so the caller's comparison fails with a readable
    // difference and nothing is read through a null pointer.
    auto *edytor = qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QLatin1String(nazwa)));
    return edytor ? tekstDaty(edytor->value().toDate()) : QString();
}

// Builds a list form of class T, which must accept the identifier twice, a parameter map and a
// parent. The map is this function's own copy, so whatever the form writes into it does not reach
// the caller. The form has no parent; the returned unique_ptr owns it.
template <class T>
std::unique_ptr<T> lista(int identyfikator, TAppMapa params = {})
{
    auto f = std::make_unique<T>(identyfikator, identyfikator, &params, nullptr);
    // The form's life cycle is stepped through by hand, in this order: initialise, take the
    // parameters, finish creation, size, the two show hooks, then the load of the rows. The size
    // is fixed before the hooks so that layout and pictures do not depend on the screen.
    f->Inicjalizuj();
    f->ChangeParams();
    f->AfterCreate();
    f->resize(1000, 500);
    f->BeforeShow();
    f->OnShow();
    f->Refresh(0);
    return f;
}

// The texts of a column of the list's rows, in the grid's order.
QStringList kolumna(const TxfmListaBazowa &f, const char *pole)
{
    // Grid columns are named after the view plus the field, so "DZL_KOD" is read from the column
    // "tvMainDZL_KOD". Rows that hold no data are skipped and do not add texts to the result.
    QStringList k;
    for (int r = 0; r < f.tvMain->rowCount(); ++r)
        if (f.tvMain->isDataRow(r))
            k << f.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(pole)).toString();
    return k;
}

// Selects the rows whose ID is in the list (only those).
void zaznacz(TxfmListaBazowa &f, const QList<int> &klucze)
{
    // Selection adds up row by row, so the old one has to be cleared first. A key that is not in
    // the grid is passed over silently: refresh the list before selecting newly made records.
    f.tvMain->clearSelection();
    for (int r = 0; r < f.tvMain->rowCount(); ++r)
        if (klucze.contains(f.tvMain->value(r, QStringLiteral("tvMainID")).toInt()))
            f.tvMain->selectRow(r, true);
}

// The program's messages of the procedures' results, which have no text for -2041.
class PlanEkrany : public Zlecenia
{
protected:
    // The function is static, so it hides the base fixture's version and does not override it.
    // Without the explicit call below, the setup of Zlecenia would not run for this suite.
    static void SetUpTestSuite()
    {
        Zlecenia::SetUpTestSuite();
        IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                        &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    }
};

}   // namespace

// Presses "Anuluj" of the plan's progress window on its first show, after the step has looked at it.
class AnulujPostep : public QObject
{
public:
    // The progress window is created inside the planning call, so there is no object to watch
    // beforehand. The filter therefore sits on the application, sees the events of every widget
    // and picks the window by its object name. The object must live for the whole planning call.
    explicit AnulujPostep(std::function<void(QWidget *)> krok) : m_krok(std::move(krok))
    {
        qApp->installEventFilter(this);
    }
    // The filter comes off in the destructor body, while m_krok still exists, so no later event
    // reaches a partly destroyed object.
    ~AnulujPostep() override { qApp->removeEventFilter(this); }
    bool nacisniety() const { return m_nacisniety; }

    // Reacts to the first Show event of the widget named "frPostepPlanu" and lets everything else
    // through. It returns false even then, so the window still handles its own Show event.
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        auto *okno = qobject_cast<QWidget *>(obiekt);
        if (m_nacisniety || zdarzenie->type() != QEvent::Show || !okno || okno->objectName() != u"frPostepPlanu")
            return false;
        // The flag is set before the step and the click because both can cause further events,
        // which come back into this filter. Set later, it would let a nested Show run the step a
        // second time.
        m_nacisniety = true;
        // The step comes before the click, since the window may close once cancelled and could
        // then be neither read nor pictured.
        m_krok(okno);
        if (auto *b = okno->findChild<QPushButton *>(QStringLiteral("btAnuluj")))
            b->click();
        return false;
    }

private:
    std::function<void(QWidget *)> m_krok;
    bool m_nacisniety = false;
};

// Three activities cover three ways of planning: monthly from a start date, by meter state and
// weekly with zero time. The dialog is then cancelled, given a wrong period, stopped at the
// question and finally confirmed twice, with the table read after each outcome that could have
// written to it.
TEST_F(PlanEkrany, PlanningRunsThePeriodDialogAsksAboutZeroTimesAndWritesThePlan)
{
    const QDate dzis = QDate::currentDate();
    const int obiekt = logika_test::obiekt(QStringLiteral("EKR-PLAN"));
    // The 15th exists in every month, so adding months never shortens the day. With today at 31
    // March 2024, addMonths(-1) gives 29 February and the start becomes 15 February.
    const QDate start(dzis.addMonths(-1).year(), dzis.addMonths(-1).month(), 15);
    const int miesieczne =
        dzialanie({.kod = QStringLiteral("EKR-MIES"), .godziny = 2, .coIleOkresow = 1, .start = start});
    // No hours are given here, and the expected row below has 60 minutes, so the helper's default
    // is one hour; the monthly activity's 2 hours become 120.
    const int licznikowe = dzialanie({.kod = QStringLiteral("EKR-LCZ"), .coIleJednostek = 6000});
    const int zerowe =
        dzialanie({.kod = QStringLiteral("EKR-ZERO"), .godziny = 0, .coIleOkresow = 1, .jednostka = 2, .start = dzis});
    for (const int d : {miesieczne, licznikowe, zerowe})
        powiaz(obiekt, d);
    const int licznik = plan_test::licznikSystemowy(obiekt);
    plan_test::odczyt(licznik, 0, dzis.addDays(-50));
    plan_test::odczyt(licznik, 5000, dzis);   // 100 a day: 6000 in ten days
    // Each plan row becomes one text, "activity|date|minutes", sorted by activity ID and then by
    // date. The expected list is built in the same order, which relies on the activities getting
    // rising IDs as they are created: monthly, meter, zero-time.
    const auto wiersze = [obiekt] {
        return plan_test::wiersze(
            QStringLiteral("SELECT FK_DPL_DZL || '|' || DATA_PLANOWANA || '|' || CZAS_PLANOWANY "
                           "FROM DZIALANIA_PLAN WHERE FK_DPL_MSZ = %1 ORDER BY FK_DPL_DZL, DATA_PLANOWANA")
                .arg(obiekt));
    };
    const QString pytanie =
        QStringLiteral("Jedna lub więcej czynności ma zdefiniowany zerowy planowany czas wykonania. "
                       "Czy mimo to kontynuować?");

    // Cancelled: nothing runs. The defaults are today and today + 30 days.
    QString od, do_;
    driver.then([&](QWidget *okno) {
        od = dataEdytora(okno, "dtOd");
        do_ = dataEdytora(okno, "dtDo");
        obraz(okno, "plan_okres");
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(planuj(), 0);
    EXPECT_EQ(od, tekstDaty(dzis));
    EXPECT_EQ(do_, tekstDaty(dzis.addDays(30)));
    EXPECT_TRUE(wiersze().isEmpty());
    // No message at all: the zero-time question belongs to the confirmed dialog, not to its
    // opening or cancelling.
    EXPECT_EQ(komunikaty.count(), 0);

    // A start after the end is refused and the dialog stays.
    bool otwarty = false;
    // The end keeps its default of today + 30 days, so today + 31 is the earliest start that must
    // be refused.
    driver.then(ustawDate("dtOd", dzis.addDays(31))).press(QStringLiteral("btZatwierdz"));
    // The flag starts as false and is set only if a dialog is still there to run this step, so it
    // proves that the refusal did not close it. The second press then ends the dialog, without
    // which planuj() would not return.
    driver.then([&](QWidget *okno) { otwarty = okno->isVisible(); }).press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(planuj(), 0);
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Data początkowa nie może być późniejsza od końcowej!")});

    // "Nie" at the zero-time question: no plan.
    komunikaty.clear();
    // The answer is queued ahead because the question is asked while planuj() is still running.
    komunikaty.answer(MessageAnswer::No);
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(planuj(), -2041);
    // The question stands alone in the list: the result -2041 adds no message of its own, even
    // with the error-text function registered.
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    EXPECT_TRUE(wiersze().isEmpty());

    // "Tak": the 15th of each month of the period, the forecast day of the meter and the weekly
    // zero-time days; a second run leaves the same rows.
    QStringList oczekiwane;
    // The walk starts last month and keeps only days from today on. With today at 31 March 2024
    // the period ends on 30 April: 15 February and 15 March are dropped and 15 April stays.
    for (QDate d = start; d <= dzis.addDays(30); d = d.addMonths(1))
        if (d >= dzis)
            oczekiwane << QStringLiteral("%1|%2|120").arg(miesieczne).arg(d.toString(Qt::ISODate));
    oczekiwane << QStringLiteral("%1|%2|60").arg(licznikowe).arg(dzis.addDays(10).toString(Qt::ISODate));
    // Days 0, 7, 14, 21 and 28 fall within the 30 days, so the weekly activity gives five rows.
    for (QDate d = dzis; d <= dzis.addDays(30); d = d.addDays(7))
        oczekiwane << QStringLiteral("%1|%2|0").arg(zerowe).arg(d.toString(Qt::ISODate));
    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        komunikaty.clear();
        komunikaty.answer(MessageAnswer::Yes);
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(planuj(), 1);
        EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
        EXPECT_EQ(wiersze(), oczekiwane) << "run " << przebieg;
    }
    // Counts the object's schedule entries that have no order yet. After two runs there is still
    // one for each plan row, so the repeated run does not double the schedule either.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1 AND FK_SDZ_SRW IS NULL")
                      .arg(obiekt)),
              oczekiwane.size());
    // Planning covers the objects of other tests too. Left active, this activity would raise the
    // zero-time question in later tests, which queue no answer for it.
    logika_test::wykonaj(QStringLiteral("UPDATE DZIALANIA SET NIEAKTYWNE = 1 WHERE ID = %1").arg(zerowe));
    EXPECT_EQ(driver.pending(), 0);
}

// The procedure's own dates for the whole period serve as the pattern. The same period is then
// planned through the dialog, first cancelled and then run to the end, and the rows of the plan
// are compared with that pattern.
TEST_F(PlanEkrany, ALongPeriodIsGeneratedInPartsUnderAProgressWindowAndCancelKeepsNothing)
{
    const QDate dzis = QDate::currentDate();
    const QDate koniec = dzis.addDays(400);
    const int obiekt = logika_test::obiekt(QStringLiteral("EKR-POSTEP"));
    const int co3 =
        dzialanie({.kod = QStringLiteral("EKR-3DNI"), .godziny = 1, .coIleOkresow = 3, .jednostka = 1, .start = dzis});
    const int licznikowe = dzialanie({.kod = QStringLiteral("EKR-POSTEP-LCZ"), .coIleJednostek = 3000});
    powiaz(obiekt, co3);
    powiaz(obiekt, licznikowe);
    const int licznik = plan_test::licznikSystemowy(obiekt);
    plan_test::odczyt(licznik, 0, dzis.addDays(-50));
    plan_test::odczyt(licznik, 5000, dzis);   // 100 a day: a threshold every 30 days
    const auto wiersze = [obiekt] {
        return plan_test::wiersze(QStringLiteral("SELECT FK_DPL_DZL || '|' || DATA_PLANOWANA FROM DZIALANIA_PLAN "
                                                 "WHERE FK_DPL_MSZ = %1 ORDER BY FK_DPL_DZL, DATA_PLANOWANA")
                                      .arg(obiekt));
    };
    const auto harmonogram = [obiekt] {
        return ile(
            QStringLiteral("SELECT COUNT(*) FROM V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1 AND FK_SDZ_SRW IS NULL")
                .arg(obiekt));
    };
    // The days the procedure plans for the whole period at once.
    const QStringList oczekiwane = plan_test::wiersze(
        QStringLiteral(
            "SELECT PO_DZL_ID || '|' || PO_DATA FROM P_DPL_TERMINY(DATE '%1', DATE '%2') WHERE PO_MSZ_ID = %3 "
            "ORDER BY PO_DZL_ID, PO_DATA")
            .arg(dzis.toString(Qt::ISODate), koniec.toString(Qt::ISODate))
            .arg(obiekt));
    // Guards against a pattern too small to prove anything. Every third day over 400 days gives
    // days 0, 3, ... 399, which is 134 rows before the meter activity adds its own.
    ASSERT_GT(oczekiwane.size(), 130);
    // The run plans the other tests' objects too: their rows of this test go at its end.
    const int planPrzed = ile(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DZIALANIA_PLAN"));
    // The highest IDs before the run mark where its rows begin. COALESCE turns the NULL of an
    // empty table into 0, so the deletion by "ID >" still covers all the new rows.
    const int harmonogramPrzed = ile(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM SERWIS_DZIALANIA"));

    // "Anuluj" in the progress window as it first shows (not on the driver's timer, which the
    // generation may outrun): no part is kept.
    QString etykieta;
    // Only the end date is changed; the start keeps its default of today, which matches the period
    // given to the procedure above.
    driver.then(ustawDate("dtDo", koniec)).press(QStringLiteral("btZatwierdz"));
    {
        // The inner block limits the life of the filter to this one run. If it were still
        // installed, it could also cancel the full run below.
        AnulujPostep anuluj([&](QWidget *okno) {
            // Without a label the text stays empty, and the check of its beginning fails below.
            if (auto *l = okno->findChild<QLabel *>())
                etykieta = l->text();
            obraz(okno, "plan_postep");
        });
        EXPECT_EQ(planuj(), 0);
        EXPECT_TRUE(anuluj.nacisniety());
    }
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(etykieta.startsWith(QStringLiteral("Generowanie planu czynności za okres od ")))
        << etykieta.toStdString();
    // Both tables are checked, because a part already generated could leave rows in the plan or in
    // the schedule.
    EXPECT_TRUE(wiersze().isEmpty());
    EXPECT_EQ(harmonogram(), 0);

    // Run to the end, the parts together plan what one run over the period plans.
    driver.clear();
    driver.then(ustawDate("dtDo", koniec)).press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(planuj(), 1);
    EXPECT_EQ(wiersze(), oczekiwane);
    EXPECT_EQ(harmonogram(), oczekiwane.size());
    // Unlinking the object keeps later tests from planning its hundreds of days again. The two
    // deletions then remove what the run made for all objects, not just for this one.
    logika_test::wykonaj(QStringLiteral("DELETE FROM MASZYNY_DZIALANIA WHERE FK_MDZ_MSZ = %1").arg(obiekt));
    logika_test::wykonaj(QStringLiteral("DELETE FROM DZIALANIA_PLAN WHERE ID > %1").arg(planPrzed));
    logika_test::wykonaj(QStringLiteral("DELETE FROM SERWIS_DZIALANIA WHERE ID > %1").arg(harmonogramPrzed));
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(PlanEkrany, ThePlanListOffersNoAddOrCloneAndRefreshesAfterPlanning)
{
    const QDate dzis = QDate::currentDate();
    const int obiekt = logika_test::obiekt(QStringLiteral("EKR-DPL"));
    const int co7 =
        dzialanie({.kod = QStringLiteral("EKR-TYG"), .godziny = 3, .coIleOkresow = 1, .jednostka = 2, .start = dzis});
    powiaz(obiekt, co7);

    // A "_@TITLE" entry in the parameters replaces the list's default title, which the next list,
    // made without it, shows.
    EXPECT_EQ(lista<TfmDplLst>(IDX("MI_DPL"), {{QStringLiteral("_@TITLE"), QStringLiteral(" MÓJ PLAN ")}})->getTitle(),
              QStringLiteral(" MÓJ PLAN "));
    auto f = lista<TfmDplLst>(IDX("MI_DPL"));
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · CZYNNOŚCI ZAPLANOWANE · "));
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false for
    // every button of a form that is not on the screen, so it could not tell them apart.
    EXPECT_TRUE(f->sbDodaj->isHidden());
    EXPECT_TRUE(f->sbKlonuj->isHidden());
    EXPECT_FALSE(f->sbEdytuj->isHidden());
    EXPECT_FALSE(f->sbWykonaj->isHidden());
    EXPECT_EQ(f->sbWykonaj->text(), QStringLiteral("Wykonaj"));
    EXPECT_EQ(f->sbWykonaj->toolTip(), QStringLiteral("Planuj"));
    // The methods are called directly as well, since hiding the buttons alone would not show that
    // adding and cloning do nothing.
    EXPECT_EQ(f->DodajRekord(nullptr, nullptr), 0);
    EXPECT_EQ(f->KlonujRekord(nullptr, nullptr), 0);
    EXPECT_FALSE(kolumna(*f, "DZL_KOD").contains(QStringLiteral("EKR-TYG")));

    // Cancelled, the list still refreshes; planned, it shows the period's rows.
    logika_test::wykonaj(
        QStringLiteral("INSERT INTO DZIALANIA_PLAN (ID, FK_DPL_MSZ, FK_DPL_DZL, DATA_PLANOWANA, CZAS_PLANOWANY) "
                       "VALUES (NEXT VALUE FOR G_DPL_ID, %1, %2, DATE '2020-01-01', 5)")
            .arg(obiekt)
            .arg(co7));
    // The row dated 2020 was inserted behind the list's back. It can appear after a cancelled
    // dialog only if the button refreshes the list whatever the outcome of the planning.
    driver.press(QStringLiteral("btAnuluj"));
    f->sbWykonaj->click();
    EXPECT_EQ(kolumna(*f, "DZL_KOD").count(QStringLiteral("EKR-TYG")), 1);
    driver.press(QStringLiteral("btZatwierdz"));
    f->sbWykonaj->click();
    // Six is the 2020 row plus the weekly days 0, 7, 14, 21 and 28 of the default period. It also
    // shows that planning leaves the past row in place.
    EXPECT_EQ(kolumna(*f, "DZL_KOD").count(QStringLiteral("EKR-TYG")), 6);
    obraz(f.get(), "plan_lista");
    EXPECT_EQ(driver.pending(), 0);

    // The edit form: its title by mode, the planned day and time saved.
    const int wiersz =
        ile(QStringLiteral("SELECT MIN(ID) FROM DZIALANIA_PLAN WHERE FK_DPL_MSZ = %1 AND DATA_PLANOWANA = CURRENT_DATE")
                .arg(obiekt));
    QStringList tytuly;
    // The cast is not checked at run time, so this step may be queued only where the window on top
    // is an edit form derived from TxfrEdycja.
    const auto tytul = [&](QWidget *okno) { tytuly << static_cast<TxfrEdycja *>(okno)->stxTytul->text(); };
    driver.then(tytul).press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    // The registered edit function is called as the lists would reach it: false with the key "0"
    // opens the form for a new record, true with an ID opens that record. The title collected by
    // the step tells the two modes apart.
    AppIF->Edits.Val(IDX("MI_DPL"))(IDX("MI_DPL"), false, QStringLiteral("0"), &params, nullptr, nullptr);
    driver.then(tytul)
        .then(ustawDate("deDataPlanowana", dzis.addDays(1)))
        .then(logika_test::wpisz(QStringLiteral("edCzasPlanowany"), QStringLiteral("45")));
    driver.then([](QWidget *okno) { obraz(okno, "plan_edycja"); }).press(QStringLiteral("btZatwierdz"));
    // On saving, the function returns the ID of the edited record.
    EXPECT_EQ(AppIF->Edits.Val(IDX("MI_DPL"))(IDX("MI_DPL"), true, QString::number(wiersz), &params, nullptr, nullptr),
              wiersz);
    EXPECT_EQ(tytuly,
              (QStringList{QStringLiteral(" · NOWA ZAPLANOWANA CZYNNOŚĆ · "),
                           QStringLiteral(" · EDYCJA ZAPLANOWANEJ CZYNNOŚCI · ")}));
    // The activity is read back along with the two changed fields, to show that the form saves
    // them without touching the link.
    EXPECT_EQ(
        wartosc(
            QStringLiteral(
                "SELECT DATA_PLANOWANA || '|' || CZAS_PLANOWANY || '|' || FK_DPL_DZL FROM DZIALANIA_PLAN WHERE ID = %1")
                .arg(wiersz))
            .toString(),
        QStringLiteral("%1|45|%2").arg(dzis.addDays(1).toString(Qt::ISODate)).arg(co7));
    EXPECT_EQ(driver.pending(), 0);
}

// Generates notifications for two objects and then makes an order from the selected ones, checking
// that a selection across objects is refused before any form opens.
TEST_F(PlanEkrany, TheNotificationListGeneratesAndMakesOrdersOfOneObject)
{
    const QDate dzis = QDate::currentDate();
    const int linia = srw_test::linia(QStringLiteral("EKR-L1"));
    const int a = obiektNaLinii(QStringLiteral("EKR-PWD-A"), linia);
    const int b = logika_test::obiekt(QStringLiteral("EKR-PWD-B"));
    // The weekly activity started two days ago, so its first day has already come for both
    // objects.
    const int co7 =
        dzialanie({.kod = QStringLiteral("EKR-PWD"), .coIleOkresow = 1, .jednostka = 2, .start = dzis.addDays(-2)});
    const int lcz = dzialanie({.kod = QStringLiteral("EKR-PWD-LCZ"), .coIleJednostek = 600});
    for (const int o : {a, b})
        powiaz(o, co7);
    // Only the first object gets the meter activity. The second therefore has a single
    // notification, and the query for its ID below needs no activity condition.
    powiaz(a, lcz);
    plan_test::odczyt(plan_test::licznikSystemowy(a), 650, dzis);
    // Status 0 is an open notification. The count is narrowed to the two objects so that
    // notifications of other tests' objects do not disturb it.
    const auto otwarte = [&] {
        return ile(QStringLiteral("SELECT COUNT(*) FROM POWIADOMIENIA WHERE STATUS = 0 AND FK_PWD_MSZ IN (%1, %2)")
                       .arg(a)
                       .arg(b));
    };

    auto f = lista<TfmPwdLst>(IDX("MI_PWD"));
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · POWIADOMIENIA · "));
    for (QToolButton *ukryty : {f->sbDodaj, f->sbEdytuj, f->sbKlonuj})
        EXPECT_TRUE(ukryty->isHidden());
    EXPECT_FALSE(f->sbUsun->isHidden());
    EXPECT_EQ(f->sbGeneruj->toolTip(), QStringLiteral("Generuj powiadomienia"));
    EXPECT_EQ(f->sbZlecenie->toolTip(), QStringLiteral("Utwórz zlecenie"));

    f->sbGeneruj->click();
    // Three: the weekly activity on each of the two objects, plus the meter activity on the first,
    // whose reading of 650 has passed 600.
    EXPECT_EQ(otwarte(), 3);
    f->sbGeneruj->click();
    EXPECT_EQ(otwarte(), 3) << "a second run adds nothing";
    EXPECT_EQ(kolumna(*f, "MSZ_KOD").count(QStringLiteral("EKR-PWD-A")), 2);
    const int okresowyA =
        ile(QStringLiteral("SELECT ID FROM POWIADOMIENIA WHERE FK_PWD_MSZ = %1 AND FK_PWD_DZL = %2").arg(a).arg(co7));
    const int licznikowyA =
        ile(QStringLiteral("SELECT ID FROM POWIADOMIENIA WHERE FK_PWD_MSZ = %1 AND FK_PWD_DZL = %2").arg(a).arg(lcz));
    const int okresowyB = ile(QStringLiteral("SELECT ID FROM POWIADOMIENIA WHERE FK_PWD_MSZ = %1").arg(b));
    // The stored meter state is the threshold of 600, not the reading of 650. The cast to INTEGER
    // takes the decimals off, so the text does not depend on the column's scale.
    EXPECT_EQ(
        wartosc(QStringLiteral(
                    "SELECT LNE_KOD || '|' || CAST(STAN_LICZNIKA AS INTEGER) || '|' || RODZAJ FROM V_POWIADOMIENIA "
                    "WHERE ID = %1")
                    .arg(licznikowyA))
            .toString(),
        QStringLiteral("EKR-L1|600|1"));
    obraz(f.get(), "powiadomienia_lista");

    // Two objects: refused, nothing closed; one object: one order, its notifications closed.
    zaznacz(*f, {okresowyA, okresowyB});
    formularz([](int id, TAppMapa *) { return id; });
    EXPECT_LT(f->sbZlecenieClick(), 0);
    EXPECT_EQ(komunikaty.lastText(),
              tekst("Nie można wygenerować zlecenia. Wybrane powiadomienia dotyczą więcej niż jednego obiektu "
                    "lub typu czynności."));
    EXPECT_EQ(otwarte(), 3);
    // The list of opened forms is empty, so the selection is checked before the order form and not
    // after it.
    EXPECT_TRUE(atrapy().formularze.empty());

    zaznacz(*f, {okresowyA});
    const int zlecenie = f->sbZlecenieClick();
    ASSERT_GT(zlecenie, 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_SRW_MSZ FROM SERWIS WHERE ID = %1").arg(zlecenie)), a);
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM POWIADOMIENIA WHERE ID = %1").arg(okresowyA)), 1);
    // One of the three is closed. The meter notification of the same object stays open because it
    // was not selected.
    EXPECT_EQ(otwarte(), 2);
}

namespace {

// A stand-in of the main window's failure panel refresh: counts its runs.
class OdswiezAwarie : public TvynAction
{
public:
    OdswiezAwarie() : TvynAction(QStringLiteral("REFRESH_AWARIE")) {}
    // The counter is static and shared by every instance, so it can be read without holding the
    // registered action. It is never reset: compare it with a value taken beforehand.
    static int &uruchomienia()
    {
        static int n = 0;
        return n;
    }
    QVariant Action(TvynParametry *) override
    {
        ++uruchomienia();
        return 1;
    }
};

// Makes the tree form in the manner of lista, but without an explicit refresh: its nodes are
// already there after BeforeShow(), as the first check of the tree test expects.
std::unique_ptr<TfmMszDoZrobieniaTree> drzewo()
{
    auto f = std::make_unique<TfmMszDoZrobieniaTree>(TvynMap<QString>(), TvynMap<QObject *>(), nullptr);
    f->Inicjalizuj();
    f->AfterCreate();
    f->resize(900, 600);
    f->BeforeShow();
    return f;
}

vyn::widgets::TreeListNode *rejestr(const TfmMszDoZrobieniaTree &f, int numer)
{
    return f.EwidencjaNodeById(numer);
}

// The texts of the register's record nodes that contain the fragment.
QStringList wezly(const TfmMszDoZrobieniaTree &f, int numer, const QString &fragment)
{
    // Looks only at the direct children of the register and at the first column. A missing
    // register gives an empty list, since the loop tests the pointer before using it.
    QStringList t;
    vyn::widgets::TreeListNode *r = rejestr(f, numer);
    for (int i = 0; r && i < r->childCount(); ++i) {
        const QString tekst = f.treeMain->displayText(r->child(i), 0);
        if (tekst.contains(fragment))
            t << tekst;
    }
    return t;
}

// Finds a record's node by the ID stored in it. The register number is needed too, because orders,
// reports and notifications are kept in separate tables and may share an ID. Look the node up
// again after anything that may rebuild the tree, and do not keep the pointer.
vyn::widgets::TreeListNode *wezel(const TfmMszDoZrobieniaTree &f, int numer, int id)
{
    vyn::widgets::TreeListNode *r = rejestr(f, numer);
    for (int i = 0; r && i < r->childCount(); ++i) {
        int ew = 0;
        int rec = 0;
        TxfmTreeListaBazowa::GetNodeInfo(r->child(i), ew, rec);
        if (rec == id)
            return r->child(i);
    }
    return nullptr;
}

// Chooses the option by its visible text and clicks it, so the button's signals reach the form as
// they would from a user. The text is read as UTF-8 because some options have Polish letters. An
// unknown option is reported as a failure, and the test goes on.
void filtr(TfmMszDoZrobieniaTree &f, const char *opcja)
{
    for (QRadioButton *b : f.rgFiltr->findChildren<QRadioButton *>())
        if (b->text() == QString::fromUtf8(opcja))
            return b->click();
    ADD_FAILURE() << "no option " << opcja;
}

// Runs the named action of the popup made for the focused node.
void akcja(TfmMszDoZrobieniaTree &f, const char *nazwa)
{
    // The popup is built anew from the focused node, so callers must set the focus first. Actions
    // in it are named with a leading underscore: "EA_WYKONAJ" is found as "_EA_WYKONAJ". The
    // function returns right after the trigger, as the action may replace the menu being walked.
    f.GenActionsPopup(f.treeMain->focusedNode());
    for (QAction *a : f.pmMain->actions())
        if (a->objectName() == u'_' + QLatin1String(nazwa))
            return a->trigger();
    ADD_FAILURE() << "no action " << nazwa;
}

}   // namespace

TEST_F(PlanEkrany, TheToDoTreeShowsWhatIsDueByTheServersDateAndRunsItsActions)
{
    // The day comes from the plan helper rather than from the local clock, so that the orders'
    // dates agree with the day by which the tree filters.
    const QDate dzis = plan_test::dzis();
    const int maszyna = logika_test::obiekt(QStringLiteral("EKR-TREE"));
    // Makes an SQL date literal, such as DATE '2024-03-05', which the order helper puts into its
    // statement.
    const auto data = [](const QDate &d) { return QStringLiteral("DATE '%1'").arg(d.toString(Qt::ISODate)); };
    const int dzisiejsza = srw_test::zlecenie(maszyna, 0, 0, data(dzis));
    const int jutrzejsza = srw_test::zlecenie(maszyna, 0, 0, data(dzis.addDays(1)));
    const int wczorajsza = srw_test::zlecenie(maszyna, 0, 1, data(dzis.addDays(-1)));
    // Status 2 is the finished order. It is missing from the expected orders of every filter
    // below, even though its date is today.
    const int wykonana = srw_test::zlecenie(maszyna, 0, 2, data(dzis));
    const int czynnosc = srw_test::dzialanie(QStringLiteral("EKR-TREE-DZL"), 1);
    QList<int> powiadomienia;
    for (int i = 0; i < 3; ++i)
        powiadomienia << srw_test::powiadomienie(czynnosc, maszyna);
    // Only the first of the three notifications gets a meter state, so the later search for "Stan
    // licznika" must find exactly one text.
    logika_test::wykonaj(QStringLiteral("UPDATE POWIADOMIENIA SET STAN_LICZNIKA = 6000, RODZAJ = 1 WHERE ID = %1")
                             .arg(powiadomienia[0]));
    const int pracownik = logika_test::pracownik(QStringLiteral("EKR-PRC"));
    const int zgloszenie = srw_test::zgloszenie({.obiekt = maszyna, .pracownik = pracownik});
    logika_test::wykonaj(
        QStringLiteral("UPDATE SERWIS_ZGLOSZENIA SET DATA = CURRENT_TIMESTAMP WHERE ID = %1").arg(zgloszenie));
    const QString numer = wartosc(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = %1").arg(dzisiejsza)).toString();

    auto f = drzewo();
    ASSERT_EQ(f->treeMain->topLevelCount(), 6);
    QStringList tytuly;
    // Registers are fetched by number, not by position. Number 1 is the repairs, 5 the failure
    // reports and 6 the notifications, and the same numbers are passed to wezly and wezel below.
    for (int i = 0; i < 6; ++i)
        tytuly << f->EwidencjaById(std::array{5, 1, 2, 3, 4, 6}[std::size_t(i)])->Caption;
    EXPECT_EQ(tytuly,
              (QStringList{"ZGŁOSZENIA AWARII", "NAPRAWY", "PRZEGLĄDY", "REMONTY", "KONSERWACJE", "POWIADOMIENIA"}));
    // Every register has its picture.
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(obrazki->iconName(f->treeMain->topLevelNode(i)->imageIndex()).isEmpty()) << i;
    EXPECT_EQ(f->Filtr(), 0);
    const QStringList naprawy = wezly(*f, 1, QStringLiteral("EKR-TREE"));
    // Of the four orders only today's open one passes the initial filter. The check is an ASSERT
    // because the element is read right after it.
    ASSERT_EQ(naprawy.size(), 1);
    EXPECT_TRUE(naprawy[0].startsWith(QStringLiteral("  #%1  Obiekt: EKR-TREE  Data: %2").arg(numer, tekstDaty(dzis))))
        << naprawy[0].toStdString();
    EXPECT_TRUE(naprawy[0].endsWith(QStringLiteral("  Status: Planowane"))) << naprawy[0].toStdString();
    EXPECT_EQ(wezly(*f, 5, QStringLiteral("Zgłosił: EKR-PRC")).size(), 1);
    const QStringList powiadomieniaDrzewa = wezly(*f, 6, QStringLiteral("EKR-TREE-DZL"));
    EXPECT_EQ(powiadomieniaDrzewa.size(), 3) << "notifications ignore the filter";
    EXPECT_EQ(powiadomieniaDrzewa.filter(QStringLiteral("Stan licznika")),
              QStringList{QStringLiteral(
                  "  Data: 2026-04-01 08:00:00  Obiekt: EKR-TREE  Stan licznika: 6000  Rodzaj: przegląd  Czynność: "
                  "EKR-TREE-DZL")})
        << "a periodic notification has no meter state";
    obraz(f.get(), "do_zrobienia");

    // Each row names a filter option, the orders it must show and the number of failure reports.
    // The report is dated now, so it is missing only from the overdue view. "Dziś" comes last: it
    // is the option set at the start, so clicking it first would change nothing, and at the end it
    // brings back the view used by the later steps.
    const struct
    {
        const char *opcja;
        QList<int> zlecenia;
        int zgloszenia;
    } okna[] = {
        {"3 dni", {dzisiejsza, jutrzejsza}, 1},
        {"Zaległe", {wczorajsza}, 0},
        {"Wszystko", {dzisiejsza, jutrzejsza, wczorajsza}, 1},
        {"Dziś", {dzisiejsza}, 1},
    };
    for (const auto &o : okna) {
        filtr(*f, o.opcja);
        // All four orders are looked up under each option, so an order shown wrongly fails the
        // test just as a missing one does.
        for (const int z : {dzisiejsza, jutrzejsza, wczorajsza, wykonana})
            EXPECT_EQ(wezel(*f, 1, z) != nullptr, o.zlecenia.contains(z)) << o.opcja << " order " << z;
        EXPECT_EQ(wezly(*f, 5, QStringLiteral("Zgłosił: EKR-PRC")).size(), o.zgloszenia) << o.opcja;
        EXPECT_EQ(wezly(*f, 6, QStringLiteral("EKR-TREE-DZL")).size(), 3) << o.opcja;
    }

    // What each node offers; "Wykonaj" on an order record executes that order.
    f->GenActionsPopup(rejestr(*f, 6));
    EXPECT_TRUE(f->pmMain->findChild<QAction *>(QStringLiteral("_EA_PWD_SPRAWDZ")));
    // The register's own node does not offer "Wykonaj"; the action needs a record, which is
    // focused next.
    f->GenActionsPopup(rejestr(*f, 1));
    EXPECT_FALSE(f->pmMain->findChild<QAction *>(QStringLiteral("_EA_WYKONAJ")));
    wykonanie([](int id, TAppMapa *) { return id; });
    f->treeMain->setFocusedNode(wezel(*f, 1, dzisiejsza));
    akcja(*f, "EA_WYKONAJ");
    ASSERT_EQ(atrapy().wykonania.size(), 1u);
    EXPECT_EQ(atrapy().wykonania[0].id, QString::number(dzisiejsza));

    // "Oznacz jako wykonane" on three selected notifications: "Nie" keeps them, "Tak" closes all.
    for (const int p : powiadomienia)
        f->treeMain->selectNode(wezel(*f, 6, p));
    // The popup is made for the focused node while the action works on the whole selection, so the
    // focus is put on one of the three selected nodes.
    f->treeMain->setFocusedNode(wezel(*f, 6, powiadomienia[1]));
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    akcja(*f, "EA_PWD_OZNACZ_JAKO_WYKONANE");
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Czy na pewno oznaczyć zaznaczone powiadomienia jako wykonane?")});
    EXPECT_EQ(wezly(*f, 6, QStringLiteral("EKR-TREE-DZL")).size(), 3);
    // Nodes are looked up, selected and focused afresh, so this part does not depend on whether
    // the refused action rebuilt the tree or dropped the selection.
    for (const int p : powiadomienia)
        f->treeMain->selectNode(wezel(*f, 6, p));
    f->treeMain->setFocusedNode(wezel(*f, 6, powiadomienia[1]));
    komunikaty.answer(MessageAnswer::Yes);
    akcja(*f, "EA_PWD_OZNACZ_JAKO_WYKONANE");
    EXPECT_EQ(
        ile(QStringLiteral("SELECT COUNT(*) FROM POWIADOMIENIA WHERE STATUS = 1 AND FK_PWD_MSZ = %1").arg(maszyna)), 3);
    EXPECT_TRUE(wezly(*f, 6, QStringLiteral("EKR-TREE-DZL")).isEmpty());

    // A report's order, once saved, refreshes the failure panel and the report leaves the tree.
    IF->ActReg(QStringLiteral("REFRESH_AWARIE"), vynNew<OdswiezAwarie>());
    const int przed = OdswiezAwarie::uruchomienia();
    formularz([](int id, TAppMapa *) { return id; });
    f->treeMain->setFocusedNode(wezel(*f, 5, zgloszenie));
    akcja(*f, "EA_SZG_ZLECENIE");
    EXPECT_EQ(OdswiezAwarie::uruchomienia(), przed + 1);
    // The new order carries the report's ID, and that link is what this count checks.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS WHERE FK_SRW_SZG = %1").arg(zgloszenie)), 1);
    EXPECT_EQ(wezel(*f, 5, zgloszenie), nullptr);
}

TEST_F(PlanEkrany, TheNotificationListLaysOutItsBandedAndCardViews)
{
    auto f = lista<TfmPwdLst>(IDX("MI_PWD"));
    const struct
    {
        const char *pole;
        int szerokosc;
        bool widoczna;
    } pasmowe[] = {
        {"ID", 100, false},        {"DATA", 100, true},    {"DATA_DODANIA", 100, false}, {"STAN_LICZNIKA", 100, true},
        {"RODZAJ", 100, true},     {"STATUS", 100, true},  {"UWAGI", 300, true},         {"DZL_OPIS", 300, true},
        {"DZL_KOD", 100, false},   {"MSZ_KOD", 100, true}, {"MSZ_NAZWA", 100, false},    {"LNE_KOD", 100, false},
        {"LNE_NAZWA", 100, false},
    };
    // The loop below uses the grid's column count to index the expected table, so a different
    // count must stop the test here.
    ASSERT_EQ(f->btvMain->columnCount(), int(std::size(pasmowe)));
    for (int i = 0; i < f->btvMain->columnCount(); ++i) {
        const vyn::widgets::GridColumnSpec k = f->btvMain->column(i);
        EXPECT_EQ(k.field, QLatin1String(pasmowe[i].pole));
        EXPECT_EQ(k.visible, pasmowe[i].widoczna) << pasmowe[i].pole;
        // Widths are compared for visible columns only; the widths listed for hidden ones have no
        // effect.
        if (k.visible) {
            EXPECT_EQ(k.width, pasmowe[i].szerokosc) << pasmowe[i].pole;
        }
    }

    EXPECT_EQ(f->cvCard->cardWidth(), 255);
    EXPECT_EQ(f->cvCard->cardLayoutDirection(), vyn::widgets::CardLayoutDirection::Vertical);
    QStringList karta;
    // Both lists hold "field=caption" texts in display order, so the comparison covers the choice
    // of columns, their order and their captions together.
    for (int i = 0; i < f->cvCard->rowCount(); ++i)
        karta << f->cvCard->row(i).field + u'=' + f->cvCard->row(i).caption;
    QStringList tabela;
    for (int i = 0; i < f->tvMain->columnCount(); ++i)
        if (f->tvMain->column(i).visible)
            tabela << f->tvMain->column(i).field + u'=' + f->tvMain->column(i).caption;
    EXPECT_EQ(karta, tabela) << "a card row per shown column of the table";
    // Guards the comparison above, which two empty lists would also pass.
    EXPECT_TRUE(karta.contains(QStringLiteral("DATA=Data")));
    EXPECT_TRUE(f->tvMain->groupDateTimesByDay());
}
