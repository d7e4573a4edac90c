// SPDX-License-Identifier: GPL-3.0-or-later
// The document definitions: the seven table descriptions, their keys, types and exceptions; the two
// views, the variant and the sets; a second run.
#include "DefinitionsTest.h"
#include "Texts.h"
#include "uvynDbTable.h"
#include "uvynDomena.h"
#include "uvynInterface.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"
#include "uvynTarvo_Dkm.h"

#include <iterator>

namespace {

// Checks the document part of the dictionary that SetUp has built, going from the tables to the
// fields, then to the views with their variant, and last to the sets. Tables and sets are compared
// row by row with literals, in the notation that mapText and setText produce, while rules shared
// by many fields are checked in loops with the exceptions listed apart. One test also runs the
// document definitions again over the filled registry, so what it checks afterwards must equal
// what the first run left.
class Documents : public DefinitionsTest
{
protected:
    void SetUp() override { buildDictionary(); }
};

}   // namespace

TEST_F(Documents, Tables)
{
    const struct
    {
        const char *name;
        const char *alias;
        unsigned fields;
        // Keys are written field=table in field order and flags in alphabetical order, whatever
        // order the definitions use.
        const char *keys;
        // Generator names are listed in full because they don't follow from the table: EWIDENCJA
        // and DOKUMENTY_EWIDENCJA both name G_DEW_ID.
        const char *generatorName;
        const char *idFlags;
    } cases[] = {
        {"EWIDENCJA", "EWD", 4, "", "G_DEW_ID", "AUTOINCREMENT"},
        {"KONFIGURACJA", "", 101, "", "G_KNF_ID", "AUTOINCREMENT"},
        {"DOKUMENTY", "DKM", 66, "", "G_DKM_ID", "AUTOINCREMENT;REQ;VISIBLE"},
        {"DOKUMENTY_EWIDENCJA", "DEW", 88, "FK_DKM=DOKUMENTY", "G_DEW_ID", "AUTOINCREMENT;REQ;VISIBLE"},
        {"DOKUMENTY_POZYCJE", "DPZ", 72, "FK_DEW=DOKUMENTY_EWIDENCJA;FK_DPZ_MSZ=MASZYNY;FK_DPZ_SRW=SERWIS", "G_DPZ_ID",
         "AUTOINCREMENT;REQ;VISIBLE"},
        {"ZALACZNIKI", "ZLC", 19, "FK_ZLC_UZT_WLASCICIEL=UZYTKOWNICY;ID_REKORDU=MASZYNY", "G_ZLC_ID",
         "AUTOINCREMENT;NIEDOSTEPNE;REQ"},
        {"UZYTKOWNICY", "UZT", 35, "", "G_UZT_ID", "AUTOINCREMENT"},
    };
    for (const auto &c : cases) {
        TvynDbTable *t = table(QString::fromLatin1(c.name));
        ASSERT_NE(t, nullptr) << c.name;
        // KONFIGURACJA is expected with an empty alias, which is why it is among the names the
        // build log reports as having none.
        EXPECT_EQ(t->getAlias(), QString::fromLatin1(c.alias)) << c.name;
        EXPECT_EQ(t->pola.Size(), c.fields) << c.name;
        EXPECT_EQ(mapText(t->getKluczeObce()), QString::fromLatin1(c.keys)) << c.name;
        TvynDbTableField *id = t->pole(QStringLiteral("ID"));
        // The pointer is used right below, so a table without an ID field must end the test here.
        ASSERT_NE(id, nullptr) << c.name;
        EXPECT_EQ(id->getParam(QStringLiteral("GENERATOR")), QString::fromLatin1(c.generatorName)) << c.name;
        EXPECT_EQ(setText(id->atrybuty), QString::fromLatin1(c.idFlags)) << c.name;
        // Wherever the type comes from, the definition text or a domain, a field of these seven
        // tables must end up with a non-empty TYP.
        for (auto &[name, f] : t->pola)
            EXPECT_FALSE(f.getParam(QStringLiteral("TYP")).isEmpty()) << c.name << " " << qPrintable(name);
    }
}

