// SPDX-License-Identifier: GPL-3.0-or-later
// What the database keeps of recipes on its own: one time-norm row per recipe and stage of its
// technology, the recipe copy (P_RCP_KLONUJ, also run per recipe by the product copy) with its
// components, usage data, waste and norms mapped onto the target technology's stages; the group
// components' positions, a global usage table's empty variable, the usage data generated for a
// component (P_MDN_GENERUJ) and the variants' descriptions (P_GPR_GENERUJ_OPISY).
#include "ProdDictSupport.h"

#include <gtest/gtest.h>

namespace {

// Exercises database rules and stored procedures by plain SQL through a session, with no
// application logic in between. Small helpers insert one row each and return its key as text,
// which later statements splice into their SQL; other helpers fold a recipe's rows into one
// string, so a single comparison covers order, links and quantities. Tests build their data in
// dependency order (time unit, operation, technology, stage, recipe, component), because rows such
// as time norms are made by the database as the others arrive. Accepted statements are checked by
// reading state back, refused ones by an error code or a recorded refusal together with unchanged
// rows.
class Recipes : public ::testing::Test
{
protected:
    // The test framework calls this once, before the first test of the suite, so the application
    // object exists before a session is opened.
    static void SetUpTestSuite() { proddict::application(); }
};

QString add(DictionarySession &s, const char *generator, const QString &insert)
{
    // The insert text must still carry %1 in the place of the key. The key comes from the named
    // generator and is what the caller gets back.
    return proddict::add(s, generator, insert);
}

QString operation(DictionarySession &s, const char *code)
{
    // Passing the text "%1" as the first argument puts the marker back in its own place, leaving
    // it for the key that add() fills in. The multi-argument arg() replaces all markers in one
    // pass, so the restored %1 is not taken for the code; chained single calls would fill it with
    // the wrong value.
    return add(s, "G_OTC_ID",
               QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD) VALUES (%1, 1, '%2')")
                   .arg(QStringLiteral("%1"), QLatin1String(code)));
}

QString technology(DictionarySession &s, const char *code, int norms = 1)
{
    // The norms argument goes into NORMY_CZASOWE, and the tests here leave it at 1. They count on
    // norm rows appearing by themselves, so a test that passes another value should not assume the
    // same rows.
    return add(
        s, "G_TPR_ID",
        QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, NORMY_CZASOWE) VALUES (%1, 1, '%2', %3)")
            .arg(QStringLiteral("%1"), QLatin1String(code), QString::number(norms)));
}

QString stage(DictionarySession &s, const QString &tpr, const QString &otc, const char *code)
{
    // No KOLEJNOSC is given although the norm queries sort by it, so the order of the stages comes
    // from the database as they are inserted. Create stages in the order a test expects to read
    // them.
    return add(s, "G_TOP_ID",
               QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) VALUES (%1, %2, %3, '%4')")
                   .arg(QStringLiteral("%1"), tpr, otc, QLatin1String(code)));
}

QString recipe(DictionarySession &s, const QString &tpr, const QString &prd = QStringLiteral("NULL"))
{
    // The product is spliced in as bare SQL, which is why the default is the word NULL and not an
    // empty string: an empty one would leave a gap in the VALUES list and break the statement.
    return add(s, "G_RCP_ID",
               QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD) VALUES (%1, %2, %3, 'R')")
                   .arg(QStringLiteral("%1"), tpr, prd));
}

QString timeUnit(DictionarySession &s, const char *code, int isDefault)
{
    // The code fills both KOD and SKROT. With isDefault at 1 the unit is the one that norm rows
    // made from then on will take.
    return add(s, "G_CJM_ID",
               QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, DOMYSLNA) VALUES (%1, '%2', '%2', %3)")
                   .arg(QStringLiteral("%1"), QLatin1String(code), QString::number(isDefault)));
}

// "stage code:unit code" of a recipe's norms, in stage order.
QString norms(DictionarySession &s, const QString &rcp)
{
    // The sort sits in an inner query because LIST joins the values in the order it receives them.
    // A recipe without norm rows yields NULL, read back as an empty string, which is how the tests
    // recognise "no norms".
    return s.value(
        QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT T.KOD || ':' || J.KOD AS KOD FROM NORMY_CZASOWE N "
                       "JOIN TECHNOLOGIE_OPERACJE T ON T.ID = N.FK_TOP JOIN CZAS_JM J ON J.ID = N.FK_CJM "
                       "WHERE N.FK_RCP = %1 ORDER BY T.KOLEJNOSC, T.ID)")
            .arg(rcp));
}

