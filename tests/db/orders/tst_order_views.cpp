// SPDX-License-Identifier: GPL-3.0-or-later
// The order items' table and the order views over small fixtures: the table layer's refusals and the
// keys of the details; the realisation, reservation, availability and labour figures of an order; a
// supplier order; the unit cost and margin of an item; the pivot's rows; and no view repeating a row.

#include "OrdersDbSupport.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"

using namespace sysdict;
using namespace orddb;

namespace ordviews {

QString order(DictionarySession &s, const char *kind = "ZO")
{
    return stockdb::header(s, kind);
}

// One column of one row of a view ("" for NULL).
QString cell(DictionarySession &s, const char *view, const QString &id, const char *column)
{
    return s.value(
        QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3").arg(QLatin1String(column), QLatin1String(view), id));
}

// A waybill in planning on a vehicle of its own (`pojazd` its code).
QString waybill(DictionarySession &s, const char *pojazd)
{
    const QString tsm = add(s, "G_TSM_ID",
                            QStringLiteral("INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS) VALUES (%1, '%2', 1)")
                                .arg(QStringLiteral("%1"), QLatin1String(pojazd)));
    return add(s, "G_LPE_ID",
               QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ) "
                              "SELECT %1, ID, %2, 1, 1 FROM DOKUMENTY WHERE KOD = 'LPR'")
                   .arg(QStringLiteral("%1"), tsm));
}

// A delivery line of waybill `lpe` carrying `ilosc` of order line `dpz` (product `prd`).
void carry(DictionarySession &s, const QString &lpe, const QString &prd, const QString &dpz, const char *ilosc)
{
    add(s, "G_LPRSP_ID",
        QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_SPECYFIKACJA (ID, FK_LPRSP_LPE, FK_LPRSP_PRD, ILOSC, "
                       "FK_LPRSP_DPZ) VALUES (%1, %2, %3, %4, %5)")
            .arg(QStringLiteral("%1"), lpe, prd, QLatin1String(ilosc), dpz));
}

}   // namespace ordviews

using namespace ordviews;

TEST(OrderItems, TheTableLayerAndTheKeys)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZSZ-A"));
    const QString zo = order(s);
    const QString dpz = line(s, zo, prd, QStringLiteral("3"));
    expectInsert(s, "ZAMOWIENIA_SZCZEGOLY",
                 {{"ID", key(s, "G_ZSZ_ID")}, {"FK_DPZ", emptyValue(s, "ZAMOWIENIA_SZCZEGOLY", "FK_DPZ")}}, -102,
                 "FK_DPZ");
    expectInsert(s, "ZAMOWIENIA_SZCZEGOLY", {{"ID", key(s, "G_ZSZ_ID")}, {"FK_DPZ", dpz}}, 1, "");
    const QString zsz = s.value(QStringLiteral("SELECT ID FROM ZAMOWIENIA_SZCZEGOLY WHERE FK_DPZ = ") + dpz);
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOMPLET || '/' || FK_RCP || '/' || WARTOSC_SZACUNKOWA || '/' || "
                                     "ZSZ_ILOSC_DO_PRODUKCJI || '/' || NSR_UZYTKOWNIKA FROM ZAMOWIENIA_SZCZEGOLY "
                                     "WHERE ID = ")
                      + zsz),
              QStringLiteral("0/0/0.0000/0.0000/0"));

    // The database refuses what the table layer does not check: a second detail of one line, a detail
    // of no line, a generated number or an instance of no item.
    const struct
    {
        const char *name;
        QString sql;
    } refused[] = {
        {"second detail of the line", QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (FK_DPZ) VALUES (%1)").arg(dpz)},
        {"detail of no line", QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (FK_DPZ) VALUES (99999999)")},
        {"number of no item",
         QStringLiteral("INSERT INTO NSR_ZSZ (ID, NUMER_SERYJNY, FK_ZSZ) VALUES "
                        "(NEXT VALUE FOR G_NSRZSZ_ID, 'X-1', 99999999)")},
        {"instance of no item",
         QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_ZSZ) VALUES "
                        "(NEXT VALUE FOR G_NSR_ID, 'X-2', 99999999)")},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(s.run(r.sql));
    }
    s.clearRefusals();

    // An item's generated numbers go with it; its instances stay, without it.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO NSR_ZSZ (ID, NUMER_SERYJNY, FK_ZSZ) VALUES "
                                     "(NEXT VALUE FOR G_NSRZSZ_ID, 'N-1', %1)")
                          .arg(zsz)));
    const QString nsr =
        add(s, "G_NSR_ID",
            QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_ZSZ) VALUES (%1, 'N-1', ") + zsz + u')');
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = ") + zsz));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM NSR_ZSZ WHERE FK_ZSZ = ") + zsz), QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_ZSZ, -1) FROM NUMERY_SERYJNE WHERE ID = ") + nsr),
              QStringLiteral("-1"));
}

