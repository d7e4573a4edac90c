// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation generator (names, kinds, missing keys) and the actions on generated
// presentations, and the package's own actions.
#include "DataSet.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "PivotTestSupport.h"
#include "uvynDevDbTreeListEntity.h"
#include "uvynDevGridEntity.h"
#include "uvynDevPivotEntity.h"
#include "uvynInterface.h"
#include "uvynPkgTarvoActions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test fills a parameter map, hands it to the generator and checks three things together: the
// result code, the messages shown, and what the entity manager then finds under the frame name. A
// test that expects failure also checks that nothing was left behind in the owner window.
class Generator : public PresentationTest
{
protected:
    // Also serves the tests that do not care about the fields, such as those on names and missing
    // keys.
    QString pivotSet() { return zestaw("GEN_PIVOT", {{"GRUPA", {{"AREA", "R"}}, {}}, {"KWOTA", {{"AREA", "D"}}, {}}}); }
    // Includes ID, by which the entity actions find and report a row.
    QString setWithId() { return zestaw("GEN_ID", {{"ID", {}, {}}, {"GRUPA", {}, {}}}); }

    // A generated entity of that kind whose layout files go to a temporary folder.
    TvynPresentationEntity *zUkladem(const QString &gui, const QString &nazwa)
    {
        // The trailing slash puts the layout files directly into the folder, the only place
        // `pliki` looks.
        TvynParametry p = mapa(gui, nazwa, gui == u"DEV_EXPRESS_PIVOT" ? pivotSet() : setWithId());
        p.Ins(QStringLiteral("INI_PATH"), QString(folder.path() + u'/'));
        // Looks the entity up by the requested name, so that name has to be free. If it were
        // taken, the new entity would get a numbered name and the older one would be returned
        // here.
        return generuj(p) == 0 ? TvynPresentationEntityManager::getObject(nazwa) : nullptr;
    }
    // Runs an action that needs nothing but the frame name.
    static int naNazwie(const char *akcja, const QString &nazwa)
    {
        TvynParametry p(QStringLiteral("FRAME_NAME"), nazwa);
        return wykonaj(QString::fromLatin1(akcja), p);
    }
    QStringList pliki() const { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir folder;
};

}   // namespace

