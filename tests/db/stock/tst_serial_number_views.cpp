// SPDX-License-Identifier: GPL-3.0-or-later
// Serial numbers on the database: the records of the order items' numbers and of the serial-number
// views, the format that applies to a recipe and product, and the document history of serial items.

#include "LedgerSupport.h"

using namespace stockdb;
using sysdict::expectInsert;

namespace {

// The number is spliced between apostrophes into the SQL text, so `numer` must contain no
// apostrophe itself. The `%1` stays in the text for `add` to fill; the string returned serves the
// callers as the key for FK_NSR.
QString serial(DictionarySession &s, const QString &numer)
{
    return add(s, "G_NSR_ID",
               QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, '") + numer
                   + QStringLiteral("')"));
}

// A document of one line of the serial item, approved, or a draft (STATUS 1) when `approve` is false; its line.
QString serialLine(DictionarySession &s, Ledger &l, const char *kind, const QString &prd, const QString &nsr,
                   bool approve = true, const QString &mgz = QStringLiteral("1"))
{
    const QString dew = l.doc(kind, "2025-03-01", mgz);
    const QString line = item(s, dew, prd, QStringLiteral("1"));
    // The number is written by a separate UPDATE, after `item` has made the line and before the
    // approval, so that the approval already sees a numbered line. The checks are EXPECT and not
    // ASSERT because gtest's fatal assertions cannot be used in a function that returns a value.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(nsr, line)));
    if (approve) {
        EXPECT_EQ(l.approved(dew), 1) << kind;
    } else {
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1").arg(dew)));
    }
    // The ID of the line, not of its document: the tests match it against PARTIE.FK_PRT_DPZ and
    // the ID column of the history view.
    return line;
}

}   // namespace

TEST(SerialNumbers, TheRecordsOfOrderItemNumbersFormatsAndViews)
{
    DictionarySession s;
    // One number may stand twice among an order item's numbers, never among the instances.
    const QString zsz =
        add(s, "G_ZSZ_ID",
            QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ) VALUES (%1, ")
                + item(s, header(s, "ZO"), sysdict::product(s, QStringLiteral("SN-ZSZ")), QStringLiteral("1")) + u')');
    // Both passes send the same number, order item and counter, and only the key from the
    // generator differs, so a uniqueness rule on any of those would fail the second pass.
    for (int i = 0; i < 2; ++i)
        expectInsert(s, "NSR_ZSZ",
                     {{"ID", key(s, "G_NSRZSZ_ID")}, {"NUMER_SERYJNY", "SN-1"}, {"FK_ZSZ", zsz}, {"NSR_NUMER", "1"}}, 1,
                     "");
    // Nothing above inserts BRAK, so this refusal does not hang on the earlier steps. An accepted
    // insert answers 1 with an empty column name; this one answers -103 and names the column.
    expectInsert(s, "NUMERY_SERYJNE", {{"ID", key(s, "G_NSR_ID")}, {"NUMER_SERYJNY", "BRAK"}}, -103, "NUMER_SERYJNY");
    // The key alone is sent, so a new required column in this record would make the insert fail
    // here.
    expectInsert(s, "NSR_FORMAT_PREKOMPILOWANY", {{"ID", key(s, "G_NSRFP_ID")}}, 1, "");

    // The names are joined in the order the dictionary holds the columns, so the comparisons below
    // fix their order as well as the set: moving a column in the record needs the same move in the
    // expected text.
    const auto required = [](const char *view) {
        QStringList names;
        for (const vyn::dict::Column &c : sysdict::record(view).columns)
            if (c.required)
                names << QLatin1String(c.name);
        return names.join(QLatin1Char(' '));
    };
    // An empty list joins to an empty string, which Qt compares as equal to a null QString: this
    // view is expected to have no required column.
    EXPECT_EQ(required("V_NUMER_SERYJNY2"), QString());
    EXPECT_EQ(required("V_NUMER_SERYJNY"),
              QStringLiteral("ID FK_NSR NUMER_SERYJNY PRD_KOD RCP_KOD NUMER_KOMPLETU KOMPLET_LP PRD_WAGA_JM_NETTO "
                             "PRD_WAGA_JM RODZINA_KOD RODZINA_ELEMENTY_KOD NUMER_PARTII"));

    // Which kinds of record stand under each identifier.
    const std::pair<const char *, const char *> kinds[] = {
        {"MI_NSR", "TV"},   {"MI_NMRSRJ", "V"}, {"MI_NSR2", "V"},   {"MI_NSRHS", "V"},  {"MI_NSRKN", "V"},
        {"MI_NSRZSZ", "T"}, {"MI_NSRFP", "T"},  {"MI_OSC", "T"},    {"MI_OSP", "TV"},   {"MI_OSCPRD", "TV"},
        {"MI_PDK", "V"},    {"MI_PDPZ", "TV"},  {"MI_PRTDEW", "V"}, {"MI_PRTSPR", "V"},
    };
    for (const auto &[identifier, expected] : kinds)
        EXPECT_EQ(sysdict::kindsUnder(identifier), QLatin1String(expected)) << identifier;
}

