// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar frame over a test calendar with two registers on views of the test database, one
// resource list and legends: the period condition and its reloads, registers, resources, the
// event-to-record mapping, the record operations and the legend; views, next and previous periods,
// the month selection, go to a date and the saved settings.

#include "ViewsTestSupport.h"

#include "CommonDbSupport.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "IniFile.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "SchedulerDateNavigator.h"
#include "SchedulerStorage.h"
#include "uAppData.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uxfmKalendarzBazowy.h"
#include "uxUkladyAnaliz.h"
#include "uAppDM.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace vyn::widgets;
using namespace vynSqlGlobal;

// Numbers under which the records are placed in AppIF: the views in Views, the objects in Tables
// and the logic object in Logs.
constexpr int kWidokA = 585;
constexpr int kWidokB = 586;
constexpr int kObiekty = 587;
constexpr int kBrak = 588;     // no view record
constexpr int kZly = 589;      // a view record of a view the database lacks
constexpr int kLogika = 584;   // each file of the program its own numbers

// The logic object of the registers' events: counts the calls, answers as told.
class LogikaZdarzen : public TLog
{
public:
    LogikaZdarzen() : TLog(-1) {}
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        // The ids are kept in call order, so a test can prove that one double click led to exactly
        // one edit of the right record.
        edytowane.push_back(id);
        return wynik;
    }
    std::vector<int> edytowane;
    // The answer given to the calendar: 1 stands for a confirmed edit, after which it reloads, and
    // 0 for a cancelled one.
    int wynik = 1;
};

// The test calendar: register 1 on the frame's own storage, register 2 on its own, objects as
// resources; parameters switch off the date fields or add registers without or with a bad view.
class TestKln : public TxfmKalendarzBazowy
{
public:
    // Builds the second register's own chain: a read-only transaction, a query on it, a data
    // source over the query and a storage fed by that source. The refresh object gets the same
    // query, so a reload of register 2 shows up in storageB.
    explicit TestKln(TvynMap<QString> params) : TxfmKalendarzBazowy(std::move(params), {}, nullptr)
    {
        setObjectName(QStringLiteral("fmTestKln"));
        transakcjaB = std::make_unique<vyn::fb::FbTransaction>(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
        zapytanieB = std::make_unique<vyn::fb::FbQuery>(*transakcjaB, QString());
        zrodloB = std::make_unique<vyn::rtl::DataSource>(zapytanieB.get());
        odswiezanieB = std::make_unique<TvynRefreshData>();
        odswiezanieB->MainDb = AppDM->DbT;
        odswiezanieB->MainQuery = zapytanieB.get();
        storageB = new SchedulerDbStorage(this);
        // The second storage starts with the field names of the main one, so both views are read
        // through the same columns.
        storageB->setFields(schdbMain->fields());
        storageB->setDataSource(zrodloB.get());
    }

    // With BEZ_DAT set the two field names are left unset, and the calendar then has no columns to
    // build its period condition from.
    void SetFrameSettings() override
    {
        if (GetParam(QStringLiteral("BEZ_DAT")) == u"1")
            return;
        StartDateField = QStringLiteral("START_DATE");
        FinishDateField = QStringLiteral("FINISH_DATE");
    }

    // Resources, registers and the starting view are all set before the base method runs, so that
    // it finds them complete.
    void AfterCreate() override
    {
        // The condition AKTYWNY = 1 keeps inactive objects out of the resource list.
        TvynConditions aktywne{
            {QStringLiteral("AKTYWNY"), TvynDbWhereConditions(woEqual, QStringLiteral("1"), {}, false, false)}};
        // KOD supplies the resource's displayed name and OBIEKT_ID is the event field that links
        // an event to its object.
        SetResource(1, QStringLiteral("Obiekty"), kObiekty, QStringLiteral("KOD"), QStringLiteral("OBIEKT_ID"),
                    aktywne);
        TEwidencja *a = SetEwidencja(1, QStringLiteral("Zlecenia"), kWidokA, kLogika, schdbMain, rdMain.get());
        a->SetLegend(QStringLiteral("Zlecenie"), 255);
        a->SetLegend(QStringLiteral("Awaria"), 33023);
        a->SetLegend(QStringLiteral("Zlecenie"), 65280);   // the first colour stays
        // ZLY_WIDOK gives register 2 a record whose view does not exist in the database, so its
        // reload fails while register 1 still works.
        const int drugi = GetParam(QStringLiteral("ZLY_WIDOK")) == u"1" ? kZly : kWidokB;
        TEwidencja *b = SetEwidencja(2, QStringLiteral("Odczyty"), drugi, kLogika, storageB, odswiezanieB.get());
        b->SetLegend(QStringLiteral("Odczyt"), 8421376);
        // The third register has no storage and no refresh object, so it can be listed but has
        // nothing to load.
        if (GetParam(QStringLiteral("BRAK_WIDOKU")) == u"1")
            SetEwidencja(3, QStringLiteral("Bez widoku"), kBrak, kLogika, nullptr, nullptr);
        // The calendar's own choice is the time line. A stored default layout still wins over it,
        // as the default layout test below shows.
        ZmienWidok(4);
        TxfmKalendarzBazowy::AfterCreate();
    }

    // The order of these members matters: they are destroyed in reverse, so the refresh object and
    // the data source go before the query they point to, and the query before its transaction.
    std::unique_ptr<vyn::fb::FbTransaction> transakcjaB;
    std::unique_ptr<vyn::fb::FbQuery> zapytanieB;
    std::unique_ptr<vyn::rtl::DataSource> zrodloB;
    std::unique_ptr<TvynRefreshData> odswiezanieB;
    SchedulerDbStorage *storageB = nullptr;
};

TvynFieldMap polaZdarzen()
{
    return common_db::fields({{"ID", dbfInteger},
                              {"REJESTR", dbfInteger},
                              {"START_DATE", dbfDateTime},
                              {"FINISH_DATE", dbfDateTime},
                              {"OPIS", dbfText},
                              {"KOLOR", dbfInteger},
                              {"OBIEKT_ID", dbfInteger}});
}

// The flag decides two things together: the set of fields and the registry. Event views go to
// Views, the object list goes to Tables. InsOvr replaces whatever was under the number before.
void umiesc(int n, const char *nazwa, bool widok)
{
    auto *t = new TvynTable(
        QString::fromLatin1(nazwa),
        widok ? polaZdarzen()
              : common_db::fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"NAZWA", dbfText}, {"AKTYWNY", dbfInteger}}),
        QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
    if (widok)
        AppIF->Views.InsOvr(n, t);
    else
        AppIF->Tables.InsOvr(n, t);
}