TEST_F(Recipes, TheDatabaseKeepsOneNormPerRecipeAndStage)
{
    DictionarySession s;
    const QString otc = operation(s, "OP-N");
    const QString tpr = technology(s, "T-N3");
    // Kept in creation order and used by index below: stages[0] is N1, stages[1] is N2, stages[2]
    // is N3.
    QStringList stages;
    for (const char *code : {"N1", "N2", "N3"})
        stages << stage(s, tpr, otc, code);
    // No time unit yet: nothing can be made; the first unit makes the rows then.
    const QString early = recipe(s, tpr);
    EXPECT_EQ(norms(s, early), QString());
    const QString seconds = timeUnit(s, "SEK", 0);
    // SEK is not marked default, yet it is used, being the only unit there is. The recipe was
    // saved before the unit, so the insert of the unit itself has to fill in the missing rows.
    EXPECT_EQ(norms(s, early), QStringLiteral("N1:SEK N2:SEK N3:SEK"));

    // A new recipe takes the unit marked default, the others keep theirs; a new row holds zeros.
    timeUnit(s, "GODZ", 1);
    const QString other = recipe(s, tpr);
    EXPECT_EQ(norms(s, other), QStringLiteral("N1:GODZ N2:GODZ N3:GODZ"));
    EXPECT_EQ(norms(s, early), QStringLiteral("N1:SEK N2:SEK N3:SEK"));
    // DISTINCT folds equal rows together, so a single text in the answer means the three rows
    // agree. The three zeros before the slash are hours, minutes and seconds; the four after it
    // are norm, tolerance, piece rate and number of actions.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(DISTINCT GODZINA || MINUTA || SEKUNDA || '/' || CAST(NORMA AS INTEGER) "
                               "|| CAST(TOLERANCJA AS INTEGER) || CAST(STAWKA_ZA_AKORD AS INTEGER) || "
                               "CAST(ILOSC_CZYNNOSCI AS INTEGER)) FROM NORMY_CZASOWE WHERE FK_RCP = ")
                + other),
        QStringLiteral("000/0000"));

    // A fourth stage gives every recipe of the technology its norm; a deleted stage takes them.
    stages << stage(s, tpr, otc, "N4");
    // The new row takes the unit that is default now, not the one its neighbours have: N1 to N3
    // stay in SEK while N4 arrives in GODZ.
    EXPECT_EQ(norms(s, early), QStringLiteral("N1:SEK N2:SEK N3:SEK N4:GODZ"));
    EXPECT_EQ(norms(s, other), QStringLiteral("N1:GODZ N2:GODZ N3:GODZ N4:GODZ"));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM TECHNOLOGIE_OPERACJE WHERE ID = ") + stages[1]));
    EXPECT_EQ(norms(s, early), QStringLiteral("N1:SEK N3:SEK N4:GODZ"));

    // A recipe moved to another technology: the rows follow it; the other recipe keeps its own.
    const QString tpr2 = technology(s, "T-N2");
    stage(s, tpr2, otc, "M1");
    stage(s, tpr2, otc, "M2");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RECEPTURY SET FK_TPR = %1 WHERE ID = %2").arg(tpr2, early)));
    // The old rows N1, N3 and N4 are gone and M1 and M2 are made afresh, so they carry the current
    // default GODZ and nothing of the earlier SEK.
    EXPECT_EQ(norms(s, early), QStringLiteral("M1:GODZ M2:GODZ"));
    EXPECT_EQ(norms(s, other), QStringLiteral("N1:GODZ N3:GODZ N4:GODZ"));
    // A stage moved to another technology: its rows follow it too.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE TECHNOLOGIE_OPERACJE SET FK_TPR = %1 WHERE ID = %2").arg(tpr2, stages[0])));
    EXPECT_EQ(norms(s, other), QStringLiteral("N3:GODZ N4:GODZ"));
    // The moved stage leaves one recipe and joins the other in the same update. For the recipe
    // already in the target technology it is a new row, hence GODZ, though this recipe once held
    // N1 in SEK.
    EXPECT_EQ(norms(s, early), QStringLiteral("N1:GODZ M1:GODZ M2:GODZ"));
    // A saved norm stays when the recipe is saved again without a change of technology.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE NORMY_CZASOWE SET MINUTA = 5 WHERE FK_RCP = ") + other));
    // Only KOD changes here. Had the save deleted and remade the norms, the new rows would hold
    // zeros and the 5 minutes would be lost.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RECEPTURY SET KOD = 'R2' WHERE ID = ") + other));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(DISTINCT MINUTA) FROM NORMY_CZASOWE WHERE FK_RCP = ") + other),
              QStringLiteral("5"));
    // Checked before the duplicate insert below, which is meant to be refused and would spoil the
    // count.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();

    // No second row for one recipe and stage.
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO NORMY_CZASOWE (FK_RCP, FK_TOP, FK_CJM) VALUES (%1, %2, %3)")
                           .arg(other, stages[2], seconds)));
    // The refused insert named SEK while the row held has GODZ, so it is the pair of recipe and
    // stage that must be unique, whatever the unit.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM NORMY_CZASOWE WHERE FK_RCP = %1 AND FK_TOP = %2")
                          .arg(other, stages[2])),
              QStringLiteral("1"));
}

// Two technologies: A runs O1, O2, O3 in that order, B runs O2 then O1 and lacks O3. The source
// recipe of A has a component on each stage (the second completing the third), usage data on the
// first, a waste row and a norm per stage.
struct CopyFixture
{
    // Keys as text, ready to be spliced into SQL: a and b are the two technologies, source is the
    // recipe to copy and product its owner.
    QString a, b, source, product, completing, lastComponent, matrixSymbol;
};

