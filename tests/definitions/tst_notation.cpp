// SPDX-License-Identifier: GPL-3.0-or-later
// The notation of definitions as the one reader applies it: parameter and attribute texts, domains,
// extra parameters, foreign keys, joins, generated sets and names filed twice.
#include "DefinitionsTest.h"
#include "Texts.h"
#include "uvynDbTable.h"
#include "uvynDomena.h"
#include "uvynDefinicje.h"
#include "uvynSqlEngine.h"

namespace {

// Feeds small made-up definitions to the builder functions and reads back what they filed, so that
// each rule of the notation has a case of its own. SetUp builds the real dictionary first, because
// the cases refer to its domains and the last test to its tables and sets. Most tests file further
// tables, views or sets beside the real ones and therefore use names beginning with T_NOTACJA_,
// V_NOTACJA or NOTACJA_. A name that is already filed is refused, so a new case needs a new name.
class Notation : public DefinitionsTest
{
protected:
    void SetUp() override { buildDictionary(); }

    // A one-field table under a new name, the field built from the row.
    static TvynDbTableField *field(const vynPoleDef &def)
    {
        // The counter is static so that it runs on across calls and tests: T_NOTACJA_1,
        // T_NOTACJA_2 and so on. With a repeated name the builder would refuse the table, and the
        // lookup below would return the field of the older one.
        static int n = 0;
        const QString name = QStringLiteral("T_NOTACJA_%1").arg(++n);
        // The definition takes a plain char pointer, so the bytes need a named variable that lives
        // until the builder has returned.
        const QByteArray utf8 = name.toUtf8();
        const vynPoleDef fields[] = {def};
        // An ASSERT macro can't be used in a function that returns a value, so a failed build is
        // recorded here and the callers test the returned pointer.
        EXPECT_TRUE(vynZbudujTabele(&registry(), {utf8.constData(), "NTC", fields}));
        return MTabel->get(name)->pole(QString::fromUtf8(def.pole));
    }
};

}   // namespace

TEST_F(Notation, ParameterTexts)
{
    const struct
    {
        const char *text;
        // The expected map is in key order. In the first case the blank before each key goes and
        // the comma at the end adds no empty entry, which leaves two pairs.
        const char *map;
    } cases[] = {
        {" OPIS=ID, GENERATOR=G_OKN_ID,", "GENERATOR=G_OKN_ID;OPIS=ID"},
        {" TYP=FT_INT, OPIS=ID, DEFAULT=, GENERATOR=G_DKM_ID,", "DEFAULT=;GENERATOR=G_DKM_ID;OPIS=ID;TYP=FT_INT"},
        {"TYP=FT_INT,OPIS=ID,DEFAULT=,GENERATOR=G_DKM_ID", "DEFAULT=;GENERATOR=G_DKM_ID;OPIS=ID;TYP=FT_INT"},
        {"OPIS=A, OPIS=B,", "OPIS=A"},                                      // the first value stays
        {"AREA= R", "AREA= R"},                                             // a blank after "=" stays
        {"OPIS=Numer zlecenia , AREA=R ", "AREA=R;OPIS=Numer zlecenia "},   // the trailing blank goes
        {"WIDTH=150,DEFAULT=,REPOSITORY=erFrTextEdit", "DEFAULT=;REPOSITORY=erFrTextEdit;WIDTH=150"},
        {"UKRYJ=1.JM_PRZELICZNIK_MIANOWNIK, BEZ", "BEZ=;UKRYJ=1.JM_PRZELICZNIK_MIANOWNIK"},   // no "="
        {"A=x=y", "A=xy"},                                                                    // "=" inside a value goes
        {"", "="},                                                                            // one empty key
    };
    for (const auto &c : cases) {
        TvynDbTableField *f = field({"POLE", nullptr, c.text, ""});
        ASSERT_NE(f, nullptr) << c.text;
        EXPECT_EQ(mapText(f->parametry), QString::fromUtf8(c.map)) << c.text;
    }
}

