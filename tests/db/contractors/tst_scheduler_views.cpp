// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler frame's calendar views: service orders with their object and its product link,
// production orders by their planned days and status, work-time registrations as timed events.

#include "ProdDictSupport.h"

namespace {

// Orders and work-time registrations are stored and the rows of three calendar views are compared
// as text. The checks go through rows(), which wraps a select whose column must be named R and
// joins its lines with "|"; LIST over no rows is NULL, turned here into an empty string. A select
// that returns several rows has to sort them itself, since the joined text follows the order they
// are read in. The service orders also need objects, which machine() stores first.
QString rows(DictionarySession &s, const QString &select)
{
    return s.value(QStringLiteral("SELECT COALESCE(LIST(R, '|'), '') FROM (") + select + QStringLiteral(")"));
}

// The product goes into the SQL as it stands, so the caller passes either a key or the word NULL.
// The insert names no ID, so the key is read back by the code, which must therefore be unique
// among the objects.
QString machine(DictionarySession &s, const QString &code, const QString &product)
{
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO MASZYNY (KOD, FK_MSZ_PRT) VALUES ('%1', %2)").arg(code, product)));
    return s.value(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = '%1'").arg(code));
}

// The two dates are SQL text with their own quotes, which lets a case pass NULL in the same place
// as a date.
struct ServiceCase
{
    int type;
    const char *planned;
    const char *done;
    const char *expected;   // start:finish:colour
};

// Each type has its own colour, and the hours are dropped from both days. Type 1 runs from its
// planned 05-06 to its execution on 05-09; with no execution, as in types 0 and 3, the event ends
// on its planned day.
const ServiceCase kServiceCases[] = {
    {0, "'2024-05-06 10:00'", "NULL", "2024-05-06:2024-05-06:16777088"},
    {1, "'2024-05-06 10:00'", "'2024-05-09 08:00'", "2024-05-06:2024-05-09:8453888"},
    // An execution before the plan never ends the event before it starts.
    {2, "'2024-05-06 10:00'", "'2024-05-01 08:00'", "2024-05-06:2024-05-06:33023"},
    {3, "'2024-05-06 10:00'", "NULL", "2024-05-06:2024-05-06:32896"},
};

}   // namespace

TEST(SchedulerViews, ServiceOrdersSpanTheirPlannedToTheirExecutionDay)
{
    DictionarySession s;
    // One object has a product and the other none, so the final list can show both a product key
    // and the "-" of a missing one.
    const QString linked = machine(s, QStringLiteral("KLN-OBIEKT-P"), QStringLiteral("1"));
    const QString plain = machine(s, QStringLiteral("KLN-OBIEKT"), QStringLiteral("NULL"));
    for (const ServiceCase &c : kServiceCases) {
        SCOPED_TRACE(c.type);
        // The text keeps %1 open for proddict::add, which puts in the new key and returns it; the
        // other values are therefore joined by hand instead of with arg.
        const QString srw = proddict::add(s, "G_SRW_ID",
                                          QStringLiteral("INSERT INTO SERWIS (ID, NUMER, TYP, FK_SRW_MSZ, "
                                                         "DATA_PLANOWANA, DATA_WYKONANIA) VALUES (%1, 77, ")
                                              + QString::number(c.type) + u',' + linked + u','
                                              + QLatin1String(c.planned) + u',' + QLatin1String(c.done) + u')');
        EXPECT_EQ(rows(s,
                       QStringLiteral("SELECT START_DATE || ':' || FINISH_DATE || ':' || LABEL_COLOR AS R FROM "
                                      "V_SERWIS_KALENDARZ WHERE ID = ")
                           + srw),
                  QLatin1String(c.expected));
    }
    // The caption, the object and its product link; an order without a planned day is no event.
    proddict::add(s, "G_SRW_ID",
                  QStringLiteral("INSERT INTO SERWIS (ID, NUMER, FK_SRW_MSZ, DATA_PLANOWANA) VALUES (%1, 5, ") + plain
                      + QStringLiteral(", '2024-05-07')"));
    // This order has no planned day, so it must not appear: six orders are stored on the two
    // objects and the list below has five entries, four for the linked object and one for the
    // plain one.
    proddict::add(s, "G_SRW_ID",
                  QStringLiteral("INSERT INTO SERWIS (ID, NUMER, FK_SRW_MSZ) VALUES (%1, 6, ") + plain + u')');
    // The database numbers the orders itself: the caption is the stored number and the object's code.
    EXPECT_EQ(rows(s,
                   QStringLiteral("SELECT IIF(V.CAPTION = S.NUMER || ': ' || M.KOD, M.KOD, V.CAPTION) || ':' || "
                                  "COALESCE(V.FK_MSZ_PRT, '-') AS R FROM V_SERWIS_KALENDARZ V JOIN SERWIS S ON "
                                  "S.ID = V.ID JOIN MASZYNY M ON M.ID = V.MSZ_ID WHERE V.MSZ_ID IN (%1, %2) "
                                  "ORDER BY IIF(V.MSZ_ID = %1, 0, 1), V.ID")
                       .arg(linked, plain)),
              QStringLiteral("KLN-OBIEKT-P:1|KLN-OBIEKT-P:1|KLN-OBIEKT-P:1|KLN-OBIEKT-P:1|KLN-OBIEKT:-"));
}

TEST(SchedulerViews, ProductionOrdersAndWorkTimeRegistrations)
{
    DictionarySession s;
    // The columns vary from case to case, so each one names the dates it fills and gives their SQL
    // values in the same order.
    struct OrderCase
    {
        const char *columns;
        const char *values;
        int status;
        const char *expected;   // caption:start:finish:colour
    };
    // The cases settle which date counts. Status 2 has both start columns and takes the planned
    // 06-05 over 06-01; statuses 1 and 3 have only DATA_WYSTAWIENIA and start there. Status 1 ends
    // on TERMIN_WYKONANIA. With no end date, as in status 2, or one before the start, as 06-02
    // against 06-04 in status 3, the event ends on its start day.
    const OrderCase cases[] = {
        {"PLANOWANA_DATA_ROZPOCZECIA, PLANOWANA_DATA_ZAKONCZENIA", "'2024-06-03', '2024-06-07'", 0,
         "ZPR-KLN-0:2024-06-03:2024-06-07:16777088"},
        {"DATA_WYSTAWIENIA, TERMIN_WYKONANIA", "'2024-06-01', '2024-06-10'", 1,
         "ZPR-KLN-1:2024-06-01:2024-06-10:12632256"},
        {"PLANOWANA_DATA_ROZPOCZECIA, DATA_WYSTAWIENIA", "'2024-06-05', '2024-06-01'", 2,
         "ZPR-KLN-2:2024-06-05:2024-06-05:33023"},
        {"DATA_WYSTAWIENIA, PLANOWANA_DATA_ZAKONCZENIA", "'2024-06-04', '2024-06-02'", 3,
         "ZPR-KLN-3:2024-06-04:2024-06-04:8453888"},
    };
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(c.status);
        // The column names go in with replace because arg would fill the lowest number, %1, which
        // has to stay open for the key that proddict::add supplies.
        const QString zpr = proddict::add(
            s, "G_ZPR_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, %2) VALUES "
                           "(%1, 1, ")
                    .replace(QStringLiteral("%2"), QLatin1String(c.columns))
                + proddict::OrderKind + QStringLiteral(", 1, 'ZPR-KLN-") + QString::number(c.status)
                + QStringLiteral("', ") + QString::number(c.status) + QStringLiteral(", ") + QLatin1String(c.values)
                + u')');
        EXPECT_EQ(rows(s,
                       QStringLiteral("SELECT CAPTION || ':' || START_DATE || ':' || FINISH_DATE || ':' || "
                                      "LABEL_COLOR AS R FROM V_ZPR_KALENDARZ WHERE ID = ")
                           + zpr),
                  QLatin1String(c.expected));
    }

    // Work time: a closed registration from its start to its stop, an open one ends at its start.
    const QString zpr = s.value(QStringLiteral("SELECT MIN(ID) FROM ZLECENIE_PRODUKCYJNE WHERE KOD LIKE 'ZPR-KLN-%'"));
    // The worker's code becomes the caption of both registrations; the production order they point
    // to does not show in it.
    const QString prc =
        proddict::add(s, "G_PRC_ID", QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'KLN-PRAC')"));
    // Stored before the open registration, so that with growing keys ORDER BY ID lists it first,
    // as the expected text does.
    const QString closed = proddict::add(
        s, "G_ECZ_ID",
        QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPR, DATA_START, DATA_STOP) VALUES (%1, ") + prc
            + u',' + zpr + QStringLiteral(", '2024-06-03 07:30', '2024-06-03 15:45')"));
    const QString open =
        proddict::add(s, "G_ECZ_ID",
                      QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPR, DATA_START) VALUES (%1, ")
                          + prc + u',' + zpr + QStringLiteral(", '2024-06-04 06:00')"));
    // The same "|" parts the columns and the rows, so two rows of three values read as six in a
    // line. Unlike the order calendars, this view keeps the hours.
    EXPECT_EQ(rows(s,
                   QStringLiteral("SELECT CAPTION || '|' || START_DATE || '|' || FINISH_DATE AS R FROM "
                                  "V_ECZ_KALENDARZ WHERE ID IN (%1, %2) ORDER BY ID")
                       .arg(closed, open)),
              QStringLiteral("KLN-PRAC|2024-06-03 07:30:00.0000|2024-06-03 15:45:00.0000|"
                             "KLN-PRAC|2024-06-04 06:00:00.0000|2024-06-04 06:00:00.0000"));
}
