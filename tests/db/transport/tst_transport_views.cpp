// SPDX-License-Identifier: GPL-3.0-or-later
// The views of documents for transport and of shipments, and the document numbers of a
// shipment: which documents they list, the planned and remaining quantities, the routes, and the
// shapes the shipment forms print.

#include "TransportDbSupport.h"
#include "ZatwierdzonySql.h"

using namespace sysdict;

namespace {

// A document of the kind with that code, dated and coded as given, for contractor 1.
QString document(DictionarySession &s, const char *kind, const QString &code, const QString &date,
                 const QString &number = QStringLiteral("1"), const QString &route = QStringLiteral("0"))
{
    // INSERT with SELECT takes the kind's key from its code, so a code missing from DOKUMENTY
    // would insert no row at all. The given date is used both as the issue date and as the
    // register date. A route of 0, the default, means no route. The %1 is left for stockdb::add.
    return stockdb::add(s, "G_DEW_ID",
                        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                       "DATA_WYSTAWIENIA, DATA_EWIDENCJI, NUMER, FK_TRS) SELECT %1, '")
                            + code + QStringLiteral("', ID, 1, 1, 1, '") + date + QStringLiteral("', '") + date
                            + QStringLiteral("', ") + number + QStringLiteral(", ") + route
                            + QStringLiteral(" FROM DOKUMENTY WHERE KOD = '") + QLatin1String(kind) + u'\'');
}

// Ties a document to a shipment through the table between them, so a shipment can have several
// documents, as the test of the document numbers needs.
void linkShipment(DictionarySession &s, const QString &prz, const QString &dew)
{
    stockdb::add(s, "G_PRZ2DEW_ID",
                 QStringLiteral("INSERT INTO PRZ_2_DEW (ID, FK_PRZ, FK_DEW) VALUES (%1, ") + prz + QStringLiteral(", ")
                     + dew + u')');
}

}   // namespace

