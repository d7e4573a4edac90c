// SPDX-License-Identifier: GPL-3.0-or-later
// The product records (products, units, features, groups, substitutes, CN codes and labels):
// where they stand, the order of their field maps, writes through them with the table layer's
// checks on, and their procedures, on the database the program creates.

#include "RecordTestSupport.h"

using namespace vyn::dict;
using namespace sysdict;

// Each identifier is looked up once and the whole kinds string compared, T for a table record and
// V for a view record. MI_PRD must give exactly TV, MI_JM exactly T and MI_JMD exactly V, so a
// record added to or dropped from a slot fails here, and so does a change in the order of the
// letters.
TEST(ProductRecords, SlotsHoldTheirTablesAndViews)
{
    struct Slot
    {
        const char *identifier;
        const char *kinds;
    };
    const Slot slots[] = {
        {"MI_PRD", "TV"},  {"MI_PRD2JM", "TV"}, {"MI_PCC", "TV"},   {"MI_GPR", "TV"},   {"MI_KPR", "TV"},
        {"MI_GPU", "TV"},  {"MI_ZMN", "TV"},    {"MI_KCN", "TV"},   {"MI_ETK", "TV"},   {"MI_PEM", "T"},
        {"MI_PMD", "T"},   {"MI_PPC", "T"},     {"MI_JM", "T"},     {"MI_CJM", "T"},    {"MI_CGR", "T"},
        {"MI_CWR", "T"},   {"MI_RDZ", "T"},     {"MI_REL", "T"},    {"MI_LZM", "T"},    {"MI_JMD", "V"},
        {"MI_PCCWR", "V"}, {"MI_RDZPRD", "V"},  {"MI_RELPRD", "V"}, {"MI_ZMNSTN", "V"}, {"MI_PRDETK", "V"},
    };
    // EXPECT keeps the loop going after a mismatch, and the streamed identifier tells which slot
    // it was.
    for (const Slot &slot : slots)
        EXPECT_EQ(kindsUnder(slot.identifier), QLatin1String(slot.kinds)) << slot.identifier;

    // STREQ compares the characters of the two C strings; EXPECT_EQ on them would compare
    // pointers. These two tables have different keys, KOD and ID, so code that takes ID for
    // granted does not fit PRODUKTY_ETARVO.
    EXPECT_STREQ(record("PRODUKTY_ETARVO").key, "KOD");
    EXPECT_STREQ(record("PRODUKTY").key, "ID");
}

// Code that walks a field map meets the columns in this order, whatever their order in the table.
// The lists are compared with their order and length, so a new column must be put in at its sorted
// place here.
TEST(ProductRecords, FieldMapsWalkInNameOrder)
{
    EXPECT_EQ(keysOf("PRODUKTY_ETARVO"), QStringList({"AKTYWNY", "CECHA", "KOD", "NAZWA"}));
    EXPECT_EQ(keysOf("JM"), QStringList({"ID", "KOD", "OPIS", "SYMBOL", "SYSTEMOWY", "UZT_ID"}));
    // This view has names that begin alike: the shorter one comes first, so PCC_MODYFIKATOR stands
    // before PCC_MODYFIKATOR_TXT, and PCC_MODYFIKATOR_WARTOSC before PCC_MODYFIKATOR_WARTOSC_TXT.
    EXPECT_EQ(
        keysOf("V_PRODUKTY_CECHY"),
        QStringList({"CWR_OPIS", "CWR_WARTOSC", "FK_CWR", "FK_PRD_BAZOWY", "ID", "PCC_MODYFIKATOR",
                     "PCC_MODYFIKATOR_TXT", "PCC_MODYFIKATOR_WARTOSC", "PCC_MODYFIKATOR_WARTOSC_TXT", "PRD_KOD",
                     "PRD_KOD_KRESKOWY", "PRD_KOD_U_DOSTAWCY", "PRD_NAZWA", "PRD_NAZWA_FISKALNA", "PRD_WAGA_JM"}));
}

// Each case is one insert through the table layer. A positive result means accepted, -102 that a
// required value is missing and -103 that a value which must be unique is already in use. For a
// refusal the column reported must also be the right one. The cases share one session and run in
// order, so a later case can meet the rows of an earlier one.
TEST(ProductWrites, RequiredAndUniqueChecksOfTheTableRecords)
{
    DictionarySession s;
    // This product has two uses: packages and modules point to it through FK_PRD, and its code is
    // the one the second product case repeats.
    const QString owner = product(s, QStringLiteral("WLASCICIEL"));
    const QString group = key(s, "G_CGR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Kolor')").arg(group)));

    // Every column a product requires, so that only the case's change decides.
    TvynRecord full;
    // The required columns are read from the record's own description, so a column that becomes
    // required later is filled without a change here. Text gets X and other types get 1.
    for (const Column &c : record("PRODUKTY").columns)
        if (c.required)
            full[QLatin1String(c.name)] = c.type == tText ? QStringLiteral("X") : QStringLiteral("1");
    // These three keys must not stay at the 1 the loop may have given them. A base product of 0 is
    // turned into the product's own key by the database, which BaseProductsHoldTheirOwnKey checks.
    full[QStringLiteral("FK_GCNAS")] = full[QStringLiteral("FK_GCNPR")] = full[QStringLiteral("FK_PRD_BAZOWY")] =
        QStringLiteral("0");

    struct Case
    {
        const char *name;
        const char *table;
        const char *generator;
        // The columns without ID; the loop adds a generated key just before the insert.
        TvynRecord values;
        int expected;        // > 0: accepted
        const char *field;   // the refused column, by its caption
    };
    // Works on a copy of the full record, so that the code set for one case does not leak into the
    // next.
    const auto productWith = [&](const QString &code) {
        TvynRecord r = full;
        r[QStringLiteral("KOD")] = code;
        return r;
    };
    // The order matters for the pairs: the second time unit H and the second RED meet a row
    // already inserted, and both must be accepted. So must a product with a code in use, while the
    // codes of the built-in unit and product group are refused with -103. The text _@NULL stands
    // for a null: in FK_GPU it means no parent and is accepted, in TYP it counts as missing and
    // gives -102.
    const Case cases[] = {
        {"product without a code", "PRODUKTY", "G_PRD_ID", productWith(QString()), -102, "KOD"},
        {"product with a code in use", "PRODUKTY", "G_PRD_ID", productWith(QStringLiteral("WLASCICIEL")), 1, ""},
        {"package without a code",
         "PRODUKTY_PACZKI",
         "G_PPC_ID",
         {{"FK_PRD", owner}, {"LP", "1"}, {"KOD", ""}, {"UZT_ID", "0"}},
         -102,
         "Kod paczki"},
        {"module without a symbol",
         "PRODUKTY_MODULY",
         "G_PMD_ID",
         {{"FK_PRD", owner}, {"SYMBOL", ""}, {"KOD", "M1"}, {"UZT_ID", "0"}},
         -102,
         "Symbol"},
        {"unit with the built-in unit's code",
         "JM",
         "G_JM_ID",
         {{"KOD", "SZTUKA"}, {"SYMBOL", "st"}, {"SYSTEMOWY", "0"}, {"UZT_ID", "0"}},
         -103,
         "Kod"},
        {"unit without a description",
         "JM",
         "G_JM_ID",
         {{"KOD", "LITR"}, {"SYMBOL", "l"}, {"SYSTEMOWY", "0"}, {"UZT_ID", "0"}},
         1,
         ""},
        {"time unit with a code in use",
         "CZAS_JM",
         "G_CJM_ID",
         {{"KOD", "H"},
          {"PRZELICZNIK_LICZNIK", "1"},
          {"PRZELICZNIK_MIANOWNIK", "1"},
          {"BAZOWA", "0"},
          {"MIEJSC_PO_PRZECINKU", "0"},
          {"SKROT", "h"},
          {"DOMYSLNA", "0"}},
         1,
         ""},
        {"time unit with that code again",
         "CZAS_JM",
         "G_CJM_ID",
         {{"KOD", "H"},
          {"PRZELICZNIK_LICZNIK", "1"},
          {"PRZELICZNIK_MIANOWNIK", "1"},
          {"BAZOWA", "0"},
          {"MIEJSC_PO_PRZECINKU", "0"},
          {"SKROT", "godz."},
          {"DOMYSLNA", "0"}},
         1,
         ""},
        {"time unit without an abbreviation",
         "CZAS_JM",
         "G_CJM_ID",
         {{"KOD", "MIN"},
          {"PRZELICZNIK_LICZNIK", "1"},
          {"PRZELICZNIK_MIANOWNIK", "60"},
          {"BAZOWA", "0"},
          {"MIEJSC_PO_PRZECINKU", "0"},
          {"SKROT", ""},
          {"DOMYSLNA", "0"}},
         -102,
         "Skrót"},
        {"feature value without a code",
         "CECHY_WARTOSCI",
         "G_CWR_ID",
         {{"FK_CGR", group}, {"WARTOSC", ""}, {"UZT_ID", "0"}},
         -102,
         "Kod cechy"},
        {"feature value",
         "CECHY_WARTOSCI",
         "G_CWR_ID",
         {{"FK_CGR", group}, {"WARTOSC", "RED"}, {"UZT_ID", "0"}},
         1,
         ""},
        {"the same value in the same group",
         "CECHY_WARTOSCI",
         "G_CWR_ID",
         {{"FK_CGR", group}, {"WARTOSC", "RED"}, {"UZT_ID", "0"}},
         1,
         ""},
        {"feature group without a name", "CECHY_GRUPY", "G_CGR_ID", {{"UZT_ID", "0"}}, 1, ""},
        {"product group with the built-in code",
         "GRUPA_PRODUKTOWA",
         "G_GPR_ID",
         {{"KOD", "ND"},
          {"SYSTEMOWY", "0"},
          {"PELNA_PRODUKCJA", "0"},
          {"NIEAKTYWNY", "0"},
          {"UZT_ID", "0"},
          {"PRODUKT_DEFINIOWALNY", "0"},
          {"RODZINY", "0"},
          {"KOMPLETY", "0"},
          {"NOWY", "0"},
          {"GRUPY_CENOWE", "0"},
          {"PRODUKT", "0"},
          {"RODZAJ_PRODUKCJI", "0"},
          {"GPR_DOMYSLNY", "0"},
          {"ZGODNOSC_PARTII", "0"}},
         -103,
         "Kod"},
        {"user group with the built-in code and no parent",
         "GRUPY_PRODUKTOW_UZYTKOWNIKA",
         "G_GPU_ID",
         {{"KOD", "DOMYŚLNA"}, {"SYSTEMOWY", "0"}, {"UZT_ID", "0"}, {"TYP", "0"}, {"FK_GPU", "_@NULL"}},
         1,
         ""},
        {"user group without a type",
         "GRUPY_PRODUKTOW_UZYTKOWNIKA",
         "G_GPU_ID",
         {{"KOD", "G2"}, {"SYSTEMOWY", "0"}, {"UZT_ID", "0"}, {"TYP", "_@NULL"}},
         -102,
         "Typ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case is const and has no ID, so the key goes into a copy.
        TvynRecord values = c.values;
        values[QStringLiteral("ID")] = key(s, c.generator);
        QString field;
        // On a refusal the column's name comes back in field, which the checks below use; it is
        // also printed when an insert expected to pass is refused.
        const int result = insert(s, c.table, values, &field);
        // For an accepted row only the sign is checked, so the 1 in the table of cases is not an
        // exact expectation.
        if (c.expected > 0) {
            EXPECT_GT(result, 0) << field.toStdString();
        } else {
            EXPECT_EQ(result, c.expected);
            // The column name is turned into its caption before comparing: a package refused for
            // KOD must report Kod paczki. The expected text is read as UTF-8 because of captions
            // such as Skrót, where Latin-1 would make two characters of the ó.
            EXPECT_EQ(s.table(QLatin1String(c.table)).getDescription(field), QString::fromUtf8(c.field))
                << field.toStdString();
        }
    }
    // Two rows: the owner made at the start and the case with the same code. It shows that the
    // accepted duplicate was really stored and that the refused product left nothing under this
    // code.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE KOD = 'WLASCICIEL'")), QStringLiteral("2"));
}

