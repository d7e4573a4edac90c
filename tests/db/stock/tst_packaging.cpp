// SPDX-License-Identifier: GPL-3.0-or-later
// Packaging schemes on the database: the records' checks, the positions' order and its moves,
// packing document lines into the package lines of a linked packing document, what decides a
// packing follow-up of a document and the returnable-packaging document made for it.

#include "LedgerSupport.h"

using namespace stockdb;
using sysdict::expectInsert;
using sysdict::product;

namespace {

// The text keeps a bare %1 for the new key: add gets it together with the generator's name, and
// the string it returns is what the tests use as the scheme's ID.
QString scheme(DictionarySession &s, const QString &code)
{
    return add(s, "G_OSC_ID",
               QStringLiteral("INSERT INTO OPAKOWANIA_SCHEMATY (ID, KOD) VALUES (%1, '") + code + QStringLiteral("')"));
}

// Adds a position without naming LP, so its number comes from the database. ILOSC is how many
// units of goods one package takes: with 40, ten units need one pallet.
QString position(DictionarySession &s, const QString &osc, const QString &prd, const char *ilosc = "1")
{
    // The four values go into one arg call, which replaces its markers in a single pass. Giving
    // "%1" as the first value therefore puts the marker back for add to fill with the key; chained
    // arg calls would overwrite it with the next value.
    return add(
        s, "G_OSP_ID",
        QStringLiteral("INSERT INTO OPAKOWANIA_SCHEMATY_POZYCJE (ID, FK_OSC, FK_PRD, ILOSC) VALUES (%1, %2, %3, %4)")
            .arg(QStringLiteral("%1"), osc, prd, QLatin1String(ilosc)));
}

// The two extra texts begin with a comma because they continue the column list and the value list
// of the product's insert. They set OPAKOWANIE to 1, which marks the product as packaging.
QString packaging(DictionarySession &s, const char *code)
{
    return product(s, QLatin1String(code), QStringLiteral(", OPAKOWANIE"), QStringLiteral(", 1"));
}

// The scheme's positions by their product codes, in the view's order of LP.
QString order(DictionarySession &s, const QString &osc)
{
    // LIST joins the rows as it reads them, so the order is set in the inner select. ID settles
    // ties of LP and keeps the text stable. Three fresh positions read "A=1 B=2 C=3".
    return s.value(QStringLiteral("SELECT LIST(PRD_KOD || '=' || LP, ' ') FROM (SELECT PRD_KOD, LP FROM "
                                  "V_OPAKOWANIA_SCHEMATY_POZYCJE WHERE FK_OSC = %1 ORDER BY LP, ID)")
                       .arg(osc));
}

// Moves a position up with a delta of -1 and down with 1. The result is "1" when it moved, "0"
// when it already stands at that end and a negative code when the call is refused.
QString move(DictionarySession &s, const QString &osp, const QString &delta)
{
    return sysdict::run(s, "P_OSP_ZMIEN_LP", {{"PI_OSP_ID", osp}, {"PI_DELTA", delta}});
}

// A positive result is the ID of the link row just written, which the tests use to read or delete
// the packing. "0" means that no line was given, a negative number is a refusal.
QString pack(DictionarySession &s, const QString &line, const QString &package)
{
    return sysdict::run(s, "P_DPZ_ZAPAKUJ", {{"PI_DPZ_ID", line}, {"PI_DPZ_OPAKOWANIE", package}});
}

// A packing document (WKA) linked by kind 16 to the document it packs.
QString packingFor(DictionarySession &s, const QString &dew)
{
    const QString wka = header(s, "WKA");
    // The direction matters: the packing document stands in FK_DEW and the packed one in
    // FK_DEW_POWIAZANY. The last test's linkOf reads the documents made by the procedures the same
    // way round.
    add(s, "G_DPW_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES (%1, "
                       "%2, %3, 16)")
            .arg(QStringLiteral("%1"), wka, dew));
    return wka;
}

}   // namespace