// Document fields carry their own type, a caption (their name where none is given), an empty default
// and VISIBLE; the two link columns of the items take the type of D_IDN and are never shown.
TEST_F(Documents, DocumentFields)
{
    for (const char *name : {"DOKUMENTY", "DOKUMENTY_EWIDENCJA", "DOKUMENTY_POZYCJE"}) {
        for (auto &[pole, f] : table(QString::fromLatin1(name))->pola) {
            // The two prefixes match FK_DPZ_MSZ and FK_DPZ_SRW. These have a domain and no
            // DEFAULT, so the rules below don't hold for them; the next loop checks them by their
            // full names.
            if (pole.startsWith(u"FK_DPZ_M") || pole.startsWith(u"FK_DPZ_S"))
                continue;
            // No domain means that the type can only have come from the field's own parameter
            // text.
            EXPECT_EQ(f.getDomena(), nullptr) << name << " " << qPrintable(pole);
            EXPECT_TRUE(f.parametry.Exs(QStringLiteral("DEFAULT"))) << name << " " << qPrintable(pole);
            // The caption is never empty because the name steps in: TRYB_ROZCHODU, among the spot
            // checks below, has OPIS=TRYB_ROZCHODU.
            EXPECT_FALSE(f.getParam(QStringLiteral("OPIS")).isEmpty()) << name << " " << qPrintable(pole);
            EXPECT_TRUE(f.hasAttr(QStringLiteral("VISIBLE"))) << name << " " << qPrintable(pole);
        }
    }
    TvynDbTable *dpz = table(QStringLiteral("DOKUMENTY_POZYCJE"));
    for (const char *pole : {"FK_DPZ_MSZ", "FK_DPZ_SRW"}) {
        TvynDbTableField *f = dpz->pole(QString::fromLatin1(pole));
        ASSERT_NE(f->getDomena(), nullptr) << pole;
        EXPECT_EQ(f->getDomena()->getName(), QStringLiteral("D_IDN"));
        EXPECT_EQ(f->getParam(QStringLiteral("TYP")), f->getDomena()->getTypDanych()) << pole;
        // The whole map is compared, so a DEFAULT or REPOSITORY that crept in would fail. As D_IDN
        // is of type FT_INT, the first pass expects "OPIS=FK_DPZ_MSZ;TYP=FT_INT".
        EXPECT_EQ(mapText(f->parametry),
                  QStringLiteral("OPIS=%1;TYP=%2").arg(QString::fromLatin1(pole), f->getDomena()->getTypDanych()));
        EXPECT_EQ(setText(f->atrybuty), QStringLiteral("NIEDOSTEPNE")) << pole;
    }
    EXPECT_EQ(dpz->getKluczeObce().Val(QStringLiteral("FK_DPZ_SRW"), QString()), QStringLiteral("SERWIS"));
    // ILOSC is a field but no foreign key, so Val must hand back its second argument, the empty
    // text.
    EXPECT_EQ(dpz->getKluczeObce().Val(QStringLiteral("ILOSC"), QString()), QString());
    EXPECT_EQ(mapText(dpz->pole(QStringLiteral("ILOSC"))->parametry),
              QStringLiteral("DEFAULT=;OPIS=Ilość;REPOSITORY=cxerIloscCalkowita;TYP=FT_FLOAT"));
    const struct
    {
        const char *table;
        const char *field;
        // Captions contain Polish letters, so this column is read as UTF-8 below; table and field
        // names are plain ASCII, for which Latin-1 is enough.
        const char *params;
    } spots[] = {
        {"DOKUMENTY", "RODZAJ", "DEFAULT=;OPIS=Kierunek;TYP=FT_INT"},
        {"DOKUMENTY", "TRYB_ROZCHODU", "DEFAULT=;OPIS=TRYB_ROZCHODU;TYP=FT_INT"},
        {"DOKUMENTY_EWIDENCJA", "KOD", "DEFAULT=;OPIS=Numer dokumentu;TYP=FT_STR"},
        {"DOKUMENTY_EWIDENCJA", "KWL_KURS", "DEFAULT=;OPIS=Kurs;TYP=FT_FLOAT"},
        {"DOKUMENTY_EWIDENCJA", "DOKUMENT_DATA_WPLYWU", "DEFAULT=;OPIS=Data wpływu dok.źr.;TYP=FT_DATE"},
        {"DOKUMENTY_POZYCJE", "JM_BAZOWA_KOD", "DEFAULT=;OPIS=Bazowa jednostka miary;TYP=FT_STR"},
        {"ZALACZNIKI", "KOD", "OPIS=Kod;REPOSITORY=erFrTextEdit;TYP=FT_STR;WIDTH=200"},
        {"UZYTKOWNICY", "KOD", "OPIS=Login;TYP=FT_STR;WIDTH=200"},
        {"KONFIGURACJA", "HOL_LOGIN", "OPIS=Użytkownik(login);TYP=FT_STR"},
    };
    for (const auto &s : spots)
        EXPECT_EQ(mapText(table(QString::fromLatin1(s.table))->pole(QString::fromLatin1(s.field))->parametry),
                  QString::fromUtf8(s.params))
            << s.table << "." << s.field;
    // Comparing the joined text, and not asking for one flag, also proves that the field has no
    // further flags.
    EXPECT_EQ(setText(table(QStringLiteral("KONFIGURACJA"))->pole(QStringLiteral("HOL_HASLO"))->atrybuty),
              QStringLiteral("RETYPE"));
    EXPECT_EQ(setText(table(QStringLiteral("ZALACZNIKI"))->pole(QStringLiteral("FK_ZLC_UZT_WLASCICIEL"))->atrybuty),
              QStringLiteral("NIEDOSTEPNE;NO_CONTROL"));
}

