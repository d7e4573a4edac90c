// SPDX-License-Identifier: GPL-3.0-or-later
// Presentation-set lists: generated from a view or a table, built by hand, and their relation map.
#include "FramesTestSupport.h"
#include "MessageRecorder.h"
#include "uvynDbTable.h"
#include "uvynPresentationSet.h"

#include <map>

namespace {

// Checks which columns a presentation-set list takes, in what order and under which aliases, and
// how it links tables to key columns. Lists come from a view or table with a text of column names,
// whose last constructor argument says whether those names are taken or left out, or are filled
// position by position. kolumny flattens a list to "table.field=alias" texts and
// mapaPresentationset copies a link map, so whole results can be compared at once. The tests share
// the metadata in MTabel and MPrezentacji and run no query.
QStringList kolumny(TvynPresentationSetList &l, bool zAliasem = true)
{
    QStringList wynik;
    for (TvynPresentationSet &z : l.zestawy)
        wynik << (zAliasem ? z.tabela + u'.' + z.pole + u'=' + z.getParam(QStringLiteral("ALIAS")) : z.pole);
    return wynik;
}

// A copy in std::map can be compared with a literal map in one check and always iterates in key
// order.
std::map<QString, QString> mapaPresentationset(const TvynMap<QString> &m)
{
    return {m.begin(), m.end()};
}

}   // namespace

class ZestawyPrezentacji : public FramesTest
{
protected:
    void SetUp() override { k = kontaktyPrzyklad(); }
    Kontakty k;
};

TEST_F(ZestawyPrezentacji, ZWidokuKolumnyWKolejnosciListyIPowiazania)
{
    TvynPresentationSetList *l = MPrezentacji->get(k.lista);
    ASSERT_NE(l, nullptr);
    const QString o = k.osoby, n = k.kontrahenci;
    EXPECT_EQ(kolumny(*l),
              QStringList({o + ".ID=OKN_ID", o + ".FK_KNT=OKN_FK_KNT", n + ".KOD=KNT_KOD", o + ".IMIE=OKN_IMIE",
                           o + ".NAZWISKO=OKN_NAZWISKO", o + ".STANOWISKO=OKN_STANOWISKO",
                           o + ".TELEFON_DOMYSLNY=OKN_TELEFON_DOMYSLNY", o + ".EMAIL_DOMYSLNY=OKN_EMAIL_DOMYSLNY",
                           o + ".KOMUNIKATOR_DOMYSLNY=OKN_KOMUNIKATOR_DOMYSLNY", o + ".KATEGORIA=OKN_KATEGORIA"}));
    // Each table is linked to the column holding its key in a row. The contractors' own ID is not
    // in the list, but the join makes OKN.FK_KNT equal to it, so OKN_FK_KNT stands in for it.
    EXPECT_EQ(mapaPresentationset(l->pobierzPowiazania()),
              (std::map<QString, QString>{{o, QStringLiteral("OKN_ID")}, {n, QStringLiteral("OKN_FK_KNT")}}));
    EXPECT_EQ(l->getPrimaryKey(), QStringLiteral("OKN_ID"));
    EXPECT_EQ(l->getTabelaGlowna(), o);

    // find returns the address of the entry inside zestawy, not a copy, and matches the field name
    // with regard to case.
    EXPECT_EQ(l->find(o, QStringLiteral("IMIE")), &l->zestawy[3]);
    EXPECT_EQ(l->find(o, QStringLiteral("imie")), nullptr);

    // Only the values of this map matter for the result: each field name is looked up in the list
    // and its table is paired with the column's alias.
    TvynMap<QString> laczace(QStringLiteral("1"), QStringLiteral("FK_KNT"));
    laczace.Ins(QStringLiteral("2"), QStringLiteral("KOD"));
    EXPECT_EQ(mapaPresentationset(l->pobierzPolaLaczace(laczace)),
              (std::map<QString, QString>{{o, QStringLiteral("OKN_FK_KNT")}, {n, QStringLiteral("KNT_KOD")}}));
    // The method walks the map with the map's own Pos and leaves it at the end, so a caller using
    // Pos has to set it again.
    EXPECT_EQ(laczace.Pos, laczace.end());
}