TEST_F(Notation, AttributeTexts)
{
    const struct
    {
        const char *text;
        const char *flags;
    } cases[] = {
        {" VISIBLE,AUTOINCREMENT, REQ,", "AUTOINCREMENT;REQ;VISIBLE"},
        {"NIEDOSTEPNE", "NIEDOSTEPNE"},
        {" AUTOINCREMENT, NIEDOSTEPNE, REQ", "AUTOINCREMENT;NIEDOSTEPNE;REQ"},
        {"", ""},   // the one flag "", which no reader tests
    };
    for (const auto &c : cases) {
        TvynDbTableField *f = field({"POLE", nullptr, "", c.text});
        ASSERT_NE(f, nullptr) << c.text;
        EXPECT_EQ(setText(f->atrybuty), QString::fromUtf8(c.flags)) << c.text;
        // Joined flags have one semicolon fewer than there are flags, so
        // "AUTOINCREMENT;REQ;VISIBLE" gives 1 + 2 = 3. For the empty text the sum is 1 + 0, the
        // single empty flag that the joined text can't show.
        EXPECT_EQ(f->atrybuty.Size(), 1u + QString::fromUtf8(c.flags).count(u';')) << c.text;
    }
}

TEST_F(Notation, DomainGivesTheTypeOnlyWhenTheTextHasNone)
{
    const struct
    {
        // The names are written with a leading blank, as definitions may have it, and must still
        // be found.
        const char *domain;
        const char *params;
        const char *type;
        bool hasDomain;
    } cases[] = {
        {" D_ID", "OPIS=ID,", "FT_INT", true},
        {" D_ILOSC", "OPIS=X,", "FT_FLOAT", true},
        {" D_ILOSC", "OPIS=X, TYP=FT_STR", "FT_STR", true},
        {" D_BLOB_TEXT", "", "FT_UNKNOWN", true},
        {" D_NIEZNANA", "OPIS=X,", "", false},   // no domain, no type
        {nullptr, "OPIS=X,", "", false},
    };
    for (const auto &c : cases) {
        TvynDbTableField *f = field({"POLE", c.domain, c.params, ""});
        ASSERT_NE(f, nullptr) << c.params;
        EXPECT_EQ(f->getDomena() != nullptr, c.hasDomain) << c.params;
        // The first character of the expected type tells whether one is expected at all. With an
        // empty type the key must be missing altogether, not merely present with an empty value.
        EXPECT_EQ(f->parametry.Exs(QStringLiteral("TYP")), *c.type != 0) << c.params;
        EXPECT_EQ(f->getParam(QStringLiteral("TYP")), QString::fromLatin1(c.type)) << c.params;
    }
    EXPECT_EQ(field({"POLE", " D_ID", "", ""})->getDomena(), MDomen->get(QStringLiteral("D_ID")));
}

