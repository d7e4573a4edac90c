// SPDX-License-Identifier: GPL-3.0-or-later
// The serial numbers of order items on the database (P_NSRZSZ_GENERUJ, P_NSRZSZ_UAKTUALNIJ): one per
// whole unit in the format of the item's recipe or product, the counter continuing over the items of
// one source, kept to the item's quantity when it is edited, moved to the item the form returned;
// "%U" none; refusals that write nothing; two workstations numbering from one recipe.

#include "StockDbSupport.h"
#include "TestDatabase.h"

using namespace stockdb;

namespace zsznsr {

// Order items of products and recipes written in the session.
struct Items
{
    DictionarySession &s;
    QString dew = header(s, "ZO");

    explicit Items(DictionarySession &session) : s(session) {}

    QString product(const char *format, const char *from)
    {
        return sysdict::product(s, QStringLiteral("NSRZSZ-%1").arg(key(s, "G_PRD_ID")),
                                QStringLiteral(", NSR_FORMAT, NSR_NUMER_POCZATKOWY"),
                                QStringLiteral(", %1, %2").arg(QLatin1String(format), QLatin1String(from)));
    }
    QString recipe(const QString &prd, const char *format, const char *from)
    {
        return add(s, "G_RCP_ID",
                   QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, NSR_FORMAT, NSR_NUMER_POCZATKOWY) "
                                  "SELECT %1, %2, 'R' || %1, MIN(ID), %3, %4 FROM TECHNOLOGIA_PRODUKCJI")
                       .arg(QStringLiteral("%1"), prd, QLatin1String(format), QLatin1String(from)));
    }
    // An order item of the product made by the recipe ("0" none); its detail's key.
    QString item(const QString &prd, const QString &rcp, const char *ilosc)
    {
        const QString line = stockdb::item(s, dew, prd, QLatin1String(ilosc));
        return add(s, "G_ZSZ_ID",
                   QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, FK_RCP) VALUES (%1, %2, %3)")
                       .arg(QStringLiteral("%1"), line, rcp));
    }
    void quantity(const QString &zsz, const char *ilosc)
    {
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = %1, ILOSC_JM = %1 WHERE ID = (SELECT "
                                         "FK_DPZ FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %2)")
                              .arg(QLatin1String(ilosc), zsz)));
    }
    // The item's numbers in the order of their counters.
    QString numbers(const QString &zsz)
    {
        return s.value(QStringLiteral("SELECT COALESCE(LIST(NUMER_SERYJNY || ':' || NSR_NUMER, ' '), '') FROM (SELECT "
                                      "* FROM NSR_ZSZ WHERE FK_ZSZ = %1 ORDER BY NSR_NUMER)")
                           .arg(zsz));
    }
};

QString generate(DictionarySession &s, const QString &zsz)
{
    return sysdict::run(s, "P_NSRZSZ_GENERUJ", {{"PI_ZSZ_ID", zsz}});
}

QString update(DictionarySession &s, const QString &src, const QString &dst)
{
    return sysdict::run(s, "P_NSRZSZ_UAKTUALNIJ", {{"PI_ZSZ_ID_SRC", src}, {"PI_ZSZ_ID_DST", dst}});
}

}   // namespace zsznsr

using zsznsr::Items;

