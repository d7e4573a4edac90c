// SPDX-License-Identifier: GPL-3.0-or-later
// What the definition objects file: domains, descriptions, sets, the SQL they give, and what their
// building reports.
#include "DefinitionsTest.h"
#include "Texts.h"
#include "uvynDbTable.h"
#include "uvynDomena.h"
#include "uvynInterface.h"
#include "uvynSqlEngine.h"

#include <map>

namespace {

// Compares the built dictionary with literal expectations: domain totals and spot values, table
// fields, flags and foreign keys, set entries, and the FROM and SELECT texts the SQL engine makes
// of them. SetUp builds the dictionary before a test body runs, so the bodies can look names up at
// once through MDomen, MTabel, table and set. The helpers from and select go from a name to its
// SQL text. Since the expected values are written out here, an intended change to a definition has
// to be made in these literals as well.
class Definitions : public DefinitionsTest
{
protected:
    void SetUp() override { buildDictionary(); }

    // Returns the clause exactly as the engine gives it, with no blanks removed; the expected
    // texts of FromClauses therefore end in a blank. The looked-up object goes straight to the
    // engine, so the name has to be a filed one.
    static QString from(const char *name)
    {
        return TvynSqlEngine::makeFromClause(MTabel->get(QString::fromLatin1(name)));
    }
    // The select list with single blanks and no blank before a comma.
    static QString select(const char *name)
    {
        // simplified() trims the ends and turns each run of blanks, tabs or line breaks into one
        // blank, so the layout of the SQL inside a definition doesn't matter to the comparison. A
        // blank can still remain before a comma, and the next step removes it: "A , B" becomes "A,
        // B".
        QString s = TvynSqlEngine::makeSelectClause(set(QString::fromLatin1(name))).simplified();
        return s.replace(QStringLiteral(" ,"), QStringLiteral(","));
    }
};

}   // namespace

TEST_F(Definitions, BuildingReportsOnlyTheDescriptionsWithoutAlias)
{
    // The messages are joined into the failure output, so a failed run shows what was reported and
    // not just that the list had entries.
    EXPECT_TRUE(buildMessages().isEmpty()) << qPrintable(buildMessages().join(u'\n'));
    QStringList warnings;
    for (const QString &line : buildLog()) {
        // The searched phrase is 26 characters long with its final blank, so skipping 26 from
        // where it begins leaves the bare name. Whatever the log puts in front of the phrase is
        // dropped too. A change to the wording must change both phrase and number.
        if (line.contains(QStringLiteral("Nie przypisano aliasa dla ")))
            warnings << line.mid(line.indexOf(QStringLiteral("Nie przypisano aliasa dla ")) + 26).trimmed();
    }
    // The production analysis sources are database views described without alias; of the order records
    // exactly V_DKL_WYDANIA and V_NUMERY_SERYJNE.
    EXPECT_EQ(warnings,
              (QStringList{"KONFIGURACJA", "V_KNT_WPLATY_FRAMEWORK", "V_CZESCI", "V_KNT_2_PRD", "V_RPRPRD_PRC",
                           "V_ROZLICZENIE_PRACOWNIKOW", "V_ZSR_PRC", "V_KJK_ANALIZA", "V_PARTIE_KONTROLA_ANALIZA",
                           "V_STANY_JEDNOSTKI", "V_MASZYNY_ANALIZA", "V_ECZ_ZESTAWIENIE", "V_ECZ_ROZLICZENIE",
                           "V_SKLADNIKI_RECEPTURY", "V_RPRPRD_PRDBAZ", "V_DKL_WYDANIA", "V_NUMERY_SERYJNE",
                           "V_OSOBY_KONTAKTOWE"}));
    // The container is looked up by its type name, and the action must be found in it after the
    // build.
    EXPECT_TRUE(registry()
                    .Kontenery.Val(QStringLiteral("TvynAction"))
                    ->Exs(QStringLiteral("TARVO_PREZENTACJA_WPLATY_KONTRAHENCI")));
}

