// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduled activity's edit form and the date-shift dialog driven through their controls as
// the registration stores them, and the staff of service orders: its logic with the choosers
// scripted and its list embedded over the test program's database.

#include "SdzTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ufmSdzLst.h"
#include "ufmSpcLst.h"
#include "uvynOtwieracze.h"
#include "uxfrLista.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace sdz_test;

namespace {

// Runs the date dialog and the activity form through their real controls and checks what they
// answer and what reaches the database. In those tests the steps are queued on driver first,
// because the call that opens the modal window returns only after it closes; driver.pending() at 0
// then shows that no step was left over. The staff tests call the logic or its embedded list
// directly, with wybierz setting the key a chooser answers and otwarcia counting how often it was
// opened. They share the fixture's scripted activity chooser, AppIF's registrations and AppData's
// date, so whatever a test changes there outlives it unless it is put back.
const QString kJedenSdzFormularze = QStringLiteral("1");

// The number in the calculator editor of that name.
ModalDriver::Step liczba(const char *nazwa, int n)
{
    // The editor is looked up when the step runs, so the window need not exist while the steps are
    // queued. The lambda keeps only the pointer nazwa, so the text must outlive the step, as a
    // string literal does. A failed ASSERT leaves this step alone, not the test.
    return [nazwa, n](QWidget *okno) {
        auto *edytor = qobject_cast<vyn::widgets::CalcEdit *>(ModalDriver::find(okno, QLatin1String(nazwa)));
        ASSERT_NE(edytor, nullptr) << nazwa;
        edytor->setValue(n);
    };
}

// Fixture that swaps the opener of the kSdz list for a scripted one, so that choosing an activity
// answers a key set by the test instead of waiting for a user.
class Formularze : public Logika
{
protected:
    void SetUp() override
    {
        Logika::SetUp();
        zarejestrujOkno(kSdz);
    }
    void TearDown() override
    {
        // AppIF outlives the test, so the real opener goes back here; otherwise later tests in the
        // same program would still meet the scripted one.
        AppIF->ListWindows.InsOvr(kSdz, &OtworzListe<TfmSdzLst, TxfrLista>);
        Logika::TearDown();
    }

