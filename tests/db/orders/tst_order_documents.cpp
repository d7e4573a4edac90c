// SPDX-License-Identifier: GPL-3.0-or-later
// The documents drawn from an order, run through their records: a customer order's state check, a
// goods receipt from a supplier order, advance and final invoices from a customer order; the lines
// and links made, the reservations moved and given back, and the refusals that write nothing.

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "OrdersDbSupport.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"

#include <initializer_list>

using namespace sysdict;
using namespace orddb;

namespace orddocs {

struct Orders
{
    DictionarySession &s;
    QString prd = keptProduct(s, QStringLiteral("ZDK-") + key(s, "G_PRD_ID"));

    // An order of the kind ("ZO", "ZD") with lines of the quantities (at 10 each, or `ceny`), approved
    // unless `szkic`; its lines in *linie.
    QString order(const char *kind, const QStringList &ilosci, QStringList *linie = nullptr, bool szkic = false,
                  const QStringList &ceny = {})
    {
        const QString dew = stockdb::header(s, kind);
        EXPECT_TRUE(s.run(vyn::test::StatusBezKsiegowania(dew, 1)));
        for (qsizetype i = 0; i < ilosci.size(); ++i) {
            const QString dpz = line(s, dew, prd, ilosci[i], i < ceny.size() ? ceny[i] : QStringLiteral("10"));
            if (linie)
                *linie << dpz;
        }
        if (!szkic)
            approveOrder(s, dew);
        return dew;
    }

    // An approved document of the kind with one line of `ilosc` naming order line `dpz`.
    QString naming(const char *kind, const QString &dpz, const QString &ilosc)
    {
        const QString dew = stockdb::header(s, kind);
        const QString l = line(s, dew, prd, ilosc);
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_DPZ_ZAMOWIENIE_ = %1 WHERE ID = %2").arg(dpz, l)));
        EXPECT_EQ(post(s, dew), 1);
        return dew;
    }

    int run(const char *procedure, const QString &zamowienie, const QString &dokument = QString())
    {
        TvynRecord out;
        const QString name = QLatin1String(procedure);
        if (name == QLatin1String("P_DEW_ZO_STATUS"))
            return s.execute(name, {{"PI_ID_DEW_ZAMOWIENIE", zamowienie}}, &out);
        if (name == QLatin1String("P_DPZ_DOSTAWA_Z_ZAMOWIENIA"))
            return s.execute(name, {{"PI_DEW_ID_ZAMOWIENIE", zamowienie}, {"PI_DEW_ID_DOSTAWA", dokument}}, &out);
        return s.execute(
            name, {{"PI_DEW_ID_ZAMOWIENIE", zamowienie}, {"PI_DEW_ID_FAKTURA", dokument}, {"PI_UZT_ID", "1"}}, &out);
    }

    // The lines of a document: "quantity price order-line reserved" in line order, the order line as
    // its position among `linie` (or "-").
    QString lines(const QString &dew, const QStringList &linie = {})
    {
        const QString rows = s.value(
            QStringLiteral(
                "SELECT COALESCE(LIST(X, ' | '), '') FROM (SELECT CAST(L.ILOSC AS NUMERIC(18,2)) || ' ' || "
                "CAST(L.CENA_WALUTA AS NUMERIC(18,2)) || ' #' || L.FK_DPZ_ZAMOWIENIE_ || COALESCE(' r' || (SELECT "
                "CAST(SUM(Z.RZW_ILOSC) AS NUMERIC(18,2)) FROM REZERWACJE Z WHERE Z.FK_RZW_DPZ = L.ID), '') "
                "AS X FROM DOKUMENTY_POZYCJE L WHERE L.FK_DEW = %1 ORDER BY L.LP, L.ID)")
                .arg(dew));
        QString out = rows;
        for (qsizetype i = 0; i < linie.size(); ++i)
            out.replace(QStringLiteral("#") + linie[i], QString::number(i + 1));
        return out.replace(QStringLiteral("#0"), QStringLiteral("-"));
    }

