// SPDX-License-Identifier: GPL-3.0-or-later
// The employee and calendar views on fixtures written through the tables: the production figures
// of employees, the rights tree, the calendar events, the readings and the reservations assigned
// to employees, with the production staff and material views of the items.

#include "EmployeeSupport.h"
#include "ProdDictSupport.h"

using namespace sysdict;
using employees_db::Session;

namespace {

// "%1" the key of a new row of the generator, written in the session (rolled back at its end).
QString staffRow(DictionarySession &s, const char *generator, const QString &insert)
{
    // The new key comes back as text, ready to be joined into the next statement.
    return proddict::add(s, generator, insert);
}

// The rows of a select as one text, joined with "|". The select must call its column R, and one
// that expects several rows has to sort them itself, because the list follows the order in which
// they are delivered. Without rows LIST gives null, which is turned into an empty text.
QString staffRows(DictionarySession &s, const QString &sql)
{
    return s.value(QStringLiteral("SELECT COALESCE(LIST(R, '|'), '') FROM (") + sql + QStringLiteral(")"));
}

// A production order with items of the given quantities and statuses, each with a stage of each
// piece rate; the items' keys, each followed by its stages' keys.
struct StaffOrder
{
    // Writes the order at once, so that id is set before items or assignments refer to it. The
    // code is put between quotes here and must not contain one itself.
    StaffOrder(DictionarySession &s, const QString &code)
    {
        id = staffRow(
            s, "G_ZPR_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, ")
                + proddict::OrderKind + QStringLiteral(", 1, '") + code + QStringLiteral("')"));
    }
    // The quantity is text that goes into the statement unquoted, as an SQL number. An item counts
    // as unfinished while its status is below 4, so the tests use 1 and 2 for open items and 4 for
    // a finished one.
    QString item(DictionarySession &s, const char *quantity, int status)
    {
        return staffRow(
            s, "G_ZPRPZ_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, "
                           "STATUS) VALUES (%1, ")
                + id + QStringLiteral(", 'P', ") + QLatin1String(quantity) + u',' + QString::number(status) + u')');
    }
    // The values are selected from the item's row, so the finished quantity can be taken from
    // there. For an item of 5, finished 1 gives the flags 1 and 1 and a finished quantity of 5;
    // finished 0 gives 0 throughout. The replace applies to the last literal alone and leaves %1
    // for the key. If no item has the given key, the select delivers nothing and no stage is
    // inserted.
    static QString stage(DictionarySession &s, const QString &item, const char *rate, int finished)
    {
        return staffRow(
            s, "G_EPR_ID",
            // A finished stage holds the item's quantity (the database keeps the two in step).
            QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, STAWKA_ZA_AKORD, ZAKONCZONY, "
                           "ROZPOCZETY, ILOSC_ZAKONCZONA) SELECT %1, ID, 1, 'E', ")
                + QLatin1String(rate)
                + QStringLiteral(", %2, %2, IIF(%2 = 1, ZPRPZ_ILOSC, 0) FROM "
                                 "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                      .replace(QStringLiteral("%2"), QString::number(finished))
                + item);
    }
    // An assignment of the employee to this order, narrowed to the item and stage given ("NULL" none).
    void assign(DictionarySession &s, const QString &employee, const QString &item, const QString &stage,
                const QString &group = QStringLiteral("NULL"))
    {
        // "%1" is passed as the value of %1, so that the placeholder survives and staffRow can
        // fill in the key. The values go in unquoted, which makes the text NULL an SQL null.
        staffRow(
            s, "G_PPR_ID",
            QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_ZPR, FK_PPR_ZPRPZ, FK_PPR_EPR, "
                           "FK_PPR_AGR) VALUES (%1, %2, %3, %4, %5, %6)")
                .arg(QStringLiteral("%1"), employee, id, item, stage, group));
    }
    // The key of the order, which item and assign write into their rows.
    QString id;
};

// An employee called Jan Nowak, with extra as the key of his work template if one is given. Column
// and value are added together or not at all, since one without the other would break the insert.
// The second argument puts "%1" back for the key. The code has to differ between employees because
// PRACOWNICY refuses a repeated one.
QString staffEmployee(DictionarySession &s, const QString &code, const QString &extra = QString())
{
    return staffRow(
        s, "G_PRC_ID",
        QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO%1) VALUES (%2, '%3', 'Jan', 'Nowak'%4)")
            .arg(extra.isEmpty() ? QString() : QStringLiteral(", FK_PRC_KPS"), QStringLiteral("%1"), code,
                 extra.isEmpty() ? QString() : u", " + extra));
}

}   // namespace