// P_PPC_ZMIEN_LP moves a package by a number of places and renumbers its neighbours. After each
// move both the order of the codes and the numbers themselves are read back, since a right order
// could still hide a gap or a duplicate in LP.
TEST(ProductProcedures, PackagesMoveWithinTheirProductsNumbering)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("SZAFA"));
    const QString other = product(s, QStringLiteral("REGAL"));
    QStringList packages;
    for (const char *code : {"A", "B", "C"}) {
        packages << key(s, "G_PPC_ID");
        // The key is appended before the insert, so packages.size() is already the package's own
        // number: A gets 1, B gets 2 and C gets 3.
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRODUKTY_PACZKI (ID, FK_PRD, LP, KOD) VALUES (%1, %2, %3, '%4')")
                              .arg(packages.last(), prd)
                              .arg(packages.size())
                              .arg(QLatin1String(code))));
    }
    // A package of another product with the same LP. A renumbering that forgot to filter by
    // product would change it, and the check after the loop would show that.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRODUKTY_PACZKI (ID, FK_PRD, LP, KOD) VALUES (%1, %2, 1, 'X')")
                          .arg(key(s, "G_PPC_ID"), other)));
    // The inner SELECT sorts and LIST joins the codes without a separator, so the state is one
    // word such as BCA. The query runs anew on each call.
    const auto order = [&] {
        return s.value(QStringLiteral("SELECT LIST(KOD, '') FROM (SELECT KOD FROM PRODUKTY_PACZKI WHERE FK_PRD = %1 "
                                      "ORDER BY LP)")
                           .arg(prd));
    };

    struct Case
    {
        const char *package;   // A, B or C
        const char *delta;
        // What the procedure returns; 1 also when the package was already at the end and nothing
        // moved.
        const char *result;
        // The order of the codes after this move, which is also the starting point of the next
        // case.
        const char *order;
    };
    // The moves add up. From ABC, moving A down twice gives BAC and then BCA, and a third time
    // leaves BCA. There C has number 2, so -5 would lead to -3 and is held at 1, which gives CBA.
    // A delta of 0 is accepted and changes nothing. Inserting or reordering a case changes the
    // expected order of those after it.
    const Case cases[] = {
        {"A", "-1", "1", "ABC"},                                                   // the first cannot move up
        {"A", "1", "1", "BAC"},  {"A", "1", "1", "BCA"}, {"A", "1", "1", "BCA"},   // the last cannot move down
        {"C", "-5", "1", "CBA"},                                                   // past the top stops at 1
        {"B", "0", "1", "CBA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.package) + " by " + c.delta);
        // The letter becomes an index into the keys: C minus A is 2, the third package. A letter
        // outside A to C would read past the list.
        const QString id = packages[c.package[0] - 'A'];
        EXPECT_EQ(run(s, "P_PPC_ZMIEN_LP", {{"PI_PPC_ID", id}, {"PI_DELTA", c.delta}}), QLatin1String(c.result));
        EXPECT_EQ(order(), QLatin1String(c.order));
        // The numbers must stay 1, 2, 3 after each move, including those that had nowhere to go.
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(LP, ',') FROM (SELECT LP FROM PRODUKTY_PACZKI WHERE FK_PRD = %1 "
                                         "ORDER BY LP)")
                              .arg(prd)),
                  QStringLiteral("1,2,3"));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT LP FROM PRODUKTY_PACZKI WHERE FK_PRD = %1").arg(other)),
              QStringLiteral("1"));
    // An unknown package is reported with a code of its own, unlike a move that is merely stopped
    // at an end, which returns 1.
    EXPECT_EQ(run(s, "P_PPC_ZMIEN_LP", {{"PI_PPC_ID", "999999"}, {"PI_DELTA", "-1"}}), QStringLiteral("-1233"));
}

