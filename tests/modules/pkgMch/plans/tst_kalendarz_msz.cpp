// SPDX-License-Identifier: GPL-3.0-or-later
// The object calendar on the registered creator of MI_MSZKLN, over orders, failure reports and
// notifications of four objects: the choice of objects and its layout key, the registers by right,
// legends, hints, and moving orders by dragging them, offscreen.

#include "KosztyTestSupport.h"

#include "FbQuery.h"
#include "IniFile.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "ufmMszKln.h"
#include "uvynRefreshData.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace koszty_test;
using namespace vyn::widgets;

// Used both to look up the calendar's creator in ListFrames and as the identifiers handed to it;
// kMsz is the list window whose answers the tests script and whose opening parameters they read
// back.
const int kMszKln = IDX("MI_MSZKLN");
const int kMsz = IDX("MI_MSZ");

// Decodes the literal as UTF-8, so captions with Polish letters compare equal to the text the
// calendar shows.
QString t(const char *tekst)
{
    return QString::fromUtf8(tekst);
}

// The events shown, as "<register>:<key>", sorted.
QStringList zdarzenia(const TfmMszKln &f)
{
    // Keys are unique only within one register's table, hence the register prefix. Sorting makes
    // the result independent of load order, but it is a text sort, so "1:10" comes before "1:9",
    // and expected lists have to be written in that same order.
    QStringList out;
    for (const SchedulerEventRef &z : f.agStorage->events())
        out << QString::number(f.GetEwidencjaByEvent(z)->ID) + u':' + z.event()->id.toString();
    out.sort();
    return out;
}

// Finds an event by register and key together, as the same key may occur in two registers. When
// nothing matches it returns an empty reference, which callers check with isValid() before they
// rely on it.
SchedulerEventRef zdarzenie(const TfmMszKln &f, int rejestr, int id)
{
    for (const SchedulerEventRef &z : f.agStorage->events())
        if (f.GetEwidencjaByEvent(z)->ID == rejestr && z.event()->id.toInt() == id)
            return z;
    return {};
}

// Builds the expected side of a comparison in exactly the format zdarzenia() produces.
QString zr(int rejestr, int id)
{
    return QString::number(rejestr) + u':' + QString::number(id);
}

// The objects and their events, written once for the program.
struct Dane
{
    // Zero means not written yet; SetUp tests only a. The keys outlive a single test, so a test
    // that changes one of these rows has to put it back.
    int a = 0, b = 0, c = 0, d = 0;
    int zlecenieA = 0, dawneA = 0, zlecenieD = 0, zgloszenieB = 0, powiadomienieC = 0;
} dane;

// Fixture for the calendar tests: it grants the rights, registers the object list window, writes
// the shared rows on first use and keeps the opened windows alive until the test ends. Tests get a
// calendar from otworz(), narrow it with wybierzObiekty() and then compare its events, rows and
// hints with the keys in dane.
class KalendarzObiektow : public Zlecenia
{
protected:
    void SetUp() override
    {
        Zlecenia::SetUp();
        // Rights and window registration stand before the early return, so they are set for each
        // test, whatever rights the previous one ended with. Only the rows below are written once.
        prawa(kWszystkiePrawa + QStringLiteral(";UPR_MSZ_ZAW"));
        zarejestrujOkno(kMsz);
        if (dane.a)
            return;
        dane.a = obiekt(QStringLiteral("KA"));
        dane.b = obiekt(QStringLiteral("KB"));
        dane.c = obiekt(QStringLiteral("KC"));
        dane.d = obiekt(QStringLiteral("KD"));
        wykonaj(QStringLiteral("UPDATE MASZYNY SET NAZWA = 'Prasa' WHERE ID = %1").arg(dane.a));
        wykonaj(QStringLiteral("UPDATE MASZYNY SET NAZWA = 'Piec' WHERE ID = %1").arg(dane.b));
        // The dates decide what is visible: 5 and 10 March 2026 fall in the period the calendar
        // opens on, 10 January 2025 does not. The 0 as second argument makes A's order a repair,
        // as its colour and hint show later.
        dane.zlecenieA = zlecenie(dane.a, 0, 0, QStringLiteral("TIMESTAMP '2026-03-05 10:30:00'"));
        dane.dawneA = zlecenie(dane.a, 1, 0, QStringLiteral("TIMESTAMP '2025-01-10 08:00:00'"));
        dane.zlecenieD = zlecenie(dane.d, 2, 0, QStringLiteral("TIMESTAMP '2026-03-10 08:00:00'"));
        Zgloszenie z;
        z.obiekt = dane.b;
        z.pracownik = pracownik(QStringLiteral("KJN"));
        z.awaria = dzialanie(QStringLiteral("Wyciek"), 4);
        z.skutek = skutek(QStringLiteral("Postój linii"));
        dane.zgloszenieB = zgloszenie(z);
        dane.powiadomienieC = powiadomienie(dzialanie(QStringLiteral("Smarowanie"), 3), dane.c);
        // Puts the notification on 20 March 2026, inside the period shown, so that register 3 has
        // an event to display.
        wykonaj(QStringLiteral("UPDATE POWIADOMIENIA SET DATA = TIMESTAMP '2026-03-20 08:00:00' WHERE ID = %1")
                    .arg(dane.powiadomienieC));
    }
    void TearDown() override
    {
        // The windows are destroyed before the base fixture is torn down, so no calendar outlives
        // what that fixture provides.
        ramki.clear();
        Zlecenia::TearDown();
    }