// POSTEP_REALIZACJI and ZREALIZOWANO over the realised quantities of an order's lines; the
// reservation and availability percents of what is unrealised; the labour time of its items.
TEST(OrderViews, RealisationReservationAndAvailabilityOfACustomerOrder)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZSZ-K"));
    const QString zo = order(s);
    const QString ten = line(s, zo, prd, QStringLiteral("10"));
    const QString five = line(s, zo, prd, QStringLiteral("5"));
    approveOrder(s, zo);
    const auto figures = [&] {
        return s.value(QStringLiteral("SELECT ZREALIZOWANO || '/' || POSTEP_REALIZACJI || '/' || REZERWACJA_PROCENT || "
                                      "'/' || DOSTEPNOSC_PROCENT FROM V_DEW_ZO WHERE ID = ")
                       + zo);
    };
    const struct
    {
        const char *name;
        const char *ten, *five;
        const char *expected;   // ZREALIZOWANO/POSTEP_REALIZACJI/REZERWACJA_PROCENT/DOSTEPNOSC_PROCENT
    } realised[] = {
        {"nothing realised", "0", "0", "0/0/0/0"},
        {"6 of 10 and 5 of 5", "6", "5", "0/73/0/0"},
        {"9.99 of 10 and 5 of 5: not yet 100", "9.99", "5", "0/99/0/0"},
        {"everything", "10", "5", "1/100/100/100"},
        {"more than ordered", "12", "5", "1/100/100/100"},
    };
    for (const auto &c : realised) {
        SCOPED_TRACE(c.name);
        realise(s, ten, QLatin1String(c.ten));
        realise(s, five, QLatin1String(c.five));
        EXPECT_EQ(figures(), QLatin1String(c.expected));
    }
    // A line marked realised counts whole.
    realise(s, ten, QStringLiteral("0"));
    EXPECT_TRUE(s.run(vyn::test::ZapisZatwierdzonego(
        zo, QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET STATUS_REALIZACJI = 1 WHERE ID = ") + ten)));
    EXPECT_EQ(figures(), QStringLiteral("1/100/100/100"));
    EXPECT_TRUE(s.run(vyn::test::ZapisZatwierdzonego(
        zo, QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET STATUS_REALIZACJI = 0 WHERE ID = ") + ten)));

    // 4 unrealised of the line of 10 (6 realised), the line of 5 realised.
    realise(s, ten, QStringLiteral("6"));
    const QString rzw = reserve(s, ten, QStringLiteral("4"));
    EXPECT_EQ(cell(s, "V_DEW_ZO", zo, "REZERWACJA_PROCENT"), QStringLiteral("100"))
        << "the text the order logic compares";
    EXPECT_EQ(cell(s, "V_DEW_ZO", zo, "DOSTEPNOSC_PROCENT"), QStringLiteral("100"));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE REZERWACJE SET RZW_ILOSC = 3 WHERE ID = ") + rzw));
    EXPECT_EQ(figures(), QStringLiteral("0/73/75/75"));
    // Four received, three of them reserved: one more free covers the rest.
    received(s, prd, QStringLiteral("4"));
    EXPECT_EQ(figures(), QStringLiteral("0/73/75/100"));

    // An order without lines: not realised, nothing unrealised.
    const QString empty = order(s);
    EXPECT_EQ(s.value(QStringLiteral("SELECT ZREALIZOWANO || '/' || POSTEP_REALIZACJI || '/' || REZERWACJA_PROCENT || "
                                     "'/' || DOSTEPNOSC_PROCENT || '/' || CZASOCHLONNOSC FROM V_DEW_ZO WHERE ID = ")
                      + empty),
              QStringLiteral("0/0/100/100/0.0000"));
}

TEST(OrderViews, TheLabourTimeOfAnOrdersItems)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZSZ-T"));
    const auto add = [&s](const char *generator, const QString &sql) { return stockdb::add(s, generator, sql); };
    const QString technology =
        add("G_TPR_ID", QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, 'T-ZSZ')"));
    QStringList stages;
    for (const char *code : {"E1", "E2"})
        stages << add("G_TOP_ID",
                      QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) "
                                     "VALUES (%1, ")
                          + technology + QStringLiteral(", 1, '") + QLatin1String(code) + QStringLiteral("')"));
    // A recipe for 2 units with norms of 2 h and 60 min: 1 h 30 min per unit.
    const QString recipe = add("G_RCP_ID",
                               QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, "
                                              "ILOSC_PRODUKTU) VALUES (%1, ")
                                   + prd + QStringLiteral(", 'R-ZSZ', ") + technology + QStringLiteral(", 2)"));
    const QString hours = add("G_CJM_ID",
                              QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) "
                                             "VALUES (%1, 'H-ZSZ', 'h', 3600)"));
    const QString minutes = add("G_CJM_ID",
                                QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) "
                                               "VALUES (%1, 'M-ZSZ', 'min', 60)"));
    // The database keeps one norm row per recipe and stage; the norms are written into them.
    for (const auto &[stage, unit, h, m] : {std::tuple{stages[0], hours, 2, 0}, std::tuple{stages[1], minutes, 0, 60}})
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE NORMY_CZASOWE SET FK_CJM = %1, GODZINA = %2, MINUTA = %3 WHERE "
                                         "FK_RCP = %4 AND FK_TOP = %5")
                              .arg(unit)
                              .arg(h)
                              .arg(m)
                              .arg(recipe, stage)));
    ASSERT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM NORMY_CZASOWE WHERE FK_RCP = ") + recipe),
              QStringLiteral("2"));
    const QString zo = order(s);
    detail(s, line(s, zo, prd, QStringLiteral("4")), recipe);
    detail(s, line(s, zo, prd, QStringLiteral("7")));   // made by no recipe
    line(s, zo, prd, QStringLiteral("3"));              // no detail
    EXPECT_EQ(cell(s, "V_DEW_ZO", zo, "CZASOCHLONNOSC"), QStringLiteral("6"));
}

