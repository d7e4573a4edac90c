// SPDX-License-Identifier: GPL-3.0-or-later
// The reservation procedures on the database: one table of cases, each checked after its call for
// the invariants of the stock figures; two connections racing for the last unit; what remains of a
// batch.

#include "ZatwierdzonySql.h"
#include "FbTransaction.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"

#include <functional>

using namespace stockdb;

namespace {

// Stands in for an ID in the calls below where there is no line, no issue line or no batch to
// name.
const QString kNull = QStringLiteral("_@NULL");

// One product with stock rows and batches in warehouse 1 and a second warehouse; every batch is
// received by an item of a receipt document in its warehouse.
struct Stock
{
    // Only a reference, so the session must outlive the Stock built on it; the tests declare the
    // session first.
    DictionarySession &s;
    QString prd;
    QString m2;
    QMap<QString, QString> receipts;   // warehouse -> receiving item

    // Creates the product and the second warehouse but no stock, so a case starts from nothing and
    // adds the rows it needs.
    explicit Stock(DictionarySession &session) : s(session)
    {
        // The code contains a freshly drawn key, so it does not clash with the product of another
        // Stock in the same database.
        prd = sysdict::product(s, QStringLiteral("RZW-%1").arg(key(s, "G_PRD_ID")));
        m2 = key(s, "G_MGZ_ID");
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'M%1', 'M%1')").arg(m2)));
    }