TEST_F(Documents, ViewsVariantAndSecondRun)
{
    EXPECT_EQ(MTabel->get(QStringLiteral("V_ZALACZNIKI"))->getAlias(), QStringLiteral("V_ZLC"));
    // The pointer is kept for the whole test, and the last check compares it with a fresh lookup
    // after the second run.
    TvynDbParent *view = MTabel->get(QStringLiteral("V_DOKUMENTY_POZYCJE"));
    EXPECT_EQ(view->getAlias(), QStringLiteral("V_DPZ"));
    // DOKUMENTY comes last because its condition needs DEW.FK_DKM: the items have no key to it and
    // reach it through the register entry.
    EXPECT_EQ(TvynSqlEngine::makeFromClause(view),
              QStringLiteral("FROM DOKUMENTY_EWIDENCJA AS DEW JOIN DOKUMENTY_POZYCJE AS DPZ ON DEW.ID = DPZ.FK_DEW "
                             "JOIN DOKUMENTY AS DKM ON DKM.ID = DEW.FK_DKM "));
    // The SQL text is stored as written, including its final blank. A quantity of 3 at a price of
    // 2 gives 6 before the cast to D_KWOTA.
    EXPECT_EQ(view->pole(QStringLiteral("WARTOSC"))->getParam(QStringLiteral("SQL")),
              QStringLiteral("CAST( ( DPZ.ILOSC * DPZ.CENA_ZAKUPU ) AS D_KWOTA ) "));
    EXPECT_EQ(setText(view->pole(QStringLiteral("WARTOSC"))->atrybuty), QStringLiteral("POLE_DODATKOWE;SUM"));
    EXPECT_EQ(view->getWariant(QStringLiteral("DOKUMENTY_SPRZEDAZY"))->size(), 2u);
    // The variant's two conditions appear joined by AND. Only that part is compared, so text the
    // engine puts around it doesn't matter to this test.
    const QString where = TvynSqlEngine::makeWhereWariant(QStringLiteral("DOKUMENTY_SPRZEDAZY"), view);
    EXPECT_TRUE(where.contains(QStringLiteral("GRUPA = 1 AND KIERUNEK = -1"))) << qPrintable(where);

    // A second run files nothing and doubles no condition.
    const qsizetype tables = std::distance(MTabel->begin(), MTabel->end());
    {
        // Constructing the object is the whole run. The inner block destroys it at once, so the
        // checks below also show that what was filed outlives the object that filed it.
        TvynTarvo_Dkm again(&registry());
    }
    EXPECT_EQ(std::distance(MTabel->begin(), MTabel->end()), tables);
    EXPECT_EQ(view->getWariant(QStringLiteral("DOKUMENTY_SPRZEDAZY"))->size(), 2u);
    // Same pointer, not just same name: the second run may not replace a filed view, or pointers
    // taken earlier, such as view above, would no longer lead to the filed one.
    EXPECT_EQ(MTabel->get(QStringLiteral("V_DOKUMENTY_POZYCJE")), view);
}

