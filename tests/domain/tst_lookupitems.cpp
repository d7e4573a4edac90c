// SPDX-License-Identifier: GPL-3.0-or-later
// Lookup, combo and hyperlink items over the fixture tables: captions and widths from
// presentation sets and keys, rebuilding and refreshing (the replaced rows are released).
#include "DataSet.h"
#include "DomainTest.h"
#include "EditItem.h"
#include "LookupSource.h"
#include "uvynCreateRepositoryItem.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynPresentationSet.h"

#include <QPointer>
#include <QStringListModel>

using vyn::widgets::EditItem;
using vyn::widgets::EditKind;

namespace {

// One creator, bound to the connection MAIN and to the fixture's own repository, builds the items.
// The tests then read the finished items back from that repository by name.
class LookupItems : public DomainTest
{
protected:
    LookupItems()
    {
        main();   // the connection "MAIN"
        // Both maps are locals that end with the constructor, so the creator must not reach for
        // them in later calls.
        TvynMap<QString> p(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
        TvynMap<QObject *> o(QStringLiteral("REPOSITORY"), &repo);
        creator = std::make_unique<TvynCreateRepositoryItem>(&registry(), &p, &o);
    }

    // Turns the key and value pairs into the text map the creator expects, runs it and fetches the
    // item by its NAME. A test passes its own object map only when it wants to inspect that map
    // after the call.
    EditItem *lookup(std::initializer_list<std::pair<const char *, const char *>> keys,
                     TvynMap<QObject *> *obiekty = nullptr)
    {
        TvynMap<QString> p;
        // Keys are plain Latin-1 names, while values are read as UTF-8 so that they may hold
        // Polish letters.
        for (const auto &[k, v] : keys)
            p.Ins(QString::fromLatin1(k), QString::fromUtf8(v));
        TvynMap<QObject *> wlasne;
        creator->LookupComboBoxItem(&p, obiekty ? obiekty : &wlasne);
        return repo.get(p.Val(QStringLiteral("NAME"), QString()));
    }

    // Gives one "caption/width" text per list column, in list order, for example "Kod/60".
    static QStringList captions(const EditItem *i)
    {
        QStringList out;
        for (const auto &c : i->properties().listColumns)
            out << c.caption + QLatin1Char('/') + QString::number(c.width);
        return out;
    }

    // Declared before the creator and so destroyed after it, because the creator was given a
    // pointer to this repository.
    vyn::widgets::EditRepository repo;
    std::unique_ptr<TvynCreateRepositoryItem> creator;
};

TEST_F(LookupItems, BuiltAgainReplacesTheItemAndReleasesItsRows)
{
    EditItem *first = lookup({{"NAME", "LCOMBO_M"},
                              {"KEY_FIELD_NAMES", "ID"},
                              {"LIST_FIELD_NAMES", "KOD"},
                              {"QUERY", "SELECT ID, KOD FROM T_MASTER"}});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->displayText(2), QStringLiteral("B"));
    // A QPointer becomes null by itself when its object is destroyed, which is how the test sees
    // the old rows go. It has to be taken before the second build.
    QPointer<vyn::rtl::DataSet> stare = first->lookup()->dataSet();
    ASSERT_FALSE(stare.isNull());

