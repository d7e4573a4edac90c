// SPDX-License-Identifier: GPL-3.0-or-later
// The work-time calendar on the registered creator of MI_KLNRCP, offscreen on the real database:
// waiting for a choice, then the registrations of the chosen workers that overlap the shown day (one
// starting the day before included), one resource per chosen worker or per operation, every worker
// after clearing, the choice kept in a layout, and the edit of a bar through MI_ECZ's logic.

#include "MfgTestSupport.h"

#include "ZlecenieTestSupport.h"

#include "EditorTypes.h"
#include "IniFile.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "WyborPracownikow.h"
#include "ufmKlnRcp.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>
#include <set>
#include <vector>
#include <gtest/gtest.h>

namespace kalendarz_rcp_test {

using namespace mfg_test;

// otworz turns the calendar to this day, while dane writes its moments as plain text around it.
// Moving the day therefore means moving those texts too, or the overlap checks would look at an
// empty day.
const QDate kDzien(2027, 3, 10);

int nowyKlucz(const char *generator)
{
    // RDB$DATABASE holds one row, so the SELECT draws one generator value. The key is known before
    // the INSERT and can be handed on to dependent rows.
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

int nowyPracownik(const QString &kod)
{
    const int id = nowyKlucz("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO) VALUES (%1, '%2', 'Jan', '%2')")
                .arg(id)
                .arg(kod));
    return id;
}

// The order, item and stage every registration belongs to.
struct Etap
{
    int zpr, poz, epr;
};

const Etap &etap()
{
    // The static local is filled by the first call and returned unchanged afterwards, so the
    // order, its item and its stage are written once per process. No test here deletes them, and
    // the tests share them.
    static const Etap e = [] {
        Etap x{};
        x.zpr = zlecenie(QStringLiteral("ZP-KLN-RCP"), 2);
        x.poz = pozycja(numerSeryjny(QStringLiteral("ZP-KLN-RCP-1")), QString::number(x.zpr), "5", 2);
        x.epr = nowyKlucz("G_EPR_ID");
        wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY) "
                               "VALUES (%1, %2, 1, 'E-KLN', 1, 1)")
                    .arg(x.epr)
                    .arg(x.poz));
        return x;
    }();
    return e;
}

int rejestracja(int prc, const QString &od, const QString &doKiedy)
{
    // etap() is asked first because the row repeats the stage, item and order keys, so the first
    // registration also creates the order. Both moments go into the statement as text, and their
    // order is not checked here.
    const Etap &e = etap();
    const int id = nowyKlucz("G_ECZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START, "
                           "DATA_STOP) VALUES (%1, %2, %3, %4, %5, '%6', '%7')")
                .arg(id)
                .arg(prc)
                .arg(e.epr)
                .arg(e.poz)
                .arg(e.zpr)
                .arg(od, doKiedy));
    return id;
}

struct Dane
{
    // a to d are worker keys, the rest registration keys, one per worker: wDniu is a's, odWczoraj
    // b's, pozniej c's and innego d's.
    int a, b, c, d, wDniu, odWczoraj, pozniej, innego;
};

const Dane &dane()
{
    // Against the shown day: a works on it from 08:00 to 12:00; b starts at 20:00 the day before
    // and ends at 02:00, so two hours overlap; c works a year later and must stay out; d works on
    // it too, but the first test leaves him unpicked so that his bar appears once the choice is
    // cleared.
    static const Dane k = [] {
        Dane x{};
        x.a = nowyPracownik(QStringLiteral("RCP-A"));
        x.b = nowyPracownik(QStringLiteral("RCP-B"));
        x.c = nowyPracownik(QStringLiteral("RCP-C"));
        x.d = nowyPracownik(QStringLiteral("RCP-D"));
        x.wDniu = rejestracja(x.a, QStringLiteral("2027-03-10 08:00:00"), QStringLiteral("2027-03-10 12:00:00"));
        x.odWczoraj = rejestracja(x.b, QStringLiteral("2027-03-09 20:00:00"), QStringLiteral("2027-03-10 02:00:00"));
        x.pozniej = rejestracja(x.c, QStringLiteral("2028-03-20 08:00:00"), QStringLiteral("2028-03-20 09:00:00"));
        x.innego = rejestracja(x.d, QStringLiteral("2027-03-10 09:00:00"), QStringLiteral("2027-03-10 10:00:00"));
        return x;
    }();
    return k;
}