    // Writes the warehouse figure alone. It is independent of the batches, and the cases use that:
    // a stock of 5 with a batch of 1 shows that the batch sets the limit.
    void stock(const QString &mgz, const char *ilosc)
    {
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (%1, %2, %3, %4)")
                              .arg(key(s, "G_STN_ID"), prd, mgz, QLatin1String(ilosc))));
    }

    // termin goes into the SQL as it stands, so a date must bring its own quotes, as in
    // "'2025-03-01'", while NULL is passed bare. numer is quoted by the statement. An empty
    // product means the one this Stock was built with.
    QString batch(const char *numer, const char *ilosc, const char *termin = "NULL",
                  const QString &mgz = QStringLiteral("1"), const char *blokada = "0",
                  const QString &product = QString())
    {
        // The receiving item is made with the first batch of a warehouse and reused for the later
        // ones. The batch names it in FK_PRT_DPZ, and through it the batch belongs to a warehouse;
        // PARTIE gets no warehouse of its own here.
        if (!receipts.contains(mgz))
            receipts[mgz] = item(s, header(s, "PZ", QString(), QString(), mgz), prd, QStringLiteral("1"));
        const QString id = key(s, "G_PRT_ID");
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD, PRT_ILOSC, TERMIN_WAZNOSCI, "
                                 "FK_PRT_DPZ, PRT_BLOKADA) VALUES (%1, '%2', %3, %4, %5, %6, %7)")
                      .arg(id, QLatin1String(numer), product.isEmpty() ? prd : product, QLatin1String(ilosc),
                           QLatin1String(termin), receipts[mgz], QLatin1String(blokada))));
        return id;
    }

    // An item of a document of that kind (ZO reserves in part, WZ does not).
    QString line(const char *kind, const char *ilosc, const QString &mgz = QStringLiteral("1"))
    {
        return item(s, header(s, kind, QString(), QString(), mgz), prd, QLatin1String(ilosc));
    }

    // A row of ROZCHODY_BUFOR instead of a document item. Its reservations refer to it by
    // FK_RZW_RBF, so held needs that column named to find them.
    QString issueLine(const char *ilosc)
    {
        return bufferLine(s, "ROZCHODY_BUFOR", header(s, "WZ"), prd, QLatin1String(ilosc), QStringLiteral("1"));
    }

    // The reservations of a line: "batch:quantity" (- without a batch), in order.
    QString held(const QString &line, const char *column = "FK_RZW_DPZ")
    {
        // column decides whose reservations are read: an item's by default, an issue line's with
        // FK_RZW_RBF. The texts are sorted before LIST joins them, so the order is by batch number
        // and not by time of reservation. The cast to INTEGER loses fractions, so a case with 2.5
        // must build its own text.
        return s.value(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT COALESCE(P.NUMER_PARTII, '-') || ':' || "
                                      "CAST(Z.RZW_ILOSC AS INTEGER) AS X FROM REZERWACJE Z LEFT JOIN PARTIE P ON "
                                      "P.ID = Z.FK_RZW_PRT WHERE Z.%1 = %2 ORDER BY 1)")
                           .arg(QLatin1String(column), line));
    }

    // Everything a refused call must leave as it was: the product's reservations and stock rows.
    QString snapshot()
    {
        // The reservation IDs are part of the text, so a row deleted and written again with the
        // same quantity still shows as a change. The product needs at least one reservation
        // beforehand: LIST over no rows is NULL, and joining NULL would make the whole text NULL.
        return s.value(
            QStringLiteral("SELECT (SELECT LIST(ID || '=' || RZW_ILOSC || '@' || COALESCE(FK_RZW_PRT, 0), ',') "
                           "FROM REZERWACJE WHERE FK_RZW_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_PRD = %1) "
                           "OR FK_RZW_RBF IN (SELECT ID FROM ROZCHODY_BUFOR WHERE FK_PRD = %1)) || '|' || "
                           "(SELECT LIST(FK_MGZ || ':' || ILOSC_REZ || '/' || ILOSC_REZ_PARTIE, ',') FROM STANY "
                           "WHERE FK_PRD = %1) FROM RDB$DATABASE")
                .arg(prd));
    }

    // The invariants of the stock figures; "" when they hold, else what broke.
    QString broken()
    {
        // Collects the broken rules instead of stopping at the first, so one failure message can
        // name several.
        QStringList out;
        // Items and issue lines are summed apart, because a reservation hangs on one or the other
        // column. The comparison is strict: a line may hold exactly its quantity. Lines without
        // reservations drop out in the join.
        const QString overLine = s.value(
            QStringLiteral(
                "SELECT COUNT(*) FROM (SELECT D.ID FROM DOKUMENTY_POZYCJE D JOIN REZERWACJE Z ON Z.FK_RZW_DPZ = D.ID "
                "WHERE "
                "D.FK_PRD = %1 GROUP BY D.ID, D.ILOSC HAVING SUM(Z.RZW_ILOSC) > D.ILOSC UNION ALL SELECT B.ID FROM "
                "ROZCHODY_BUFOR B JOIN REZERWACJE Z ON Z.FK_RZW_RBF = B.ID WHERE B.FK_PRD = %1 GROUP BY B.ID, B.ILOSC "
                "HAVING SUM(Z.RZW_ILOSC) > B.ILOSC)")
                .arg(prd));
        if (overLine != QLatin1String("0"))
            out << QStringLiteral("(a) a line holds more than its quantity");
        // What remains of a batch is PRT_ILOSC less PRT_ILOSC_MAX. With 10 and 3, reservations of
        // 7 in total pass and 8 would be reported.
        const QString overBatch = s.value(
            QStringLiteral(
                "SELECT COUNT(*) FROM PARTIE P WHERE P.RD_FK_PRT_PRD = %1 AND (SELECT COALESCE(SUM(RZW_ILOSC), 0) FROM "
                "REZERWACJE WHERE FK_RZW_PRT = P.ID) > P.PRT_ILOSC - P.PRT_ILOSC_MAX")
                .arg(prd));
        if (overBatch != QLatin1String("0"))
            out << QStringLiteral("(b) a batch reserved beyond what remains");
        // A template used twice, for the reservations with and without a batch. COALESCE takes
        // product and warehouse from whichever line the reservation belongs to, and S is the stock
        // row of the query this is put into.
        const QString held = QStringLiteral(
            "(SELECT COALESCE(SUM(Z.RZW_ILOSC), 0) FROM REZERWACJE Z LEFT JOIN DOKUMENTY_POZYCJE D ON D.ID = "
            "Z.FK_RZW_DPZ "
            "LEFT JOIN ROZCHODY_BUFOR B ON B.ID = Z.FK_RZW_RBF WHERE COALESCE(D.FK_PRD, B.FK_PRD) = S.FK_PRD AND "
            "COALESCE(D.RD_FK_MGZ, B.RD_FK_MGZ) = S.FK_MGZ AND Z.FK_RZW_PRT IS %1 NULL)");
        // An empty text gives "IS NULL" and is compared with ILOSC_REZ, "NOT" gives "IS NOT NULL"
        // and is compared with ILOSC_REZ_PARTIE. The two columns are therefore separate sums: a
        // reservation from a batch counts in the second only.
        const QString sums =
            s.value(QStringLiteral("SELECT COUNT(*) FROM STANY S WHERE S.FK_PRD = %1 AND (S.ILOSC_REZ <> %2 "
                                   "OR S.ILOSC_REZ_PARTIE <> %3)")
                        .arg(prd, held.arg(QString()), held.arg(QStringLiteral("NOT"))));
        if (sums != QLatin1String("0"))
            out << QStringLiteral("(c) the reserved sums of STANY differ from REZERWACJE");
        return out.join(QStringLiteral("; "));
    }
};

