// SPDX-License-Identifier: GPL-3.0-or-later
// The flow of work through an item's production stages over one scripted history: every stage step is
// first simulated (same answer, the rows unchanged), then run and committed, and the flow invariants are
// read back through a connection of their own. Refused steps and direct writes change nothing.
#include "DictionarySession.h"
#include "ProdDictSupport.h"
#include "TestDatabase.h"
#include "employees/EmployeeSupport.h"

#include <gtest/gtest.h>

namespace stageflow {

using employees_db::Session;

// Each test builds its own item, order and stages under a tag of its own with produce(), drives
// them through the database's stage procedures with step(), stepBack() and finishAll(), and judges
// the answer code and the rows left behind. dump() reads through the session that did the work and
// so sees uncommitted changes. invariants() opens another connection, so a commit has to come
// between a step and its check. The application object is set up once, before the first test of
// the suite.
class StageFlowRules : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

// One stage of the technology to build. The last three figures go unchanged into KOLEJNOSC,
// WYMAGANA_REZERWACJA and ROZPOCZNIJ_AUTOMATYCZNIE, so {"S3", 3, 0, 1} is third in order, needs no
// reservation and starts by itself once its predecessor is finished.
struct StageDef
{
    const char *code;
    int seq;
    int reservation;
    int autoStart;
};

// An item of 10 on an order at 2 with the stages of a technology; the stage keys by code.
struct Production
{
    // Keys are kept as text because they are spliced straight into SQL and procedure inputs.
    QString item, order, tpr;
    // Keys of the item's own rows in ETAPY_PRODUKCJI, the ones the stage procedures take.
    std::map<QString, QString> stage;
    // Keys of the technology's operations, from which produce() finds the item's stage rows and
    // between which it writes the links.
    std::map<QString, QString> top;
};

// Builds everything an item needs, from product to recipe, then puts the item on the order and
// moves the order to 2. The tag goes into every code, so two productions in one test need
// different tags. A link is a pair (stage, its predecessor), and both codes must be among the
// stages given, since the map lookup would otherwise add an empty key. Nothing is committed here;
// the caller does that before another connection looks.
Production produce(Session &t, const QString &tag, std::initializer_list<StageDef> stages,
                   std::initializer_list<std::pair<const char *, const char *>> links = {})
{
    Production p;
    DictionarySession &s = t.s;
    // The order first: the cleanup deletes it after its item.
    p.order = t.add("G_ZPR_ID", "ZLECENIE_PRODUKCYJNE",
                    QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) "
                                   "VALUES (%1, 1, ")
                        + proddict::OrderKind + QStringLiteral(", 1, 'ZP-EPR-") + tag + QStringLiteral("', 1)"));
    const QString prd =
        t.add("G_PRD_ID", "PRODUKTY",
              QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'EPR-P-") + tag + QStringLiteral("')"));
    // Registered after the product, so the reversed cleanup removes its stock rows before the
    // product they refer to.
    t.forget(QStringLiteral("DELETE FROM STANY WHERE FK_PRD = ") + prd);
    const QString tgn = t.add("G_TGN_ID", "TYPY_GNIAZD",
                              QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, 1, 'TGN-") + tag
                                  + QStringLiteral("')"));
    // The work centre is the default one (DOMYSLNE 1) of the type that the operation below names;
    // no stage is given a centre directly.
    t.add("G_GPRD_ID", "GNIAZDA_PRODUKCYJNE",
          QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN, DOMYSLNE) VALUES (%1, 'GPD-") + tag
              + QStringLiteral("', ") + tgn + QStringLiteral(", 1)"));
    const QString otc = t.add("G_OTC_ID", "OPERACJA_TECHNOLOGICZNA",
                              QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD) VALUES (%1, ") + tgn
                                  + QStringLiteral(", 'OTC-") + tag + QStringLiteral("')"));
    p.tpr = t.add("G_TPR_ID", "TECHNOLOGIA_PRODUKCJI",
                  QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, 'TPR-") + tag
                      + QStringLiteral("')"));
    // The "%1" passed as an argument puts the placeholder back into the text, for add() to fill
    // with the new key. This works because arg() with several strings replaces them in one pass;
    // chained arg() calls would overwrite the restored "%1" with the next value.
    const QString rcp = t.add("G_RCP_ID", "RECEPTURY",
                              QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, %2, %3)")
                                  .arg(QStringLiteral("%1"), p.tpr, prd));
    for (const StageDef &d : stages)
        p.top[QLatin1String(d.code)] =
            t.add("G_TOP_ID", "TECHNOLOGIE_OPERACJE",
                  QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD, KOLEJNOSC, "
                                 "WYMAGANA_REZERWACJA, ROZPOCZNIJ_AUTOMATYCZNIE) VALUES (%1, %2, %3, '%4', %5, %6, %7)")
                      .arg(QStringLiteral("%1"), p.tpr, otc, QLatin1String(d.code), QString::number(d.seq),
                           QString::number(d.reservation), QString::number(d.autoStart)));
    t.forget(QStringLiteral("DELETE FROM NORMY_CZASOWE WHERE FK_RCP = ") + rcp);
    // Runs after the operations exist, because a link names two of their keys: {"R3", "R1"} makes
    // R1 a predecessor of R3.
    for (const auto &[after, before] : links)
        t.add("G_OPW_ID", "OPERACJE_POWIAZANIA",
              QStringLiteral("INSERT INTO OPERACJE_POWIAZANIA (ID, FK_OPW_TOP, FK_OPW_TOP_POPRZEDNIK) VALUES (%1, %2, "
                             "%3)")
                  .arg(QStringLiteral("%1"), p.top[QLatin1String(after)], p.top[QLatin1String(before)]));
    const QString nsr = t.add("G_NSR_ID", "NUMERY_SERYJNE",
                              QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'NSR-")
                                  + tag + QStringLiteral("', ") + prd + u')');
    // The item is inserted without an order; the procedure called below attaches it. Its cleanup
    // goes by serial number rather than by key, so it also removes further items that carry the
    // same number.
    p.item = sysdict::key(s, "G_ZPRPZ_ID");
    EXPECT_TRUE(s.runBesideLedger(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, "
                                                 "ZPRPZ_ILOSC, FK_ZPRPZ_RCP) VALUES (%1, %2, 'P-%3', 10, %4)")
                                      .arg(p.item, nsr, tag, rcp)));
    t.forget(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = ") + nsr);
    // Deleted in reverse: the stage rows after what refers to them.
    t.forget(QStringLiteral("DELETE FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = ") + p.item);
    t.forget(QStringLiteral("DELETE FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = ") + p.item);
    t.forget(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE FK_ECZ_ZPRPZ = ") + p.item);
    t.forget(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPRPZ = ") + p.item);
    TvynRecord out;
    // Attaches the item to the order. The call must come before the order is moved on, as the
    // order has no item until then.
    s.execute(QStringLiteral("P_ZPRPZ_ROZDZIEL_ILOSC"),
              {{QStringLiteral("PI_ZPRPZ_ID"), p.item},
               {QStringLiteral("PI_ILOSC"), QStringLiteral("0")},
               {QStringLiteral("PI_ZPR_ID"), p.order},
               {QStringLiteral("PI_UZT_ID"), QStringLiteral("0")}},
              &out);
    EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QStringLiteral("1"));
    // Moves the order from 1 to 2, the status at which invariants() expects an order whose item is
    // unfinished.
    s.execute(QStringLiteral("P_ZPR_1TO2"), {{QStringLiteral("PI_ZPR_ID"), p.order}}, &out);
    EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QStringLiteral("1"));
    // The stage keys can be read only now, when the item has its stage rows; each is found by the
    // item and the operation it came from.
    for (const StageDef &d : stages)
        p.stage[QLatin1String(d.code)] = s.value(QStringLiteral("SELECT ID FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = %1 "
                                                                "AND FK_EPR_TOP = %2")
                                                     .arg(p.item, p.top[QLatin1String(d.code)]));
    return p;
}