// Three documents cover the choices the views make: one with a route, one without, and one of a
// kind that is not for transport. The first then gets a planned line, to follow its quantities and
// state through the views.
TEST(TransportViews, DocumentsAndItemsForTransport)
{
    DictionarySession s;
    // Both flags are written here, one on and one off, so that the result does not depend on how
    // the kinds are set in a new database.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET TRANSPORT = 1 WHERE KOD = 'WZ'")));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET TRANSPORT = 0 WHERE KOD = 'PZ'")));
    const QString prd = product(s, QStringLiteral("TRP-WIDOK"));
    // Has the built-in route, key 1, while the next document has none. Together they show that a
    // route is not needed to be listed.
    const QString routed = document(s, "WZ", QStringLiteral("WZ/T/1"), QStringLiteral("2024-02-01"),
                                    QStringLiteral("1"), QStringLiteral("1"));
    const QString bare = document(s, "WZ", QStringLiteral("WZ/T/2"), QStringLiteral("2024-02-02"));
    const QString receipt = document(s, "PZ", QStringLiteral("PZ/T/1"), QStringLiteral("2024-02-03"));
    const QString dpz = stockdb::item(s, routed, prd, QStringLiteral("10"));
    // The receipt gets an item too. Without one, its absence from the view of items further down
    // would prove nothing about the TRANSPORT flag.
    stockdb::item(s, receipt, prd, QStringLiteral("3"));

    // A kind with TRANSPORT 1 is listed, one with 0 is not; the built-in route shows as built-in.
    const QString rows = QStringLiteral("SELECT LIST(DEW_KOD || ':' || COALESCE(TRS_KOD, '-') || ':' || TRS_SYSTEMOWY "
                                        "|| ':' || KONTAHENT, '|') FROM (SELECT * FROM %1 WHERE ID IN (%2, %3, %4) "
                                        "ORDER BY ID)");
    // Read from the database because the test does not set the contractor's name itself.
    const QString contractor = s.value(QStringLiteral("SELECT NAZWA FROM KONTRAHENCI WHERE ID = 1"));
    // The document without a route has no route code but still a 0 for the built-in flag: a null
    // there would have dropped it from the list. The receipt does not appear. One arg call puts
    // the contractor's name in both places.
    const QString expected = QStringLiteral("WZ/T/1:ND:1:%1|WZ/T/2:-:0:%1").arg(contractor);
    // The view's name and the three keys are filled in together, so the same query can be run on
    // both views, which must list these documents alike.
    EXPECT_EQ(s.value(rows.arg(QStringLiteral("V_DEW_TRASY"), routed, bare, receipt)), expected);
    EXPECT_EQ(s.value(rows.arg(QStringLiteral("V_DEW_DO_TRANSPORTU"), routed, bare, receipt)), expected);
    // The state is 0 before any line is planned, the starting value for the change to 1 checked
    // below.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT DKM_TRANSPORT || ':' || DEW_STATUS_TRANSPORTU FROM V_DEW_TRASY WHERE ID = ")
                + routed),
        QStringLiteral("1:0"));

    // An item of 10 with 4 planned on a delivery list.
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-WIDOK"));
    const QString lpe = trpdb::waybill(s, tsm);
    // The last argument is the ordered item this line is for. It connects the planned 4 pieces to
    // the document, whose item otherwise has nothing to do with the waybill.
    trpdb::line(s, lpe, prd, QStringLiteral("4"), dpz);
    const QString item = QStringLiteral("SELECT CAST(ILOSC AS INTEGER) || ':' || CAST(LPP_SUMA AS INTEGER) || ':' || "
                                        "CAST(ZOSTALO AS INTEGER) || ':' || RD_STATUS_TRANSPORTU || ':' || "
                                        "RD_STATUS_TRANSPORTU_TXT FROM V_DPZ_DO_TRANSPORTU WHERE ID = ")
        + dpz;
    // The remaining quantity is 10 - 4 = 6, and the state is given both as the number 1 and as its
    // text. Planning a part of the quantity is enough to make the item planned.
    EXPECT_EQ(s.value(item), QStringLiteral("10:4:6:1:Zaplanowany"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT DEW_STATUS_TRANSPORTU FROM V_DEW_DO_TRANSPORTU WHERE ID = ") + routed),
              QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_DO_TRANSPORTU WHERE FK_DEW = ") + receipt),
              QStringLiteral("0"));

    // The documents of a waybill, by the document's key.
    stockdb::add(s, "G_DTR_ID",
                 QStringLiteral("INSERT INTO DOKUMENTY_TRANSPORT (ID, FK_LPREW, FK_DEW) VALUES (%1, ") + lpe
                     + QStringLiteral(", ") + routed + u')');
    // The document had one date for both of its date columns, so that date is the one expected as
    // the date of issue. The status text is worked out from the stored status, which keeps the
    // test independent of the status a new document starts with.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ID || ':' || DEW_KOD || ':' || DEW_DATA_WYDANIA || ':' || DEW_STATUS_TEXT "
                                     "FROM V_DOKUMENTY_TRANSPORT WHERE FK_LPREW = ")
                      + lpe),
              routed + QStringLiteral(":WZ/T/1:2024-02-01:")
                  + s.value(QStringLiteral("SELECT DECODE(STATUS, 0, 'Nowy', 1, 'Brudnopis', 2, 'Zatwierdzony') "
                                           "FROM DOKUMENTY_EWIDENCJA WHERE ID = ")
                            + routed));
}