// The customer orders list sorts by number on the server through V_DEW_ZO's RD_KOD_SORT: the
// order's number in upper case after every header write (a written value replaced), kept through
// its lines' writes, and the rows in the order the list's statement asks for with the same figures.
TEST(OrderViews, TheCustomerOrdersSortTextFollowsTheNumber)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZSZ-S"));
    const QString a = order(s);
    const QString b = order(s);
    const auto sortText = [&](const QString &id) { return cell(s, "V_DEW_ZO", id, "RD_KOD_SORT"); };
    const auto number = [&](const QString &id, const QString &kod) {
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = '%1' WHERE ID = %2").arg(kod, id)));
    };
    number(a, QStringLiteral("zs/b-") + a);
    number(b, QStringLiteral("ZS/a-") + b);
    EXPECT_EQ(sortText(a), QStringLiteral("ZS/B-") + a);
    EXPECT_EQ(sortText(b), QStringLiteral("ZS/A-") + b);
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_KOD_SORT = 'X' WHERE ID = ") + a));
    EXPECT_EQ(sortText(a), QStringLiteral("ZS/B-") + a) << "a written value is replaced";
    const QString dpz = line(s, a, prd, QStringLiteral("4"));
    realise(s, dpz, QStringLiteral("1"));
    EXPECT_TRUE(
        s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = ") + line(s, b, prd, QStringLiteral("2"))));
    EXPECT_EQ(sortText(a), QStringLiteral("ZS/B-") + a);
    EXPECT_EQ(sortText(b), QStringLiteral("ZS/A-") + b);

    // The list's server order and its rows against the view read by key, both directions.
    const QString both = QStringLiteral(" FROM V_DEW_ZO WHERE ID IN (%1, %2) ORDER BY ").arg(a, b);
    const QString row = QStringLiteral("ID || ':' || KOD || ':' || ZREALIZOWANO || ':' || POSTEP_REALIZACJI || ':' || "
                                       "REZERWACJA_PROCENT || ':' || DOSTEPNOSC_PROCENT || ':' || CZASOCHLONNOSC");
    for (const char *kierunek : {"", " DESC"}) {
        SCOPED_TRACE(kierunek);
        const QString k = QLatin1String(kierunek);
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT ") + row + QStringLiteral(" AS R") + both
                          + QStringLiteral("RD_KOD_SORT") + k + QStringLiteral(", ID") + k + u')'),
                  s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT ") + row + QStringLiteral(" AS R") + both
                          + QStringLiteral("UPPER(KOD)") + k + QStringLiteral(", ID") + k + u')'));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID, ' ') FROM (SELECT ID") + both
                      + QStringLiteral("RD_KOD_SORT DESC, ID DESC)")),
              a + u' ' + b);
    EXPECT_EQ(cell(s, "V_DEW_ZO", a, "POSTEP_REALIZACJI"), QStringLiteral("25"));
}