// Runs one stage step and returns the whole output record, so that a simulated and a real run can
// be compared field by field. The quantity is added to what the stage holds: 4 and then 6 on S1
// give 10. A stage of "0" leaves the choice to the procedure, and a worker of "0" names nobody. It
// doesn't commit.
TvynRecord step(DictionarySession &s, const QString &item, const QString &stage, const char *quantity, int start,
                int simulate, const QString &worker = QStringLiteral("0"))
{
    TvynRecord out;
    s.execute(QStringLiteral("P_ZPRPZ_ZMIEN_ETAP"),
              {{QStringLiteral("PI_ZPRPZ_ID"), item},
               {QStringLiteral("PI_UZT_ID"), proddict::UserId},
               {QStringLiteral("PI_PRC_ID"), worker},
               {QStringLiteral("PI_SYMULACJA"), QString::number(simulate)},
               {QStringLiteral("PI_KMP_ID"), QStringLiteral("0")},
               {QStringLiteral("PI_EPR_ID"), stage},
               {QStringLiteral("PI_ILOSC"), QLatin1String(quantity)},
               {QStringLiteral("PI_GPD_ID"), QStringLiteral("0")},
               {QStringLiteral("PI_START"), QString::number(start)}},
              &out);
    return out;
}

// The answer code: in these tests 1 is a step done and a negative number a refusal. Text that is
// no number, or is empty, gives 0, which matches neither.
int result(TvynRecord r)
{
    return r[QStringLiteral("PO_WYNIK")].toInt();
}

// Takes a stage back. Unlike in step(), the quantity is what the stage shall hold afterwards, not
// a difference: "6" on a stage with 10 leaves 6.
int stepBack(DictionarySession &s, const QString &stage, const char *quantity)
{
    TvynRecord out;
    s.execute(QStringLiteral("P_EPR_COFNIJ"),
              {{QStringLiteral("PI_ILOSC"), QLatin1String(quantity)},
               {QStringLiteral("PI_EPR_ID"), stage},
               {QStringLiteral("PI_UZT_ID"), proddict::UserId}},
              &out);
    return result(out);
}