// The calendar opened as a creator does and shown on 2 March 2026 in the time line.
std::unique_ptr<TestKln> otworz(const TAppMapa &zmiany = {})
{
    // The caller's entries go in first, followed by the fixed index and title.
    TvynMap<QString> m;
    for (const auto &[k, v] : zmiany)
        m.Ins(k, v);
    // This index ends up in the name of the layout file, which the default layout test expects to
    // contain "kln130".
    m.Ins(QStringLiteral("_@MAIN_INDEX"), QStringLiteral("130"));
    m.Ins(QStringLiteral("TITLE"), QStringLiteral("Kalendarz testowy"));
    auto f = std::make_unique<TestKln>(m);
    f->Inicjalizuj();
    // The date is set before AfterCreate(), so the registers are first read for the spring of 2026
    // and not for the current month.
    f->schMain->goToDate(QDate(2026, 3, 2));
    f->AfterCreate();
    f->resize(1200, 700);
    // The frame is prepared but not shown. Tests that need real geometry or mouse input call
    // show() themselves.
    f->BeforeShow();
    return f;
}

QStringList podpisy(const std::vector<SchedulerEventRef> &zdarzenia)
{
    QStringList out;
    for (const SchedulerEventRef &z : zdarzenia)
        out << z.event()->caption;
    // Sorted so that the comparisons do not depend on the order in which the registers deliver
    // their events.
    out.sort();
    return out;
}

class Kalendarz : public ::testing::Test
{
protected:
    // Runs once for the suite. The database has to be prepared first, because umiesc() takes its
    // connections from AppDM.
    static void SetUpTestSuite()
    {
        common_db::prepare();
        // Another suite in the same process may already have made the object, in which case it is
        // kept.
        if (!AppData)
            AppData = new TAppData();
        umiesc(kWidokA, "V_T_KLN_A", true);
        umiesc(kWidokB, "V_T_KLN_B", true);
        umiesc(kZly, "V_T_KLN_BRAK", true);
        umiesc(kObiekty, "T_KLN_OBIEKTY", false);
        // The number is present in the registry but holds no record, which is the case behind the
        // "no view record" register.
        AppIF->Views.InsOvr(kBrak, nullptr);
    }

    void SetUp() override
    {
        // The whole user map is replaced, so rights or flags that one test adds are gone in the
        // next. The id 7 also owns the stored layout used further down.
        AppData->Uzytkownik() = {{QStringLiteral("ID"), QStringLiteral("7")}};
        AppIF->Logs.InsOvr(kLogika, &logika);
    }
    // The registered pointer leads to a member of this fixture, which is destroyed after every
    // test.
    void TearDown() override { AppIF->Logs.InsOvr(kLogika, nullptr); }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    LogikaZdarzen logika;
};

}   // namespace

// ---- registers, the period and reloads ----

TEST_F(Kalendarz, LoadsTheOverlappingEventsOfEveryRegisterOnce)
{
    auto f = otworz();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    // The navigator's months from 1 March to 31 May: February's delivery overlaps, the event on
    // the afternoon of 31 May is in, the one at midnight of 1 June is not.
    EXPECT_EQ(
        podpisy(f->agStorage->events()),
        (QStringList{"Bez numeru", "Dostawa", "Odczyt licznika", "Ostatni dzień", "Przegląd pompy", "Remont prasy"}));
    EXPECT_TRUE(f->rdMain->ShowWhere().contains(QStringLiteral("FINISH_DATE")));
    EXPECT_TRUE(f->rdMain->ShowWhere().contains(QStringLiteral("START_DATE")));
    // The counter goes up once per reloaded register, so 2 means that opening the calendar read
    // both registers a single time.
    EXPECT_EQ(f->iRefreshCount, 2);
    EXPECT_EQ(f->LoadedFrom.date(), QDate(2026, 3, 1));
    EXPECT_TRUE(f->sbNastepny->isEnabled());
    EXPECT_EQ(f->cbEwidencje->count(), 2);
}