// Follows one feature group through its life: it is cloned, a base product gets variants from its
// values, and plain products are attached to that base and detached. The parts build on each
// other, so the variants made in the middle decide which values are free or taken in the cases at
// the end.
TEST(ProductProcedures, FeatureGroupsCloneAndProductsAttachAndDetach)
{
    DictionarySession s;
    const QString group = key(s, "G_CGR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Kolor')").arg(group)));
    QStringList values;
    // RED gets its key before BLUE. The lists below are sorted by the value's key, so they must
    // come out as RED,BLUE and not in alphabetical order. The description repeats the value,
    // because %3 is used twice.
    for (const char *v : {"RED", "BLUE"}) {
        values << key(s, "G_CWR_ID");
        ASSERT_TRUE(
            s.run(QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC, OPIS) VALUES (%1, %2, '%3', '%3')")
                      .arg(values.last(), group, QLatin1String(v))));
    }

    // A clone: a new group with the same values.
    TvynRecord out;
    EXPECT_EQ(run(s, "P_CGR_KLONUJ", {{"PI_ID_CGR", group}, {"PI_UZT_ID", "3"}}, &out), QStringLiteral("1"));
    const QString clone = out[QStringLiteral("PO_CGR_ID")];
    // A greater key shows that a new group was made and that the source was not handed back. An
    // empty output would read as 0 and fail as well.
    EXPECT_GT(clone.toInt(), group.toInt());
    EXPECT_EQ(s.value(QStringLiteral("SELECT NAZWA FROM CECHY_GRUPY WHERE ID = %1").arg(clone)),
              QStringLiteral("Kolor (kopia)"));
    // The filter on UZT_ID also checks that the copied values carry the user passed to the
    // procedure, 3; values copied with another user would be missing from the list.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(WARTOSC, ',') FROM (SELECT WARTOSC FROM CECHY_WARTOSCI "
                                     "WHERE FK_CGR = %1 AND UZT_ID = 3 ORDER BY ID)")
                          .arg(clone)),
              QStringLiteral("RED,BLUE"));
    // A group that does not exist is reported and not cloned as an empty one.
    EXPECT_EQ(run(s, "P_CGR_KLONUJ", {{"PI_ID_CGR", "999999"}, {"PI_UZT_ID", "3"}}), QStringLiteral("-1425"));

    // A base product of the group gets a variant per value, then one for a new value.
    const QString base = product(s, QStringLiteral("KOSZULA"), QStringLiteral(", NAZWA, FK_CGR"),
                                 QStringLiteral(", 'Koszula', ") + group);
    // One text for the variants of the base, each as code, name, level and value. Sorting by the
    // value's key keeps a variant for a later value at the end, which the check with endsWith
    // relies on.
    const auto variants = [&] {
        return s.value(
            QStringLiteral("SELECT LIST(R, ';') FROM (SELECT P.KOD || '|' || P.NAZWA || '|' || P.POZIOM_CECHY || '|' "
                           "|| V.CWR_WARTOSC AS R FROM V_PRODUKTY_CECHY V JOIN PRODUKTY P ON P.ID = V.ID "
                           "WHERE V.FK_PRD_BAZOWY = %1 ORDER BY V.FK_CWR)")
                .arg(base));
    };
    // The view gives the values of the product's group that have no variant yet: both at first,
    // none once the variants exist, and GREEN after it joins the group.
    const auto offered = [&] {
        return s.value(QStringLiteral("SELECT LIST(WARTOSC, ',') FROM (SELECT WARTOSC FROM V_PRD_CECHY_WARTOSCI "
                                      "WHERE FK_PRD = %1 ORDER BY ID)")
                           .arg(base));
    };
    EXPECT_EQ(offered(), QStringLiteral("RED,BLUE"));
    // A value key of 0 asks for the whole group, so this one call makes the variants for RED and
    // BLUE.
    EXPECT_EQ(run(s, "P_PRD_DODAJ_WARTOSC_CECHY", {{"PI_ID_PRD_BAZOWY", base}, {"PI_ID_CWR", "0"}, {"PI_UZT_ID", "3"}}),
              QStringLiteral("3"));
    // The variant's code is the base code, a space and the value: KOSZULA RED. The name is built
    // the same way from the base name.
    EXPECT_EQ(variants(), QStringLiteral("KOSZULA RED|Koszula RED|1|RED;KOSZULA BLUE|Koszula BLUE|1|BLUE"));
    // LIST over no rows gives a null, and Qt treats a null and an empty string as equal, so this
    // means that no value is left to offer.
    EXPECT_EQ(offered(), QString());
    const QString green = key(s, "G_CWR_ID");
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC, OPIS) VALUES (%1, %2, 'GREEN', 'zielona')")
            .arg(green, group)));
    EXPECT_EQ(offered(), QStringLiteral("GREEN"));
    // The same work started from the other side: given only a value, the procedure finds the base
    // product of its group and makes the variant.
    EXPECT_EQ(run(s, "P_CWR_DODAJ_PCC", {{"PI_CWR_ID", green}, {"PI_UZT_ID", "3"}}), QStringLiteral("1"));
    // The leading semicolon shows that the new variant stands after others. GREEN also tells the
    // two sources apart, which RED cannot: the code takes the value, GREEN, and the name takes its
    // description, zielona.
    EXPECT_TRUE(variants().endsWith(QLatin1String(";KOSZULA GREEN|Koszula zielona|1|GREEN")));
    EXPECT_EQ(
        run(s, "P_PRD_DODAJ_WARTOSC_CECHY", {{"PI_ID_PRD_BAZOWY", base}, {"PI_ID_CWR", green}, {"PI_UZT_ID", "3"}}),
        QStringLiteral("1"));   // not made twice
    // A value key that is neither 0 nor known is refused; it is not treated as a request for the
    // whole group.
    EXPECT_EQ(
        run(s, "P_PRD_DODAJ_WARTOSC_CECHY", {{"PI_ID_PRD_BAZOWY", base}, {"PI_ID_CWR", "999999"}, {"PI_UZT_ID", "3"}}),
        QStringLiteral("-1435"));
    // A variant is linked to its base twice, in PRODUKTY_CECHY and in its own product row, and
    // both must agree. The count of 3, for RED, BLUE and GREEN, also shows that the repeated call
    // for GREEN added no row.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_CECHY C JOIN PRODUKTY P ON P.ID = C.ID "
                                     "WHERE C.FK_PRD_BAZOWY = %1 AND P.FK_PRD_BAZOWY = %1")
                          .arg(base)),
              QStringLiteral("3"));

    // Plain products attached and detached.
    const QString shirt =
        product(s, QStringLiteral("KOSZULA-Z"), QStringLiteral(", NAZWA"), QStringLiteral(", 'Żółta'"));
    const QString other = product(s, QStringLiteral("KOSZULA-F"));
    // This value joins the group after the variants were made and gets none, so it stays free for
    // the case that attaches a product under it.
    const QString yellow = key(s, "G_CWR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC) VALUES (%1, %2, 'YELLOW')")
                          .arg(yellow, group)));
    // The left joins keep a row for a product without features. COALESCE is needed because one
    // null in a concatenation makes the whole text null, and a plain product could then not be
    // told from a missing one.
    const auto variantOf = [&](const QString &prd) {
        return s.value(
            QStringLiteral("SELECT P.FK_PRD_BAZOWY || '|' || P.POZIOM_CECHY || '|' || COALESCE(W.WARTOSC, '') "
                           "FROM PRODUKTY P LEFT JOIN PRODUKTY_CECHY C ON C.ID = P.ID "
                           "LEFT JOIN CECHY_WARTOSCI W ON W.ID = C.FK_CWR WHERE P.ID = %1")
                .arg(prd));
    };
    struct Case
    {
        const char *name;
        const char *procedure;
        TvynRecord in;
        const char *result;
        // The product whose state is read afterwards. It is not always the one passed in: for the
        // unknown product the shirt is read, to show that it was left alone.
        QString product;
        QString after;   // FK_PRD_BAZOWY|POZIOM_CECHY|the value it stands for
    };
    // The order matters. The shirt is attached first, so attaching it again is refused with -1440,
    // and it can be detached once and then no more, -1450. A value key of 0 makes a new value
    // named after the product's code, KOSZULA-Z. RED already has a variant, so it is taken, -1445,
    // while YELLOW has none and is accepted. A product outside a base has its own key as base,
    // level 0 and no value.
    const Case cases[] = {
        {"attach under a new value",
         "P_PCC_PODEPNIJ_PRD",
         {{"PI_PRD_BAZ", base}, {"PI_PRD", shirt}, {"PI_CWR", "0"}, {"PI_UZT_ID", "0"}},
         "1",
         shirt,
         base + "|1|KOSZULA-Z"},
        {"attach a variant again",
         "P_PCC_PODEPNIJ_PRD",
         {{"PI_PRD_BAZ", base}, {"PI_PRD", shirt}, {"PI_CWR", "0"}, {"PI_UZT_ID", "0"}},
         "-1440",
         shirt,
         base + "|1|KOSZULA-Z"},
        {"attach the base product",
         "P_PCC_PODEPNIJ_PRD",
         {{"PI_PRD_BAZ", base}, {"PI_PRD", base}, {"PI_CWR", "0"}, {"PI_UZT_ID", "0"}},
         "-1440",
         base,
         base + "|0|"},
        {"attach under a taken value",
         "P_PCC_PODEPNIJ_PRD",
         {{"PI_PRD_BAZ", base}, {"PI_PRD", other}, {"PI_CWR", values[0]}, {"PI_UZT_ID", "3"}},
         "-1445",
         other,
         other + "|0|"},
        {"attach under an unknown value",
         "P_PCC_PODEPNIJ_PRD",
         {{"PI_PRD_BAZ", base}, {"PI_PRD", other}, {"PI_CWR", "999999"}, {"PI_UZT_ID", "3"}},
         "-1435",
         other,
         other + "|0|"},
        {"attach to a product without features",
         "P_PCC_PODEPNIJ_PRD",
         {{"PI_PRD_BAZ", shirt}, {"PI_PRD", other}, {"PI_CWR", "0"}, {"PI_UZT_ID", "3"}},
         "-1430",
         other,
         other + "|0|"},
        {"attach under a free value",
         "P_PCC_PODEPNIJ_PRD",
         {{"PI_PRD_BAZ", base}, {"PI_PRD", other}, {"PI_CWR", yellow}, {"PI_UZT_ID", "3"}},
         "1",
         other,
         base + "|1|YELLOW"},
        {"detach", "P_PCC_ODEPNIJ_PRD", {{"PI_PRD", shirt}}, "1", shirt, shirt + "|0|"},
        {"detach again", "P_PCC_ODEPNIJ_PRD", {{"PI_PRD", shirt}}, "-1450", shirt, shirt + "|0|"},
        {"detach an unknown product", "P_PCC_ODEPNIJ_PRD", {{"PI_PRD", "999999"}}, "-1430", shirt, shirt + "|0|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(s, c.procedure, c.in), QLatin1String(c.result));
        // Read after refusals too: a refused call must leave the product exactly as it was.
        EXPECT_EQ(variantOf(c.product), c.after);
    }
    // The value made for the attached product stays in the group when it is detached.
    EXPECT_EQ(
        s.value(
            QStringLiteral("SELECT OPIS FROM CECHY_WARTOSCI WHERE FK_CGR = %1 AND WARTOSC = 'KOSZULA-Z'").arg(group)),
        QStringLiteral("Żółta"));
    // Deleting a variant drops its row of features.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = %1").arg(other)));
    // The product was attached under YELLOW by the cases above, so it did have a row here before
    // it was deleted.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_CECHY WHERE ID = %1").arg(other)),
              QStringLiteral("0"));
}

// A product that is nobody's variant points to itself through FK_PRD_BAZOWY. The insert is tried
// with 0, with NULL, without the column and with a real base, and the stored key is read back.
TEST(ProductProcedures, BaseProductsHoldTheirOwnKey)
{
    DictionarySession s;
    const auto base = [&](const QString &prd) {
        return s.value(QStringLiteral("SELECT FK_PRD_BAZOWY FROM PRODUKTY WHERE ID = %1").arg(prd));
    };
    EXPECT_EQ(base(QStringLiteral("1")), QStringLiteral("1"));   // the built-in product
    const QString zero = product(s, QStringLiteral("BAZA-0"), QStringLiteral(", FK_PRD_BAZOWY"), QStringLiteral(", 0"));
    const QString none =
        product(s, QStringLiteral("BAZA-NULL"), QStringLiteral(", FK_PRD_BAZOWY"), QStringLiteral(", NULL"));
    const QString plain = product(s, QStringLiteral("BAZA"));
    // The base must exist first, since its key is put into this insert.
    const QString variant =
        product(s, QStringLiteral("WARIANT"), QStringLiteral(", FK_PRD_BAZOWY"), QStringLiteral(", ") + plain);
    // The first three must hold their own key, however the missing base was written. The last must
    // keep the key it was given, so the database may fill the column only when no base is named.
    EXPECT_EQ(base(zero), zero);
    EXPECT_EQ(base(none), none);
    EXPECT_EQ(base(plain), plain);
    EXPECT_EQ(base(variant), plain);
    // The product list's register row for attachments and photos.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT MI || '|' || MI_TABELA || '|' || MODEL || '|' || ZALACZNIKI || '|' || ZDJECIA "
                               "|| '|' || NAZWA FROM EWIDENCJA WHERE ID = 16")),
        QStringLiteral("16|16|PRODUKTY|1|1|Asortyment"));
}