CopyFixture copyFixture(DictionarySession &s)
{
    CopyFixture f;
    // The unit must come first. The norm rows of the source are made by the database only when a
    // unit exists, and the updates at the end of this function merely change those rows; without
    // them they would match nothing.
    timeUnit(s, "JM-K", 1);
    const QString o1 = operation(s, "OP-K1"), o2 = operation(s, "OP-K2"), o3 = operation(s, "OP-K3");
    f.a = technology(s, "T-KA");
    f.b = technology(s, "T-KB");
    const QString a1 = stage(s, f.a, o1, "A1"), a2 = stage(s, f.a, o2, "A2"), a3 = stage(s, f.a, o3, "A3");
    // The keys are not kept, since the copies are checked by stage code. B1 runs the operation of
    // A2 and B2 that of A1, so a copy that matched stages by position instead of operation would
    // give a different text.
    stage(s, f.b, o2, "B1");
    stage(s, f.b, o1, "B2");
    f.product = sysdict::product(s, QStringLiteral("RCP-KOPIA"));
    // The values are chosen to be told apart in copied(): NOWY 0 and DOMYSLNA 1 show as the start
    // of "010", the product quantity as 4, and the format with its first number as "NS#7". The %1
    // left at the front is filled with the key by add().
    f.source =
        add(s, "G_RCP_ID",
            QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD, OPIS, ILOSC_PRODUKTU, DOMYSLNA, NOWY, "
                           "NSR_FORMAT, NSR_NUMER_POCZATKOWY) VALUES (%1, ")
                + f.a + u',' + f.product + QStringLiteral(", 'R-ZR', 'opis', 4, 1, 0, 'NS#', 7)"));
    // Groups at positions out of their order, which a copy keeps.
    QStringList components;
    // The quantity is the running number 1, 2, 3 and serves as the component's label in copied():
    // "1@A1/7" is the first component, on stage A1, at position 7. The list size is read before
    // the new key is appended, hence the + 1.
    for (const auto &[top, position] : {std::pair{a1, 7}, {a2, 3}, {a3, 5}})
        components << add(s, "G_SRC_ID",
                          QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC, FK_TOP, "
                                         "KATEGORIA_PRD, PEG_KPR) VALUES (%1, %2, 1, %3, %4, 1, %5)")
                              .arg(QStringLiteral("%1"), f.source, QString::number(components.size() + 1), top,
                                   QString::number(position)));
    // The link is set by a later update because the second component points at the third, whose
    // key does not exist yet when the second is inserted. It reads as "2>3" in copied().
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET UZUPELNIJ_AUTOMATYCZNIE = 1, "
                                     "FK_SRC_UZUPELNIJ = %1 WHERE ID = %2")
                          .arg(components[2], components[1])));
    const QString matrix =
        add(s, "G_MDF_ID", QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD, ZMIENNA) VALUES (%1, 'MK', 'Z')"));
    f.matrixSymbol = add(s, "G_MPZ_ID",
                         QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (ID, FK_MPZ_MDF, MPZ_PRZEDZIAL) VALUES (%1, ")
                             + matrix + QStringLiteral(", 'S')"));
    // The usage row hangs on the first component, the one with quantity 1. copied() looks for 2.5
    // on exactly that component, so usage data attached to the wrong one would count as 0.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO MACIERZE_DANE (FK_MDN_MPZ, FK_MDN_SRC, MDN_ZUZYCIE_ILOSC, ZMIENNA) "
                                     "VALUES (%1, %2, 2.5, 'Z')")
                          .arg(f.matrixSymbol, components[0])));
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ODPADY (ID, FK_ODP_RCP, FK_ODP_PRD, ILOSC) VALUES "
                                     "(NEXT VALUE FOR G_ODP_ID, %1, 1, 0.5)")
                          .arg(f.source)));
    int minutes = 0;
    // The stages get 1, 2 and 3 minutes, so a norm can be followed to its new stage: the 2 minutes
    // of A2 must turn up on B1, read as "B1:2:5", where 5 is the tolerance.
    for (const QString &top : {a1, a2, a3})
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE NORMY_CZASOWE SET MINUTA = %1, TOLERANCJA = 5 WHERE FK_RCP = %2 AND "
                                         "FK_TOP = %3")
                              .arg(QString::number(++minutes), f.source, top)));
    return f;
}