TEST(OrderItemSerials, GeneratedKeptToTheQuantityAndMoved)
{
    DictionarySession s;
    Items t(s);
    const QString prd = t.product("'P-####'", "7");
    const QString rcp = t.recipe(prd, "'S-[KOD]-###'", "100");
    const QString code = QStringLiteral("R") + rcp;
    const auto sn = [&](int from, int to) {
        QStringList out;
        for (int n = from; n <= to; ++n)
            out << QStringLiteral("S-%1-%2:%2").arg(code).arg(n);
        return out.join(QLatin1Char(' '));
    };

    // Three units, from the recipe's starting number; raised to 5, then lowered to 2.
    const QString a = t.item(prd, rcp, "3");
    EXPECT_EQ(zsznsr::generate(s, a), QStringLiteral("1"));
    EXPECT_EQ(t.numbers(a), sn(100, 102));
    t.quantity(a, "5");
    EXPECT_EQ(zsznsr::update(s, a, a), QStringLiteral("1"));
    EXPECT_EQ(t.numbers(a), sn(100, 104));
    t.quantity(a, "2");
    EXPECT_EQ(zsznsr::update(s, a, a), QStringLiteral("1"));
    EXPECT_EQ(t.numbers(a), sn(100, 101));

    // Another item of the recipe continues the counter; a part of a unit gets no number.
    const QString b = t.item(prd, rcp, "2.5");
    EXPECT_EQ(zsznsr::generate(s, b), QStringLiteral("1"));
    EXPECT_EQ(t.numbers(b), sn(102, 103));

    // The form returned another item: the source's numbers move to it, the missing one added.
    const QString c = t.item(prd, rcp, "3");
    EXPECT_EQ(zsznsr::update(s, b, c), QStringLiteral("1"));
    EXPECT_EQ(t.numbers(b), QString());
    EXPECT_EQ(t.numbers(c), sn(102, 104));

    // Without a recipe the product's format, its own counter from its starting number.
    const QString d = t.item(prd, QStringLiteral("0"), "2");
    EXPECT_EQ(zsznsr::generate(s, d), QStringLiteral("1"));
    EXPECT_EQ(t.numbers(d), QStringLiteral("P-0007:7 P-0008:8"));

    // Numbers the user enters, or no format anywhere: none, and the caller shows no list.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET NSR_FORMAT = NULL")));
    const QString plain = t.product("NULL", "0");
    const struct
    {
        const char *what;
        QString zsz;
    } none[] = {
        {"\"%U\"", t.item(prd, t.recipe(prd, "'%U'", "0"), "3")},
        {"no format", t.item(plain, QStringLiteral("0"), "3")},
        {"no whole unit", t.item(prd, rcp, "0.5")},
    };
    for (const auto &c0 : none) {
        SCOPED_TRACE(c0.what);
        EXPECT_EQ(zsznsr::generate(s, c0.zsz), QStringLiteral("0"));
        EXPECT_EQ(t.numbers(c0.zsz), QString());
    }
}

TEST(OrderItemSerials, RefusalsWriteNothing)
{
    DictionarySession s;
    Items t(s);
    const QString prd = t.product("NULL", "0");
    const QString longer = t.item(prd, t.recipe(prd, "'NUMER-ZBYT-DLUGI-#####'", "1"), "2");
    const QString kept = t.item(prd, t.recipe(prd, "'K#'", "1"), "1");
    ASSERT_EQ(zsznsr::generate(s, kept), QStringLiteral("1"));
    const QString before = s.value(QStringLiteral("SELECT COUNT(*) || ':' || MAX(ID) FROM NSR_ZSZ"));

    EXPECT_EQ(zsznsr::generate(s, QStringLiteral("999999")), QStringLiteral("-1326"));
    EXPECT_EQ(zsznsr::update(s, QStringLiteral("999999"), kept), QStringLiteral("-1326"));
    EXPECT_EQ(zsznsr::update(s, kept, QStringLiteral("999999")), QStringLiteral("-1326"));
    EXPECT_EQ(zsznsr::generate(s, longer), QStringLiteral("-1920"));
    // The source's numbers stay where they were when the target refuses.
    EXPECT_EQ(zsznsr::update(s, kept, longer), QStringLiteral("-1920"));
    EXPECT_EQ(t.numbers(kept), QStringLiteral("K1:1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || ':' || MAX(ID) FROM NSR_ZSZ")), before);
}