TEST(Packaging, SchemeRecordsCheckTheCodeOnlyAndPositionsMayRepeat)
{
    DictionarySession s;
    // This row must come first: the duplicate case below and the later lookups by KOD rest on it.
    // An accepted insert gives 1 and an empty field name, a refused one its code and the field at
    // fault.
    expectInsert(s, "OPAKOWANIA_SCHEMATY", {{"ID", key(s, "G_OSC_ID")}, {"KOD", "PALETA"}, {"UWAGI", ""}}, 1, "");
    struct Case
    {
        const char *what;
        const char *code;
        int result;
    };
    // Both refusals point at KOD but carry different codes, so a caller can tell a duplicate from
    // an empty value.
    const Case cases[] = {{"a code another scheme has", "PALETA", -103}, {"an empty code", "", -102}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectInsert(s, "OPAKOWANIA_SCHEMATY", {{"ID", key(s, "G_OSC_ID")}, {"KOD", QLatin1String(c.code)}}, c.result,
                     "KOD");
    }
    // UZT_ID was not among the fields passed above, so this checks what the record holds when no
    // user is named.
    EXPECT_EQ(s.value(QStringLiteral("SELECT UZT_ID FROM OPAKOWANIA_SCHEMATY WHERE KOD = 'PALETA'")),
              QStringLiteral("0"));

    // The same packaging product twice in a scheme, the same product linked twice: the records
    // pass them (refusing them is the catalogue's).
    const QString osc = s.value(QStringLiteral("SELECT ID FROM OPAKOWANIA_SCHEMATY WHERE KOD = 'PALETA'"));
    const QString box = packaging(s, "KARTON");
    const QString prd = product(s, QStringLiteral("TOWAR"));
    // The second pass differs from the first only in the keys, so the database sees a true
    // repetition of both the position and the link.
    for (int i = 0; i < 2; ++i) {
        expectInsert(s, "OPAKOWANIA_SCHEMATY_POZYCJE",
                     {{"ID", key(s, "G_OSP_ID")},
                      {"FK_OSC", osc},
                      {"FK_PRD", box},
                      {"ILOSC", "2"},
                      {"KAUCJA", "1"},
                      {"ZWROT", "0"}},
                     1, "");
        expectInsert(s, "OSC_2_PRD",
                     {{"ID", key(s, "G_OSCPRD_ID")}, {"FK_OSC", osc}, {"FK_PRD", prd}, {"DOMYSLNY", "1"}}, 1, "");
    }
    // The two rows are identical, so the expected text does not depend on the order in which LIST
    // reads them. Quantities come out with four decimals, hence 2.0000 for the 2 inserted.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(PRD_KOD || ':' || OSP_ILOSC || ':' || OSP_KAUCJA || ':' || "
                                     "OSP_ZWROT, ' ') FROM V_OPAKOWANIA_SCHEMATY_POZYCJE WHERE FK_OSC = %1")
                          .arg(osc)),
              QStringLiteral("KARTON:2.0000:1:0 KARTON:2.0000:1:0"));
    // There are two links by now, both with DOMYSLNY 1. FIRST 1 keeps the select to a single row,
    // and either of them gives the same text.
    EXPECT_EQ(s.value(QStringLiteral("SELECT FIRST 1 PRD_KOD || ':' || OSC_KOD || ':' || DOMYSLNY FROM V_OSC_2_PRD "
                                     "WHERE FK_PRD = %1")
                          .arg(prd)),
              QStringLiteral("TOWAR:PALETA:1"));

    // A scheme takes its positions and links with it.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM OPAKOWANIA_SCHEMATY WHERE ID = %1").arg(osc)));
    // Neither count can be negative, so a sum of 0 proves both tables empty. The counts are not
    // limited to this scheme, so the test needs a database without other positions or links.
    EXPECT_EQ(s.value(QStringLiteral("SELECT (SELECT COUNT(*) FROM OPAKOWANIA_SCHEMATY_POZYCJE) + (SELECT COUNT(*) "
                                     "FROM OSC_2_PRD) FROM RDB$DATABASE")),
              QStringLiteral("0"));
}