// What a copy holds: its header, its components "quantity@stage", the completing link, usage data,
// waste and norms "stage:minutes".
QString copied(DictionarySession &s, const QString &rcp)
{
    // Sections are parted by a bar: code, product, technology, the flags NOWY, DOMYSLNA and
    // SYSTEMOWY, quantity, numbering, components, links, usage rows, waste rows, norms. Joining
    // with NULL gives NULL, so the COALESCE calls keep a missing product or stage from wiping out
    // the whole text; they show as "-". The completing link is joined only to a component of the
    // same recipe, so a copy still pointing at the source's component leaves that section empty.
    return s.value(
        QStringLiteral(
            "SELECT R.KOD || '|' || COALESCE(R.FK_PRD, '-') || '|' || R.FK_TPR || '|' || R.NOWY || R.DOMYSLNA || "
            "R.SYSTEMOWY || '|' || CAST(R.ILOSC_PRODUKTU AS INTEGER) || '|' || R.NSR_FORMAT || R.NSR_NUMER_POCZATKOWY "
            "|| '|' || (SELECT LIST(X, ' ') FROM (SELECT CAST(S.ILOSC AS INTEGER) || '@' || COALESCE(T.KOD, '-') || "
            "'/' || S.PEG_KPR AS X FROM SKLADNIKI_RECEPTURY S LEFT JOIN TECHNOLOGIE_OPERACJE T ON T.ID = S.FK_TOP "
            "WHERE S.FK_RCP = R.ID ORDER BY S.ID)) "
            "|| '|' || (SELECT COALESCE(LIST(CAST(S.ILOSC AS INTEGER) || '>' || CAST(U.ILOSC AS INTEGER)), '') "
            "FROM SKLADNIKI_RECEPTURY S JOIN SKLADNIKI_RECEPTURY U ON U.ID = S.FK_SRC_UZUPELNIJ AND U.FK_RCP = R.ID "
            "WHERE S.FK_RCP = R.ID) "
            "|| '|' || (SELECT COUNT(*) FROM MACIERZE_DANE D JOIN SKLADNIKI_RECEPTURY S ON S.ID = D.FK_MDN_SRC "
            "WHERE S.FK_RCP = R.ID AND S.ILOSC = 1 AND D.MDN_ZUZYCIE_ILOSC = 2.5) "
            "|| '|' || (SELECT COUNT(*) FROM ODPADY O WHERE O.FK_ODP_RCP = R.ID AND O.ILOSC = 0.5) "
            "|| '|' || (SELECT LIST(X, ' ') FROM (SELECT T.KOD || ':' || N.MINUTA || ':' || "
            "CAST(N.TOLERANCJA AS INTEGER) AS X FROM NORMY_CZASOWE N JOIN TECHNOLOGIE_OPERACJE T ON T.ID = N.FK_TOP "
            "WHERE N.FK_RCP = R.ID ORDER BY T.KOLEJNOSC)) "
            "FROM RECEPTURY R WHERE R.ID = %1")
            .arg(rcp));
}

TEST_F(Recipes, ARecipeCopyMapsItsStagesOntoTheTargetTechnology)
{
    DictionarySession s;
    const CopyFixture f = copyFixture(s);
    const QString other = sysdict::product(s, QStringLiteral("RCP-INNY"));
    struct Case
    {
        const char *name;
        QString product, technology, nowy;
        QString expected;
    };
    // The flag group shows what a copy does not inherit: the source is "010", but its copies are
    // "100" or "000", NOWY coming from the parameter and DOMYSLNA falling to 0. In the second and
    // third case component 3 reads "3@-/5", keeping its position and its link while the stage is
    // lost. The text "_@NULL" passes a missing value.
    const Case cases[] = {
        {"same technology, another product", other, f.a, QStringLiteral("1"),
         QStringLiteral("R-ZR|%1|%2|100|4|NS#7|1@A1/7 2@A2/3 3@A3/5|2>3|1|1|A1:1:5 A2:2:5 A3:3:5").arg(other, f.a)},
        // B runs O2 then O1: the components and norms follow the operation; O3's component loses
        // its stage and its norm has no stage to go to.
        {"another technology, no product", QStringLiteral("_@NULL"), f.b, QStringLiteral("0"),
         QStringLiteral("R-ZR|-|%1|000|4|NS#7|1@B2/7 2@B1/3 3@-/5|2>3|1|1|B1:2:5 B2:1:5").arg(f.b)},
        {"product 0 counts as none", QStringLiteral("0"), f.b, QStringLiteral("1"),
         QStringLiteral("R-ZR|-|%1|100|4|NS#7|1@B2/7 2@B1/3 3@-/5|2>3|1|1|B1:2:5 B2:1:5").arg(f.b)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvynRecord out;
        // The answer is read from PO_WYNIK, which holds the key of the new recipe on success and a
        // negative code on refusal.
        sysdict::run(s, "P_RCP_KLONUJ",
                     {{QStringLiteral("PI_RCP_ID"), f.source},
                      {QStringLiteral("PI_PRD_ID"), c.product},
                      {QStringLiteral("PI_UZT_ID"), proddict::UserId},
                      {QStringLiteral("PI_NOWY"), c.nowy},
                      {QStringLiteral("PI_TPR_ID"), c.technology}},
                     &out);
        const QString copy = out[QStringLiteral("PO_WYNIK")];
        // This catches both failures at once: a refusal code is negative, and a text that is no
        // number converts to 0. A new recipe draws a later key from the generator than its source.
        // The test stops here if it fails, as the checks below need a real copy.
        ASSERT_GT(copy.toInt(), f.source.toInt());
        EXPECT_EQ(copied(s, copy), c.expected);
        EXPECT_EQ(s.value(QStringLiteral("SELECT UZT_ID FROM RECEPTURY WHERE ID = ") + copy), proddict::UserId);
    }
    // The source is as it was: still its product's default, its own components and norms.
    EXPECT_EQ(
        copied(s, f.source),
        QStringLiteral("R-ZR|%1|%2|010|4|NS#7|1@A1/7 2@A2/3 3@A3/5|2>3|1|1|A1:1:5 A2:2:5 A3:3:5").arg(f.product, f.a));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(Recipes, ARecipeCopyRefusesWhatIsMissingAndWritesNothing)
{
    DictionarySession s;
    const CopyFixture f = copyFixture(s);
    // Recipes, components and norms are counted in one text, so a copy given up halfway would show
    // in any of the three numbers.
    const QString before =
        s.value(QStringLiteral("SELECT COUNT(*) || '/' || (SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY) "
                               "|| '/' || (SELECT COUNT(*) FROM NORMY_CZASOWE) FROM RECEPTURY"));
    struct Case
    {
        const char *name;
        QString source, product, technology;
        const char *result;
    };
    // Each case spoils one argument and leaves the others valid, so the code can only come from
    // that argument. A technology that is not given is refused like a missing one, unlike a
    // product, which a copy may do without.
    const Case cases[] = {
        {"source missing", QStringLiteral("999999"), f.product, f.a, "-2111"},
        {"technology missing", f.source, f.product, QStringLiteral("999999"), "-2112"},
        {"technology not given", f.source, f.product, QStringLiteral("_@NULL"), "-2112"},
        {"product missing", f.source, QStringLiteral("999999"), f.a, "-2113"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvynRecord out;
        sysdict::run(s, "P_RCP_KLONUJ",
                     {{QStringLiteral("PI_RCP_ID"), c.source},
                      {QStringLiteral("PI_PRD_ID"), c.product},
                      {QStringLiteral("PI_UZT_ID"), proddict::UserId},
                      {QStringLiteral("PI_NOWY"), QStringLiteral("1")},
                      {QStringLiteral("PI_TPR_ID"), c.technology}},
                     &out);
        EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QLatin1String(c.result));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || '/' || (SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY) || '/' || "
                                     "(SELECT COUNT(*) FROM NORMY_CZASOWE) FROM RECEPTURY")),
              before);
}