TEST(OrderItemSerials, TwoWorkstationsNumberingFromOneRecipeNeverGiveANumberTwice)
{
    // The recipe and two items of it committed, so both connections see them; deleted at the end.
    QString items[2];
    QString prd, rcp, dew;
    {
        DictionarySession s(TestDatabase::instance().openAttachment());
        Items t(s);
        dew = t.dew;
        prd = t.product("NULL", "0");
        rcp = t.recipe(prd, "'W-###'", "1");
        items[0] = t.item(prd, rcp, "3");
        items[1] = t.item(prd, rcp, "2");
        s.tech().CommitTrans();
        s.tech().StartTrans();
    }
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    EXPECT_EQ(zsznsr::generate(first, items[0]), QStringLiteral("1"));
    // The second waits for the first's numbers: refused while they are not committed, writing nothing.
    EXPECT_EQ(zsznsr::generate(second, items[1]), QStringLiteral("-110"));
    first.tech().CommitTrans();
    first.tech().StartTrans();
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    EXPECT_EQ(zsznsr::generate(second, items[1]), QStringLiteral("1"));
    second.tech().CommitTrans();
    second.tech().StartTrans();

    DictionarySession reader(TestDatabase::instance().openAttachment());
    EXPECT_EQ(reader.value(QStringLiteral("SELECT LIST(NUMER_SERYJNY, ' ') FROM (SELECT N.NUMER_SERYJNY FROM NSR_ZSZ N "
                                          "JOIN ZAMOWIENIA_SZCZEGOLY Z ON Z.ID = N.FK_ZSZ WHERE Z.FK_RCP = %1 ORDER "
                                          "BY N.NSR_NUMER)")
                               .arg(rcp)),
              QStringLiteral("W-001 W-002 W-003 W-004 W-005"));
    EXPECT_EQ(reader.value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT N.NUMER_SERYJNY) FROM NSR_ZSZ N JOIN "
                                          "ZAMOWIENIA_SZCZEGOLY Z ON Z.ID = N.FK_ZSZ WHERE Z.FK_RCP = %1")
                               .arg(rcp)),
              QStringLiteral("0"));
    EXPECT_TRUE(reader.runBesideLedger(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew));
    EXPECT_TRUE(reader.runBesideLedger(QStringLiteral("DELETE FROM RECEPTURY WHERE ID = ") + rcp));
    EXPECT_TRUE(reader.runBesideLedger(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = ") + prd));
    reader.tech().CommitTrans();
    reader.tech().StartTrans();
}

// The list of serial-numbered units: each once, with its order line's detail and what of it remains
// to plan; the unit on a production order then; a unit of no order keeps its required columns filled.
TEST(OrderItemSerials, SerialNumberListShowsTheOrderAndWhatRemainsToPlan)
{
    DictionarySession s;
    Items t(s);
    const QString prd = t.product("'P-####'", "1");
    const QString rcp = t.recipe(prd, "'S-###'", "1");
    const QString zsz = t.item(prd, rcp, "2");
    const QString serial =
        add(s, "G_NSR_ID",
            QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, FK_ZSZ, FK_DEW_ZAMOWIENIE, "
                           "CENA_SPRZEDAZY_NETTO) VALUES (%1, 'NSR-LIST-%1', %2, %3, %4, 10)")
                .arg(QStringLiteral("%1"), prd, zsz, t.dew));
    const QString bare =
        add(s, "G_NSR_ID", QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'NSR-BARE-%1')"));
    const QString unplanned = add(
        s, "G_ZPRPZ_ID",
        QStringLiteral(
            "INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, NUMER_PARTII, ZPRPZ_ILOSC, FK_NSR) VALUES (%1, 'N', 1, %2)")
            .arg(QStringLiteral("%1"), serial));

    // to plan/FK_ZPR/item/planning/quantity/ordered/value/recipe/archive/order number
    const auto row = [&s](const QString &nsr) {
        return s.value(
            QStringLiteral("SELECT CAST(POZOSTALO_DO_ZAPLANOWANIA AS INTEGER) || '/' || COALESCE(FK_ZPR, '-') || '/' "
                           "|| FK_ZPRPZ || '/' || PLANOWANIE || '/' || CAST(ILOSC AS INTEGER) || '/' || "
                           "CAST(ILOSC_ZAMOWIONA AS INTEGER) || '/' || CAST(WARTOSC_NETTO_PLN AS INTEGER) || '/' || "
                           "FK_RCP || ':' || RCP_KOD || '/' || ARCHIWUM_STATUS || '/' || COALESCE(DEW_KOD, '-') "
                           "FROM V_NUMERY_SERYJNE WHERE ID = %1")
                .arg(nsr));
    };
    const QString order = s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(t.dew));
    EXPECT_EQ(row(serial), QStringLiteral("1/-/%1/1/1/2/10/%2:R%2/1/%3").arg(unplanned, rcp, order));
    EXPECT_EQ(row(bare), QStringLiteral("0/-/0/0/0/0/0/0:/1/-"));

    // Planned onto a production order: nothing remains, the unit names the order.
    const QString zpr = key(s, "G_ZPR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, "
                                     "MIN(ID), 1, 'ZP/NSR' FROM DOKUMENTY")
                          .arg(zpr)));
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = %1 WHERE ID = %2").arg(zpr, unplanned)));
    EXPECT_EQ(row(serial), QStringLiteral("0/%1/%2/0/1/2/10/%3:R%3/1/%4").arg(zpr, unplanned, rcp, order));

    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM V_NUMERY_SERYJNE")),
              QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_NUMERY_SERYJNE")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM NUMERY_SERYJNE")));
}
