// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor records (contractors, groups, memberships, statuses, addresses, places,
// voivodeships, contact persons, activities): where they stand, their flags and captions, writes
// through them with the table layer's checks on, and the tables' own rules on the database the
// program creates.

#include "RecordTestSupport.h"

using namespace vyn::dict;
using namespace sysdict;

// Pins how the records are registered: adding or dropping a column, or moving a record to another
// slot, breaks an expectation here, so these tables have to change together with the dictionary.
TEST(ContractorRecords, SlotsKeysAndColumnCounts)
{
    // The kinds are compared as a whole string, so a missing kind, an extra one or "VT" in place
    // of "TV" fails as well.
    const struct
    {
        const char *identifier;
        const char *kinds;
    } slots[] = {
        {"MI_KNT", "TV"}, {"MI_K2K", "TV"}, {"MI_KGR", "T"}, {"MI_KST", "T"}, {"MI_KXP", "V"},
        {"MI_MJS", "TV"}, {"MI_OKN", "TV"}, {"MI_ADR", "T"}, {"MI_WJW", "T"}, {"MI_AKT", "TV"},
    };
    for (const auto &slot : slots)
        EXPECT_EQ(kindsUnder(slot.identifier), QLatin1String(slot.kinds)) << slot.identifier;

    // A table and the view named after it share one number but not their columns: KONTRAHENCI and
    // V_KONTRAHENCI are both 10, with 56 and 64 columns. AKTYWNOSC looks its number up by
    // identifier instead of fixing a literal.
    const struct
    {
        const char *name;
        int number;
        int columns;
    } records[] = {
        {"KONTRAHENCI", 10, 56},
        {"V_KONTRAHENCI", 10, 64},
        {"KONTRAHENCI_GRUPY", 412, 4},
        {"KONTRAHENCI_STATUSY", 479, 4},
        {"KNT_2_KGR", 413, 3},
        {"V_KNT_2_KGR", 413, 5},
        {"V_KONTRAHENCI_EXPORT", 175, 15},
        {"ADRESY", 305, 15},
        {"MIEJSCOWOSCI", 179, 4},
        {"WOJEWODZTWA", 181, 4},
        {"OSOBY_KONTAKTOWE", 70, 19},
        {"V_MIEJSCOWOSCI", 179, 5},
        {"V_OSOBY_KONTAKTOWE", 70, 18},
        {"AKTYWNOSC", vyn::ident::IDX("MI_AKT"), 15},
    };
    for (const auto &r : records) {
        // The expectations below don't print the record themselves; the trace names it when one of
        // them fails.
        SCOPED_TRACE(r.name);
        // Compares the characters; a plain EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(record(r.name).key, "ID");
        EXPECT_EQ(int(record(r.name).columns.size()), r.columns);
        const vyn::ident::Identifier *identifier = vyn::ident::find(record(r.name).identifier.text);
        // Must stay an ASSERT, as the next line dereferences the pointer. A failure ends the whole
        // test, so the records after this one go unchecked.
        ASSERT_NE(identifier, nullptr);
        EXPECT_EQ(identifier->number, r.number);
    }
    EXPECT_EQ(record("P_DEW_KONTRAHENCI").params.size(), 6u);
}