TEST_F(Generator, FrameNamesMadeUnique)
{
    TvynParametry first = mapa(QStringLiteral("DEV_EXPRESS_PIVOT"), QStringLiteral("GEN_N"), pivotSet());
    EXPECT_EQ(generuj(first), 0);
    EXPECT_EQ(first.Val(QStringLiteral("FRAME_NAME")).toString(), QStringLiteral("GEN_N"));
    // The same name again: the generator does not refuse it but writes the numbered name back into
    // FRAME_NAME, where the caller has to read it.
    TvynParametry second = mapa(QStringLiteral("DEV_EXPRESS_PIVOT"), QStringLiteral("GEN_N"), pivotSet());
    EXPECT_EQ(generuj(second), 0);
    const QString numbered = second.Val(QStringLiteral("FRAME_NAME")).toString();
    ASSERT_TRUE(numbered.startsWith(QStringLiteral("GEN_N_")));
    bool ok = false;
    // "GEN_N_" is six characters long, so GEN_N_7 would give 7. The number itself is not checked
    // against a fixed value because the counter may already have moved in other tests.
    const int n = numbered.mid(6).toInt(&ok);
    EXPECT_TRUE(ok);
    auto *a = TvynPresentationEntityManager::getObject(QStringLiteral("GEN_N"));
    auto *b = TvynPresentationEntityManager::getObject(numbered);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The second call must make an entity of its own and leave the first one registered.
    EXPECT_NE(a, b);
    EXPECT_EQ(b->parent(), &okno);

    // Numbered when asked, although the name is free; the counter only grows.
    TvynParametry dependent = mapa(QStringLiteral("DEV_EXPRESS_DB_TREE_LIST"), QStringLiteral("GEN_FREE"), pivotSet());
    // This key forces a number onto a free name.
    dependent.Ins(QStringLiteral("FN_ZALEZNA"), QStringLiteral("1"));
    EXPECT_EQ(generuj(dependent), 0);
    const QString name = dependent.Val(QStringLiteral("FRAME_NAME")).toString();
    // Exactly one more than the last number, although both the name and the kind differ: they
    // share a single counter.
    EXPECT_EQ(name, QStringLiteral("GEN_FREE_") + QString::number(n + 1));
    EXPECT_NE(dynamic_cast<TvynDevDbTreeListEntity *>(TvynPresentationEntityManager::getObject(name)), nullptr);
    // The name without a number must stay unregistered.
    EXPECT_EQ(TvynPresentationEntityManager::getObject(QStringLiteral("GEN_FREE")), nullptr);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Generator, KindsCompareExactly)
{
    // Lower case does not match any kind. The result is -6, and the message repeats the kind just
    // as it was given.
    TvynParametry p = mapa(QStringLiteral("dev_express_grid"), QStringLiteral("GEN_KIND"), pivotSet());
    EXPECT_EQ(generuj(p), -6);
    EXPECT_EQ(messages.texts(), QStringList{"BRAK OBIEKTU TvynPresentationEntity TYPU dev_express_grid"});
    EXPECT_EQ(TvynPresentationEntityManager::getObject(QStringLiteral("GEN_KIND")), nullptr);
    EXPECT_TRUE(okno.children().isEmpty());
    // The failed call must not have used up the name: if it had, this entity would be numbered and
    // the look-up below would find nothing.
    TvynParametry pivot = mapa(QStringLiteral("DEV_EXPRESS_PIVOT"), QStringLiteral("GEN_KIND"), pivotSet());
    EXPECT_EQ(generuj(pivot), 0);
    EXPECT_NE(dynamic_cast<TvynDevPivotEntity *>(TvynPresentationEntityManager::getObject(QStringLiteral("GEN_KIND"))),
              nullptr);
}

TEST_F(Generator, BothGridKindsMakeAGridEntity)
{
    // Both kinds lead to the same entity class. The entity and its grid widget are each children
    // of the owner window.
    for (const char *gui : {"DEV_EXPRESS_GRID", "DEV_EXPRESS_GRID_BANDED"}) {
        const QString nazwa = QStringLiteral("GEN_") + QString::fromLatin1(gui);
        TvynParametry p = mapa(QString::fromLatin1(gui), nazwa, setWithId());
        EXPECT_EQ(generuj(p), 0) << gui;
        auto *e = dynamic_cast<TvynDevGridEntity *>(TvynPresentationEntityManager::getObject(nazwa));
        ASSERT_NE(e, nullptr) << gui;
        EXPECT_EQ(e->parent(), &okno);
        EXPECT_EQ(e->getGrid()->parentWidget(), &okno);
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Generator, MissingKeysReportedInOrder)
{
    TvynParametry p;
    p.Ins(QStringLiteral("INNY"), QStringLiteral("x"));
    // A copy from before the call, to show that a failed call leaves unrelated parameters alone.
    TvynParametry before = p;
    // The checks do not stop at the first gap. All six messages appear, and the code is that of
    // the last missing key, the owner.
    EXPECT_EQ(generuj(p), -11);
    EXPECT_EQ(messages.texts(),
              (QStringList{"BRAK PARAMETRU GUI", "BRAK PARAMETRU POŁĄCZENIA", "BRAK PARAMETRU FRAME_NAME",
                           "BRAK PARAMETRÓW WYŚWIETLANIA", "BRAK PARAMETRU TABELI/WIDOKU", "BRAK PARAMETRU OWNER"}));
    EXPECT_EQ(p.Val(QStringLiteral("INNY")), before.Val(QStringLiteral("INNY")));
    // A failed call must not add a frame name that the caller never gave.
    EXPECT_FALSE(p.Exs(QStringLiteral("FRAME_NAME")));

    // The last key missing gives the result; a null owner counts as missing.
    const struct
    {
        const char *klucz;
        int kod;
        const char *komunikat;
    } cases[] = {{"GUI", -1, "BRAK PARAMETRU GUI"},
                 {"CONNECT_NAME", -2, "BRAK PARAMETRU POŁĄCZENIA"},
                 {"FRAME_NAME", -3, "BRAK PARAMETRU FRAME_NAME"},
                 {"PARAM_SET", -4, "BRAK PARAMETRÓW WYŚWIETLANIA"},
                 {"VIEW", -5, "BRAK PARAMETRU TABELI/WIDOKU"}};
    for (const auto &c : cases) {
        // Cleared on each pass, so that the comparison sees only the message of the key removed in
        // it.
        messages.clear();
        TvynParametry m = mapa(QStringLiteral("DEV_EXPRESS_PIVOT"), QStringLiteral("GEN_MISSING"), pivotSet());
        m.Del(QString::fromLatin1(c.klucz));
        EXPECT_EQ(generuj(m), c.kod) << c.klucz;
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.komunikat)}) << c.klucz;
    }
    messages.clear();
    TvynParametry noOwner = mapa(QStringLiteral("DEV_EXPRESS_PIVOT"), QStringLiteral("GEN_MISSING"), pivotSet());
    // The map already holds an owner, so it has to be overwritten; the key stays present with a
    // null value.
    noOwner.Obiekty.InsOvr(QStringLiteral("OWNER"), nullptr);
    EXPECT_EQ(generuj(noOwner), -11);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("BRAK PARAMETRU OWNER")});
    // After all these failures the window still has no children, so nothing was created before the
    // keys were checked.
    EXPECT_TRUE(okno.children().isEmpty());
    EXPECT_EQ(TvynPresentationEntityManager::getObject(QStringLiteral("GEN_MISSING")), nullptr);
}

