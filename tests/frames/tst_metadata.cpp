// SPDX-License-Identifier: GPL-3.0-or-later
// Column domains, table and view metadata declared from their texts, and the named registries.
#include "FramesTestSupport.h"
#include "MessageRecorder.h"
#include "uvynDbTable.h"
#include "uvynDomena.h"
#include "uvynFormularz.h"
#include "uvynPresentationSet.h"

#include <map>

namespace {

// Checks how the metadata classes read their settings from text and what the global registries do
// with names. The Metadane tests work on a table of their own, with one field ID of the domain
// D_ID, and on the contacts example registered by kontaktyPrzyklad. Rows of input text and
// expected entries show the parsing rules; captured messages and log lines show how wrong input is
// reported. The test that adds domains to MDomen takes its names out again.
std::map<QString, QString> mapa(TvynMap<QString> m)
{
    return {m.begin(), m.end()};
}

// The set yields its entries in sorted order, so the expected lists are sorted and not in the
// order of the text.
QStringList zbior(const TvynSet<QString> &s)
{
    return QStringList(s.begin(), s.end());
}

using Mapa = std::map<QString, QString>;

}   // namespace

TEST(Domena, NowaMaWartosciPoczatkoweIOpis)
{
    TvynDomena d(QStringLiteral("D_NOWA"));
    EXPECT_EQ(d.getName(), QStringLiteral("D_NOWA"));
    EXPECT_TRUE(d.Opisz().startsWith(QStringLiteral("ClassName: TvynDomena; Nazwa: D_NOWA")));
    EXPECT_TRUE(d.Opisz().endsWith(QStringLiteral("Wartość domyślna: NULL; Typ: FT_UNKNOWN; Precyzja: 0; Skala: 0; "
                                                  "Ilość znaków: 0; Not null: 0; Szerokość: 0")));
}

TEST(Domena, LiczbyIFlagaZTekstu)
{
    const struct
    {
        const char *tekst;
        // Surrounding spaces are dropped and a dollar sign marks hexadecimal: $1F is 1 * 16 + 15 =
        // 31. Text that is no number, or too large for an int such as 99999999999, gives 0.
        int liczba;
    } przypadki[] = {
        {" 18 ", 18}, {"", 0}, {"abc", 0}, {"-5", -5}, {"99999999999", 0}, {"$1F", 31},
    };
    TvynDomena d(QStringLiteral("D_T"));
    for (const auto &p : przypadki) {
        // One domain serves all rows, so a failed conversion has to write 0 and not keep the
        // previous number, such as the -5 before 99999999999.
        d.setPrecyzja(QString::fromUtf8(p.tekst));
        EXPECT_EQ(d.getPrecyzja(), p.liczba) << p.tekst;
    }
    d.setNotNull(QStringLiteral(" true "));
    EXPECT_TRUE(d.getNotNull());
    for (const char *falsz : {"FALSE", "T", "1", "YES"}) {
        // Set to true first, so that false must come from the text.
        d.setNotNull(true);
        d.setNotNull(QString::fromLatin1(falsz));
        EXPECT_FALSE(d.getNotNull()) << falsz;
    }
    // Unlike the numbers and the flag, the type keeps its leading space.
    d.setTypDanych(QStringLiteral(" FT_INT"));
    EXPECT_EQ(d.getTypDanych(), QStringLiteral(" FT_INT"));
}

class Metadane : public FramesTest
{
protected:
    void SetUp() override
    {
        // Registers the domain D_ID, which setDomena below looks up by name.
        kontaktyPrzyklad();
        // Not added to MTabel: the table reports to this test's registry and is freed with the
        // fixture.
        tabela = std::make_unique<TvynDbTable>(&reg, QStringLiteral("DOKUMENTY"), QStringLiteral("DEW"));
        tabela->setPole(QStringLiteral("ID"));
        tabela->setDomena(QStringLiteral("ID"), QStringLiteral(" D_ID"));
    }

    std::unique_ptr<TvynDbTable> tabela;
};