TEST(ContractorRecords, FlagsTypesAndCaptions)
{
    DictionarySession s;
    TvynTable &knt = s.table(QStringLiteral("KONTRAHENCI"));
    EXPECT_TRUE(knt.FieldIsRequired(QStringLiteral("KOD")));
    // The counterpart of KOD above: these columns must not be reported as required, or saving a
    // contractor without them would be refused by the table layer.
    for (const char *optional : {"NAZWA", "VYN_KOLOR", "FK_UZT"})
        EXPECT_FALSE(knt.FieldIsRequired(QLatin1String(optional))) << optional;

    // Every contractor column is captioned by its name, the capital group alone otherwise.
    for (const Column &c : record("KONTRAHENCI").columns) {
        // The expected caption is derived from the column's name, so a new contractor column is
        // covered without being listed here, and one given a caption of its own fails until it is
        // added as an exception.
        const QString expected = QLatin1String(c.name) == QLatin1String("GRUPA_KAPITALOWA")
            ? QStringLiteral("Grupa kapitałowa")
            : QLatin1String(c.name);
        EXPECT_EQ(knt.getDescription(QLatin1String(c.name)), expected) << c.name;
    }
    // The same column is text in the table and a number in the export view. The view therefore has
    // to convert whatever text is stored, which the export test in the views' tests goes through
    // value by value.
    EXPECT_EQ(columnOf("KONTRAHENCI", "DEALER")->type, tText);
    EXPECT_EQ(columnOf("V_KONTRAHENCI_EXPORT", "DEALER")->type, tInt);

    // Captions here are UTF-8 text with Polish letters, which is why both sides are later read
    // with fromUtf8 and not as Latin-1.
    const struct
    {
        const char *record, *column, *caption;
    } captions[] = {
        {"V_KONTRAHENCI", "STATUS", "Status rozrachunków"},
        {"V_KONTRAHENCI", "TYLKO_PRZYDZIELONY_ASORTYMENT", "Dostepny tylko wybrany asortyment"},
        {"KONTRAHENCI_GRUPY", "KOD", "Kod"},
        {"KONTRAHENCI_GRUPY", "OPIS", "Opis"},
        {"OSOBY_KONTAKTOWE", "NAZWISKO", "Nazwisko"},
        {"OSOBY_KONTAKTOWE", "ODPOWIEDZIALNY_ZA", "Odpowiada za"},
        {"OSOBY_KONTAKTOWE", "OKN_LUMEN", "Lumen"},
        {"OSOBY_KONTAKTOWE", "OKN_HASLO", "Hasło"},
        {"OSOBY_KONTAKTOWE", "PRZETW_DANYCH_OSOBOWYCH", "PRZETW_DANYCH_OSOBOWYCH"},
        {"V_MIEJSCOWOSCI", "WJW_KOD", "Województwo"},
    };
    for (const auto &c : captions) {
        const Column *column = columnOf(c.record, c.column);
        // Stops a misspelt or removed column from being dereferenced below, and names it.
        ASSERT_NE(column, nullptr) << c.record << "." << c.column;
        // A column without a caption falls back to its name, as the expected
        // PRZETW_DANYCH_OSOBOWYCH shows; where a caption is set, it wins.
        EXPECT_EQ(QString::fromUtf8(column->caption ? column->caption : column->name), QString::fromUtf8(c.caption))
            << c.record << "." << c.column;
    }
}

// The lists are compared in order, so this checks the sorting as well as the names: FK_K2K_KGR
// comes before FK_K2K_KNT, and ID follows both although it is the key.
TEST(ContractorRecords, FieldMapsWalkInNameOrder)
{
    EXPECT_EQ(keysOf("KNT_2_KGR"), QStringList({"FK_K2K_KGR", "FK_K2K_KNT", "ID"}));
    EXPECT_EQ(keysOf("WOJEWODZTWA"), QStringList({"ID", "KOD", "SYSTEMOWY", "UZT_ID"}));
    EXPECT_EQ(keysOf("V_MIEJSCOWOSCI"), QStringList({"FK_WJW", "ID", "KOD", "UZT_ID", "WJW_KOD"}));
}