// The base unit's symbol is kept on the product row: a product written with only its unit (as the
// wizard writes it) gets the unit's symbol, a change of unit brings the new one, a given symbol stays.
// Each product has one base-unit row among its units (usable on receipts and issues, 1/1), which
// follows the product's unit; a base row written by a caller replaces it.
TEST(ProductProcedures, ProductsKeepTheirBaseUnitsSymbol)
{
    DictionarySession s;
    const QString jm = key(s, "G_JM_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'KARTON', 'krt')").arg(jm)));
    const auto symbol = [&](const QString &prd) {
        return s.value(QStringLiteral("SELECT RD_JM_SYMBOL FROM PRODUKTY WHERE ID = %1").arg(prd));
    };
    // Three ways to get a symbol: with neither unit nor symbol given, with a unit, and with a
    // symbol. They must give szt. from the default unit, krt from the carton, and xyz unchanged.
    const QString plain = product(s, QStringLiteral("JM-DOMYSLNA"));
    const QString boxed = product(s, QStringLiteral("JM-KARTON"), QStringLiteral(", FK_JM"), QStringLiteral(", ") + jm);
    const QString given =
        product(s, QStringLiteral("JM-PODANA"), QStringLiteral(", RD_JM_SYMBOL"), QStringLiteral(", 'xyz'"));
    EXPECT_EQ(symbol(plain), QStringLiteral("szt."));
    EXPECT_EQ(symbol(boxed), QStringLiteral("krt"));
    EXPECT_EQ(symbol(given), QStringLiteral("xyz"));
    // Two different updates: the first changes the unit and must bring krt in place of szt., the
    // second touches only the name and must not put the unit's symbol over xyz.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET FK_JM = %1 WHERE ID = %2").arg(jm, plain)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET NAZWA = 'Inna' WHERE ID = %1").arg(given)));
    EXPECT_EQ(symbol(plain), QStringLiteral("krt"));
    EXPECT_EQ(symbol(given), QStringLiteral("xyz"));

    // Reads the base-unit row as unit, receipt and issue flags, and ratio, such as 1|11|1/1. The
    // casts drop the decimals of the ratio. LIST would join a second base row with a comma, so the
    // comparison also fails when a product has more than one.
    const auto bazowa = [&](const QString &prd) {
        return s.value(QStringLiteral("SELECT LIST(FK_JM || '|' || PRZYCHODOWA || ROZCHODOWA || '|' || "
                                      "CAST(PRZELICZNIK_LICZNIK AS INTEGER) || '/' || "
                                      "CAST(PRZELICZNIK_MIANOWNIK AS INTEGER), ',') FROM PRD_2_JM WHERE FK_PRD = %1 "
                                      "AND BAZOWA = 1")
                           .arg(prd));
    };
    EXPECT_EQ(bazowa(plain), jm + QStringLiteral("|11|1/1")) << "after the change of unit";
    EXPECT_EQ(bazowa(boxed), jm + QStringLiteral("|11|1/1"));
    // This product named no unit, so its base row has unit 1, although its symbol was given by
    // hand.
    EXPECT_EQ(bazowa(given), QStringLiteral("1|11|1/1"));
    // The row names PRZYCHODOWA but not ROZCHODOWA, so the flags below read 10 where the row made
    // by the database had 11. That is how the two rows can be told apart, besides the unit.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA, PRZYCHODOWA) VALUES (%1, %2, "
                                     "%3, 1, 1)")
                          .arg(key(s, "G_PRD2JM_ID"), jm, given)));
    EXPECT_EQ(bazowa(given), jm + QStringLiteral("|10|1/1")) << "the caller's row replaces it";
    // Counts the units of the product, base or not: the former base row must be gone and not stay
    // behind as an auxiliary unit.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRD_2_JM WHERE FK_PRD = %1").arg(given)),
              QStringLiteral("1"));
}

// The source gets one row of each kind that P_PRD_KLONUJ can copy, each with a value easy to
// recognise. The procedure then runs with the flags in different settings, first onto products
// made here and then with no target, when it has to make the product itself.
TEST(ProductProcedures, CloneCopiesTheDependentDataAskedFor)
{
    DictionarySession s;
    const QString source = product(s, QStringLiteral("ZRODLO"));
    const QString unit = key(s, "G_JM_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'KARTON', 'krt')").arg(unit)));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA) VALUES (%1, 1, %2, 1)")
                          .arg(key(s, "G_PRD2JM_ID"), source)));
    // The auxiliary unit, 12 to the base unit. It is the 12.0000 in the expected texts; the base
    // row is left out of them, since a clone has a base row anyway.
    ASSERT_TRUE(
        s.run(QStringLiteral(
                  "INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA, PRZELICZNIK_LICZNIK) VALUES (%1, %2, %3, 0, 12)")
                  .arg(key(s, "G_PRD2JM_ID"), unit, source)));
    // The database has already made price rows for the new product, one per price list, so this
    // must update the row of list 1 where it exists. MATCHING picks it by list and product.
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (%1, 1, %2, 10, 10)"
                       " MATCHING (FK_CNN, FK_PRD)")
            .arg(key(s, "G_CEN_ID"), source)));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY) VALUES (%1, %2, 1, 'D-1')")
                  .arg(key(s, "G_KNT2PRD_ID"), source)));
    // The recipe is stored with NOWY 0. Its copy is expected as R11, the code R1 followed by NOWY
    // 1, so a copied recipe is marked as new although the source was not.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, NOWY) VALUES (%1, %2, 'R1', 1, 0)")
                  .arg(key(s, "G_RCP_ID"), source)));
    const QString location = key(s, "G_LKL_ID");
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO LOKALIZACJE (ID, FK_LKL_MGZ, KOD, KOLEJNOSC) VALUES (%1, 1, 'A-01', 1)")
                  .arg(location)));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO PRODUKTY_LOKALIZACJE (ID, FK_PLK_PRD, FK_PLK_LKL) VALUES (%1, %2, %3)")
                  .arg(key(s, "G_PLK_ID"), source, location)));

    // What the clone holds: auxiliary units, prices, suppliers, recipes (NOWY), locations.
    const auto copied = [&](const QString &clone) {
        // One text with five parts, read from the single row of RDB$DATABASE. The key fills each
        // %1 at once. COALESCE is needed where LIST may find no rows, since its null would make
        // the whole text null. With everything copied the text is 12.0000|1|1|R11|1, and with
        // nothing copied |0|0||0.
        return s.value(
            QStringLiteral("SELECT (SELECT COALESCE(LIST(PRZELICZNIK_LICZNIK), '') FROM PRD_2_JM WHERE FK_PRD = %1 AND "
                           "BAZOWA = 0) "
                           "|| '|' || "
                           "(SELECT COUNT(*) FROM CENY WHERE FK_PRD = %1 AND CENA = 10) || '|' || "
                           "(SELECT COUNT(*) FROM KNT_2_PRD WHERE FK_PRD = %1 AND KOD_U_DOSTAWCY = 'D-1') || '|' || "
                           "(SELECT COALESCE(LIST(KOD || NOWY), '') FROM RECEPTURY WHERE FK_PRD = %1) || '|' || "
                           "(SELECT COUNT(*) FROM PRODUKTY_LOKALIZACJE WHERE FK_PLK_PRD = %1) FROM RDB$DATABASE")
                .arg(clone));
    };
    struct Case
    {
        const char *name;
        // The switches of the procedure; the keys and the user are added in the loop.
        TvynRecord flags;
        const char *after;
    };
    // The last case does not pass PI_DOSTAWCY at all, and the supplier must then not be copied: a
    // missing switch works like 0.
    const Case cases[] = {
        {"all",
         {{"PI_JM", "1"}, {"PI_CENY", "1"}, {"PI_DOSTAWCY", "1"}, {"PI_RECEPTURY", "1"}, {"PI_LOKALIZACJE", "1"}},
         "12.0000|1|1|R11|1"},
        {"none",
         {{"PI_JM", "0"}, {"PI_CENY", "0"}, {"PI_DOSTAWCY", "0"}, {"PI_RECEPTURY", "0"}, {"PI_LOKALIZACJE", "0"}},
         "|0|0||0"},
        {"suppliers left out by the record's callers",
         {{"PI_JM", "1"}, {"PI_CENY", "1"}, {"PI_RECEPTURY", "0"}, {"PI_LOKALIZACJE", "0"}},
         "12.0000|1|0||0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The target is made before the call, with the first ten characters of the case's name in
        // its code, such as KLON-none.
        const QString clone = product(s, QStringLiteral("KLON-") + QLatin1String(c.name).left(10));
        TvynRecord in = c.flags;
        in[QStringLiteral("PI_ID_PRD")] = source;
        in[QStringLiteral("PI_ID_PRD_KLON")] = clone;
        in[QStringLiteral("PI_UZT_ID")] = QStringLiteral("3");
        TvynRecord out;
        EXPECT_EQ(run(s, "P_PRD_KLONUJ", in, &out), QStringLiteral("1"));
        // With a target given the procedure must hand back that same key and not make another
        // product.
        EXPECT_EQ(out[QStringLiteral("PO_PRD_ID")], clone);
        EXPECT_EQ(copied(clone), QLatin1String(c.after));
        // The prices went onto the rows the clone got with the database, one per price list.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM CENY WHERE FK_PRD = %1").arg(clone)),
                  s.value(QStringLiteral("SELECT COUNT(*) FROM CENNIKI")));
    }
    // The target exists and the source does not, so the refusal can only be about the source.
    TvynRecord unknown{{"PI_ID_PRD", "999999"}, {"PI_ID_PRD_KLON", source}, {"PI_JM", "1"}};
    EXPECT_EQ(run(s, "P_PRD_KLONUJ", unknown), QStringLiteral("-1460"));

    // No clone given: the procedure makes it from the source (a plain product, not a variant) and
    // copies onto it; an unknown source makes none.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET WAGA_JM = 2.5, NAZWA = 'Źródło' WHERE ID = %1").arg(source)));
    // Taken before the last two calls and compared after both: the one that succeeds adds one
    // product, the one with an unknown source adds none.
    const QString before = s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY"));
    // The target is 0, so the product is to be made. PI_DOSTAWCY and PI_LOKALIZACJE are left out
    // on purpose, and their parts in the text of copies must read 0.
    TvynRecord made{{"PI_ID_PRD", source}, {"PI_ID_PRD_KLON", "0"}, {"PI_JM", "1"},
                    {"PI_CENY", "1"},      {"PI_RECEPTURY", "1"},   {"PI_UZT_ID", "3"}};
    TvynRecord madeOut;
    EXPECT_EQ(run(s, "P_PRD_KLONUJ", made, &madeOut), QStringLiteral("1"));
    const QString clone = madeOut[QStringLiteral("PO_PRD_ID")];
    // The rest of the test reads the new product by this key, so there is no point in going on
    // without it. An empty output would read as 0 and stop here too.
    ASSERT_GT(clone.toInt(), source.toInt());
    // The new code is the source's code, a hyphen and the new key, for example ZRODLO-57 for key
    // 57. Name and weight come from the source and the user from the call. The product is its own
    // base, at level 0 and without a feature group.
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || '|' || NAZWA || '|' || WAGA_JM || '|' || UZT_ID || '|' || "
                                     "COALESCE(POZIOM_CECHY, 0) || '|' || IIF(FK_PRD_BAZOWY = ID, 1, 0) || '|' || "
                                     "COALESCE(FK_CGR, 0) "
                                     "FROM PRODUKTY WHERE ID = %1")
                          .arg(clone)),
              QStringLiteral("ZRODLO-%1|Źródło|2.5000|3|0|1|0").arg(clone));
    EXPECT_EQ(copied(clone), QStringLiteral("12.0000|1|0|R11|0"));
    TvynRecord noSource{{"PI_ID_PRD", "999999"}, {"PI_ID_PRD_KLON", "0"}};
    EXPECT_EQ(run(s, "P_PRD_KLONUJ", noSource), QStringLiteral("-1460"));
    // Exactly one product more than before, after one successful and one refused call.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY")).toInt(), before.toInt() + 1);
}