// Finishes all stages of the item in one call, without a quantity or a stage to name.
int finishAll(DictionarySession &s, const QString &item)
{
    TvynRecord out;
    s.execute(QStringLiteral("P_ZPRPZ_ZAKONCZ"),
              {{QStringLiteral("PI_ZPRPZ_ID"), item}, {QStringLiteral("PI_UZT_ID"), proddict::UserId}}, &out);
    return result(out);
}

// Every column the stage procedures may write, of the item's rows in the production tables.
QString dump(DictionarySession &s, const Production &p)
{
    // One text for all rows, so "nothing changed" is a single comparison. The leading letter tells
    // the tables apart and ORDER BY 1 fixes the order. Dates that may be empty go through
    // COALESCE, because in SQL joining NULL makes the whole row NULL and LIST would drop it,
    // hiding a change in its other columns.
    return s.value(
        QStringLiteral(
            "SELECT LIST(T, ' | ') FROM ("
            "SELECT 'E' || E.ID || ':' || E.ILOSC_ZAKONCZONA || ':' || E.ZAKONCZONY || ':' || E.ROZPOCZETY || ':' || "
            "COALESCE(E.DATA_ROZPOCZECIA_OPERACJI, '-') || ':' || COALESCE(E.DATA_ZAKONCZENIA_OPERACJI, '-') || ':' || "
            "E.FK_PRC_ROZPOCZECIE || ':' || E.FK_PRC_ZAKONCZENIE || ':' || E.UZT_ID AS T FROM ETAPY_PRODUKCJI E WHERE "
            "E.FK_ZPRPZ = %1 "
            "UNION ALL SELECT 'I' || I.STATUS || ':' || COALESCE(I.DATA_ZAKONCZENIA, '-') || ':' || "
            "I.ZPRPZ_ILOSC_WYPRODUKOWANA FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.ID = %1 "
            "UNION ALL SELECT 'Z' || Z.STATUS FROM ZLECENIE_PRODUKCYJNE Z WHERE Z.ID = %2 "
            "UNION ALL SELECT 'C' || W.ID || ':' || COALESCE(W.DATA_STOP, '-') || ':' || W.CZAS FROM ETAPY_CZASY W "
            "WHERE W.FK_ECZ_ZPRPZ = %1 "
            "UNION ALL SELECT 'A' || A.ID || ':' || A.ZAKONCZONO FROM PRZYDZIAL_PRACOWNIKOW A WHERE A.FK_PPR_ZPRPZ = "
            "%1 "
            "ORDER BY 1)")
            .arg(p.item, p.order));
}