TEST_F(Recipes, AClonedProductGetsItsRecipesWhole)
{
    DictionarySession s;
    const CopyFixture f = copyFixture(s);
    const QString clone = sysdict::product(s, QStringLiteral("RCP-KLON"));
    TvynRecord out;
    // Only the recipes are asked for; units, prices and locations are switched off with 0.
    sysdict::run(s, "P_PRD_KLONUJ",
                 {{QStringLiteral("PI_ID_PRD"), f.product},
                  {QStringLiteral("PI_ID_PRD_KLON"), clone},
                  {QStringLiteral("PI_RECEPTURY"), QStringLiteral("1")},
                  {QStringLiteral("PI_JM"), QStringLiteral("0")},
                  {QStringLiteral("PI_CENY"), QStringLiteral("0")},
                  {QStringLiteral("PI_LOKALIZACJE"), QStringLiteral("0")},
                  {QStringLiteral("PI_UZT_ID"), proddict::UserId}},
                 &out);
    EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QStringLiteral("1"));
    // LIST returns a bare key for one recipe but a comma-separated text for two, which the query
    // in copied() could not use as a key. The comparison below therefore also requires that there
    // is exactly one copy.
    const QString copy = s.value(QStringLiteral("SELECT LIST(ID) FROM RECEPTURY WHERE FK_PRD = ") + clone);
    ASSERT_FALSE(copy.isEmpty());
    // New (NOWY 1) and, as its source, the clone's default recipe.
    EXPECT_EQ(
        copied(s, copy),
        QStringLiteral("R-ZR|%1|%2|110|4|NS#7|1@A1/7 2@A2/3 3@A3/5|2>3|1|1|A1:1:5 A2:2:5 A3:3:5").arg(clone, f.a));
    // The default flag is kept per product: the clone's recipe becoming default must not take the
    // flag from the original product's recipe.
    EXPECT_EQ(s.value(QStringLiteral("SELECT DOMYSLNA FROM RECEPTURY WHERE ID = ") + f.source), QStringLiteral("1"));
}

// ---- group positions, usage tables, variant descriptions ----

QString component(DictionarySession &s, const QString &rcp, int group, int position = 0)
{
    // A group of 1 makes the component a raw material group, 0 a raw material. Position 0 asks for
    // none in particular and leaves the choice to the database.
    return add(s, "G_SRC_ID",
               QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, KATEGORIA_PRD, PEG_KPR, ILOSC, OPIS) "
                              "VALUES (%1, %2, %3, %4, 1, 'cel %1')")
                   .arg(QStringLiteral("%1"), rcp, QString::number(group), QString::number(position)));
}

QString positions(DictionarySession &s, const QString &rcp)
{
    // The list follows the order in which components were created, not the positions, so each
    // place in it stays with the same component through the whole test.
    return s.value(QStringLiteral("SELECT LIST(PEG_KPR, ' ') FROM (SELECT PEG_KPR FROM SKLADNIKI_RECEPTURY "
                                  "WHERE FK_RCP = %1 ORDER BY ID)")
                       .arg(rcp));
}