// P_CENA_SPRZEDAZY chooses a price from three sources: the list asked for, the contractor's list,
// and the price of a single unit found by its serial number. The setup gives each source a
// different amount, so the number in the result tells which one was used: 100 from list 1, 80 from
// HURT, 90 from the gross and dollar lists, 150 from a unit.
TEST(ProductProcedures, SalePriceFromTheListTheContractorAndTheSerialNumber)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("CENOWY"));
    const QString bare = product(s, QStringLiteral("BEZ-CENY"));
    const QString list = key(s, "G_CNN_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO CENNIKI (ID, KOD) VALUES (%1, 'HURT')").arg(list)));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM CENY WHERE FK_PRD = %1").arg(bare)));   // rows the database made
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (%1, 1, %2, 100, 100)"
                       " MATCHING (FK_CNN, FK_PRD)")
            .arg(key(s, "G_CEN_ID"), prd)));
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (%1, %2, %3, 80, 80)"
                       " MATCHING (FK_CNN, FK_PRD)")
            .arg(key(s, "G_CEN_ID"), list, prd)));
    // This contractor has both a list of its own, HURT, and a discount of 5, so the cases can
    // check that the list can be overridden while the discount still applies.
    const QString knt = key(s, "G_KNT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, FK_CNN, RABAT) VALUES (%1, 'HURTOWNIA', %2, 5)")
                          .arg(knt, list)));
    // A unit with a net price of its own, and below one without, for which the price must come
    // from the list.
    const QString nsr = key(s, "G_NSR_ID");
    ASSERT_TRUE(s.run(
        QStringLiteral(
            "INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, CENA_SPRZEDAZY_NETTO) VALUES (%1, 'SN-1', %2, 150)")
            .arg(nsr, prd)));
    const QString nsrBezCeny = key(s, "G_NSR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'SN-2', %2)")
                          .arg(nsrBezCeny, prd)));
    // The keys that stand for no particular contractor and no serial number are read from the
    // system constants, so the test does not depend on their values.
    const QString nieokreslony = s.value(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
    const QString brakNumeru = s.value(QStringLiteral("SELECT NSR_ND FROM STALE_SYSTEMOWE"));
    // A gross list at 23 %, a list in dollars, units of an order in euro at 4.3 and of another product.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET FK_SVT_SPRZEDAZ = (SELECT FIRST 1 ID FROM STAWKI_VAT "
                                     "WHERE WARTOSC = 23 ORDER BY ID) WHERE ID = ")
                      + prd));
    // BRUTTO marks the list as gross: a unit's net price has to be raised by the product's sales
    // VAT, 23 %, before it fits this list.
    const QString brutto = key(s, "G_CNN_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (%1, 'BRUTTO', 1)").arg(brutto)));
    // The test stores no exchange rate for the dollar.
    const QString usd = key(s, "G_WLT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO WALUTY (ID, KOD) VALUES (%1, 'USD')").arg(usd)));
    const QString dolary = key(s, "G_CNN_ID");
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, FK_WLT) VALUES (%1, 'DOLARY', %2)").arg(dolary, usd)));
    // The same 90 on both lists. A result of 90 thus means that the list's price was kept, and
    // another amount that the unit's price was used.
    for (const QString &cnn : {brutto, dolary})
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES "
                                         "(%1, %2, %3, 90, 90) MATCHING (FK_CNN, FK_PRD)")
                              .arg(key(s, "G_CEN_ID"), cnn, prd)));
    // The document kind and the euro currency are found by the SELECT, so their keys need not be
    // known here. The rate of 4.3 stands on the document itself. An INSERT with a SELECT that
    // finds nothing succeeds without adding a row.
    const QString zamowienie = key(s, "G_DEW_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                     "KWL_KURS, DATA_WYSTAWIENIA) SELECT %1, 'ZO/EUR', D.ID, 1, 1, S.WLT_EURO, 4.3, "
                                     "'2025-03-01' FROM DOKUMENTY D CROSS JOIN STALE_SYSTEMOWE S WHERE D.KOD = 'ZO'")
                          .arg(zamowienie)));
    // The price of 150 is in the currency of the order this unit belongs to, euro, and not in the
    // base currency.
    const QString nsrEuro = key(s, "G_NSR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, CENA_SPRZEDAZY_NETTO, "
                                     "FK_DEW_ZAMOWIENIE) VALUES (%1, 'SN-3', %2, 150, %3)")
                          .arg(nsrEuro, prd, zamowienie)));
    // The same price, but the unit belongs to the product without a price row. Asking for it
    // together with the other product must not bring its 150.
    const QString nsrInny = key(s, "G_NSR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, CENA_SPRZEDAZY_NETTO) "
                                     "VALUES (%1, 'SN-4', %2, 150)")
                          .arg(nsrInny, bare)));

    struct Case
    {
        const char *name;
        // A list of 0 means that none is asked for, and the contractor's or the basic one is used.
        QString product, list, contractor, serial;
        const char *result;   // PO_WYNIK|price|discount
    };
    // A unit's own price comes with discount 0; a list price carries the contractor's discount as
    // -5. On the gross list the unit costs 150 * 1.23 = 184.5. In euro it is 150 * 4.3 = 645 on a
    // list of the base currency, while on the dollar list the 90 stays, with the discount. An
    // unknown product or list, or a product without a price row, gives 0 in all three places.
    const Case cases[] = {
        {"the basic list without a contractor", prd, "0", nieokreslony, brakNumeru, "1|100|0"},
        {"the contractor's list and discount, in the items' sign", prd, "0", knt, brakNumeru, "1|80|-5"},
        {"the list asked for over the contractor's", prd, "1", knt, brakNumeru, "1|100|-5"},
        {"a unit's own net price, the contractor's discount not taken twice", prd, "0", knt, nsr, "1|150|0"},
        {"a unit's own price on a gross list", prd, brutto, knt, nsr, "1|184.5|0"},
        {"a unit of an order in euro on a list of the base currency", prd, "1", knt, nsrEuro, "1|645|0"},
        {"a unit of an order in euro on a list in dollars keeps the list's price", prd, dolary, knt, nsrEuro,
         "1|90|-5"},
        {"a unit of another product", prd, "0", knt, nsrInny, "1|80|-5"},
        {"a serial number without a price of its own", prd, list, nieokreslony, nsrBezCeny, "1|80|0"},
        {"a product without a price row", bare, "0", knt, brakNumeru, "0|0|0"},
        {"a price list that does not exist", prd, "999999", knt, brakNumeru, "0|0|0"},
        {"a product that does not exist", QStringLiteral("999999"), "0", knt, brakNumeru, "0|0|0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvynRecord out;
        const QString wynik =
            run(s, "P_CENA_SPRZEDAZY",
                {{"PI_ID_PRD", c.product}, {"PI_ID_CNN", c.list}, {"PI_ID_KNT", c.contractor}, {"PI_FK_NSR", c.serial}},
                &out);
        // Makes the amounts comparable as text: a decimal comma becomes a point, and the way
        // through double drops trailing zeros, so 184.5000 reads 184.5 and 100.00 reads 100. An
        // empty output reads as 0.
        const auto liczba = [&](const char *k) {
            return QString::number(out[QLatin1String(k)].replace(u',', u'.').toDouble());
        };
        EXPECT_EQ(wynik + u'|' + liczba("PO_CENA_SPRZEDAZY") + u'|' + liczba("PO_RABAT"), QLatin1String(c.result));
    }
}