// Unfinished items of 5 and 3 and a finished one: 8 items; the piece rates of the stages assigned,
// each once, times their item's quantity.
TEST(EmployeeViews, ProductionFiguresOfEmployees)
{
    DictionarySession s;
    StaffOrder o(s, QStringLiteral("ZP-PRC"));
    const QString five = o.item(s, "5", 1);
    const QString three = o.item(s, "3", 2);
    // The finished item has a stage with the rate 100, so counting it by mistake would add 7
    // pieces and 700 to the figures and could not be overlooked.
    const QString done = o.item(s, "7", 4);
    const QString fiveOpen = StaffOrder::stage(s, five, "2", 0);
    const QString fiveFinished = StaffOrder::stage(s, five, "3", 1);
    const QString threeStage = StaffOrder::stage(s, three, "4", 0);
    const QString doneStage = StaffOrder::stage(s, done, "100", 0);
    // The text of an SQL null, for assignments that leave the item or the stage open.
    const QString null = QStringLiteral("NULL");

    const QString worker = staffEmployee(s, QStringLiteral("PRC-AKORD"));
    o.assign(s, worker, five, null);           // the item's unfinished stage: 2 x 5
    o.assign(s, worker, five, fiveFinished);   // a stage named: 3 x 5
    o.assign(s, worker, five, fiveOpen);       // already counted
    o.assign(s, worker, three, threeStage);    // 4 x 3
    o.assign(s, worker, done, doneStage);      // a finished item counts nothing
    const QString wholeOrder = staffEmployee(s, QStringLiteral("PRC-ZLECENIE"));
    o.assign(s, wholeOrder, null, null);   // every item of the order: 2 x 5 + 4 x 3
    // Has no assignment yet and must keep none until his figures are read, as he stands for the
    // empty case.
    const QString idle = staffEmployee(s, QStringLiteral("PRC-WOLNY"));

    // The figures are joined into a text by the database, which writes them with a point and four
    // decimals.
    const QString figures = QStringLiteral("SELECT ZPRPZ_ILOSC || ':' || KOSZT_WG_AKORDU || ':' || GPR_KOD FROM "
                                           "V_PRACOWNICY WHERE ID = ");
    // Pieces 5 + 3 = 8 and piecework 2 x 5 + 3 x 5 + 4 x 3 = 37. The item of 5 is assigned three
    // times and its open stage reached twice, yet both enter once.
    EXPECT_EQ(s.value(figures + worker), QStringLiteral("8.0000:37.0000:NIEOKREŚLONA"));
    // The finished stage with the rate 3 is missing here, giving 10 + 12 = 22: a finished stage
    // counts when an assignment names it, not when it is reached through the item or the order.
    EXPECT_EQ(s.value(figures + wholeOrder), QStringLiteral("8.0000:22.0000:NIEOKREŚLONA"));
    // Without assignments the sums must be 0 and not null, since one null would make the whole
    // joined text null.
    EXPECT_EQ(s.value(figures + idle), QStringLiteral("0.0000:0.0000:NIEOKREŚLONA"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();

    // The assignments with the employee's and the piecework group's codes.
    const QString agr =
        staffRow(s, "G_AGR_ID", QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, 'BRYGADA')"));
    // This follows the check of the empty figures on purpose: from here on the employee has an
    // open stage assigned.
    o.assign(s, idle, three, threeStage, agr);
    // The employee has this single assignment, so the select needs no sorting.
    EXPECT_EQ(
        staffRows(s,
                  QStringLiteral("SELECT PRC_KOD || ':' || PRC_IMIE || ':' || AGR_KOD || ':' || EPR_KOD || ':' || "
                                 "GPRC_KOD AS R FROM V_PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_PRC = ")
                      + idle),
        QStringLiteral("PRC-WOLNY:Jan:BRYGADA:E:NIEOKREŚLONA"));

    // The groups' figures.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC_PRACOWNIKOW FROM V_GRUPY_PRACOWNIKOW WHERE ID = 1")).toInt(),
              s.value(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE FK_GPR = 1")).toInt());
}

// The figures beside the rule reckoned plainly (the distinct items and stages reached, then looked up)
// for employees whose assignments overlap in every way, before and after items and stages finish.
TEST(EmployeeViews, ProductionFiguresFollowTheRuleForOverlappingAssignments)
{
    // The view is compared with a query that states the same rule directly, for four employees and
    // after each of several changes.
    DictionarySession s;
    // A second order is needed so that one employee can hold assignments in both, which must add
    // up without mixing.
    StaffOrder o(s, QStringLiteral("ZP-REG")), other(s, QStringLiteral("ZP-REG-2"));
    const QString a = o.item(s, "5", 1), b = o.item(s, "3", 2), done = o.item(s, "7", 4), c = other.item(s, "2", 1);
    const QString aOpen = StaffOrder::stage(s, a, "2", 0), aFinished = StaffOrder::stage(s, a, "3", 1);
    const QString bOpen = StaffOrder::stage(s, b, "4", 0), doneStage = StaffOrder::stage(s, done, "9", 0);
    const QString cOpen = StaffOrder::stage(s, c, "6", 0), cSecond = StaffOrder::stage(s, c, "1.5", 0);
    const QString null = QStringLiteral("NULL");
    // One row for each employee, with his four assignments. A null item means the whole order, and
    // a null stage means the open stages of what is assigned.
    const struct
    {
        StaffOrder *order;
        QString item, stage;
    } assignments[][4] = {
        {{&o, null, null}, {&o, a, null}, {&o, a, aFinished}, {&o, b, bOpen}},   // whole order, again its items
        {{&o, a, null}, {&o, a, null}, {&o, a, aOpen}, {&other, null, null}},    // twice, a stage of it, another order
        {{&o, done, doneStage}, {&o, done, null}, {&other, c, cSecond}, {&other, c, null}},   // a finished item
        {{&o, a, aFinished}, {&o, b, null}, {&other, null, null}, {&o, null, null}},
    };
    QStringList staff;
    // The codes are numbered by the employees written so far, PRC-REG-0 to PRC-REG-3, which keeps
    // them unique.
    for (const auto &row : assignments) {
        staff << staffEmployee(s, QStringLiteral("PRC-REG-%1").arg(staff.size()));
        for (const auto &x : row)
            x.order->assign(s, staff.last(), x.item, x.stage);
    }
    // An item is reached by name, or through its order if the assignment names none. A stage is
    // reached by name whether finished or not, or else as an open stage of the item or of the
    // order's items. UNION removes repeats and IN tests a row once, so overlapping assignments do
    // not count twice. Nulls delivered by the first selects match no key. The casts give both
    // figures four decimals, so the texts can be compared with the view's.
    const QString rule = QStringLiteral(
        "SELECT (SELECT CAST(COALESCE(SUM(I.ZPRPZ_ILOSC), 0) AS NUMERIC(18,4)) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I "
        "WHERE I.STATUS < 4 AND "
        "I.ID IN (SELECT A.FK_PPR_ZPRPZ FROM PRZYDZIAL_PRACOWNIKOW A WHERE A.FK_PPR_PRC = P.ID UNION SELECT J.ID FROM "
        "PRZYDZIAL_PRACOWNIKOW A JOIN ZLECENIE_PRODUKCYJNE_POZYCJE J ON J.FK_ZPR = A.FK_PPR_ZPR WHERE A.FK_PPR_PRC = "
        "P.ID AND A.FK_PPR_ZPRPZ IS NULL)) || ':' || (SELECT CAST(COALESCE(SUM(E.STAWKA_ZA_AKORD * I.ZPRPZ_ILOSC), 0) "
        "AS NUMERIC(18,4))"
        " FROM ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = E.FK_ZPRPZ WHERE I.STATUS < 4 AND "
        "E.ID IN (SELECT A.FK_PPR_EPR FROM PRZYDZIAL_PRACOWNIKOW A WHERE A.FK_PPR_PRC = P.ID UNION SELECT S.ID FROM "
        "PRZYDZIAL_PRACOWNIKOW A JOIN ETAPY_PRODUKCJI S ON S.FK_ZPRPZ = A.FK_PPR_ZPRPZ WHERE A.FK_PPR_PRC = P.ID AND "
        "A.FK_PPR_EPR IS NULL AND S.ZAKONCZONY = 0 UNION SELECT S.ID FROM PRZYDZIAL_PRACOWNIKOW A JOIN "
        "ZLECENIE_PRODUKCYJNE_POZYCJE J ON J.FK_ZPR = A.FK_PPR_ZPR JOIN ETAPY_PRODUKCJI S ON S.FK_ZPRPZ = J.ID WHERE "
        "A.FK_PPR_PRC = P.ID AND A.FK_PPR_EPR IS NULL AND A.FK_PPR_ZPRPZ IS NULL AND S.ZAKONCZONY = 0)) FROM "
        "PRACOWNICY P WHERE P.ID = ");
    // Has to produce the same form as the rule, quantity, colon, piecework, as the two are
    // compared as text.
    const QString shown = QStringLiteral("SELECT ZPRPZ_ILOSC || ':' || KOSZT_WG_AKORDU FROM V_PRACOWNICY WHERE ID = ");
    // The empty first entry compares the rows as they were written. The others add up, as none is
    // taken back: a stage finishes, then an item, then a quantity goes from 2 to 4. The finished
    // stage gets the quantity 5 of its item along with its flags, because the two have to agree.
    const QString changes[] = {
        QString(),
        QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ZAKONCZONY = 1, ROZPOCZETY = 1, ILOSC_ZAKONCZONA = 5 WHERE ID = ")
            + aOpen,
        QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = ") + b,
        QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC = 4 WHERE ID = ") + c,
    };
    for (const QString &change : changes) {
        SCOPED_TRACE(change.toStdString());
        if (!change.isEmpty()) {
            // A change that did not go through would leave the comparison repeating the round
            // before it and passing without meaning.
            ASSERT_TRUE(s.run(change)) << s.lastRefusal().toStdString();
        }
        // All employees are compared after each change, including those the change should not
        // touch.
        for (const QString &employee : staff)
            EXPECT_EQ(s.value(shown + employee), s.value(rule + employee)) << employee.toStdString();
    }
    // A fixed figure beside the comparison, in case view and rule were wrong in the same way. The
    // first employee began with 8 pieces and 10 + 15 + 12 = 37. The item of 3 is now finished and
    // so is the stage with rate 2, which he reached without naming it. What stays is the item of 5
    // and the named stage: 5 and 3 x 5 = 15.
    EXPECT_EQ(s.value(shown + staff.at(0)), QStringLiteral("5.0000:15.0000"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// V_PRACOWNICY_GRUPY and V_GRUPY_PRACOWNIKOW both show a group's working time, and the test holds
// them to the same figure.
TEST(EmployeeViews, TheWorkerGroupsWorkingTimeIsTheGroupListsFigure)
{
    DictionarySession s;
    const QString group =
        staffRow(s, "G_GPRC_ID", QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'MONTAZ-CZAS')"));
    const QString empty =
        staffRow(s, "G_GPRC_ID", QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'PUSTA-CZAS')"));
    // Hours and the inactive flag: an inactive worker's hours are not the group's.
    for (const char *worker : {"8, 0", "4.5, 0", "6, 1"})
        staffRow(s, "G_PRC_ID",
                 QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, FK_GPR, CZAS_PRACY, NIEAKTYWNY) "
                                "VALUES (%1, 'PRC-CZAS-%1', ")
                     + group + u',' + QLatin1String(worker) + u')');
    // The time is fetched as a number and not joined into a text by the database, so it comes back
    // with a decimal comma and without closing zeros, as 12,5.
    const QString time =
        QStringLiteral("SELECT CAST(LACZNY_CZAS_PRACY AS NUMERIC(18,2)) FROM V_PRACOWNICY_GRUPY WHERE ID = ");
    // 8 + 4.5 = 12.5; the 6 hours of the inactive worker are left out.
    EXPECT_EQ(s.value(time + group), QStringLiteral("12,5"));
    // The number of workers follows another rule than the hours: the inactive one is counted, so 3
    // and not 2.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC_PRACOWNIKOW FROM V_GRUPY_PRACOWNIKOW WHERE ID = ") + group),
              QStringLiteral("3"));
    // A group without workers has no working time: the forecast shows it empty.
    EXPECT_EQ(s.value(time + empty), QStringLiteral("0"));
    // IS DISTINCT FROM treats a null against a value as a difference. With <> such a pair would
    // give null, and the group would drop out of the count unnoticed.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRACOWNICY_GRUPY P JOIN V_GRUPY_PRACOWNIKOW G ON G.ID = "
                                     "P.ID WHERE G.LACZNY_CZAS_PRACY IS DISTINCT FROM P.LACZNY_CZAS_PRACY")),
              QStringLiteral("0"));
    // The join above cannot see a group that one view lacks, so the number of rows is checked
    // against the table.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRACOWNICY_GRUPY")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM GRUPY_PRACOWNIKOW")));
}