TEST_F(Documents, Sets)
{
    const struct
    {
        const char *name;
        // The bar is written even when no attributes follow, so "KOD|" is a column without any and
        // "KOD|COUNT" one with a single attribute.
        const char *columns;   // table.field|attributes, in order
        const char *mainTable;
    } cases[] = {
        {"HISTORIA_CEN_SPRZEDAZY",
         "DOKUMENTY_EWIDENCJA.DATA_EWIDENCJI|;DOKUMENTY_EWIDENCJA.KOD|COUNT;DOKUMENTY_EWIDENCJA.WLT_KOD|;"
         "DOKUMENTY_POZYCJE.RD__CENA_WALUTA_RABAT|;V_DOKUMENTY_POZYCJE.CENY_BRUTTO_TEXT|;DOKUMENTY_POZYCJE.RD__CENA_"
         "NETTO|AVG,MAX;"
         "DOKUMENTY_POZYCJE.CENA_WALUTA|UKRYTE;DOKUMENTY_POZYCJE.RABAT|;DOKUMENTY_EWIDENCJA.KNT_KOD|",
         ""},
        {"PRES_DOKUMENTY_POZYCJE_EWIDENCJA",
         "DOKUMENTY_EWIDENCJA.KOD|;DOKUMENTY_EWIDENCJA.DATA_EWIDENCJI|;DOKUMENTY_EWIDENCJA.DATA_WYSTAWIENIA|;"
         "DOKUMENTY_POZYCJE.PRD_KOD|;DOKUMENTY_POZYCJE.PRD_NAZWA|;DOKUMENTY_POZYCJE.JM_BAZOWA_KOD|;DOKUMENTY_POZYCJE."
         "ILOSC|;"
         "DOKUMENTY_POZYCJE.FK_DPZ_MSZ|;DOKUMENTY_POZYCJE.FK_DPZ_SRW|;V_DOKUMENTY_POZYCJE.WARTOSC|SUM",
         "DOKUMENTY_POZYCJE"},
        {"FORM_ZALACZNIKI_EDC",
         "ZALACZNIKI.KOD|;ZALACZNIKI.ZLC_PRYWATNY|;ZALACZNIKI.NAZWA_PLIKU|;ZALACZNIKI.ROZMIAR_PLIKU|;ZALACZNIKI.OPIS|;"
         "ZALACZNIKI.FK_ZLC_UZT_WLASCICIEL|",
         ""},
        {"FORM_HOL_EDC", "KONFIGURACJA.HOL_LOGIN|;KONFIGURACJA.HOL_HASLO|;KONFIGURACJA.HOL_WWW|", "KONFIGURACJA"},
    };
    for (const auto &c : cases) {
        TvynPresentationSetList *s = set(QString::fromLatin1(c.name));
        ASSERT_NE(s, nullptr) << c.name;
        QStringList columns;
        // setText separates flags with semicolons, which also separate the columns here, so they
        // are changed to commas first. The flags AVG and MAX of RD__CENA_NETTO thus read
        // "DOKUMENTY_POZYCJE.RD__CENA_NETTO|AVG,MAX".
        for (TvynPresentationSet &w : s->zestawy)
            columns << w.tabela + u'.' + w.pole + u'|' + setText(w.atrybuty).replace(u';', u',');
        EXPECT_EQ(columns.join(u';'), QString::fromLatin1(c.columns)) << c.name;
        // A set need not name a main table; HISTORIA_CEN_SPRZEDAZY and FORM_ZALACZNIKI_EDC give an
        // empty text.
        EXPECT_EQ(s->getTabelaGlowna(), QString::fromLatin1(c.mainTable)) << c.name;
    }
    TvynPresentationSetList *zalaczniki = set(QStringLiteral("PRES_ZALACZNIKI_EWIDENCJA"));
    EXPECT_EQ(zalaczniki->getTabelaGlowna(), QStringLiteral("ZALACZNIKI"));
}