// P_GPRUZ_IDS returns the number of groups in a subtree, the starting group included, and their
// keys as one text joined by commas.
TEST(ProductProcedures, UserGroupSubtreeKeys)
{
    DictionarySession s;
    // root -> a -> (b, c); b -> d; e stands apart.
    const auto group = [&](const QString &parent) {
        // The key is also used in the code, so each group gets a code of its own. The check is an
        // EXPECT because ASSERT returns without a value and cannot stand in a function that
        // returns one.
        const QString id = key(s, "G_GPU_ID");
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, FK_GPU) VALUES (%1, 'G%1', %2)")
                      .arg(id, parent.isEmpty() ? QStringLiteral("NULL") : parent)));
        return id;
    };
    const QString root = group(QString());
    // The declarations run from left to right, so each parent has its key before the child that
    // needs it. The group e has no parent and must not turn up in the subtree of root.
    const QString a = group(root), b = group(a), c = group(a), d = group(b), e = group(QString());

    struct Case
    {
        QString group;
        QString count;
        QStringList keys;
    };
    // From root the walk finds five groups and not e, from b two, and from e just itself: a group
    // without children still counts as 1.
    const Case cases[] = {
        {root, QStringLiteral("5"), {root, a, b, c, d}},
        {b, QStringLiteral("2"), {b, d}},
        {e, QStringLiteral("1"), {e}},
    };
    for (const Case &k : cases) {
        TvynRecord out;
        EXPECT_EQ(run(s, "P_GPRUZ_IDS", {{"PI_GPRUZ_ID", k.group}}, &out), k.count);
        // The text is compared whole, so the order of the keys counts too: the starting group
        // first, then the groups below it.
        EXPECT_EQ(out[QStringLiteral("PO_WYNIK_IDS")], k.keys.join(QLatin1Char(','))) << k.group.toStdString();
        // Usable as the value of an IN condition.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID IN (%1)")
                              .arg(out[QStringLiteral("PO_WYNIK_IDS")])),
                  k.count);
    }

    // A cycle (the root's parent becomes d) is refused by the database, so the walk keeps its keys.
    EXPECT_FALSE(
        s.run(QStringLiteral("UPDATE GRUPY_PRODUKTOW_UZYTKOWNIKA SET FK_GPU = %1 WHERE ID = %2").arg(d, root)));
    TvynRecord out;
    // Asked again for b after the refused update. With the cycle stored, the walk down from b
    // would have gone through d to root and back; it must still find b and d alone.
    EXPECT_EQ(run(s, "P_GPRUZ_IDS", {{"PI_GPRUZ_ID", b}}, &out), QStringLiteral("2"));
    EXPECT_EQ(out[QStringLiteral("PO_WYNIK_IDS")], QStringList({b, d}).join(QLatin1Char(',')));
    // An unknown group gives an error code, not a count of 0.
    EXPECT_EQ(run(s, "P_GPRUZ_IDS", {{"PI_GPRUZ_ID", "999999"}}), QStringLiteral("-1420"));
}

// The procedure fills a format: a run of # takes the number, padded with zeros, and names in
// brackets take a value of the row given by table and key, or a part of the date.
TEST(ProductProcedures, SerialNumbersFromAFormat)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("PILA"));
    // The year is taken from the database, the same clock the procedure's date comes from, and not
    // from the test program.
    const QString year = s.value(QStringLiteral("SELECT EXTRACT(YEAR FROM CURRENT_DATE) FROM RDB$DATABASE"));
    struct Case
    {
        QString format;
        QString number;
        QString table;
        // An empty QString means that no number may be made from this input.
        QString expected;
    };
    // 42 in four places becomes 0042, while 12345 in two places is not cut. The table's name may
    // be in small letters. A view, or a text that is more than a table's name, gives an empty
    // result, even for a format that needs no column. A column the table lacks leaves its place
    // empty, hence -7, and a format without # comes back as it is.
    const Case cases[] = {
        {QStringLiteral("SN-####"), QStringLiteral("42"), QString(), QStringLiteral("SN-0042")},
        {QStringLiteral("##"), QStringLiteral("12345"), QString(), QStringLiteral("12345")},
        {QStringLiteral("[KOD]/[RRRR]/#"), QStringLiteral("7"), QStringLiteral("produkty"),
         QStringLiteral("PILA/%1/7").arg(year)},
        {QStringLiteral("[KOD]-#"), QStringLiteral("7"), QStringLiteral("V_ZAMIENNIKI"), QString()},   // a view
        {QStringLiteral("#"), QStringLiteral("7"), QStringLiteral("PRODUKTY WHERE 1=1 --"), QString()},
        {QStringLiteral("[KOD]-#"), QStringLiteral("7"), QStringLiteral("CECHY_GRUPY"),
         QStringLiteral("-7")},   // no KOD
        {QStringLiteral("bez numeru"), QStringLiteral("1"), QString(), QStringLiteral("bez numeru")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format.toStdString() + " " + c.table.toStdString());
        TvynRecord out;
        // The result to read is PO_NUMER_SERYJNY and there is no PO_WYNIK, so the call goes
        // through execute with its own output record.
        s.execute(QStringLiteral("P_PRD_NUMER_SERYJNY"),
                  {{QStringLiteral("PI_NSR_FORMAT"), c.format},
                   {QStringLiteral("PI_NSR_FORMULA_NUMER"), c.number},
                   {QStringLiteral("PI_TABELA"), c.table},
                   {QStringLiteral("PI_ID"), prd}},
                  &out);
        EXPECT_EQ(out[QStringLiteral("PO_NUMER_SERYJNY")], c.expected);
        // The procedure has no status output: a refused table can be known only by the empty
        // number.
        EXPECT_EQ(out.count(QStringLiteral("PO_WYNIK")), 0u);
    }
}

// Each part stores rows with plain SQL and reads the view's columns that come from other tables or
// are computed. Where the database already has rows of its own, the expected value is read from
// the base table.
TEST(ProductViews, ViewsShowTheirJoinedColumns)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("KABEL"), QStringLiteral(", RD_JM_SYMBOL, DO_SPRZEDAZY"),
                                QStringLiteral(", 'szt.', 1"));
    const QString metre = key(s, "G_JM_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'METR', 'm')").arg(metre)));
    // The ratio of 1 to 4 with ULAMEK_DZIESIETNY set is expected as the decimal 0.2500. The
    // substitute further down does not set such a mark, and its ratio is shown as 2.0000/3.0000.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, PRZELICZNIK_LICZNIK, PRZELICZNIK_MIANOWNIK, "
                             "ULAMEK_DZIESIETNY) VALUES (%1, %2, %3, 1, 4, 1)")
                  .arg(key(s, "G_PRD2JM_ID"), metre, prd)));
    // The filter on BAZOWA leaves out the base-unit row the database makes for the product;
    // without it there would be two rows.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT KOD || '|' || SYMBOL || '|' || PRZELICZNIK_ULAMEK || '|' || PRD_RD_JM_SYMBOL "
                               "FROM V_PRD2JM WHERE FK_PRD = %1 AND BAZOWA = 0")
                    .arg(prd)),
        QStringLiteral("METR|m|0.2500|szt."));
    // Compared with a live sum over the products of the group, so built-in products and the ones
    // made above may be among them without a fixed number here.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC || '|' || DO_SPRZEDAZY FROM V_GRUPA_PRODUKTOWA WHERE ID = 1")),
              s.value(QStringLiteral("SELECT COUNT(*) || '|' || SUM(DO_SPRZEDAZY) FROM PRODUKTY WHERE FK_GPR = 1")));
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_JM_KOD FROM V_KATEGORIE_PRODUKTOW WHERE ID = 1")),
              QStringLiteral("SZTUKA"));

    const QString other =
        product(s, QStringLiteral("PRZEWOD"), QStringLiteral(", FK_JM"), QStringLiteral(", ") + metre);
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZAMIENNIKI (ID, FK_PRD, FK_PRD_ZAMIENNIK, PRZELICZNIK_LICZNIK, "
                                     "PRZELICZNIK_MIANOWNIK) VALUES (%1, %2, %3, 2, 3)")
                          .arg(key(s, "G_ZMN_ID"), prd, other)));
    // The unit shown is the substitute's: PRZEWOD is kept in metres, and the product it replaces
    // in szt.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRD_ZAMIENNIK_KOD || '|' || SYMBOL_JM || '|' || PRZELICZNIK_ULAMEK "
                                     "FROM V_ZAMIENNIKI WHERE FK_PRD = %1")
                          .arg(prd)),
              QStringLiteral("PRZEWOD|m|2.0000/3.0000"));

    const QString family = key(s, "G_RDZ_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO RODZINA (ID, FK_GPR, KOD) VALUES (%1, 2, 'R2')").arg(family)));
    // Neither the family nor the element names the other. The view brings them together by the
    // product group they share, 2, so family R2 must list E2, and the built-in family must not.
    const QString element = key(s, "G_REL_ID");
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO RODZINA_ELEMENTY (ID, FK_GPR, KOD) VALUES (%1, 2, 'E2')").arg(element)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD) FROM V_REL_PRODUKTY WHERE FK_RDZ = %1").arg(family)),
              QStringLiteral("E2"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD) FROM V_REL_PRODUKTY WHERE FK_RDZ = 1")), QStringLiteral("ND"));

    const QString cn = key(s, "G_KCN_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KODY_CN (ID, KOD, FK_JM) VALUES (%1, '8544', %2)").arg(cn, metre)));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KODY_CN (ID, KOD) VALUES (%1, '8545')").arg(key(s, "G_KCN_ID"))));
    // The code without a unit must show an empty text and not a null: a null would make its whole
    // entry null, LIST would skip it, and 8545= would be missing.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(KOD || '=' || JEDNOSTKA, ';') FROM (SELECT KOD, JEDNOSTKA FROM V_KODY_CN "
                               "ORDER BY KOD)")),
        QStringLiteral("8544=m;8545="));
}