// Rights are stored just where they were given, but the view must list them all. One employee
// therefore gets a single row in the table and the other none.
TEST(EmployeeViews, TheRightsTreeHasEveryTerminalRightOfEachEmployee)
{
    DictionarySession s;
    const QString one = staffEmployee(s, QStringLiteral("PRC-PRAWA1"));
    const QString two = staffEmployee(s, QStringLiteral("PRC-PRAWA2"));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) VALUES (%1, 121, 1)").arg(one)));
    // The ID of this view is the employee's key, so one ID stands for all his rights. The third
    // part is cut off by section before the comparison, but a null in it would still make the
    // whole text null.
    const QString tree = QStringLiteral("SELECT COUNT(*) || ':' || SUM(AKTYWNE) || ':' || MIN(KOLEJNOSC) FROM "
                                        "V_PRACOWNICY_UPRAWNIENIA WHERE ID = ");
    // 11 rights with one active, and below 11 with none. Rights without a row in the table must
    // show 0, as a sum over nothing but nulls would be null.
    EXPECT_EQ(s.value(tree + one).section(u':', 0, 1), QStringLiteral("11:1"));
    EXPECT_EQ(s.value(tree + two).section(u':', 0, 1), QStringLiteral("11:0"));
    // Exactly the right 121 written above must be the active one, shown with its code, its parent
    // and its name.
    EXPECT_EQ(s.value(QStringLiteral("SELECT UPR_KOD || ':' || FK_RODZIC || ':' || UPR_NAZWA FROM "
                                     "V_PRACOWNICY_UPRAWNIENIA WHERE ID = %1 AND AKTYWNE = 1")
                          .arg(one)),
              QStringLiteral("UPR_TRM_WST:119:Wstrzymywanie pracy"));
}