    QString links(const QString &zo, const QString &dew, int rodzaj)
    {
        return s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                                      "FK_DEW_POWIAZANY = %2 AND RODZAJ_POWIAZANIA = %3")
                           .arg(zo, dew)
                           .arg(rodzaj));
    }

    // Everything a refusal must leave as it was.
    QString state()
    {
        return s.value(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE) || '/' || (SELECT COUNT(*) FROM PRZYCHODY_BUFOR) || '/' "
            "|| (SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA) || '/' || (SELECT COALESCE(LIST(ID || '=' || "
            "FK_RZW_DPZ || ':' || RZW_ILOSC, ','), '') FROM REZERWACJE) || '/' || (SELECT COALESCE(LIST(ID || '=' "
            "|| ILOSC_REZ || ':' || ILOSC_REZ_PARTIE, ','), '') FROM STANY) || '/' || (SELECT COALESCE(LIST(ID || "
            "'=' || STATUS || ':' || RD_WARTOSC, ','), '') FROM DOKUMENTY_EWIDENCJA) || '/' || (SELECT "
            "COALESCE(LIST(ID || '=' || RD_ILOSC_ZREALIZOWANA, ','), '') FROM DOKUMENTY_POZYCJE) FROM "
            "RDB$DATABASE"));
    }

    // The reserved sums of the product's stock: "plain:batches".
    QString reserved()
    {
        return s.value(QStringLiteral("SELECT COALESCE(SUM(ILOSC_REZ), 0) || ':' || COALESCE(SUM(ILOSC_REZ_PARTIE), 0) "
                                      "FROM STANY WHERE FK_PRD = ")
                       + prd);
    }

    struct Refusal
    {
        const char *name;
        QString order, document;
        int result;
    };
    // Each case answers its code and leaves everything as it was.
    void refusals(const char *procedure, std::initializer_list<Refusal> cases)
    {
        for (const Refusal &c : cases) {
            SCOPED_TRACE(c.name);
            const QString before = state();
            EXPECT_EQ(run(procedure, c.order, c.document), c.result);
            EXPECT_EQ(state(), before);
        }
    }

    QString status(const QString &dew)
    {
        return s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew);
    }
};

}   // namespace orddocs

using namespace orddocs;

// Unknown or not a customer order -701, a draft -111, nothing left -372 (the recomputation undone),
// else 1 with the lines' realisation brought up to date.
TEST(OrderDocuments, CustomerOrderState)
{
    DictionarySession s;
    Orders t{s};
    QStringList linie;
    const QString zo = t.order("ZO", {QStringLiteral("5")}, &linie);
    const QString draft = t.order("ZO", {QStringLiteral("5")}, nullptr, true);
    const QString zd = t.order("ZD", {QStringLiteral("5")});
    QStringList zrealizowane;
    const QString done = t.order("ZO", {QStringLiteral("5")}, &zrealizowane);
    received(s, t.prd, QStringLiteral("20"));
    t.naming("WZ", zrealizowane[0], QStringLiteral("5"));
    // A stale figure that nothing backs: recomputed, or left where the refusal undoes the recomputation.
    realise(s, linie[0], QStringLiteral("5"));
    realise(s, zrealizowane[0], QStringLiteral("9"));
    const struct
    {
        const char *name;
        QString id;
        int result;
    } cases[] = {
        {"unknown", QStringLiteral("99999999"), -701},
        {"a supplier order", zd, -701},
        {"a draft", draft, -111},
        {"everything realised", done, -372},
        {"open", zo, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = t.state();
        EXPECT_EQ(t.run("P_DEW_ZO_STATUS", c.id), c.result);
        if (c.result <= 0) {
            EXPECT_EQ(t.state(), before);
        }
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(RD_ILOSC_ZREALIZOWANA AS INTEGER) FROM DOKUMENTY_POZYCJE WHERE ID = ")
                      + linie[0]),
              QStringLiteral("0"));
}