// P_PRD_SPRAWDZ_KPR answers 1 when the product's category may still change and 0 when it may not.
// Lines and stock are tried one at a time, so each must be enough alone to forbid the change.
TEST(ProductProcedures, CategoryMayChangeOnlyWithoutDocumentLinesOrStock)
{
    DictionarySession s;
    // One document serves the whole test. Its kind is found by the code PZ, and its key is also
    // part of its own code.
    const QString dew = key(s, "G_DEW_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                     "DATA_WYSTAWIENIA) SELECT %1, 'KPR/%1', ID, 1, 1, 1, '2025-03-01' "
                                     "FROM DOKUMENTY WHERE KOD = 'PZ'")
                          .arg(dew)));
    struct Case
    {
        const char *name;
        const char *line;    // quantity of a document line, "" for none
        const char *stock;   // quantity of a stock row, "" for none
        const char *result;
    };
    // A stock row alone does not forbid the change, its quantity does: 0 still gives 1, and 3
    // gives 0.
    const Case cases[] = {
        {"no lines and no stock", "", "", "1"},
        {"a document line", "2", "", "0"},
        {"a stock row with 0", "", "0", "1"},
        {"a stock row with 3", "", "3", "0"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new product for each case, KPR-1 to KPR-4, so the lines and stock of one case cannot
        // decide the next.
        const QString prd = product(s, QStringLiteral("KPR-%1").arg(++n));
        // Looks at the first character: an empty string ends at once and is skipped.
        if (*c.line) {
            ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, "
                                             "ILOSC, ILOSC_JM, CENA_WALUTA) VALUES (%1, %2, %3, 1, 'P', %4, %4, 1)")
                                  .arg(key(s, "G_DPZ_ID"), dew, prd, QLatin1String(c.line))));
        }
        // The text 0 is not empty, its first character is the digit, so the row with quantity 0 is
        // really inserted. Testing the number instead would drop that case.
        if (*c.stock) {
            ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (%1, %2, 1, %3)")
                                  .arg(key(s, "G_STN_ID"), prd, QLatin1String(c.stock))));
        }
        EXPECT_EQ(run(s, "P_PRD_SPRAWDZ_KPR", {{"PI_PRD_ID", prd}}), QLatin1String(c.result));
    }
}

// The view joins the product with its default supplier, sale price, VAT rates and currencies. A
// join that finds two rows would list the product twice, so the number of rows is compared with
// the number of products, both before and after the default supplier changes.
TEST(ProductViews, ProductViewHasOneRowPerProductWithItsDefaultSupplier)
{
    DictionarySession s;
    // Different rates for sale and purchase, so that exchanging the two columns would show: they
    // are expected as 8% and zw.
    const QString cable = product(s, QStringLiteral("KABEL"), QStringLiteral(", FK_SVT_SPRZEDAZ, FK_SVT_ZAKUP"),
                                  QStringLiteral(", 2, 5"));
    const QString finalProduct =
        product(s, QStringLiteral("SZAFA"), QStringLiteral(", PRODUKT_KONCOWY"), QStringLiteral(", 1"));
    const QString service = product(s, QStringLiteral("MONTAZ"), QStringLiteral(", USLUGA"), QStringLiteral(", 1"));
    const QString group = key(s, "G_CGR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Kolor')").arg(group)));
    const QString withFeatures =
        product(s, QStringLiteral("FARBA"), QStringLiteral(", FK_CGR"), QStringLiteral(", ") + group);
    // Level 1 together with a foreign base makes this a variant: feature status 2 and no mark of a
    // base product, while the product with the feature group has status 1.
    const QString variant = product(s, QStringLiteral("FARBA-CZ"), QStringLiteral(", POZIOM_CECHY, FK_PRD_BAZOWY"),
                                    QStringLiteral(", 1, ") + withFeatures);

    QStringList suppliers;
    for (const char *code : {"HURT", "DETAL"}) {
        suppliers << key(s, "G_KNT_ID");
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, '%2', 'Firma %2')")
                              .arg(suppliers.last(), QLatin1String(code))));
    }
    QStringList links;
    for (int i = 0; i < 2; ++i) {
        links << key(s, "G_KNT2PRD_ID");
        // Both links ask to be the default. Price and currency differ, 10 in currency 1 and 11 in
        // currency 2, so the purchase columns tell which link the view took.
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, CENA_ZAKUPU, FK_WLT, DOMYSLNY) "
                                         "VALUES (%1, %2, %3, %4, %5, 1)")
                              .arg(links[i], cable, suppliers[i], QString::number(10 + i), QString::number(i + 1))));
    }
    // The basic list is read from the system constants, as the view's default sale price is to
    // come from that list.
    const QString basicList = s.value(QStringLiteral("SELECT CNN_PODSTAWOWY FROM STALE_SYSTEMOWE WHERE ID = 1"));
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA_WALUTA) VALUES (%1, %2, %3, 19.5)"
                             " MATCHING (FK_CNN, FK_PRD)")
                  .arg(key(s, "G_CEN_ID"), basicList, cable)));

    const auto count = [&] { return s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRODUKTY")).toInt(); };
    // Counted once, after the last product is made; the test adds none later, so the number stays
    // valid for both comparisons.
    const int products = s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY")).toInt();
    const QString supplierOfCable =
        QStringLiteral(
            "SELECT KNT_KOD_DOSTAWCY || '|' || FK_KNT_DOSTAWCA || '|' || CENA_ZAKUPU FROM V_PRODUKTY WHERE ID = %1")
            .arg(cable);
    // The second default link took the mark from the first.
    EXPECT_EQ(count(), products);
    // The marks in the order of the links' keys: 01 means that the first link lost its mark when
    // the second was inserted. Without that, two defaults would give the cable two rows in the
    // view.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(DOMYSLNY, '') FROM (SELECT DOMYSLNY FROM KNT_2_PRD WHERE FK_PRD = "
                                     "%1 ORDER BY ID)")
                          .arg(cable)),
              QStringLiteral("01"));
    // The second supplier with its price, 10 + 1 = 11, shown with the six decimals of the column.
    EXPECT_EQ(s.value(supplierOfCable), QStringLiteral("DETAL|%1|11.000000").arg(suppliers[1]));

    // Making the first link the default again moves the mark back; still one row per product.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KNT_2_PRD SET DOMYSLNY = 1 WHERE ID = %1").arg(links[0])));
    EXPECT_EQ(count(), products);
    EXPECT_EQ(s.value(supplierOfCable), QStringLiteral("HURT|%1|10.000000").arg(suppliers[0]));
    // Read after the mark has moved back, so the purchase currency must be that of the first link,
    // 1. The currency of the sale price is the one of the price list and is looked up from it.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT SVT_SPRZEDAZ_KOD || '|' || SVT_ZAKUP_KOD || '|' || CENA_SPR_DOMYSLNA || "
                               "'|' || WLT_KOD_SPR_DOMYSLNA || '|' || WLT_KOD_ZAKUPU FROM V_PRODUKTY WHERE ID = %1")
                    .arg(cable)),
        QStringLiteral("8%|zw.|19.500000|")
            + s.value(QStringLiteral("SELECT W.KOD FROM CENNIKI C JOIN WALUTY W ON W.ID = C.FK_WLT WHERE C.ID = %1")
                          .arg(basicList))
            + QLatin1Char('|') + s.value(QStringLiteral("SELECT KOD FROM WALUTY WHERE ID = 1")));

    // Type, feature status and the base-product mark.
    struct Row
    {
        QString id;
        const char *expected;   // TYP|CECHY_STATUS|BAZOWY
    };
    // The type is 0 for ordinary goods, 1 for a final product and 2 for a service. The variant is
    // the one row here that is not its own base, so its last figure is 0.
    const Row rows[] = {
        {cable, "0|0|1"}, {finalProduct, "1|0|1"}, {service, "2|0|1"}, {withFeatures, "0|1|1"}, {variant, "0|2|0"}};
    for (const Row &r : rows)
        EXPECT_EQ(s.value(QStringLiteral("SELECT TYP || '|' || CECHY_STATUS || '|' || BAZOWY FROM V_PRODUKTY WHERE "
                                         "ID = %1")
                              .arg(r.id)),
                  QLatin1String(r.expected))
            << r.id.toStdString();

    // The built-in rows carry their mark, so that the lists can keep them out.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRODUKTY WHERE SYSTEMOWY = 0")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE SYSTEMOWY = 0")));
    // The database must not have refused a statement on the way, even one whose result was not
    // looked at.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// A substitute without a priority gets the next number after the highest of its product. The