TEST_F(Generator, EntityActions)
{
    TvynParametry p = mapa(QStringLiteral("DEV_EXPRESS_DB_TREE_LIST"), QStringLiteral("GEN_ACT"), setWithId());
    ASSERT_EQ(generuj(p), 0);
    vyn::rtl::DataSet *rows =
        TvynPresentationEntityManager::getObject(QStringLiteral("GEN_ACT"))->getDataSource()->dataSet();
    // Asserted because the checks below read the current record through this pointer.
    ASSERT_NE(rows, nullptr);

    TvynParametry focus(QStringLiteral("FRAME_NAME"), QStringLiteral("GEN_ACT"));
    // The ID is passed as text. The action moves the entity's data set itself, so the current
    // record shows the result.
    focus.Ins(QStringLiteral("ID"), QStringLiteral("4"));
    EXPECT_EQ(wykonaj(QStringLiteral("FOCUS_ON_RECORD"), focus), 1);
    EXPECT_EQ(rows->value(QStringLiteral("ID")).toInt(), 4);

    // Depends on the step before, which made the record with ID 4 the current one.
    TvynParametry id(QStringLiteral("FRAME_NAME"), QStringLiteral("GEN_ACT"));
    EXPECT_EQ(wykonaj(QStringLiteral("PRESENTATION_ENTITY_SELECTED_ID"), id), 1);
    EXPECT_EQ(id.Val(QStringLiteral("_ID")).toString(), QStringLiteral("4"));
    // An _ID already in the parameters is kept, so a caller needs a map without it to get the
    // current selection.
    TvynParametry kept(QStringLiteral("FRAME_NAME"), QStringLiteral("GEN_ACT"));
    kept.Ins(QStringLiteral("_ID"), QStringLiteral("77"));
    EXPECT_EQ(wykonaj(QStringLiteral("PRESENTATION_ENTITY_SELECTED_ID"), kept), 1);
    EXPECT_EQ(kept.Val(QStringLiteral("_ID")).toString(), QStringLiteral("77"));

    TvynParametry refresh(QStringLiteral("FRAME_NAME"), QStringLiteral("GEN_ACT"));
    EXPECT_EQ(wykonaj(QStringLiteral("REFRESH_PRESENTATION_ENTITY"), refresh), 1);
    // The data set must be open again after the refresh, under the pointer taken before it.
    EXPECT_TRUE(rows->isActive());

    // No entity of that name: 0, nothing shown, nothing written.
    for (const char *action : {"REFRESH_PRESENTATION_ENTITY", "PRESENTATION_ENTITY_SELECTED_ID", "FOCUS_ON_RECORD"}) {
        TvynParametry unknown(QStringLiteral("FRAME_NAME"), QStringLiteral("GEN_NIE_MA"));
        EXPECT_EQ(wykonaj(QString::fromLatin1(action), unknown), 0) << action;
        EXPECT_FALSE(unknown.Exs(QStringLiteral("_ID")));
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Generator, GridLayoutActionsSaveAndRestoreOnlyAGrid)
{
    auto *siatka =
        dynamic_cast<TvynDevGridEntity *>(zUkladem(QStringLiteral("DEV_EXPRESS_GRID"), QStringLiteral("GEN_UKLAD")));
    ASSERT_NE(siatka, nullptr);
    auto *widok = qobject_cast<vyn::widgets::GridTableView *>(siatka->getGrid()->levelView(0));
    ASSERT_NE(widok, nullptr);
    // 87 is saved, then 200 is set, so getting 87 back can only come from reading the file.
    widok->setColumnWidth(1, 87);
    EXPECT_EQ(naNazwie("GRID_ZAPISZ_INI", QStringLiteral("GEN_UKLAD")), 1);
    // One file for the table view, named after the visual set with _T.ini added.
    EXPECT_EQ(pliki(), QStringList{siatka->getVisualSetName() + QStringLiteral("_T.ini")});
    widok->setColumnWidth(1, 200);
    EXPECT_EQ(naNazwie("GRID_WCZYTAJ_INI", QStringLiteral("GEN_UKLAD")), 1);
    EXPECT_EQ(widok->columnWidth(1), 87);

    // A pivot or an unknown name: 0, nothing saved, nothing shown.
    ASSERT_TRUE(QFile::remove(folder.path() + u'/' + pliki().constFirst()));
    ASSERT_NE(zUkladem(QStringLiteral("DEV_EXPRESS_PIVOT"), QStringLiteral("GEN_UKLAD_PIVOT")), nullptr);
    for (const char *akcja : {"GRID_ZAPISZ_INI", "GRID_WCZYTAJ_INI"}) {
        // The pivot exists but is no grid, so both actions answer 0 for it, just as they do for a
        // name that is not registered.
        EXPECT_EQ(naNazwie(akcja, QStringLiteral("GEN_UKLAD_PIVOT")), 0) << akcja;
        EXPECT_EQ(naNazwie(akcja, QStringLiteral("GEN_NIE_MA")), 0) << akcja;
    }
    EXPECT_TRUE(pliki().isEmpty());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Generator, PackageActionsRegisteredByTheHolder)
{
    // A registry of its own, declared before the holders so that it outlives them.
    TvynInterface own;
    {
        // The holder is destroyed at the end of this block, before any action runs: the registered
        // actions must go on working without it.
        TvynPkgTarvoActions holder(&own);
    }
    for (const char *action : {"PKG_TARVO_FORMA_LISTA", "PKG_TARVO_WYGENERUJ_RAMKE"}) {
        TvynParametry p(QStringLiteral("WYLACZ_DWUKLIK"), QStringLiteral("1"));
        const QVariant result = own.Exe(QString::fromLatin1(action), &p);
        // The actions return an invalid value and leave the parameters as they were, with just the
        // one entry.
        EXPECT_FALSE(result.isValid()) << action;
        EXPECT_EQ(p.Size(), 1u);
    }
    // The holder also registers this action, which is checked by name only and not run.
    EXPECT_TRUE(
        own.Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER")));
    TvynPkgTarvoActions again(&own);   // the first actions stay
    TvynParametry p;
    // After the second holder registers the same names, the action can still be called.
    EXPECT_FALSE(own.Exe(QStringLiteral("PKG_TARVO_FORMA_LISTA"), &p).isValid());
}