    // The calendar as the module's creator makes it, shown from 1 March 2026 on the time line.
    TfmMszKln *otworz()
    {
        // The parent widget is kept in ramki, so the raw pointer returned stays usable until
        // TearDown, and a test may hold two calendars at once.
        auto rodzic = std::make_unique<QWidget>();
        rodzic->resize(1200, 640);
        TAppMapa params{{QStringLiteral("TITLE"), QStringLiteral(" KALENDARZ - ZLECENIA SERWISOWE ")}};
        const TListFrameCreator utworz = AppIF->ListFrames.Val(kMszKln);
        EXPECT_TRUE(bool(utworz));
        // Gives null when the creator is missing or makes another type. The expectation above only
        // records the failure, so callers still assert on the pointer before using it.
        auto *f = utworz ? qobject_cast<TfmMszKln *>(utworz(kMszKln, kMszKln, &params, rodzic.get())) : nullptr;
        if (f) {
            rodzic->show();
            // Both ends are 1 March, yet events of 5, 10 and 20 March appear in the tests: the
            // period loaded on the time line reaches well beyond the selected day.
            f->schMain->selectDays(QDate(2026, 3, 1), QDate(2026, 3, 1), true);
        }
        ramki.push_back(std::move(rodzic));
        return f;
    }

    // The first button of edFk_Msz, the list window answering with the keys.
    static void wybierzObiekty(TfmMszKln &f, const QList<int> &klucze)
    {
        // The answer has to be set before the click, because the click opens the list window that
        // takes it. It serves one opening: a later click without a new answer counts as cancelled.
        wybierz(kMsz, {1, klucze});
        f.edFk_LnePropertiesButtonClick(0);
    }

    // Owns the parent widgets, and through them the calendars that otworz() hands out as plain
    // pointers.
    std::vector<std::unique_ptr<QWidget>> ramki;
};

}   // namespace

