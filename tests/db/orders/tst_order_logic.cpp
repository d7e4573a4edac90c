// SPDX-License-Identifier: GPL-3.0-or-later
// The steps the database runs after the program's own on an order, through their records: the
// defaults and value of a customer order after it was added, edited or cloned, and a supplier order
// back to draft.

#include "OrdersDbSupport.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"

using namespace sysdict;
using namespace orddb;

namespace ordlogic {

// Inside this namespace the name run finds this function before one brought in by the using
// directives. It returns the procedure's result as a number and drops the output record, which
// these tests do not need.
int run(DictionarySession &s, const char *procedure, const QString &dew)
{
    TvynRecord out;
    return s.execute(QString::fromLatin1(procedure), {{"PI_DEW_ID", dew}}, &out);
}

TEST(OrderLogic, NewCustomerOrderDefaultsAndValue)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZO-") + key(s, "G_PRD_ID"));
    // An order due on 2025-04-10 with an empty archive mark, one line without a date and one with
    // its own, and no value computed yet.
    const QString zo =
        stockdb::header(s, "ZO", QStringLiteral(", TERMIN_REALIZACJI"), QStringLiteral(", '2025-04-10'"));
    // Gets no date of its own, so the procedure has to give it the order's, 2025-04-10.
    const QString bez = line(s, zo, prd, QStringLiteral("2"), QStringLiteral("10"));
    const QString z = line(s, zo, prd, QStringLiteral("3"), QStringLiteral("10"));
    // This line's date differs from the order's, so overwriting it would show.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET TERMIN_REALIZACJI = '2025-05-01' WHERE ID = ") + z));
    // Emptied after the lines, so the value below is the procedure's.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_STATUS = '', RD_WARTOSC = 0 WHERE ID = ") + zo));
    // An archived order keeps its mark; an order without a date leaves its lines without one.
    const QString arc = stockdb::header(s, "ZO");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_STATUS = 'ARC' WHERE ID = ") + arc));
    // Neither this line nor its order has a date, so there is nothing to copy and the line must
    // stay empty.
    const QString arcLine = line(s, arc, prd, QStringLiteral("1"));