// Reserves stock without naming a batch. ilosc "0" asks for the quantity the line still misses.
// max "0" wants it whole, "1" takes what is free up to it, and "-1" leaves that choice to the
// document's kind.
QString reserve(DictionarySession &s, const QString &dpz, const char *ilosc, const char *max)
{
    return sysdict::run(s, "P_DPZ_REZERWUJ", {{"PI_DPZ_ID", dpz}, {"PI_ILOSC", ilosc}, {"PI_MAX", max}});
}

// The same quantities as in reserve, but taken from batches. With zgodnosc "1" one batch must
// cover the whole quantity; with "0" it may be put together from several.
QString batches(DictionarySession &s, const QString &dpz, const char *ilosc, const char *max,
                const char *zgodnosc = "0")
{
    return sysdict::run(s, "P_DPZ_REZERWUJ_PARTIE",
                        {{"PI_DPZ_ID", dpz}, {"PI_ILOSC", ilosc}, {"PI_MAX", max}, {"PI_ZGODNOSC_PARTII", zgodnosc}});
}

// The calls name either an item or an issue line and pass kNull for the other. In mode 0 ilosc is
// a change, which may be negative; modes 1 and -1 are called with "0" and work the quantity out
// themselves.
QString rzw(DictionarySession &s, const QString &dpz, const QString &rbf, const QString &prt, const char *ilosc,
            const char *tryb, const char *zablokowane = nullptr)
{
    TvynRecord in{{"PI_ILOSC", ilosc},
                  {"PI_DPZ_ID_REZERWUJACY", dpz},
                  {"PI_RBF_ID_REZERWUJACY", rbf},
                  {"PI_PRT_ID", prt},
                  {"PI_TRYB", tryb}};
    // The parameter is left out of the call altogether when the case says nothing about blocked
    // batches, which is not the same as sending "0".
    if (zablokowane)
        in[QStringLiteral("PI_PRT_ROWNIEZ_ZABLOKOWANE")] = QLatin1String(zablokowane);
    return sysdict::run(s, "P_RZW_REZERWACJE", std::move(in));
}

// Names no batch: the procedure picks them itself and spreads the quantity over them.
QString automat(DictionarySession &s, const QString &dpz, const QString &rbf, const char *ilosc)
{
    return sysdict::run(s, "P_DPZ_RZW_PRT_AUTOMAT", {{"PI_DPZ_ID", dpz}, {"PI_RBF_ID", rbf}, {"PI_ILOSC", ilosc}});
}

// A case: builds its state, makes its call (the result) and says what the line then holds.
struct Case
{
    const char *label;
    // The case writes the line's ID through the first pointer. It fills the second only when the
    // default reading, by item and in whole numbers, would not fit.
    std::function<QString(Stock &, QString *line, QString *held)> act;
    const char *result;   // "1" success, else the code
    const char *holds;    // the line's reservations after the call
};

}   // namespace