// First opened without a layout the calendar waits for a choice; three objects load only their
// events of the period, with one row per object under "Obiekty"; clearing shows every object's.
TEST_F(KalendarzObiektow, WyborObiektowZawezaZdarzeniaIWiersze)
{
    TfmMszKln *f = otworz();
    ASSERT_NE(f, nullptr);
    // With neither a choice nor a layout the schedule is hidden, its query is closed and the row
    // selector is disabled; only the object editor can be used.
    EXPECT_TRUE(f->schMain->isHidden());
    EXPECT_EQ(f->laMain->text(), QStringLiteral("Wybierz obiekty"));
    EXPECT_TRUE(f->edFk_Msz->text().isEmpty());
    EXPECT_TRUE(f->edFk_Msz->isEnabled());
    EXPECT_FALSE(f->cbRes->isEnabled());
    EXPECT_FALSE(f->iqKln->isActive());
    EXPECT_TRUE(f->sbDodaj->isHidden());
    EXPECT_TRUE(f->sbKlonuj->isHidden());
    // The time line of days, 25 pixels a day; the scale 15 to 360 by 15, at 30.
    EXPECT_EQ(f->schMain->activeView(), SchedulerView::TimeLine);
    EXPECT_EQ(f->schMain->timeLineUnit(), SchedulerTimeLineUnit::Day);
    EXPECT_EQ(f->schMain->timeLineUnitWidth(), 25);
    EXPECT_EQ(f->schMain->timeLineTimeStep(), 60);
    EXPECT_EQ(
        (std::vector<int>{f->tbSkala->minimum(), f->tbSkala->maximum(), f->tbSkala->singleStep(), f->tbSkala->value()}),
        (std::vector<int>{15, 360, 15, 30}));

    wybierzObiekty(*f, {dane.a, dane.b, dane.c});
    const TAppMapa p = ostatnieParametry(kMsz);
    EXPECT_EQ(p.at(QStringLiteral("_@MULTISELECT")), QStringLiteral("1"));
    EXPECT_EQ(p.at(QStringLiteral("_@CHECK")), QStringLiteral("1"));
    EXPECT_EQ(p.at(QStringLiteral("_@NO_DETAILS")), QStringLiteral("1"));
    EXPECT_EQ(p.at(QStringLiteral("_@TITLE")), QStringLiteral(" · WYBIERZ OBIEKTY · "));
    // Nothing has been chosen yet, so no keys arrive checked. The second opening below passes the
    // three chosen keys here.
    EXPECT_TRUE(p.at(QStringLiteral("_@CHECK_IDS")).isEmpty());
    EXPECT_EQ(f->edFk_Msz->text(), t("3 obiektów"));
    EXPECT_FALSE(f->schMain->isHidden());
    EXPECT_TRUE(f->cbRes->isEnabled());
    // The order of 2025 lies outside the period; object D was not chosen.
    EXPECT_EQ(zdarzenia(*f), (QStringList{zr(1, dane.zlecenieA), zr(2, dane.zgloszenieB), zr(3, dane.powiadomienieC)}));

    // One row per chosen object: the code, and the name on a second line when there is one.
    ASSERT_EQ(f->cbRes->count(), 2);
    EXPECT_EQ(f->cbRes->itemText(1), QStringLiteral("Obiekty"));
    // Grouping only spreads the events over rows: the same three must remain, as each belongs to
    // one chosen object.
    f->cbRes->setCurrentIndex(1);
    QStringList wiersze;
    for (const SchedulerResource &r : f->agStorage->resources())
        wiersze << r.name;
    wiersze.sort();
    EXPECT_EQ(wiersze,
              (QStringList{QStringLiteral("KA\r\nPrasa"), QStringLiteral("KB\r\nPiec"), QStringLiteral("KC")}));
    EXPECT_TRUE(f->schMain->isGroupedByResource());
    EXPECT_EQ(zdarzenia(*f).size(), 3);
    // Wider days for the picture only; the default width of 25 was checked earlier.
    f->schMain->setTimeLineUnitWidth(30);
    zrzut(f, "kalendarz-obiektow.png");

    // The next choice starts from the chosen keys; cancelling it changes nothing.
    f->edFk_LnePropertiesButtonClick(0);
    // The keys are passed joined by commas, in the order they were chosen.
    EXPECT_EQ(ostatnieParametry(kMsz).at(QStringLiteral("_@CHECK_IDS")),
              QStringLiteral("%1,%2,%3").arg(dane.a).arg(dane.b).arg(dane.c));
    EXPECT_EQ(f->edFk_Msz->text(), t("3 obiektów"));
    EXPECT_EQ(f->agStorage->resources().size(), 3u);

    // Cleared: every object's events and rows, the calendar stays enabled.
    f->edFk_LnePropertiesButtonClick(1);
    // The prompt returns as at the first opening, but now an empty choice means no restriction, so
    // the schedule stays visible.
    EXPECT_EQ(f->edFk_Msz->text(), QStringLiteral("Wybierz obiekty"));
    EXPECT_TRUE(f->MszIds().isEmpty());
    EXPECT_FALSE(f->schMain->isHidden());
    // D's order appears because the object filter is gone, while A's order of 2025 stays out: the
    // period still applies without a choice.
    EXPECT_TRUE(zdarzenia(*f).contains(zr(1, dane.zlecenieD)));
    EXPECT_FALSE(zdarzenia(*f).contains(zr(1, dane.dawneA)));
    // A lower bound, since the database may hold objects besides the four of this fixture.
    EXPECT_GE(f->agStorage->resources().size(), 4u);
}