// Follows the LP numbers of one scheme through inserts, moves and a deletion, while a second
// scheme with its own number 1 shows that nothing spills over.
TEST(Packaging, PositionsAreNumberedOnInsertAndMovedByExchangingWithTheirNeighbour)
{
    DictionarySession s;
    const QString osc = scheme(s, QStringLiteral("SKRZYNIA"));
    const QString other = scheme(s, QStringLiteral("INNY"));
    const QString a = position(s, osc, packaging(s, "A"));
    const QString b = position(s, osc, packaging(s, "B"));
    const QString c = position(s, osc, packaging(s, "C"));
    // Inserted after three positions of the first scheme and still numbered 1: the numbering runs
    // within a scheme and not over the table.
    position(s, other, packaging(s, "X"));
    EXPECT_EQ(order(s, osc), QStringLiteral("A=1 B=2 C=3"));
    EXPECT_EQ(order(s, other), QStringLiteral("X=1"));

    struct Case
    {
        const char *what;
        QString osp;
        const char *delta;
        const char *result;
        // The whole order after the call, given for refused moves too, so a refusal that still
        // changed a number would be seen.
        const char *after;
    };
    // The cases build on one another and their order must stay. From A=1 B=2 C=3 the first puts B
    // before A; the fourth exchanges A at 2 with C at 3 and gives B=1 C=2 A=3, which the refused
    // calls after it must leave alone.
    const Case cases[] = {
        {"the second up", b, "-1", "1", "B=1 A=2 C=3"},
        {"the first up", b, "-1", "0", "B=1 A=2 C=3"},
        {"the last down", c, "1", "0", "B=1 A=2 C=3"},
        {"the middle down", a, "1", "1", "B=1 C=2 A=3"},
        {"a delta of 5", c, "5", "-1326", "B=1 C=2 A=3"},
        {"a delta of 0", c, "0", "-1326", "B=1 C=2 A=3"},
        {"a position that does not exist", QStringLiteral("999999"), "1", "-1326", "B=1 C=2 A=3"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(move(s, k.osp, QLatin1String(k.delta)), QLatin1String(k.result));
        EXPECT_EQ(order(s, osc), QLatin1String(k.after));
    }
    // X has the same LP as the position that stood first in the moved scheme, so an exchange that
    // ignored the scheme would show here.
    EXPECT_EQ(order(s, other), QStringLiteral("X=1"));

    // A deleted position leaves a gap: the next one follows the highest number, moves skip the gap.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM OPAKOWANIA_SCHEMATY_POZYCJE WHERE ID = %1").arg(c)));
    // After C is gone B=1 and A=3 remain. D gets 3 + 1 = 4; a number taken from the count of rows
    // would be 3 and collide with A.
    position(s, osc, packaging(s, "D"));
    EXPECT_EQ(order(s, osc), QStringLiteral("B=1 A=3 D=4"));
    // No position has number 2 now, so the neighbour above A is B at 1. The two exchange their
    // numbers, 3 and 1, and the gap stays where it was.
    EXPECT_EQ(move(s, a, QStringLiteral("-1")), QStringLiteral("1"));
    EXPECT_EQ(order(s, osc), QStringLiteral("A=1 B=3 D=4"));
}

// Takes one line through packing, refusals, unpacking and packing again, then a second line that
// is already packed in part. The steps share their rows, so each needs the state the one before it
// left.
TEST(Packaging, ALineIsPackedIntoAPackageLineOfTheLinkedPackingDocument)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("TOWAR"));
    const QString wz = header(s, "WZ");
    const QString line = item(s, wz, prd, QStringLiteral("4"));
    const QString wka = packingFor(s, wz);
    const QString package = item(s, wka, packaging(s, "PALETA"), QStringLiteral("1"));
    const QString package2 = item(s, wka, packaging(s, "KARTON"), QStringLiteral("1"));
    // This package line sits in a packing document that has no link to the WZ, which is the one
    // thing that sets it apart from the two above.
    const QString stranger = item(s, header(s, "WKA"), packaging(s, "OBCA"), QStringLiteral("1"));

    const QString packed = pack(s, line, package);
    ASSERT_GT(packed.toInt(), 0);
    // The document's ID is filled in here once, so the same text is run again after each later
    // step. COALESCE turns the NULL that LIST gives for no rows into an empty text.
    const QString contents =
        QStringLiteral("SELECT COALESCE(LIST(ID || ':' || PRD_KOD || ':' || ILOSC_POWIAZANA || ':' "
                       "|| FK_DPZ_OPAKOWANIE, ' '), '') FROM V_DPZ_ZAPAKOWANE WHERE FK_DEW = %1")
            .arg(wz);
    // The whole quantity of the line, 4, went into the package. The code shown is P and not TOWAR,
    // so the view does not take it from the product's own record.
    EXPECT_EQ(s.value(contents), QStringLiteral("%1:P:4.0000:%2").arg(packed, package));
    // In the link row the package line is the source and the packed line the linked one.
    // TYP_POWIAZANIA 16 is the same number as the kind that links the two documents.
    EXPECT_EQ(s.value(QStringLiteral("SELECT TYP_POWIAZANIA || ':' || FK_DPZ_ZRODLO || ':' || FK_DPZ_POWIAZANY FROM "
                                     "DOKUMENTY_POZYCJE_POWIAZANIA WHERE ID = %1")
                          .arg(packed)),
              QStringLiteral("16:%1:%2").arg(package, line));

    // Refusals leave the packing as it was.
    const QString other = item(s, wz, prd, QStringLiteral("2"));
    struct Case
    {
        const char *what;
        QString line;
        QString package;
        const char *result;
    };
    // No case may pack the second line: the partial packing at the end counts on its full 2 units.
    // The last case gives "0", so a call without a line is no error, unlike one with an unknown
    // ID.
    const Case cases[] = {
        {"a line packed whole", line, package2, "-1232"},
        {"a package of another packing document", other, stranger, "-1233"},
        {"a line of the packing document as its own contents", package, package2, "-1233"},
        {"a line into itself", other, other, "-1326"},
        {"a line that does not exist", QStringLiteral("999999"), package, "-1326"},
        {"no line", QStringLiteral("0"), package, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pack(s, c.line, c.package), QLatin1String(c.result));
        // Compared with the link made before the loop, its ID included, so a refusal that replaced
        // the row would fail as well.
        EXPECT_EQ(s.value(contents), QStringLiteral("%1:P:4.0000:%2").arg(packed, package));
    }

    // Unpacking deletes the link row: the line is free to be packed again, into another package.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE_POWIAZANIA WHERE ID = %1").arg(packed)));
    // Qt treats a null QString and an empty one as equal, so this matches the '' that COALESCE
    // supplies.
    EXPECT_EQ(s.value(contents), QString());
    // The same line was refused with -1232 while its link row existed. That the call now succeeds
    // shows that only the link rows decide whether a line is packed.
    const QString again = pack(s, line, package2);
    EXPECT_EQ(s.value(contents), QStringLiteral("%1:P:4.0000:%2").arg(again, package2));

    // Packed in part (a link of 1 written by other means): the rest, 1 of 2, is what a packing takes.
    add(s, "G_DPZPW_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (ID, FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, "
                       "TYP_POWIAZANIA, ILOSC) VALUES (%1, %2, %3, 16, 1)")
            .arg(QStringLiteral("%1"), package, other));
    const QString rest = pack(s, other, package2);
    // Joining an empty text makes the database return the number as text, with its four decimals.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC_POWIAZANA || '' FROM V_DPZ_ZAPAKOWANE WHERE ID = %1").arg(rest)),
              QStringLiteral("1.0000"));
}