TEST(EmployeeViews, CalendarEventsOfTemplatesAndLeave)
{
    DictionarySession s;
    // One template for both employees, so that its days can be shown once by themselves and once
    // for each employee.
    const QString kps =
        staffRow(s, "G_KPS_ID", QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (%1, 'K')"));
    // %2 is the status, %3 and %4 the first and last day in March, %5 the remark as ready SQL. The
    // template's key is joined in, which leaves %1 free for the key of the day.
    const QString day =
        QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, FK_KSZ_KPS, STATUS, DZIEN, DZIEN_DO, "
                       "GODZINA_OD, GODZINA_DO, UWAGI, KOLOR_ZAZNACZANIA) VALUES (%1, ")
        + kps + QStringLiteral(", %2, '2026-03-%3', '2026-03-%4', '07:00', '15:00', %5, 255)");
    // Three spans of two days that do not overlap: 01 to 02 with status 0, 03 to 04 with status 1,
    // 05 to 06 with status 2. The leading 0 is fixed, so the pattern works for days up to 9. The
    // first one alone has a remark.
    for (int i = 0; i < 3; ++i)
        staffRow(s, "G_KSZ_ID",
                 day.arg(QStringLiteral("%1"), QString::number(i), QStringLiteral("0%1").arg(2 * i + 1),
                         QStringLiteral("0%1").arg(2 * i + 2),
                         i == 0 ? QStringLiteral("'nocna'") : QStringLiteral("NULL")));
    const QString first = staffEmployee(s, QStringLiteral("PRC-KAL1"), kps);
    const QString second = staffEmployee(s, QStringLiteral("PRC-KAL2"), kps);
    // The first employee gets two leave rows and the second one, all on the same dates, so a view
    // that merged equal leaves would give wrong counts.
    for (const QString &prc : {first, first, second})
        staffRow(s, "G_URP_ID",
                 QStringLiteral("INSERT INTO URLOPY (ID, FK_PRC, DATA_OD, DATA_DO, ILOSC_DNI) VALUES (%1, ") + prc
                     + QStringLiteral(", '2026-03-10', '2026-03-11', 2)"));

    // A template day and a leave row never share a key.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || ':' || COUNT(DISTINCT ID) FROM V_KND_PRC WHERE FK_KPS = %1 "
                                     "OR FK_PRC IN (%2, %3)")
                          .arg(kps, first, second)),
              QStringLiteral("6:6"));
    // All three days were written with hours, but the caption shows them, and the remark, for the
    // working day only. Template days belong to no employee, hence the "-" in the last place.
    EXPECT_EQ(
        staffRows(
            s,
            QStringLiteral("SELECT CAPTION || ':' || START_DATE || ':' || FINISH_DATE || ':' || "
                           "LABEL_COLOR || ':' || COALESCE(CAST(FK_PRC AS VARCHAR(11)), '-') AS R FROM V_KND_PRC WHERE "
                           "FK_KPS = %1 ORDER BY START_DATE")
                .arg(kps)),
        QStringLiteral("Dzień roboczy 07:00-15:00 nocna:2026-03-01:2026-03-02:255:-|"
                       "Dzień wolny:2026-03-03:2026-03-04:255:-|Święto:2026-03-05:2026-03-06:255:-"));
    // The reverse for leave: the employee is set and the template is null, shown as "-". Both of
    // his leave rows must be there.
    EXPECT_EQ(s.value(QStringLiteral("SELECT MIN(CAPTION) || ':' || COALESCE(CAST(MAX(FK_KPS) AS VARCHAR(11)), '-') || "
                                     "':' || COUNT(*) FROM V_KND_PRC WHERE FK_PRC = %1")
                          .arg(first)),
              QStringLiteral("U - Urlop:-:2"));

    // Two employees on one template: each day twice, with the employee's flags.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || ':' || COUNT(DISTINCT ID) || ':' || SUM(NIEAKTYWNY) FROM "
                                     "V_PRC_KLN WHERE FK_KPS = ")
                      + kps),
              QStringLiteral("6:3:0"));
    // 2 + 1 leave rows make 3. Caption, date and flag are the same in all of them, so the smallest
    // value stands for all.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || ':' || MIN(CAPTION) || ':' || MIN(START_DATE) || ':' || "
                                     "MIN(PRC_SYSTEMOWY) FROM V_URL_KLN WHERE FK_PRC IN (%1, %2)")
                          .arg(first, second)),
              QStringLiteral("3:U - Urlop:2026-03-10:0"));
}