// More than 100 chosen keys reach the registers and the resource rows through the key table
// instead of an IN list, with the same events and rows as the three objects alone; choosing again
// refills the table, so a smaller second choice narrows the calendar.
TEST_F(KalendarzObiektow, DlugaListaObiektowPrzezTabeleKluczy)
{
    TfmMszKln *f = otworz();
    ASSERT_NE(f, nullptr);
    // Three real keys and 150 fillers make 153, above the limit of 100. The fillers match no
    // object, so the expected events stay those of the short list.
    QList<int> klucze{dane.a, dane.b, dane.c};
    for (int i = 1; i <= 150; ++i)
        klucze << 900000 + i;   // keys of no object
    wybierzObiekty(*f, klucze);
    const QStringList trzy{zr(1, dane.zlecenieA), zr(2, dane.zgloszenieB), zr(3, dane.powiadomienieC)};
    EXPECT_EQ(zdarzenia(*f), trzy);
    // front() needs at least one event, so an empty calendar has to stop the test here.
    ASSERT_FALSE(f->agStorage->events().empty());
    // Reads the condition from the register that loaded the first event: it has to name the key
    // table and must not spell out the keys, for which 900001 is the probe.
    const QString where = f->GetEwidencjaByEvent(f->agStorage->events().front())->RefreshData->ShowWhere();
    EXPECT_TRUE(where.contains(QStringLiteral("TMP_KLUCZE"))) << where.toStdString();
    EXPECT_FALSE(where.contains(QString::number(900001))) << where.toStdString();
    f->cbRes->setCurrentIndex(1);
    EXPECT_EQ(f->agStorage->resources().size(), 3u);

    // One key out and one in keeps the list at 153, so it takes the table route again. C's
    // notification must vanish and D's order appear; keys left over from the first choice would
    // keep C visible.
    klucze.removeOne(dane.c);
    klucze << dane.d;
    wybierzObiekty(*f, klucze);
    EXPECT_EQ(zdarzenia(*f), (QStringList{zr(1, dane.zlecenieA), zr(1, dane.zlecenieD), zr(2, dane.zgloszenieB)}));
    EXPECT_EQ(f->agStorage->resources().size(), 3u);
}

// The choice goes into the layout under MSZ_IDS and comes back with its count at the next opening,
// without asking; only positive integer keys of a layout file are taken.
TEST_F(KalendarzObiektow, UkladPamietaWybraneObiekty)
{
    TfmMszKln *f = otworz();
    ASSERT_NE(f, nullptr);
    wybierzObiekty(*f, {dane.a, dane.d});
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("kln.vyn"));
    ASSERT_TRUE(f->ZapiszUstawienia(plik));
    // Read through a separate IniFile, so the value is checked as it stands in the file and not in
    // the calendar's memory.
    EXPECT_EQ(vyn::rtl::IniFile(plik).ReadString(QStringLiteral("USTAWIENIA"), QStringLiteral("MSZ_IDS"), {}),
              QStringLiteral("%1,%2").arg(dane.a).arg(dane.d));

    TfmMszKln *g = otworz();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->PrzywrocUstawienia(plik));
    // The single opening is the one made for f; restoring the layout in g must not ask for objects
    // again.
    EXPECT_EQ(otwarcia(kMsz), 1);
    EXPECT_EQ(g->edFk_Msz->text(), t("2 obiektów"));
    EXPECT_FALSE(g->schMain->isHidden());
    EXPECT_EQ(zdarzenia(*g), (QStringList{zr(1, dane.zlecenieA), zr(1, dane.zlecenieD)}));

    {
        // The block closes the file object before the layout is read again. Split at the commas
        // the value gives "<key of B>) OR (1=1", " x" and "-4"; none of them is a positive integer
        // as a whole, so no key is taken, not even the leading one of B.
        vyn::rtl::IniFile ini(plik);
        ini.WriteString(QStringLiteral("USTAWIENIA"), QStringLiteral("MSZ_IDS"),
                        QStringLiteral("%1) OR (1=1, x,-4").arg(dane.b));
        ASSERT_TRUE(ini.UpdateFile());
    }
    ASSERT_TRUE(g->PrzywrocUstawienia(plik));
    EXPECT_EQ(g->MszIds(), QString());
    // A restored layout with no usable keys opens the query for all objects, unlike a first
    // opening without a layout, which waits.
    EXPECT_TRUE(g->iqKln->isActive());
    EXPECT_TRUE(zdarzenia(*g).contains(zr(1, dane.zlecenieA)));
    // B was not in the earlier choice of A and D, so its report shows that the old filter was
    // dropped as well.
    EXPECT_TRUE(zdarzenia(*g).contains(zr(2, dane.zgloszenieB)));
}