// Follows P_DEW_OPAKOWANIA_INFO for a document whose goods have a default scheme and for one whose
// goods do not, before and after a packing document is linked.
TEST(Packaging, TheFollowUpIsDecidedByTheDefaultSchemesAndTheLinkedPackingDocuments)
{
    DictionarySession s;
    const QString osc = scheme(s, QStringLiteral("EUROPALETA"));
    position(s, osc, packaging(s, "PALETA"));
    position(s, osc, packaging(s, "FOLIA"));
    const QString notDefault = scheme(s, QStringLiteral("INNY"));
    position(s, notDefault, packaging(s, "SKRZYNKA"));
    const QString prd = product(s, QStringLiteral("TOWAR"));
    const QString plain = product(s, QStringLiteral("ZWYKLY"));
    // The parameters scheme and product hide the helper functions of the same names inside this
    // lambda, so neither helper can be called from its body.
    const auto link = [&](const QString &scheme, const QString &product, const char *domyslny) {
        add(s, "G_OSCPRD_ID",
            QStringLiteral("INSERT INTO OSC_2_PRD (ID, FK_OSC, FK_PRD, DOMYSLNY) VALUES (%1, %2, %3, %4)")
                .arg(QStringLiteral("%1"), scheme, product, QLatin1String(domyslny)));
    };
    // Only this link has DOMYSLNY 1. The plain product has a scheme as well, though not as its
    // default, which separates "has a scheme" from "has a default scheme".
    link(osc, prd, "1");
    link(notDefault, prd, "0");
    link(notDefault, plain, "0");

    const QString wz = header(s, "WZ");
    item(s, wz, prd, QStringLiteral("3"));
    item(s, wz, prd, QStringLiteral("1"));
    item(s, wz, plain, QStringLiteral("1"));
    const QString without = header(s, "WZ");
    item(s, without, plain, QStringLiteral("1"));

    // Joins three outputs into "result:positions:links", so one comparison covers them. The record
    // is filled by the call and must be read after it.
    const auto info = [&](const QString &dew) -> QString {
        TvynRecord out;
        sysdict::run(s, "P_DEW_OPAKOWANIA_INFO", {{"PI_DEW_ID", dew}}, &out);
        return out[QStringLiteral("PO_WYNIK")] + QLatin1Char(':') + out[QStringLiteral("PO_POZYCJE")] + QLatin1Char(':')
            + out[QStringLiteral("PO_POWIAZANIA")];
    };
    EXPECT_EQ(info(wz), QStringLiteral("1:2:0"));
    // The result is still 1 when nothing needs packing. It is the 0 positions, not a refusal, that
    // tells the caller so.
    EXPECT_EQ(info(without), QStringLiteral("1:0:0"));
    packingFor(s, wz);
    // Linking a packing document changes only the third number; the positions still read 2.
    EXPECT_EQ(info(wz), QStringLiteral("1:2:1"));
    // For refused calls only the first part is compared; what the other outputs then hold is left
    // open.
    EXPECT_EQ(info(QStringLiteral("999999")).section(QLatin1Char(':'), 0, 0), QStringLiteral("-911"));
    EXPECT_EQ(info(QStringLiteral("0")).section(QLatin1Char(':'), 0, 0), QStringLiteral("0"));
}