TEST_F(Definitions, Domains)
{
    // The two totals catch a domain that is added, lost or changed in its not-null setting even
    // when it isn't among the spot checks below.
    int all = 0;
    int notNull = 0;
    for (auto it = MDomen->begin(); it != MDomen->end(); ++it) {
        ++all;
        notNull += it->second->getNotNull() ? 1 : 0;
    }
    EXPECT_EQ(all, 68);
    EXPECT_EQ(notNull, 31);
    // ASSERT_NE ends the test when the domain is missing, before the lines below use the pointer.
    TvynDomena *d = MDomen->get(QStringLiteral("D_DATACZAS"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getTypDanych(), QStringLiteral("FT_DATETIME"));
    EXPECT_EQ(d->getWartoscDomyslna(), QStringLiteral("CURRENT_TIMESTAMP"));
    const struct
    {
        const char *name;
        const char *type;
        // The default is compared as text. "NULL" is the four-letter word, "" is an empty default,
        // and "''" in D_WIADOMOSC is two quote characters, the SQL literal for an empty string;
        // the three must not be confused.
        const char *def;
        // In these rows precision and scale are set for FT_FLOAT domains and length for FT_STR
        // domains, with 0 elsewhere: D_ILOSC has 15, 4 and length 0, D_ZNAK2 has 0, 0 and length
        // 2.
        int precision, scale, length;
        bool notNull;
    } spot[] = {
        {"D_ID", "FT_INT", "NULL", 0, 0, 0, true},
        {"D_IDN", "FT_INT", "NULL", 0, 0, 0, false},
        {"D_ZNAK2", "FT_STR", "", 0, 0, 2, true},
        {"D_ZNAK", "FT_STR", "", 0, 0, 1, false},
        {"D_ILOSC", "FT_FLOAT", "0", 15, 4, 0, true},
        {"D_KURS_WALUTY", "FT_FLOAT", "1", 18, 6, 0, true},
        {"D_WIADOMOSC", "FT_STR", "''", 0, 0, 255, false},
        {"D_CZAS", "FT_TIME", "current_time", 0, 0, 0, false},
        {"D_BLOB_BINARY", "FT_UNKNOWN", "NULL", 0, 0, 0, false},
        {"D_BLOB_TEXT", "FT_UNKNOWN", "NULL", 0, 0, 0, false},
        {"D_XMLDATA", "FT_STR", "", 0, 0, 32000, false},
    };
    for (const auto &s : spot) {
        TvynDomena *x = MDomen->get(QString::fromLatin1(s.name));
        ASSERT_NE(x, nullptr) << s.name;
        EXPECT_EQ(x->getTypDanych(), QString::fromLatin1(s.type)) << s.name;
        EXPECT_EQ(x->getWartoscDomyslna(), QString::fromLatin1(s.def)) << s.name;
        EXPECT_EQ(x->getPrecyzja(), s.precision) << s.name;
        EXPECT_EQ(x->getSkala(), s.scale) << s.name;
        EXPECT_EQ(x->getIloscZnakow(), s.length) << s.name;
        EXPECT_EQ(x->getNotNull(), s.notNull) << s.name;
        // The width isn't a column of the table above because it is 0 for each spot domain; fields
        // carry theirs as the parameter WIDTH.
        EXPECT_EQ(x->getSzerokosc(), 0) << s.name;
    }
    // These two checks read the type from the field's own TYP parameter, where readers of a field
    // look for it, and not from a domain object.
    EXPECT_EQ(table(QStringLiteral("GRUPA_PRODUKTOWA"))
                  ->pole(QStringLiteral("DOMYSLNA_WIELKOSC_PARTII"))
                  ->getParam(QStringLiteral("TYP")),
              QStringLiteral("FT_FLOAT"));
    EXPECT_EQ(table(QStringLiteral("GRUPY_PRODUKTOW_UZYTKOWNIKA"))
                  ->pole(QStringLiteral("TYP"))
                  ->getParam(QStringLiteral("TYP")),
              QStringLiteral("FT_INT"));
}

// Tallies over the whole table stand in for 76 single expectations, and a few fields are then
// checked in full. Each tally adds up to the 78 fields, for example 52 + 14 + 12 for the types, so
// one changed field shifts two counts.
TEST_F(Definitions, Products)
{
    TvynDbTable *t = table(QStringLiteral("PRODUKTY"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getAlias(), QStringLiteral("PRD"));
    EXPECT_EQ(t->pola.Size(), 78u);
    std::map<QString, int> types;
    std::map<QString, int> repositories;
    std::map<QString, int> widths;
    int visible = 0;
    for (auto &[name, f] : t->pola) {
        // A field without the parameter is counted under the empty text, because getParam gives an
        // empty text for a missing one. ID, whose full parameter map below has no WIDTH, is the
        // single "" among the widths.
        ++types[f.getParam(QStringLiteral("TYP"))];
        ++repositories[f.getParam(QStringLiteral("REPOSITORY"))];
        ++widths[f.getParam(QStringLiteral("WIDTH"))];
        // ID and CZESC have flags of their own and are checked one by one further down, which
        // leaves 78 - 2 = 76 fields for the common rule.
        if (name != u"ID" && name != u"CZESC") {
            EXPECT_EQ(setText(f.atrybuty), QStringLiteral("VISIBLE")) << qPrintable(name);
            // Existence is tested apart from the value, since getParam returns an empty text both
            // for "DEFAULT=" and for a field with no DEFAULT at all.
            EXPECT_TRUE(f.parametry.Exs(QStringLiteral("DEFAULT"))) << qPrintable(name);
            EXPECT_EQ(f.getParam(QStringLiteral("DEFAULT")), name == u"UZT_ID" ? QStringLiteral("0") : QString())
                << qPrintable(name);
            ++visible;
        }
    }
    EXPECT_EQ(visible, 76);
    EXPECT_EQ(types, (std::map<QString, int>{{"FT_INT", 52}, {"FT_STR", 14}, {"FT_FLOAT", 12}}));
    EXPECT_EQ(widths, (std::map<QString, int>{{"", 1}, {"100", 1}, {"150", 76}}));
    EXPECT_EQ(repositories,
              (std::map<QString, int>{{"", 18},
                                      {"LCOMBO_JM", 1},
                                      {"erFrButtonEditNull", 1},
                                      {"erFrCheckBox", 17},
                                      {"erFrIloscCalkowita", 15},
                                      {"erFrTextEdit", 11},
                                      {"erFrCalcEdit", 6},
                                      {"erFrMemo", 3},
                                      {"cxerFrCena_Zakupu", 2},
                                      {"erFrIlosc", 2},
                                      {"cxerFrCena_Sprzedazy", 1},
                                      {"erFrKwota", 1}}));
    TvynDbTableField *id = t->pole(QStringLiteral("ID"));
    EXPECT_EQ(setText(id->atrybuty), QStringLiteral("AUTOINCREMENT;NIEDOSTEPNE;REQ"));
    // mapText writes the pairs as key=value in key order, joined by semicolons, so the order in
    // which the definition text names them has no influence here.
    EXPECT_EQ(mapText(id->parametry), QStringLiteral("DEFAULT=;GENERATOR=G_PRD_ID;OPIS=ID;TYP=FT_INT"));
    TvynDbTableField *czesc = t->pole(QStringLiteral("CZESC"));
    // This compares pointers: the field must refer to the very object filed in MDomen, not to an
    // equal copy.
    EXPECT_EQ(czesc->getDomena(), MDomen->get(QStringLiteral("D_BOOL")));
    // A set holding just an empty flag gives the same joined text as a set with no flags, so this
    // line alone can't tell them apart and the size is checked next.
    EXPECT_EQ(setText(czesc->atrybuty), QString());
    EXPECT_EQ(czesc->atrybuty.Size(), 1u);   // the flag "" of the empty text
    EXPECT_EQ(mapText(t->pole(QStringLiteral("NR_KATALOGOWY"))->parametry),
              QStringLiteral("DEFAULT=;OPIS=Numer katalogowy;REPOSITORY=erFrTextEdit;TYP=FT_STR;WIDTH=150"));
    // Foreign keys are keyed by field with the referenced table as value. This lets one table
    // refer to itself, as FK_PRD_BAZOWY does, and lets two fields point to the same table.
    EXPECT_EQ(mapText(t->getKluczeObce()),
              QStringLiteral("FK_GPR=GRUPA_PRODUKTOWA;FK_GPU=GRUPY_PRODUKTOW_UZYTKOWNIKA;FK_KNT_DOSTAWCA=KONTRAHENCI;"
                             "FK_PRD_BAZOWY=PRODUKTY;FK_RDZ=RODZINA;FK_REL=RODZINA_ELEMENTY"));
}

TEST_F(Definitions, TablesAndTheirFields)
{
    const struct
    {
        const char *name;
        const char *alias;
        unsigned fields;
        // The keys are written as mapText gives them, field=table in field order; an empty text
        // stands for a table with no foreign keys.
        const char *keys;
    } cases[] = {
        {"GRUPY_PRODUKTOW_UZYTKOWNIKA", "GPRUZ", 7, ""},
        {"GRUPA_PRODUKTOWA", "GPR", 21, ""},
        {"RODZINA", "RDZ", 7, ""},
        {"RODZINA_ELEMENTY", "REL", 7, ""},
        {"KNT_2_PRD", "K2P", 20, "FK_KNT=KONTRAHENCI;FK_WLT=WALUTY"},
        {"KONTRAHENCI", "KNT", 54, ""},
        {"FINANSE", "FNN", 27, "FK_DEW_=DOKUMENTY_EWIDENCJA;FK_DKM=DOKUMENTY;FK_RKB=RAPORTY_KB"},
        {"RAPORTY_KB", "RKB", 17, "FK_RBN=RACHUNKI_BANKOWE"},
        {"RACHUNKI_BANKOWE", "RBN", 17, "FK_WLT=WALUTY"},
        {"WALUTY", "WLT", 7, ""},
        {"OSOBY_KONTAKTOWE", "OKN", 17, "FK_KNT=KONTRAHENCI"},
    };
    for (const auto &c : cases) {
        TvynDbTable *t = table(QString::fromLatin1(c.name));
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->getAlias(), QString::fromLatin1(c.alias)) << c.name;
        EXPECT_EQ(t->pola.Size(), c.fields) << c.name;
        EXPECT_EQ(mapText(t->getKluczeObce()), QString::fromLatin1(c.keys)) << c.name;
        // ID carries the auto-increment flag and alone names a generator; the others have no flag but
        // where the contact persons set one.
        for (auto &[name, f] : t->pola) {
            const QString flags = setText(f.atrybuty);
            if (name == u"ID") {
                // Only the presence of this flag is required, because an ID may carry more: that
                // of KNT_2_PRD also has NIEDOSTEPNE and REQ, which is checked after the loop.
                EXPECT_TRUE(f.hasAttr(QStringLiteral("AUTOINCREMENT"))) << c.name;
            } else if (t->getName() != u"OSOBY_KONTAKTOWE" || (name != u"FK_KNT" && name != u"UZT_ID")) {
                EXPECT_EQ(flags, QString()) << c.name << " " << qPrintable(name);
            }
            // Comparing with name == "ID" checks both directions at once: ID must name a generator
            // and no other field may.
            EXPECT_EQ(f.parametry.Exs(QStringLiteral("GENERATOR")), name == u"ID") << c.name << " " << qPrintable(name);
        }
    }
    // The generator name can't be worked out from table name or alias: KNT_2_PRD has the alias K2P
    // but uses G_KNT2PRD_ID, so the definition text must supply it.
    EXPECT_EQ(table(QStringLiteral("KNT_2_PRD"))->pole(QStringLiteral("ID"))->getParam(QStringLiteral("GENERATOR")),
              QStringLiteral("G_KNT2PRD_ID"));
    EXPECT_EQ(setText(table(QStringLiteral("KNT_2_PRD"))->pole(QStringLiteral("ID"))->atrybuty),
              QStringLiteral("AUTOINCREMENT;NIEDOSTEPNE;REQ"));
    EXPECT_EQ(
        table(QStringLiteral("KONTRAHENCI"))->pole(QStringLiteral("HASLO"))->getParam(QStringLiteral("REPOSITORY")),
        QStringLiteral("erFrHaslo"));
    EXPECT_EQ(table(QStringLiteral("GRUPA_PRODUKTOWA"))
                  ->pole(QStringLiteral("GPR_DOMYSLNY"))
                  ->getParam(QStringLiteral("OPIS")),
              QStringLiteral("Domyślna na zamówieniu"));
    EXPECT_EQ(setText(table(QStringLiteral("OSOBY_KONTAKTOWE"))->pole(QStringLiteral("UZT_ID"))->atrybuty),
              QStringLiteral("REQ"));
    TvynDbTableField *okn = table(QStringLiteral("OSOBY_KONTAKTOWE"))->pole(QStringLiteral("FK_KNT"));
    EXPECT_TRUE(okn->hasAttr(QStringLiteral("NIEDOSTEPNE")));
    EXPECT_EQ(okn->getParam(QStringLiteral("REPOSITORY")), QStringLiteral("LCOMBO_KONTRAHENCI"));
    // With no comma at the end, 16 commas mean 17 column names, as many as the table has fields
    // and as PRES_OSOBY_KONTAKTOWE_MAIN has entries.
    EXPECT_EQ(table(QStringLiteral("OSOBY_KONTAKTOWE"))->getKolejnosc().count(u','), 16);
}

TEST_F(Definitions, GeneratedAndHandMadeSets)
{
    const struct
    {
        const char *name;
        std::size_t entries;
        const char *first;
        const char *last;
        // Links are written table=column, where the column is the alias, an underscore and ID,
        // just as the select list names it: PRODUKTY=PRD_ID goes with "PRD.ID AS PRD_ID".
        const char *links;
    } cases[] = {
        {"FORM_PRD_EDC_KNT_2_PRD", 17, "KNT_2_PRD.FK_KNT", "KNT_2_PRD.DOMYSLNY", ""},
        {"FORM_KOLEKTORY_EDC", 3, "REJESTRATORY.KOLEKTOR_ID", "REJESTRATORY.UWAGI", ""},
        {"FORM_OSOBY_KONTAKTOWE_EDC", 12, "OSOBY_KONTAKTOWE.FK_KNT", "OSOBY_KONTAKTOWE.WYS_ZAMOWIENIA", ""},
        {"WPLATY_KONTRAHENTOW", 10, "FINANSE.KOD", "FINANSE.UWAGI", ""},
        {"PRES_KONTRAHENCI_MAIN", 8, "KONTRAHENCI.ID", "KONTRAHENCI.KRAJ", ""},
        {"PRES_CZESCI_EWIDENCJA", 10, "PRODUKTY.ID", "PRODUKTY.UWAGI", "PRODUKTY=PRD_ID"},
        {"DOSTAWCY_ASORTYMENTU", 13, "KNT_2_PRD.ID", "KNT_2_PRD.UWAGI", ""},
        {"PRES_OSOBY_KONTAKTOWE_MAIN", 17, "OSOBY_KONTAKTOWE.ID", "OSOBY_KONTAKTOWE.WYS_ZAMOWIENIA", ""},
        {"PRES_V_OSOBY_KONTAKTOWE_MAIN", 10, "OSOBY_KONTAKTOWE.ID", "OSOBY_KONTAKTOWE.KATEGORIA",
         "KONTRAHENCI=OKN_FK_KNT;OSOBY_KONTAKTOWE=OKN_ID"},
    };
    for (const auto &c : cases) {
        TvynPresentationSetList *l = set(QString::fromLatin1(c.name));
        ASSERT_NE(l, nullptr) << c.name;
        const QStringList names = entryNames(*l);
        // ASSERT_EQ is needed here: front and back require a list that isn't empty, and a wrong
        // count ends the test before the fixed indexes after the loop are used.
        ASSERT_EQ(std::size_t(names.size()), c.entries) << c.name;
        EXPECT_EQ(names.front(), QString::fromLatin1(c.first)) << c.name;
        EXPECT_EQ(names.back(), QString::fromLatin1(c.last)) << c.name;
        EXPECT_EQ(mapText(l->pobierzPowiazania()), QString::fromLatin1(c.links)) << c.name;
    }
    TvynPresentationSetList *form = set(QStringLiteral("FORM_PRD_EDC_KNT_2_PRD"));
    // Indexes count from 0 in entry order, so 9 is the tenth of the form's 17 entries. Inserting
    // an entry before it shifts the indexes used here.
    EXPECT_EQ(form->zestawy[9].getParam(QStringLiteral("OPIS")), QString());
    EXPECT_EQ(form->zestawy[9].getParam(QStringLiteral("UKRYJ")), QStringLiteral("1.JM_PRZELICZNIK_MIANOWNIK"));
    EXPECT_EQ(form->zestawy[9].getParam(QStringLiteral("POKAZ")), QStringLiteral("0.JM_PRZELICZNIK_MIANOWNIK"));
    EXPECT_EQ(form->zestawy[11].getParam(QStringLiteral("OPIS")), QStringLiteral("/"));
    EXPECT_TRUE(set(QStringLiteral("FORM_KOLEKTORY_EDC"))->zestawy[0].hasAttr(QStringLiteral("READ_ONLY")));
    // An entry without attributes has a truly empty set, of size 0. That differs from a table
    // field built from an empty text, such as PRODUKTY.CZESC, which holds one empty flag.
    EXPECT_EQ(set(QStringLiteral("FORM_KOLEKTORY_EDC"))->zestawy[1].atrybuty.Size(), 0u);
    // An entry may come from another table than the main one: the ninth is the supplier's code,
    // and SelectLists shows it as "KNT.KOD AS KNT_KOD" between the product columns.
    EXPECT_EQ(entryNames(*set(QStringLiteral("PRES_CZESCI_EWIDENCJA")))[8], QStringLiteral("KONTRAHENCI.KOD"));
    EXPECT_EQ(set(QStringLiteral("PRES_CZESCI_EWIDENCJA"))->getPrimaryKey(), QStringLiteral("PRD_ID"));
    EXPECT_EQ(set(QStringLiteral("PRES_V_OSOBY_KONTAKTOWE_MAIN"))->getPrimaryKey(), QStringLiteral("OKN_ID"));
    EXPECT_EQ(set(QStringLiteral("PRES_KONTRAHENCI_MAIN"))->zestawy[3].parametry.Size(), 0u);
    TvynPresentationSetList *wplaty = set(QStringLiteral("WPLATY_KONTRAHENTOW"));
    // The comparison with i == 6 requires SUM on the seventh entry and forbids it on the other
    // nine. In the select list the seventh column is KWOTA_PLN_PREZENTACJA.
    for (std::size_t i = 0; i < wplaty->zestawy.size(); ++i)
        EXPECT_EQ(wplaty->zestawy[i].hasAttr(QStringLiteral("SUM")), i == 6) << i;
}

// The clauses are compared to the character, blanks included. Each ON condition has the referenced
// table's ID on the left and the foreign key on the right, whichever of the two tables was joined
// later.
TEST_F(Definitions, FromClauses)
{
    // RIGHT JOIN keeps every product, even one whose supplier key is null; a plain JOIN would drop
    // such rows from the view.
    EXPECT_EQ(from("V_CZESCI"),
              QStringLiteral("FROM KONTRAHENCI AS KNT RIGHT JOIN PRODUKTY AS PRD ON KNT.ID = PRD.FK_KNT_DOSTAWCA "));
    EXPECT_EQ(from("V_KNT_2_PRD"),
              QStringLiteral("FROM KONTRAHENCI AS KNT RIGHT JOIN KNT_2_PRD AS K2P ON KNT.ID = K2P.FK_KNT "
                             "JOIN WALUTY AS WLT ON WLT.ID = K2P.FK_WLT "));
    EXPECT_EQ(from("V_OSOBY_KONTAKTOWE"),
              QStringLiteral("FROM KONTRAHENCI AS KNT JOIN OSOBY_KONTAKTOWE AS OKN ON KNT.ID = OKN.FK_KNT "));
    // Each joined table needs its partner to be in the clause already: the currency is reached
    // from the payment through the cash report and then the bank account. The last table is joined
    // with LEFT JOIN, so a payment with no matching entry there still appears.
    EXPECT_EQ(from("V_KNT_WPLATY_FRAMEWORK"),
              QStringLiteral("FROM DOKUMENTY AS DKM JOIN FINANSE AS FNN ON DKM.ID = FNN.FK_DKM "
                             "JOIN RAPORTY_KB AS RKB ON RKB.ID = FNN.FK_RKB "
                             "JOIN RACHUNKI_BANKOWE AS RBN ON RBN.ID = RKB.FK_RBN "
                             "JOIN WALUTY AS WLT ON WLT.ID = RBN.FK_WLT "
                             "LEFT JOIN DOKUMENTY_EWIDENCJA AS DEW ON DEW.ID = FNN.FK_DEW_ "));
}

TEST_F(Definitions, SelectLists)
{
    // Plain columns of FNN keep their bare names, the code taken from WLT gets its alias as
    // prefix, and computed columns are written as expression, AS and field name. An amount of 100
    // with KIERUNEK -1 comes out as -100.
    EXPECT_EQ(
        select("WPLATY_KONTRAHENTOW"),
        QStringLiteral("SELECT FNN.KOD, FNN.SERIA, FNN.DATA_WYSTAWIENIA, FNN.NUMER_OBCY, FNN.KWOTA * DKM.KIERUNEK AS "
                       "KWOTA_PREZENTACJA, WLT.KOD AS WLT_KOD, FNN.RD_WALUTA_WARTOSC * DKM.KIERUNEK AS "
                       "KWOTA_PLN_PREZENTACJA, FNN.WALUTA_KURS, FNN.WALUTA_DATA_KURSU, FNN.UWAGI"));
    // Here every column is renamed to alias, underscore and column name, so ID and KOD from
    // different tables can't collide in the result. OKN.ID becomes OKN_ID, the name getPrimaryKey
    // returns for this set.
    EXPECT_EQ(
        select("PRES_V_OSOBY_KONTAKTOWE_MAIN"),
        QStringLiteral("SELECT OKN.ID AS OKN_ID, OKN.FK_KNT AS OKN_FK_KNT, KNT.KOD AS KNT_KOD, OKN.IMIE AS OKN_IMIE, "
                       "OKN.NAZWISKO AS OKN_NAZWISKO, OKN.STANOWISKO AS OKN_STANOWISKO, OKN.TELEFON_DOMYSLNY AS "
                       "OKN_TELEFON_DOMYSLNY, OKN.EMAIL_DOMYSLNY AS OKN_EMAIL_DOMYSLNY, OKN.KOMUNIKATOR_DOMYSLNY AS "
                       "OKN_KOMUNIKATOR_DOMYSLNY, OKN.KATEGORIA AS OKN_KATEGORIA"));
    EXPECT_EQ(
        select("PRES_CZESCI_EWIDENCJA"),
        QStringLiteral("SELECT PRD.ID AS PRD_ID, PRD.KOD AS PRD_KOD, PRD.NAZWA AS PRD_NAZWA, PRD.KOD_KRESKOWY AS "
                       "PRD_KOD_KRESKOWY, PRD.NR_KATALOGOWY AS PRD_NR_KATALOGOWY, PRD.NR_HANDLOWY AS PRD_NR_HANDLOWY, "
                       "PRD.FK_JM AS PRD_FK_JM, PRD.KOD_U_DOSTAWCY AS PRD_KOD_U_DOSTAWCY, KNT.KOD AS KNT_KOD, "
                       "PRD.UWAGI AS PRD_UWAGI"));
    // Only the stretch around the computed price is compared. The subselect takes one rate, the
    // latest by date, with DOMYSLNY and then SYSTEMOWY deciding between equal dates. When it finds
    // none, COALESCE puts 1 in its place, so a price of 12.50 stays 12.50 and doesn't become null.
    const QString price = select("DOSTAWCY_ASORTYMENTU");
    EXPECT_TRUE(price.contains(QStringLiteral(
        "WLT.KOD AS WLT_KOD, K2P.CENA_ZAKUPU * COALESCE( CAST( ( SELECT FIRST 1 KURS FROM KURSY_WALUT KWL JOIN "
        "TYPY_KURSU "
        "TKR ON KWL.FK_TKR = TKR.ID WHERE KWL.FK_WLT = K2P.FK_WLT ORDER BY KWL.DATA DESC, TKR.DOMYSLNY DESC, "
        "TKR.SYSTEMOWY DESC) AS NUMERIC( 18, 6 ) ), CAST( 1 AS NUMERIC( 18, 6 ) ) ) AS CENA_ZAKUPU_PLN, "
        "K2P.DATA_WPROWADZENIA_CENY")))
        << qPrintable(price);
    // A computed contact-person field: its expression, " AS ", its name.
    TvynPresentationSetList l(&registry(), QStringLiteral("OKN_FAKTURY"));
    // The entry names the view, yet the select list contains the field's expression over OKN. The
    // CASE has no ELSE, so 1 gives 'TAK', 0 gives an empty text, and other values, null among
    // them, give null.
    l.add(TvynPresentationSet(QStringLiteral("V_OSOBY_KONTAKTOWE"), QStringLiteral("UPOWAZN_DO_ODBIOR_FAKT"), {}));
    EXPECT_EQ(
        TvynSqlEngine::makeSelectClause(&l).simplified(),
        QStringLiteral(
            "SELECT CASE OKN.UPOWAZN_DO_ODBIOR_FAKT WHEN 1 THEN 'TAK' WHEN 0 THEN '' END AS UPOWAZN_DO_ODBIOR_FAKT"));
}