// A supplier order of 10 + 5 with 4 received on the first line: a new receipt gets 6 and 5 at the
// order's prices, each naming its order line, becomes a draft, one link; after it is approved a second
// receipt gets only what is still open; refusals write nothing.
TEST(OrderDocuments, ReceiptFromSupplierOrder)
{
    DictionarySession s;
    Orders t{s};
    QStringList linie;
    const QString zd = t.order("ZD", {QStringLiteral("10"), QStringLiteral("5")}, &linie, false,
                               {QStringLiteral("12.5"), QStringLiteral("7")});
    t.naming("PZ", linie[0], QStringLiteral("4"));
    const QString pz = stockdb::header(s, "PZ");
    EXPECT_EQ(t.run("P_DPZ_DOSTAWA_Z_ZAMOWIENIA", zd, pz), 2);
    EXPECT_EQ(t.lines(pz, linie), QStringLiteral("6.00 12.50 1 | 5.00 7.00 2"));
    EXPECT_EQ(t.status(pz), QStringLiteral("1"));
    EXPECT_EQ(t.links(zd, pz, 3), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = ") + pz),
              QStringLiteral("0"));

    // Only what is still open once the first is approved; nothing at all after the second.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 3, ILOSC_JM = 3 WHERE FK_DEW = %1 AND "
                                     "FK_DPZ_ZAMOWIENIE_ = %2")
                          .arg(pz, linie[1])));
    EXPECT_EQ(post(s, pz), 1);
    const QString druga = stockdb::header(s, "PZ");
    EXPECT_EQ(t.run("P_DPZ_DOSTAWA_Z_ZAMOWIENIA", zd, druga), 1);
    EXPECT_EQ(t.lines(druga, linie), QStringLiteral("2.00 7.00 2"));
    EXPECT_EQ(post(s, druga), 1);

    const QString draft = t.order("ZD", {QStringLiteral("5")}, nullptr, true);
    const QString zo = t.order("ZO", {QStringLiteral("5")});
    const QString nowa = stockdb::header(s, "PZ");
    const QString zatwierdzona = stockdb::header(s, "PZ");
    EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(zatwierdzona)));
    t.refusals("P_DPZ_DOSTAWA_Z_ZAMOWIENIA",
               {
                   {"unknown order", QStringLiteral("99999999"), nowa, -701},
                   {"a draft supplier order", draft, nowa, -701},
                   {"a customer order", zo, nowa, -701},
                   {"an approved receipt", t.order("ZD", {QStringLiteral("1")}), zatwierdzona, -111},
                   {"nothing left to receive", zd, nowa, -372},
               });
}

