// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule's rows of the plan between two generations: what deleting, moving and storing them,
// editing plan rows by hand and adding an order's row do to what the schedule shows, and what the
// next generation of the period shows again.

#include "PlanTestSupport.h"
#include "SrwTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plan_test;

namespace {

class PlanHarmonogram : public ::testing::Test
{
public:
    static void SetUpTestSuite() { logika_test::aplikacja(); }

    // A daily activity of an hour on a fresh object, planned for five days from the first.
    void SetUp() override
    {
        static int numer = 0;
        const QString kod = QStringLiteral("HRM-%1").arg(++numer);
        msz = logika_test::obiekt(kod);
        dzl = dzialanie({.kod = kod, .coIleOkresow = 1, .jednostka = 1, .start = kPierwszy});
        powiaz(msz, dzl);
        generuj();
    }

    static QString dzien(int d) { return sqlData(kPierwszy.addDays(d)); }
    void generuj() const
    {
        EXPECT_EQ(procedura(QStringLiteral("P_DPL_GENERUJ(%1, %2, 0)").arg(dzien(0), dzien(4))), 1);
    }
    // The key the schedule shows for the day (the lowest when there are more).
    int klucz(int d) const
    {
        return ile(
            QStringLiteral("SELECT MIN(ID) FROM V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1 AND DATA_PLANOWANA = %2")
                .arg(msz)
                .arg(dzien(d)));
    }
    int utrwal(int id) const { return procedura(QStringLiteral("P_SDZ_UTRWAL(%1)").arg(id)); }
    // "day:minutes:kind" of what the schedule shows of the object, kind P a row of the plan, S a stored
    // row, Z an order's row, by day and kind.
    QString harmonogram() const
    {
        return wiersze(QStringLiteral("SELECT DATEDIFF(DAY FROM DATE '2031-03-03' TO DATA_PLANOWANA) || ':' || "
                                      "CZAS_PLANOWANY || ':' || IIF(ID < 0, 'P', IIF(FK_SDZ_SRW IS NULL, 'S', 'Z')) "
                                      "FROM V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1 ORDER BY DATA_PLANOWANA, 1")
                           .arg(msz))
            .join(u' ');
    }

    static inline const QDate kPierwszy{2031, 3, 3};
    int msz = 0;
    int dzl = 0;
};

TEST_F(PlanHarmonogram, TheScheduleShowsWhatStoredRowsShowedUntilTheNextGeneration)
{
    EXPECT_EQ(harmonogram(), QStringLiteral("0:60:P 1:60:P 2:60:P 3:60:P 4:60:P"));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1").arg(msz)), 0);
}

TEST_F(PlanHarmonogram, ChangesBetweenGenerations)
{
    const struct
    {
        const char *nazwa;
        std::function<void(PlanHarmonogram &)> zmiana;
        const char *po;
        const char *poGenerowaniu;
    } przypadki[] = {
        {"a stored row deleted leaves its day empty",
         [](PlanHarmonogram &t) {
             wykonaj(QStringLiteral("DELETE FROM SERWIS_DZIALANIA WHERE ID = %1").arg(t.utrwal(t.klucz(1))));
         },
         "0:60:P 2:60:P 3:60:P 4:60:P", "0:60:P 1:60:P 2:60:P 3:60:P 4:60:P"},
        {"a row moved to another planned day: both rows there, its own day empty",
         [](PlanHarmonogram &t) {
             wykonaj(QStringLiteral("UPDATE SERWIS_DZIALANIA SET DATA_PLANOWANA = %1 WHERE ID = %2")
                         .arg(dzien(3))
                         .arg(t.utrwal(t.klucz(1))));
         },
         "0:60:P 2:60:P 3:60:S 3:60:S 4:60:P", "0:60:P 1:60:P 2:60:P 3:60:S 3:60:S 4:60:P"},
        {"a row moved by the date shift, out of the period",
         [](PlanHarmonogram &t) {
             const int id = t.utrwal(t.klucz(2));
             EXPECT_EQ(procedura(QStringLiteral("P_SDZ_ZMIEN_DATY('%1', NULL, NULL, %2, 0)").arg(id).arg(dzien(9))), 1);
         },
         "0:60:P 1:60:P 3:60:P 4:60:P 9:60:S", "0:60:P 1:60:P 2:60:P 3:60:P 4:60:P 9:60:S"},
        {"a plan row's time edited by hand: the day shows the time it showed",
         [](PlanHarmonogram &t) {
             wykonaj(QStringLiteral("UPDATE DZIALANIA_PLAN SET CZAS_PLANOWANY = 5 WHERE FK_DPL_MSZ = %1 AND "
                                    "DATA_PLANOWANA = %2")
                         .arg(t.msz)
                         .arg(dzien(2)));
         },
         "0:60:P 1:60:P 2:60:S 3:60:P 4:60:P", "0:60:P 1:60:P 2:60:S 3:60:P 4:60:P"},
        {"a plan row deleted by hand: the day keeps its row",
         [](PlanHarmonogram &t) {
             wykonaj(QStringLiteral("DELETE FROM DZIALANIA_PLAN WHERE FK_DPL_MSZ = %1 AND DATA_PLANOWANA = %2")
                         .arg(t.msz)
                         .arg(dzien(2)));
         },
         "0:60:P 1:60:P 2:60:S 3:60:P 4:60:P", "0:60:P 1:60:P 2:60:S 3:60:P 4:60:P"},
        {"plan rows added or moved by hand: a moved day keeps its row, an empty day moved to is left out",
         [](PlanHarmonogram &t) {
             planWiersz(t.msz, t.dzl, kPierwszy.addDays(4), 60, 0);   // a second row of a planned day
             planWiersz(t.msz, t.dzl, kPierwszy.addDays(7), 60, 0);   // outside the period, then moved
             wykonaj(QStringLiteral("UPDATE DZIALANIA_PLAN SET DATA_PLANOWANA = %1 WHERE FK_DPL_MSZ = %2 AND "
                                    "DATA_PLANOWANA = %3")
                         .arg(dzien(3))
                         .arg(t.msz)
                         .arg(dzien(2)));
             wykonaj(QStringLiteral("UPDATE DZIALANIA_PLAN SET DATA_PLANOWANA = %1 WHERE FK_DPL_MSZ = %2 AND "
                                    "DATA_PLANOWANA = %3")
                         .arg(dzien(9))
                         .arg(t.msz)
                         .arg(dzien(7)));
         },
         "0:60:P 1:60:P 2:60:S 3:60:P 4:60:P 7:60:S", "0:60:P 1:60:P 2:60:S 3:60:P 4:60:P 7:60:S"},
        {"an order's row on a planned day: the day's own row stays",
         [](PlanHarmonogram &t) {
             const int srw = srw_test::zlecenie(t.msz);
             wykonaj(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (FK_SDZ_SRW, FK_SDZ_DZL, DATA_PLANOWANA, "
                                    "CZAS_PLANOWANY) VALUES (%1, %2, %3, 30)")
                         .arg(srw)
                         .arg(t.dzl)
                         .arg(dzien(1)));
         },
         "0:60:P 1:30:Z 1:60:S 2:60:P 3:60:P 4:60:P", "0:60:P 1:30:Z 1:60:S 2:60:P 3:60:P 4:60:P"},
        {"the activity's time changed: the planned days keep the time they showed",
         [](PlanHarmonogram &t) {
             wykonaj(QStringLiteral("UPDATE DZIALANIA SET GODZINA = 2 WHERE ID = %1").arg(t.dzl));
         },
         "0:60:P 1:60:P 2:60:P 3:60:P 4:60:P", "0:60:S 1:60:S 2:60:S 3:60:S 4:60:S"},
        {"the object no longer has the activity: its rows stay",
         [](PlanHarmonogram &t) {
             wykonaj(QStringLiteral("DELETE FROM MASZYNY_DZIALANIA WHERE FK_MDZ_MSZ = %1").arg(t.msz));
         },
         "0:60:P 1:60:P 2:60:P 3:60:P 4:60:P", "0:60:S 1:60:S 2:60:S 3:60:S 4:60:S"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        SetUp();
        p.zmiana(*this);
        EXPECT_EQ(harmonogram(), QLatin1String(p.po));
        generuj();
        EXPECT_EQ(harmonogram(), QLatin1String(p.poGenerowaniu));
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA_POMINIETE WHERE FK_SDP_MSZ = %1 AND "
                                     "DATA_PLANOWANA BETWEEN %2 AND %3")
                          .arg(msz)
                          .arg(dzien(0), dzien(4))),
                  0);
        generuj();   // a second run changes nothing
        EXPECT_EQ(harmonogram(), QLatin1String(p.poGenerowaniu));
    }
}