TEST_F(Kalendarz, WithoutDateFieldsEveryReloadWarnsPerRegisterAndReadsAllRows)
{
    auto f = otworz({{QStringLiteral("BEZ_DAT"), QStringLiteral("1")}});
    EXPECT_EQ(komunikaty.texts(), (QStringList{"Nie określono pola filta daty!", "Nie określono pola filta daty!"}));
    // Two more events than the six of the filtered load, because no period condition is applied.
    EXPECT_EQ(f->agStorage->events().size(), 8u);   // the 2025 and June rows too
    komunikaty.clear();
    f->Refresh();
    EXPECT_EQ(komunikaty.count(), 2);
}

TEST_F(Kalendarz, ReloadsOnlyWhenThePeriodLeavesTheLoadedOne)
{
    auto f = otworz();
    // The counter at this point is the baseline; the steps below check how far it moves from here.
    const int n = f->iRefreshCount;
    // Inside the loaded months: nothing.
    f->schMain->selectDays(QDate(2026, 3, 10), QDate(2026, 3, 10), true);
    EXPECT_EQ(f->iRefreshCount, n);
    // A period ending one day after LoadedTo: every register again.
    QDateTime od, do_;
    // Fills in the period the calendar needs now. The next line pretends that the loaded data ends
    // one day before it.
    f->SetDates(od, do_);
    f->LoadedTo = do_.addDays(-1);
    // The needed period now sticks out of the loaded one by a day, so both registers are read
    // again and the counter goes from n to n + 2.
    f->schMainDateNavigatorPeriodChanged();
    EXPECT_EQ(f->iRefreshCount, n + 2);
    // The reload has widened the loaded period again, so asking once more reports that nothing is
    // missing.
    EXPECT_FALSE(f->SetDates(od, do_));
    // The year view loads the whole year.
    f->ZmienWidok(3);
    EXPECT_EQ(f->LoadedFrom.date(), QDate(2026, 1, 1));
    EXPECT_EQ(f->LoadedTo.date(), QDate(2026, 12, 31));
}

TEST_F(Kalendarz, AFailedReloadIsNotTakenAsLoaded)
{
    auto f = otworz({{QStringLiteral("ZLY_WIDOK"), QStringLiteral("1")}});
    EXPECT_TRUE(f->sbPoprzedni->isEnabled());
    // One failing register is enough to leave the loaded period unset, even though the other one
    // was read.
    EXPECT_FALSE(f->LoadedTo.isValid());
    const int n = f->iRefreshCount;
    // The same selection causes no reload after a successful load. Here it reads both registers
    // again, because nothing counts as loaded yet.
    f->schMain->selectDays(QDate(2026, 3, 10), QDate(2026, 3, 10), true);
    EXPECT_EQ(f->iRefreshCount, n + 2);
}

TEST_F(Kalendarz, UncheckingARegisterClosesItAndDropsItsLegend)
{
    auto f = otworz();
    ASSERT_TRUE(f->LegendPanel && !f->LegendPanel->isHidden());
    // Reads the captions from the labels named "podpis", in the order in which they stand in the
    // panel.
    const auto legenda = [&] {
        QStringList out;
        for (const QLabel *l : f->LegendPanel->findChildren<QLabel *>(QStringLiteral("podpis")))
            out << l->text();
        return out;
    };
    // Captions are sorted within a register, not across registers: "Awaria" comes before
    // "Zlecenie" although it was added later, while "Odczyt" stays last because it belongs to
    // register 2.
    EXPECT_EQ(legenda(), (QStringList{"Awaria", "Zlecenie", "Odczyt"}));
    // Index 1 is the colour beside the second caption, "Zlecenie". The number 255 has red in its
    // lowest byte and gives (255, 0, 0); the later 65280 would have given green.
    const QLabel *kolor = f->LegendPanel->findChildren<QLabel *>(QStringLiteral("kolor")).at(1);
    EXPECT_EQ(kolor->palette().color(QPalette::Window), QColor(255, 0, 0));   // the first colour of "Zlecenie"
    // Item 1 is register 2. Changing the check state is enough: its query is closed and its events
    // leave the scheduler without a separate Refresh().
    f->cbEwidencje->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(f->zapytanieB->isActive());
    // "Dostawa" and "Odczyt licznika" came from register 2, so the four events of register 1
    // remain.
    EXPECT_EQ(podpisy(f->agStorage->events()),
              (QStringList{"Bez numeru", "Ostatni dzień", "Przegląd pompy", "Remont prasy"}));
    EXPECT_EQ(legenda(), (QStringList{"Awaria", "Zlecenie"}));
    f->cbEwidencje->hide();
    // The legend belongs to the list of registers: once the list is hidden, refreshing the legend
    // hides its panel as well.
    f->RefreshLegend();
    EXPECT_TRUE(f->LegendPanel->isHidden());
}

TEST_F(Kalendarz, ARegisterWithoutAViewRecordIsStillListed)
{
    auto f = otworz({{QStringLiteral("BRAK_WIDOKU"), QStringLiteral("1")}});
    // The message carries the missing number, 588, which is kBrak.
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Nie znaloziono wiodku o indexie: 588")));
    ASSERT_EQ(f->cbEwidencje->count(), 3);
    EXPECT_EQ(f->cbEwidencje->item(2)->text(), QStringLiteral("Bez widoku"));
}