// A supplier order realised by its receipts (the realisation the receipt logic keeps).
TEST(OrderViews, ASupplierOrder)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZD-A"));
    const QString zd = order(s, "ZD");
    const QString a = line(s, zd, prd, QStringLiteral("8"), QStringLiteral("2.5"));
    const QString b = line(s, zd, prd, QStringLiteral("2"), QStringLiteral("1"));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = CENA_WALUTA WHERE FK_DEW = ") + zd));
    const auto row = [&] {
        return s.value(QStringLiteral("SELECT STATUS_TEXT || '/' || ZREALIZOWANO || '/' || POSTEP_REALIZACJI || '/' || "
                                      "DWR_WARTOSC_CENY_ZAKUPU FROM V_DEW_ZD WHERE ID = ")
                       + zd);
    };
    EXPECT_EQ(row(), QStringLiteral("Nowy/0/0/22.0000"));
    approveOrder(s, zd);
    realise(s, a, QStringLiteral("4"));
    EXPECT_EQ(row(), QStringLiteral("Zatwierdzony/0/40/22.0000"));
    realise(s, a, QStringLiteral("8"));
    realise(s, b, QStringLiteral("2"));
    EXPECT_EQ(row(), QStringLiteral("Zatwierdzony/1/100/22.0000"));
    // A supplier order is no customer order, and the other way round.
    const QString zo = order(s);
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ZO WHERE ID = ") + zd), QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ZD WHERE ID = ") + zo), QStringLiteral("0"));
}

// The unit cost and margin of an item; an item sold at 0 has no margin and no division error.
TEST(OrderViews, TheUnitCostAndMarginOfAnItem)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZSZ-M"));
    const QString zo = order(s);
    const struct
    {
        const char *name;
        const char *quantity, *price, *material, *labour;
        const char *expected;   // CENA_NETTO_PLN/KOSZT_WYTWORZENIA_JM/ZYSK_KWOTA_JM/ZYSK_PROCENT
    } items[] = {
        {"sold at 100, costs 50 + 10", "2", "100", "50", "10", "100.0000/60.0000/40.0000/40.0000"},
        {"sold below cost", "1", "40", "50", "10", "40.0000/60.0000/-20.0000/-50.0000"},
        {"sold at 0", "3", "0", "50", "10", "0.0000/60.0000/-60.0000/NULL"},
    };
    for (const auto &c : items) {
        SCOPED_TRACE(c.name);
        const QString zsz = detail(s, line(s, zo, prd, QLatin1String(c.quantity), QLatin1String(c.price)),
                                   QStringLiteral("0"), QLatin1String(c.material), QLatin1String(c.labour));
        EXPECT_EQ(s.value(QStringLiteral("SELECT CENA_NETTO_PLN || '/' || KOSZT_WYTWORZENIA_JM || '/' || ZYSK_KWOTA_JM "
                                         "|| '/' || COALESCE(CAST(ZYSK_PROCENT AS VARCHAR(20)), 'NULL') FROM "
                                         "V_ZAMOWIENIA_SZCZEGOLY WHERE ID = ")
                          + zsz),
                  QLatin1String(c.expected));
    }
    // Only items with their detail, keyed by the detail; the order line's own key in V_DPZ_ZO.
    const QString bare = line(s, zo, prd, QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_ZAMOWIENIA_SZCZEGOLY WHERE FK_DEW = ") + zo),
              QStringLiteral("3"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || '/' || COUNT(ZSZ_ID) FROM V_DPZ_ZO WHERE FK_DEW = ") + zo),
              QStringLiteral("4/3"));
    EXPECT_EQ(cell(s, "V_DPZ_ZO", bare, "COALESCE(ZSZ_ID, -1)"), QStringLiteral("-1"));
}