// Format and starting number are expected as a pair from one source. The recipe `without` has the
// starting number 5, yet with the product `numbered` the answer is SN##### with 100, never the
// product's format with the recipe's 5.
TEST(SerialNumbers, TheFormatOfTheRecipeElseOfTheProductElseOfTheConfiguration)
{
    DictionarySession s;
    // `format` and `from` go in as raw SQL, so a text format brings its own apostrophes, as in
    // 'SN#####', while NULL is passed bare.
    const auto product = [&](const char *code, const char *format, const char *from) {
        return sysdict::product(s, QLatin1String(code), QStringLiteral(", NSR_FORMAT, NSR_NUMER_POCZATKOWY"),
                                QStringLiteral(", %1, %2").arg(QLatin1String(format), QLatin1String(from)));
    };
    // `%1` is passed as its own replacement, so it survives this `arg` call and reaches `add`,
    // which needs it for the key; it also makes the code, 'R' followed by the ID, differ between
    // recipes. MIN(ID) picks an existing technology without the test knowing its key.
    const auto recipe = [&](const QString &prd, const char *format, const char *from) {
        return add(s, "G_RCP_ID",
                   QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, NSR_FORMAT, NSR_NUMER_POCZATKOWY) "
                                  "SELECT %1, %2, 'R' || %1, MIN(ID), %3, %4 FROM TECHNOLOGIA_PRODUKCJI")
                       .arg(QStringLiteral("%1"), prd, QLatin1String(format), QLatin1String(from)));
    };
    const QString numbered = product("NUMEROWANY", "'SN#####'", "100");
    const QString plain = product("ZWYKLY", "NULL", "0");
    const QString byUser = recipe(numbered, "'%U'", "0");
    const QString without = recipe(numbered, "''", "5");
    const QString ownFormat = recipe(plain, "'R-[RRRR]-###'", "7");

    // The three outputs are joined with bars, so one comparison covers them all: "1|SN#####|100"
    // is result 1, format SN##### and starting number 100.
    const auto config = [&](const QString &rcp, const QString &prd) -> QString {
        TvynRecord out;
        sysdict::run(s, "P_NSR_KONFIGURACJA", {{"PI_RCP_ID", rcp}, {"PI_PRD_ID", prd}, {"PI_GPR_ID", "1"}}, &out);
        return out[QStringLiteral("PO_WYNIK")] + QLatin1Char('|') + out[QStringLiteral("PO_NSR_FORMAT")]
            + QLatin1Char('|') + out[QStringLiteral("PO_NSR_NUMER_POCZATKOWY")];
    };
    struct Case
    {
        const char *what;
        const char *configuration;
        QString rcp;
        QString prd;
        const char *answer;
    };
    // The last two rows differ only in the configuration. With no format anywhere the result is
    // still 1 and just the format is empty, so a caller has to look at the format, not at the
    // result, to learn that there is none.
    const Case cases[] = {
        {"a recipe of numbers the user enters", "'KNF#'", byUser, numbered, "1|%U|0"},
        {"a recipe of its own format", "'KNF#'", ownFormat, plain, "1|R-[RRRR]-###|7"},
        {"a recipe without a format", "'KNF#'", without, numbered, "1|SN#####|100"},
        {"no recipe", "'KNF#'", QStringLiteral("0"), numbered, "1|SN#####|100"},
        {"neither has one", "'KNF#'", without, plain, "1|KNF#|0"},
        {"none anywhere", "NULL", without, plain, "1||0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The UPDATE has no WHERE and runs on each pass, so a case never inherits the
        // configuration of the one before it and the rows can be reordered.
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE KONFIGURACJA SET NSR_FORMAT = %1").arg(QLatin1String(c.configuration))));
        EXPECT_EQ(config(c.rcp, c.prd), QLatin1String(c.answer));
    }
}