TEST_F(Recipes, GroupComponentsTakeTheLowestFreePositionUpToTen)
{
    DictionarySession s;
    const QString rcp = recipe(s, technology(s, "T-PEG"));
    QStringList groups;
    for (int i = 0; i < 3; ++i)
        groups << component(s, rcp, 1);
    const QString material = component(s, rcp, 0, 5);   // a raw material holds none, whatever it is given
    EXPECT_EQ(positions(s, rcp), QStringLiteral("1 2 3 0"));
    // A freed position is taken again; a free one asked for is kept, a held one is not.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM SKLADNIKI_RECEPTURY WHERE ID = ") + groups[1]));
    component(s, rcp, 1);
    component(s, rcp, 1, 9);
    component(s, rcp, 1, 9);
    // After the deletion 1 and 3 are held. The first new group fills the gap at 2, the second gets
    // the 9 it asks for, and the third, asking for 9 again, falls back to the lowest free one, 4.
    // The 0 in the middle is the raw material.
    EXPECT_EQ(positions(s, rcp), QStringLiteral("1 3 0 2 9 4"));
    // A saved group keeps its position; a raw material made a group takes a free one, and back 0.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET OPIS = 'inny' WHERE ID = ") + groups[2]));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET KATEGORIA_PRD = 1 WHERE ID = ") + material));
    // With 1, 2, 3, 4 and 9 held, the lowest free position for the material turned group is 5;
    // turned back, it gives 5 up.
    EXPECT_EQ(positions(s, rcp), QStringLiteral("1 3 5 2 9 4"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET KATEGORIA_PRD = 0 WHERE ID = ") + material));
    EXPECT_EQ(positions(s, rcp), QStringLiteral("1 3 0 2 9 4"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
    // Ten groups fill the variants' columns: the eleventh is refused in Polish, nothing written.
    for (int i = 0; i < 5; ++i)
        component(s, rcp, 1);
    // The five new groups take 5 to 8 and then 10, stepping over the 9 already held.
    EXPECT_EQ(positions(s, rcp), QStringLiteral("1 3 0 2 9 4 5 6 7 8 10"));
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, KATEGORIA_PRD, ILOSC) "
                                      "VALUES (NEXT VALUE FOR G_SRC_ID, %1, 1, 1)")
                           .arg(rcp)));
    // The text looked for starts with the exception's name and a line break, so it tells this rule
    // from other refusals of the same insert.
    EXPECT_TRUE(s.lastRefusal().contains(
        QStringLiteral("E_SRC_GRUPY\n-Receptura nie może mieć więcej niż 10 składników będących grupą surowców.")))
        << s.lastRefusal().toStdString();
    s.clearRefusals();
    // Eleven rows are ten groups and the raw material, which does not count towards the limit.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = ") + rcp),
              QStringLiteral("11"));
    // Another recipe counts its own groups.
    const QString other = recipe(s, technology(s, "T-PEG2"));
    component(s, other, 1);
    EXPECT_EQ(positions(s, other), QStringLiteral("1"));
}

TEST_F(Recipes, AUsageTableWithoutVariableStoresTheEmptyText)
{
    DictionarySession s;
    const QString global =
        add(s, "G_MDF_ID", QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD) VALUES (%1, 'MG')"));
    const QString bound = add(
        s, "G_MDF_ID", QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD, ZMIENNA) VALUES (%1, 'MZ', 'ZM1')"));
    // A comparison with = never matches NULL, so finding the row proves that the omitted variable
    // was stored as a value.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM MACIERZE_DEFINICJE WHERE ZMIENNA = '' AND ID = ") + global),
              QStringLiteral("1"));
    // Clearing the variable later must be accepted and turned into a value too, not refused; the
    // count below covers the whole table, so no definition may be left with NULL.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE MACIERZE_DEFINICJE SET ZMIENNA = NULL WHERE ID = ") + bound));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM MACIERZE_DEFINICJE WHERE ZMIENNA IS NULL")),
              QStringLiteral("0"));
}

// A usage table with its symbols; its key.
QString usageTable(DictionarySession &s, const char *code, int symbols)
{
    // The symbols are named S1, S2 and so on. With symbols at 0 the loop adds none, which gives
    // the table the generator has to refuse.
    const QString mdf = add(s, "G_MDF_ID",
                            QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD) VALUES (%1, '%2')")
                                .arg(QStringLiteral("%1"), QLatin1String(code)));
    for (int i = 1; i <= symbols; ++i)
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (FK_MPZ_MDF, MPZ_PRZEDZIAL) VALUES (%1, 'S%2')")
                      .arg(mdf, QString::number(i))));
    return mdf;
}