    // Opens the dialog through its registration, with empty params and no owner, and blocks until
    // it closes. The steps must therefore be queued before the call. A positive result means the
    // dialog was confirmed, and its answer is then in wartosci.
    static int dialogDaty(TAppMapa &wartosci)
    {
        TAppMapa params;
        return AppIF->Dialogs.Val(IDX("DI_SDZ_DATA"))(&wartosci, &params, nullptr);
    }
};

// "Przenieś o" with 0 periods stays open with the error; -2 passes; "Przenieś na dzień" answers
// RODZAJ "0" with the number and unit as they stand in the disabled controls.
TEST_F(Formularze, DialogDatyCzynnosci)
{
    ASSERT_TRUE(AppIF->Dialogs.Exs(IDX("DI_SDZ_DATA")));
    // Nothing runs yet: these steps wait for dialogDaty below. They go through one single opening
    // of the dialog, first refused with 0 and then confirmed with -2.
    driver
        .then([this](QWidget *okno) {
            EXPECT_EQ(okno->findChild<QLabel *>(QStringLiteral("stxTytul"))->text(),
                      QStringLiteral(" · DATA CZYNNOŚCI · "));
            EXPECT_TRUE(ModalDriver::find(okno, QStringLiteral("rbOkres"))->property("checked").toBool());
            EXPECT_FALSE(ModalDriver::find(okno, QStringLiteral("lciDzien"))->isEnabled());
            EXPECT_TRUE(ModalDriver::find(okno, QStringLiteral("lcgOkresy"))->isEnabled());
            // The named control wraps the combo box, so the QComboBox itself is fetched as its
            // child.
            auto *jednostki = ModalDriver::find(okno, QStringLiteral("cbFk_Dzl_Ojd"))->findChild<QComboBox *>();
            ASSERT_NE(jednostki, nullptr);
            EXPECT_EQ(jednostki->count(), 4);
            EXPECT_EQ(jednostki->currentIndex(), -1) << "no unit chosen at first";
            obraz(okno, "dialog_daty");
        })
        .then(liczba("edIlosc_Okresow", 0))
        .press(QStringLiteral("btZatwierdz"))
        .then([this](QWidget *okno) {
            // This step runs after the refused confirmation. Comparing the whole list of texts
            // also shows that the message came exactly once.
            EXPECT_TRUE(okno->isVisible()) << "the dialog stays open";
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Liczba okresów nie może być zerowa.")});
        })
        .then(liczba("edIlosc_Okresow", -2))
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa wartosci;
    EXPECT_GT(dialogDaty(wartosci), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(AppLog::vynValue(&wartosci, QStringLiteral("ILOSC_OKRESOW")), u"-2");
    EXPECT_EQ(AppLog::vynValue(&wartosci, QStringLiteral("RODZAJ")), u"1");
    // The unit box was left at index -1, and an unchosen unit is answered as "0", not as an empty
    // value.
    EXPECT_EQ(AppLog::vynValue(&wartosci, QStringLiteral("FK_DZL_OJD")), u"0");

    // The refusal of the first pass is dropped, so the final count of 0 speaks for the second pass
    // alone.
    komunikaty.clear();
    // The mode goes to the day, back to the periods and to the day again. The 0 is entered while
    // the period controls are enabled and stays in them once they are disabled. The same 0 that
    // was refused under RODZAJ "1" must now pass.
    driver.press(QStringLiteral("rbData"))
        .then([](QWidget *okno) {
            EXPECT_FALSE(ModalDriver::find(okno, QStringLiteral("rbOkres"))->property("checked").toBool());
            EXPECT_TRUE(ModalDriver::find(okno, QStringLiteral("lciDzien"))->isEnabled());
            EXPECT_FALSE(ModalDriver::find(okno, QStringLiteral("lcgOkresy"))->isEnabled());
        })
        .press(QStringLiteral("rbOkres"))
        .then([](QWidget *okno) { EXPECT_TRUE(ModalDriver::find(okno, QStringLiteral("lcgOkresy"))->isEnabled()); })
        .then(liczba("edIlosc_Okresow", 0))
        .press(QStringLiteral("rbData"))
        .press(QStringLiteral("btZatwierdz"));
    // Without this, "-2" and "1" from the first pass could still be in the map when the second
    // answer is read.
    wartosci.clear();
    EXPECT_GT(dialogDaty(wartosci), 0);
    EXPECT_EQ(AppLog::vynValue(&wartosci, QStringLiteral("RODZAJ")), u"0");
    EXPECT_EQ(AppLog::vynValue(&wartosci, QStringLiteral("ILOSC_OKRESOW")), u"0")
        << "the number as it stands, unchecked";
    EXPECT_EQ(AppLog::vynValue(&wartosci, QStringLiteral("FK_DZL_OJD")), u"0");
    // The steps never set a day, so the test only asks that the dialog supplies one.
    EXPECT_FALSE(AppLog::vynValue(&wartosci, QStringLiteral("DATA")).isEmpty());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Adding from the schedule: the object, the activity and the minutes come filled in and read-only,
// the planned day is the application's date; editing an executed activity keeps its execution time
// and locks the planned time.
TEST_F(Formularze, FormularzZaplanowanejCzynnosci)
{
    // The application's date is shared state: it is kept here, fixed so that the expected planned
    // day is a constant, and put back at the end.
    const QDateTime dataAplikacji = AppData->Data;
    AppData->Data = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
    const int msz = obiekt(QStringLiteral("SDZ_FORMA"));
    // Giving the object a name apart from its code lets the form's text be checked for both parts.
    wykonaj(QStringLiteral("UPDATE MASZYNY SET NAZWA = 'Prasa' WHERE ID = %1").arg(msz));
    const int dzl = dzialanie(QStringLiteral("SDZ_FORMA"), 1);
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET OPIS = 'Smarowanie' WHERE ID = %1").arg(dzl));

    driver
        .then([](QWidget *okno) {
            EXPECT_EQ(okno->findChild<QLabel *>(QStringLiteral("stxTytul"))->text(),
                      QStringLiteral(" · NOWA ZAPLANOWANA CZYNNOŚĆ · "));
            auto *obiekt =
                static_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(okno, QStringLiteral("edFk_Sdz_Msz")));
            EXPECT_TRUE(obiekt->text().contains(QStringLiteral("SDZ_FORMA")));
            EXPECT_TRUE(obiekt->text().contains(QStringLiteral("Prasa")));
            EXPECT_EQ(static_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(okno, QStringLiteral("edFk_Sdz_Dzl")))
                          ->text(),
                      u"Smarowanie");
            EXPECT_TRUE(ModalDriver::find(okno, QStringLiteral("lcgCzas"))->isEnabled());
            EXPECT_TRUE(ModalDriver::find(okno, QStringLiteral("lcgData"))->isHidden());
            obraz(okno, "formularz_czynnosci");
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_SDZ_MSZ"), QString::number(msz)},
                      {QStringLiteral("FK_SDZ_DZL"), QString::number(dzl)},
                      {QStringLiteral("CZAS_PLANOWANY"), QStringLiteral("90")}};
    // With false and key "0" the editor adds a row, and with true and a key, as further down, it
    // edits that row. Both return the key of the saved row. The values passed in prefill the new
    // form, so the only step needed is the confirmation.
    const int id = AppIF->Edits.Val(kSdz)(kSrwDzl, false, QStringLiteral("0"), &params, &wartosci, nullptr);
    ASSERT_GT(id, 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(pole("FK_SDZ_MSZ", id).toInt(), msz);
    EXPECT_EQ(pole("FK_SDZ_DZL", id).toInt(), dzl);
    EXPECT_EQ(pole("CZAS_PLANOWANY", id).toInt(), 90);
    EXPECT_EQ(pole("DATA_PLANOWANA", id).toDate(), QDate(2026, 3, 10));
    // A new row is planned only: saving the adding form must leave the execution time NULL and the
    // result 0.
    EXPECT_TRUE(vyn::rtl::VarIsNull(pole("DATA", id)));
    EXPECT_EQ(pole("WYKONANO", id).toInt(), 0);

    // The execution is written straight to the table, so the form next opens on a row that already
    // has both a time and a result.
    wykonaj(
        QStringLiteral("UPDATE SERWIS_DZIALANIA SET DATA = TIMESTAMP '2026-03-11 14:20:00', WYKONANO = 2 WHERE ID = %1")
            .arg(id));
    driver
        .then([](QWidget *okno) {
            EXPECT_EQ(okno->findChild<QLabel *>(QStringLiteral("stxTytul"))->text(),
                      QStringLiteral(" · EDYCJA ZAPLANOWANEJ CZYNNOŚCI · "));
            EXPECT_FALSE(ModalDriver::find(okno, QStringLiteral("lcgCzas"))->isEnabled());
        })
        .press(QStringLiteral("btZatwierdz"));
    // The edit must take its data from the stored row, not from the values left over from adding.
    wartosci.clear();
    EXPECT_EQ(AppIF->Edits.Val(kSdz)(kSrwDzl, true, QString::number(id), &params, &wartosci, nullptr), id);
    // The form is confirmed without a change, so any difference here would come from the save
    // itself. Comparing date and time together catches a save that keeps the day but loses 14:20.
    EXPECT_EQ(pole("DATA", id).toDateTime(), QDateTime(QDate(2026, 3, 11), QTime(14, 20)));
    EXPECT_EQ(pole("WYKONANO", id).toInt(), 2);
    EXPECT_EQ(pole("CZAS_PLANOWANY", id).toInt(), 90);
    AppData->Data = dataAplikacji;
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Adding in the schedule: an object, then one of its activities is chosen, and the form opens with
// both, the definition's hours as minutes and today as the planned day; its save lists the row.
TEST_F(Formularze, DodanieDoObiektuZHarmonogramu)
{
    // Today is used instead of a fixed day because the schedule opens on the current week by
    // default; a row planned outside it would not be listed, and the check that the list stands on
    // it would fail.
    const QDateTime dataAplikacji = AppData->Data;
    AppData->Data = QDateTime(QDate::currentDate(), QTime(9, 0));
    const int msz = obiekt(QStringLiteral("SDZ_DO_OBIEKTU"));
    const int dzl = dzialanie(QStringLiteral("SDZ_DO_OBIEKTU"), 1);
    // One hour and 30 minutes give 1 * 60 + 30 = 90, the number expected in the form and in the
    // saved row.
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET GODZINA = 1, MINUTA = 30 WHERE ID = %1").arg(dzl));
    zarejestrujOkno(IDX("MI_DZL"));
    wybierz(IDX("MI_MSZ"), {msz, {}});
    wybierz(IDX("MI_DZL"), {dzl, {}});
    QWidget okno;
    okno.resize(1200, 600);
    okno.show();
    auto *f = lista<TfmSdzLst>(kSdz, {{QStringLiteral("_@NO_DETAILS"), kJedenSdzFormularze}}, &okno);
    ASSERT_NE(f, nullptr);
    driver
        .then([](QWidget *forma) {
            EXPECT_TRUE(
                static_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(forma, QStringLiteral("edFk_Sdz_Msz")))
                    ->text()
                    .startsWith(QStringLiteral("SDZ_DO_OBIEKTU")));
            EXPECT_EQ(
                static_cast<vyn::widgets::CalcEdit *>(ModalDriver::find(forma, QStringLiteral("edCzas_Planowany")))
                    ->value()
                    .toInt(),
                90);
        })
        .press(QStringLiteral("btZatwierdz"));
    // Goes through both choosers and then blocks in the form until the queued confirmation, so the
    // answers and steps above have to be in place first.
    f->AddRecord();
    EXPECT_EQ(driver.pending(), 0);
    // AddRecord is not asked for the key here. The object was made for this test, so its highest
    // activity key is the row just saved.
    const int id = ile(QStringLiteral("SELECT MAX(ID) FROM SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1").arg(msz));
    ASSERT_GT(id, 0);
    EXPECT_EQ(pole("FK_SDZ_DZL", id).toInt(), dzl);
    EXPECT_EQ(pole("CZAS_PLANOWANY", id).toInt(), 90);
    EXPECT_EQ(pole("DATA_PLANOWANA", id).toDate(), QDate::currentDate());
    // An activity added from the schedule belongs to no service order yet.
    EXPECT_TRUE(vyn::rtl::VarIsNull(pole("FK_SDZ_SRW", id)));
    EXPECT_EQ(f->BiezaceId(), id) << "the list stands on the new row";
    AppData->Data = dataAplikacji;
}

// A staff row: the order's key comes from the values; an active employee, then one of the order's
// activities is chosen; without an order or with a cancelled choice nothing is saved.
TEST_F(Formularze, DodanieWykonawcyZlecenia)
{
    const int msz = obiekt(QStringLiteral("SPC_DODAJ"));
    const int dzl = dzialanie(QStringLiteral("SPC_DODAJ"), 1);
    const int srw = zlecenie(msz);
    // A second order on the same object: its activity differs from the others only by the order,
    // so it shows whether the chooser filters by order and not just by object.
    const int inne = zlecenie(msz);
    // The 2019 date lies far outside the default week, which later proves that the chooser is not
    // limited by a period.
    const int a = czynnosc(msz, dzl, srw, QStringLiteral("DATE '2019-01-01'"));
    const int b = czynnosc(msz, dzl, srw);
    czynnosc(msz, dzl, inne);
    const int prc = pracownik(QStringLiteral("SPC_DODAJ"));
    TLog &log = logika(kSpc);
    const auto wierszy = [srw] {
        return ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_PRACOWNICY WHERE FK_SPC_SRW = %1").arg(srw));
    };

    // Each row stops the adding one step later. Without an order no chooser opens (0, 0); with an
    // order but no employee only the first opens (1, 0); with an employee but no activity both
    // open (1, 1). The last two numbers are the expected openings.
    const struct
    {
        bool zlecenie;
        int pracownik, czynnosc;
        int oknaPracownikow, oknaCzynnosci;
    } przypadki[] = {
        {false, 0, 0, 0, 0},
        {true, 0, 0, 1, 0},
        {true, prc, 0, 1, 1},
    };
    for (const auto &p : przypadki) {
        // Clears the scripted answers and the counts, so each case starts from zero openings.
        okna() = Okna();
        // When no answer is set, the chooser behaves as cancelled.
        if (p.pracownik)
            wybierz(IDX("MI_PRC"), {p.pracownik, {}});
        TAppMapa wartosci;
        if (p.zlecenie)
            wartosci[QStringLiteral("FK_SPC_SRW")] = QString::number(srw);
        TAppMapa params;
        EXPECT_EQ(log.Dodaj(&params, &wartosci, nullptr), 0);
        EXPECT_EQ(otwarcia(IDX("MI_PRC")), p.oknaPracownikow);
        EXPECT_EQ(otwarcia(kSdz), p.oknaCzynnosci);
        // Checked after each case, so an employee chosen before the activity was cancelled must
        // not leave a half-filled row.
        EXPECT_EQ(wierszy(), 0);
    }

    okna() = Okna();
    wybierz(IDX("MI_PRC"), {prc, {}});
    wybierz(kSdz, {b, {}});
    TAppMapa wartosci{{QStringLiteral("FK_SPC_SRW"), QString::number(srw)}};
    TAppMapa params;
    const int id = log.Dodaj(&params, &wartosci, nullptr);
    ASSERT_GT(id, 0);
    // One count over all the conditions: 1 means that the returned key carries this order,
    // employee and activity together, and that a new staff row starts with STATUS 0.
    EXPECT_EQ(ile(QStringLiteral(
                      "SELECT COUNT(*) FROM SERWIS_PRACOWNICY WHERE ID = %1 AND FK_SPC_SRW = %2 AND FK_SPC_PRC = %3 "
                      "AND FK_SPC_SDZ = %4 AND STATUS = 0")
                      .arg(id)
                      .arg(srw)
                      .arg(prc)
                      .arg(b)),
              1);
    const TAppMapa pracownicy = ostatnieParametry(IDX("MI_PRC"));
    for (const char *k : {"TYLKO_AKTYWNI", "PRACOWNICY_UR", "_@NO_SYS_RECORDS", "_@NO_DETAILS"})
        EXPECT_EQ(AppLog::vynValue(&pracownicy, QLatin1String(k)), kJedenSdzFormularze) << k;
    EXPECT_EQ(AppLog::vynValue(&pracownicy, QStringLiteral("_@TITLE")), QStringLiteral(" · WYBIERZ PRACOWNIKA · "));

    // The chooser of the activity, opened with the params it got, offers only this order's rows.
    TAppMapa czynnosci = ostatnieParametry(kSdz);
    EXPECT_EQ(AppLog::vynValue(&czynnosci, QStringLiteral("FK_SRW")), QString::number(srw));
    EXPECT_EQ(AppLog::vynValue(&czynnosci, QStringLiteral("HIDE_BUTTONS")), kJedenSdzFormularze);
    EXPECT_EQ(AppLog::vynValue(&czynnosci, QStringLiteral("_@TITLE")), QStringLiteral(" WYBIERZ CZYNNOŚĆ "));
    QWidget okno;
    auto *wybor = lista<TfmSdzLst>(kSdz, czynnosci, &okno);
    ASSERT_NE(wybor, nullptr);
    // Row a from 2019 is offered along with b, while the activity of the other order is left out.
    EXPECT_EQ(klucze(wybor), QList<int>({a, b}));
}

// The staff list of an order: the done column only with AKCJA_WYKONAJ "1", ticking it changes that
// row's STATUS alone; without a master order adding saves nothing and opens nothing.
TEST_F(Formularze, ListaWykonawcowZlecenia)
{
    const int msz = obiekt(QStringLiteral("SPC_LISTA"));
    const int dzl = dzialanie(QStringLiteral("SPC_LISTA"), 1);
    const int srw = zlecenie(msz);
    const int sdz = czynnosc(msz, dzl, srw);
    // Makes a new employee for the code and a staff row on the shared order and activity. The
    // other values are joined into the text, while %1 stays open for the key, which dodaj takes
    // from the named generator and returns.
    const auto wiersz = [&](const char *kod) {
        return dodaj(QStringLiteral(
                         "INSERT INTO SERWIS_PRACOWNICY (ID, FK_SPC_PRC, FK_SPC_SRW, FK_SPC_SDZ, STATUS) VALUES (%1, ")
                         + QString::number(pracownik(QLatin1String(kod))) + QStringLiteral(", ") + QString::number(srw)
                         + QStringLiteral(", ") + QString::number(sdz) + QStringLiteral(", 0)"),
                     "G_SPC_ID");
    };
    const int a = wiersz("SPC_L_A");
    const int b = wiersz("SPC_L_B");
    QWidget okno;
    okno.resize(900, 400);
    // The window is shown because the test clicks a cell at its position on screen, which needs a
    // table that is laid out.
    okno.show();
    const TAppMapa podZleceniem{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SPC_SRW")},
                                {QStringLiteral("_@FK_VALUE"), QString::number(srw)},
                                {QStringLiteral("_@HIDE_TITLE"), kJedenSdzFormularze}};
    // The empty text stands for a list opened without the parameter, "0" for one given but
    // switched off; both must behave alike.
    for (const char *akcja : {"", "0", "1"}) {
        TAppMapa p = podZleceniem;
        if (*akcja)
            p[QStringLiteral("AKCJA_WYKONAJ")] = QLatin1String(akcja);
        auto *f = lista<TfmSpcLst>(kSpc, p, &okno, kSpc);
        ASSERT_NE(f, nullptr);
        const int k = f->tvMain->columnIndex(QStringLiteral("STATUS"));
        const bool widoczna = QLatin1String(akcja) == kJedenSdzFormularze;
        EXPECT_EQ(f->tvMain->isColumnVisible(k), widoczna) << akcja;
        // A hidden column must not be offered to the user for showing either, so both properties
        // follow the same condition.
        EXPECT_EQ(f->tvMain->column(k).customizable, widoczna) << akcja;
        EXPECT_EQ(klucze(f), QList<int>({a, b}));
        EXPECT_TRUE(f->sbEdytuj->isHidden() && f->sbKlonuj->isHidden());
        // Only the round with "1" has a check mark to click. The other lists are deleted here, so
        // that the next one opens alone in the same window.
        if (!widoczna) {
            delete f;
            continue;
        }
        auto *tabela = qobject_cast<QTableView *>(f->tvMain->tableWidget());
        // visualRect gives coordinates of the viewport, so the click is sent to the viewport and
        // not to the table itself.
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {},
                          tabela->visualRect(tabela->model()->index(wierszKlucza(f, b), k)).center());
        // Lets work posted by the click finish before the stored values are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM SERWIS_PRACOWNICY WHERE ID = %1").arg(b)), 1);
        EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM SERWIS_PRACOWNICY WHERE ID = %1").arg(a)), 0);
        // The row is looked up by its key again, since its position may change when the list
        // reloads.
        EXPECT_EQ(f->tvMain->value(wierszKlucza(f, b), k).toInt(), 1);
        delete f;
    }

    // The link field is named but has no value, as when no order is selected above the list.
    auto *bez = lista<TfmSpcLst>(kSpc, {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SPC_SRW")}}, &okno, kSpc);
    ASSERT_NE(bez, nullptr);
    komunikaty.clear();
    bez->AddRecord();
    // Adding must stop before the employee chooser, not just fail at the save after a choice has
    // been made.
    EXPECT_EQ(otwarcia(IDX("MI_PRC")), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_PRACOWNICY WHERE FK_SPC_SRW IS NULL")), 0);
}

}   // namespace