TEST(SerialNumbers, TheHistoryOfASerialItemListsTheLinesThatMovedIt)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString x = serial(s, QStringLiteral("SN-X"));
    const QString y = serial(s, QStringLiteral("SN-Y"));

    // X received and issued under its number; Y received under it and issued by a line without one.
    const QString inX = serialLine(s, l, "PZ", prd, x);
    const QString batchX = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(inX));
    // This issue has to come before Y is received. It uses up the single piece of X, so the later
    // issue without a number finds one piece in stock, that of Y, and must draw on Y's batch.
    const QString outX = serialLine(s, l, "WZ", prd, x);
    const QString inY = serialLine(s, l, "PZ", prd, y);
    const QString batchY = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(inY));
    // The line carries no serial number, yet the history of Y is expected to list it, so the view
    // has to reach it through the batch it took from and not through FK_NSR of the line.
    const QString outY = l.posted("WZ", prd, "1");

    // Each entry reads line:direction:status:batch:source batch:quantity. Receipts have direction
    // 1 and issues -1, and approved documents have status 2. The inner query sorts by ID so that
    // the receipt, made first, stands before the issue.
    const QString history = QStringLiteral(
        "SELECT LIST(ID || ':' || KIERUNEK || ':' || DEW_STATUS || ':' || PRT_ID || ':' || PRT_ID_ZRODLO || ':' || "
        "ILOSC, ' ') FROM (SELECT * FROM V_NUMER_SERYJNY_HISTORIA WHERE FK_NSR = %1 ORDER BY ID)");
    // `%3` appears twice in each entry because the batch and its source are expected to be the
    // same one, for the issue as well as for the receipt.
    EXPECT_EQ(s.value(history.arg(x)),
              QStringLiteral("%1:1:2:%3:%3:1.0000 %2:-1:2:%3:%3:1.0000").arg(inX, outX, batchX));
    EXPECT_EQ(s.value(history.arg(y)),
              QStringLiteral("%1:1:2:%3:%3:1.0000 %2:-1:2:%3:%3:1.0000").arg(inY, outY, batchY));

    // Receipt by scanning looks for a draft of the item in the receiving warehouse.
    const QString other = warehouse(s, QStringLiteral("MG-2"));
    // The draft is made only after the histories have been compared: the view lists drafts too, so
    // an earlier one would add a third entry to the history of X.
    serialLine(s, l, "PZ", prd, x, false);
    const QString draft = QStringLiteral("SELECT COUNT(*) FROM V_NUMER_SERYJNY_HISTORIA WHERE FK_NSR = %1 AND FK_MGZ = "
                                         "%2 AND DEW_STATUS = 1");
    // One draft is asked for in three ways: it is found for its own item and warehouse, and missed
    // when either the warehouse or the item is another.
    EXPECT_EQ(s.value(draft.arg(x, QStringLiteral("1"))), QStringLiteral("1"));
    EXPECT_EQ(s.value(draft.arg(x, other)), QStringLiteral("0"));
    EXPECT_EQ(s.value(draft.arg(y, QStringLiteral("1"))), QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_NUMER_SERYJNY_HISTORIA WHERE FK_NSR = 1")),
              QStringLiteral("0"));
}