TEST_F(Recipes, UsageDataAreGeneratedOncePerSymbol)
{
    DictionarySession s;
    const QString rcp = recipe(s, technology(s, "T-MDN"));
    const QString src = component(s, rcp, 0), src2 = component(s, rcp, 0);
    const QString mdf = usageTable(s, "M3", 3), other = usageTable(s, "M-INNA", 1), empty = usageTable(s, "M0", 0);
    // Returns the procedure's answer: the number of rows the component now holds for the variable,
    // or a negative code.
    const auto generate = [&](const QString &variable, const QString &component, const QString &table) {
        return sysdict::run(s, "P_MDN_GENERUJ",
                            {{QStringLiteral("PI_ZMIENNA"), variable},
                             {QStringLiteral("PI_SRC_ID"), component},
                             {QStringLiteral("PI_MDF_ID"), table}});
    };
    // Reads as rows, sum of the usage figures, and filled formulas. COUNT of a column skips NULL,
    // so "3:0:0" means three rows with zero usage and no formula.
    const auto rows = [&](const QString &component) {
        return s.value(
            QStringLiteral(
                "SELECT COUNT(*) || ':' || CAST(COALESCE(SUM(MDN_ZUZYCIE_ILOSC + MDN_ZUZYCIE_RODZAJ), 0) AS INTEGER) "
                "|| ':' || COUNT(MDN_WZOR) FROM MACIERZE_DANE WHERE FK_MDN_SRC = ")
            + component);
    };
    EXPECT_EQ(generate(QStringLiteral("ZM1"), src, mdf), QStringLiteral("3"));
    EXPECT_EQ(rows(src), QStringLiteral("3:0:0"));
    // A repeated run answers 3 again because it counts the rows held, not those added. After a
    // fourth symbol it answers 4 though just one row is new, and the check for four different
    // symbols shows that the first three were not doubled.
    EXPECT_EQ(generate(QStringLiteral("ZM1"), src, mdf), QStringLiteral("3"));
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (FK_MPZ_MDF, MPZ_PRZEDZIAL) VALUES (%1, 'S4')").arg(mdf)));
    EXPECT_EQ(generate(QStringLiteral("ZM1"), src, mdf), QStringLiteral("4"));
    // Each row its own key from the generator, one per symbol.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(DISTINCT ID) || '/' || COUNT(DISTINCT FK_MDN_MPZ) FROM MACIERZE_DANE "
                               "WHERE FK_MDN_SRC = ")
                + src),
        QStringLiteral("4/4"));
    // Another variable of the same component, and another component, are counted apart.
    EXPECT_EQ(generate(QStringLiteral("ZM2"), src, other), QStringLiteral("1"));
    // The second component gets 4 rows at once, since the table has four symbols by now.
    EXPECT_EQ(generate(QStringLiteral("ZM1"), src2, mdf), QStringLiteral("4"));

    const QString before = s.value(QStringLiteral("SELECT COUNT(*) FROM MACIERZE_DANE"));
    struct Case
    {
        const char *name;
        QString variable, component, table;
        const char *result;
    };
    // ZM3 has no data yet, so those cases cannot trip over the last rule. That rule needs ZM1,
    // whose rows for this component already belong to table M3, while the call names M-INNA. A
    // variable of one space is treated like a missing one.
    const Case cases[] = {
        {"empty variable", QStringLiteral(" "), src, mdf, "-2121"},
        {"no variable", QStringLiteral("_@NULL"), src, mdf, "-2121"},
        {"component missing", QStringLiteral("ZM3"), QStringLiteral("999999"), mdf, "-2122"},
        {"table missing", QStringLiteral("ZM3"), src, QStringLiteral("999999"), "-2123"},
        {"table without symbols", QStringLiteral("ZM3"), src, empty, "-2124"},
        {"the variable's data in another table", QStringLiteral("ZM1"), src, other, "-2125"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generate(c.variable, c.component, c.table), QLatin1String(c.result));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM MACIERZE_DANE")), before);
}