// One advance line per order line whose gross value approved advances do not cover yet: the order
// line's quantity and rate, CENA_WALUTA 0, CENA_BRUTTO 1; one link of kind 12; refusals write nothing.
TEST(OrderDocuments, AdvanceInvoiceFromCustomerOrder)
{
    DictionarySession s;
    Orders t{s};
    QStringList linie;
    const QString zo = t.order("ZO", {QStringLiteral("2"), QStringLiteral("3")}, &linie);
    const QString fza = stockdb::header(s, "FZA");
    EXPECT_EQ(t.run("P_DEW_FAK_ZALICZKA", zo, fza), 2);
    EXPECT_EQ(t.lines(fza, linie), QStringLiteral("2.00 0.00 1 | 3.00 0.00 2"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(DISTINCT CENA_BRUTTO || ':' || FK_SVT) FROM DOKUMENTY_POZYCJE "
                                     "WHERE FK_DEW = ")
                      + fza),
              QStringLiteral("1:1"));
    EXPECT_EQ(t.links(zo, fza, 12), QStringLiteral("1"));

    // The first line's whole gross value advanced and approved: a second advance covers the other.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE A SET CENA_WALUTA = (SELECT RD__WB_WALUTA FROM "
                                     "DOKUMENTY_POZYCJE L WHERE L.ID = A.FK_DPZ_ZAMOWIENIE_) WHERE FK_DEW = %1 AND "
                                     "FK_DPZ_ZAMOWIENIE_ = %2")
                          .arg(fza, linie[0])));
    // A draft advance covers nothing yet.
    const QString szkic = stockdb::header(s, "FZA");
    EXPECT_EQ(t.run("P_DEW_FAK_ZALICZKA", zo, szkic), 2);
    EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(fza)));
    // An approved advance realises nothing of the order.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ZREALIZOWANO || ':' || POSTEP_REALIZACJI FROM V_DEW_ZO WHERE ID = ") + zo),
              QStringLiteral("0:0"));
    const QString druga = stockdb::header(s, "FZA");
    EXPECT_EQ(t.run("P_DEW_FAK_ZALICZKA", zo, druga), 1);
    EXPECT_EQ(t.lines(druga, linie), QStringLiteral("3.00 0.00 2"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE A SET CENA_WALUTA = (SELECT RD__WB_WALUTA FROM "
                                     "DOKUMENTY_POZYCJE L WHERE L.ID = A.FK_DPZ_ZAMOWIENIE_) WHERE FK_DEW = ")
                      + druga));
    EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(druga)));

    const QString fa = stockdb::header(s, "FA");
    const QString approved = stockdb::header(s, "FZA");
    EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(approved)));
    const QString nowa = stockdb::header(s, "FZA");
    t.refusals("P_DEW_FAK_ZALICZKA",
               {
                   {"unknown order", QStringLiteral("99999999"), nowa, -701},
                   {"a supplier order", t.order("ZD", {QStringLiteral("1")}), nowa, -701},
                   {"not an advance invoice", t.order("ZO", {QStringLiteral("1")}), fa, -111},
                   {"an approved invoice", t.order("ZO", {QStringLiteral("1")}), approved, -111},
                   {"an invoice with lines", t.order("ZO", {QStringLiteral("1")}), szkic, -111},
                   {"everything covered", zo, nowa, -372},
               });
}

// The final invoice: one line per open quantity at the order's prices, the reservations moved onto
// it (the stock's reserved sums unchanged), one link of kind 13; its deletion gives them back; a second
// final invoice, a line not wholly reserved, a draft order refuse; the approval realises the order.
TEST(OrderDocuments, FinalInvoiceFromCustomerOrder)
{
    DictionarySession s;
    Orders t{s};
    const QString batch =
        s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = ") + received(s, t.prd, QStringLiteral("30")));
    QStringList linie;
    const QString zo = t.order("ZO", {QStringLiteral("4"), QStringLiteral("6")}, &linie, false,
                               {QStringLiteral("12.5"), QStringLiteral("10")});
    EXPECT_TRUE(s.run(vyn::test::ZapisZatwierdzonego(
        zo, QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = 10, FK_SVT = 2 WHERE ID = ") + linie[0])));
    t.naming("WZ", linie[1], QStringLiteral("2"));
    reserve(s, linie[0], QStringLiteral("4"), batch);
    reserve(s, linie[1], QStringLiteral("4"));
    const QString rezerwacje = t.reserved();

    const QString fa = stockdb::header(s, "FA");
    EXPECT_EQ(t.run("P_DEW_FAK_FINALNA", zo, fa), 2);
    EXPECT_EQ(t.lines(fa, linie), QStringLiteral("4.00 12.50 1 r4.00 | 4.00 10.00 2 r4.00"));
    EXPECT_EQ(t.lines(zo, linie), QStringLiteral("4.00 12.50 - | 6.00 10.00 -"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT RABAT || '/' || FK_SVT FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND "
                                     "FK_DPZ_ZAMOWIENIE_ = %2")
                          .arg(fa, linie[0])),
              QStringLiteral("10.0000/2"));
    EXPECT_EQ(t.reserved(), rezerwacje);
    EXPECT_EQ(t.links(zo, fa, 13), QStringLiteral("1"));
    EXPECT_NE(s.value(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + fa),
              QStringLiteral("0.0000"));

    // A second final invoice of the order is refused.
    const QString druga = stockdb::header(s, "FA");
    QString before = t.state();
    EXPECT_EQ(t.run("P_DEW_FAK_FINALNA", zo, druga), -111);
    EXPECT_EQ(t.state(), before);

    // The draft deleted: the reservations are on the order's lines again.
    TvynRecord out;
    EXPECT_EQ(s.execute(QStringLiteral("P_DEW_USUN"), {{"PI_DEW_ID", fa}}, &out), 1);
    EXPECT_EQ(t.lines(zo, linie), QStringLiteral("4.00 12.50 - r4.00 | 6.00 10.00 - r4.00"));
    EXPECT_EQ(t.reserved(), rezerwacje);

    // Made again and approved: the order is realised whole.
    const QString trzecia = stockdb::header(s, "FA");
    EXPECT_EQ(t.run("P_DEW_FAK_FINALNA", zo, trzecia), 2);
    EXPECT_EQ(post(s, trzecia), 1);
    EXPECT_EQ(s.value(QStringLiteral("SELECT POSTEP_REALIZACJI || ':' || ZREALIZOWANO FROM V_DEW_ZO WHERE ID = ") + zo),
              QStringLiteral("100:1"));

    QStringList czesciowa;
    const QString partly = t.order("ZO", {QStringLiteral("3"), QStringLiteral("2")}, &czesciowa);
    reserve(s, czesciowa[0], QStringLiteral("3"));
    reserve(s, czesciowa[1], QStringLiteral("1"));
    const QString draft = t.order("ZO", {QStringLiteral("1")}, nullptr, true);
    const QString approvedFa = stockdb::header(s, "FA");
    EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(approvedFa)));
    const QString nowa = stockdb::header(s, "FA");
    t.refusals("P_DEW_FAK_FINALNA",
               {
                   {"unknown order", QStringLiteral("99999999"), nowa, -701},
                   {"a supplier order", t.order("ZD", {QStringLiteral("1")}), nowa, -701},
                   {"a draft order", draft, nowa, -111},
                   {"a line not wholly reserved", partly, nowa, -111},
                   {"an approved invoice", partly, approvedFa, -111},
                   {"a receipt as the invoice", zo, stockdb::header(s, "PZ"), -111},
                   {"an order with its final invoice", zo, nowa, -111},
               });
}