// F1..F5 through a connection of its own, after the step was committed; F2 by LP (the linear history).
void invariants(const Production &p, const std::string &when)
{
    // Names the step in the failure text, as the same checks run after many steps.
    SCOPED_TRACE(when);
    DictionarySession o(TestDatabase::instance().openAttachment());
    // Ends in its WHERE condition, so each check below adds its own part with AND and counts the
    // stages that break the rule; 0 means none does.
    const QString stages = QStringLiteral(" FROM ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON "
                                          "I.ID = E.FK_ZPRPZ WHERE E.FK_ZPRPZ = ")
        + p.item;
    EXPECT_EQ(o.value(QStringLiteral("SELECT COUNT(*)") + stages
                      + QStringLiteral(" AND (E.ILOSC_ZAKONCZONA < 0 OR E.ILOSC_ZAKONCZONA > I.ZPRPZ_ILOSC)")),
              QStringLiteral("0"));
    // A stage may not hold more than the one just before it: S1 at 4 with S2 at 5 would count 1.
    // The predecessor is taken as LP - 1, which is right only for a technology without links, so
    // the test with parallel stages doesn't call this function.
    EXPECT_EQ(o.value(QStringLiteral("SELECT COUNT(*)") + stages
                      + QStringLiteral(" AND EXISTS (SELECT 1 FROM ETAPY_PRODUKCJI P WHERE P.FK_ZPRPZ = E.FK_ZPRPZ "
                                       "AND P.LP = E.LP - 1 AND P.ILOSC_ZAKONCZONA < E.ILOSC_ZAKONCZONA)")),
              QStringLiteral("0"));
    // The finished mark must agree with the quantity both ways: set at 10 of 10, not set at 6 of
    // 10.
    EXPECT_EQ(o.value(QStringLiteral("SELECT COUNT(*)") + stages
                      + QStringLiteral(" AND E.ZAKONCZONY <> IIF(E.ILOSC_ZAKONCZONA >= I.ZPRPZ_ILOSC, 1, 0)")),
              QStringLiteral("0"));
    // With three stages of which two are finished the count is 3 and the sum 2, giving 0. For an
    // item without stages the sum is NULL and the answer is 0 too, so it doesn't pass as done.
    const QString allDone = o.value(QStringLiteral("SELECT IIF(COUNT(*) = SUM(E.ZAKONCZONY), 1, 0)") + stages);
    const QString itemStatus =
        o.value(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ") + p.item);
    // Comparing two conditions checks both directions: an item at 3 with an open stage fails, and
    // so does an item below 3 whose stages are all finished.
    EXPECT_EQ(itemStatus == QStringLiteral("3"), allDone == QStringLiteral("1")) << itemStatus.toStdString();
    // The order carries this one item, so it must be at 3 exactly when the item is, and at 2
    // otherwise.
    EXPECT_EQ(o.value(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE WHERE ID = ") + p.order),
              itemStatus == QStringLiteral("3") ? QStringLiteral("3") : QStringLiteral("2"));
}

QString seen(const QString &sql)
{
    return Session::seen(sql);
}

// Gives "quantity:" followed by the started and finished marks, so "10.0000:11" is 10 pieces on a
// stage both started and finished. An unknown code throws from at() instead of reading a row with
// an empty key.
QString stageState(const Production &p, const char *code)
{
    return seen(QStringLiteral("SELECT ILOSC_ZAKONCZONA || ':' || ROZPOCZETY || ZAKONCZONY FROM ETAPY_PRODUKCJI "
                               "WHERE ID = ")
                + p.stage.at(QLatin1String(code)));
}

// The three stages differ on purpose: S1 is plain, S2 needs its materials reserved, and S3 starts
// by itself. The steps build on each other, so changing one quantity shifts what all later ones
// may answer.
TEST_F(StageFlowRules, OneHistoryKeepsTheFlowAfterEveryStep)
{
    Session t;
    DictionarySession &s = t.s;
    const Production p = produce(t, QStringLiteral("HIST"), {{"S1", 1, 0, 0}, {"S2", 2, 1, 0}, {"S3", 3, 0, 1}});
    // S2's component, not reserved: a line of 4 of a raw material without stock.
    const QString raw =
        t.add("G_PRD_ID", "PRODUKTY", QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'EPR-SUROWIEC')"));
    // Cleanup here runs backwards as well: reservations go before the document's lines, the lines
    // before the document, and the stock rows before the raw material.
    t.forget(QStringLiteral("DELETE FROM STANY WHERE FK_PRD = ") + raw);
    const QString dew =
        t.add("G_DEW_ID", "DOKUMENTY_EWIDENCJA",
              QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                             "DATA_WYSTAWIENIA) SELECT %1, 'RPR/EPR', ID, 1, 1, 1, '2026-03-01' FROM "
                             "DOKUMENTY WHERE KOD = 'RPR'"));
    const QString line = sysdict::key(s, "G_DPZ_ID");
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                     "ILOSC_JM, CENA_WALUTA) VALUES (%1, %2, %3, 1, 'S', 4, 4, 1)")
                          .arg(line, dew, raw)));
    t.forget(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew);
    t.forget(QStringLiteral("DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = ") + line);
    // Ties the unreserved line to S2 alone through FK_ZSR_EPR, which is why the missing
    // reservation holds up S2 and leaves S1 free.
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, FK_ZSR_EPR, "
                             "ILOSC_RECEPTURA, ILOSC_ZUZYTA) VALUES (NEXT VALUE FOR G_ZSR_ID, %1, %2, %3, 4, 4)")
                  .arg(p.item, line, p.stage.at(QStringLiteral("S2")))));
    t.commit();
    // A starting point: the rules hold before any step, so a later failure belongs to the step it
    // names.
    invariants(p, "approved");

    const QString S1 = p.stage.at(QStringLiteral("S1"));
    const QString S2 = p.stage.at(QStringLiteral("S2"));
    const QString S3 = p.stage.at(QStringLiteral("S3"));
    // The rows also fix which refusal wins. 5 on S2 while S1 holds 4 answers -402 although S2 is
    // unreserved as well; with S1 at 10 the same stage answers -902. Finishing S2 gives two lines
    // of description, as it starts S3 in the same step. Only the last row ends the production.
    const struct
    {
        const char *what;
        QString stage;
        const char *quantity;
        int start;
        int code;
        const char *descriptionStart;   // the first line of PO_OPIS, in its token form
        const char *end;                // PO_KONIEC_PRODUKCJI
    } steps[] = {
        {"start S1", S1, "0", 1, 1, "%R% etapu S1", "0"},
        {"register 4 on S1", S1, "4", 0, 1, "%C% etapu S1: 4 z 10", "0"},
        {"register 5 on S2", S2, "5", 0, -402, "", "0"},
        {"start S2 unreserved", S2, "0", 1, -902, "", "0"},
        {"register 6 on S1", S1, "6", 0, 1, "%Z% etapu S1: 10 z 10", "0"},
        {"register 10 on S2 unreserved", S2, "10", 0, -902, "", "0"},
        {"reserve", QString(), nullptr, 0, 0, nullptr, nullptr},
        {"start S2", S2, "0", 1, 1, "%R% etapu S2", "0"},
        {"register 10 on S2", S2, "10", 0, 1, "%Z% etapu S2: 10 z 10\n%R% etapu S3 (automatyczne %r%)", "0"},
        {"register 11 on S3", S3, "11", 0, -402, "", "0"},
        {"register 10 on S3", S3, "10", 0, 1, "%Z% etapu S3: 10 z 10\n%Z% produkcji: %z% wszystkich %e%", "1"},
    };
    for (const auto &st : steps) {
        SCOPED_TRACE(st.what);
        // A row without a quantity is no stage step: it reserves the 4 that S2's line needs, after
        // which the same start and registration that were refused go through.
        if (!st.quantity) {
            EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE "
                                             "FOR G_RZW_ID, %1, 4)")
                                  .arg(line)));
            t.commit();
            continue;
        }
        const QString before = dump(s, p);
        // The simulation runs first, on the same rows as the real step, so its answer must match
        // and the dump must not move. In the other order it would meet a stage already changed.
        TvynRecord simulated = step(s, p.item, st.stage, st.quantity, st.start, 1);
        EXPECT_EQ(result(simulated), st.code);
        EXPECT_EQ(dump(s, p), before);
        TvynRecord done = step(s, p.item, st.stage, st.quantity, st.start, 0);
        EXPECT_EQ(result(done), st.code);
        // What the user is told in advance must be what then happens, so the texts and keys are
        // compared for refused steps too.
        for (const char *out : {"PO_OPIS", "PO_KONIEC_PRODUKCJI", "PO_EPR_ID", "PO_PRC_ID_PLANOWANY"})
            EXPECT_EQ(simulated[QLatin1String(out)], done[QLatin1String(out)]) << out;
        if (st.code > 0) {
            EXPECT_EQ(done[QStringLiteral("PO_OPIS")], QString::fromUtf8(st.descriptionStart));
            EXPECT_EQ(done[QStringLiteral("PO_KONIEC_PRODUKCJI")], QLatin1String(st.end));
            EXPECT_EQ(done[QStringLiteral("PO_EPR_ID")], st.stage);
        } else
            EXPECT_EQ(dump(s, p), before);
        // Without this commit the other connection in invariants() would still read the state
        // before the step.
        t.commit();
        invariants(p, st.what);
    }
    EXPECT_EQ(stageState(p, "S1") + u' ' + stageState(p, "S2") + u' ' + stageState(p, "S3"),
              QStringLiteral("10.0000:11 10.0000:11 10.0000:11"));
    EXPECT_EQ(seen(QStringLiteral("SELECT STATUS || ':' || IIF(DATA_ZAKONCZENIA = CURRENT_DATE, 1, 0) || ':' || "
                                  "ZPRPZ_ILOSC_WYPRODUKOWANA FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                   + p.item),
              QStringLiteral("3:1:10.0000"));
    EXPECT_EQ(seen(QStringLiteral("SELECT UZT_ID FROM ETAPY_PRODUKCJI WHERE ID = ") + S3), proddict::UserId);

    // Steps back: S3 to 6 reopens the item and its order; S1 below S2's 10 is refused.
    EXPECT_EQ(stepBack(s, S3, "6"), 1);
    t.commit();
    invariants(p, "S3 back to 6");
    EXPECT_EQ(seen(QStringLiteral("SELECT STATUS || ':' || COALESCE(DATA_ZAKONCZENIA, '-') FROM "
                                  "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                   + p.item),
              QStringLiteral("2:-"));
    // S1 and S2 hold 10 and S3 holds 6; every refused write below is measured against this text.
    const QString atSix = dump(s, p);
    // 5 would put S1 below the 10 on S2. The quantity it already has (10), a larger one and a
    // negative one are no step back at all and share another code.
    const std::pair<const char *, int> refusedBack[] = {{"5", -397}, {"10", -1326}, {"11", -1326}, {"-1", -1326}};
    for (const auto &[q, code] : refusedBack) {
        EXPECT_EQ(stepBack(s, S1, q), code) << q;
        EXPECT_EQ(dump(s, p), atSix) << q;
    }
    EXPECT_EQ(stepBack(s, QStringLiteral("999999"), "0"), -393);

    // Direct writes that break the flow are refused by the database, whoever writes.
    const char *const broken[] = {
        "ILOSC_ZAKONCZONA = 11 WHERE ID = %1",                   // above the item's quantity
        "ILOSC_ZAKONCZONA = -1, ZAKONCZONY = 0 WHERE ID = %1",   // below 0
        "ILOSC_ZAKONCZONA = 5, ZAKONCZONY = 0 WHERE ID = %1",    // below its successor S2
        "ILOSC_ZAKONCZONA = 10 WHERE ID = %3",                   // S3 at the quantity, not marked finished
        "ZAKONCZONY = 1 WHERE ID = %3",                          // finished below the quantity
        "ROZPOCZETY = 0 WHERE ID = %3",                          // pieces on a stage not started
    };
    for (const char *update : broken) {
        SCOPED_TRACE(update);
        // The marks are filled with replace() because each text holds just one of them: arg()
        // fills the lowest mark present, so S1's key would land in "%3".
        EXPECT_FALSE(s.runBesideLedger(
            QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ")
            + QString::fromLatin1(update).replace(QStringLiteral("%1"), S1).replace(QStringLiteral("%3"), S3)));
        EXPECT_EQ(dump(s, p), atSix);
    }
    // The counterpart: direct writes that keep the rules pass, 7 being under both S2's 10 and the
    // item's quantity. So the refusals above come from the rules, not from a ban on direct writes.
    // The second write restores 6.
    EXPECT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ILOSC_ZAKONCZONA = 7 WHERE ID = ") + S3));
    EXPECT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ILOSC_ZAKONCZONA = 6 WHERE ID = ") + S3));
    t.commit();

    // The whole production finished at once: refused while a registration is open, then every stage done.
    const QString worker = t.employee(QStringLiteral("EPR-HIST"));
    // A row without DATA_STOP is a registration still open; closing it is all that changes between
    // the refusal and the success below.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, "
                                     "DATA_START) VALUES (NEXT VALUE FOR G_ECZ_ID, %1, %2, %3, %4, "
                                     "CURRENT_TIMESTAMP)")
                          .arg(worker, S3, p.item, p.order)));
    const QString open = dump(s, p);
    EXPECT_EQ(finishAll(s, p.item), -390);
    EXPECT_EQ(dump(s, p), open);
    EXPECT_TRUE(
        s.run(QStringLiteral("UPDATE ETAPY_CZASY SET DATA_STOP = CURRENT_TIMESTAMP WHERE FK_ECZ_ZPRPZ = ") + p.item));
    EXPECT_EQ(finishAll(s, p.item), 1);
    t.commit();
    invariants(p, "finished at once");
    EXPECT_EQ(stageState(p, "S3"), QStringLiteral("10.0000:11"));
    EXPECT_EQ(finishAll(s, p.item), -356);   // already at 3

    // An item at 1 or 4, a stage of another item, a finished stage.
    const Production other = produce(t, QStringLiteral("INNY"), {{"T1", 1, 0, 0}, {"T2", 2, 0, 0}});
    // The status is written directly to reach states the procedures wouldn't give at this point;
    // the same step is then tried at 1 and at 2.
    EXPECT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 1 WHERE ID = ")
                                  + other.item));
    const QString T1 = other.stage.at(QStringLiteral("T1"));
    EXPECT_EQ(result(step(s, other.item, T1, "1", 0, 0)), -391);
    EXPECT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 2 WHERE ID = ")
                                  + other.item));
    EXPECT_EQ(result(step(s, other.item, S1, "1", 0, 0)), -1321);
    // The stage was never started: registering pieces on it is accepted, and 10 finishes it, so
    // one more piece is refused.
    EXPECT_EQ(result(step(s, other.item, T1, "10", 0, 0)), 1);
    EXPECT_EQ(result(step(s, other.item, T1, "1", 0, 0)), -1321);
    EXPECT_TRUE(
        s.runBesideLedger(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = ") + p.item));
    EXPECT_EQ(result(step(s, p.item, S1, "1", 0, 0)), -391);
    EXPECT_EQ(stepBack(s, S3, "5"), -1123);
}

// R3 has two predecessors, so its limit is the smaller of their quantities: with 6 on R1 and 7 on
// R2 it may take 6 and is refused 7.
TEST_F(StageFlowRules, ALinkedStageNeverExceedsTheSmallerOfItsPredecessors)
{
    Session t;
    DictionarySession &s = t.s;
    const Production p = produce(t, QStringLiteral("LINK"), {{"R1", 1, 0, 0}, {"R2", 2, 0, 0}, {"R3", 3, 0, 0}},
                                 {{"R3", "R1"}, {"R3", "R2"}});
    const QString R1 = p.stage.at(QStringLiteral("R1"));
    const QString R2 = p.stage.at(QStringLiteral("R2"));
    const QString R3 = p.stage.at(QStringLiteral("R3"));
    // R1 and R2 run in parallel: R2 may hold more than R1.
    EXPECT_EQ(result(step(s, p.item, R1, "6", 0, 0)), 1);
    EXPECT_EQ(result(step(s, p.item, R2, "7", 0, 0)), 1);
    EXPECT_EQ(result(step(s, p.item, R3, "7", 0, 0)), -402);
    EXPECT_EQ(result(step(s, p.item, R3, "6", 0, 0)), 1);
    // The database holds the same limit against a direct write, not just the step procedure.
    EXPECT_FALSE(s.runBesideLedger(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ILOSC_ZAKONCZONA = 7 WHERE ID = ") + R3));
    // R3 holds 6, so R1 can't go down to 5, while R2 may go from 7 to 6, which still covers R3.
    EXPECT_EQ(stepBack(s, R1, "5"), -397);
    EXPECT_EQ(stepBack(s, R2, "6"), 1);
    // The choice of a stage: R1 can still take 4, so it comes first.
    TvynRecord out;
    s.execute(QStringLiteral("P_ZPRPZ_ETAP_DO_ZMIANY"),
              {{QStringLiteral("PI_ZPRPZ_ID"), p.item},
               {QStringLiteral("PI_PRC_ID"), QStringLiteral("0")},
               {QStringLiteral("PI_GPD_ID"), QStringLiteral("0")},
               {QStringLiteral("PI_KMP_ID"), QStringLiteral("0")}},
              &out);
    // R2 could take 4 as well, and R3 nothing, since it already holds as much as its predecessors.
    EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], R1);
    t.commit();
    EXPECT_EQ(seen(QStringLiteral("SELECT LIST(ILOSC_ZAKONCZONA, ' ') FROM (SELECT ILOSC_ZAKONCZONA FROM "
                                  "ETAPY_PRODUKCJI WHERE FK_ZPRPZ = %1 ORDER BY LP)")
                       .arg(p.item)),
              QStringLiteral("6.0000 6.0000 6.0000"));
    t.commit();
}

TEST_F(StageFlowRules, TheChoiceOfAStageFollowsTheWorkCentreAndTheWorker)
{
    Session t;
    DictionarySession &s = t.s;
    const Production p = produce(t, QStringLiteral("WYBOR"), {{"W1", 1, 0, 0}, {"W2", 2, 0, 0}});
    const QString W1 = p.stage.at(QStringLiteral("W1"));
    const QString W2 = p.stage.at(QStringLiteral("W2"));
    const QString worker = t.employee(QStringLiteral("EPR-WYBOR"));
    // Assigns the worker to the second stage, so that his preference and the order of the stages
    // point to different answers.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, "
                                     "FK_PPR_ZPR) VALUES (NEXT VALUE FOR G_PPR_ID, %1, %2, %3, %4)")
                          .arg(worker, W2, p.item, p.order)));
    const QString gpd = s.value(QStringLiteral("SELECT FK_GPD FROM ETAPY_PRODUKCJI WHERE ID = ") + W1);
    // Only asks which stage would be stepped, changing nothing the checks rely on. The answer is a
    // stage key or, when no stage fits, a negative code, both as text.
    auto choose = [&](const QString &prc, const QString &centre) {
        TvynRecord out;
        s.execute(QStringLiteral("P_ZPRPZ_ETAP_DO_ZMIANY"),
                  {{QStringLiteral("PI_ZPRPZ_ID"), p.item},
                   {QStringLiteral("PI_PRC_ID"), prc},
                   {QStringLiteral("PI_GPD_ID"), centre},
                   {QStringLiteral("PI_KMP_ID"), QStringLiteral("0")}},
                  &out);
        return out[QStringLiteral("PO_WYNIK")];
    };
    // W2 can take nothing while W1 holds nothing: W1, even for W2's worker.
    EXPECT_EQ(choose(QStringLiteral("0"), QStringLiteral("0")), W1);
    EXPECT_EQ(choose(worker, QStringLiteral("0")), W1);
    // From here both stages have room: W1 for 7 more, W2 for the 3 that W1 passed on.
    EXPECT_EQ(result(step(s, p.item, W1, "3", 0, 0)), 1);
    EXPECT_EQ(choose(worker, QStringLiteral("0")), W2);   // both can take work: the worker's stage first
    EXPECT_EQ(choose(QStringLiteral("0"), QStringLiteral("0")), W1);
    EXPECT_EQ(choose(QStringLiteral("0"), gpd), W1);
    EXPECT_EQ(choose(QStringLiteral("0"), QStringLiteral("999999")), QStringLiteral("-1321"));
    // A stage of another work centre is refused; PI_EPR_ID 0 steps the chosen one.
    TvynRecord out;
    // Called directly because step() always sends work centre 0, which sets no condition on the
    // centre.
    s.execute(QStringLiteral("P_ZPRPZ_ZMIEN_ETAP"),
              {{QStringLiteral("PI_ZPRPZ_ID"), p.item},
               {QStringLiteral("PI_EPR_ID"), W1},
               {QStringLiteral("PI_ILOSC"), QStringLiteral("1")},
               {QStringLiteral("PI_GPD_ID"), QStringLiteral("999999")}},
              &out);
    EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QStringLiteral("-399"));
    // No worker is named, so the choice falls on W1: its 3 and these 7 make 10 and finish it.
    EXPECT_EQ(result(step(s, p.item, QStringLiteral("0"), "7", 0, 0)), 1);
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT ILOSC_ZAKONCZONA || ':' || ZAKONCZONY FROM ETAPY_PRODUKCJI WHERE ID = ") + W1),
        QStringLiteral("10.0000:1"));
    // A started stage with no quantity, a negative quantity.
    EXPECT_EQ(result(step(s, p.item, W2, "0", 0, 0)), 1);   // not started: 0 only starts it
    // The same call as before, now refused: the stage is started, so a quantity of 0 has nothing
    // left to do.
    EXPECT_EQ(result(step(s, p.item, W2, "0", 0, 0)), -380);
    EXPECT_EQ(result(step(s, p.item, W2, "-1", 0, 0)), -1326);
    // Steps back once: pieces to 0 (still started), then not started, then refused.
    EXPECT_EQ(result(step(s, p.item, W2, "2", 0, 0)), 1);
    EXPECT_EQ(stepBack(s, W2, "0"), 1);
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT ILOSC_ZAKONCZONA || ':' || ROZPOCZETY FROM ETAPY_PRODUKCJI WHERE ID = ") + W2),
        QStringLiteral("0.0000:1"));
    // The same call again has a different effect: with no pieces left it takes back the start, and
    // a third call finds nothing to undo.
    EXPECT_EQ(stepBack(s, W2, "0"), 1);
    EXPECT_EQ(s.value(QStringLiteral("SELECT ROZPOCZETY FROM ETAPY_PRODUKCJI WHERE ID = ") + W2), QStringLiteral("0"));
    EXPECT_EQ(stepBack(s, W2, "0"), -1121);
    t.commit();
}