TEST_F(Kalendarz, ResourcesFollowTheChosenList)
{
    auto f = otworz();
    // The first entry stands for no grouping, the second is the one list set up in AfterCreate().
    ASSERT_EQ(f->cbRes->count(), 2);
    EXPECT_EQ(f->cbRes->itemText(0), QStringLiteral("WSZYSTKO"));
    f->cbRes->setCurrentIndex(1);
    const std::vector<SchedulerResource> &zasoby = f->agStorage->resources();
    ASSERT_EQ(zasoby.size(), 2u);   // the active ones, in database order
    EXPECT_EQ(zasoby[0].id.toInt(), 3);
    EXPECT_EQ(zasoby[0].name, QStringLiteral("PRASA"));
    // Choosing a list writes its link field into the storage's field names, and this is what ties
    // the events to the resources.
    EXPECT_EQ(f->schdbMain->fields().resourceId, QStringLiteral("OBIEKT_ID"));
    EXPECT_TRUE(f->schMain->isGroupedByResource());
    f->cbRes->setCurrentIndex(0);
    EXPECT_TRUE(f->agStorage->resources().empty());
    // Checked on the second register's storage, so that the link field is seen to be cleared
    // beyond the main storage too.
    EXPECT_TRUE(f->storageB->fields().resourceId.isEmpty());
    EXPECT_EQ(f->agStorage->events().size(), 6u);
}

// ---- events and records ----

TEST_F(Kalendarz, EditingIsEnabledOnlyForEventsOfARegisterWithAnId)
{
    auto f = otworz();
    // A storage linked straight to the scheduler, outside the registers. Its event has an id, so
    // only the missing register can keep the editing buttons off.
    SchedulerStorage obca;
    SchedulerEvent obce;
    obce.id = 5;
    obce.start = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    obce.finish = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    obce.caption = QStringLiteral("Obce");
    obca.setEvents({obce});
    f->agStorage->addLink(&obca);
    // Finds an event by its caption among all linked storages and returns an empty reference when
    // there is none.
    const auto zdarzenie = [&](const QString &podpis) {
        for (const SchedulerEventRef &z : f->agStorage->events())
            if (z.event()->caption == podpis)
                return z;
        return SchedulerEventRef{};
    };
    const struct
    {
        const char *podpis;
        bool wlaczone;
    } przypadki[] = {{"Przegląd pompy", true}, {"Odczyt licznika", true}, {"Bez numeru", false}, {"Obce", false}};
    // The two buttons and the menu entry must agree for every event: it needs both an id and a
    // register to be editable.
    for (const auto &p : przypadki) {
        f->schMain->selectEvent(zdarzenie(QString::fromUtf8(p.podpis)));
        EXPECT_EQ(f->sbEdytuj->isEnabled(), p.wlaczone) << p.podpis;
        EXPECT_EQ(f->sbUsun->isEnabled(), p.wlaczone) << p.podpis;
        EXPECT_EQ(f->miEdytujZdarzenie->isEnabled(), p.wlaczone) << p.podpis;
    }
    f->schMain->selectEvent(zdarzenie(QStringLiteral("Odczyt licznika")));
    // The event comes from register 2, so the id and the logic number prove that the lookup goes
    // through the event's own register and not simply the first one.
    EXPECT_EQ(f->GetId(), 21);
    EXPECT_EQ(f->GetMI(), kLogika);
    EXPECT_EQ(f->GetEwidencjaByEvent(zdarzenie(QStringLiteral("Odczyt licznika")))->ID, 2);
    // The local storage is destroyed before the calendar, so the link has to be removed while both
    // still exist.
    f->agStorage->removeLink(&obca);
}