// The pivot keeps approved orders when it asks for DEW_STATUS 2; its realised and unrealised values
// share the line's net value by quantity.
TEST(OrderViews, ThePivotsLines)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZMW-A"));
    const QString draft = order(s);
    line(s, draft, prd, QStringLiteral("1"));
    const QString zo = order(s);
    const QString dpz = line(s, zo, prd, QStringLiteral("4"), QStringLiteral("25"));
    approveOrder(s, zo);
    realise(s, dpz, QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID) FROM V_ZAMOWIENIA_PV WHERE DEW_STATUS = 2 AND ID IN "
                                     "(SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1, %2))")
                          .arg(draft, zo)),
              dpz);
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC || '/' || WARTOSC_NETTO_PLN || '/' || ILOSC_ZREALIZOWANA || '/' || "
                                     "ILOSC_NIEZREALIZOWANA || '/' || WART_NETTO_ZREALIZOWANA_PLN || '/' || "
                                     "WART_NETTO_NIEZREALIZOWANA_PLN || '/' || STATUS_REALIZACJI || '/' || DEW_NUMER "
                                     "FROM V_ZAMOWIENIA_PV WHERE ID = ")
                      + dpz),
              QStringLiteral("4.0000/100.0000/1.0000/3.0000/25.0000/75.0000/0/")
                  + cell(s, "DOKUMENTY_EWIDENCJA", zo, "NUMER"));
}

// The product instances of an order item with their production-order item.
TEST(OrderViews, TheInstancesOfAnItem)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZSZ-N"));
    const QString zo = order(s);
    const QString zsz = detail(s, line(s, zo, prd, QStringLiteral("2")));
    const QString nsr = add(s, "G_NSR_ID",
                            QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_ZSZ, FK_PRD, "
                                           "FK_DEW_ZAMOWIENIE, NUMER_KOMPLETU, KOMPLET_LP, KOMPLET_ZNAK) VALUES "
                                           "(%1, 'ZSZ-N-1', %2, %3, %4, 7, 2, 'B')")
                                .arg(QStringLiteral("%1"), zsz, prd, zo));
    add(s, "G_NSR_ID", QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'ZSZ-N-X')"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID) FROM V_ZSZ_DPZ WHERE FK_ZSZ = ") + zsz), nsr);
    EXPECT_EQ(s.value(QStringLiteral("SELECT NUMER_SERYJNY || '/' || ZPR_KOD || '/' || NUMER_KOMPLETU || '/' || "
                                     "KOMPLET_LP || '/' || KOMPLET_ZNAK || '/' || FK_DEW_ZAMOWIENIE || '/' || PRD_KOD "
                                     "|| '/' || COALESCE(FK_ZPRPZ, 0) FROM V_ZSZ_DPZ WHERE ID = ")
                      + nsr),
              QStringLiteral("ZSZ-N-1//7/2/B/%1/ZSZ-N/0").arg(zo));
}

// No join repeats a row: on every view as many rows as keys, over whatever the database holds.
TEST(OrderViews, NoViewRepeatsARow)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZSZ-D"));
    // A product that stands for two variants and a recipient's code of it must not double a line.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PRODUKTY_EGZEMPLARZE (ID, FK_PRD_SZABLON, FK_PRD_EGZEMPLARZ) "
                                         "VALUES (NEXT VALUE FOR G_PEG_ID, 1, %1)")
                              .arg(prd)));
    const QString zo = order(s);
    const QString dpz = line(s, zo, prd, QStringLiteral("2"));
    detail(s, dpz);
    reserve(s, dpz, QStringLiteral("1"));
    reserve(s, dpz, QStringLiteral("1"));
    line(s, order(s, "ZD"), prd, QStringLiteral("1"));
    for (const char *view : {"V_DEW_ZO", "V_DEW_ZD", "V_DPZ_ZO", "V_ZAMOWIENIA_SZCZEGOLY", "V_ZAMOWIENIA_PV",
                             "V_ZSZ_DPZ", "V_DPZ_PRODUKTY"}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM ") + QLatin1String(view)),
                  QStringLiteral("0"));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_ZO WHERE ID = ") + dpz), QStringLiteral("1"));
}