TEST_F(StageFlowRules, AStoppingWorkerClosesHisRegistrationAndFinishesHisAssignment)
{
    Session t;
    DictionarySession &s = t.s;
    const Production p = produce(t, QStringLiteral("STOP"), {{"P1", 1, 0, 0}});
    const QString P1 = p.stage.at(QStringLiteral("P1"));
    // Switches time registration on for this stage before any work is done on it.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET REJESTRUJ_CZAS_PRACY = 1 WHERE ID = ") + P1));
    const QString worker = t.employee(QStringLiteral("EPR-STOP"));
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, "
                                     "FK_PPR_ZPR) VALUES (NEXT VALUE FOR G_PPR_ID, %1, %2, %3, %4)")
                          .arg(worker, P1, p.item, p.order)));
    const QString registration = sysdict::key(s, "G_ECZ_ID");
    // Begun an hour ago, so that closing it gives a measurable time: CZAS must come out near 1,
    // between 0.9 and 1.1.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, "
                                     "DATA_START) VALUES (%1, %2, %3, %4, %5, DATEADD(-1 HOUR TO CURRENT_TIMESTAMP))")
                          .arg(registration, worker, P1, p.item, p.order)));
    EXPECT_EQ(result(step(s, p.item, P1, "0", 1, 0, worker)), 1);
    t.commit();
    // The stage has one assigned worker, so the view's status here is that of his assignment: 1
    // while he works, 4 once he has stopped.
    const QString status = QStringLiteral("SELECT PPR_STATUS FROM V_TRM_PRODUKTY WHERE EPR_ID = ") + P1;
    EXPECT_EQ(seen(status), QStringLiteral("1"));
    // Start 0 with the worker named is his stopping. It closes his registration and finishes his
    // assignment although the stage holds only 3 of 10 and stays open.
    EXPECT_EQ(result(step(s, p.item, P1, "3", 0, 0, worker)), 1);
    t.commit();
    EXPECT_EQ(seen(QStringLiteral("SELECT IIF(DATA_STOP IS NOT NULL AND CZAS > 0.9 AND CZAS < 1.1, 1, 0) FROM "
                                  "ETAPY_CZASY WHERE ID = ")
                   + registration),
              QStringLiteral("1"));
    EXPECT_EQ(seen(status), QStringLiteral("4"));
    EXPECT_EQ(
        seen(QStringLiteral("SELECT ILOSC_ZAKONCZONA || ':' || ZAKONCZONY FROM ETAPY_PRODUKCJI WHERE ID = ") + P1),
        QStringLiteral("3.0000:0"));
    // He starts again: the assignment is open, his new registration shows it started.
    EXPECT_EQ(result(step(s, p.item, P1, "0", 1, 0, worker)), 1);
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, "
                                     "DATA_START) VALUES (NEXT VALUE FOR G_ECZ_ID, %1, %2, %3, %4, CURRENT_TIMESTAMP)")
                          .arg(worker, P1, p.item, p.order)));
    t.commit();
    EXPECT_EQ(seen(status), QStringLiteral("1"));
    t.commit();
}

