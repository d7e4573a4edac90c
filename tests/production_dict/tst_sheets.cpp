// SPDX-License-Identifier: GPL-3.0-or-later
// Sheets and cutting: the records in their slots with their own types and captions, the table
// layer's checks on the two sheet tables, the list of sheet kinds, and the views and procedures over
// tables the system does not describe, which stay out of the database.
#include "ProdDictSupport.h"
#include "uAppInterface.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Compares the dictionary's static records with fixed expectations, then runs inserts, updates and
// deletes on a live database, and finally looks in the system catalogue for objects that must be
// absent. The application is brought up once for the suite, since the first test reads the shared
// table and view lists. The tests that touch the database open their own session and create the
// rows they need, so they can run in any order.
class Sheets : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

// A name here may still have a record: the first test reads columns of four of these views. A name
// added to the list also needs its own row in PENDING.md.
const char *const kUndescribed[] = {
    "V_WMR_RAR",
    "V_WMR_ARKUSZE_ZPR",
    "V_RPZ_DPZ_REZERWACJE_ARKUSZY",
    "V_RPZ_WMR",
    "V_RFR",
    "V_RFR_RPZ_REW_RAR",
    "V_RWW_WMR",
    "V_RWW_RWP_STATYSTYKI",
    "P_REW_STATUS_Z_DPZ",
    "P_ZATWIERDZ_REW_Z_DEW",
    "P_WYCOFAJ_REW_Z_DEW",
    "P_REW_ZATWIERDZ_ROZKROJ_FRONTY",
    "P_REW_ANULUJ_PLAN_FRONTY",
    "P_RWW_ZATWIERDZ",
    "P_RWP_DODAJ",
    "P_RWP_EDYTUJ",
};

// Searches by column name within one record. A miss is reported as a non-fatal failure and an
// empty column is returned, so the calling test goes on to its other checks.
const vyn::dict::Column &column(const char *record, const char *name)
{
    for (const vyn::dict::Column &c : sysdict::record(record).columns)
        if (QLatin1String(c.name) == QLatin1String(name))
            return c;
    ADD_FAILURE() << record << "." << name;
    // Static because the function returns a reference, which must outlive the call.
    static const vyn::dict::Column none{};
    return none;
}

TEST_F(Sheets, RecordsKeepTheirOwnTypesAndCaptions)
{
    // One number addresses both the table and its view, so the lists below are read at 31
    // directly.
    EXPECT_EQ(IDX("MI_RAR"), 31);
    EXPECT_EQ(AppIF->Tables.Val(31)->getName(), QStringLiteral("RODZAJ_ARKUSZA"));
    EXPECT_EQ(AppIF->Views.Val(31)->getName(), QStringLiteral("V_RODZAJ_ARKUSZA"));
    EXPECT_EQ(AppIF->Views.Val(31)->getDescription(QStringLiteral("STRUKTURA_TEXT")), QStringLiteral("Struktura"));
    EXPECT_EQ(AppIF->Views.Val(31)->getDescription(QStringLiteral("RZAZ")), QStringLiteral("Rzaz [mm]"));

    // The same column name is an optional integer in this view and a required decimal in the next,
    // so a column must be looked up through its record.
    const vyn::dict::Column &pieces = column("V_RPZ_DPZ_REZERWACJE_ARKUSZY", "ILOSC_SZT");
    EXPECT_TRUE(pieces.type == vyn::dict::tInt && !pieces.required);
    const vyn::dict::Column &sheetPieces = column("V_RPZ_WMR", "ILOSC_SZT");
    EXPECT_TRUE(sheetPieces.type == vyn::dict::tNum && sheetPieces.required);
    // The two captions differ only in letter case, and EXPECT_STREQ tells them apart.
    EXPECT_STREQ(column("V_RFR", "X").caption, "x");
    EXPECT_STREQ(column("V_RFR_RPZ_REW_RAR", "X").caption, "X");
    // ID must be the one unique column. KOD is therefore not unique, which lets the next test save
    // two units with code M2.
    for (const vyn::dict::Column &c : sysdict::record("ARKUSZE_JM").columns)
        EXPECT_TRUE(c.required && c.unique == (QLatin1String(c.name) == QLatin1String("ID"))) << c.name;
}

