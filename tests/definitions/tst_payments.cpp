// SPDX-License-Identifier: GPL-3.0-or-later
// The generated-view actions: customer payments (defaults, the user's layout folder, the sorted grid,
// the name of a second grid), the attachment register in the panel frame, the document-item register
// and the sales-price history.
#include "GeneratedViewTest.h"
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
#include "ufmPanel.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include "Screenshots.h"

using vyn::widgets::GridTableView;

namespace {

class Payments : public GeneratedViewTest
{};

}   // namespace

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

    auto *grid = dynamic_cast<TvynDevGridEntity *>(
        TvynPresentationEntityManager::getObject(QStringLiteral("FR_WPLATY_KONTRAHENTOW")));
    ASSERT_NE(grid, nullptr);
    auto *view = qobject_cast<GridTableView *>(grid->getGrid()->levelView(0));
    ASSERT_NE(view, nullptr);
    const auto keys = view->sortKeys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(view->column(keys[0].column).field, QStringLiteral("DATA_WYSTAWIENIA"));
    EXPECT_EQ(keys[0].order, Qt::DescendingOrder);
    EXPECT_EQ(view->columnCount(), 10);
    EXPECT_EQ(view->column(5).field, QStringLiteral("WLT_KOD"));

    // While the first grid lives, the next one is numbered (by the program's one counter, which
    // earlier grids may have moved on); the caller's keys stay.
    TvynParametry second = run({{"GRID_ORDER_BY", "KOD=ASC:"}, {"INI_PATH", "/inny/"}});
    const QString drugi = text(second, "FRAME_NAME");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^FR_WPLATY_KONTRAHENTOW_[1-9][0-9]*$")).match(drugi).hasMatch())
        << drugi.toStdString();
    EXPECT_EQ(text(second, "GRID_ORDER_BY"), QStringLiteral("KOD=ASC:"));
    EXPECT_EQ(text(second, "INI_PATH"), QStringLiteral("/inny/"));
    EXPECT_NE(TvynPresentationEntityManager::getObject(drugi), nullptr);
    EXPECT_NE(TvynPresentationEntityManager::getObject(drugi), grid);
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
    for (const auto &[k, v] : {std::pair{"GUI", "DEV_EXPRESS_GRID"},
                               {"CONNECT_NAME", "MAIN"},
                               {"FRAME_NAME", "FR_KONTRAHENCI_SZEROKOSCI"},
                               {"PARAM_SET", "PRES_KONTRAHENCI_MAIN"},
                               {"VIEW", "KONTRAHENCI"}})
        p.Ins(QString::fromLatin1(k), QString::fromLatin1(v));
    p.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
    EXPECT_EQ(registry().Exe(QStringLiteral("PRESENTATION_GENERATOR"), &p).toInt(), 0);
    auto *grid = dynamic_cast<TvynDevGridEntity *>(
        TvynPresentationEntityManager::getObject(QStringLiteral("FR_KONTRAHENCI_SZEROKOSCI")));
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

// The attachment register in the panel frame: the key and owner columns never show. KOD, which both
// tables of the view have, is a column of each: the owner's login, then the attachment's own code.
TEST_F(Payments, AttachmentRegisterInThePanel)
{
    TvynMap<QString> params;
    params.Ins(QStringLiteral("ZDEFINIOWANA_PREZENTACJA"), QStringLiteral("TARVO_PREZENTACJA_ZALACZNIKI_EWIDENCJA"));
    TvynInterface *const before = IF;
    IF = &registry();   // the program's registry, which the panel runs the action through
    TfmPanel panel(params, TvynMap<QObject *>(), nullptr);
    IF = before;
    panel.resize(900, 300);
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));
    GridTableView *view = gridView(QStringLiteral("FR_ZALACZNIKI_EWIDENCJA"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(shown(view), QStringLiteral("Login:200|Kod:200|Status prywatny:40|Nazwa pliku:200|Rozmiar:40|Opis:40"));
    vyn::test::saveScreenshot(&panel, QStringLiteral("zalaczniki"));
}

// The document-item register: eight of ten columns with the sum of "Wartość"; the caller's set stays,
// the other keys are filled; INI_PATH is the user's folder.
TEST_F(Payments, DocumentItemRegisterAndSalesHistory)
{
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("12");
    TvynParametry p = run({}, "TARVO_PREZENTACJA_DOKUMENTY_POZYCJE_EWIDENCJA");
    EXPECT_EQ(text(p, "VIEW"), QStringLiteral("V_DOKUMENTY_POZYCJE"));
    EXPECT_EQ(text(p, "PDEW:GRID_TYPE"), QStringLiteral("STD"));
    EXPECT_TRUE(text(p, "INI_PATH").endsWith(QStringLiteral("user_12/"))) << qPrintable(text(p, "INI_PATH"));
    GridTableView *view = gridView(text(p, "FRAME_NAME"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->columnCount(), 10);
    EXPECT_EQ(shown(view).count(u'|'), 7) << qPrintable(shown(view));
    EXPECT_FALSE(shown(view).contains(QStringLiteral("FK_DPZ"))) << qPrintable(shown(view));
    EXPECT_TRUE(footer(view).contains(QStringLiteral(":%1").arg(int(vyn::widgets::SummaryKind::Sum))))
        << qPrintable(footer(view));

    // The same action with the sales-price history set: eight of nine columns, count and average.
    TvynParametry h = run({{"PARAM_SET", "HISTORIA_CEN_SPRZEDAZY"}, {"FRAME_NAME", "FR_HISTORIA_CEN"}},
                          "TARVO_PREZENTACJA_DOKUMENTY_POZYCJE_EWIDENCJA");
    EXPECT_EQ(text(h, "PARAM_SET"), QStringLiteral("HISTORIA_CEN_SPRZEDAZY"));
    EXPECT_EQ(text(h, "CONNECT_NAME"), QStringLiteral("MAIN"));
    GridTableView *history = gridView(QStringLiteral("FR_HISTORIA_CEN"));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->columnCount(), 9);
    EXPECT_FALSE(shown(history).contains(QStringLiteral("Cena bazowa"))) << qPrintable(shown(history));
    EXPECT_EQ(shown(history).count(u'|'), 7) << qPrintable(shown(history));
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));
    EXPECT_EQ(footer(history),
              QStringLiteral("T_DOKUMENTY_EWIDENCJA_KOD:%1|T_DOKUMENTY_POZYCJE_RD__CENA_NETTO:%2")
                  .arg(int(vyn::widgets::SummaryKind::Count))
                  .arg(int(vyn::widgets::SummaryKind::Average)));
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("7");
}