TEST_F(ZestawyPrezentacji, ZWidokuListaZOdstepamiIWspolnePole)
{
    // Blanks around the names are ignored, and BRAK, which matches no column, is left out without
    // an error.
    TvynPresentationSetList spacje(&reg, QStringLiteral("S"), k.widok, QStringLiteral(" OKN_IMIE , KNT_KOD,BRAK "),
                                   true);
    EXPECT_EQ(kolumny(spacje, false), QStringList({QStringLiteral("IMIE"), QStringLiteral("KOD")}));

    // A field both tables have, named bare, takes the first side's column only; its alias names the
    // second side's; an item named twice takes its column twice.
    TvynPresentationSetList id(&reg, QStringLiteral("I"), k.widok, QStringLiteral("ID"), true);
    ASSERT_EQ(id.zestawy.size(), 1u);
    EXPECT_EQ(id.zestawy[0].tabela, k.kontrahenci);
    TvynPresentationSetList oba(&reg, QStringLiteral("I2"), k.widok, QStringLiteral("ID,OKN_ID"), true);
    EXPECT_EQ(kolumny(oba), QStringList({k.kontrahenci + ".ID=KNT_ID", k.osoby + ".ID=OKN_ID"}));
    TvynPresentationSetList dwa(&reg, QStringLiteral("D"), k.widok, QStringLiteral("OKN_IMIE,ID,OKN_IMIE"), true);
    EXPECT_EQ(kolumny(dwa),
              QStringList({k.osoby + ".IMIE=OKN_IMIE", k.kontrahenci + ".ID=KNT_ID", k.osoby + ".IMIE=OKN_IMIE"}));
    TvynPresentationSetList alias(&reg, QStringLiteral("A"), k.widok, QStringLiteral("OKN_ID,ID"), true);
    EXPECT_EQ(kolumny(alias), QStringList({k.osoby + ".ID=OKN_ID", k.kontrahenci + ".ID=KNT_ID"}));

    TvynPresentationSetList wielkosc(&reg, QStringLiteral("W"), k.widok, QStringLiteral("okn_imie"), true);
    EXPECT_TRUE(wielkosc.zestawy.empty()) << "admitted without regard to case, dropped by the exact ordering";

    // When names are left out, a bare ID removes the column of both tables, unlike the bare ID
    // above that takes only the first side's. So OKN_ID is missing here although it is not named.
    TvynPresentationSetList bez(
        &reg, QStringLiteral("B"), k.widok,
        QStringLiteral("ID,FK_KNT,OKN_IMIE,OKN_NAZWISKO,"
                       "OKN_STANOWISKO,OKN_TELEFON_DOMYSLNY,OKN_EMAIL_DOMYSLNY,OKN_KOMUNIKATOR_DOMYSLNY,"
                       "OKN_KATEGORIA,OKN_URODZONY"),
        false);
    EXPECT_EQ(kolumny(bez), QStringList({k.kontrahenci + ".KOD=KNT_KOD", k.kontrahenci + ".NAZWA=KNT_NAZWA"}))
        << "NOTATKA is NSELECT";
}

TEST_F(ZestawyPrezentacji, ZTabeli)
{
    // An empty text takes all columns. A list made from a table sets no ALIAS, hence nothing after
    // the equals sign.
    TvynPresentationSetList wszystkie(&reg, QStringLiteral("T1"), k.kontrahenci, QString(), true);
    EXPECT_EQ(kolumny(wszystkie),
              QStringList({k.kontrahenci + ".ID=", k.kontrahenci + ".KOD=", k.kontrahenci + ".NAZWA="}));

    TvynPresentationSetList wybrane(&reg, QStringLiteral("T2"), k.kontrahenci, QStringLiteral("NAZWA, ID,NAZWA"), true);
    EXPECT_EQ(kolumny(wybrane, false),
              QStringList({QStringLiteral("NAZWA"), QStringLiteral("ID"), QStringLiteral("NAZWA")}));

    // Leaving out ignores case: "kod" removes KOD.
    TvynPresentationSetList bez(&reg, QStringLiteral("T3"), k.kontrahenci, QStringLiteral("kod"), false);
    EXPECT_EQ(kolumny(bez, false), QStringList({QStringLiteral("ID"), QStringLiteral("NAZWA")}));

    // With no names given, the table's own order both sorts and selects: ID is not in it and so is
    // dropped. The table object is shared through MTabel, so the order is emptied again once the
    // list is built.
    auto *domyslna = vynJakoTabela(MTabel->get(k.kontrahenci));
    domyslna->setKolejnosc(QStringLiteral("KOD, NAZWA"));
    TvynPresentationSetList zKolejnosci(&reg, QStringLiteral("T4"), k.kontrahenci, QString(), true);
    domyslna->setKolejnosc(QString());
    EXPECT_EQ(kolumny(zKolejnosci, false), QStringList({QStringLiteral("KOD"), QStringLiteral("NAZWA")}));
}

