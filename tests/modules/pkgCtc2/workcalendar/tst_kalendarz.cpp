// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler frame of MI_KALENDARZ made as the main window makes it: each kind's first load
// shows the rows of its view (service orders of a variant, production orders, timed work-time
// entries, work-calendar days), a frame without a kind says so on every load, an unknown kind
// shows nothing and says nothing, and the title defaults.

#include "KalendarzTestSupport.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "ufmKalendarz.h"

#include <QComboBox>
#include <QLabel>

using namespace kps_test;
namespace w = vyn::widgets;

namespace {

QString maszynaRamki(const QString &kod, const QString &produkt)
{
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (KOD, FK_MSZ_PRT) VALUES ('%1', %2)").arg(kod, produkt));
    return tekst(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = '%1'").arg(kod));
}

QString zlecenieRamki(const char *kod)
{
    const QString id = nastepny("G_ZPR_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, "
                           "DATA_WYSTAWIENIA, TERMIN_WYKONANIA) VALUES (%1, 1, (SELECT ID FROM DOKUMENTY WHERE KOD = "
                           "'ZPR'), 1, '%2', 0, '2024-06-03', '2024-06-05')")
                .arg(id, QLatin1String(kod)));
    return id;
}

}   // namespace

TEST_F(RamkaKalendarza, EachKindShowsTheRowsOfItsView)
{
    wykonaj(QStringLiteral("DELETE FROM SERWIS"));
    wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY"));
    wykonaj(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZCZEGOLY"));
    const QString msz = maszynaRamki(QStringLiteral("KAL-M1"), QStringLiteral("NULL"));
    const QString srw = nastepny("G_SRW_ID");
    wykonaj(QStringLiteral("INSERT INTO SERWIS (ID, FK_SRW_MSZ, DATA_PLANOWANA) VALUES (%1, %2, '2024-09-02')")
                .arg(srw, msz));
    // The order's number is given on insert.
    const QString numer = tekst(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = ") + srw);
    const QString zpr = zlecenieRamki("KAL-ZPR");
    const QString prc = nastepny("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'KAL-PRC')").arg(prc));
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPR, DATA_START, DATA_STOP) VALUES (%1, "
                           "%2, %3, '2024-06-03 07:30', '2024-06-03 15:45')")
                .arg(nastepny("G_ECZ_ID"), prc, zpr));

    const struct
    {
        const char *typ;
        const char *wariant;
        QStringList oczekiwane;
    } przypadki[] = {
        // Service orders of a variant without a product link: open, so to its planned day.
        {"SRW", "", {numer + QStringLiteral(": KAL-M1|2024-09-02T00:00:00|2024-09-03T00:00:00|1")}},
        // Of the variant SERWIS only objects with a product link: none here.
        {"SRW", "SERWIS", {}},
        {"ZPR", "", {QStringLiteral("KAL-ZPR|2024-06-03T00:00:00|2024-06-06T00:00:00|1")}},
        // Work time carries its times (no stage: the employee's code only).
        {"ECZ", "", {QStringLiteral("KAL-PRC|2024-06-03T07:30:00|2024-06-03T15:45:00|0")}},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(std::string(c.typ) + "/" + c.wariant);
        auto f = otworz(
            {{QStringLiteral("TYP"), QLatin1String(c.typ)}, {QStringLiteral("WARIANT"), QLatin1String(c.wariant)}});
        ASSERT_TRUE(f);
        EXPECT_EQ(zdarzenia(*f), c.oczekiwane);
        EXPECT_EQ(komunikaty.count(), 0);
    }
}

TEST_F(RamkaKalendarza, WithoutAKindItSaysSoOnEveryLoadAndAnUnknownKindShowsNothing)
{
    auto f = otworz({});
    ASSERT_TRUE(f);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie określono typu kalendarza!")});
    f->Refresh(0);
    EXPECT_EQ(komunikaty.count(), 2);
    EXPECT_TRUE(f->schMain->storage()->events().empty());
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · KALENDARZ · "));

    auto inny =
        otworz({{QStringLiteral("TYP"), QStringLiteral("XYZ")}, {QStringLiteral("TITLE"), QStringLiteral("T")}});
    ASSERT_TRUE(inny);
    EXPECT_EQ(komunikaty.count(), 2);
    EXPECT_TRUE(inny->schMain->storage()->events().empty());
    EXPECT_EQ(inny->stxTytul->text(), QStringLiteral("T"));
}

TEST_F(RamkaKalendarza, TheViewBoxFollowsTheScheduler)
{
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("ZPR")}});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->cbWidok->count(), 6);
    f->schMain->setActiveView(w::SchedulerView::Year);
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Roczny"));
    f->schMain->goToDate(QDate(2024, 6, 3));
    f->schMain->setActiveView(w::SchedulerView::Week);
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Tygodniowy"));
    obraz(f.get(), "kalendarz_zpr");
}