TEST(ContractorWrites, RequiredAndUniqueChecksOfTheTableRecords)
{
    DictionarySession s;
    // This contractor is the parent of the contact persons inserted below, so it has to be stored
    // before any of them.
    const QString knt = key(s, "G_KNT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'K-REKORDY')").arg(knt)));

    // Every column a record requires, so that only the case's change decides.
    const auto full = [](const char *table, std::initializer_list<std::pair<const char *, QString>> changes) {
        TvynRecord r;
        // Text columns are filled with X and columns of other types with 0. Columns that aren't
        // required stay out of the record altogether unless a case names them.
        for (const Column &c : record(table).columns)
            if (c.required)
                r[QLatin1String(c.name)] = c.type == tText ? QStringLiteral("X") : QStringLiteral("0");
        // Applied after the filler, so a change wins over it. An empty QString takes the filler
        // away again, which is how a case leaves a required column blank: {"KOD", QString()} turns
        // X into nothing and the insert answers -102.
        for (const auto &[column, value] : changes)
            r[QLatin1String(column)] = value;
        return r;
    };
    const QString one = QStringLiteral("1");
    // A case ends with the expected answer, column and caption: -102 for a blank required column,
    // -103 for a value already in use, 1 for a saved row. Foreign keys get 1 in place of the 0
    // filler. The order of the two places matters: the second repeats the code Zielonka under
    // voivodeship 8 instead of 1 and must still be saved.
    expectInserts(
        s,
        {
            {"contractor without a code", "KONTRAHENCI", "G_KNT_ID",
             full("KONTRAHENCI",
                  {{"KOD", QString()}, {"FK_SZP", one}, {"FK_CNN", one}, {"FK_MGZ_", one}, {"FK_TRS", one}}),
             -102, "KOD", "KOD"},
            {"contractor without a name", "KONTRAHENCI", "G_KNT_ID",
             full("KONTRAHENCI",
                  {{"KOD", "BEZ-NAZWY"}, {"FK_SZP", one}, {"FK_CNN", one}, {"FK_MGZ_", one}, {"FK_TRS", one}}),
             1, "", ""},
            {"contact person without a surname", "OSOBY_KONTAKTOWE", "G_OKN_ID",
             full("OSOBY_KONTAKTOWE", {{"FK_KNT", knt}, {"NAZWISKO", QString()}}), -102, "NAZWISKO", "Nazwisko"},
            {"contact person without the consent flag", "OSOBY_KONTAKTOWE", "G_OKN_ID",
             full("OSOBY_KONTAKTOWE", {{"FK_KNT", knt}, {"PRZETW_DANYCH_OSOBOWYCH", QString()}}), -102,
             "PRZETW_DANYCH_OSOBOWYCH", "PRZETW_DANYCH_OSOBOWYCH"},
            {"voivodeship with a code in use", "WOJEWODZTWA", "G_WJW_ID", full("WOJEWODZTWA", {{"KOD", "mazowieckie"}}),
             -103, "KOD", "KOD"},
            {"place", "MIEJSCOWOSCI", "G_MJS_ID", full("MIEJSCOWOSCI", {{"KOD", "Zielonka"}, {"FK_WJW", one}}), 1, "",
             ""},
            {"place with a code in use", "MIEJSCOWOSCI", "G_MJS_ID",
             full("MIEJSCOWOSCI", {{"KOD", "Zielonka"}, {"FK_WJW", "8"}}), 1, "", ""},
        });
    // Confirms in the database that both places were stored, not merely that the two inserts
    // answered 1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM MIEJSCOWOSCI WHERE KOD = 'Zielonka'")), QStringLiteral("2"));

    // Inserts that leave out what the database supplies: a contact person's Lumen flag, and an
    // activity's first insert (key, person, kind, user, NOWY, UZT_ID).
    TvynRecord person = full("OSOBY_KONTAKTOWE", {{"FK_KNT", knt}, {"NAZWISKO", "Nowak"}});
    // Erased instead of blanked, so the insert doesn't carry the column and the 0 read back below
    // is the database's value.
    person.erase(QStringLiteral("OKN_LUMEN"));
    // The key is kept in the record because the query below and the activity's FK_OKN both refer
    // to it.
    person[QStringLiteral("ID")] = key(s, "G_OKN_ID");
    ASSERT_GT(insert(s, "OSOBY_KONTAKTOWE", person), 0) << s.lastRefusal().toStdString();
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT OKN_LUMEN FROM OSOBY_KONTAKTOWE WHERE ID = ") + person[QStringLiteral("ID")]),
        QStringLiteral("0"));

    const QString user = s.addUser(QStringLiteral("akt"));
    TvynRecord activity{{"ID", key(s, "G_AKT_ID")},
                        {"FK_OKN", person[QStringLiteral("ID")]},
                        {"RODZAJ_KONTAKTU", "Telefon"},
                        {"FK_UZT", user},
                        {"NOWY", "1"},
                        {"UZT_ID", user}};
    QString field;
    ASSERT_GT(insert(s, "AKTYWNOSC", activity, &field), 0)
        << field.toStdString() << " " << s.lastRefusal().toStdString();
    // KOSZT is cast so that its decimals don't show in the text, and the date is compared inside
    // the database, which keeps the expected string the same on every day. A NULL in any of the
    // three would make the whole concatenation NULL and fail the test.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(KOSZT AS INTEGER) || '|' || KIERUNEK || '|' || "
                                     "IIF(DATA_KONTAKTU = CURRENT_DATE, 1, 0) FROM AKTYWNOSC "
                                     "WHERE ID = ")
                      + activity[QStringLiteral("ID")]),
              QStringLiteral("0|-1|1"));
}