// The route code the documents keep for the sort follows the document's route, the route's code
// and the route's deletion; the sorted list orders by it, ties by the key.
TEST(TransportViews, TheRouteCodeTheDocumentsKeep)
{
    DictionarySession s;
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET TRANSPORT = 1 WHERE KOD = 'WZ'")));
    const QString b = trpdb::route(s, QStringLiteral("TRS-B"));
    const QString c = trpdb::route(s, QStringLiteral("TRS-C"));
    // The first and third documents share route C and the second has route B. The sort therefore
    // has to bring the second to the front and settle the tie between the other two by key.
    const QString first =
        document(s, "WZ", QStringLiteral("WZ/R/1"), QStringLiteral("2024-03-01"), QStringLiteral("1"), c);
    const QString second =
        document(s, "WZ", QStringLiteral("WZ/R/2"), QStringLiteral("2024-03-02"), QStringLiteral("2"), b);
    const QString third =
        document(s, "WZ", QStringLiteral("WZ/R/3"), QStringLiteral("2024-03-03"), QStringLiteral("3"), c);
    // The inner query sorts and LIST keeps that order, so the text shows the order of the rows as
    // well as the route codes.
    const QString sorted = QStringLiteral("SELECT LIST(DEW_KOD || ':' || COALESCE(TRS_KOD, '-'), '|') FROM "
                                          "(SELECT * FROM V_DEW_TRASY WHERE ID IN (%1, %2, %3) ORDER BY TRS_KOD, ID)")
                               .arg(first, second, third);
    // Reads the copy kept on the document itself, not the route's own code, so a copy that was not
    // updated would show up here.
    const QString kept = QStringLiteral("SELECT COALESCE(RD_TRS_KOD, '-') FROM DOKUMENTY_EWIDENCJA WHERE ID = ");
    EXPECT_EQ(s.value(sorted), QStringLiteral("WZ/R/2:TRS-B|WZ/R/1:TRS-C|WZ/R/3:TRS-C"));

    // Renaming C to TRS-A changes both documents on it and moves them ahead of TRS-B, while the
    // second document keeps its code. The new name was chosen to reverse the sort.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE TRASY SET KOD = 'TRS-A' WHERE ID = ") + c));
    EXPECT_EQ(s.value(kept + first), QStringLiteral("TRS-A"));
    EXPECT_EQ(s.value(kept + second), QStringLiteral("TRS-B"));
    EXPECT_EQ(s.value(sorted), QStringLiteral("WZ/R/1:TRS-A|WZ/R/3:TRS-A|WZ/R/2:TRS-B"));
    // A written value does not stick; a route changed on the document is followed.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_TRS_KOD = 'X' WHERE ID = ") + first));
    // The statement that wrote X succeeds, yet the value read back is the route's code again: the
    // column follows the route and cannot be set by hand.
    EXPECT_EQ(s.value(kept + first), QStringLiteral("TRS-A"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_TRS = %1 WHERE ID = %2").arg(b, third)));
    EXPECT_EQ(s.value(kept + third), QStringLiteral("TRS-B"));
    // The third document was moved to route B before this, so the deletion of C empties the code
    // of the first alone. The document itself survives the loss of its route.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM TRASY WHERE ID = ") + c));
    EXPECT_EQ(s.value(kept + first), QStringLiteral("-"));
    EXPECT_EQ(s.value(kept + third), QStringLiteral("TRS-B"));
}

// Each line keeps its document's route code in upper case ('' without a route) for the sorted lists:
// taken when the line is added or moved, followed when the document's route, the route's code or the
// route itself changes, also on an approved order; a value written on the line does not stick.
TEST(TransportViews, TheRouteCodeTheLinesKeep)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("TRP-LINIE"));
    const QString a = trpdb::route(s, QStringLiteral("TRS-LA"));
    const QString b = trpdb::route(s, QStringLiteral("TRS-LB"));
    const QString routed =
        document(s, "ZO", QStringLiteral("ZO/L/1"), QStringLiteral("2024-04-01"), QStringLiteral("1"), a);
    const QString bare = document(s, "ZO", QStringLiteral("ZO/L/2"), QStringLiteral("2024-04-02"), QStringLiteral("2"));
    // Two lines on the document with a route and one on the document without. This shows whether a
    // change reaches all the lines of one document and leaves the other's alone.
    const QString first = stockdb::item(s, routed, prd, QStringLiteral("1"));
    const QString second = stockdb::item(s, routed, prd, QStringLiteral("2"));
    const QString other = stockdb::item(s, bare, prd, QStringLiteral("3"));
    // The code is joined without COALESCE on purpose for this check: a null would make that line's
    // text null and LIST would leave it out, so the line without a route must really hold an empty
    // text.
    const QString codes =
        QStringLiteral("SELECT LIST(ID || ':' || RD_TRS_KOD_SORT, '|') FROM (SELECT ID, RD_TRS_KOD_SORT "
                       "FROM DOKUMENTY_POZYCJE WHERE ID IN (%1, %2, %3) ORDER BY ID)")
            .arg(first, second, other);
    // Builds the text in the same form as the query, each line's key followed by its code. An
    // empty QString gives the key and colon with nothing after them, the form of a line without a
    // route.
    const auto expected = [&](const QString &c1, const QString &c2, const QString &c3) {
        return QStringLiteral("%1:%2|%3:%4|%5:%6").arg(first, c1, second, c2, other, c3);
    };
    EXPECT_EQ(s.value(codes), expected(QStringLiteral("TRS-LA"), QStringLiteral("TRS-LA"), QString()));

    // The document's route changed, then the route's code: every line of it follows, the others stay.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_TRS = %1 WHERE ID = %2").arg(b, routed)));
    EXPECT_EQ(s.value(codes), expected(QStringLiteral("TRS-LB"), QStringLiteral("TRS-LB"), QString()));
    // Written in mixed case so that the conversion can be seen: trs-Lc on the route has to arrive
    // on the lines as TRS-LC.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE TRASY SET KOD = 'trs-Lc' WHERE ID = ") + b));
    EXPECT_EQ(s.value(codes), expected(QStringLiteral("TRS-LC"), QStringLiteral("TRS-LC"), QString()));

    // A line moved to the document without a route, and one given a code by hand.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_DEW = %1 WHERE ID = %2").arg(bare, second)));
    // The line's document has no route, so the X must give way to the empty text and not just to
    // some other code.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_TRS_KOD_SORT = 'X' WHERE ID = ") + other));
    EXPECT_EQ(s.value(codes), expected(QStringLiteral("TRS-LC"), QString(), QString()));
    // The document now has two lines, its own and the one moved to it. Both take TRS-LA, which
    // shows that the moved line follows its new document and no longer the old one.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_TRS = %1 WHERE ID = %2").arg(a, bare)));
    EXPECT_EQ(s.value(codes), expected(QStringLiteral("TRS-LC"), QStringLiteral("TRS-LA"), QStringLiteral("TRS-LA")));

    // An approved order whose route is deleted: its line keeps the empty code, nothing refused.
    ASSERT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(routed))) << s.lastRefusal().toStdString();
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM TRASY WHERE ID = ") + b)) << s.lastRefusal().toStdString();
    EXPECT_EQ(s.value(codes), expected(QString(), QStringLiteral("TRS-LA"), QStringLiteral("TRS-LA")));
    // The order is still approved after its line was changed, so following the route did not
    // reopen it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + routed),
              QStringLiteral("2"));
}

