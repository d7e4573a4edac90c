// SPDX-License-Identifier: GPL-3.0-or-later
// The work times of an order: the period check (end after start, an emptied end, the overlap test of
// the database), adding through the employee and activity choosers, the form's minutes, workstation
// and order key, and the costs that follow a time.

#include "KosztyTestSupport.h"
#include "Convert.h"
#include "uLogScs.h"

#include <QDateTime>

namespace {

using namespace koszty_test;

const int kScs = IDX("MI_SCS");

QString chwila(int godzina, int minuta, int sekunda = 0)
{
    // The day is fixed, so the cases differ in the time alone; the value is text, as the value
    // maps hold it.
    return vyn::rtl::DateTimeToStr(QDateTime(QDate(2026, 5, 6), QTime(godzina, minuta, sekunda)));
}

class CzasyScs : public Koszty
{
protected:
    void SetUp() override
    {
        Koszty::SetUp();
        // AppData outlives a single test and the costing test below puts a workstation in it, so
        // the key is cleared before each test.
        AppData->Stanowisko().erase(QStringLiteral("ID"));
    }
};

TEST_F(CzasyScs, OkresCzasuSprawdzany)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SCS-W"));
    const int prc = pracownikZeStawka(QStringLiteral("SCS-PW"), QStringLiteral("0"));
    // The other period of the cases: the same employee, the same day, 10:00 to 11:00.
    czasPracy(QString::number(z.id), z.czynnosc, prc, 60, QStringLiteral("TIMESTAMP '2026-05-06 10:00:00'"),
              QStringLiteral("TIMESTAMP '2026-05-06 11:00:00'"));
    // Marks a date field as emptied, which is not the same as leaving its key out of the map.
    const QString nul = QStringLiteral("_@NULL");
    const struct
    {
        const char *opis;
        QString od, doCzasu;
        // 1 accepts the time, -201 refuses the period itself and -1851 reports the overlap. The
        // end must be later than the start, so 12:00 to 12:00 fails. Periods may touch: 11:00 to
        // 11:45 passes beside 10:00 to 11:00, while 10:30 to 11:30 does not.
        int wynik;
    } przypadki[] = {
        {"end equal to start", chwila(12, 0), chwila(12, 0), -201},
        {"end before start", chwila(12, 30), chwila(12, 0), -201},
        {"start with an emptied end", chwila(12, 0), nul, -201},
        {"minutes only, even over the other period", nul, nul, 1},
        {"overlapping the other period", chwila(10, 30), chwila(11, 30), -1851},
        {"after the other period", chwila(11, 0), chwila(11, 45), 1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        // The minutes are given in every case, so the one with both dates emptied still has a
        // duration to accept.
        TAppMapa w{{QStringLiteral("DATA_OD"), p.od},
                   {QStringLiteral("DATA_DO"), p.doCzasu},
                   {QStringLiteral("FK_SCS_PRC"), QString::number(prc)},
                   {QStringLiteral("CZAS"), QStringLiteral("15")}};
        QString pole;
        EXPECT_EQ(logika(kScs).SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik);
        if (p.wynik == -201) {
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Niepoprawny okres realizacji czynności."));
        }
    }
    // An end before the start would give -201 above; with the last argument true the check is
    // passed over and the result is 1.
    TAppMapa pominiete{{QStringLiteral("DATA_OD"), chwila(12, 0)}, {QStringLiteral("DATA_DO"), chwila(11, 0)}};
    QString pole;
    EXPECT_EQ(logika(kScs).SprawdzPoprawnosc(QStringLiteral("0"), &pominiete, pole, false, true), 1);
}

// Where a new time stops: the employee cancelled, a list whose master order is 0, an order whose
// activity was not chosen. No form opens.
TEST_F(CzasyScs, DodanieBezPracownikaLubCzynnosci)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SCS-D"));
    const int prc = pracownikZeStawka(QStringLiteral("SCS-PD"), QStringLiteral("0"));
    // The recorded form would return 1, so the 0 expected from Dodaj below also tells that no form
    // was reached.
    NagranaEdycja forma(kScs, 1);
    const struct
    {
        const char *opis;
        int zlecenie;
        int pracownik;        // chosen; 0 cancelled
        bool oknoCzynnosci;   // the activity list opens (and is cancelled)
    } przypadki[] = {
        {"employee cancelled", z.id, 0, false},
        {"master order 0", 0, prc, false},
        {"activity cancelled", z.id, prc, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Forgets the windows and choices of the previous case, so the counts of 1 and 0 below
        // belong to this case. The activity list gets no choice here, which acts as a cancel.
        okna() = Okna();
        wybierz(IDX("MI_PRC"), {p.pracownik, {}});
        TAppMapa wartosci{{QStringLiteral("FK_SCS_SRW"), QString::number(p.zlecenie)}};
        EXPECT_EQ(logika(kScs).Dodaj(nullptr, &wartosci, nullptr), 0);
        // The employee is asked for first, so this list opens even when the order key is 0 and the
        // add stops right after it.
        EXPECT_EQ(otwarcia(IDX("MI_PRC")), 1);
        EXPECT_EQ(otwarcia(IDX("MI_SDZ")), p.oknoCzynnosci ? 1 : 0);
    }
    EXPECT_TRUE(forma.otwarcia.empty());
    const TAppMapa prc_ = ostatnieParametry(IDX("MI_PRC"));
    for (const char *k : {"_@NO_DETAILS", "_@NO_SYS_RECORDS", "PRACOWNICY_UR", "TYLKO_AKTYWNI"})
        EXPECT_EQ(AppLog::vynValue(&prc_, QLatin1String(k)), u"1") << k;
    // The activity list opens in the last case alone, so these parameters come from there; the
    // order of the cases matters to this check.
    const TAppMapa sdz = ostatnieParametry(IDX("MI_SDZ"));
    EXPECT_EQ(AppLog::vynValue(&sdz, QStringLiteral("FK_SRW")), QString::number(z.id));
    EXPECT_EQ(AppLog::vynValue(&sdz, QStringLiteral("_@TITLE")), QStringLiteral(" WYBIERZ CZYNNOŚĆ "));
}

// Costing an order: a time from 10:00:40 to 10:30:10 at 60 an hour is 30 minutes, its activity is
// being carried out, its cost row is 30.00 and the order sums both; the time edited to an hour costs
// 60.00; deleted, its cost goes too.
TEST_F(CzasyScs, CzasPracyWyceniaZlecenie)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SCS-K"));
    const int prc = pracownikZeStawka(QStringLiteral("SCS-PK"), QStringLiteral("60"));
    const int kmp = dodaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (%1, 'SCS-KMP')"), "G_KMP_ID");
    // Makes the new record the current workstation, whose id the saved time must carry in
    // FK_SCS_KMP.
    AppData->Stanowisko()[QStringLiteral("ID")] = QString::number(kmp);
    // Both choices are set before Dodaj, which opens the two lists by itself and takes the answers
    // from here.
    wybierz(IDX("MI_PRC"), {prc, {}});
    wybierz(IDX("MI_SDZ"), {z.czynnosc, {}});
    driver.then([&](QWidget *w) {
        EXPECT_EQ(tytul(w), QStringLiteral(" · NOWY CZAS REALIZACJI · "));
        EXPECT_EQ(edytor(w, "meCzynnosc")->value().toString(), QStringLiteral("SCS-K-CZ"));
        // Minutes and period exclude each other: minutes can be typed until ckOd is ticked, after
        // which the dates open and the minutes are locked.
        EXPECT_TRUE(ModalDriver::find(w, QStringLiteral("lcgCzas"))->isEnabled());
        EXPECT_FALSE(edytor(w, "dtData_Od")->isEnabled());
        zaznacz(w, "ckOd", true);
        EXPECT_TRUE(edytor(w, "dtData_Do")->isEnabled());
        EXPECT_FALSE(ModalDriver::find(w, QStringLiteral("lcgCzas"))->isEnabled());
        for (const char *d : {"dtData_Od", "dtData_Do"})
            ustaw(w, d, QDate(2026, 5, 6));
        // The seconds are there on purpose. From 10:00:40 to 10:30:10 is 29 minutes 30 seconds,
        // yet CZAS must be 30; cutting the elapsed time down to whole minutes would give 29.
        ustaw(w, "dtCzas_Od", QTime(10, 0, 40));
        ustaw(w, "dtCzas_Do", QTime(10, 30, 10));
        zrzut(w, "czas_realizacji_nowy.png");
    });
    // Queued after the step that fills the form, so the button is pressed once the period is in
    // place.
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa wartosci{{QStringLiteral("FK_SCS_SRW"), QString::number(z.id)}};
    const int id = logika(kScs).Dodaj(nullptr, &wartosci, nullptr);
    ASSERT_GT(id, 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(driver.pending(), 0);
    // Joining with || gives NULL as soon as one column is NULL, so this comparison also proves
    // that all four are filled.
    EXPECT_EQ(wiersz(QStringLiteral(
                         "SELECT CZAS || '|' || FK_SCS_KMP || '|' || FK_SCS_GPR || '|' || FK_SCS_SRW FROM SERWIS_CZASY "
                         "WHERE ID = %1")
                         .arg(id)),
              QStringLiteral("30|%1|1|%2").arg(kmp).arg(z.id));
    EXPECT_EQ(ile(QStringLiteral("SELECT REALIZACJA FROM SERWIS_DZIALANIA WHERE ID = %1").arg(z.czynnosc)), 1);
    // LIST joins the rows with commas, so a second automatic cost row for the same time would
    // change the text. The query is run again after the edit to see that the row was recalculated
    // and not doubled.
    const QString kosztCzasu =
        QStringLiteral("SELECT LIST(FK_SSZ_SST || ':' || KOSZT) FROM SERWIS_SZCZEGOLY WHERE AUTOMAT = 1 "
                       "AND RZECZYWISTY = 1 AND FK_SSZ_SCS = %1")
            .arg(id);
    EXPECT_EQ(wiersz(kosztCzasu), QStringLiteral("1:30.0000"));
    EXPECT_EQ(wiersz(QStringLiteral("SELECT KOSZT || '|' || CZAS FROM V_SERWIS WHERE ID = %1").arg(z.id)),
              QStringLiteral("30.0000|30"));

    driver.then([&](QWidget *w) {
        EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA CZASU REALIZACJI · "));
        // Only the end moves, so the time becomes 60 minutes and costs 60.0000 at the rate of 60.
        ustaw(w, "dtCzas_Do", QTime(11, 0));
        zrzut(w, "czas_realizacji_edycja.png");
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(logika(kScs).Edytuj(id, nullptr, nullptr, nullptr), id);
    EXPECT_EQ(wiersz(kosztCzasu), QStringLiteral("1:60.0000"));

    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(logika(kScs).UsunRekord(QString::number(id), &bezPytania), 1);
    // Searched by order and not by time, so a cost row that merely lost its link to the deleted
    // time would still be found.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SRW = %1").arg(z.id)), 0);
}

// Minutes alone store no dates; an activity given needs no chooser; no order key stores NULL; a
// start whose end was emptied is refused and the form stays open.
TEST_F(CzasyScs, MinutyBezZleceniaIOprozonyKoniec)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SCS-M"));
    // At 30 an hour the 45 minutes entered below cost 45 / 60 * 30 = 22.5, the amount expected in
    // the cost row.
    const int prc = pracownikZeStawka(QStringLiteral("SCS-PM"), QStringLiteral("30"));
    wybierz(IDX("MI_PRC"), {prc, {}});
    driver.then([](QWidget *w) { ustaw(w, "edCzas", 45); });
    driver.press(QStringLiteral("btZatwierdz"));
    // The order key is left out on purpose; the activity alone must lead the cost to its order.
    TAppMapa wartosci{{QStringLiteral("FK_SCS_SDZ"), QString::number(z.czynnosc)}};
    const int id = logika(kScs).Dodaj(nullptr, &wartosci, nullptr);
    ASSERT_GT(id, 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(otwarcia(IDX("MI_SDZ")), 0);
    // COALESCE turns each missing value into a word, because a single NULL would make the whole
    // joined text NULL.
    EXPECT_EQ(wiersz(QStringLiteral(
                         "SELECT CZAS || '|' || COALESCE(DATA_OD, 'null') || '|' || COALESCE(DATA_DO, 'null') || '|' "
                         "|| COALESCE(FK_SCS_SRW, 'null') FROM SERWIS_CZASY WHERE ID = %1")
                         .arg(id)),
              QStringLiteral("45|null|null|null"));
    // Its cost belongs to the order of its activity.
    EXPECT_EQ(
        wiersz(QStringLiteral("SELECT FK_SSZ_SRW || ':' || KOSZT FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SCS = %1").arg(id)),
        QStringLiteral("%1:22.5000").arg(z.id));

    wybierz(IDX("MI_PRC"), {prc, {}});
    // Ticking ckOd opens the period, and the empty end date then makes it incomplete.
    driver.then([&](QWidget *w) {
        zaznacz(w, "ckOd", true);
        ustaw(w, "dtData_Do", QVariant());
    });
    driver.press(QStringLiteral("btZatwierdz"));
    // Runs on the window shown after the refused confirmation; the same title proves that the form
    // is still open. The cancel that follows is needed to end the modal call.
    driver.then([&](QWidget *w) { EXPECT_EQ(tytul(w), QStringLiteral(" · NOWY CZAS REALIZACJI · ")); });
    driver.press(QStringLiteral("btAnuluj"));
    TAppMapa drugi{{QStringLiteral("FK_SCS_SDZ"), QString::number(z.czynnosc)}};
    EXPECT_EQ(logika(kScs).Dodaj(nullptr, &drugi, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Niepoprawny okres realizacji czynności.")));
    // The one row is the 45 minutes saved earlier; the refused time left nothing behind.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_CZASY WHERE FK_SCS_SDZ = %1").arg(z.czynnosc)), 1);
}

}   // namespace