// A reading finds its card, device and employee by key, else by code; a reading with only codes shows
// the card's holder.
TEST(EmployeeViews, ReadingsShowTheirCardDeviceAndEmployee)
{
    DictionarySession s;
    const QString holder = staffEmployee(s, QStringLiteral("PRC-KARTA"));
    const QString other = staffEmployee(s, QStringLiteral("PRC-INNY"));
    // "%1" is handed back as the first argument where the pattern is used, and the holder's key
    // goes in without quotes.
    const QString card = QStringLiteral("INSERT INTO KARTY (ID, KOD, SYMBOL, FK_KRT_PRC) VALUES (%1, '%2', '%3', %4)");
    const QString k1 =
        staffRow(s, "G_KRT_ID", card.arg(QStringLiteral("%1"), QStringLiteral("KRT-1"), QStringLiteral("S1"), holder));
    // A second card with the same code but another symbol and holder. A search by code finds both,
    // and the reading below is expected to show the first one, S1.
    staffRow(s, "G_KRT_ID", card.arg(QStringLiteral("%1"), QStringLiteral("KRT-1"), QStringLiteral("S2"), other));
    // The key is not kept, because the readings reach the device by its code.
    staffRow(s, "G_RJS_ID",
             QStringLiteral("INSERT INTO REJESTRATORY (ID, KOD, SYMBOL, TYP_URZADZENIA) VALUES (%1, 'RJS-1', 'WEJ', "
                            "'REJESTRATOR')"));
    const QString reading = QStringLiteral("INSERT INTO ODCZYTY (ID, TYP, KOD_RJS, KOD_KRT, FK_ODC_PRC) VALUES (%1, 0, "
                                           "'%2', '%3', %4)");
    // Names neither card, device nor employee by key, so all three have to be found through the
    // two codes.
    const QString byCodes = staffRow(
        s, "G_ODC_ID",
        reading.arg(QStringLiteral("%1"), QStringLiteral("RJS-1"), QStringLiteral("KRT-1"), QStringLiteral("NULL")));
    // The codes are single spaces because the columns must be given. The employee comes from his
    // key alone.
    const QString byKey =
        staffRow(s, "G_ODC_ID", reading.arg(QStringLiteral("%1"), QStringLiteral(" "), QStringLiteral(" "), other));
    // "XX" is the code of no device here and the card code is blank, so there is nothing to find.
    const QString nothing =
        staffRow(s, "G_ODC_ID",
                 reading.arg(QStringLiteral("%1"), QStringLiteral("XX"), QStringLiteral(" "), QStringLiteral("NULL")));
    // The parts are joined without COALESCE, so the view itself must give an empty text and not a
    // null for what it does not find. A single null would make the whole result null.
    const QString shown =
        QStringLiteral("SELECT PRC_KOD || ':' || PRC_PRACOWNIK || ':' || RJS_KOD || ':' || RJS_SYMBOL "
                       "|| ':' || KRT_KOD || ':' || KRT_SYMBOL FROM V_ODCZYTY WHERE ID = ");
    EXPECT_EQ(s.value(shown + byCodes), QStringLiteral("PRC-KARTA:Jan Nowak:RJS-1:WEJ:KRT-1:S1"));
    // The employee holds a card, but a reading that names him by key does not lead back to it:
    // device and card stay empty.
    EXPECT_EQ(s.value(shown + byKey), QStringLiteral("PRC-INNY:Jan Nowak::::"));
    // Six empty parts leave the five colons. The reading is still listed although nothing belongs
    // to it.
    EXPECT_EQ(s.value(shown + nothing), QStringLiteral(":::::"));
    // 1 for a time of writing that is present, followed by RODZAJ 0; neither was given in the
    // insert.
    EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(DATACZAS_ZAPIS IS NULL, 0, 1) || RODZAJ FROM V_ODCZYTY WHERE ID = ")
                      + byCodes),
              QStringLiteral("10"));
    Q_UNUSED(k1);
}