TEST_F(ZestawyPrezentacji, BudowaRecznaIMapowanie)
{
    TvynPresentationSetList l(&reg, QStringLiteral("FORMULARZ"));
    // An empty list answers with an empty key name.
    EXPECT_EQ(l.getPrimaryKey(), QString());
    l.setTabelaGlowna(k.osoby);
    EXPECT_TRUE(l.pobierzPowiazania().Size() == 0) << "nothing to map without columns";

    l.setPole(QStringLiteral("5"));   // the position is not read on an empty list
    ASSERT_EQ(l.zestawy.size(), 1u);
    const struct
    {
        const char *tabela;
        const char *pole;
    } kolumnyFormularza[] = {{"OSOBY_KONTAKTOWE", "FK_KNT"}, {"OSOBY_KONTAKTOWE", "ID"}, {"KNT_2_PRD", "ILOSC"}};
    int pozycja = 0;
    // Entry 0 was already made by the call above, so the first pass only fills it. On the next
    // passes pozycja is 2 and 3, and the one-argument setPole first appends entries 1 and 2, which
    // the following calls then fill.
    for (const auto &c : kolumnyFormularza) {
        const QString p = QString::number(pozycja++);
        if (pozycja > 1)
            l.setPole(p);
        l.setTabela(p, QString::fromLatin1(c.tabela));
        l.setPole(p, QString::fromLatin1(c.pole));
        // The blank after the comma does not become part of the name, since the value is found
        // under OPIS below.
        l.setParametry(p, QStringLiteral("WIDTH=150, OPIS=Dostawca"));
    }
    l.setAtrybuty(QStringLiteral("0"), QStringLiteral("UKRYTE,SUM"));
    // A text that is no position adds nothing: the list keeps its three columns.
    l.setPole(QStringLiteral("x"));
    EXPECT_EQ(kolumny(l, false),
              QStringList({QStringLiteral("FK_KNT"), QStringLiteral("ID"), QStringLiteral("ILOSC")}));
    EXPECT_EQ(l.zestawy[2].getParam(QStringLiteral("OPIS")), QStringLiteral("Dostawca"));
    EXPECT_TRUE(l.zestawy[0].hasAttr(QStringLiteral("UKRYTE")));

    // The main table is set again now that there are columns to map. These columns have no ALIAS,
    // so the map holds the plain field name ID.
    l.setTabelaGlowna(k.osoby);
    EXPECT_EQ(mapaPresentationset(l.pobierzPowiazania()), (std::map<QString, QString>{{k.osoby, QStringLiteral("ID")}}))
        << "the first column takes no part in the foreign-key step";

    // This list has no main table and its only column belongs to a view, so no link can be made.
    // That is not treated as an error: it leaves a warning in the log and shows no message.
    TvynPresentationSetList obca(&reg, QStringLiteral("OBCA"));
    obca.add(TvynPresentationSet(k.widok, QStringLiteral("ID"), {}));
    obca.mapujPowiazania();
    EXPECT_TRUE(wpisy().contains(
        QStringLiteral("WARN  | Nie można ustawić mapowania dla TvynPresentationSetList: OBCA\n"
                       "Wszystko OK jeśli przezentacja nie będzie wykorzystana do generowania akcji")));
}

TEST_F(ZestawyPrezentacji, BledyTworzenia)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // A constructor that fails reports one message and leaves an empty list, so an empty zestawy
    // is what callers can test.
    TvynPresentationSetList brak(&reg, QStringLiteral("X"), QStringLiteral("NIE_MA"), QString(), true);
    auto *dwa = new TvynDbView(&reg, QStringLiteral("V_DWA_POLACZENIA"), QStringLiteral("VD"));
    // The same pair is joined twice, so only two distinct tables take part; the limit is on the
    // number of connections, and two are already too many.
    dwa->setLaczenie(QStringLiteral("JOIN:") + k.osoby + u':' + k.kontrahenci);
    dwa->setLaczenie(QStringLiteral("JOIN:") + k.osoby + u':' + k.kontrahenci);
    MTabel->add(dwa);
    TvynPresentationSetList zDwoch(&reg, QStringLiteral("Y"), dwa->getName(), QString(), true);
    EXPECT_TRUE(brak.zestawy.empty());
    EXPECT_TRUE(zDwoch.zestawy.empty());
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Obiekt NIE_MA nie istnieje. Nie można stworzyć prezentacji."),
                           QStringLiteral("Tworzenie automatyczne prezentacji dla widoku składającego się z więcej niż "
                                          "2 tabel jeszcze nie zaimplementowane.")}));
}