// Each case gets its own session and product, so the table may be reordered or extended freely.
// The rules of broken are checked after refusals as well as after successes.
TEST(Reservations, EveryCallKeepsTheStockFigures)
{
    const Case cases[] = {
        {"partial kind: PI_MAX -1 takes the free 6 of 10",
         [](Stock &t, QString *l, QString *) {
             t.stock(QStringLiteral("1"), "6");
             *l = t.line("ZO", "10");
             return reserve(t.s, *l, "0", "-1");
         },
         "1", "-:6"},
        {"no partial reservation: all of 10 or nothing",
         [](Stock &t, QString *l, QString *) {
             // The same stock, quantity and arguments as in the case before; only the document's
             // kind differs, and with it the outcome of "-1".
             t.stock(QStringLiteral("1"), "6");
             *l = t.line("WZ", "10");
             return reserve(t.s, *l, "0", "-1");
         },
         "-1227", ""},
        {"PI_ILOSC 4 exactly from 6 free",
         [](Stock &t, QString *l, QString *) {
             t.stock(QStringLiteral("1"), "6");
             *l = t.line("WZ", "10");
             return reserve(t.s, *l, "4", "0");
         },
         "1", "-:4"},
        {"PI_ILOSC 4 exactly from 3 free",
         [](Stock &t, QString *l, QString *) {
             t.stock(QStringLiteral("1"), "3");
             *l = t.line("WZ", "10");
             return reserve(t.s, *l, "4", "0");
         },
         "-1227", ""},
        {"PI_MAX 1: what is free up to the missing quantity",
         [](Stock &t, QString *l, QString *) {
             // The line misses 10 and 6 are free, so the smaller number is reserved, although a WZ
             // does not reserve in part by itself.
             t.stock(QStringLiteral("1"), "6");
             *l = t.line("WZ", "10");
             return reserve(t.s, *l, "0", "1");
         },
         "1", "-:6"},
        {"8 of 10 reserved: 5 exactly is more than is missing",
         [](Stock &t, QString *l, QString *) {
             // With 20 in stock 12 are still free after the first call, so the refusal comes from
             // the line: it misses only 10 - 8 = 2, and 5 is more.
             t.stock(QStringLiteral("1"), "20");
             *l = t.line("WZ", "10");
             EXPECT_EQ(reserve(t.s, *l, "8", "0"), QStringLiteral("1"));
             return reserve(t.s, *l, "5", "0");
         },
         "-1227", "-:8"},
        {"stock held by another line is not free",
         [](Stock &t, QString *l, QString *) {
             // Of the 6 in stock the other line takes 4. The 2 left do not cover the 3 asked for.
             t.stock(QStringLiteral("1"), "6");
             EXPECT_EQ(reserve(t.s, t.line("WZ", "4"), "0", "0"), QStringLiteral("1"));
             *l = t.line("WZ", "10");
             return reserve(t.s, *l, "3", "0");
         },
         "-1227", ""},
        {"a line marked realised",
         [](Stock &t, QString *l, QString *) {
             t.stock(QStringLiteral("1"), "6");
             *l = t.line("WZ", "2");
             // The stock of 6 would cover the line's 2, so it is the mark alone that refuses the
             // call, with a code of its own.
             EXPECT_TRUE(
                 t.s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET STATUS_REALIZACJI = 1 WHERE ID = %1").arg(*l)));
             return reserve(t.s, *l, "0", "0");
         },
         "-1411", ""},
        {"a document moved to another warehouse takes its reserved sums along",
         [](Stock &t, QString *l, QString *) {
             // Only warehouse 1 gets a stock row here. The row for the second warehouse, which the
             // case reads at the end, has to come from the move itself.
             t.stock(QStringLiteral("1"), "6");
             *l = t.line("WZ", "10");
             EXPECT_EQ(reserve(t.s, *l, "4", "0"), QStringLiteral("1"));
             EXPECT_TRUE(
                 t.s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_MGZ = %1 WHERE ID = (SELECT FK_DEW FROM "
                                        "DOKUMENTY_POZYCJE WHERE ID = %2)")
                             .arg(t.m2, *l)));
             // The result of this case is no return code but the sum reserved in the new
             // warehouse, 4. That the old warehouse has given its sum up is left to the check by
             // broken.
             return t.s.value(
                 QStringLiteral("SELECT CAST(ILOSC_REZ AS INTEGER) FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = %2")
                     .arg(t.prd, t.m2));
         },
         "4", "-:4"},
        {"mode 0: the last piece of a batch",
         [](Stock &t, QString *l, QString *) {
             // The boundary case: asking for exactly what remains is allowed, and the batch is
             // then fully reserved.
             t.stock(QStringLiteral("1"), "1");
             const QString b = t.batch("B1", "1");
             *l = t.line("WZ", "1");
             return rzw(t.s, *l, kNull, b, "1", "0");
         },
         "1", "B1:1"},
        {"mode 0: the batch's piece held by another line",
         [](Stock &t, QString *l, QString *) {
             // The stock of 5 is ample, so the refusal can come only from the batch, whose single
             // piece the other line holds.
             t.stock(QStringLiteral("1"), "5");
             const QString b = t.batch("B1", "1");
             EXPECT_EQ(rzw(t.s, t.line("WZ", "1"), kNull, b, "1", "0"), QStringLiteral("1"));
             *l = t.line("WZ", "1");
             return rzw(t.s, *l, kNull, b, "1", "0");
         },
         "-1228", ""},
        {"mode 0: a batch of another product",
         [](Stock &t, QString *l, QString *) {
             t.stock(QStringLiteral("1"), "5");
             // The batch belongs to the other product but is received by an item of this one, in
             // the same warehouse. Only the product differs from a valid call.
             const QString other = sysdict::product(t.s, QStringLiteral("RZW-OTHER-%1").arg(t.prd));
             const QString b = t.batch("X1", "5", "NULL", QStringLiteral("1"), "0", other);
             *l = t.line("WZ", "1");
             return rzw(t.s, *l, kNull, b, "1", "0");
         },
         "-1326", ""},
        {"mode 0: a batch of another warehouse",
         [](Stock &t, QString *l, QString *) {
             // Here the product is right and the receiving document stands in the second
             // warehouse, while the line is in warehouse 1.
             t.stock(QStringLiteral("1"), "5");
             const QString b = t.batch("X2", "5", "NULL", t.m2);
             *l = t.line("WZ", "1");
             return rzw(t.s, *l, kNull, b, "1", "0");
         },
         "-1326", ""},
        {"mode 0: a blocked batch",
         [](Stock &t, QString *l, QString *) {
             // Quantity is no obstacle, with 5 in the batch and 2 asked for; the block alone leads
             // to -1229. The next case repeats the call with "1" in the last argument and
             // succeeds.
             t.stock(QStringLiteral("1"), "5");
             const QString b = t.batch("Z1", "5", "NULL", QStringLiteral("1"), "1");
             *l = t.line("WZ", "2");
             return rzw(t.s, *l, kNull, b, "2", "0", "0");
         },
         "-1229", ""},
        {"mode 0: a blocked batch where blocked stock is allowed",
         [](Stock &t, QString *l, QString *) {
             t.stock(QStringLiteral("1"), "5");
             const QString b = t.batch("Z1", "5", "NULL", QStringLiteral("1"), "1");
             *l = t.line("WZ", "2");
             return rzw(t.s, *l, kNull, b, "2", "0", "1");
         },
         "1", "Z1:2"},
        {"mode 0: above what remains of the batch",
         [](Stock &t, QString *l, QString *) {
             // Nobody else holds anything of this batch; it is simply smaller than the 5 asked
             // for. That gives -1351, while a piece held by another line gave -1228.
             t.stock(QStringLiteral("1"), "9");
             const QString b = t.batch("B3", "3");
             *l = t.line("WZ", "5");
             return rzw(t.s, *l, kNull, b, "5", "0");
         },
         "-1351", ""},
        {"mode 0: -1 lowers a line's 3 of the batch to 2",
         [](Stock &t, QString *l, QString *) {
             t.stock(QStringLiteral("1"), "5");
             const QString b = t.batch("B5", "5");
             *l = t.line("WZ", "3");
             EXPECT_EQ(rzw(t.s, *l, kNull, b, "3", "0"), QStringLiteral("1"));
             // A negative quantity gives back part of what the line holds: 3 - 1 = 2 in the same
             // reservation.
             return rzw(t.s, *l, kNull, b, "-1", "0");
         },
         "1", "B5:2"},
        {"mode 0: -4 of a line's 3 is refused",
         [](Stock &t, QString *l, QString *) {
             t.stock(QStringLiteral("1"), "5");
             const QString b = t.batch("B5", "5");
             *l = t.line("WZ", "3");
             EXPECT_EQ(rzw(t.s, *l, kNull, b, "3", "0"), QStringLiteral("1"));
             // 3 - 4 would go below zero. The call is refused outright and the line keeps its 3;
             // the reservation is not cut to 0.
             return rzw(t.s, *l, kNull, b, "-4", "0");
         },
         "-1326", "B5:3"},
        {"mode 1: an item of 5 from a batch with 3 free",
         [](Stock &t, QString *l, QString *) {
             // Mode 1 finds the quantity itself: the line misses 5, the batch has 3, so 3 are
             // reserved and the shortfall is no error.
             t.stock(QStringLiteral("1"), "9");
             const QString b = t.batch("B3", "3");
             *l = t.line("WZ", "5");
             return rzw(t.s, *l, kNull, b, "0", "1");
         },
         "1", "B3:3"},
        {"mode -1: an item's stock without a batch goes, its batch stays",
         [](Stock &t, QString *l, QString *) {
             t.stock(QStringLiteral("1"), "9");
             const QString b = t.batch("B4", "4");
             *l = t.line("WZ", "6");
             // The line of 6 is filled from both sides, 2 without a batch and 4 from the batch.
             // The last call names no batch and so reaches only the first part.
             EXPECT_EQ(reserve(t.s, *l, "2", "0"), QStringLiteral("1"));
             EXPECT_EQ(rzw(t.s, *l, kNull, b, "4", "0"), QStringLiteral("1"));
             return rzw(t.s, *l, kNull, kNull, "0", "-1");
         },
         "1", "B4:4"},
        {"mode -1: an issue line's rows stay at 0",
         [](Stock &t, QString *l, QString *h) {
             t.stock(QStringLiteral("1"), "9");
             const QString b = t.batch("B4", "4");
             *l = t.issueLine("6");
             EXPECT_EQ(rzw(t.s, kNull, *l, b, "4", "0"), QStringLiteral("1"));
             // Written directly to give the issue line a reservation without a batch. With the 4
             // from the batch it comes to the line's full 6.
             EXPECT_TRUE(t.s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_RBF, RZW_ILOSC) VALUES (%1, %2, 2)")
                                     .arg(key(t.s, "G_RZW_ID"), *l)));
             // Must run before held is read, since the expected text shows the state after it: the
             // row without a batch is still there with quantity 0, whereas for an item it
             // disappears.
             const QString r = rzw(t.s, kNull, *l, kNull, "0", "-1");
             *h = t.held(*l, "FK_RZW_RBF");
             return r;
         },
         "1", "-:0 B4:4"},
        {"automatic: the earliest expiry first, no expiry last",
         [](Stock &t, QString *l, QString *) {
             // B expires first and gives all of its 4, A gives the 2 still needed, and C without a
             // date is not touched. The expected text lists A before B only because held sorts by
             // batch number.
             t.stock(QStringLiteral("1"), "17");
             t.batch("A", "3", "'2025-03-01'");
             t.batch("B", "4", "'2025-02-01'");
             t.batch("C", "10");
             *l = t.line("WZ", "6");
             return automat(t.s, *l, kNull, "6");
         },
         "1", "A:2 B:4"},
        {"automatic: 20 of 17 free",
         [](Stock &t, QString *l, QString *) {
             // The batches hold 3 + 4 + 10 = 17, less than 20. The refusal leaves no reservation
             // behind, not even for the part that could have been covered.
             t.stock(QStringLiteral("1"), "17");
             t.batch("A", "3", "'2025-03-01'");
             t.batch("B", "4", "'2025-02-01'");
             t.batch("C", "10");
             *l = t.line("WZ", "20");
             return automat(t.s, *l, kNull, "20");
         },
         "-1227", ""},
        {"automatic: an issue line, a fractional quantity",
         [](Stock &t, QString *l, QString *h) {
             t.stock(QStringLiteral("1"), "17");
             t.batch("C", "10");
             *l = t.issueLine("2.5");
             const QString r = automat(t.s, kNull, *l, "2.5");
             *h = t.s.value(QStringLiteral("SELECT LIST(P.NUMER_PARTII || ':' || Z.RZW_ILOSC, ' ') FROM REZERWACJE Z "
                                           "JOIN PARTIE P ON P.ID = Z.FK_RZW_PRT WHERE Z.FK_RZW_RBF = %1")
                                .arg(*l));
             return r;
         },
         "1", "C:2.5000"},
        {"automatic: an item of a document in M2 reserves from M2 only",
         [](Stock &t, QString *l, QString *) {
             // Warehouse 1 has enough for the 5, so the first refusal shows that it is not drawn
             // on. The second call asks for the 3 that M2 has, and gets them only if the refused
             // one reserved nothing.
             t.stock(QStringLiteral("1"), "10");
             t.stock(t.m2, "3");
             t.batch("M1", "10");
             t.batch("M2", "3", "NULL", t.m2);
             *l = t.line("WZ", "5", t.m2);
             EXPECT_EQ(automat(t.s, *l, kNull, "5"), QStringLiteral("-1227"));
             return automat(t.s, *l, kNull, "3");
         },
         "1", "M2:3"},
        {"consistent batches: 6 from the batch of 10",
         [](Stock &t, QString *l, QString *) {
             // K4 expires earlier and would come first by date, but its 4 cannot cover 6 alone, so
             // the whole quantity is taken from K10.
             t.stock(QStringLiteral("1"), "14");
             t.batch("K4", "4", "'2025-01-01'");
             t.batch("K10", "10");
             *l = t.line("WZ", "6");
             return batches(t.s, *l, "6", "0", "1");
         },
         "1", "K10:6"},
        {"consistent batches: none holds 6",
         [](Stock &t, QString *l, QString *) {
             // Together the batches hold 9, enough for 6, yet neither does so by itself.
             t.stock(QStringLiteral("1"), "9");
             t.batch("K4", "4");
             t.batch("K5", "5");
             *l = t.line("WZ", "6");
             return batches(t.s, *l, "6", "0", "1");
         },
         "-1227", ""},
        {"batches without conformity: 6 from 4 and 5",
         [](Stock &t, QString *l, QString *) {
             // The same two batches as in the case before. Without the demand for a single batch
             // K4 gives its 4 and K5 the other 2, which fills the line, as a WZ requires.
             t.stock(QStringLiteral("1"), "9");
             t.batch("K4", "4");
             t.batch("K5", "5");
             *l = t.line("WZ", "6");
             return batches(t.s, *l, "0", "-1");
         },
         "1", "K4:4 K5:2"},
    };
    for (const Case &c : cases) {
        DictionarySession s;
        Stock t(s);
        QString line, held;
        // line and held are filled by this call, so nothing below may read them earlier.
        const QString result = c.act(t, &line, &held);
        EXPECT_EQ(result, QLatin1String(c.result)) << c.label;
        // An empty held means that the case relied on the default reading, which looks for an
        // item. A case with an issue line therefore has to fill it.
        EXPECT_EQ(held.isEmpty() ? t.held(line) : held, QLatin1String(c.holds)) << c.label;
        EXPECT_EQ(t.broken(), QString()) << c.label;
        // A refused reservation comes back as a negative result and leaves no entry here, so the
        // list must stay empty for the cases that expect -1227 too.
        EXPECT_TRUE(s.refusals().size() == 0)
            << c.label << ": " << s.refusals().join(QStringLiteral(" // ")).toStdString();
    }
}