// Material lines assigned to an employee put their reservations in the employee's list; a list that is
// not whole numbers separated by commas reaches no statement.
TEST(EmployeeViews, ReservationsAssignedToAnEmployee)
{
    DictionarySession s;
    // The rows of a production order, found by placeholder: "@RSP" is used below as the document
    // of the material lines and "@ZPRPZ" as the item they belong to. A missing name makes at throw
    // and not pass on an empty key.
    std::map<QString, QString> keys = proddict::productionRows(s, QStringLiteral("ZP-RZW"));
    const QString worker = staffEmployee(s, QStringLiteral("PRC-RZW"));
    // Keys of ZUZYCIE_SUROWCOW in the order of the materials. The procedure is given these and not
    // the keys of the reservations.
    QStringList lines;
    // For each material there is stock of 100, a document line of 4, a reservation of 4 on that
    // line, and the item's material line. The order of the inserts is needed because the last two
    // refer to the document line's key, and that line to the product's.
    for (const char *code : {"SUR-1", "SUR-2", "SUR-3"}) {
        const QString prd = sysdict::product(s, QLatin1String(code));
        staffRow(s, "G_STN_ID",
                 QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (%1, ") + prd
                     + QStringLiteral(", 1, 100)"));
        const QString dpz =
            staffRow(s, "G_DPZ_ID",
                     QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, "
                                    "ILOSC, ILOSC_JM) VALUES (%1, ")
                         + keys.at(QStringLiteral("@RSP")) + u',' + prd + QStringLiteral(", 1, '") + QLatin1String(code)
                         + QStringLiteral("', 4, 4)"));
        // The reservation's key is dropped: it and the material line meet in the document line, to
        // which both refer.
        staffRow(s, "G_RZW_ID",
                 QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (%1, ") + dpz
                     + QStringLiteral(", 4)"));
        lines << staffRow(
            s, "G_ZSR_ID",
            QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_ZUZYTA) VALUES (%1, ")
                + keys.at(QStringLiteral("@ZPRPZ")) + u',' + dpz + QStringLiteral(", 4)"));
    }
    // Sorted by material inside the list, so the expected text does not depend on the order of the
    // rows.
    const QString assigned = QStringLiteral("SELECT COALESCE(LIST(R, '|'), '') FROM (SELECT PRDSUR_KOD || ':' || "
                                            "RZW_ILOSC || ':' || DPZ_ILOSC || ':' || ZPR_KOD || ':' || PRC_KOD AS R "
                                            "FROM V_RZW_PRACOWNICY WHERE PRC_KOD = 'PRC-RZW' ORDER BY PRDSUR_KOD)");
    // The lists fail by form: text after the numbers, two commas in a row, a space after a comma.
    // The ten-digit number gets the same -736 although it consists of digits. The last case has a
    // proper list but the employee -3, and must give -240 instead.
    const struct
    {
        QString list, employee, result;
    } refused[] = {
        {lines[0] + QStringLiteral(") OR (1=1"), worker, QStringLiteral("-736")},
        {QStringLiteral("3,4) OR (1=1"), worker, QStringLiteral("-736")},
        {QStringLiteral(""), worker, QStringLiteral("-736")},
        {lines[0] + QStringLiteral(",,") + lines[1], worker, QStringLiteral("-736")},
        {lines[0] + QStringLiteral(", ") + lines[1], worker, QStringLiteral("-736")},
        {QStringLiteral("1234567890"), worker, QStringLiteral("-736")},
        {lines[0], QStringLiteral("-3"), QStringLiteral("-240")},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.list.toStdString());
        // The answer of the procedure is compared as text, which is why the expected codes are
        // strings.
        EXPECT_EQ(run(s, "P_RZW_PRC_PRZYPISZ",
                      {{QStringLiteral("PI_ZSR_IDS"), c.list}, {QStringLiteral("PI_PRC_ID"), c.employee}}),
                  c.result);
        // A refused call must not have assigned anything, not even the valid first number of its
        // list. The count goes over the whole table, so it relies on no reservation having an
        // employee before this test assigns one.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_PRC IS NOT NULL")),
                  QStringLiteral("0"));
    }
    // The first and third line are assigned and the second is left out, so that the result shows
    // whether the list is followed.
    EXPECT_EQ(run(s, "P_RZW_PRC_PRZYPISZ",
                  {{QStringLiteral("PI_ZSR_IDS"), lines[0] + u',' + lines[2]}, {QStringLiteral("PI_PRC_ID"), worker}}),
              QStringLiteral("1"));
    // SUR-2 is missing, as its line was not in the list. The others show the reserved 4 and the
    // document line's 4.
    EXPECT_EQ(s.value(assigned),
              QStringLiteral("SUR-1:4.0000:4.0000:ZP-RZW:PRC-RZW|SUR-3:4.0000:4.0000:ZP-RZW:PRC-RZW"));
    // The calls refused above were answered with a result code and left no refusal by the database
    // behind.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();

    // What employees drew of a material shows beside the item's material line.
    const QString prd1 = s.value(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = 'SUR-1'"));
    // %2 is the quantity and %3 the kind. The keys are joined in beforehand, so the loop below
    // varies just these two.
    const QString drawn =
        QStringLiteral("INSERT INTO PRACOWNICY_REZERWACJE (ID, FK_PRZR_PRC, FK_PRZR_PRD, FK_PRZR_MGZ, "
                       "FK_PRZR_ZPRPZ, ILOSC, TYP) VALUES (%1, ")
        + worker + u',' + prd1 + QStringLiteral(", 1, ") + keys.at(QStringLiteral("@ZPRPZ"))
        + QStringLiteral(", %2, %3)");
    // Kind 0 counts as issued, 1 as used up and 2 as returned. Two rows of kind 0 are written so
    // that the view has something to add up.
    for (const auto &[quantity, kind] :
         {std::pair{"5", "0"}, std::pair{"3", "1"}, std::pair{"1", "2"}, std::pair{"2", "0"}})
        staffRow(s, "G_PRZR_ID", drawn.arg(QStringLiteral("%1"), QLatin1String(quantity), QLatin1String(kind)));
    // Issued 5 + 2 = 7, used 3, returned 1. The stock still shows 100 and the reserved quantity 4,
    // so these rows do not change either.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRDSUR_KOD || ':' || STN_ILOSC || ':' || STN_ILOSC_REZ || ':' || "
                                     "PRZR_SUMA_WYDANO || ':' || PRZR_SUMA_ZUZYTO || ':' || PRZR_SUMA_ZWROCONO FROM "
                                     "V_ZPRPZ_SUROWCE WHERE ID = ")
                      + lines[0]),
              QStringLiteral("SUR-1:100.0000:4.0000:7.0000:3.0000:1.0000"));
    // Of the four rows drawn one has the kind 1, so the select gives a single row. The warehouse's
    // code is read from its table, because this test does not write it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT SUR_KOD || ':' || PRC_KOD || ':' || PRC_IMIE_NAZWISKO || ':' || MGZ_KOD "
                                     "FROM V_PRACOWNICY_REZERWACJE WHERE FK_PRZR_PRC = %1 AND TYP = 1")
                          .arg(worker)),
              QStringLiteral("SUR-1:PRC-RZW:Jan Nowak:")
                  + s.value(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1")));
}