TEST_F(Kalendarz, DoubleClickEditsThroughTheLogicObjectAndReloadsWhenConfirmed)
{
    auto f = otworz();
    // The event's rectangle and the mouse clicks below need a frame that is laid out on screen.
    f->show();
    f->ZmienWidok(1);
    f->schMain->goToDate(QDate(2026, 3, 2));
    SchedulerEventRef przeglad;
    for (const SchedulerEventRef &z : f->agStorage->events())
        if (z.event()->id.toInt() == 11)
            przeglad = z;
    const QRect r = f->schMain->eventRect(przeglad);
    // An empty rectangle would send the clicks to a point that is not on the event, so the test
    // stops here.
    ASSERT_FALSE(r.isEmpty());
    const int n = f->iRefreshCount;
    // A single click only selects: it enables the button and sets the current id, but calls no
    // logic object yet.
    QTest::mouseClick(f->schMain, Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(f->sbEdytuj->isEnabled());
    EXPECT_EQ(f->GetId(), 11);
    QTest::mouseDClick(f->schMain, Qt::LeftButton, {}, r.center());
    EXPECT_EQ(logika.edytowane, std::vector<int>{11});
    // A confirmed edit reads both registers again, one count each.
    EXPECT_EQ(f->iRefreshCount, n + 2);
    logika.wynik = 0;   // cancelled: no reload
    f->schMain->selectEvent(przeglad);
    f->EditRecord();
    EXPECT_EQ(f->iRefreshCount, n + 2);
}

TEST_F(Kalendarz, AddAndDeleteAskTheirRightsAndCloneDoesNothing)
{
    // The names of the required rights arrive as parameters. The user from SetUp() has just an id,
    // so both operations are refused.
    auto f = otworz({{QStringLiteral("_@UR_INSERT"), QStringLiteral("UPR_KLN_DOD")},
                     {QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_KLN_USN")}});
    const QString brak = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
    f->sbDodaj->click();
    EXPECT_EQ(komunikaty.lastText(), brak);
    for (const SchedulerEventRef &z : f->agStorage->events())
        if (z.event()->id.toInt() == 11)
            f->schMain->selectEvent(z);
    komunikaty.clear();
    f->sbUsun->click();
    EXPECT_EQ(komunikaty.lastText(), brak);
    // With the right the base adds nothing and says nothing.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_KLN_DOD");
    komunikaty.clear();
    const int n = f->iRefreshCount;
    f->sbDodaj->click();
    f->sbKlonuj->click();
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(f->iRefreshCount, n);
    // The base refuses moving, resizing and editing in place.
    EXPECT_FALSE(f->schMain->beforeDrag({}));
    EXPECT_FALSE(f->schMain->beforeSizing({}));
    EXPECT_FALSE(f->schMain->beforeEditing({}));
}

// ---- views and navigation ----

TEST_F(Kalendarz, NextAndPreviousPerView)
{
    auto f = otworz();
    Scheduler *s = f->schMain;
    // Returns the first and the last selected day together, so that a change of the length of the
    // selection is noticed too.
    const auto dni = [s] { return std::pair{s->selectedFirstDay(), s->selectedLastDay()}; };
    using D = QDate;
    // Week: one week from the first selected day.
    f->ZmienWidok(1);
    s->goToDate(D(2026, 3, 4));
    f->NastepnyOkres();
    // From Wednesday 4 March the step leads to 11 March, with a single day selected. Two steps
    // back from there give 25 February.
    EXPECT_EQ(dni(), std::pair(D(2026, 3, 11), D(2026, 3, 11)));
    f->PoprzedniOkres();
    f->PoprzedniOkres();
    EXPECT_EQ(dni().first, D(2026, 2, 25));
    // Year: 1 January of the next or previous year.
    f->ZmienWidok(3);
    f->NastepnyOkres();
    EXPECT_EQ(dni().first, D(2027, 1, 1));
    f->PoprzedniOkres();
    f->PoprzedniOkres();
    EXPECT_EQ(dni().first, D(2025, 1, 1));
    // Day: one day from the navigator's date.
    s->setActiveView(SchedulerView::Day);
    // The last day of March is chosen so that the step has to cross into the next month.
    s->goToDate(D(2026, 3, 31));
    f->NastepnyOkres();
    EXPECT_EQ(dni().first, D(2026, 4, 1));
    f->PoprzedniOkres();
    EXPECT_EQ(dni().first, D(2026, 3, 31));
    // Multi-week over 14 visible days: the next and the previous 14 days.
    f->ZmienWidok(2);
    // The selection sets the number of visible days. The step then moves the whole range by 14
    // days, from 2-15 March to 16-29 March.
    s->selectDays(D(2026, 3, 2), D(2026, 3, 15), true);
    f->NastepnyOkres();
    EXPECT_EQ(dni(), std::pair(D(2026, 3, 16), D(2026, 3, 29)));
    f->PoprzedniOkres();
    EXPECT_EQ(dni(), std::pair(D(2026, 3, 2), D(2026, 3, 15)));
}

TEST_F(Kalendarz, NextAndPreviousOnTheTimeLine)
{
    auto f = otworz();
    Scheduler *s = f->schMain;
    f->ZmienWidok(4);
    // Seven day units of 60 px: S and F exactly seven days apart.
    f->show();
    // A seventh of the viewport per unit makes seven units fit exactly. The frame must be shown
    // first, because the division uses the real width of the viewport.
    s->setTimeLineUnitWidth(s->timeLineViewportWidth() / 7);
    s->selectDays(QDate(2026, 3, 2), QDate(2026, 3, 2), true);
    // The dates expected below hold only for a visible span of seven days, so the test stops if
    // the layout gives another one.
    ASSERT_EQ(s->timeLineVisibleStart().daysTo(s->timeLineVisibleFinish()), 7);
    // With S on 2 March and F on 9 March the new selection runs from 9 to 16 March.
    f->NastepnyOkres();   // F to F + 7
    EXPECT_EQ(s->selectedFirstDay(), QDate(2026, 3, 9));
    EXPECT_EQ(s->selectedLastDay(), QDate(2026, 3, 16));
    s->selectDays(QDate(2026, 3, 9), QDate(2026, 3, 9), true);
    // With S on 9 March the selection runs from 3 to 10 March, so the step back is not the exact
    // mirror of the step forward.
    f->PoprzedniOkres();   // S - 6 to S + 1
    EXPECT_EQ(s->selectedFirstDay(), QDate(2026, 3, 3));
    EXPECT_EQ(s->selectedLastDay(), QDate(2026, 3, 10));
    // Hour units: S and F seven hours apart.
    s->setTimeLineUnit(SchedulerTimeLineUnit::Hour);
    s->selectDays(QDate(2026, 3, 9), QDate(2026, 3, 9), true);
    // The 1 here is a whole day although the units are hours. F is still on 9 March, and both
    // ends, one day later and one day and seven hours later, fall on 10 March.
    f->NastepnyOkres();   // F + 1 to F + (F - S) + 1
    EXPECT_EQ(s->selectedFirstDay(), QDate(2026, 3, 10));
    EXPECT_EQ(s->selectedLastDay(), QDate(2026, 3, 10));
    s->selectDays(QDate(2026, 3, 9), QDate(2026, 3, 9), true);
    // Seven hours before the beginning of 9 March is still 8 March, so the selection covers two
    // dates.
    f->PoprzedniOkres();   // S - (F - S) to S
    EXPECT_EQ(s->selectedFirstDay(), QDate(2026, 3, 8));
    EXPECT_EQ(s->selectedLastDay(), QDate(2026, 3, 9));
}

TEST_F(Kalendarz, ComboAndSchedulerStayInStep)
{
    auto f = otworz();
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Oś czasu"));
    EXPECT_FALSE(f->tbSkala->isHidden());
    // The slider's value is used directly as the width of a time line unit in pixels.
    f->tbSkala->setValue(180);
    EXPECT_EQ(f->schMain->timeLineUnitWidth(), 180);
    // "Miesięczny" from the year view: the week view with the navigator's month selected.
    f->cbWidok->setCurrentIndex(3);
    EXPECT_EQ(f->schMain->activeView(), SchedulerView::Year);
    f->schMain->goToDate(QDate(2026, 3, 10));
    // Entry 5 is not a view of its own. It selects the month of the current date, 1 to 31 March
    // here, and the scheduler has to leave the year view to show it.
    f->cbWidok->setCurrentIndex(5);
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Miesięczny"));
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate(2026, 3, 1));
    EXPECT_EQ(f->schMain->selectedLastDay(), QDate(2026, 3, 31));
    EXPECT_NE(f->schMain->activeView(), SchedulerView::Year);
    // The scheduler's own change to the day view keeps its day; the combo follows, the scale hides.
    f->schMain->goToDate(QDateTime(QDate(2026, 3, 10), QTime(9, 0)), SchedulerView::Day);
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Dzienny"));
    EXPECT_TRUE(f->tbSkala->isHidden());
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate(2026, 3, 10));
    // The flag must be on again after the combo box has followed the scheduler, or later choices
    // of a view would be ignored.
    EXPECT_TRUE(f->ViewChangeEnabled);
    // "Pokaż widok dzienny dla tego dnia" on a cell of the week view.
    f->show();
    f->ZmienWidok(1);
    f->schMain->goToDate(QDate(2026, 3, 2));
    // The point is moved 250 pixels to the right of the first event's centre, so that the menu
    // opens on a free cell and not on an event.
    const QPoint komorka(f->schMain->eventRect(f->agStorage->events().front()).center().x() + 250, 400);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, komorka, f->schMain->mapToGlobal(komorka));
    QApplication::sendEvent(f->schMain, &menu);
    // Only the remembered position is needed. The menu entry is triggered directly below, so the
    // open menu can go.
    f->pmKln->hide();
    // The time of the hit is a cell's time only when the point lies on a time cell.
    ASSERT_TRUE(f->schMain->activeHitTest().atTimeCell());
    // Read before the entry is triggered, since the switch to the day view changes what the
    // scheduler shows.
    const QDate dzien = f->schMain->activeHitTest().time.date();
    f->mniIdzDoTegoDnia->trigger();
    EXPECT_EQ(f->schMain->activeView(), SchedulerView::Day);
    EXPECT_EQ(f->schMain->selectedFirstDay(), dzien);
    // Makes sure that the entry used the clicked cell: had the cell been today's, a jump to the
    // current date would have passed as well.
    EXPECT_NE(dzien, QDate::currentDate());
    // "Dzień dzisiejszy " shows today in the day view.
    f->miDzienDzisiejszy->trigger();
    EXPECT_EQ(f->schMain->activeView(), SchedulerView::Day);
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate::currentDate());
}

