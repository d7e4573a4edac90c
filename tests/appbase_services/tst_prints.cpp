// SPDX-License-Identifier: GPL-3.0-or-later
// Print schemas: which schema a print takes, what the preview offers, the template with the group's
// property data, the schema menus, and stored sort orders reaching a query only as known columns.
#include "FbQuery.h"
#include "Sysdict2Support.h"
#include "uAppInterface.h"
#include "uAppWydruki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"

using namespace sysdict2;

namespace {

// The schema list of the configuration module, as far as a print uses it: it answers a scripted
// choice and keeps the parameters it was opened with.
struct FakeSchemaList
{
    // The handler captures this, so the object has to stay where it is until the destructor takes
    // the entry out. InsOvr under MI_WSC makes the code under test open this fake instead of a
    // window.
    FakeSchemaList()
    {
        AppIF->ListWindows.InsOvr(IDX("MI_WSC"), [this](bool choose, int, int, TAppMapa *params, QWidget *) {
            ++opened;
            chosenMode = choose;
            received = params ? *params : TAppMapa();
            return answer;
        });
    }
    // The registered handler points into this object. Without the removal, a later opening of the
    // schema list would call into a destroyed object.
    ~FakeSchemaList() { AppIF->ListWindows.Del(IDX("MI_WSC")); }