// Reads the events from the scheduler's storage, not from what is painted, and returns a set, so
// order and repeats play no part in the comparisons.
std::set<int> zdarzenia(const TfmKlnRcp &f)
{
    std::set<int> out;
    for (const vyn::widgets::SchedulerEventRef &z : f.agStorage->events())
        out.insert(z.event()->id.toInt());
    return out;
}

// The ids are worker keys or operation keys, depending on the layout picked in cbRes. A repeated
// id would shrink the set, which the comparison with the count of OPERACJA_TECHNOLOGICZNA would
// reveal.
std::set<int> zasoby(const TfmKlnRcp &f)
{
    std::set<int> out;
    for (const vyn::widgets::SchedulerResource &r : f.agStorage->resources())
        out.insert(r.id.toInt());
    return out;
}

class KalendarzRcp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        aplikacja();
        prawa(vyn::test::PrawaLogiki());
        dane();
    }

    // Builds the frame through the creator registered under MI_KLNRCP. The parent widget goes into
    // ramki and lives as long as the fixture, so the caller must not delete what it gets. A
    // missing creator or a frame of another class gives null, which the tests assert on first.
    TfmKlnRcp *otworz()
    {
        const int mi = IDX("MI_KLNRCP");
        auto rodzic = std::make_unique<QWidget>();
        rodzic->resize(1200, 640);
        TAppMapa params{{QStringLiteral("TITLE"), QStringLiteral(" KALENDARZ - RCP ")}};
        const TListFrameCreator utworz = AppIF->ListFrames.Val(mi);
        EXPECT_TRUE(bool(utworz));
        // EXPECT_TRUE records a failure but does not leave the function, so the creator is tested
        // once more before it is called.
        auto *f = utworz ? qobject_cast<TfmKlnRcp *>(utworz(mi, mi, &params, rodzic.get())) : nullptr;
        if (f) {
            rodzic->show();
            f->schMain->selectDays(kDzien, kDzien, true);
        }
        ramki.push_back(std::move(rodzic));
        return f;
    }

    // Presses button 0 of the worker field and has the picker answered with the given keys; an
    // empty list closes it without a choice. The parameters the picker was opened with stay in
    // parametry, where the tests read its title and the ticked keys.
    void wybierz(TfmKlnRcp &f, const QList<int> &klucze)
    {
        QStringList t;
        for (int k : klucze)
            t << QString::number(k);
        parametry = WybierzPracownikow(t, [&f] { f.edFk_PrcPropertiesButtonClick(0); });
    }

    std::vector<std::unique_ptr<QWidget>> ramki;
    TAppMapa parametry;
};