// The ordered products to plan: a customer order's lines of products (not services, not supplier
// orders), the quantity to produce from the detail, what delivery lists carry and what remains after
// the realised and the transported quantities, never below 0.
TEST(OrderViews, TheOrderedProductsToPlanWithTransportAndRemainder)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("DPZ-PRD"));
    const QString service = product(s, QStringLiteral("DPZ-USL"), QStringLiteral(", USLUGA"), QStringLiteral(", 1"));
    const QString zo = order(s);
    const QString planned = line(s, zo, prd, QStringLiteral("10"));
    const QString bare = line(s, zo, prd, QStringLiteral("3"));
    line(s, zo, service, QStringLiteral("1"));
    line(s, order(s, "ZD"), prd, QStringLiteral("4"));
    add(s, "G_ZSZ_ID",
        QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, ZSZ_ILOSC_DO_PRODUKCJI) VALUES (%1, %2, 6)")
            .arg(QStringLiteral("%1"), planned));
    realise(s, planned, QStringLiteral("2"));
    const QString lpe = waybill(s, "DPZ-TSM");
    for (const auto &[dpz, ilosc] : {std::pair{planned, "3"}, std::pair{bare, "5"}})
        carry(s, lpe, prd, dpz, ilosc);
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(R, '|') FROM (SELECT ID || ':' || DPZ_ILOSC || ':' || "
                                     "ZSZ_ILOSC_DO_PRODUKCJI || ':' || ILOSC_DO_TRANSPORTU || ':' || ILOSC_POZOSTALA "
                                     "|| ':' || COALESCE(ZSZ_ID, 0) AS R FROM V_DPZ_PRODUKTY WHERE DEW_ID IN "
                                     "(SELECT ID FROM DOKUMENTY_EWIDENCJA WHERE FK_KNT = 1) AND PRD_ID IN (%1, %2) "
                                     "ORDER BY ID)")
                          .arg(prd, service)),
              QStringLiteral("%1:10.0000:6.0000:3.0000:5.0000:%3|%2:3.0000:0.0000:5.0000:0.0000:0")
                  .arg(planned, bare,
                       s.value(QStringLiteral("SELECT ID FROM ZAMOWIENIA_SZCZEGOLY WHERE FK_DPZ = ") + planned)));
    EXPECT_EQ(cell(s, "V_DPZ_PRODUKTY", planned, "DEW_KOD"),
              s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zo));
}

// The order lines with their reservation state carry every delivery line of theirs: a line on two
// waybills sums both, one carried beyond its rest keeps nothing to carry, one on no waybill carries
// nothing and keeps its unrealised rest; still one row a line. The list of items to plan (a rest
// left, not realised whole) takes the first and the third.
TEST(OrderViews, TheOrderLinesReservationStateSumsEveryDeliveryLineOfALine)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("RZT-PRD"));
    const QString zo = order(s);
    const QString twice = line(s, zo, prd, QStringLiteral("10"));
    const QString beyond = line(s, zo, prd, QStringLiteral("3"));
    const QString none = line(s, zo, prd, QStringLiteral("6"));
    const QString realised = line(s, zo, prd, QStringLiteral("4"));
    realise(s, twice, QStringLiteral("2"));
    realise(s, realised, QStringLiteral("4"));
    const QString first = waybill(s, "RZT-TSM-1");
    const QString second = waybill(s, "RZT-TSM-2");
    carry(s, first, prd, twice, "3");
    carry(s, second, prd, twice, "1");
    carry(s, first, prd, beyond, "5");
    const QString lines = QStringList{twice, beyond, none, realised}.join(u',');
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(R, '|') FROM (SELECT ID || ':' || DPZ_ILOSC || ':' || "
                               "ILOSC_ZREALIZOWANA || ':' || ILOSC_DO_TRANSPORTU || ':' || ILOSC_POZOSTALA || "
                               "':' || STATUS_REALIZACJI AS R FROM V_DPZ_REZERWACJE WHERE ID IN (%1) ORDER BY ID)")
                    .arg(lines)),
        QStringLiteral("%1:10.0000:2.0000:4.0000:4.0000:1|%2:3.0000:0.0000:5.0000:0.0000:0|"
                       "%3:6.0000:0.0000:0.0000:6.0000:0|%4:4.0000:4.0000:0.0000:0.0000:2")
            .arg(twice, beyond, none, realised));
    EXPECT_EQ(
        s.value(
            QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM V_DPZ_REZERWACJE WHERE ID IN (%1)").arg(lines)),
        QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM V_DPZ_REZERWACJE WHERE ID IN (%1) "
                                     "AND STATUS_REALIZACJI < 2 AND ILOSC_POZOSTALA > 0 ORDER BY ID)")
                          .arg(lines)),
              QStringList({twice, none}).join(u','));
}