    // The value the list hands back as the chosen schema; 0 stands for a list closed without a
    // choice.
    int answer = 0;
    int opened = 0;
    bool chosenMode = false;
    // A copy of the parameters, so it can be compared after the call has ended. It is empty when
    // the list was opened with a null pointer.
    TAppMapa received;
};

// Builds a parameter map from Latin-1 literals. A key given twice keeps its last value, since each
// entry is assigned over the one before.
TAppMapa params(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    TAppMapa map;
    for (const auto &[key, value] : entries)
        map[QString::fromLatin1(key)] = QString::fromLatin1(value);
    return map;
}

class Prints : public SysTest
{};

// One list object watches all the cases. A schema named by the caller wins over the group's
// default: group 15 alone gives 101, and with _@WSC_ID 201 it gives 201, although the group
// reported stays 15. A group with no default gives schema 0, which is not a cancelled choice.
TEST_F(Prints, SchemaChosenByGroupDefaultAndCaller)
{
    const struct
    {
        const char *name;
        TAppMapa params;
        int group;
        // Whether wierszGrupy holds anything. Group 77 keeps its number in the result but has an
        // empty row, so the number alone does not show that the group exists.
        bool groupRow;
        // The count is not the length of the menu: group 15 counts 4 schemas here, while
        // SchematyMenu(15) lists three.
        int schemas;
        int schema;
    } cases[] = {
        {"no group: group 1, none", {}, 1, false, 0, 0},
        {"default of the group", params({{"_@WSC_GRUPA", "15"}}), 15, true, 4, 101},
        {"only default is inactive, still taken", params({{"_@WSC_GRUPA", "16"}}), 16, true, 2, 201},
        {"caller's schema of another group", params({{"_@WSC_GRUPA", "15"}, {"_@WSC_ID", "201"}}), 15, true, 4, 201},
        {"caller's inactive schema", params({{"_@WSC_GRUPA", "15"}, {"_@WSC_ID", "103"}}), 15, true, 4, 103},
        {"group without a default", params({{"_@WSC_GRUPA", "20"}}), 20, true, 1, 0},
        {"group without a row", params({{"_@WSC_GRUPA", "77"}}), 77, false, 0, 0},
        {"one schema: no choice list", params({{"_@WSC_GRUPA", "20"}, {"_@WYBOR_SZABLONU", "1"}}), 20, true, 1, 0},
    };
    FakeSchemaList list;
    for (const auto &c : cases) {
        const AppWydruki::TWybor w = AppWydruki::WybierzSchemat(c.params, nullptr);
        EXPECT_EQ(w.grupa, c.group) << c.name;
        EXPECT_EQ(!w.wierszGrupy.empty(), c.groupRow) << c.name;
        EXPECT_EQ(w.liczbaSchematow, c.schemas) << c.name;
        EXPECT_EQ(w.schemat, c.schema) << c.name;
        EXPECT_FALSE(w.anulowany) << c.name;
    }
    // Checked once after the loop, so an opening in any case fails. The last case matters most: it
    // asks for the choice with _@WYBOR_SZABLONU 1, but a group with a single schema leaves nothing
    // to choose from.
    EXPECT_EQ(list.opened, 0);
}

TEST_F(Prints, ChoiceListOffersTheActiveSchemasAndClosingCancels)
{
    FakeSchemaList list;
    list.answer = 202;
    // Both conditions for opening the list are met: the choice is asked for, and group 16 has two
    // schemas.
    const TAppMapa choose = params({{"_@WSC_GRUPA", "16"}, {"_@WYBOR_SZABLONU", "1"}});
    AppWydruki::TWybor w = AppWydruki::WybierzSchemat(choose, nullptr);
    EXPECT_EQ(list.opened, 1);
    EXPECT_TRUE(list.chosenMode);
    // The whole map is compared, so a parameter added or lost fails as well as a changed one.
    // _@LOCATE carries 201, the schema the group would have given without a choice, so the list
    // starts from the default.
    EXPECT_EQ(list.received,
              params({{"GRUPA", "16"},
                      {"NIEAKTYWNY", "0"},
                      {"_@SIZE", "M"},
                      {"_@FORCE_TABLE", "1"},
                      {"_@LOCATE", "201"},
                      {"_@HIDE_BUTTONS", "1"},
                      {"_@MAIN_INDEX", "209"}}));
    EXPECT_EQ(w.schemat, 202);
    EXPECT_FALSE(w.anulowany);

    // Closing the list sets anulowany but leaves the default 201 in schemat. A caller therefore
    // has to look at anulowany first; schemat alone looks like a valid choice.
    list.answer = 0;
    w = AppWydruki::WybierzSchemat(choose, nullptr);
    EXPECT_TRUE(w.anulowany);
    EXPECT_EQ(w.schemat, 201);

    // An export asks for the choice unless its caller said otherwise; the form's group never
    // replaces the caller's.
    TAppMapa exported = params({{"_@EXPORT_FILE_NAME", "/tmp/x.pdf"}, {"_@WSC_GRUPA", "16"}});
    // The map is completed in place, and only where a key is absent. The caller's group 16 stays
    // although 15 is passed, and the export file name adds the choice flag.
    AppWydruki::UzupelnijParametry(exported, 15);
    EXPECT_EQ(exported.at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("16"));
    EXPECT_EQ(exported.at(QStringLiteral("_@WYBOR_SZABLONU")), QStringLiteral("1"));
    // The reverse mix: the group is absent and is filled with 15, while the choice flag is present
    // and keeps its 0 despite the export file name.
    TAppMapa declined = params({{"_@EXPORT_FILE_NAME", "/tmp/x.pdf"}, {"_@WYBOR_SZABLONU", "0"}});
    AppWydruki::UzupelnijParametry(declined, 15);
    EXPECT_EQ(declined.at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("15"));
    EXPECT_EQ(declined.at(QStringLiteral("_@WYBOR_SZABLONU")), QStringLiteral("0"));
    // Without an export file name no choice flag is added. The test asks count, because at() would
    // throw on the absent key and operator[] would create it.
    TAppMapa plain;
    AppWydruki::UzupelnijParametry(plain, 15);
    EXPECT_EQ(plain.count(QStringLiteral("_@WYBOR_SZABLONU")), 0u);
}

// The commands come from three inputs: the group row with its schema count, the loaded schema, and
// the user's right. Losing the right leaves group 15, with four schemas, its list of templates,
// but group 20, with a single schema, loses that command too.
TEST_F(Prints, TemplateCommandsFollowGroupRightsAndSystemFlag)
{
    using P = AppWydruki::TPolecenia;
    const auto choose = [](const char *group) {
        return AppWydruki::WybierzSchemat(params({{"_@WSC_GRUPA", group}}), nullptr);
    };
    const TAppMapa systemSchema = AppWydruki::Schemat(101);
    const TAppMapa ownSchema = AppWydruki::Schemat(102);
    // An id with no row gives a map holding just SYSTEMOWY = 1. A missing schema is thus treated
    // like a system one, and the table expects the same commands for both.
    const TAppMapa missing = AppWydruki::Schemat(4040);
    EXPECT_EQ(missing, params({{"SYSTEMOWY", "1"}}));

    const struct
    {
        const char *name;
        const char *group;
        // Null means that no schema is loaded, which is a different case from a missing one: in
        // group 15 null allows all the commands, the missing schema does not. The other values
        // point to the local maps above, which outlive the table.
        const TAppMapa *loaded;
        bool right;
        // The flags are filled by position, in the order TPolecenia declares them, so reordering
        // its members would shift the expectations in the table.
        P expected;
    } cases[] = {
        {"managed group, own schema", "15", &ownSchema, true, {true, true, true, true}},
        {"managed group, nothing loaded", "15", nullptr, true, {true, true, true, true}},
        {"managed group, system schema", "15", &systemSchema, true, {true, false, false, true}},
        {"managed group, missing schema", "15", &missing, true, {true, false, false, true}},
        {"managed group, no right", "15", &ownSchema, false, {true, false, false, false}},
        {"unmanaged group of two", "16", &ownSchema, true, {true, false, false, false}},
        {"managed group of one", "20", nullptr, true, {true, true, true, true}},
        {"managed group of one, no right", "20", nullptr, false, {false, false, false, false}},
        {"no group row", "77", nullptr, true, {false, false, false, false}},
    };
    for (const auto &c : cases) {
        const P p = AppWydruki::Polecenia(choose(c.group), c.loaded, c.right);
        EXPECT_EQ(p.szablony, c.expected.szablony) << c.name;
        EXPECT_EQ(p.edytujSzablon, c.expected.edytujSzablon) << c.name;
        EXPECT_EQ(p.zapiszSzablon, c.expected.zapiszSzablon) << c.name;
        EXPECT_EQ(p.zapiszJako, c.expected.zapiszJako) << c.name;
    }

    // A reference into the logged-in user's data, so each assignment below changes what
    // PrawoSzablonow reads. The two texts differ in their second entry, which shows that
    // UPR_QVR_WSC decides and that another right of the same prefix does not count.
    QString &rights = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    rights = QStringLiteral("UPR_QVR_HST,UPR_QVR_WSC");
    EXPECT_TRUE(AppWydruki::PrawoSzablonow());
    rights = QStringLiteral("UPR_QVR_HST,UPR_QVR_LST");
    EXPECT_FALSE(AppWydruki::PrawoSzablonow());
    rights.clear();
}

TEST_F(Prints, MenusListActiveSchemasInTheirOrder)
{
    // Joins id and code into one text per item, so a single comparison covers the content, the
    // number of items and their order.
    const auto codes = [](const std::vector<AppWydruki::TPozycja> &items) {
        QStringList list;
        for (const AppWydruki::TPozycja &p : items)
            list << QString::number(p.id) + u' ' + p.kod;
        return list;
    };
    // The expected order 101, 99, 102 is neither by id nor by code, so a menu sorted by either of
    // them fails here.
    EXPECT_EQ(
        codes(AppWydruki::SchematyMenu(15)),
        QStringList({QStringLiteral("101 STANDARD"), QStringLiteral("99 ZAPASOWY"), QStringLiteral("102 WLASNY")}));
    EXPECT_EQ(codes(AppWydruki::SchematyEtykiet()),
              QStringList({QStringLiteral("301 ETYKIETA_B"), QStringLiteral("303 ETYKIETA_C")}));
    EXPECT_TRUE(AppWydruki::SchematyMenu(77).empty());
}

TEST_F(Prints, GroupPropertyDataReplacesTheTemplatesOnlyWhenSwitchedOn)
{
    const TAppMapa schema = AppWydruki::Schemat(101);
    const TAppMapa group = AppWydruki::WybierzSchemat(params({{"_@WSC_GRUPA", "15"}}), nullptr).wierszGrupy;
    const QString stored = QStringLiteral("<TfrxReport Version=\"6.9\" PropData=\"12345678\"><Page/></TfrxReport>");
    // The later comparisons build on this exact text, so the test stops here if the fixture holds
    // another one.
    ASSERT_EQ(schema.at(QStringLiteral("SCHEMAT_XML")), stored);

    // The same call with the same arguments gives different results after each update, so Szablon
    // has to read the switch anew and not keep an earlier value.
    exec(QStringLiteral("UPDATE KONFIGURACJA SET ZAMIEN_PROPDATA = 0 WHERE ID = 1"));
    EXPECT_EQ(AppWydruki::Szablon(schema, group), stored);
    exec(QStringLiteral("UPDATE KONFIGURACJA SET ZAMIEN_PROPDATA = 1 WHERE ID = 1"));
    const QString replaced = AppWydruki::Szablon(schema, group);
    EXPECT_EQ(replaced, QStringLiteral("<TfrxReport Version=\"6.9\" PropData=\"ABCDEFGHIJKL\"><Page/></TfrxReport>"));
    // The value grows from 8 to 12 characters, hence the 4. The replacement must cope with a value
    // of another length and leave the rest of the template as it was.
    EXPECT_EQ(replaced.size(), stored.size() + 4);
    exec(QStringLiteral("UPDATE KONFIGURACJA SET ZAMIEN_PROPDATA = 0 WHERE ID = 1"));

    // These cases call the replacement directly, so the switch plays no part. The value ends at
    // its closing quote and not at a >: a>b is replaced whole. Where there is no complete
    // attribute to replace, or the new data is blank, the text comes back unchanged.
    const struct
    {
        const char *name;
        const char *xml;
        const char *propData;
        const char *result;
    } cases[] = {
        {"no PropData", "<R a=\"1\"><P/></R>", "XY", "<R a=\"1\"><P/></R>"},
        {"blank property data", "<R PropData=\"old\">", "   ", "<R PropData=\"old\">"},
        {"first attribute only", "<R PropData=\"a\"><S PropData=\"b\"/></R>", "N",
         "<R PropData=\"N\"><S PropData=\"b\"/></R>"},
        {"self-closing element", "<R PropData=\"old\"/>", "N", "<R PropData=\"N\"/>"},
        {"value holding >", "<R PropData=\"a>b\">", "N", "<R PropData=\"N\">"},
        {"unterminated value", "<R PropData=\"old", "N", "<R PropData=\"old"},
        {"name without a value", "<R>PropData</R>", "N", "<R>PropData</R>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppWydruki::ZamienPropData(QString::fromLatin1(c.xml), QString::fromLatin1(c.propData)),
                  QString::fromLatin1(c.result))
            << c.name;
}

// The stored text is cut at commas and each term is judged alone: a known column, optionally with
// ASC or DESC, stays, and anything else is dropped whole. "DATA DESC NULLS FIRST, ID" therefore
// leaves "ID", not "DATA DESC, ID". Names match in any letter case and keep their spelling, ASC
// disappears, and DESC is written in capitals.
TEST_F(Prints, StoredOrdersReachTheQueryOnlyAsKnownColumns)
{
    const QStringList columns{QStringLiteral("KOD"), QStringLiteral("DATA"), QStringLiteral("ID")};
    const struct
    {
        const char *stored;
        const char *order;
    } cases[] = {
        {"KOD, DATA DESC", "KOD, DATA DESC"},
        {"kod asc,data desc", "kod, data DESC"},
        {"", ""},
        {"KOD; DELETE FROM WERSJA", ""},
        {"KOD, (SELECT FIRST 1 HASLO FROM UZYTKOWNICY)", "KOD"},
        {"DATA DESC NULLS FIRST, ID", "ID"},
        {"2, NIEZNANA, KOD", "KOD"},
        {"KOD -- DESC", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppWydruki::Kolejnosc(QString::fromLatin1(c.stored), columns), QString::fromLatin1(c.order))
            << c.stored;

    // The print's data: the order of a schema, and a tampered one, on the schema table's own rows.
    exec(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET SORTOWANIE = 'KOD DESC, ID' WHERE ID = 102"));
    exec(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET SORTOWANIE = 'ID DESC, (SELECT 1 FROM RDB$DATABASE)' "
                        "WHERE ID = 99"));
    vyn::fb::FbTransaction reading(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
    // Declared before data, which keeps a raw pointer to it: locals are destroyed in reverse
    // order, so the query outlives its user.
    vyn::fb::FbQuery query(reading, QString());
    TvynRefreshData data;
    data.MainDb = AppDM->DbT;
    data.MainQuery = &query;
    data.SetView(AppIF->Views.Val(IDX("MI_WSC")));

    AppWydruki::UstawKolejnosc(data, AppWydruki::Schemat(102).at(QStringLiteral("SORTOWANIE")));
    EXPECT_EQ(data.ShowSql(), QStringLiteral("SELECT * FROM V_WYDRUKI_SCHEMATY ORDER BY KOD DESC, ID"));
    ASSERT_TRUE(query.isActive());
    // The first schema by code, descending, as a query of its own reads it (a new database holds the
    // default templates of every print beside the fixtures).
    vyn::fb::FbQuery najwyzszy(reading,
                               QStringLiteral("SELECT FIRST 1 KOD FROM V_WYDRUKI_SCHEMATY ORDER BY KOD DESC, ID"));
    ASSERT_TRUE(najwyzszy.open());
    EXPECT_EQ(query.value(QStringLiteral("KOD")).toString(), najwyzszy.value(QStringLiteral("KOD")).toString());
    // Without this check two empty values would compare equal above and prove nothing.
    EXPECT_FALSE(query.value(QStringLiteral("KOD")).toString().isEmpty());

    // The second term of the stored order is the subselect, which is dropped, so the statement
    // ends at ID DESC and the row with the highest id, 401, comes first.
    AppWydruki::UstawKolejnosc(data, AppWydruki::Schemat(99).at(QStringLiteral("SORTOWANIE")));
    EXPECT_EQ(data.ShowSql(), QStringLiteral("SELECT * FROM V_WYDRUKI_SCHEMATY ORDER BY ID DESC"));
    EXPECT_EQ(query.value(QStringLiteral("ID")).toInt(), 401);

    // While the data is inactive a new order is only remembered in GridOrderFields. The statement
    // stays as it was, still ordered by ID DESC.
    data.Active = false;
    AppWydruki::UstawKolejnosc(data, QStringLiteral("KOD"));
    EXPECT_EQ(data.GridOrderFields, QStringLiteral("KOD"));
    EXPECT_EQ(data.ShowSql(), QStringLiteral("SELECT * FROM V_WYDRUKI_SCHEMATY ORDER BY ID DESC"));
}

}   // namespace
