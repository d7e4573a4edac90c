// SPDX-License-Identifier: GPL-3.0-or-later
// The document definitions: the seven table descriptions, their keys, types and exceptions.
#include "DefinitionsTest.h"
#include "Texts.h"
#include "uvynDbTable.h"
#include "uvynDomena.h"

namespace {

class Documents : public DefinitionsTest
{
protected:
    void SetUp() override { buildDictionary(); }
};

} // namespace

TEST_F(Documents, Tables)
{
    const struct
    {
        const char *name;
        const char *alias;
        unsigned fields;
        const char *keys;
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
        EXPECT_EQ(t->getAlias(), QString::fromLatin1(c.alias)) << c.name;
        EXPECT_EQ(t->pola.Size(), c.fields) << c.name;
        EXPECT_EQ(mapText(t->getKluczeObce()), QString::fromLatin1(c.keys)) << c.name;
        TvynDbTableField *id = t->pole(QStringLiteral("ID"));
        ASSERT_NE(id, nullptr) << c.name;
        EXPECT_EQ(id->getParam(QStringLiteral("GENERATOR")), QString::fromLatin1(c.generatorName)) << c.name;
        EXPECT_EQ(setText(id->atrybuty), QString::fromLatin1(c.idFlags)) << c.name;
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
            if (pole.startsWith(u"FK_DPZ_M") || pole.startsWith(u"FK_DPZ_S"))
                continue;
            EXPECT_EQ(f.getDomena(), nullptr) << name << " " << qPrintable(pole);
            EXPECT_TRUE(f.parametry.Exs(QStringLiteral("DEFAULT"))) << name << " " << qPrintable(pole);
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
        EXPECT_EQ(mapText(f->parametry), QStringLiteral("OPIS=%1;TYP=%2").arg(QString::fromLatin1(pole), f->getDomena()->getTypDanych()));
        EXPECT_EQ(setText(f->atrybuty), QStringLiteral("NIEDOSTEPNE")) << pole;
    }
    EXPECT_EQ(dpz->getKluczeObce().Val(QStringLiteral("FK_DPZ_SRW"), QString()), QStringLiteral("SERWIS"));
    EXPECT_EQ(dpz->getKluczeObce().Val(QStringLiteral("ILOSC"), QString()), QString());
    EXPECT_EQ(mapText(dpz->pole(QStringLiteral("ILOSC"))->parametry),
              QStringLiteral("DEFAULT=;OPIS=Ilość;REPOSITORY=cxerIloscCalkowita;TYP=FT_FLOAT"));
    const struct
    {
        const char *table;
        const char *field;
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
        EXPECT_EQ(mapText(table(QString::fromLatin1(s.table))->pole(QString::fromLatin1(s.field))->parametry), QString::fromUtf8(s.params))
            << s.table << "." << s.field;
    EXPECT_EQ(setText(table(QStringLiteral("KONFIGURACJA"))->pole(QStringLiteral("HOL_HASLO"))->atrybuty), QStringLiteral("RETYPE"));
    EXPECT_EQ(setText(table(QStringLiteral("ZALACZNIKI"))->pole(QStringLiteral("FK_ZLC_UZT_WLASCICIEL"))->atrybuty),
              QStringLiteral("NIEDOSTEPNE;NO_CONTROL"));
}