// numbers are read back from the table, since they are set by the database during the insert.
TEST(ProductTriggers, NewSubstitutesComeAfterTheProductsOthers)
{
    DictionarySession s;
    const QString paint = product(s, QStringLiteral("FARBA"));
    const QString other = product(s, QStringLiteral("LAKIER"));
    QStringList substitutes;
    for (const char *code : {"FARBA-A", "FARBA-B", "FARBA-C", "FARBA-D"})
        substitutes << product(s, QLatin1String(code));
    // An empty priority leaves out both the column and its value, which is not the same as passing
    // 0; the two are separate cases below. The function returns the priority that was stored.
    const auto add = [&](const QString &owner, const QString &substitute, const QString &priority) {
        const QString id = key(s, "G_ZMN_ID");
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO ZAMIENNIKI (ID, FK_PRD, FK_PRD_ZAMIENNIK%1) VALUES (%2, %3, %4%5)")
                      .arg(priority.isEmpty() ? QString() : QStringLiteral(", PRIORYTET"), id, owner, substitute,
                           priority.isEmpty() ? QString() : QStringLiteral(", ") + priority)));
        return s.value(QStringLiteral("SELECT PRIORYTET FROM ZAMIENNIKI WHERE ID = %1").arg(id));
    };
    struct Case
    {
        // A reference to one of the two products above, which live longer than the array of cases.
        const QString &owner;
        int substitute;
        const char *given;   // "" leaves the column out
        const char *expected;
    };
    // The order matters, as each row raises the next number: the paint gets 1 and 2, and then a
    // given 0 counts as none and becomes 3. The other product starts at 1 again, although the
    // paint already has three.
    const Case cases[] = {
        {paint, 0, "", "1"},  {paint, 1, "", "2"},
        {paint, 2, "0", "3"}, {other, 0, "", "1"},   // another product counts on its own
        {paint, 3, "7", "7"},                        // a priority given is kept
    };
    for (const Case &c : cases)
        EXPECT_EQ(add(c.owner, substitutes[c.substitute], QLatin1String(c.given)), QLatin1String(c.expected))
            << c.substitute << " " << c.given;
    // The priorities are now 1, 2, 3 and 7; the gap does no harm, as only the order is used.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(PRD_ZAMIENNIK_KOD, ',') FROM (SELECT PRD_ZAMIENNIK_KOD FROM "
                                     "V_ZAMIENNIKI WHERE FK_PRD = %1 ORDER BY PRIORYTET)")
                          .arg(paint)),
              QStringLiteral("FARBA-A,FARBA-B,FARBA-C,FARBA-D"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// The product has two order items and two serial numbers, and the view must show one row with the
// later of each. A plain join would give it four rows.
TEST(ProductViews, LabelViewHasOneRowPerProductWithItsNewestOrderItemAndSerialNumber)
{
    DictionarySession s;
    const QString made =
        product(s, QStringLiteral("SZAFKA"), QStringLiteral(", KOD_KRESKOWY"), QStringLiteral(", '590'"));
    const QString plain = product(s, QStringLiteral("WKRET"));
    // An order item does not name the product itself. It points to this recipe, and the recipe to
    // the product, so the view has to go this way to find the item.
    const QString recipe = key(s, "G_RCP_ID");
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR) VALUES (%1, %2, 'R1', 1)").arg(recipe, made)));
    // An existing document kind is enough here, so the lowest key is taken.
    const QString kind = s.value(QStringLiteral("SELECT MIN(ID) FROM DOKUMENTY"));
    QStringList orders;
    for (const char *code : {"ZP/1", "ZP/2"}) {
        orders << key(s, "G_ZPR_ID");
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, "
                                         "NUMER_WEWNETRZNY) VALUES (%1, 1, %2, 1, '%3', 'W-%3')")
                              .arg(orders.last(), kind, QLatin1String(code))));
        // The order's code is repeated in the batch number, so the label shows at once whether
        // order and item belong together: ZP/2 with PART-ZP/2.
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, "
                                         "FK_ZPRPZ_RCP) VALUES (%1, %2, 'PART-%3', %4)")
                              .arg(key(s, "G_ZPRPZ_ID"), orders.last(), QLatin1String(code), recipe)));
    }
    for (const char *number : {"SN-1", "SN-2"})
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, '%2', %3)")
                              .arg(key(s, "G_NSR_ID"), QLatin1String(number), made)));

    // Holds for the whole table: products without orders or serial numbers keep their row, and the
    // one with two of each is not multiplied.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRD_ETYKIETA")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY")));
    // A hyphen stands for a null in each column that may lack a value; without it one null would
    // make the whole text null.
    const QString row =
        QStringLiteral("SELECT KOD || '|' || COALESCE(KOD_KRESKOWY, '-') || '|' || COALESCE(ZPR_ID, '-') "
                       "|| '|' || COALESCE(ZPR_KOD, '-') || '|' || COALESCE(ZPR_NUMER_WEWNETRZNY, '-') || "
                       "'|' || COALESCE(ZPRPZ_NUMER_PARTII, '-') || '|' || COALESCE(NSR_NUMER_SERYJNY, '-') "
                       "FROM V_PRD_ETYKIETA WHERE ID = %1");
    // The order, its item and the serial number must be the ones inserted last: ZP/2, PART-ZP/2
    // and SN-2.
    EXPECT_EQ(s.value(row.arg(made)), QStringLiteral("SZAFKA|590|%1|ZP/2|W-ZP/2|PART-ZP/2|SN-2").arg(orders.last()));
    EXPECT_EQ(s.value(row.arg(plain)), QStringLiteral("WKRET|-|-|-|-|-|-"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// Two order items with two materials each make four consumption rows, and each must appear once.
// The view has to join the order, the item, the serial number and the material without losing a
// row that lacks one of them.
TEST(ProductViews, RawMaterialLabelsHaveOneRowPerConsumptionRowWithTheMaterialAsTheProductViewShowsIt)
{
    DictionarySession s;
    const QString made = product(s, QStringLiteral("REGAL"));
    const QString board = product(s, QStringLiteral("PLYTA"), QStringLiteral(", KOD_KRESKOWY, NAZWA"),
                                  QStringLiteral(", '591', 'Płyta'"));
    const QString screw = product(s, QStringLiteral("WKRET-R"));
    const QString recipe = key(s, "G_RCP_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR) VALUES (%1, %2, 'R-REG', 1)")
                          .arg(recipe, made)));
    const QString serial = key(s, "G_NSR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'SN-R', %2)")
                          .arg(serial, made)));
    const QString order = key(s, "G_ZPR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, "
                                     "NUMER_WEWNETRZNY) VALUES (%1, 1, %2, 1, 'ZP/R', 'W-ZP/R')")
                          .arg(order, s.value(QStringLiteral("SELECT MIN(ID) FROM DOKUMENTY")))));
    // The second item has 0 in place of a serial number. It must still appear, with an empty text
    // where the first shows SN-R.
    const struct
    {
        QString serial;
        const char *batch;
    } items[] = {{serial, "PART-1"}, {QStringLiteral("0"), "PART-2"}};
    QStringList rows;
    for (const auto &item : items) {
        const QString id = key(s, "G_ZPRPZ_ID");
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, "
                                         "FK_ZPRPZ_RCP, FK_NSR) VALUES (%1, %2, '%3', %4, %5)")
                              .arg(id, order, QLatin1String(item.batch), recipe, item.serial)));
        // Each consumption row gets a component of its own, so the recipe holds each material
        // twice. The view must follow the component's key; joined through the recipe it would give
        // more than four rows.
        for (const QString &material : {board, screw}) {
            const QString component = key(s, "G_SRC_ID");
            ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC) "
                                             "VALUES (%1, %2, %3, 1)")
                                  .arg(component, recipe, material)));
            // The keys are gathered item by item: 0 and 1 are the board and the screw of PART-1, 2
            // and 3 those of PART-2. The checks below pick rows by these places.
            rows << key(s, "G_ZSR_ID");
            ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_SRC) VALUES "
                                             "(%1, %2, %3)")
                                  .arg(rows.last(), id, component)));
        }
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_ZSR_PRD WHERE ZPR_ID = %1").arg(order)),
              QStringLiteral("4"));
    // The serial number has no COALESCE: the view itself must give an empty text for an item
    // without one, as a null would empty the whole result.
    const QString row = QStringLiteral(
        "SELECT ZPR_KOD || '|' || ZPR_NUMER_WEWNETRZNY || '|' || ZPRPZ_NUMER_PARTII || '|' || NSR_NUMER_SERYJNY "
        "|| '|' || KOD || '|' || COALESCE(KOD_KRESKOWY, '-') || '|' || COALESCE(NAZWA, '-') || '|' || PRD_ID "
        "FROM V_ZSR_PRD WHERE ID = %1");
    // The first row has each column filled, and the last has none of the optional ones: no serial
    // number, bar code or name.
    EXPECT_EQ(s.value(row.arg(rows[0])), QStringLiteral("ZP/R|W-ZP/R|PART-1|SN-R|PLYTA|591|Płyta|%1").arg(board));
    EXPECT_EQ(s.value(row.arg(rows[3])), QStringLiteral("ZP/R|W-ZP/R|PART-2||WKRET-R|-|-|%1").arg(screw));
    // The material's columns are the product view's.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_ZSR_PRD Z JOIN V_PRODUKTY P ON P.ID = Z.PRD_ID WHERE "
                                     "Z.ZPR_ID = %1 AND Z.GRUPA IS NOT DISTINCT FROM P.GRUPA AND Z.JM_SYMBOL IS NOT "
                                     "DISTINCT FROM P.JM_SYMBOL AND Z.KNT_KOD_DOSTAWCY IS NOT DISTINCT FROM "
                                     "P.KNT_KOD_DOSTAWCY")
                          .arg(order)),
              QStringLiteral("4"));
    // Nothing may have been refused while the orders, components and consumption rows were stored.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}