// Each register only with its right, each with its legend in caption order.
TEST_F(KalendarzObiektow, RejestryILegendyWedlugUprawnien)
{
    // One set of rights with the registers and legend captions it must give, both in display
    // order.
    struct Przypadek
    {
        const char *prawa;
        QStringList rejestry;
        QStringList legenda;
    };
    // The right to orders brings the notifications too, and the right to reports brings only the
    // reports. With both, reports stand between the two, and captions are sorted within a
    // register, not across the whole legend.
    const Przypadek przypadki[] = {
        {"UPR_MSZ_ZAW", {t("Zgłoszenia awarii")}, {t("Zgłoszenia awarii")}},
        {"UPR_MSZ_ZLC",
         {QStringLiteral("Zlecenia serwisowe"), QStringLiteral("Powiadomienia")},
         {QStringLiteral("Konserwacje"), QStringLiteral("Naprawy"), t("Przeglądy"), QStringLiteral("Remonty"),
          QStringLiteral("Powiadomienia")}},
        {"UPR_MSZ_ZLC;UPR_MSZ_ZAW",
         {QStringLiteral("Zlecenia serwisowe"), t("Zgłoszenia awarii"), QStringLiteral("Powiadomienia")},
         {QStringLiteral("Konserwacje"), QStringLiteral("Naprawy"), t("Przeglądy"), QStringLiteral("Remonty"),
          t("Zgłoszenia awarii"), QStringLiteral("Powiadomienia")}},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.prawa);
        // The rights are set before the calendar is opened, so each case needs a new one.
        prawa(QLatin1String(c.prawa));
        TfmMszKln *f = otworz();
        ASSERT_NE(f, nullptr);
        QStringList rejestry;
        for (int i = 0; i < f->cbEwidencje->count(); ++i)
            rejestry << f->cbEwidencje->item(i)->text();
        EXPECT_EQ(rejestry, c.rejestry);
        QStringList legenda;
        // Only labels with this object name are captions; other labels in the panel are passed
        // over.
        for (const QLabel *l : f->LegendPanel->findChildren<QLabel *>(QStringLiteral("podpis")))
            legenda << l->text();
        EXPECT_EQ(legenda, c.legenda);
    }
    // The colours of the legend, as the views colour the events.
    prawa(kWszystkiePrawa + QStringLiteral(";UPR_MSZ_ZAW"));
    TfmMszKln *f = otworz();
    ASSERT_NE(f, nullptr);
    const std::map<QString, int> kolory{{QStringLiteral("Naprawy"), 16777088},
                                        {t("Przeglądy"), 8453888},
                                        {QStringLiteral("Remonty"), 33023},
                                        {QStringLiteral("Konserwacje"), 32896}};
    // Ewidencje counts from 0 while the register numbers in events count from 1, so Ewidencje[2]
    // describes the events of register 3.
    EXPECT_EQ(f->Ewidencje[0]->Legend, kolory);
    EXPECT_EQ(f->Ewidencje[1]->Legend, (std::map<QString, int>{{t("Zgłoszenia awarii"), 65535}}));
    EXPECT_EQ(f->Ewidencje[2]->Legend, (std::map<QString, int>{{QStringLiteral("Powiadomienia"), 12632256}}));
    EXPECT_EQ(f->Ewidencje[2]->MainIndex, 0);
    wybierzObiekty(*f, {dane.a, dane.b, dane.c});
    // Ties the legend to the data: an event must carry the colour its register's legend gives for
    // its kind.
    EXPECT_EQ(zdarzenie(*f, 1, dane.zlecenieA).event()->colour, 16777088);
    EXPECT_EQ(zdarzenie(*f, 2, dane.zgloszenieB).event()->colour, 65535);
    EXPECT_EQ(zdarzenie(*f, 3, dane.powiadomienieC).event()->colour, 12632256);
}