// The production summary of an order detail: per status of its units (-1 written 255) their planned
// quantity as a whole number; a detail without units one row 255 with its ordered quantity.
TEST(OrderViews, TheProductionSummaryOfADetail)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("DPZ-SUM"));
    const QString zo = order(s);
    const QString zsz = detail(s, line(s, zo, prd, QStringLiteral("5")));
    const QString bare = detail(s, line(s, zo, prd, QStringLiteral("3.4")));
    const struct
    {
        const char *numer;
        int status;
        const char *ilosc;
    } units[] = {{"SUM-1", 4, "1"}, {"SUM-2", 4, "1"}, {"SUM-3", 1, "1"}, {"SUM-4", -1, "0.6"}, {"SUM-5", -1, "1"}};
    for (const auto &u : units) {
        add(s, "G_NSR_ID",
            QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_ZSZ, FK_PRD, FK_DEW_ZAMOWIENIE, "
                           "STATUS_PRODUKCJI, RD_ILOSC_ZAPLANOWANA) VALUES (%1, '%2', %3, %4, %5, %6, %7)")
                .arg(QStringLiteral("%1"), QLatin1String(u.numer), zsz, prd, zo, QString::number(u.status),
                     QLatin1String(u.ilosc)));
    }
    const auto summary = [&](const QString &id) {
        return s.value(QStringLiteral("SELECT LIST(STATUS_PRODUKCJI || '>' || ILOSC, ' ') FROM (SELECT "
                                      "STATUS_PRODUKCJI, ILOSC FROM V_DPZ_SUMY_PRODUKCJA WHERE ID = %1 ORDER BY "
                                      "STATUS_PRODUKCJI)")
                           .arg(id));
    };
    EXPECT_EQ(summary(zsz), QStringLiteral("1>1 4>2 255>2"));
    EXPECT_EQ(summary(bare), QStringLiteral("255>3"));
}

// The print groups of customer orders and shipments, each with exactly one default system template.
TEST(OrderViews, ThePrintGroupsOfOrdersAndShipments)
{
    DictionarySession s;
    const struct
    {
        int grupa;
        const char *kod;
    } expected[] = {
        {24, "ZAMOWIENIE_OD_ODBIORCY"}, {30, "PRZESYLKA"}, {31, "PRZESYLKA_POBRANIOWA"}, {33, "PRZEKAZ_POBRANIA"}};
    for (const auto &e : expected) {
        SCOPED_TRACE(e.grupa);
        EXPECT_EQ(s.value(QStringLiteral("SELECT G.KOD || '/' || (SELECT COUNT(*) FROM WYDRUKI_SCHEMATY W WHERE "
                                         "W.GRUPA = G.ID AND W.SYSTEMOWY = 1) || '/' || (SELECT COUNT(*) FROM "
                                         "WYDRUKI_SCHEMATY W WHERE W.GRUPA = G.ID AND W.SYSTEMOWY = 1 AND "
                                         "W.DOMYSLNY = 1 AND W.NIEAKTYWNY = 0) FROM WYDRUKI_GRUPY G WHERE G.ID = %1")
                              .arg(e.grupa)),
                  QStringLiteral("%1/1/1").arg(QLatin1String(e.kod)));
    }
}