    // The same NAME with another table replaces the item instead of adding one: the count stays 1
    // and key 2 changes from "B" to "wiersz 2".
    EditItem *second = lookup({{"NAME", "LCOMBO_M"},
                               {"KEY_FIELD_NAMES", "ID"},
                               {"LIST_FIELD_NAMES", "NAZWA"},
                               {"QUERY", "SELECT ID, NAZWA FROM T_ROWS"}});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(repo.count(), 1);
    EXPECT_EQ(second->displayText(2), QStringLiteral("wiersz 2"));
    EXPECT_TRUE(stare.isNull());   // mend: the replaced rows do not stay open
}

TEST_F(LookupItems, CaptionsAndWidthsFromPresentationAndKeys)
{
    // The registry keeps the list for the program's life.
    auto *lista = new TvynPresentationSetList(&registry(), QStringLiteral("P_LOOKUP_TEST"));
    TvynMap<QString> nazwa;
    // The caption key is written in lower case here and still supplies the column's caption.
    nazwa.Ins(QStringLiteral("opis"), QStringLiteral("Nazwa"));
    nazwa.Ins(QStringLiteral("WIDTH"), QStringLiteral("120"));
    TvynMap<QString> kod;
    kod.Ins(QStringLiteral("opis"), QStringLiteral("Kod"));
    kod.Ins(QStringLiteral("WIDTH"), QStringLiteral("60"));
    // NAZWA is added before KOD on purpose. The columns follow LIST_FIELD_NAMES and not the order
    // of the set, so Kod comes first below.
    lista->add(TvynPresentationSet(QStringLiteral("T"), QStringLiteral("NAZWA"), nazwa));
    lista->add(TvynPresentationSet(QStringLiteral("T"), QStringLiteral("KOD"), kod));
    // The set must be registered before an item names it in PRESENTATION.
    MPrezentacji->add(lista);

    const EditItem *i = lookup({{"NAME", "L1"},
                                {"KEY_FIELD_NAMES", "ID"},
                                {"LIST_FIELD_NAMES", "KOD;NAZWA"},
                                {"PRESENTATION", "P_LOOKUP_TEST"},
                                {"QUERY", "SELECT ID, KOD, OPIS AS NAZWA FROM T_MASTER"}});
    EXPECT_EQ(captions(i), (QStringList{QStringLiteral("Kod/60"), QStringLiteral("Nazwa/120")}));
    // Without LIST_FIELD_INDEX the first column is the shown one, so key 1 displays its KOD, "A".
    EXPECT_EQ(i->properties().listFieldIndex, 0);
    EXPECT_EQ(i->displayText(1), QStringLiteral("A"));

    // A key named after a column overrides that column's width: NAZWA goes from 120 to 250 but
    // keeps its caption from the set, and KOD stays at 60.
    const EditItem *szeroka = lookup({{"NAME", "L2"},
                                      {"KEY_FIELD_NAMES", "ID"},
                                      {"LIST_FIELD_NAMES", "KOD;NAZWA"},
                                      {"PRESENTATION", "P_LOOKUP_TEST"},
                                      {"NAZWA", "250"},
                                      {"LIST_FIELD_INDEX", "1"},
                                      {"QUERY", "SELECT ID, KOD, OPIS AS NAZWA FROM T_MASTER"}});
    EXPECT_EQ(captions(szeroka), (QStringList{QStringLiteral("Kod/60"), QStringLiteral("Nazwa/250")}));
    EXPECT_EQ(szeroka->properties().listFieldIndex, 1);

    // An unknown presentation is no error: the column falls back to its field name and width 80.
    // NAZWA_CAPTION has no effect here because the list has no NAZWA column.
    const EditItem *bez = lookup({{"NAME", "L3"},
                                  {"KEY_FIELD_NAMES", "ID"},
                                  {"LIST_FIELD_NAMES", "KOD"},
                                  {"NAZWA_CAPTION", "Kontrahent"},
                                  {"PRESENTATION", "NIE_MA"},
                                  {"QUERY", "SELECT ID, KOD FROM T_MASTER"}});
    EXPECT_EQ(captions(bez), QStringList{QStringLiteral("KOD/80")});
    // With NAZWA in the list and no presentation, NAZWA_CAPTION supplies the caption and the width
    // is again 80.
    const EditItem *z = lookup({{"NAME", "L4"},
                                {"KEY_FIELD_NAMES", "ID"},
                                {"LIST_FIELD_NAMES", "NAZWA"},
                                {"NAZWA_CAPTION", "Wiersz"},
                                {"QUERY", "SELECT ID, NAZWA FROM T_ROWS"}});
    EXPECT_EQ(captions(z), QStringList{QStringLiteral("Wiersz/80")});
}

TEST_F(LookupItems, ResultRefreshComboAndHyperlink)
{
    // An object already stored under RESULT must survive the build, neither replaced by the new
    // item nor removed.
    QObject stary;
    TvynMap<QObject *> wynik(QStringLiteral("RESULT"), &stary);
    EditItem *i = lookup({{"NAME", "L5"},
                          {"KEY_FIELD_NAMES", "ID"},
                          {"LIST_FIELD_NAMES", "KOD"},
                          {"QUERY", "SELECT ID, KOD FROM T_MASTER"}},
                         &wynik);
    ASSERT_TRUE(wynik.Exs(QStringLiteral("RESULT")));
    EXPECT_EQ(wynik.Val(), &stary);

    // Kept only to compare addresses: an unchanged source shows that the first refresh did
    // nothing.
    const vyn::widgets::LookupSource *przed = i->lookup();
    TvynMap<QString> odswiez;
    // TYPE is compared with its exact case, so this spelling is passed over without effect.
    odswiez.Ins(QStringLiteral("TYPE"), QStringLiteral("lookupcombobox"));
    odswiez.Ins(QStringLiteral("ITEM_NAME"), QStringLiteral("L5"));
    // The alias keeps the column name KOD, which the item's list column was built with; only the
    // rows behind it change.
    odswiez.Ins(QStringLiteral("QUERY"), QStringLiteral("SELECT ID, NAZWA AS KOD FROM T_ROWS"));
    TvynMap<QObject *> nic;
    creator->RefreshItem(&odswiez, &nic);
    EXPECT_EQ(i->lookup(), przed);
    odswiez.InsOvr(QStringLiteral("TYPE"), QStringLiteral("LookupComboBox"));
    // Taken after the ignored refresh and just before the effective one, so it watches the rows
    // that are about to be replaced.
    QPointer<vyn::rtl::DataSet> stare = i->lookup()->dataSet();
    creator->RefreshItem(&odswiez, &nic);
    // The same item pointer is still good here: a refresh swaps the rows inside the item, while
    // building again replaces the item itself.
    EXPECT_EQ(i->displayText(3), QStringLiteral("wiersz 3"));
    EXPECT_TRUE(stare.isNull());

    QStringListModel teksty(QStringList{QStringLiteral("alfa"), QStringLiteral("beta")});
    TvynMap<QString> combo(QStringLiteral("NAME"), QStringLiteral("C1"));
    // A combo box takes its choices from a string list model in the object map; the two strings
    // become two choices.
    TvynMap<QObject *> comboObiekty(QStringLiteral("ITEMS"), &teksty);
    creator->ComboBox(&combo, &comboObiekty);
    ASSERT_NE(creator->znajdzItem(QStringLiteral("C1")), nullptr);
    EXPECT_EQ(creator->znajdzItem(QStringLiteral("C1"))->properties().choices.size(), 2u);

    TvynMap<QString> link(QStringLiteral("NAME"), QStringLiteral("H1"));
    // A hyperlink item gets ITEMS as text instead, split at the comma into two suggestions.
    link.Ins(QStringLiteral("ITEMS"), QStringLiteral("www.a.pl,www.b.pl"));
    creator->HyperLink(&link, &nic);
    const EditItem *h = creator->znajdzItem(QStringLiteral("H1"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->kind(), EditKind::HyperLink);
    EXPECT_EQ(h->properties().suggestions.size(), 2);
    // No colour was passed in, so this grey is the item's default.
    EXPECT_EQ(h->properties().linkColor, QColor(0x80, 0x80, 0x80));
}

}   // namespace