TEST_F(Notation, FieldSettersOnOneField)
{
    auto *t = new TvynDbTable(&registry(), QStringLiteral("T_NOTACJA_SETTERY"), QStringLiteral("NTS"));
    // The table is made directly, not through the builder, and the test deletes it itself through
    // this pointer.
    std::unique_ptr<TvynDbTable> own(t);
    // A field has to be declared before its parameters are set; the case of Q below shows that
    // parameters for an undeclared field are dropped.
    t->setPole(QStringLiteral("P"));
    t->setParametry(QStringLiteral("P"), QStringLiteral("OPIS=Pierwszy,"));
    t->setPole(QStringLiteral("P"));   // a second declaration changes nothing
    EXPECT_EQ(mapText(t->pole(QStringLiteral("P"))->parametry), QStringLiteral("OPIS=Pierwszy"));
    // The call returns true although the value that is already there stays, so the result doesn't
    // tell whether anything was written.
    EXPECT_TRUE(t->setParametr(QStringLiteral("P"), QStringLiteral("OPIS"), QStringLiteral("Drugi")));
    EXPECT_EQ(t->pole(QStringLiteral("P"))->getParam(QStringLiteral("OPIS")),
              QStringLiteral("Pierwszy"));   // no overwrite
    // setParametr stores the value as it is. Through setParametry the comma would end the pair, so
    // an SQL expression with commas has to be set this way.
    t->setParametr(QStringLiteral("P"), QStringLiteral("SQL"), QStringLiteral("A.X * B.Y, 1"));
    EXPECT_EQ(t->pole(QStringLiteral("P"))->getParam(QStringLiteral("SQL")), QStringLiteral("A.X * B.Y, 1"));
    t->setParametry(QStringLiteral("P"), QStringLiteral("WIDTH=10"));   // replaces the whole map
    EXPECT_EQ(mapText(t->pole(QStringLiteral("P"))->parametry), QStringLiteral("WIDTH=10"));
    t->setParametry(QStringLiteral("Q"), QStringLiteral("OPIS=x"));   // undeclared: nothing happens
    EXPECT_EQ(t->pole(QStringLiteral("Q")), nullptr);
    // None of the calls above raises a message, not even the one for the undeclared field.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Notation, ForeignKeys)
{
    const struct
    {
        // The text is written table=field, the map the other way round. Keyed by field, it can
        // hold PRODUKTY twice, but a repeated field has room for one table only.
        const char *text;
        const char *map;
    } cases[] = {
        {"KONTRAHENCI=FK_KNT", "FK_KNT=KONTRAHENCI"},
        {"KONTRAHENCI=FK_KNT,WALUTY=FK_WLT,", "FK_KNT=KONTRAHENCI;FK_WLT=WALUTY"},
        {"PRODUKTY=FK_PRD_BAZOWY,PRODUKTY=FK_PRD", "FK_PRD=PRODUKTY;FK_PRD_BAZOWY=PRODUKTY"},
        {"KONTRAHENCI=FK_A,WALUTY=FK_A", "FK_A=KONTRAHENCI"},   // a field named twice keeps its first table
        {"KONTRAHENCI", "=KONTRAHENCI"},                        // a table without a field
    };
    const vynPoleDef none[] = {{"ID", " D_ID", "", ""}};
    int n = 0;
    for (const auto &c : cases) {
        const QByteArray name = QStringLiteral("T_NOTACJA_FK_%1").arg(++n).toUtf8();
        ASSERT_TRUE(vynZbudujTabele(&registry(), {name.constData(), "NFK", none, c.text}));
        // MTabel returns the common parent of tables and views, so the result is turned into a
        // table before its foreign keys are read.
        EXPECT_EQ(mapText(vynJakoTabela(MTabel->get(QString::fromUtf8(name)))->getKluczeObce()),
                  QString::fromUtf8(c.map))
            << c.text;
    }
}

TEST_F(Notation, JoinUsesTheFirstKeyFieldInNameOrder)
{
    const vynPoleDef pola[] = {{"ID", " D_ID", "", ""}};
    ASSERT_TRUE(vynZbudujTabele(&registry(), {"T_NOTACJA_GLOWNA", "NGL", pola}));
    // The text names FK_NGL_BAZOWY first, but the keys are held in name order, where FK_NGL comes
    // before the longer name that begins with it. The join must therefore use FK_NGL.
    ASSERT_TRUE(vynZbudujTabele(
        &registry(), {"T_NOTACJA_PODRZEDNA", "NPD", pola, "T_NOTACJA_GLOWNA=FK_NGL_BAZOWY,T_NOTACJA_GLOWNA=FK_NGL"}));
    const vynPolaczenieDef join[] = {{"T_NOTACJA_GLOWNA", "T_NOTACJA_PODRZEDNA", "LEFT JOIN"}};
    ASSERT_TRUE(vynZbudujWidok(&registry(), {"V_NOTACJA", join, {}}));
    EXPECT_EQ(
        TvynSqlEngine::makeFromClause(MTabel->get(QStringLiteral("V_NOTACJA"))),
        QStringLiteral("FROM T_NOTACJA_GLOWNA AS NGL LEFT JOIN T_NOTACJA_PODRZEDNA AS NPD ON NGL.ID = NPD.FK_NGL "));
    // A view's empty alias is reported once, when it is made.
    EXPECT_EQ(logLines().filter(QStringLiteral("Nie przypisano aliasa dla V_NOTACJA")).size(), 1);
}

TEST_F(Notation, GeneratedSetTakesTheColumnOrder)
{
    const vynPoleDef pola[] = {
        {"ID", " D_ID", "", ""}, {"B", " D_KOD", "", ""}, {"A", " D_KOD", "", ""}, {"C", " D_KOD", "", ""}};
    // The order text decides both sequence and choice: BRAK is no field and is passed over, and B
    // is a field but isn't listed, so three entries remain.
    ASSERT_TRUE(vynZbudujTabele(&registry(), {"T_NOTACJA_KOLEJNOSC", "NKL", pola, nullptr, "C, ID, BRAK, A"}));
    ASSERT_TRUE(
        vynZbudujZestaw(&registry(), vynZestawGenerowanyDef{"NOTACJA_KOLEJNOSC", "T_NOTACJA_KOLEJNOSC", "", true}));
    EXPECT_EQ(entryNames(*MPrezentacji->get(QStringLiteral("NOTACJA_KOLEJNOSC"))),
              (QStringList{"T_NOTACJA_KOLEJNOSC.C", "T_NOTACJA_KOLEJNOSC.ID", "T_NOTACJA_KOLEJNOSC.A"}));
    // Without a column order every field comes, in name order.
    ASSERT_TRUE(vynZbudujTabele(&registry(), {"T_NOTACJA_BEZ_KOLEJNOSCI", "NBK", pola}));
    ASSERT_TRUE(
        vynZbudujZestaw(&registry(), vynZestawGenerowanyDef{"NOTACJA_BEZ", "T_NOTACJA_BEZ_KOLEJNOSCI", "", true}));
    // The four fields come as A, B, C, ID and not in the order of their declaration, so A is in
    // front.
    EXPECT_EQ(MPrezentacji->get(QStringLiteral("NOTACJA_BEZ"))->zestawy.size(), 4u);
    EXPECT_EQ(MPrezentacji->get(QStringLiteral("NOTACJA_BEZ"))->zestawy.front().pole, QStringLiteral("A"));
}

TEST_F(Notation, ANameFiledTwiceKeepsTheFirst)
{
    TvynDbParent *first = MTabel->get(QStringLiteral("KONTRAHENCI"));
    const vynPoleDef pola[] = {{"INNE", nullptr, "", ""}};
    // The second definition differs in alias and fields, so the checks below would show it if it
    // had replaced the first or been merged into it.
    EXPECT_FALSE(vynZbudujTabele(&registry(), {"KONTRAHENCI", "XXX", pola}));
    EXPECT_EQ(MTabel->get(QStringLiteral("KONTRAHENCI")), first);
    EXPECT_EQ(first->getAlias(), QStringLiteral("KNT"));
    TvynPresentationSetList *set = MPrezentacji->get(QStringLiteral("DOSTAWCY_ASORTYMENTU"));
    // Sets follow the same rule: the empty definition is refused, and the pointer taken before
    // must still be the filed set.
    EXPECT_FALSE(vynZbudujZestaw(&registry(), vynZestawDef{"DOSTAWCY_ASORTYMENTU", {}}));
    EXPECT_EQ(MPrezentacji->get(QStringLiteral("DOSTAWCY_ASORTYMENTU")), set);
}