// Storing answers the same key every time, keeps a stored key, and answers no key for a row gone.
TEST_F(PlanHarmonogram, StoringARowOfThePlan)
{
    const int plan = klucz(0);
    ASSERT_LT(plan, 0);
    const int zapisany = utrwal(plan);
    EXPECT_GT(zapisany, 0);
    EXPECT_EQ(utrwal(plan), zapisany);
    EXPECT_EQ(utrwal(zapisany), zapisany);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_SDZ_MSZ || '|' || FK_SDZ_DZL || '|' || DATA_PLANOWANA || '|' || "
                                     "CZAS_PLANOWANY || '|' || WYKONANO || '|' || COALESCE(FK_SDZ_SRW, 0) FROM "
                                     "SERWIS_DZIALANIA WHERE ID = %1")
                          .arg(zapisany))
                  .toString(),
              QStringLiteral("%1|%2|2031-03-03|60|0|0").arg(msz).arg(dzl));
    EXPECT_EQ(harmonogram(), QStringLiteral("0:60:S 1:60:P 2:60:P 3:60:P 4:60:P"));

    // A day deleted: its plan key stores nothing.
    wykonaj(QStringLiteral("DELETE FROM SERWIS_DZIALANIA WHERE ID = %1").arg(zapisany));
    EXPECT_TRUE(wartosc(QStringLiteral("EXECUTE PROCEDURE P_SDZ_UTRWAL(%1)").arg(plan)).isNull());
    // A list: stored keys in its order, positive ones as they are, items that are no keys and rows
    // gone left out.
    const int jeden = klucz(1), dwa = klucz(2);
    const QStringList lista =
        wartosc(QStringLiteral("EXECUTE PROCEDURE P_SDZ_UTRWAL_LISTA(' %1, x,, %2,%3, 99999999999, -2147483647 ')")
                    .arg(dwa)
                    .arg(plan)
                    .arg(jeden))
            .toString()
            .split(u',');
    ASSERT_EQ(lista.size(), 2) << lista.join(u',').toStdString();
    EXPECT_EQ(lista.at(0).toInt(), klucz(2));
    EXPECT_EQ(lista.at(1).toInt(), klucz(1));
    EXPECT_GT(klucz(1), 0);
    EXPECT_EQ(harmonogram(), QStringLiteral("1:60:S 2:60:S 3:60:P 4:60:P"));
}

}   // namespace
