// SPDX-License-Identifier: GPL-3.0-or-later
// The drill-down list over an item model: the window its opener shows, the view menu on its own
// table view, export only with rows, no stored layout, and the parent's main index.

#include "ViewsTestSupport.h"

#include "AppDmTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "ufmDrillDown.h"
#include "uxfrLista.h"

#include <QAction>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

using vyn::widgets::GridColumnSpec;
using vyn::widgets::SummaryItem;
using vyn::widgets::SummaryKind;

// The name is read as Latin-1 and the caption as UTF-8, so a caption may hold Polish letters while
// a name must stay plain ASCII or Latin-1.
GridColumnSpec kolumna(const char *nazwa, const char *podpis, int szerokosc)
{
    GridColumnSpec k;
    k.name = QString::fromLatin1(nazwa);
    k.caption = QString::fromUtf8(podpis);
    k.width = szerokosc;
    return k;
}

// Googletest builds a new fixture for each test, so the model, the recorded messages and the
// parameter map start afresh. The frames from ramka() point into these members; they live in the
// test body and so are gone before the fixture is destroyed.
class DrillDown : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. AppData is a global that may already be set
    // when this runs, so it is created only when null, and it is left in place afterwards.
    static void SetUpTestSuite()
    {
        views_test::prepare();
        appDM();
        if (!AppData)
            AppData = new TAppData();
    }
    // Three rows with a repeated Towar: Olej 10.5, Smar 4 and Olej 2.25. The amounts are stored as
    // text by QString::number, and the tests below count on exactly three rows.
    void SetUp() override
    {
        wiersze.setColumnCount(2);
        wiersze.setHorizontalHeaderLabels({QStringLiteral("Towar"), QStringLiteral("Kwota")});
        for (const auto &[towar, kwota] : {std::pair{"Olej", 10.5}, std::pair{"Smar", 4.0}, std::pair{"Olej", 2.25}})
            wiersze.appendRow(
                {new QStandardItem(QString::fromLatin1(towar)), new QStandardItem(QString::number(kwota))});
        // Each test gets a new IniFile object under the test configuration folder. Frames opened
        // within one test share it, which is what lets the layout test look for settings carried
        // from one frame to the next.
        AppDM->iniUstawienia =
            std::make_unique<vyn::rtl::IniFile>(testConfigFolder() + QStringLiteral("/dgr/drill.vyn"));
    }

    // Builds a frame by hand, without the window that Otworz() puts around it. The default map
    // carries the parent's index 120; passing {} leaves that key out, as the missing-index test
    // does.
    std::unique_ptr<TfmDrillDown> ramka(TAppMapa p = {{QStringLiteral("_@PARENT_MAIN_INDEX"), QStringLiteral("120")}})
    {
        p[QStringLiteral("_@NO_SQL_OBJECT")] = QStringLiteral("1");
        // The frame is given the address of the map, so the map has to outlive it: hence the
        // member and not the parameter p, which ends with this call. A second call overwrites the
        // map, so a frame still alive from an earlier call would see the new values.
        m_mapa = p;
        auto f = std::make_unique<TfmDrillDown>(-1, -2, &m_mapa, nullptr);
        // The order matters to the tests: columns and model are in place before BeforeShow() and
        // PrzywrocDrillDown() run, so both work on a filled view.
        f->AfterCreate();
        f->tvDrillDown->addColumn(kolumna("pvTowar", "Towar", 120));
        f->tvDrillDown->addColumn(kolumna("pvKwota", "Kwota", 80));
        f->tvDrillDown->setModel(&wiersze);
        f->BeforeShow();
        f->PrzywrocDrillDown();
        return f;
    }

    QStandardItemModel wiersze;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa m_mapa;
};

}   // namespace