    // Both calls answer 1: an order that keeps its archive mark is still a success, not a refusal.
    EXPECT_EQ(run(s, "P_DEW_NOWE_ZO", zo), 1);
    EXPECT_EQ(run(s, "P_DEW_NOWE_ZO", arc), 1);
    // The empty mark was replaced with the default one.
    EXPECT_EQ(s.value(QStringLiteral("SELECT DEW_STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zo),
              QStringLiteral("NZN"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT DEW_STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + arc),
              QStringLiteral("ARC"));
    // Ordered by key, which follows the order in which the three lines were added: the date taken
    // over, the line's own date, and "-" for none.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(COALESCE(CAST(TERMIN_REALIZACJI AS VARCHAR(10)), '-'), ' ') FROM "
                                     "(SELECT TERMIN_REALIZACJI FROM DOKUMENTY_POZYCJE WHERE ID IN (%1, %2, %3) "
                                     "ORDER BY ID)")
                          .arg(bez, z, arcLine)),
              QStringLiteral("2025-04-10 2025-05-01 -"));
    // The value of the lines recomputed: 2 x 10 + 3 x 10 net, 23 % VAT.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(CAST(RD_WARTOSC AS NUMERIC(18,2)) AS VARCHAR(20)) FROM "
                                     "DOKUMENTY_EWIDENCJA WHERE ID = ")
                      + zo),
              QStringLiteral("61.50"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST(OrderLogic, RefusedKeys)
{
    DictionarySession s;
    // Serves two cases: it is the wrong type for the new-order step, and for the draft step the
    // right type but still a draft, since nothing approved it.
    const QString zd = stockdb::header(s, "ZD");
    const QString zo = stockdb::header(s, "ZO");
    const QString wz = stockdb::header(s, "WZ");
    const QString approvedZd = stockdb::header(s, "ZD");
    approveOrder(s, approvedZd);
    const struct
    {
        const char *name;
        const char *procedure;
        QString dew;
        int result;
    } cases[] = {
        {"new order: an unknown key", "P_DEW_NOWE_ZO", QStringLiteral("99999999"), -701},
        {"new order: a supplier order", "P_DEW_NOWE_ZO", zd, -701},
        {"new order: an issue", "P_DEW_NOWE_ZO", wz, -701},
        {"supplier draft: an unknown key", "P_DEW_ZD_2TO1", QStringLiteral("99999999"), -701},
        {"supplier draft: a customer order", "P_DEW_ZD_2TO1", zo, -701},
        {"supplier draft: an issue", "P_DEW_ZD_2TO1", wz, -701},
        {"supplier draft: a draft", "P_DEW_ZD_2TO1", zd, -111},
    };
    // One text with the key, status and mark of the documents in the table, so a refused call that
    // changed a different document would be noticed too.
    const QString before =
        s.value(QStringLiteral("SELECT LIST(ID || ':' || STATUS || ':' || DEW_STATUS, ',') FROM DOKUMENTY_EWIDENCJA"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The two codes tell the reasons apart: -701 for a key that is unknown or of the wrong
        // type, -111 for a supplier order in the wrong state.
        EXPECT_EQ(run(s, c.procedure, c.dew), c.result);
    }
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(ID || ':' || STATUS || ':' || DEW_STATUS, ',') FROM DOKUMENTY_EWIDENCJA")),
        before);
}

TEST(OrderLogic, ApprovedSupplierOrderBackToDraft)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZD-") + key(s, "G_PRD_ID"));
    const QString zd = stockdb::header(s, "ZD");
    const QString dpz = line(s, zd, prd, QStringLiteral("4"));
    // Needed before the step back, because a draft is refused with -111.
    approveOrder(s, zd);
    const QString lines =
        QStringLiteral("SELECT LIST(ID || ':' || ILOSC, ',') FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + zd;
    // Read after the approval, so that the comparison covers the step back alone.
    const QString before = s.value(lines);
    EXPECT_EQ(run(s, "P_DEW_ZD_2TO1", zd), 1);
    // Status 1 is the draft state again.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zd), QStringLiteral("1"));
    EXPECT_EQ(s.value(lines), before);
    // Makes sure a line was really added; without one, the comparison of the lines would hold for
    // two empty lists.
    EXPECT_FALSE(dpz.isEmpty());
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

}   // namespace ordlogic

namespace ordlogic {

TEST(OrderLogic, ItemsOfAClonedOrder)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZK-") + key(s, "G_PRD_ID"));
    received(s, prd, QStringLiteral("10"));
    // The source: two lines with details (the second with a set, notes and an estimate), one
    // reserved and realised, and a line of another order beside them.
    const QString src = stockdb::header(s, "ZO");
    const QString a = line(s, src, prd, QStringLiteral("2"), QStringLiteral("7"));
    const QString b = line(s, src, prd, QStringLiteral("3"), QStringLiteral("9"));
    // Swaps the order of the lines: a, added first, gets LP 2 and b gets LP 1. A copy made in key
    // order would then differ from one made in LP order.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET LP = IIF(ID = %1, 2, 1) WHERE ID IN (%1, %2)").arg(a, b)));
    detail(s, a);
    // The figures passed here must not reach the copy, which is expected with 0.00 for both the
    // estimate and the labour.
    const QString db = detail(s, b, QStringLiteral("0"), QStringLiteral("55"), QStringLiteral("2"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZAMOWIENIA_SZCZEGOLY SET KOMPLET = 1, NUMER_KOMPLETU = 4, "
                                     "UWAGI_DO_PRODUKCJI = 'pilne' WHERE ID = ")
                      + db));
    // Gives the source a reservation, so that the 0 counted for the copied line means it was not
    // carried over.
    reserve(s, a, QStringLiteral("2"));
    const QString copy = stockdb::header(s, "ZO");
    const QString approved = stockdb::header(s, "ZO");
    approveOrder(s, approved);
    const QString empty = stockdb::header(s, "ZO");

    // The target comes first and the source second, as in the table below. A result of 0 or more
    // is the number of lines copied; a negative one is a refusal.
    const auto klonuj = [&](const QString &target, const QString &source) {
        TvynRecord out;
        return s.execute(QStringLiteral("P_ZSZ_KLONUJ_POZYCJE"),
                         {{"PI_DEW_ID", target}, {"PI_DEW_ID_KLONOWANY", source}}, &out);
    };
    // The last row is not an error: a source without lines is accepted and copies 0.
    const struct
    {
        const char *name;
        QString target, source;
        int result;
    } refusals[] = {
        {"an unknown source", copy, QStringLiteral("99999999"), -701},
        {"an unknown copy", QStringLiteral("99999999"), src, -701},
        {"an approved copy", approved, src, -111},
        {"a source without lines", copy, empty, 0},
    };
    // Counts the whole table, so a line added to any order is seen. It is read again after each
    // case, inside the trace that names the case.
    const QString lines = QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE");
    const QString before = s.value(lines);
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(klonuj(c.target, c.source), c.result);
        EXPECT_EQ(s.value(lines), before);
    }

    // The copy took part in the cases above and must still be empty, or its lines would not start
    // at LP 1. The first expected line is b, 3 pieces at 9.00 in set 4 with its note, and the
    // second is a, 2 pieces at 7.00 without a set.
    EXPECT_EQ(klonuj(copy, src), 2);
    // In the source's LP order, new keys, the line's figures and the detail's settings; nothing of
    // the reservation or the estimate.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT LIST(X, ' | ') FROM (SELECT L.LP || ' ' || CAST(L.ILOSC AS NUMERIC(18,2)) || 'x' || "
                "CAST(L.CENA_WALUTA AS NUMERIC(18,2)) || ' ' || COALESCE(Z.KOMPLET || '/' || Z.NUMER_KOMPLETU || '/' "
                "|| "
                "COALESCE(Z.UWAGI_DO_PRODUKCJI, '-') || '/' || CAST(Z.WARTOSC_SZACUNKOWA AS NUMERIC(18,2)) || '/' || "
                "CAST(Z.ROBOCIZNA_NORMA AS NUMERIC(18,2)), 'no detail') || ' ' || (SELECT COUNT(*) FROM REZERWACJE "
                "R WHERE R.FK_RZW_DPZ = L.ID) || ' ' || CAST(L.RD_ILOSC_ZREALIZOWANA AS NUMERIC(18,2)) AS X FROM "
                "DOKUMENTY_POZYCJE L LEFT JOIN ZAMOWIENIA_SZCZEGOLY Z ON Z.FK_DPZ = L.ID WHERE L.FK_DEW = %1 "
                "ORDER BY L.LP)")
                .arg(copy)),
        QStringLiteral("1 3.00x9.00 1/4/pilne/0.00/0.00 0 0.00 | 2 2.00x7.00 0/0/-/0.00/0.00 0 0.00"));
    // Neither source line may be found under the copy: they were duplicated under new keys, not
    // moved.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND ID IN (%2, %3)")
                          .arg(copy, a, b)),
              QStringLiteral("0"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

}   // namespace ordlogic

