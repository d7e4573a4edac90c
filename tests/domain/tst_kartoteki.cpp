// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup lists of the master tables in cxerMain: each found by its exact name, storing ID, with its
// columns and the NAZWA caption; a refused query leaves only its own item out.
#include "DataSet.h"
#include "DomainTest.h"
#include "EditItem.h"
#include "LookupSource.h"
#include "uAppRepozytoria.h"
#include "uvynKartotekiRepositoryItems.h"

using vyn::widgets::EditItem;

namespace {

class Kartoteki : public DomainTest
{
protected:
    void SetUp() override { ASSERT_NE(main(), nullptr); }
    static EditItem *item(const char *name) { return TAppRepozytoria::cxerMain().get(QString::fromLatin1(name)); }
    // "field:caption" of the list columns, then "|" and the shown column's index.
    static QString columns(const EditItem *i)
    {
        QStringList out;
        for (const auto &c : i->properties().listColumns)
            out << c.field + u':' + c.caption;
        return out.join(u';') + u'|' + QString::number(i->properties().listFieldIndex);
    }
};

}   // namespace

TEST_F(Kartoteki, TwelveListsOverTheMasterTables)
{
    {
        TvynKartotekiRepositoryItems listy(&registry());
    }
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));
    const struct
    {
        const char *name, *columns;
    } lists[] = {
        {"LCOMBO_KONTRAHENCI", "KOD:KOD|0"},
        {"LCOMBO_WALUTY", "KOD:KOD|0"},
        {"LCOMBO_GRUPY_MASZYN", "NAZWA:Grupa urządzeń|0"},
        {"LCOMBO_TYPY_MASZYN", "NAZWA:Typ urządzenia|0"},
        {"LCOMBO_PRACOWNICY", "KOD:KOD|0"},
        {"LCOMBO_MASZYNY", "KOD:KOD;NAZWA:Urządzenie|1"},
        {"LCOMBO_SERWIS_RODZAJE", "KOD:KOD|0"},   // OPIS is not returned by the query
        {"LCOMBO_GNIAZDA_PRODUKCYJNE", "KOD:KOD|0"},
        {"LCOMBO_MASZYNY_CECHY", "NAZWA:Nazwa cechy|0"},
        {"LCOMBO_CZESCI", "KOD:KOD;NAZWA:Część|1"},
        {"LCOMBO_SERWIS", "NUMER:NUMER|0"},
        {"LCOMBO_JM", "SYMBOL:SYMBOL|0"},
    };
    for (const auto &l : lists) {
        const EditItem *i = item(l.name);
        ASSERT_NE(i, nullptr) << l.name;
        EXPECT_EQ(i->properties().keyFields, QStringList{"ID"}) << l.name;
        EXPECT_EQ(columns(i), QString::fromUtf8(l.columns)) << l.name;
        ASSERT_NE(i->lookup(), nullptr) << l.name;
        EXPECT_TRUE(i->lookup()->dataSet() && i->lookup()->dataSet()->isActive()) << l.name;
    }
    EXPECT_EQ(item("lcombo_waluty"), nullptr);   // the exact name only
    EXPECT_EQ(item("LCOMBO_WALUTY")->lookup()->dataSet()->value(0, 1).toString(),
              QStringLiteral("PLN"));                                          // base first
    EXPECT_EQ(item("LCOMBO_WALUTY")->displayText(2), QStringLiteral("EUR"));   // stores the ID
    EXPECT_EQ(item("LCOMBO_JM")->displayText(1), QStringLiteral("szt."));
}

// Mend: a query the server refuses (a master table not there yet) is logged and leaves that item out;
// the items after it are built.
TEST_F(Kartoteki, ARefusedQueryLeavesOnlyItsItemOut)
{
    TAppRepozytoria::cxerMain().remove(QStringLiteral("LCOMBO_TEST_BRAK"));
    const vynListaDef lists[] = {
        {"LCOMBO_TEST_PRZED", "SELECT ID, KOD FROM WALUTY", "KOD", "Waluta"},
        {"LCOMBO_TEST_BRAK", "SELECT ID, KOD FROM TABELA_KTOREJ_NIE_MA", "KOD", "Brak"},
        {"LCOMBO_TEST_KOLUMNA", "SELECT ID, BRAK_KOLUMNY FROM WALUTY", "KOD", "Brak"},
        {"LCOMBO_TEST_PO", "SELECT ID, SYMBOL FROM JM", "SYMBOL", "Jednostka"},
    };
    EXPECT_EQ(vynZbudujListy(&registry(), lists), 2);
    EXPECT_NE(item("LCOMBO_TEST_PRZED"), nullptr);
    EXPECT_EQ(item("LCOMBO_TEST_BRAK"), nullptr);
    EXPECT_EQ(item("LCOMBO_TEST_KOLUMNA"), nullptr);
    EXPECT_NE(item("LCOMBO_TEST_PO"), nullptr);
    EXPECT_EQ(logLines().filter(QStringLiteral("Nie zbudowano listy LCOMBO_TEST_")).size(), 2)
        << qPrintable(logLines().join(u'\n'));
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));   // logged, not shown
}