TEST_F(Kalendarz, GoToADateThroughTheDialog)
{
    auto f = otworz();
    // A copy of the values handed to the dialog, taken before the replaced dialog writes its own
    // answer into the same map.
    TAppMapa dostane;
    // The view's name the dialog gets, per view; each answered by a cancel, which keeps the view.
    const struct
    {
        SchedulerView widok;
        const char *nazwa;
    } nazwy[] = {{SchedulerView::Day, "Dzienny"},
                 {SchedulerView::TimeLine, "Dzienny"},
                 {SchedulerView::Week, "Tygodniowy"},
                 {SchedulerView::MultiWeek, "Miesięczny"},
                 {SchedulerView::Year, ""}};
    // The opener refers to local variables of this test, so it must not stay registered after the
    // test ends.
    AppIF->Dialogs.InsOvr(IDX("DI_KLN"), [&](TAppMapa *wartosci, TAppMapa *, QWidget *) {
        dostane = *wartosci;
        return 0;
    });
    for (const auto &n : nazwy) {
        f->schMain->setActiveView(n.widok);
        dostane.clear();
        f->IdzDoDaty();
        EXPECT_EQ(dostane[QStringLiteral("TYP_WIDOKU")], QString::fromUtf8(n.nazwa)) << int(n.widok);
        EXPECT_EQ(f->schMain->activeView(), n.widok);
    }
    // Confirms with a date and a view name that matches none of the known ones. The calendar then
    // shows the chosen date in the day view.
    AppIF->Dialogs.InsOvr(IDX("DI_KLN"), [&](TAppMapa *wartosci, TAppMapa *, QWidget *) {
        dostane = *wartosci;
        (*wartosci)[QStringLiteral("DATA")] = vyn::rtl::DateToStr(QDate(2026, 5, 20));
        (*wartosci)[QStringLiteral("TYP_WIDOKU")] = QStringLiteral("cokolwiek");
        return 1;
    });
    f->schMain->setActiveView(SchedulerView::Week);
    f->IdzDoDaty();
    AppIF->Dialogs.InsOvr(IDX("DI_KLN"), TDialogOpener());
    // The dialog starts from the calendar's current date, not from today.
    EXPECT_EQ(dostane[QStringLiteral("DATA")], QStringLiteral("2026-03-02"));
    EXPECT_EQ(dostane[QStringLiteral("TYP_WIDOKU")], QStringLiteral("Tygodniowy"));
    EXPECT_EQ(f->schMain->activeView(), SchedulerView::Day);
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate(2026, 5, 20));
    // "Dni robocze" shows Monday to Friday of the date's week; a cancel leaves the view as it is.
    for (const int wynik : {1, 0}) {
        // The confirmed round answers Wednesday 10 June 2026 and gives Monday 8 to Friday 12 June.
        // The cancelled round answers 1 September, and the same five days must remain.
        AppIF->Dialogs.InsOvr(IDX("DI_KLN"), [&](TAppMapa *wartosci, TAppMapa *, QWidget *) {
            (*wartosci)[QStringLiteral("DATA")] = vyn::rtl::DateToStr(wynik ? QDate(2026, 6, 10) : QDate(2026, 9, 1));
            (*wartosci)[QStringLiteral("TYP_WIDOKU")] = QStringLiteral("Dni robocze");
            return wynik;
        });
        f->IdzDoDaty();
        AppIF->Dialogs.InsOvr(IDX("DI_KLN"), TDialogOpener());
        EXPECT_EQ(f->schMain->activeView(), SchedulerView::Day);
        EXPECT_EQ(f->schMain->firstVisibleDate(), QDate(2026, 6, 8)) << wynik;
        EXPECT_EQ(f->schMain->lastVisibleDate(), QDate(2026, 6, 12)) << wynik;
    }
}