TEST(SerialNumbers, TheLabelsOfProductionItemsWithTheirOrderProductAndWorkers)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("SZAFA"), QStringLiteral(", WAGA_JM, WAGA_JM_NETTO"),
                                         QStringLiteral(", 12.5, 11"));
    // The packages are inserted in reverse, LP 2 before LP 1, so a view that took the first row
    // stored would print KARTON-B. The labels expect KARTON-A, chosen by LP.
    for (const auto &[lp, box] : {std::pair{"2", "KARTON-B"}, std::pair{"1", "KARTON-A"}})
        add(s, "G_PPC_ID",
            QStringLiteral("INSERT INTO PRODUKTY_PACZKI (ID, FK_PRD, LP, KOD) VALUES (%1, %2, %3, '%4')")
                .arg(QStringLiteral("%1"), prd, QLatin1String(lp), QLatin1String(box)));
    const QString rcp = add(s, "G_RCP_ID",
                            QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR) SELECT %1, %2, 'R-SZAFA', "
                                           "MIN(ID) FROM TECHNOLOGIA_PRODUKCJI")
                                .arg(QStringLiteral("%1"), prd));
    const QString receiver = add(
        s, "G_KNT_ID", QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, MIASTO) VALUES (%1, 'ODBIORCA', 'Gdańsk')"));
    // The receiver is a second contractor on the order, apart from the one who placed it, so the
    // label check can tell the two columns apart.
    const QString order =
        header(s, "ZO", QStringLiteral(", DOKUMENT_KOD, FK_KNT2_"), QStringLiteral(", 'KLIENT/7', %1").arg(receiver));
    // This lambda hides the file's `serial` function within the test. It also ties the number to
    // the product and the order, which the labels read back.
    const auto serial = [&](const char *numer, const char *set, const char *counter) {
        return add(s, "G_NSR_ID",
                   QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, FK_DEW_ZAMOWIENIE, "
                                  "NUMER_KOMPLETU, KOMPLET_LP, NSR_NUMER) VALUES (%1, '%2', %3, %4, %5, 1, %6)")
                       .arg(QStringLiteral("%1"), QLatin1String(numer), prd, order, QLatin1String(set),
                            QLatin1String(counter)));
    };
    const QString a = serial("SN-A", "1", "17");
    const QString b = serial("SN-B", "2", "18");
    const QString line = item(s, order, prd, QStringLiteral("3"));
    // A second line with no serial number. Its 9 must not show up in a label: both ordered items
    // expect 3.0000, from the line that names SN-A.
    item(s, order, prd, QStringLiteral("9"));
    // ASSERT stops the test here, since the quantities in the labels depend on this link.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(a, line)));

    const QString zpr =
        add(s, "G_ZPR_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, "
                           "1, FK_DKM, 1, 'ZP/LAB' FROM DOKUMENTY_EWIDENCJA WHERE ID = ")
                + order);
    // `ordered` sets the recipe and the order together or leaves both NULL. The batch number is
    // built from the new ID, so it differs from item to item.
    const auto productionItem = [&](const QString &nsr, const char *status, const char *cancelled, bool ordered) {
        return add(s, "G_ZPRPZ_ID",
                   QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, FK_NSR, STATUS, ANULOWANO, "
                                  "NUMER_PARTII, FK_ZPRPZ_RCP, FK_ZPRPZ_DEW_ZAMOWIENIE, UWAGI) VALUES (%1, %2, %3, %4, "
                                  "%5, 'PART-' || %1, %6, %7, 'Ostrożnie')")
                       .arg(QStringLiteral("%1"), zpr, nsr, QLatin1String(status), QLatin1String(cancelled),
                            ordered ? rcp : QStringLiteral("NULL"), ordered ? order : QStringLiteral("NULL")));
    };
    const QString first = productionItem(a, "1", "0", true);
    const QString ready = productionItem(b, "4", "0", true);
    // No serial number is written as 0, not NULL. The product reaches a label through the serial
    // number, so this item is expected with an empty product code, and having no assignment below
    // it shows worker 0.
    const QString bare = productionItem(QStringLiteral("0"), "2", "1", false);
    // Creates a worker and assigns them to the production order and to one item at once. The
    // worker's own items and the whole order are both looked up from this row later on.
    const auto worker = [&](const char *code, const QString &zprpz) {
        const QString prc = add(s, "G_PRC_ID",
                                QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, NIEAKTYWNY) VALUES (%1, '")
                                    + QLatin1String(code) + QStringLiteral("', 0)"));
        add(s, "G_PPR_ID",
            QStringLiteral(
                "INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_ZPR, FK_PPR_ZPRPZ) VALUES (%1, %2, "
                "%3, %4)")
                .arg(QStringLiteral("%1"), prc, zpr, zprpz));
        return prc;
    };
    const QString w1 = worker("PRC-LAB-1", first);
    const QString w2 = worker("PRC-LAB-2", ready);

    // One row per item: the serial number, the order's numbers, the product, its first package of
    // two, the set, the order line naming the number, the item's worker; a product that is no
    // variant has no categories, and the components have no source: both empty.
    const QString label = QStringLiteral(
        "SELECT NUMER_SERYJNY || '|' || COALESCE(NUMER_ZAMOWIENIA, '-') || '|' || COALESCE(ZAMAWIAJACY_KOD, '-') || "
        "'|' "
        "|| COALESCE(ODBIORCA_KOD || '@' || ODBIORCA_MIASTO, '-') || '|' || PRD_KOD || '|' || RCP_KOD || '|' || "
        "COALESCE(PPC_KOD || ' ' || PPC_LP2, '-') || '|' || NUMER_KOMPLETU || '/' || COALESCE(ILOSC_KOMPLETOW, 0) || "
        "'|' || COALESCE(DPZ_ILOSC, 0) || '|' || COALESCE(NSR_LP, 0) || '|' || COALESCE(FK_PRC, 0) || '|' || "
        "ARCHIWUM_STATUS || '|' || PRD_WAGA_JM || '|' || COALESCE(UWAGI_DO_PRODUKCJI, '-') || '|' || "
        "TRIM(IIF(RD_KPR1_KOD IS NULL AND RD_KPR10_KOD IS NULL AND SKLADNIKI IS NULL, 'empty', 'filled')) "
        "FROM V_NUMER_SERYJNY WHERE ID = %1");
    // The places are, in order, serial number, orderer, set, quantity, counter and worker. In the
    // label query a NULL in any joined part makes the whole text NULL, hence its COALESCE calls; a
    // column left without one must be filled for the comparison to hold. TRIM is there because SQL
    // pads 'empty' to the length of 'filled'.
    const QString ordered =
        QStringLiteral("%1|KLIENT/7|%2|ODBIORCA@Gdańsk|SZAFA|R-SZAFA|KARTON-A 1/2|%3/2.0000|%4|%5|%6|1|"
                       "12.5000|Ostrożnie|empty");
    // The orderer is read back because `header` chose it and the test does not know its code.
    const QString orderer = s.value(QStringLiteral("SELECT K.KOD FROM KONTRAHENCI K JOIN DOKUMENTY_EWIDENCJA E ON "
                                                   "E.FK_KNT = K.ID WHERE E.ID = %1")
                                        .arg(order));
    EXPECT_EQ(s.value(label.arg(first)),
              ordered.arg(QStringLiteral("SN-A"), orderer, QStringLiteral("1"), QStringLiteral("3.0000"),
                          QStringLiteral("17"), w1));
    EXPECT_EQ(s.value(label.arg(ready)),
              ordered.arg(QStringLiteral("SN-B"), orderer, QStringLiteral("2"), QStringLiteral("3.0000"),
                          QStringLiteral("18"), w2));
    // An item without a serial number, order or recipe, cancelled: its required columns are still filled.
    EXPECT_EQ(s.value(label.arg(bare)), QStringLiteral("|-|-|-|||-|0/0.0000|0.0000|0|0|0|0.0000|Ostrożnie|empty"));

    QStringList required;
    // Built from the dictionary, so a column newly marked as required is checked against the data
    // without touching this test.
    for (const vyn::dict::Column &c : sysdict::record("V_NUMER_SERYJNY").columns)
        if (c.required)
            required << QLatin1String(c.name) + QStringLiteral(" IS NULL");
    // Two packages, two order lines and two workers are joined in. Equal counts show that none of
    // them multiplies the three items.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) || '/' || COUNT(DISTINCT ID) FROM V_NUMER_SERYJNY WHERE FK_ZPR = %1")
                    .arg(zpr)),
        QStringLiteral("3/3"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM V_NUMER_SERYJNY WHERE ") + required.join(QStringLiteral(" OR "))),
        QStringLiteral("0"));

    // The product as a variant of a template: its category codes fill the label's categories.
    std::vector<QString> kategorie;
    for (const char *symbol : {"BIAŁY", "DĄB"})
        kategorie.push_back(add(s, "G_KPR_ID",
                                QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL) VALUES (%1, '%2')")
                                    .arg(QStringLiteral("%1"), QString::fromUtf8(symbol))));
    const QString szablon = sysdict::product(s, QStringLiteral("SZAFA-WZOR"));
    // The variant row comes after the label checks, because those expect the categories to be
    // empty for this same product. KPR1 and KPR2 follow the order in which the symbols were
    // pushed.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRODUKTY_EGZEMPLARZE (ID, FK_PRD_SZABLON, FK_PRD_EGZEMPLARZ, KPR1, "
                                     "KPR2) VALUES (NEXT VALUE FOR G_PEG_ID, %1, %2, %3, %4)")
                          .arg(szablon, prd, kategorie[0], kategorie[1])));
    EXPECT_EQ(s.value(QStringLiteral("SELECT RD_KPR1_KOD || '/' || RD_KPR2_KOD || '/' || COALESCE(RD_KPR3_KOD, '-') "
                                     "|| '/' || COALESCE(RD_KPR10_KOD, '-') FROM V_NUMER_SERYJNY WHERE ID = %1")
                          .arg(first)),
              QStringLiteral("BIAŁY/DĄB/-/-"));

    // The label print's narrowing: the order's current items, a worker's own item.
    const auto ids = [&](const QString &view, const QString &where) {
        // LIST over no rows gives NULL, so COALESCE turns an empty selection into an empty string
        // that can be compared.
        return s.value(
            QStringLiteral("SELECT COALESCE(LIST(ID, ' '), '') FROM (SELECT ID FROM %1 WHERE %2 ORDER BY ID)")
                .arg(view, where));
    };
    // ARCHIWUM_STATUS = 1 is what drops the cancelled item: its label shows 0 there, and the other
    // two show 1.
    const QString inOrder = QStringLiteral("FK_ZPR = %1 AND ARCHIWUM_STATUS = 1").arg(zpr);
    EXPECT_EQ(ids(QStringLiteral("V_NUMER_SERYJNY"), inOrder), QStringLiteral("%1 %2").arg(first, ready));
    EXPECT_EQ(ids(QStringLiteral("V_NUMER_SERYJNY"), inOrder + QStringLiteral(" AND FK_PRC = ") + w1), first);
    // The items at hand have status 1 and 4, so the limit of 3 leaves just the first.
    EXPECT_EQ(ids(QStringLiteral("V_NUMER_SERYJNY"), inOrder + QStringLiteral(" AND STATUS < 3")), first);
    // The worker's set is the whole order, for each worker assigned to it.
    for (const QString &w : {w1, w2})
        EXPECT_EQ(ids(QStringLiteral("V_NUMER_SERYJNY2"), QStringLiteral("FK_ZPR = %1 AND FK_PRC = %2").arg(zpr, w)),
                  QStringLiteral("%1 %2 %3").arg(first, ready, bare));
    // Ended production: the item at status 4 only, with the receiver.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID || ':' || NUMER_SERYJNY || ':' || ODBIORCA_KOD) FROM "
                                     "V_NUMER_SERYJNY_KONCOWY WHERE ID IN (%1, %2, %3)")
                          .arg(first, ready, bare)),
              QStringLiteral("%1:SN-B:ODBIORCA").arg(ready));
}