// Compares full snapshots around refused calls, which catches rows that were rewritten as well as
// changed sums.
TEST(Reservations, ARefusalWritesNothing)
{
    DictionarySession s;
    Stock t(s);
    t.stock(QStringLiteral("1"), "6");
    const QString b = t.batch("B1", "2");
    const QString line = t.line("WZ", "10");
    // Leaves 3 of the 6 free and the line with 7 to go. It also gives the snapshot a reservation
    // to show, without which its text would be NULL.
    ASSERT_EQ(reserve(s, line, "3", "0"), QStringLiteral("1"));
    const QString before = t.snapshot();
    // Procedure, quantity and PI_MAX; the automatic one has no PI_MAX, so its third text is not
    // used. 9 is above both the 7 missing and the 3 free, and 5 is above the 2 that the only batch
    // holds.
    const char *refusals[][3] = {
        {"P_DPZ_REZERWUJ", "9", "0"}, {"P_DPZ_REZERWUJ_PARTIE", "5", "0"}, {"P_DPZ_RZW_PRT_AUTOMAT", "5", ""}};
    for (const auto &r : refusals) {
        const QString result = QLatin1String(r[0]) == QLatin1String("P_DPZ_RZW_PRT_AUTOMAT")
            ? automat(s, line, kNull, r[1])
            : QLatin1String(r[0]) == QLatin1String("P_DPZ_REZERWUJ") ? reserve(s, line, r[1], r[2])
                                                                     : batches(s, line, r[1], r[2]);
        // Only the sign is checked, because the point here is what the refusal leaves behind; the
        // codes are checked in the table of cases.
        EXPECT_LT(result.toInt(), 0) << r[0];
        EXPECT_EQ(t.snapshot(), before) << r[0];
    }
    // The batch itself is asked for 3 and has 2. It stands outside the loop because this call
    // takes a batch and a mode as well.
    EXPECT_LT(rzw(s, line, kNull, b, "3", "0").toInt(), 0);
    EXPECT_EQ(t.snapshot(), before);
    // Deleting the document takes its reservations off the stock row.
    ASSERT_TRUE(
        s.run(QStringLiteral(
                  "DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = (SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = %1)")
                  .arg(line)));
    // The figure was 3 before. The reservation went with the document's lines, and the sum on the
    // stock row has to follow.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC_REZ FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1").arg(t.prd)),
              QStringLiteral("0"));
}