TEST_F(Kalendarz, SwitchingOffAndDiagnostics)
{
    auto f = otworz();
    f->DisableCalendar(QStringLiteral("Wybierz obiekty"));
    EXPECT_FALSE(f->cbWidok->isEnabled());
    EXPECT_TRUE(f->schMain->isHidden());
    EXPECT_EQ(f->laMain->text(), QStringLiteral("Wybierz obiekty"));
    const int n = f->iRefreshCount;
    // The counter stays where it was, so a hidden scheduler costs no queries.
    f->Refresh();   // nothing while the scheduler is hidden
    EXPECT_EQ(f->iRefreshCount, n);
    f->EnableCalendar();
    EXPECT_TRUE(f->sbNastepny->isEnabled());
    EXPECT_FALSE(f->schMain->isHidden());
    const QString info = f->TekstInformacji();
    EXPECT_TRUE(info.startsWith(QStringLiteral("  K: TestKln")) || info.contains(QStringLiteral("K: ")));
    // The text lists an active register with its title and the SELECT it was read with.
    EXPECT_TRUE(info.contains(QStringLiteral("EW(ACTIVE)  ::  Zlecenia  ::  SELECT")));
    EXPECT_FALSE(f->miInfo->isVisible());
    EXPECT_TRUE(f->sbPomoc->isHidden());   // no help link configured
    EXPECT_FALSE(f->sbUklad->isHidden());
    // The flag is set after the first calendar was opened, so a new one is opened to see the
    // information entry.
    AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("1");
    EXPECT_TRUE(otworz()->miInfo->isVisible());
}

// ---- saved settings ----

TEST_F(Kalendarz, LayoutSettingsApplyAsWrittenAndReloadOnce)
{
    auto f = otworz();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("kln.vyn"));
    // Truncating replaces the whole file, so no key of an earlier text can remain in a shorter
    // one.
    const auto zapisz = [&](const QString &tekst) {
        QFile p(plik);
        ASSERT_TRUE(p.open(QIODevice::WriteOnly | QIODevice::Truncate));
        p.write(tekst.toUtf8());
    };
    // The scale and the resource list are moved away from their starting values, so the test can
    // tell which of them the settings change.
    f->tbSkala->setValue(240);
    f->cbRes->setCurrentIndex(1);
    zapisz(QStringLiteral("[USTAWIENIA]\nWIDOK=-1\nSKALA=1\nEWIDENCJE_NIEAKTYWNE=2,3\n"));
    const int n = f->iRefreshCount;
    ASSERT_TRUE(f->PrzywrocUstawienia(plik));
    EXPECT_EQ(f->schMain->activeView(), SchedulerView::TimeLine);
    // The time line was already active, and the file's WIDOK=-1 and SKALA=1 leave both the view
    // and the width of 240 as they were.
    EXPECT_EQ(f->tbSkala->value(), 240);
    // The file does not mention a resource list, and the choice made above goes back to the first
    // entry.
    EXPECT_EQ(f->cbRes->currentIndex(), 0);
    EXPECT_EQ(f->cbEwidencje->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f->cbEwidencje->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->iRefreshCount, n + 1);   // one reload of the one checked register
    EXPECT_TRUE(f->RefreshEnabled);

    // Written back as applied; "WIDOK" 0 opens the day view even before the frame is created.
    ASSERT_TRUE(f->ZapiszUstawienia(plik));
    vyn::rtl::IniFile ini(plik);
    // The file named registers 2 and 3, but this calendar has no register 3, so only the 2 is
    // written back.
    EXPECT_EQ(ini.ReadString(QStringLiteral("USTAWIENIA"), QStringLiteral("EWIDENCJE_NIEAKTYWNE"), {}),
              QStringLiteral("2"));
    // The real view, 4, is stored and not the -1 that was read.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("USTAWIENIA"), QStringLiteral("WIDOK"), -1), 4);
    zapisz(QStringLiteral("[USTAWIENIA]\nWIDOK=0\n"));
    f->Created = false;
    f->PrzywrocUstawienia(plik);
    EXPECT_EQ(f->schMain->activeView(), SchedulerView::Day);
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Dzienny"));
}