// Sets up one scheme with a deposit pallet and a plain box, then makes packaging documents from
// issues and receipts. The expected quantities follow from 40 units to a pallet and 4 to a box,
// rounded up.
TEST(Packaging, AnApprovedIssueOrReceiptGetsItsReturnablePackagingDocument)
{
    DictionarySession s;
    Ledger l(s);
    const QString osc = scheme(s, QStringLiteral("PALETA40"));
    const QString pallet = packaging(s, "PALETA");
    const QString box = packaging(s, "KARTON");
    position(s, osc, pallet, "40");
    position(s, osc, box, "4");
    EXPECT_TRUE(
        s.run(QStringLiteral("UPDATE OPAKOWANIA_SCHEMATY_POZYCJE SET KAUCJA = 1 WHERE FK_PRD = %1").arg(pallet)));
    // MATCHING makes this an update when the pallet already has a price in list 1, so no second
    // row can arise. The box gets no price here, which is why its lines are expected at 0.0000.
    add(s, "G_CEN_ID",
        QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (%1, 1, %2, 50, 50)"
                       " MATCHING (FK_CNN, FK_PRD)")
            .arg(QStringLiteral("%1"), pallet));
    const QString prd = product(s, QStringLiteral("TOWAR"));
    add(s, "G_OSCPRD_ID",
        QStringLiteral("INSERT INTO OSC_2_PRD (ID, FK_OSC, FK_PRD, DOMYSLNY) VALUES (%1, %2, %3, 1)")
            .arg(QStringLiteral("%1"), osc, prd));
    const QString plain = product(s, QStringLiteral("BEZ_SCHEMATU"));

    // A document of the product's lines, approved unless told otherwise.
    const auto document = [&](const char *kind, const QString &product, std::initializer_list<const char *> lines,
                              bool approve = true) {
        const QString dew = l.doc(kind);
        for (const char *ilosc : lines)
            item(s, dew, product, QLatin1String(ilosc));
        // The lines are in place before the approval. The draft case below passes false to stop
        // short of it.
        if (approve) {
            EXPECT_EQ(l.approved(dew), 1) << kind;
        }
        return dew;
    };
    // The made document's ID is handed out only when the caller gives a pointer; the refusal cases
    // leave it out and look at the result alone.
    const auto make = [&](const char *procedure, const QString &dew, QString *made = nullptr) -> QString {
        TvynRecord out;
        const QString result = sysdict::run(s, procedure, {{"PI_DEW_ID", dew}, {"PI_UZT_ID", "0"}}, &out);
        if (made)
            *made = out[QStringLiteral("PO_DEW_ID")];
        return result;
    };
    // The inner select puts the lines in LP order before LIST joins them. The cast to INTEGER only
    // shortens the text, since packages are counted in whole pieces.
    const auto lines = [&](const QString &dew) {
        return s.value(QStringLiteral("SELECT LIST(PRD_KOD || ':' || CAST(ILOSC AS INTEGER) || ':' || KAUCJA || ':' || "
                                      "CENA_WALUTA, ' ') FROM (SELECT * FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER "
                                      "BY LP)")
                           .arg(dew));
    };
    // Looks the link up from the goods document's side and returns "packaging document:kind",
    // which the tests compare with the ID the procedure gave back.
    const auto linkOf = [&](const QString &dew) {
        return s.value(
            QStringLiteral(
                "SELECT FK_DEW || ':' || RODZAJ_POWIAZANIA FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = %1")
                .arg(dew));
    };
    const auto packagingDocuments = [&] {
        return s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM "
                                      "WHERE K.KOD IN ('WKA', 'PKA')"));
    };

    // 10 units: a pallet of 40 with its deposit and three boxes of 4, priced from the basic price list.
    const QString wz = document("WZ", prd, {"10"});
    QString wka;
    EXPECT_EQ(make("P_DEW_WKA_Z_WZ", wz, &wka), QStringLiteral("1"));
    // 10 of 40 still takes one pallet, and 10 / 4 = 2.5 becomes 3 boxes. The third value is the
    // deposit mark, copied from the scheme's position.
    EXPECT_EQ(lines(wka), QStringLiteral("PALETA:1:1:50.0000 KARTON:3:0:0.0000"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT K.KOD || ':' || E.STATUS || ':' || E.FK_MGZ FROM DOKUMENTY_EWIDENCJA E "
                                     "JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE E.ID = %1")
                          .arg(wka)),
              QStringLiteral("WKA:1:1"));
    EXPECT_EQ(linkOf(wz), QStringLiteral("%1:16").arg(wka));
    TvynRecord info;
    sysdict::run(s, "P_DEW_OPAKOWANIA_INFO", {{"PI_DEW_ID", wz}}, &info);
    EXPECT_EQ(info[QStringLiteral("PO_POWIAZANIA")], QStringLiteral("1"));
    TvynRecord deposit;
    sysdict::run(s, "P_DEW_WARTOSC_KAUCJI", {{"PI_DEW_ID", wka}}, &deposit);
    // The deposit is compared with the pallet line alone, since the box line has no deposit mark.
    EXPECT_EQ(deposit[QStringLiteral("PO_WARTOSC")],
              s.value(QStringLiteral("SELECT RD__WB_WALUTA FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND FK_PRD = %2")
                          .arg(wka, pallet)));

    // The packages are counted per product: 10 + 35 units fill 2 pallets and 12 boxes.
    QString second;
    EXPECT_EQ(make("P_DEW_WKA_Z_WZ", document("WZ", prd, {"10", "35"}), &second), QStringLiteral("1"));
    // Together the lines make 45 units: 45 / 40 = 1.125 becomes 2 pallets and 45 / 4 = 11.25
    // becomes 12 boxes.
    EXPECT_EQ(lines(second), QStringLiteral("PALETA:2:1:50.0000 KARTON:12:0:0.0000"));

    // A receipt gets its packaging receipt, linked by kind 17.
    const QString pz = document("PZ", prd, {"8"});
    QString pka;
    EXPECT_EQ(make("P_DEW_PKA_Z_PZ", pz, &pka), QStringLiteral("1"));
    // 8 / 4 is exactly 2, so rounding up adds no box to a quantity that divides evenly.
    EXPECT_EQ(lines(pka), QStringLiteral("PALETA:1:1:50.0000 KARTON:2:0:0.0000"));
    EXPECT_EQ(linkOf(pz), QStringLiteral("%1:17").arg(pka));
    sysdict::run(s, "P_DEW_OPAKOWANIA_INFO", {{"PI_DEW_ID", pz}}, &info);
    EXPECT_EQ(info[QStringLiteral("PO_POWIAZANIA")], QStringLiteral("1"));

    // Refusals make no document.
    const QString count = packagingDocuments();
    struct Case
    {
        const char *what;
        const char *procedure;
        QString dew;
        const char *result;
    };
    // The first two cases use the documents packed above, so they must come after those calls.
    // Issue and receipt have codes of their own for the same situation, -1191 and -1201 or -1192
    // and -1202, while a draft and a wrong kind share -1326.
    const Case cases[] = {
        {"an issue with its packaging document", "P_DEW_WKA_Z_WZ", wz, "-1191"},
        {"a receipt with its packaging document", "P_DEW_PKA_Z_PZ", pz, "-1201"},
        {"an issue of products without a default scheme", "P_DEW_WKA_Z_WZ", document("WZ", plain, {"5"}), "-1192"},
        {"a receipt of products without a default scheme", "P_DEW_PKA_Z_PZ", document("PZ", plain, {"5"}), "-1202"},
        {"a draft issue", "P_DEW_WKA_Z_WZ", document("WZ", prd, {"5"}, false), "-1326"},
        {"a receipt given as an issue", "P_DEW_WKA_Z_WZ", document("PZ", prd, {"5"}), "-1326"},
        {"a document that does not exist", "P_DEW_PKA_Z_PZ", QStringLiteral("999999"), "-911"},
        {"no document", "P_DEW_WKA_Z_WZ", QStringLiteral("0"), "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(make(c.procedure, c.dew), QLatin1String(c.result));
        EXPECT_EQ(packagingDocuments(), count);
    }
}