TEST_F(Metadane, ParametryZTekstuBioraTypZDomeny)
{
    const struct
    {
        const char *tekst;
        // An entry is split at its first equals sign: keys are trimmed, values keep their spaces,
        // and further equals signs are lost, so B=1=2 gives 12. TYP comes from the domain, FT_INT
        // here, unless the text names one.
        Mapa oczekiwane;
    } przypadki[] = {
        {" OPIS=ID, GENERATOR=G_DEW_ID,", {{"GENERATOR", "G_DEW_ID"}, {"OPIS", "ID"}, {"TYP", "FT_INT"}}},
        {"OPIS=Przetwarzanie danych osobowych, TYP=FT_STR, ",
         {{"OPIS", "Przetwarzanie danych osobowych"}, {"TYP", "FT_STR"}}},
        {"WIDTH=150, OPIS=Dostawca", {{"OPIS", "Dostawca"}, {"TYP", "FT_INT"}, {"WIDTH", "150"}}},
        {"", {{"", ""}, {"TYP", "FT_INT"}}},
        {"A= x,B=1=2", {{"A", " x"}, {"B", "12"}, {"TYP", "FT_INT"}}},
    };
    for (const auto &p : przypadki) {
        // The call replaces the whole set: WIDTH from the third row is gone in the next one.
        tabela->setParametry(QStringLiteral("ID"), QString::fromUtf8(p.tekst));
        EXPECT_EQ(mapa(tabela->pole(QStringLiteral("ID"))->parametry), p.oczekiwane) << p.tekst;
    }
    EXPECT_EQ(tabela->pole(QStringLiteral("ID"))->getDomena(), MDomen->get(QStringLiteral("D_ID")));
}

TEST_F(Metadane, AtrybutyINiezadeklarowanePole)
{
    tabela->setAtrybuty(QStringLiteral("ID"), QStringLiteral(" VISIBLE,AUTOINCREMENT, REQ,"));
    EXPECT_EQ(zbior(tabela->pole(QStringLiteral("ID"))->atrybuty),
              QStringList({QStringLiteral("AUTOINCREMENT"), QStringLiteral("REQ"), QStringLiteral("VISIBLE")}));
    // Replaces the former attributes. An empty entry between commas counts, while the comma at the
    // end of the previous text added none.
    tabela->setAtrybuty(QStringLiteral("ID"), QStringLiteral("A,,B"));
    EXPECT_EQ(zbior(tabela->pole(QStringLiteral("ID"))->atrybuty),
              QStringList({QString(), QStringLiteral("A"), QStringLiteral("B")}));

    // BRAK was never declared: both calls are ignored and do not create the field.
    tabela->setParametry(QStringLiteral("BRAK"), QStringLiteral("OPIS=x"));
    tabela->setDomena(QStringLiteral("BRAK"), QStringLiteral("D_ID"));
    EXPECT_EQ(tabela->pole(QStringLiteral("BRAK")), nullptr);

    tabela->setPole(QStringLiteral("ID"));
    EXPECT_TRUE(tabela->pole(QStringLiteral("ID"))->hasAttr(QStringLiteral("A"))) << "a second setPole keeps the field";
}

TEST_F(Metadane, PojedynczyParametrZachowujeTekstIPierwszaWartosc)
{
    const QString sql = QStringLiteral("CASE WHEN A = 1 THEN 'X, Y: Z' END");
    // Taken as written, with its comma, colon and equals sign, where setParametry would split the
    // text.
    EXPECT_TRUE(tabela->setParametr(QStringLiteral("ID"), QStringLiteral("SQL"), sql));
    // Returns true although the first value stays.
    EXPECT_TRUE(tabela->setParametr(QStringLiteral("ID"), QStringLiteral("SQL"), QStringLiteral("inne")));
    EXPECT_EQ(tabela->pole(QStringLiteral("ID"))->getParam(QStringLiteral("SQL")), sql);

    // Unlike setParametry, this creates the missing field. It is found under NOWE but its own name
    // stays empty, and the attribute keeps its spaces.
    EXPECT_TRUE(tabela->setAtrybut(QStringLiteral("NOWE"), QStringLiteral(" SUM ")));
    ASSERT_NE(tabela->pole(QStringLiteral("NOWE")), nullptr);
    EXPECT_EQ(tabela->pole(QStringLiteral("NOWE"))->getName(), QString());
    EXPECT_TRUE(tabela->pole(QStringLiteral("NOWE"))->hasAttr(QStringLiteral(" SUM ")));

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    EXPECT_FALSE(tabela->setParametr(QString(), QStringLiteral("K"), QStringLiteral("V")));
    EXPECT_FALSE(tabela->setAtrybut(QStringLiteral("ID"), QString()));
    EXPECT_EQ(komunikaty.texts(), QStringList({QStringLiteral("Brak pola."), QStringLiteral("Brak klucza.")}));
}