namespace {

// A negative result means that the statement failed. The ASSERT then leaves this helper before the
// commit, but the calling test goes on. The commit makes the rows visible to other transactions.
void sql(const QString &tekst)
{
    ASSERT_GE(AppDM->DbT->ModSql(tekst), 0) << tekst.toStdString();
    AppDM->DbT->CommitTrans();
}

}   // namespace

TEST_F(Kalendarz, TheDefaultLayoutOpensItsViewBeforeTheFirstShow)
{
    // Records that another test has already placed are kept. The table and the view share one
    // number but live in separate registries, so each is checked on its own.
    if (!AppIF->Tables.Val(IDX("MI_ZLC")))
        common_db::place("MI_ZLC", "ZALACZNIKI",
                         common_db::fields({{"ID", dbfInteger},
                                            {"KOD", dbfText},
                                            {"NAZWA_PLIKU", dbfText},
                                            {"PLIK_INI", dbfText},
                                            {"FK_ZLC_UZT_WLASCICIEL", dbfInteger},
                                            {"STATUS", dbfInteger}}));
    if (!AppIF->Views.Val(IDX("MI_ZLC")))
        common_db::place("MI_ZLC", "V_ZALACZNIKI",
                         common_db::fields({{"ID", dbfInteger},
                                            {"MI", dbfInteger},
                                            {"ID_REKORDU", dbfInteger},
                                            {"KOD", dbfText},
                                            {"ZDJECIE_ASORTYMENTU", dbfInteger},
                                            {"FK_ZLC_UZT_WLASCICIEL", dbfInteger},
                                            {"STATUS", dbfInteger},
                                            {"NAJNOWSZY", dbfInteger},
                                            {"PREZENTACJA", dbfText}}),
                         true);
    // Attachments are deleted before their headers and inserted after them, because an attachment
    // row names its header in FK_ZLC_ZNG.
    sql(QStringLiteral("DELETE FROM ZALACZNIKI"));
    sql(QStringLiteral("DELETE FROM ZALACZNIKI_NAGLOWKI"));
    sql(QStringLiteral("INSERT INTO ZALACZNIKI_NAGLOWKI (ID, MI, ID_REKORDU) VALUES (1, 5130, 1)"));
    // The settings are stored as text in the row, and ASCII_CHAR(10) supplies the line breaks that
    // separate the section from its keys. The owner 7 is the id of the user from SetUp().
    sql(QStringLiteral(
        "INSERT INTO ZALACZNIKI (ID, FK_ZLC_ZNG, KOD, STATUS, FK_ZLC_UZT_WLASCICIEL, NAZWA_PLIKU, PLIK_INI) "
        "VALUES (5, 1, 'Dzienny', 1, 7, 'kln.vyn', '[USTAWIENIA]' || ASCII_CHAR(10) || 'WIDOK=0' || ASCII_CHAR(10) "
        "|| 'EWIDENCJE_NIEAKTYWNE=2')"));
    // The frame is never shown in this test, so the checks below see what opening alone has
    // applied.
    auto f = otworz();
    // The name is made of the user's id, 7, and the calendar's index, 130, so the stored name
    // "kln.vyn" is not used for the local file.
    EXPECT_EQ(QFileInfo(f->Uklady->NazwaPlikuUkladu()).fileName(), QStringLiteral("user_7_kln130_.vyn"));
    EXPECT_EQ(f->Uklady->IdUkladu, 5);
    EXPECT_EQ(f->schMain->activeView(), SchedulerView::Day);   // although the calendar chose the time line
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Dzienny"));
    EXPECT_EQ(f->cbEwidencje->item(1)->checkState(), Qt::Unchecked);
    // Later tests open calendars for the same user, and this layout would change their starting
    // view.
    sql(QStringLiteral("DELETE FROM ZALACZNIKI"));
}

// ---- screenshots (TARVO_SHOTS=<folder> keeps them) ----

TEST_F(Kalendarz, TimeLineWithLegendAndDayViewByResource)
{
    auto f = otworz();
    f->show();
    f->schMain->selectDays(QDate(2026, 2, 26), QDate(2026, 2, 26), true);
    // Without the variable the pictures are still drawn, but nothing is written to disk.
    const QString shots = qEnvironmentVariable("TARVO_SHOTS");
    QImage obraz = f->grab().toImage();
    EXPECT_FALSE(obraz.isNull());
    if (!shots.isEmpty())
        obraz.save(shots + QStringLiteral("/kalendarz_os_czasu.png"));
    // Grouping by resource is switched on before the day view opens, so the second picture shows
    // the day divided among the objects.
    f->cbRes->setCurrentIndex(1);
    f->schMain->goToDate(QDateTime(QDate(2026, 3, 2), QTime(6, 0)), SchedulerView::Day);
    f->ChangeDayViewTimeScale(60);
    EXPECT_EQ(f->schMain->dayTimeScale(), 60);
    obraz = f->grab().toImage();
    if (!shots.isEmpty())
        obraz.save(shots + QStringLiteral("/kalendarz_dzienny_zasoby.png"));
    // The first event must have a place on screen in the grouped day view, which an image alone
    // would not prove.
    EXPECT_FALSE(f->schMain->eventRect(f->agStorage->events().front()).isEmpty());
}