// Every body takes the order's header row first: while another workstation holds it, each answers
// -110 at once and writes nothing.
TEST(OrderDocuments, AnOrderHeldElsewhereIsRefused)
{
    DictionarySession s;
    Orders t{s};
    QStringList linie;
    const QString zo = t.order("ZO", {QStringLiteral("2")}, &linie);
    reserve(s, linie[0], QStringLiteral("2"));
    const QString zd = t.order("ZD", {QStringLiteral("2")});
    const QString fza = stockdb::header(s, "FZA"), fa = stockdb::header(s, "FA"), pz = stockdb::header(s, "PZ");
    s.tech().CommitTrans();
    s.tech().StartTrans();
    const QString before = t.state();

    vyn::fb::FbAttachment holder = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment caller = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction held(holder);
    ASSERT_TRUE(holder.execute(
        held, QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = 'x' WHERE ID IN (%1, %2)").arg(zo, zd)));
    const QString calls[] = {
        QStringLiteral("EXECUTE PROCEDURE P_DEW_ZO_STATUS(%1)").arg(zo),
        QStringLiteral("EXECUTE PROCEDURE P_DPZ_DOSTAWA_Z_ZAMOWIENIA(%1, %2)").arg(zd, pz),
        QStringLiteral("EXECUTE PROCEDURE P_DEW_FAK_ZALICZKA(%1, %2, 1)").arg(zo, fza),
        QStringLiteral("EXECUTE PROCEDURE P_DEW_FAK_FINALNA(%1, %2, 1)").arg(zo, fa),
    };
    for (const QString &call : calls) {
        SCOPED_TRACE(call.toStdString());
        vyn::fb::FbTransaction tr(caller);
        tr.setLockTimeout(0);
        EXPECT_EQ(caller.selectValue(tr, call).toString(), QStringLiteral("-110"));
        tr.commit();
    }
    held.rollback();
    EXPECT_EQ(t.state(), before);
}