TEST_F(Metadane, KluczeObceZTekstu)
{
    const struct
    {
        const char *tekst;
        // The text reads table=column, but the map is keyed by column. A column can have one
        // parent table, and the first wins: A=FK_X,B=FK_X keeps A.
        Mapa oczekiwane;
    } przypadki[] = {
        {"KONTRAHENCI=FK_KNT", {{"FK_KNT", "KONTRAHENCI"}}},
        {"KONTRAHENCI=FK_KNT,WALUTY=FK_WLT,", {{"FK_KNT", "KONTRAHENCI"}, {"FK_WLT", "WALUTY"}}},
        {"MASZYNY=ID_REKORDU,UZYTKOWNICY=FK_ZLC_UZT_WLASCICIEL,",
         {{"FK_ZLC_UZT_WLASCICIEL", "UZYTKOWNICY"}, {"ID_REKORDU", "MASZYNY"}}},
        {"A=FK_X,B=FK_X", {{"FK_X", "A"}}},
        {"KONTRAHENCI=FK_KNT,WALUTY", {{"", "WALUTY"}, {"FK_KNT", "KONTRAHENCI"}}},
        {"", {{"", ""}}},
    };
    for (const auto &p : przypadki) {
        tabela->setKlucze_obce(QString::fromUtf8(p.tekst));
        EXPECT_EQ(mapa(tabela->getKluczeObce()), p.oczekiwane) << p.tekst;
    }
    tabela->setKlucze_obce(QStringLiteral("KONTRAHENCI=FK_KNT"));
    EXPECT_EQ(tabela->getTabelaNadrzedna(QStringLiteral("FK_KNT")), QStringLiteral("KONTRAHENCI"));
    EXPECT_EQ(tabela->getTabelaNadrzedna(QStringLiteral("ID")), QString());
}

TEST_F(Metadane, PustyAliasToOstrzezenie)
{
    TvynDbView widok(&reg, QStringLiteral("V_BEZ_ALIASU"), QString());
    TvynDbTable tabela(&reg, QStringLiteral("T_Z_ALIASEM"), QStringLiteral("TZA"));
    EXPECT_EQ(wpisy().filter(QStringLiteral("alias")),
              QStringList({QStringLiteral("WARN  | Nie przypisano aliasa dla V_BEZ_ALIASU")}));
}

TEST_F(Metadane, WidokLaczyTabeleIZbieraKluczeObce)
{
    const Kontakty &k = kontaktyPrzyklad();
    TvynDbView widok(&reg, QStringLiteral("V_T"), QStringLiteral("VT"));
    // The text gives the operation, then the child table, then the parent. The pair is stored the
    // other way round, with the parent first.
    widok.setLaczenie(QStringLiteral(" JOIN, ") + k.osoby + QStringLiteral(",") + k.kontrahenci);
    ASSERT_EQ(widok.polaczenia.size(), 1u);
    EXPECT_EQ(widok.polaczenia[0].getFirst(), MTabel->get(k.kontrahenci));
    EXPECT_EQ(widok.polaczenia[0].getSecond(), MTabel->get(k.osoby));
    EXPECT_EQ(widok.polaczenia[0].getOperation(), QStringLiteral("JOIN"));

    TvynDbTable inna(&reg, QStringLiteral("T_INNA"), QStringLiteral("TI"));
    // FK_KNT also occurs in the contact persons' table, whose join was added first, so its
    // KONTRAHENCI wins over MAGAZYNY; FK_WLT is new and is added to the result.
    inna.setKlucze_obce(QStringLiteral("WALUTY=FK_WLT,MAGAZYNY=FK_KNT"));
    widok.Add(TvynDbTablesConnections(&inna, QStringLiteral("X"), tabela.get(), QStringLiteral("LEFT JOIN")));
    EXPECT_EQ(mapa(widok.zwrocTabelePowiazane()), Mapa({{"FK_KNT", k.kontrahenci}, {"FK_WLT", "WALUTY"}}));

    widok.setLaczenie(QStringLiteral("JOIN:") + k.osoby);
    EXPECT_EQ(widok.polaczenia.size(), 2u) << "an incomplete join text adds nothing";
    EXPECT_TRUE(wpisy().last().startsWith(QStringLiteral("ERROR | Niepełny opis łączenia widoku V_T")));

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TvynDbTablesConnections pusty(nullptr, tabela.get(), QStringLiteral("JOIN"));
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Konstruktor TvynDbTablesConnections - zadana tablica ma NULL"));
}