TEST_F(Sheets, TheTableLayerRefusesByCaptionAndAKindReadsBackThroughItsList)
{
    DictionarySession s;
    const QString product = sysdict::product(s, QStringLiteral("ARK-PLYTA"));
    const auto unit = [&] {
        return TvynRecord{{QStringLiteral("KOD"), QStringLiteral("M2")},
                          {QStringLiteral("PRZELICZNIK_LICZNIK"), QStringLiteral("1")},
                          {QStringLiteral("PRZELICZNIK_MIANOWNIK"), QStringLiteral("1")},
                          {QStringLiteral("BAZOWA"), QStringLiteral("1")},
                          {QStringLiteral("MAGAZYNOWANIA"), QStringLiteral("1")},
                          {QStringLiteral("MIEJSC_PO_PRZECINKU"), QStringLiteral("2")}};
    };
    // Two units with one code are both saved.
    ASSERT_GT(sysdict::insert(s, "ARKUSZE_JM", unit()), 0);
    ASSERT_GT(sysdict::insert(s, "ARKUSZE_JM", unit()), 0);
    // Takes the newer of the two units. The kinds below refer to it, and the DELETE at the end
    // tries to remove the same one.
    const QString ajm = s.value(QStringLiteral("SELECT MAX(ID) FROM ARKUSZE_JM WHERE KOD = 'M2'"));

    // Builds a complete row in which only OPIS is empty, so a test can spoil one column and know
    // what caused the refusal.
    const auto kind = [&](const char *code) {
        TvynRecord r{{QStringLiteral("FK_PRD"), product}, {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                     {QStringLiteral("FK_AJM"), ajm},     {QStringLiteral("KOD"), QLatin1String(code)},
                     {QStringLiteral("OPIS"), QString()}, {QStringLiteral("UZT_ID"), proddict::UserId}};
        for (const char *figure :
             {"STRUKTURA", "RZAZ", "MG", "MD", "ML", "MP", "MAX_DLUGOSC_CIECIA", "MAX_SZER_ODCIECIA",
              "MIN_SZER_ODCIECIA", "KIERUNEK_CIECIA", "ROZRYSY_WIELOKROTNE", "MAX_ODPAD", "WYSOKOSC", "SZEROKOSC"})
            r[QLatin1String(figure)] = QStringLiteral("1");
        return r;
    };
    ASSERT_GT(sysdict::insert(s, "RODZAJ_ARKUSZA", kind("PLYTA-18")), 0);
    QString field;
    // The refusal puts the column's name in field, and the table turns that name into the caption
    // a user sees.
    EXPECT_EQ(sysdict::insert(s, "RODZAJ_ARKUSZA", kind("PLYTA-18"), &field), -103);
    EXPECT_EQ(s.table(QStringLiteral("RODZAJ_ARKUSZA")).getDescription(field), QStringLiteral("Kod"));
    // Any column but OPIS left empty is refused, named by its caption.
    const std::pair<const char *, const char *> empties[] = {{"KOD", "Kod"},
                                                             {"FK_AJM", "Fk_ajm"},
                                                             {"RZAZ", "Rzaz"},
                                                             {"MG", "Margines górny"},
                                                             {"MAX_DLUGOSC_CIECIA", "Maks.długość cięcia"}};
    // The code differs from the saved PLYTA-18, so the unique check cannot answer with -103 in
    // place of the expected -102.
    for (const auto &[name, caption] : empties) {
        TvynRecord r = kind("PLYTA-PUSTA");
        r[QLatin1String(name)] = sysdict::emptyValue(s, "RODZAJ_ARKUSZA", name);
        EXPECT_EQ(sysdict::insert(s, "RODZAJ_ARKUSZA", r, &field), -102) << name;
        EXPECT_EQ(s.table(QStringLiteral("RODZAJ_ARKUSZA")).getDescription(field), QString::fromUtf8(caption));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM RODZAJ_ARKUSZA WHERE KOD = 'PLYTA-PUSTA'")),
              QStringLiteral("0"));

    // The kind was saved with 1 in both figures. After the update, 2 reads back as "W poprzek" and
    // 3.2 as 3.2000. Nothing follows the last colon: OPIS was stored as an empty text, as a NULL
    // would have shown "-".
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RODZAJ_ARKUSZA SET STRUKTURA = 2, RZAZ = 3.2 WHERE KOD = 'PLYTA-18'")));
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT STRUKTURA_TEXT || ':' || RZAZ || ':' || COALESCE(OPIS, '-') FROM V_RODZAJ_ARKUSZA "
                  "WHERE KOD = 'PLYTA-18'")),
              QStringLiteral("W poprzek:3.2000:"));
    // A unit that a kind names stays.
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM ARKUSZE_JM WHERE ID = ") + ajm));
    // The refused DELETE was expected, so its entry is dropped.
    s.clearRefusals();
}

TEST_F(Sheets, ViewsAndProceduresOverUndescribedTablesStayOutOfTheDatabaseWithTheirReason)
{
    DictionarySession s;
    QFile file(TestDatabase::scriptRoot() + QStringLiteral("/PENDING.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pending = QString::fromUtf8(file.readAll());
    for (const char *name : kUndescribed) {
        SCOPED_TRACE(name);
        // Adds the counts from both catalogues, so one query serves views and procedures alike,
        // and 0 means the name is neither.
        EXPECT_EQ(s.value(QStringLiteral(
                              "SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1') + (SELECT "
                              "COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = '%1') FROM RDB$DATABASE")
                              .arg(QLatin1String(name))),
                  QStringLiteral("0"));
        // Searching with the cell borders keeps V_RFR from matching the row of V_RFR_RPZ_REW_RAR.
        const qsizetype row = pending.indexOf(u"| " + QLatin1String(name) + u" |");
        // Stops the test on a missing row, because the position is used below to cut out the line.
        ASSERT_GE(row, 0);
        // Only the text up to the line's end is searched, so the reason given for another name
        // cannot satisfy this one.
        EXPECT_TRUE(pending.mid(row, pending.indexOf(u'\n', row) - row)
                        .contains(QStringLiteral("base tables not described; no caller")));
    }
    // The counterpart: a view that must exist is found in the same catalogue, so the zeros above
    // do mean absence.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'V_RODZAJ_ARKUSZA'")),
        QStringLiteral("1"));
}

}   // namespace