// Looks at one link between a shipment and an invoice from both ends: the shipment alone, the
// shipments of a document and the documents of a shipment.
TEST(TransportViews, ShipmentsAndTheirDocuments)
{
    DictionarySession s;
    // The two texts extend the column list and the value list of the helper's insert and must
    // match in number and order: number N-1, shipping method 2 and mass 3. Method 2 is the second
    // built-in one, expected by name below.
    const QString prz = trpdb::shipment(s, QStringLiteral(", NUMER, FK_SWS, MASA"), QStringLiteral(", 'N-1', 2, 3"));
    const QString dew = document(s, "FA", QStringLiteral("FV/T/1"), QStringLiteral("2024-03-01"));
    linkShipment(s, prz, dew);
    const QString knt = s.value(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = 1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT NUMER || ':' || SWS_NAZWA || ':' || KNT_KOD FROM V_PRZESYLKI WHERE ID = ")
                      + prz),
              QStringLiteral("N-1:Paczka za pobraniem:") + knt);
    // Searched by the document, the view's ID is the shipment's key. The next view is searched by
    // the shipment and gives the document's key in FK_DEW.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ID || ':' || PRZ_NUMER FROM V_DEW_PRZESYLKI WHERE FK_DEW = ") + dew),
              prz + QStringLiteral(":N-1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_DEW || ':' || DEW_KOD || ':' || DEW_WLT_KOD "
                                     "FROM V_PRZESYLKI_DOKUMENTY WHERE FK_PRZ = ")
                      + prz),
              dew + QStringLiteral(":FV/T/1:") + s.value(QStringLiteral("SELECT KOD FROM WALUTY WHERE ID = 1")));
    // A shipment without a method is listed too.
    const QString bare = trpdb::shipment(s);
    // The count stays 1 just because the view keeps shipments that have no method; a plain join to
    // the methods would lose this row.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRZESYLKI WHERE SWS_NAZWA IS NULL AND ID = ") + bare),
              QStringLiteral("1"));
}