// The hints, line by line; double-clicking a notification opens nothing.
TEST_F(KalendarzObiektow, PodpowiedziIPowiadomienieBezEdycji)
{
    TfmMszKln *f = otworz();
    ASSERT_NE(f, nullptr);
    wybierzObiekty(*f, {dane.a, dane.b, dane.c});
    // The numbers are read from the database, so the test does not depend on how many orders or
    // reports came before.
    const QString numer = wiersz(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = %1").arg(dane.zlecenieA));
    const QString zgloszenie =
        wiersz(QStringLiteral("SELECT NUMER FROM SERWIS_ZGLOSZENIA WHERE ID = %1").arg(dane.zgloszenieB));
    const SchedulerEventRef z = zdarzenie(*f, 1, dane.zlecenieA);
    ASSERT_TRUE(z.isValid());
    EXPECT_EQ(f->schMain->hintFor(z), QStringLiteral("naprawa nr %1\nStatus: Planowane\nObiekt: KA Prasa").arg(numer));

    // The order had no main activity so far, hence the three-line hint above. The same reference
    // then gives a fourth line without a refresh, so the hint is composed when asked for.
    const int czynnosc = dodaj(
        QStringLiteral("INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, GLOWNE) VALUES (%1, ")
            + QString::number(dane.zlecenieA) + QStringLiteral(", ")
            + QString::number(dzialanie(QStringLiteral("Wymiana uszczelki"), 0)) + QStringLiteral(", ")
            + QString::number(dane.a) + QStringLiteral(", 1)"),
        "G_SRWDZL_ID");
    EXPECT_EQ(f->schMain->hintFor(z),
              QStringLiteral("naprawa nr %1\nStatus: Planowane\nObiekt: KA Prasa\n").arg(numer)
                  + t("Czynność głowna: Wymiana uszczelki"));
    // The order is shared with the other tests, so its extra activity is removed again.
    wykonaj(QStringLiteral("DELETE FROM SERWIS_DZIALANIA WHERE ID = %1").arg(czynnosc));

    const SchedulerEventRef r = zdarzenie(*f, 2, dane.zgloszenieB);
    ASSERT_TRUE(r.isValid());
    EXPECT_EQ(f->schMain->hintFor(r),
              t("Zgłoszenie awarii nr %1\nData zgłoszenia: 2026-03-02 07:15:00\nZgłosił: KJN\nObiekt: KB Piec\n"
                "Awaria: Wyciek\nOpis: Wyciek oleju\nSkutki: Postój linii")
                  .arg(zgloszenie));
    const SchedulerEventRef n = zdarzenie(*f, 3, dane.powiadomienieC);
    ASSERT_TRUE(n.isValid());
    // The space after KC is expected: code and name are joined by a space, and this object has no
    // name.
    EXPECT_EQ(f->schMain->hintFor(n), t("Powiadomienie: konserwacja\nObiekt: KC \nCzynność: Smarowanie"));

    int otwarte = 0;
    formularz([&otwarte](int, TAppMapa *) { return ++otwarte; });
    const QRect miejsce = f->schMain->eventRect(n);
    // With an empty rectangle the clicks would miss the event, and the zero count below would
    // prove nothing.
    ASSERT_FALSE(miejsce.isEmpty());
    QTest::mouseClick(f->schMain, Qt::LeftButton, {}, miejsce.center());
    QTest::mouseDClick(f->schMain, Qt::LeftButton, {}, miejsce.center());
    EXPECT_EQ(otwarte, 0);
    EXPECT_FALSE(f->sbEdytuj->isEnabled());
    EXPECT_FALSE(f->sbUsun->isEnabled());
}

// Dragging an order three days on keeps its time of day; reports and notifications do not move,
// nor does an order for a user without the right to edit orders.
TEST_F(KalendarzObiektow, PrzeciaganieZlecen)
{
    // Drags an event with the mouse from 5 pixels inside its left edge. The distance is a whole
    // number of days: 3 days at 25 pixels move it 75 to the right, so the time of day should not
    // change.
    const auto przeciagnij = [](TfmMszKln &f, const SchedulerEventRef &z, int dni) {
        const QRect r = f.schMain->eventRect(z);
        const QPoint od(r.left() + 5, r.center().y()), cel = od + QPoint(dni * f.schMain->timeLineUnitWidth(), 0);
        QTest::mousePress(f.schMain, Qt::LeftButton, {}, od);
        QTest::mouseMove(f.schMain, od + QPoint(10, 0));
        // Built by hand so that the move states the left button as held all the way to the target.
        QMouseEvent ruch(QEvent::MouseMove, QPointF(cel), f.schMain->mapToGlobal(QPointF(cel)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.schMain, &ruch);
        QTest::mouseRelease(f.schMain, Qt::LeftButton, {}, cel);
    };
    // Reads the date from the database, so a move counts only once it is saved and not merely
    // drawn.
    const auto planowana = [](int id) {
        return wiersz(QStringLiteral("SELECT DATA_PLANOWANA FROM SERWIS WHERE ID = %1").arg(id));
    };
    const auto data = [](int rejestr, int id) {
        // Indexed by register number; the empty first entry is there because registers count from
        // 1.
        const char *sql[] = {"", "SELECT DATA_PLANOWANA FROM SERWIS WHERE ID = %1",
                             "SELECT DATA FROM SERWIS_ZGLOSZENIA WHERE ID = %1",
                             "SELECT DATA FROM POWIADOMIENIA WHERE ID = %1"};
        return wiersz(QString::fromLatin1(sql[rejestr]).arg(id));
    };

    TfmMszKln *f = otworz();
    ASSERT_NE(f, nullptr);
    wybierzObiekty(*f, {dane.a, dane.b, dane.c});
    ASSERT_EQ(planowana(dane.zlecenieA), QStringLiteral("2026-03-05T10:30:00.000"));
    przeciagnij(*f, zdarzenie(*f, 1, dane.zlecenieA), 3);
    EXPECT_EQ(planowana(dane.zlecenieA), QStringLiteral("2026-03-08T10:30:00.000"));
    EXPECT_TRUE(f->schMain->selectedEvents().empty());
    // Looked up again after the drop, so the date checked belongs to the event the storage holds
    // now.
    const SchedulerEventRef przesuniete = zdarzenie(*f, 1, dane.zlecenieA);
    ASSERT_TRUE(przesuniete.isValid());
    EXPECT_EQ(przesuniete.event()->start.date(), QDate(2026, 3, 8));

    for (const auto &[rejestr, id] : {std::pair(2, dane.zgloszenieB), std::pair(3, dane.powiadomienieC)}) {
        SCOPED_TRACE(rejestr);
        const QString bylo = data(rejestr, id);
        const SchedulerEventRef z = zdarzenie(*f, rejestr, id);
        // The refusal is checked twice: in the handler asked before a drag, and through real mouse
        // events that must leave the stored date alone.
        EXPECT_FALSE(f->schMainBeforeDragEvent(z));
        przeciagnij(*f, z, 2);
        EXPECT_EQ(data(rejestr, id), bylo);
    }

    prawa(QStringLiteral("UPR_MSZ_ZLC"));
    TfmMszKln *g = otworz();
    ASSERT_NE(g, nullptr);
    wybierzObiekty(*g, {dane.a});
    // By now the order stands on 8 March, so the current value is the reference; a drag of -2 days
    // that got through would give 6 March.
    const QString teraz = planowana(dane.zlecenieA);
    const SchedulerEventRef z = zdarzenie(*g, 1, dane.zlecenieA);
    EXPECT_FALSE(g->schMainBeforeDragEvent(z));
    przeciagnij(*g, z, -2);
    EXPECT_EQ(planowana(dane.zlecenieA), teraz);
    // Puts the shared order back on 5 March at 10:30, the date this test itself asserts at its
    // start.
    wykonaj(QStringLiteral("UPDATE SERWIS SET DATA_PLANOWANA = TIMESTAMP '2026-03-05 10:30:00' WHERE ID = %1")
                .arg(dane.zlecenieA));
}
