// SPDX-License-Identifier: GPL-3.0-or-later
// Serial numbers on the database: the records of the order items' numbers and of the serial-number
// views, the format that applies to a recipe and product, and the document history of serial items.

#include "LedgerSupport.h"

using namespace stockdb;
using sysdict::expectInsert;

namespace {

// These tests insert rows and post documents in a fresh session each, then read the results back
// through views and a procedure. They cover the record descriptions with their required columns,
// the choice of a number format among recipe, product and configuration, and the history of a
// numbered item. The two helpers here serve the history test: one creates a serial number, the
// other a one-line document that carries it. Expected texts join several columns into one string,
// so a single comparison checks them all.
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
    // The number is set while the document is still a draft, before the approval posts the line.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(nsr, line)));
    if (approve) {
        EXPECT_EQ(l.approved(dew), 1) << kind;
    } else {
        // A draft gets its status by a direct update, since the history view is later filtered on
        // DEW_STATUS = 1.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1").arg(dew)));
    }
    return line;
}

}   // namespace

TEST(SerialNumbers, TheRecordsOfOrderItemNumbersFormatsAndViews)
{
    DictionarySession s;
    // One number may stand twice among an order item's numbers, never among the instances.
    for (int i = 0; i < 2; ++i)
        expectInsert(s, "NSR_ZSZ",
                     {{"ID", key(s, "G_NSRZSZ_ID")}, {"NUMER_SERYJNY", "SN-1"}, {"FK_ZSZ", "7"}, {"NSR_NUMER", "1"}}, 1,
                     "");
    // Unlike the inserts above, this one must be refused with -103, and the refusal must name the
    // column.
    expectInsert(s, "NUMERY_SERYJNE", {{"ID", key(s, "G_NSR_ID")}, {"NUMER_SERYJNY", "BRAK"}}, -103, "NUMER_SERYJNY");
    expectInsert(s, "NSR_FORMAT_PREKOMPILOWANY", {{"ID", key(s, "G_NSRFP_ID")}}, 1, "");

    // Joins the names of the required columns in the record's own order, so a change of order
    // fails the comparison as well as a missing column.
    const auto required = [](const char *view) {
        QStringList names;
        for (const vyn::dict::Column &c : sysdict::record(view).columns)
            if (c.required)
                names << QLatin1String(c.name);
        return names.join(QLatin1Char(' '));
    };
    // This view has no required column at all, so the joined text is empty.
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

TEST(SerialNumbers, TheFormatOfTheRecipeElseOfTheProductElseOfTheConfiguration)
{
    DictionarySession s;
    // Format and first number are pasted in as SQL, so a caller writes the quotes of a string
    // itself and can pass NULL.
    const auto product = [&](const char *code, const char *format, const char *from) {
        return sysdict::product(s, QLatin1String(code), QStringLiteral(", NSR_FORMAT, NSR_NUMER_POCZATKOWY"),
                                QStringLiteral(", %1, %2").arg(QLatin1String(format), QLatin1String(from)));
    };
    // The key is used twice, as the ID and within KOD, which gives each recipe a code of its own.
    // MIN(ID) makes the select return one row however many TECHNOLOGIA_PRODUKCJI holds.
    const auto recipe = [&](const QString &prd, const char *format, const char *from) {
        return add(s, "G_RCP_ID",
                   QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, NSR_FORMAT, NSR_NUMER_POCZATKOWY) "
                                  "SELECT %1, %2, 'R' || %1, MIN(ID), %3, %4 FROM TECHNOLOGIA_PRODUKCJI")
                       .arg(QStringLiteral("%1"), prd, QLatin1String(format), QLatin1String(from)));
    };
    const QString numbered = product("NUMEROWANY", "'SN#####'", "100");
    const QString plain = product("ZWYKLY", "NULL", "0");
    const QString byUser = recipe(numbered, "'%U'", "0");
    // An empty format counts as none, and the start number 5 is then ignored with it: the cases
    // below expect the product's 100 or the configuration's 0.
    const QString without = recipe(numbered, "''", "5");
    const QString ownFormat = recipe(plain, "'R-[RRRR]-###'", "7");

    // Gives "result|format|first number"; for example "1|SN#####|100" is result 1 with the
    // product's format, starting at 100.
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
    // Format and first number come from the same source. The recipe "%U" wins over the product's
    // "SN#####" and brings its own 0, not the product's 100. Recipe 0 goes straight to the
    // product, and the configuration is used only when both lack a format. With none anywhere the
    // result is still 1, with an empty format.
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
        // Each case sets the configuration itself, so none depends on what the one before left.
        // Without a WHERE the update reaches every row of the table.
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
    // The batch is found through the receipt line that created it; the history is expected to name
    // it on both the receipt and the issue.
    const QString batchX = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(inX));
    const QString outX = serialLine(s, l, "WZ", prd, x);
    const QString inY = serialLine(s, l, "PZ", prd, y);
    const QString batchY = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(inY));
    // This line carries no serial number. X has already been issued, so Y's batch is the only
    // stock left to take, and the history must reach Y through that batch. Receiving Y before
    // issuing X would leave two batches to choose from.
    const QString outY = l.posted("WZ", prd, "1");

    // The inner select sorts by ID before LIST joins the rows, which puts the receipt ahead of the
    // issue. Each entry reads line:direction:status:batch:source batch:quantity.
    const QString history = QStringLiteral(
        "SELECT LIST(ID || ':' || KIERUNEK || ':' || DEW_STATUS || ':' || PRT_ID || ':' || PRT_ID_ZRODLO || ':' || "
        "ILOSC, ' ') FROM (SELECT * FROM V_NUMER_SERYJNY_HISTORIA WHERE FK_NSR = %1 ORDER BY ID)");
    // The receipt has direction 1 and the issue -1, both with status 2; batch and source batch are
    // the same, hence %3 twice.
    EXPECT_EQ(s.value(history.arg(x)),
              QStringLiteral("%1:1:2:%3:%3:1.0000 %2:-1:2:%3:%3:1.0000").arg(inX, outX, batchX));
    EXPECT_EQ(s.value(history.arg(y)),
              QStringLiteral("%1:1:2:%3:%3:1.0000 %2:-1:2:%3:%3:1.0000").arg(inY, outY, batchY));

    // Receipt by scanning looks for a draft of the item in the receiving warehouse.
    const QString other = warehouse(s, QStringLiteral("MG-2"));
    // Left as a draft in warehouse 1, the default, so the counts below must find it for X there,
    // but not in the other warehouse and not for Y.
    serialLine(s, l, "PZ", prd, x, false);
    const QString draft = QStringLiteral("SELECT COUNT(*) FROM V_NUMER_SERYJNY_HISTORIA WHERE FK_NSR = %1 AND FK_MGZ = "
                                         "%2 AND DEW_STATUS = 1");
    EXPECT_EQ(s.value(draft.arg(x, QStringLiteral("1"))), QStringLiteral("1"));
    EXPECT_EQ(s.value(draft.arg(x, other)), QStringLiteral("0"));
    EXPECT_EQ(s.value(draft.arg(y, QStringLiteral("1"))), QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_NUMER_SERYJNY_HISTORIA WHERE FK_NSR = 1")),
              QStringLiteral("0"));
}