TEST(TransportViews, ThePrintedShapesOfAShipment)
{
    DictionarySession s;
    // The contract date and the sender's details are set to known values, since the printed view
    // takes them from the configuration and from the contractor row with FIRMA 1. The Polish
    // letters are there to test the conversion to capitals.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET WYS_UMOWA1_DATA = '2013-05-14' WHERE ID = 1")));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONTRAHENCI SET NAZWA = 'Zażółć', ADRES = 'ul. Łąkowa 1', "
                                     "MIASTO = 'Łódź' WHERE FIRMA = 1")));
    // 12.25 is split into 12 kilograms and 250 grams, and 3 gives 000 because the grams are
    // printed with three digits. A number of 20 digits starting with 00 gets its first two digits
    // in brackets. The one in the third case also starts with 00 but has 19 digits and stays as it
    // is. Priority 1 prints an X and 0 an empty text.
    const struct
    {
        const char *name, *masa, *numer, *priorytet, *adresat;
        const char *expected;   // MASA_KG|MASA_G|X|NR_PRZESYLKI_FORMAT|ADRESAT_NAZWA_DUZE
    } cases[] = {
        {"a mass with grams", "12.25", "00106141411234567897", "1", "Gęś", "12|250|X|(00) 106141411234567897|GĘŚ"},
        {"under a kilogram", "0.5", "ABC", "0", "Zażółć", "0|500||ABC|ZAŻÓŁĆ"},
        {"whole kilograms", "3", "0010614141123456789", "0", "abc", "3|000||0010614141123456789|ABC"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The addressee is converted from UTF-8 because it holds Polish letters, which a Latin-1
        // conversion would spoil. The other values are plain ASCII.
        const QString prz = trpdb::shipment(s, QStringLiteral(", MASA, NUMER, PRIORYTET, ADRESAT_NAZWA"),
                                            QStringLiteral(", %1, '%2', %3, '%4'")
                                                .arg(QLatin1String(c.masa), QLatin1String(c.numer),
                                                     QLatin1String(c.priorytet), QString::fromUtf8(c.adresat)));
        EXPECT_EQ(s.value(QStringLiteral("SELECT MASA_KG || '|' || MASA_G || '|' || PRZESYLKA_PRIORYTET_X || '|' || "
                                         "NR_PRZESYLKI_FORMAT || '|' || ADRESAT_NAZWA_DUZE FROM V_PRZESYLKI_PRN "
                                         "WHERE ID = ")
                          + prz),
                  QString::fromUtf8(c.expected));
        // These fields do not depend on the shipment, so they must be the same in each case. The
        // date is printed as day, month and year, and the plain name is read next to the capital
        // one to show that it keeps its own case.
        EXPECT_EQ(s.value(QStringLiteral("SELECT KNF_WYS_UMOWA1_DATA_TEXT || '|' || FRM_NAZWA_DUZE || '|' || "
                                         "FRM_ADRES_DUZE || '|' || FRM_MIASTO_DUZE || '|' || FRM_NAZWA "
                                         "FROM V_PRZESYLKI_PRN WHERE ID = ")
                          + prz),
                  QStringLiteral("14.05.2013|ZAŻÓŁĆ|UL. ŁĄKOWA 1|ŁÓDŹ|Zażółć"));
    }
}