TEST_F(Recipes, VariantDescriptionsFollowTheConfiguration)
{
    DictionarySession s;
    const QString gpr =
        add(s, "G_GPR_ID", QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, 'G-OPIS')"));
    const QString otherGroup =
        add(s, "G_GPR_ID", QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, 'G-INNA')"));
    // The description "stary" is a marker: where it survives, the procedure did not write.
    const auto product = [&](const char *code, const QString &group) {
        return add(s, "G_PRD_ID",
                   QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, FK_GPR, OPIS) VALUES (%1, '%2', %3, 'stary')")
                       .arg(QStringLiteral("%1"), QLatin1String(code), group));
    };
    const QString wzor = product("SZABLON-OPIS", gpr), obcy = product("SZABLON-INNY", otherGroup);
    const QString rcp = add(s, "G_RCP_ID",
                            QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD) VALUES (%1, %2, %3, 'R')")
                                .arg(QStringLiteral("%1"), technology(s, "T-OPIS"), wzor));
    // Two groups: the top at position 1 with a purpose, the legs at 2 without.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, KATEGORIA_PRD, ILOSC, OPIS) "
                                     "VALUES (NEXT VALUE FOR G_SRC_ID, %1, 1, 1, 'Blat')")
                          .arg(rcp)));
    // Being the second group, this one lands at position 2 and so answers to KPR2, as the first
    // answers to KPR1. Its missing description is what leaves the legs without a purpose in the
    // texts below.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, KATEGORIA_PRD, ILOSC) "
                                     "VALUES (NEXT VALUE FOR G_SRC_ID, %1, 1, 1)")
                          .arg(rcp)));
    const auto category = [&](const char *symbol, const char *description) {
        // The description goes through fromUtf8 because it holds Polish letters such as in "Dąb",
        // which a Latin-1 reading would garble; the symbols are plain ASCII.
        return add(s, "G_KPR_ID",
                   QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL, OPIS) VALUES (%1, '%2', '%3')")
                       .arg(QStringLiteral("%1"), QLatin1String(symbol), QString::fromUtf8(description)));
    };
    const QString dab = category("DAB", "Dąb"), buk = category("BUK", "Buk"), stal = category("STAL", "Stal");
    const QString first = product("WAR-1", gpr), second = product("WAR-2", gpr), foreign = product("WAR-X", otherGroup);
    const auto variant = [&](const QString &tmpl, const QString &prd, const QString &kpr1, const QString &kpr2,
                             const QString &recipe) {
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO PRODUKTY_EGZEMPLARZE (ID, FK_PRD_SZABLON, FK_PRD_EGZEMPLARZ, KPR1, "
                                 "KPR2, FK_RCP) VALUES (NEXT VALUE FOR G_PEG_ID, %1, %2, %3, %4, %5)")
                      .arg(tmpl, prd, kpr1, kpr2, recipe)));
    };
    variant(wzor, first, dab, stal, rcp);
    // A category of 0 means none at that position, so the text is "BUK" alone with no comma after
    // it.
    variant(wzor, second, buk, QStringLiteral("0"), QStringLiteral("0"));   // the template's recipe
    // This variant has the same categories as the first but belongs to a template of the other
    // group, so its description must stay as it is in every case.
    variant(obcy, foreign, dab, stal, QStringLiteral("0"));
    const auto descriptions = [&] {
        return s.value(
            QStringLiteral("SELECT LIST(OPIS, ' | ') FROM (SELECT OPIS FROM PRODUKTY WHERE ID IN (%1, %2, %3) "
                           "ORDER BY ID)")
                .arg(first, second, foreign));
    };
    struct Case
    {
        int mode, purpose;
        const char *result, *count, *expected;
    };
    // For the first variant mode 1 lists symbols, mode 2 descriptions, and modes 3 and 4 both,
    // which come out alike here. A purpose of 1 puts the group's description in front, as in
    // "Blat: DAB, STAL"; STAL gets no prefix because its group has none. Mode 0 is a success that
    // writes nothing, with a count of 0.
    const Case cases[] = {
        {0, 1, "1", "0", "stary | stary | stary"},
        {1, 0, "1", "2", "DAB, STAL | BUK | stary"},
        {2, 0, "1", "2", "Dąb, Stal | Buk | stary"},
        {3, 0, "1", "2", "DAB Dąb, STAL Stal | BUK Buk | stary"},
        {4, 0, "1", "2", "DAB Dąb, STAL Stal | BUK Buk | stary"},
        {1, 1, "1", "2", "Blat: DAB, STAL | Blat: BUK | stary"},
        {3, 1, "1", "2", "Blat: DAB Dąb, STAL Stal | Blat: BUK Buk | stary"},
    };
    for (const Case &c : cases) {
        // The trace number joins both settings: 31 is mode 3 with purpose 1.
        SCOPED_TRACE(c.mode * 10 + c.purpose);
        // The reset keeps one case from passing on the text of the one before it. Modes 3 and 4
        // expect the same text, so without it a mode 4 that wrote nothing would still match.
        ASSERT_TRUE(
            s.run(QStringLiteral("UPDATE PRODUKTY SET OPIS = 'stary' WHERE ID IN (%1, %2)").arg(first, second)));
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET OPIS_EGZEMPLARZA = %1, "
                                         "OPIS_EGZEMPLARZA_PRZEZNACZENIE = %2")
                              .arg(c.mode)
                              .arg(c.purpose)));
        TvynRecord out;
        EXPECT_EQ(sysdict::run(s, "P_GPR_GENERUJ_OPISY", {{QStringLiteral("PI_GPR_ID"), gpr}}, &out),
                  QLatin1String(c.result));
        EXPECT_EQ(out[QStringLiteral("PO_ILOSC_PRODUKTOW")], QLatin1String(c.count));
        EXPECT_EQ(descriptions(), QString::fromUtf8(c.expected));
    }
    // An unknown group: refused, nothing written.
    TvynRecord out;
    EXPECT_EQ(sysdict::run(s, "P_GPR_GENERUJ_OPISY", {{QStringLiteral("PI_GPR_ID"), QStringLiteral("999999")}}, &out),
              QStringLiteral("-2126"));
    // The text is the one left by the last case, mode 3 with purpose 1, as no reset follows it.
    EXPECT_EQ(descriptions(), QStringLiteral("Blat: DAB Dąb, STAL Stal | Blat: BUK Buk | stary"));
    // The unknown group is reported by the procedure's answer, not by a database error, so the
    // session has recorded no refusal.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

}   // namespace