namespace ordlogic {

// An order item and its line go together, whichever is deleted; a unit beyond planning holds both.
TEST(OrderLogic, ItemAndLineDeletedTogether)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZU-") + key(s, "G_PRD_ID"));
    const QString zo = stockdb::header(s, "ZO");
    struct Item
    {
        // The keys of the line, its detail and its unit.
        QString dpz, zsz, nsr;
    };
    // A line with its detail, one generated number and one unit at the production status.
    const auto item = [&](const char *status) {
        Item i;
        i.dpz = line(s, zo, prd, QStringLiteral("1"));
        i.zsz = detail(s, i.dpz);
        // Both "%1" take the detail's key. The check is an EXPECT because an ASSERT returns
        // without a value, which a lambda that returns an Item cannot do.
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO NSR_ZSZ (ID, NUMER_SERYJNY, FK_ZSZ) VALUES "
                                         "(NEXT VALUE FOR G_NSRZSZ_ID, 'N-%1', %1)")
                              .arg(i.zsz)));
        // The "%1" marks are left for add, which puts the new unit's key in both places. The
        // detail's key and the status are therefore joined with + and not with arg(), which would
        // fill the open marks.
        i.nsr = add(s, "G_NSR_ID",
                    QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_ZSZ, STATUS_PRODUKCJI) VALUES "
                                   "(%1, 'U-%1', ")
                        + i.zsz + QStringLiteral(", ") + QLatin1String(status) + u')');
        return i;
    };
    // "lines:details:numbers" of the item.
    const auto left = [&](const Item &i) {
        // The numbers are counted by the detail's key, so any left behind after the detail is gone
        // would still be found. "1:1:1" is an untouched item and "0:0:0" one that is gone
        // completely.
        return s.value(QStringLiteral("SELECT (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE ID = %1) || ':' || "
                                      "(SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %2) || ':' || "
                                      "(SELECT COUNT(*) FROM NSR_ZSZ WHERE FK_ZSZ = %2) FROM RDB$DATABASE")
                           .arg(i.dpz, i.zsz));
    };
    // Statuses 0 and 1 let the item go, and 2 holds it. The held status is tried from both sides,
    // because the refusal must not depend on which of the two rows is deleted.
    const struct
    {
        const char *name;
        const char *status;
        bool detailFirst;
        bool deleted;
        const char *left;
    } cases[] = {
        {"the detail deleted", "0", true, true, "0:0:0"},
        {"the line deleted", "0", false, true, "0:0:0"},
        {"a unit planned for production", "1", true, true, "0:0:0"},
        {"a unit in production, the detail", "2", true, false, "1:1:1"},
        {"a unit in production, the line", "2", false, false, "1:1:1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh item for each case, all on the same order. Those that were held stay there and
        // do not disturb the later cases, since left() counts by the item's own keys.
        const Item i = item(c.status);
        // Deletes from one table only; the other row and the generated numbers have to be removed
        // by the database.
        const QString sql = c.detailFirst ? QStringLiteral("DELETE FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = ") + i.zsz
                                          : QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = ") + i.dpz;
        EXPECT_EQ(s.run(sql), c.deleted);
        if (!c.deleted) {
            // The refusal must be the one with code 1601. Without this check, a delete that failed
            // for another reason would pass as well.
            EXPECT_TRUE(s.lastRefusal().contains(QStringLiteral("[1601]"))) << s.lastRefusal().toStdString();
            // Clears the expected refusal, so that the check at the end of the test sees just the
            // unexpected ones.
            s.clearRefusals();
        }
        EXPECT_EQ(left(i), QLatin1String(c.left));
        // The unit stays in every case, without its item once that is gone.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM NUMERY_SERYJNE WHERE ID = ") + i.nsr),
                  QStringLiteral("1"));
    }
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

}   // namespace ordlogic