// Two lines of 1 compete for a stock of 1, each through a connection of its own. The one that
// comes second must get the ordinary refusal and no database error.
TEST(Reservations, TwoWorkstationsNeverBothTakeTheLastUnit)
{
    // The stock row and the two lines committed, so both connections see them.
    QString lines[2];
    {
        // The rows are written in a transaction of their own and not through a DictionarySession,
        // so that the test itself decides when they are committed.
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr(db);
        // Fixture rows written as the ledger would (its mark lets the stock figure through).
        const auto one = [&](const QString &sql) {
            EXPECT_TRUE(db.execute(tr, vyn::test::ZapisKsiegi(sql))) << sql.toStdString();
        };
        one(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (NEXT VALUE FOR G_PRD_ID, 'RZW-LAST')"));
        // The product's ID was drawn inside the statement before and is not known here, so this
        // and the following rows find their parents by the code RZW-LAST.
        one(QStringLiteral(
            "INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) SELECT NEXT VALUE FOR G_STN_ID, ID, 1, 1 FROM "
            "PRODUKTY WHERE KOD = 'RZW-LAST'"));
        for (int i = 0; i < 2; ++i) {
            one(QStringLiteral(
                    "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA) "
                    "SELECT NEXT VALUE FOR G_DEW_ID, 'RZW-LAST-%1', ID, 1, 1, 1, CURRENT_DATE FROM DOKUMENTY "
                    "WHERE KOD = 'WZ'")
                    .arg(i));
            // The product list and the document list are joined without a condition between them;
            // the two codes pick one row from each, so exactly one line is written per document.
            one(QStringLiteral(
                    "INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) SELECT "
                    "NEXT VALUE FOR G_DPZ_ID, E.ID, P.ID, 1, 'P', 1, 1 FROM DOKUMENTY_EWIDENCJA E, PRODUKTY P "
                    "WHERE E.KOD = 'RZW-LAST-%1' AND P.KOD = 'RZW-LAST'")
                    .arg(i));
        }
        // Has to come before any reading session is opened. If it fails the test ends here, since
        // the calls below would have no lines to work on.
        ASSERT_TRUE(tr.commit());
        // Lives only inside this block, so the session that looks up the two lines is gone before
        // the competing ones are opened.
        DictionarySession s;
        for (int i = 0; i < 2; ++i)
            lines[i] =
                s.value(QStringLiteral("SELECT P.ID FROM DOKUMENTY_POZYCJE P JOIN DOKUMENTY_EWIDENCJA E ON E.ID = "
                                       "P.FK_DEW WHERE E.KOD = 'RZW-LAST-%1'")
                            .arg(i));
    }
    // openAttachment is called once for each session, so the two do not share a connection. Both
    // stay open to the end of the test.
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    EXPECT_EQ(reserve(first, lines[0], "1", "0"), QStringLiteral("1"));
    // The second caller asks while the first session is still open. It must count the unit as
    // taken and answer -1227, the same code as for any shortage.
    EXPECT_EQ(reserve(second, lines[1], "1", "0"), QStringLiteral("-1227"));
    EXPECT_TRUE(first.refusals().size() == 0);
    EXPECT_TRUE(second.refusals().size() == 0);
}

// Checks the figure that the other tests take as the limit of a batch: its quantity less
// PRT_ILOSC_MAX.
TEST(Batches, WhatRemains)
{
    DictionarySession s;
    Stock t(s);
    const QString b = t.batch("R10", "10");
    // Set directly, because no call in this test would raise the figure.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC_MAX = 3 WHERE ID = %1").arg(b)));
    TvynRecord out;
    EXPECT_EQ(sysdict::run(s, "P_PRT_POZOSTALO", {{"PI_PRT_ID", b}}, &out), QStringLiteral("1"));
    // 10 - 3 = 7. The return code above is only the status; the quantity comes in an output of its
    // own.
    EXPECT_EQ(out[QStringLiteral("PO_POZOSTALO")], QStringLiteral("7"));
    // An unknown batch is a refusal and not a remainder of 0, so a caller has to look at the
    // status before using the quantity.
    EXPECT_EQ(sysdict::run(s, "P_PRT_POZOSTALO", {{"PI_PRT_ID", "999999"}}), QStringLiteral("-1326"));
}