TEST_F(KalendarzRcp, CzekaPotemWybraniIIchOdczytyWDniu)
{
    const Dane &k = dane();
    TfmKlnRcp *f = otworz();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->schMain->isHidden());
    EXPECT_EQ(f->laMain->text(), QStringLiteral("Wybierz pracowników"));
    EXPECT_EQ(f->edFk_Prc->text(), QStringLiteral("Wybierz pracowników"));
    EXPECT_TRUE(f->sbDodaj->isHidden());
    EXPECT_TRUE(f->sbKlonuj->isHidden());
    EXPECT_TRUE(f->cbEwidencje->isHidden());
    ASSERT_EQ(f->Ewidencje.size(), 1u);
    EXPECT_EQ(f->Ewidencje[0]->Nazwa, QStringLiteral("Odczyty RCP"));
    EXPECT_EQ(f->Ewidencje[0]->MainIndex, IDX("MI_ECZ"));
    QStringList listy;
    for (int i = 0; i < f->cbRes->count(); ++i)
        listy << f->cbRes->itemText(i);
    EXPECT_EQ(listy, QStringList({"WSZYSTKO", "Operacje technologiczne", "Pracownicy"}));

    // Closing the picker without a choice changes nothing.
    wybierz(*f, {});
    EXPECT_TRUE(f->schMain->isHidden());
    EXPECT_EQ(f->PrcIds(), QString());
    EXPECT_EQ(parametry[QStringLiteral("_@TITLE")], QStringLiteral(" · WYBIERZ PRACOWNIKÓW · "));
    EXPECT_EQ(parametry[QStringLiteral("_@MULTISELECT")], QStringLiteral("1"));
    EXPECT_EQ(parametry[QStringLiteral("_@CHECK")], QStringLiteral("1"));

    // Three chosen: their readings overlapping the day, one per worker laid out by workers.
    wybierz(*f, {k.a, k.b, k.c});
    EXPECT_FALSE(f->schMain->isHidden());
    EXPECT_EQ(f->edFk_Prc->text(), QStringLiteral("3 pracowników"));
    EXPECT_EQ(zdarzenia(*f), (std::set<int>{k.wDniu, k.odWczoraj}));
    // Index 2 is "Pracownicy" in the list checked above. c gets a resource although he has no
    // reading on the day: resources follow the choice, events follow the overlap.
    f->cbRes->setCurrentIndex(2);
    EXPECT_EQ(zasoby(*f), (std::set<int>{k.a, k.b, k.c}));
    zrzut(f->window(), "mfg_kalendarz_rcp");
    // The picker is given the current choice to tick.
    wybierz(*f, {k.a});
    // The picker opened while three workers were still chosen, so it was handed those three keys;
    // the new choice of one counts from its closing on.
    EXPECT_EQ(parametry[QStringLiteral("_@CHECK_IDS")], QStringLiteral("%1,%2,%3").arg(k.a).arg(k.b).arg(k.c));
    EXPECT_EQ(zdarzenia(*f), (std::set<int>{k.wDniu}));

    // By operations: every operation, whatever the choice.
    f->cbRes->setCurrentIndex(1);
    EXPECT_EQ(int(zasoby(*f).size()), liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA")));

    // Cleared: every worker's readings of the day.
    f->edFk_PrcPropertiesButtonClick(1);
    EXPECT_EQ(f->edFk_Prc->text(), QStringLiteral("Wybierz pracowników"));
    EXPECT_FALSE(f->schMain->isHidden());
    // Membership is tested instead of equality, because with no choice the readings of other
    // workers in the database may be listed too.
    const std::set<int> wszystkie = zdarzenia(*f);
    for (int id : {k.wDniu, k.odWczoraj, k.innego})
        EXPECT_TRUE(wszystkie.count(id)) << id;
    EXPECT_FALSE(wszystkie.count(k.pozniej));
}

TEST_F(KalendarzRcp, UkladPamietaWybranych)
{
    const Dane &k = dane();
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("uklad.vyn"));
    TfmKlnRcp *f = otworz();
    ASSERT_NE(f, nullptr);
    wybierz(*f, {k.b, k.d});
    ASSERT_TRUE(f->ZapiszUstawienia(plik));
    {
        vyn::rtl::IniFile ini(plik);
        EXPECT_EQ(ini.ReadString(QStringLiteral("USTAWIENIA"), QStringLiteral("PRC_IDS"), QString()),
                  QStringLiteral("%1,%2").arg(k.b).arg(k.d));
    }
    TfmKlnRcp *g = otworz();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->PrzywrocUstawienia(plik));
    EXPECT_EQ(g->edFk_Prc->text(), QStringLiteral("2 pracowników"));
    EXPECT_FALSE(g->schMain->isHidden());
    EXPECT_EQ(zdarzenia(*g), (std::set<int>{k.odWczoraj, k.innego}));

    // A layout with no choice leaves the text and the state as they were.
    const QString pusty = katalog.filePath(QStringLiteral("pusty.vyn"));
    // h had no choice made in it, so its file carries none. Restoring that file into g, which
    // shows two workers, empties PrcIds() but leaves the caption and the visible calendar alone.
    TfmKlnRcp *h = otworz();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(h->ZapiszUstawienia(pusty));
    ASSERT_TRUE(g->PrzywrocUstawienia(pusty));
    EXPECT_EQ(g->PrcIds(), QString());
    EXPECT_EQ(g->edFk_Prc->text(), QStringLiteral("2 pracowników"));
    EXPECT_FALSE(g->schMain->isHidden());
}

}   // namespace kalendarz_rcp_test