TEST_F(DrillDown, OknoZKolumnamiIPodsumowaniamiKomorki)
{
    const std::vector<GridColumnSpec> kolumny{kolumna("pvTowar", "Towar", 120), kolumna("pvKwota", "Kwota", 80)};
    const std::vector<SummaryItem> sumy{
        {QStringLiteral("pvTowar"), SummaryKind::Count, QStringLiteral("# ##0 pozycji"), QString()},
        {QStringLiteral("pvKwota"), SummaryKind::Sum, QStringLiteral("# ##0.00"), QString()}};
    // The checks sit in a callback, and a callback that is not called fails nothing. This flag,
    // tested after Otworz() returns, turns that case into a failure.
    bool pokazane = false;
    TfmDrillDown::Otworz({{QStringLiteral("_@TITLE"), QStringLiteral("Sprzedaż")},
                          {QStringLiteral("_@PARENT_MAIN_INDEX"), QStringLiteral("120")}},
                         nullptr, kolumny, sumy, &wiersze, [&](QDialog &okno) {
                             pokazane = true;
                             auto *lista = qobject_cast<TxfrLista *>(&okno);
                             // A failed ASSERT leaves only the lambda, not the test, but it still
                             // stops the null pointer from being used on the following lines.
                             ASSERT_NE(lista, nullptr);
                             auto *f = qobject_cast<TfmDrillDown *>(lista->RamkaAktywna);
                             ASSERT_NE(f, nullptr);
                             const auto *v = f->tvDrillDown;
                             EXPECT_EQ(f->cxgrMain->activeTableView(), v);
                             EXPECT_FALSE(f->cxgrMain->isLevelVisible(0));
                             ASSERT_EQ(v->columnCount(), 2);
                             EXPECT_EQ(v->column(0).caption, QStringLiteral("Towar"));
                             EXPECT_EQ(v->columnWidth(1), 80);
                             EXPECT_EQ(v->rowCount(), 3);
                             EXPECT_TRUE(v->isFooterVisible());
                             EXPECT_EQ(v->groupFooterMode(), vyn::widgets::GroupFooterMode::AlwaysVisible);
                             // The format given for this column is "# ##0 pozycji", yet three rows
                             // read "3 pozycje": the noun is inflected to suit the count.
                             EXPECT_EQ(v->footerText(0), QStringLiteral("3 pozycje"));
                             // The two summaries passed to Otworz() serve the group rows as well
                             // as the footer.
                             EXPECT_EQ(v->groupSummaries().size(), 2u);
                             EXPECT_EQ(v->gridLines(), vyn::widgets::GridLines::Vertical);
                             EXPECT_EQ(f->getTitle(), QStringLiteral("Sprzedaż"));
                             EXPECT_TRUE(f->miPodsumowania->isChecked());
                             EXPECT_FALSE(f->miWyszukiwarka->isChecked());
                             EXPECT_FALSE(f->miGrupowanie->isChecked());
                             EXPECT_EQ(f->ParentMainIndex, 120);
                         });
    EXPECT_TRUE(pokazane);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(DrillDown, MenuWidokuDzialaNaWlasnymWidoku)
{
    auto f = ramka();
    f->resize(600, 400);
    f->show();
    const auto *v = f->tvDrillDown;
    // The first trigger switches the summaries off and the second switches them on again, so the
    // pair must leave both the footer and the group footer mode as they were at opening.
    f->miPodsumowania->trigger();
    f->miPodsumowania->trigger();
    EXPECT_TRUE(v->isFooterVisible()) << "twice: as it was";
    EXPECT_EQ(v->groupFooterMode(), vyn::widgets::GroupFooterMode::AlwaysVisible);

    f->miWyszukiwarkaClick();
    EXPECT_TRUE(v->isFilterRowVisible());
    EXPECT_TRUE(f->miWyszukiwarka->isChecked());
    f->tvDrillDown->focusFilterRow();
    // Whether the row really gets keyboard focus depends on the platform and on the window being
    // active. Without focus the second click is not tried, so the test does not fail for a reason
    // outside the frame.
    if (f->tvDrillDown->filterRowHasFocus()) {
        f->miWyszukiwarkaClick();
        EXPECT_FALSE(v->isFilterRowVisible()) << "pressed again while focused";
        EXPECT_FALSE(f->miWyszukiwarka->isChecked());
    }
    f->miGrupowanieClick();
    EXPECT_TRUE(v->isGroupByBoxVisible());
}

TEST_F(DrillDown, EksportTylkoZWierszamiIBezZapisuUkladu)
{
    // Declared outside the block because the frame's callback holds a reference to it and the
    // frame lives until the block ends.
    int dialogi = 0;
    {
        auto f = ramka();
        // Replaces the choice of a file, so no real dialog can block the run. It counts the calls
        // and returns an empty path, which leaves the export without a file to write.
        f->WybierzPlikEksportu = [&](const QString &, const QString &) {
            ++dialogi;
            return QString();
        };
        f->miExpXLS->trigger();
        EXPECT_EQ(dialogi, 1);
        // Without a model the view has no rows. The count staying at 1 shows that the row check
        // comes before the question for a file name.
        f->tvDrillDown->setModel(nullptr);
        f->miExpXLS->trigger();
        EXPECT_EQ(dialogi, 1) << "no rows: no save dialog";
        f->tvDrillDown->setModel(&wiersze);

        f->miPodsumowaniaClick();
        // The footer has to be off by now; otherwise finding it on in the next frame would prove
        // nothing about the layout.
        ASSERT_FALSE(f->tvDrillDown->isFooterVisible());
        f->miZapiszUklad->trigger();
        // Both occasions for storing a layout are exercised, the menu command and the closing of
        // the frame, and the block then destroys the frame before the next one opens.
        f->BeforeDestroy();
    }
    auto g = ramka();
    EXPECT_TRUE(g->tvDrillDown->isFooterVisible()) << "the next drill-down opens with the form's settings";
}

TEST_F(DrillDown, BezIndeksuRodzicaKomunikatRazIDziala)
{
    // The empty map lacks _@PARENT_MAIN_INDEX, so the frame reports it once, falls back to -1 and
    // still shows its three rows.
    auto f = ramka({});
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie przekazano wartości indeksu głównego rodzica!")});
    EXPECT_EQ(f->ParentMainIndex, -1);
    EXPECT_EQ(f->tvDrillDown->rowCount(), 3);
    f->miPodsumowaniaClick();
    // Still one message: further work on the frame must not repeat the report.
    EXPECT_EQ(komunikaty.count(), 1);
}

// On request (TARVO_SCREENSHOTS names a folder): the drill-down window.
TEST_F(DrillDown, DISABLED_Zrzut)
{
    const QString folder = qEnvironmentVariable("TARVO_SCREENSHOTS");
    // Stops before anything is drawn. With an empty folder the path below would become
    // "/drill_down.png", at the root of the file system.
    ASSERT_FALSE(folder.isEmpty()) << "TARVO_SCREENSHOTS names no folder";
    const std::vector<GridColumnSpec> kolumny{kolumna("pvTowar", "Towar", 160), kolumna("pvKwota", "Kwota", 100)};
    const std::vector<SummaryItem> sumy{
        {QStringLiteral("pvTowar"), SummaryKind::Count, QStringLiteral("# ##0 pozycji"), QString()},
        {QStringLiteral("pvKwota"), SummaryKind::Sum, QStringLiteral("# ##0.00"), QString()}};
    TfmDrillDown::Otworz({{QStringLiteral("_@TITLE"), QStringLiteral("Sprzedaż: Olej, 2014-03")},
                          {QStringLiteral("_@PARENT_MAIN_INDEX"), QStringLiteral("120")}},
                         nullptr, kolumny, sumy, &wiersze, [&](QDialog &okno) {
                             okno.show();
                             // Runs the event loop for 100 ms so that pending layout and paint
                             // events are handled before the picture is taken.
                             QTest::qWait(100);
                             okno.grab().save(folder + QStringLiteral("/drill_down.png"));
                         });
}