// Two further connections play the workstations, each with its own transaction. The setup has to
// be committed first, or neither would find the item.
TEST_F(StageFlowRules, TwoWorkstationsRegisterTheLastPiecesOfOneStageAtOnce)
{
    Session t;
    const Production p = produce(t, QStringLiteral("DWA"), {{"D1", 1, 0, 0}});
    const QString D1 = p.stage.at(QStringLiteral("D1"));
    t.commit();
    DictionarySession a(TestDatabase::instance().openAttachment());
    DictionarySession b(TestDatabase::instance().openAttachment());
    // Left uncommitted on purpose, so the changed stage stays locked while the second workstation
    // tries.
    EXPECT_EQ(result(step(a, p.item, D1, "10", 0, 0)), 1);
    // The second waits for the held stage until its lock timeout and is refused.
    EXPECT_EQ(result(step(b, p.item, D1, "10", 0, 0)), -1322);
    // Both end their transactions and begin new ones, so the second workstation's next step starts
    // after the first one's result is committed.
    EXPECT_TRUE(a.tech().CommitTrans());
    EXPECT_TRUE(b.tech().CommitTrans());
    a.tech().StartTrans();
    b.tech().StartTrans();
    // Once the first committed, the item is finished for the second too.
    EXPECT_EQ(result(step(b, p.item, D1, "10", 0, 0)), -391);
    EXPECT_TRUE(b.tech().CommitTrans());
    b.tech().StartTrans();
    // Read as a plain column the quantity comes back as "10"; the "10.0000" in other checks comes
    // from joining it to text in SQL.
    EXPECT_EQ(seen(QStringLiteral("SELECT ILOSC_ZAKONCZONA FROM ETAPY_PRODUKCJI WHERE ID = ") + D1),
              QStringLiteral("10"));
}

}   // namespace stageflow
