// SPDX-License-Identifier: GPL-3.0-or-later
// The customer-payments action: its defaults, the user's layout folder, the sorted grid and the
// name of a second grid.
#include "DefinitionsTest.h"
#include "Texts.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynDevGridEntity.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPresentation.h"

#include <QTemporaryDir>
#include <QWidget>

using vyn::widgets::GridTableView;

namespace {

class Payments : public DefinitionsTest
{
protected:
    static void SetUpTestSuite()
    {
        if (!AppConst)
            AppConst = new TAppConst();   // as in the program: lives until the end
        if (!AppData)
            AppData = new TAppData();
    }
    void SetUp() override
    {
        buildDictionary();
        ASSERT_NE(main(), nullptr);
        AppConst->SetPaths(folder().path());
        AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("7");
        owner.resize(700, 400);
    }
    // The action's run with the owner and the caller's keys; the query is not opened (the finance
    // tables are not in the test database).
    TvynParametry run(std::initializer_list<std::pair<const char *, const char *>> keys = {})
    {
        TvynParametry p;
        for (const auto &[k, v] : keys)
            p.Ins(QString::fromLatin1(k), QString::fromUtf8(v));
        p.Ins(QStringLiteral("DONT_OPEN_QUERY"), QStringLiteral("1"));
        p.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
        registry().Exe(QStringLiteral("TARVO_PREZENTACJA_WPLATY_KONTRAHENCI"), &p);
        return p;
    }
    static QString text(TvynParametry &p, const char *key) { return p.Val(QString::fromLatin1(key)).toString(); }

    // One folder for the program: the settings constants keep their first value.
    static QTemporaryDir &folder()
    {
        static QTemporaryDir f;
        return f;
    }
    QWidget owner;
};

} // namespace

TEST_F(Payments, DefaultsGridAndSecondName)
{
    TvynParametry p = run();
    EXPECT_EQ(text(p, "VIEW"), QStringLiteral("V_KNT_WPLATY_FRAMEWORK"));
    EXPECT_EQ(text(p, "PARAM_SET"), QStringLiteral("WPLATY_KONTRAHENTOW"));
    EXPECT_EQ(text(p, "CONNECT_NAME"), QStringLiteral("MAIN"));
    EXPECT_EQ(text(p, "FRAME_NAME"), QStringLiteral("FR_WPLATY_KONTRAHENTOW"));
    EXPECT_EQ(text(p, "GUI"), QStringLiteral("DEV_EXPRESS_GRID"));
    EXPECT_EQ(text(p, "INI_PATH"), folder().path() + QStringLiteral("/settings/user_7/"));
    EXPECT_EQ(text(p, "GRID_ORDER_BY"), QStringLiteral("DATA_WYSTAWIENIA=DESC:"));
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));

    auto *grid = dynamic_cast<TvynDevGridEntity *>(TvynPresentationEntityManager::getObject(QStringLiteral("FR_WPLATY_KONTRAHENTOW")));
    ASSERT_NE(grid, nullptr);
    auto *view = qobject_cast<GridTableView *>(grid->getGrid()->levelView(0));
    ASSERT_NE(view, nullptr);
    const auto keys = view->sortKeys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(view->column(keys[0].column).field, QStringLiteral("DATA_WYSTAWIENIA"));
    EXPECT_EQ(keys[0].order, Qt::DescendingOrder);
    EXPECT_EQ(view->columnCount(), 10);
    EXPECT_EQ(view->column(5).field, QStringLiteral("WLT_KOD"));

    // While the first grid lives, the next one is numbered; the caller's keys stay.
    TvynParametry second = run({{"GRID_ORDER_BY", "KOD=ASC:"}, {"INI_PATH", "/inny/"}});
    EXPECT_EQ(text(second, "FRAME_NAME"), QStringLiteral("FR_WPLATY_KONTRAHENTOW_1"));
    EXPECT_EQ(text(second, "GRID_ORDER_BY"), QStringLiteral("KOD=ASC:"));
    EXPECT_EQ(text(second, "INI_PATH"), QStringLiteral("/inny/"));
    EXPECT_NE(TvynPresentationEntityManager::getObject(QStringLiteral("FR_WPLATY_KONTRAHENTOW_1")), nullptr);
}

TEST_F(Payments, LayoutFolderWithoutAUser)
{
    AppData->Uzytkownik().erase(QStringLiteral("ID"));
    TvynParametry p = run({{"FRAME_NAME", "FR_WPLATY_BEZ_UZYTKOWNIKA"}});
    EXPECT_EQ(text(p, "INI_PATH"), folder().path() + QStringLiteral("/settings/user_/"));
    EXPECT_EQ(text(p, "FRAME_NAME"), QStringLiteral("FR_WPLATY_BEZ_UZYTKOWNIKA"));
}

// A column whose field has a domain and no width anywhere takes the domain's width 0, raised to 40.
TEST_F(Payments, ContractorListWidths)
{
    TvynParametry p;
    for (const auto &[k, v] : {std::pair{"GUI", "DEV_EXPRESS_GRID"}, {"CONNECT_NAME", "MAIN"},
                               {"FRAME_NAME", "FR_KONTRAHENCI_SZEROKOSCI"}, {"PARAM_SET", "PRES_KONTRAHENCI_MAIN"},
                               {"VIEW", "KONTRAHENCI"}})
        p.Ins(QString::fromLatin1(k), QString::fromLatin1(v));
    p.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
    EXPECT_EQ(registry().Exe(QStringLiteral("PRESENTATION_GENERATOR"), &p).toInt(), 0);
    auto *grid = dynamic_cast<TvynDevGridEntity *>(TvynPresentationEntityManager::getObject(QStringLiteral("FR_KONTRAHENCI_SZEROKOSCI")));
    ASSERT_NE(grid, nullptr);
    auto *view = qobject_cast<GridTableView *>(grid->getGrid()->levelView(0));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->columnCount(), 8);
    const struct
    {
        int column;
        const char *name;
        int width;
    } cases[] = {{1, "T_KONTRAHENCI_KOD", 200}, {2, "T_KONTRAHENCI_NAZWA", 40}, {3, "T_KONTRAHENCI_ADRES", 40}};
    for (const auto &c : cases) {
        EXPECT_EQ(view->column(c.column).name, QString::fromLatin1(c.name));
        EXPECT_EQ(view->column(c.column).width, c.width) << c.name;
    }
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));
}