TEST(ContractorTables, VoivodeshipsAreBuiltIn)
{
    DictionarySession s;
    // Poland's sixteen voivodeships and one entry for "unspecified" make 17. With a flag of 0 or
    // 1, a sum equal to the count means that all rows are marked as built in.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || '|' || SUM(SYSTEMOWY) FROM WOJEWODZTWA")),
              QStringLiteral("17|17"));
    // The inner join gives no row if the system constant points at a voivodeship that doesn't
    // exist, so this checks the reference along with the name.
    EXPECT_EQ(s.value(QStringLiteral("SELECT W.KOD FROM STALE_SYSTEMOWE S JOIN WOJEWODZTWA W ON "
                                     "W.ID = S.WJW_NIEOKRESLONE")),
              QStringLiteral("nieokreślone"));
    // Finding all four by their exact names shows that the Polish letters survived the creation of
    // the database.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM WOJEWODZTWA WHERE KOD IN ('dolnośląskie', "
                                     "'świętokrzyskie', 'łódzkie', 'zachodniopomorskie')")),
              QStringLiteral("4"));
}

TEST(ContractorTables, MembershipsFollowTheirContractorAndKeepTheirGroup)
{
    DictionarySession s;
    const QString knt = key(s, "G_KNT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'K-GRUPY')").arg(knt)));
    // Both keys are drawn up front, but the parent group must be inserted first because the child
    // refers to it through FK_KGR_KGR.
    const QString parent = key(s, "G_KGR_ID");
    const QString child = key(s, "G_KGR_ID");
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO KONTRAHENCI_GRUPY (ID, KOD, OPIS) VALUES (%1, 'HURT', 'Hurtownie')").arg(parent)));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI_GRUPY (ID, KOD, FK_KGR_KGR, OPIS) VALUES "
                                     "(%1, 'HURT-PL', %2, 'Hurtownie krajowe')")
                          .arg(child, parent)));
    // The clone's multi-insert sends no key: the trigger gives one.
    for (const QString &group : {parent, child})
        ASSERT_TRUE(
            s.run(QStringLiteral("INSERT INTO KNT_2_KGR (FK_K2K_KGR, FK_K2K_KNT) VALUES (%1, %2)").arg(group, knt)))
            << s.lastRefusal().toStdString();
    // The inner query sorts and LIST then joins the rows, so HURT comes before HURT-PL. ID > 0
    // also checks the keys that the trigger gave.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KGR_KOD || ':' || KGR_OPIS, ',') FROM (SELECT KGR_KOD, KGR_OPIS "
                                     "FROM V_KNT_2_KGR WHERE FK_K2K_KNT = %1 AND ID > 0 ORDER BY KGR_KOD)")
                          .arg(knt)),
              QStringLiteral("HURT:Hurtownie,HURT-PL:Hurtownie krajowe"));

    // The same pair as the parent's membership above; a contractor may belong to a group once.
    const QString pair =
        QStringLiteral("INSERT INTO KNT_2_KGR (FK_K2K_KGR, FK_K2K_KNT) VALUES (%1, %2)").arg(parent, knt);
    EXPECT_FALSE(s.run(pair));
    // A group that still has a member can't be deleted. The refusal leaves the rows inserted
    // earlier in place, and the steps below count on that.
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM KONTRAHENCI_GRUPY WHERE ID = ") + child));

    // Deleting the contractor takes its memberships along, whereas the group above was held back
    // by them.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID = ") + knt)) << s.lastRefusal().toStdString();
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM KNT_2_KGR WHERE FK_K2K_KGR IN (%1, %2)").arg(parent, child)),
              QStringLiteral("0"));
    // The very delete refused before now passes, which shows that the membership was what blocked
    // it.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM KONTRAHENCI_GRUPY WHERE ID = ") + child));
}