// Follows the procedure from a shipment with no documents, through two and then too many, to a key
// that does not exist. The same output record is passed each time, so a value left over from an
// earlier call would be noticed.
TEST(TransportViews, TheDocumentNumbersOfAShipment)
{
    DictionarySession s;
    const QString prz = trpdb::shipment(s);
    TvynRecord out;
    // A shipment without documents is not an error: the result is 1 and the text is empty.
    EXPECT_EQ(run(s, "P_PRZ_NUMERY_DOKUMENTOW", {{"PI_PRZ_ID", prz}}, &out), QStringLiteral("1"));
    EXPECT_EQ(out[QStringLiteral("PO_NUMERY")], QString());

    // The later document is linked first, so an answer in the order of linking would begin with
    // FV/2/2013. The expected text begins with FV/1/2013.
    linkShipment(s, prz,
                 document(s, "FA", QStringLiteral("FV/2/2013"), QStringLiteral("2013-05-03"), QStringLiteral("2")));
    linkShipment(s, prz,
                 document(s, "FA", QStringLiteral("FV/1/2013"), QStringLiteral("2013-05-02"), QStringLiteral("1")));
    EXPECT_EQ(run(s, "P_PRZ_NUMERY_DOKUMENTOW", {{"PI_PRZ_ID", prz}}, &out), QStringLiteral("1"));
    EXPECT_EQ(out[QStringLiteral("PO_NUMERY")], QStringLiteral("FV/1/2013, FV/2/2013"));

    // 200 documents do not fit: the text ends with the last whole number that does and " …".
    const QString many = trpdb::shipment(s);
    QStringList codes;
    for (int k = 1; k <= 200; ++k) {
        // Padding to three digits gives each code the same 11 characters and makes the order by
        // text equal to the order by number. Together the 200 codes would need 200 * 11 + 199 * 2
        // = 2598 characters.
        codes << QStringLiteral("FV/%1/2014").arg(k, 3, 10, QLatin1Char('0'));
        linkShipment(s, many, document(s, "FA", codes.last(), QStringLiteral("2014-01-01"), QString::number(k)));
    }
    EXPECT_EQ(run(s, "P_PRZ_NUMERY_DOKUMENTOW", {{"PI_PRZ_ID", many}}, &out), QStringLiteral("1"));
    const QString text = out[QStringLiteral("PO_NUMERY")];
    // With 11 characters for a code and 2 for a separator or the ending, n numbers take 13 * n
    // characters. So 76 numbers give 988, which fits, and 77 would give 1001, which does not.
    EXPECT_LE(text.size(), 1000);
    ASSERT_TRUE(text.endsWith(QStringLiteral(" …")));
    // Cuts off the space and the ellipsis, two characters, so that the last piece of the split is
    // a bare document number.
    const QStringList shown = text.chopped(2).split(QStringLiteral(", "));
    // The numbers shown must be the first ones of the list, in order and complete; a number cut in
    // the middle or left out would differ here.
    EXPECT_EQ(shown, codes.mid(0, shown.size()));
    // The next whole number would not have fitted.
    EXPECT_GT(text.size() - 2 + 2 + codes.at(shown.size()).size() + 2, 1000);

    // A key with no shipment gives an error code of its own, unlike the shipment without
    // documents. The output has to be empty again although the previous call left a long text in
    // the same record.
    EXPECT_EQ(run(s, "P_PRZ_NUMERY_DOKUMENTOW", {{"PI_PRZ_ID", "-5"}}, &out), QStringLiteral("-1326"));
    EXPECT_EQ(out[QStringLiteral("PO_NUMERY")], QString());
}