TEST_F(Metadane, WariantyISortowania)
{
    EXPECT_EQ(tabela->getWariant(QStringLiteral("W")), nullptr);
    EXPECT_EQ(tabela->getSortowanie(QStringLiteral("W")), nullptr);
    // Adding a sort order creates the variant as well, with an empty list of conditions.
    tabela->dodajSortowanie(QStringLiteral("W"), QStringLiteral("DEW"), QStringLiteral("DATA"), QStringLiteral("DESC"));
    ASSERT_NE(tabela->getWariant(QStringLiteral("W")), nullptr);
    EXPECT_TRUE(tabela->getWariant(QStringLiteral("W"))->empty());
    EXPECT_EQ(*tabela->getSortowanie(QStringLiteral("W")),
              TvynSortowania({{QStringLiteral("DEW.DATA"), QStringLiteral("DESC")}}));

    tabela->dodajWariant(
        QStringLiteral("DOKUMENTY_SPRZEDAZY"),
        new TvynDbNewWhereCondition(QStringLiteral("GRUPA"), QStringLiteral("1"), QStringLiteral("DOKUMENTY"), false));
    const TvynDbNewWhereCondition &w = *tabela->getWariant(QStringLiteral("DOKUMENTY_SPRZEDAZY"))->front();
    // The constructor without an operator means equality, and the second value defaults to 0.
    EXPECT_EQ(w.getOperator(), WO_EQ);
    EXPECT_EQ(w.getValue2(), QStringLiteral("0"));
    EXPECT_EQ(TvynDbNewWhereCondition(WO_BT, QStringLiteral("F"), QStringLiteral("1"), QStringLiteral("9"),
                                      QStringLiteral("T"), true)
                  .getValue2(),
              QStringLiteral("9"));
}

// --- registries ---

TEST(Rejestry, UstawioneWczytaniemBiblioteki)
{
    EXPECT_EQ(TvynSingletonManager<TvynDbParent>::Manager(), MTabel);
    EXPECT_EQ(TvynSingletonManager<TvynDbParent>::Manager(), TvynSingletonManager<TvynDbParent>::Manager());
    EXPECT_EQ(TvynSingletonManager<TvynPresentationSetList>::Manager(), MPrezentacji);
    EXPECT_EQ(TvynSingletonManager<TvynDomena>::Manager(), MDomen);
    EXPECT_EQ(TvynSingletonManager<TvynFormularz>::Manager(), MFormularzy);
    EXPECT_NE(MTabel, nullptr);
    vZALACZNIKI << QStringLiteral("zalacznik.pdf");
    EXPECT_EQ(vZALACZNIKI.size(), 1);
}

TEST(Rejestry, PierwszyWygrywaNazwyDokladne)
{
    // Two domains with one name, and one with no name. They live on the stack while MDomen lives
    // on, so their names must be deleted before the test ends.
    TvynDomena a(QStringLiteral("D_DATACZAS_T")), b(QStringLiteral("D_DATACZAS_T")), pusta{QString()};
    MDomen->add(&a);
    MDomen->add(&b);
    MDomen->add(&pusta);
    EXPECT_EQ(MDomen->get(QStringLiteral("D_DATACZAS_T")), &a);
    EXPECT_EQ(MDomen->get(QStringLiteral("d_dataczas_t")), nullptr);
    EXPECT_EQ(MDomen->get(QString()), &pusta);
    // Removes a; b was refused when it was added, so the name is then free and not passed on to b.
    MDomen->del(QStringLiteral("D_DATACZAS_T"));
    MDomen->del(QString());
    MDomen->del(QStringLiteral("NIGDY"));
    EXPECT_EQ(MDomen->get(QStringLiteral("D_DATACZAS_T")), nullptr);
    EXPECT_EQ(b.getName(), QStringLiteral("D_DATACZAS_T")) << "the registry leaves its objects alone";
}
