// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation bar: frozen item positions, links shown only while their item and group are,
// group order, expansion, clicks and the context-menu hook, on real widgets offscreen.
#include "NavBar.h"

#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using vyn::widgets::NavBar;

// Fixture for the tests below: a fresh bar with two groups and three items, where crm links knt
// then okn and pisma links psm. The numbers returned by addGroup() and addItem() are the handles
// later calls take; they start at -1, which is also what itemIndex() answers for an unknown name.
class Pasek : public ::testing::Test
{
protected:
    void SetUp() override
    {
        crm = bar.addGroup(QStringLiteral("nbgrCrm"), QStringLiteral("CRM"));
        pisma = bar.addGroup(QStringLiteral("nbgrDokumenty"), QStringLiteral("PISMA"));
        knt = bar.addItem(QStringLiteral("nbiKnt"), QStringLiteral("Kontrahenci"), 10);
        okn = bar.addItem(QStringLiteral("nbiOkn"), QStringLiteral("Osoby kontaktowe"), 70);
        psm = bar.addItem(QStringLiteral("nbiPsm"), QStringLiteral("Pisma"), 483);
        // A link joins a group and an item by their indices, so both must have been added before.
        // Its position inside the group is a third kind of number: okn is link 1 of crm.
        bar.addLink(crm, knt);
        bar.addLink(crm, okn);
        bar.addLink(pisma, psm);
        bar.resize(200, 400);
        bar.show();
    }
    NavBar bar;
    int crm = -1, pisma = -1, knt = -1, okn = -1, psm = -1;
};

TEST_F(Pasek, PozycjeElementowINazwy)
{
    EXPECT_EQ(bar.itemCount(), 3);
    EXPECT_EQ(bar.itemIndex(QStringLiteral("nbiOkn")), okn);
    EXPECT_EQ(bar.itemTag(okn), 70);
    EXPECT_EQ(bar.itemIndex(QStringLiteral("brak")), -1);
    EXPECT_EQ(bar.groupIndex(QStringLiteral("nbgrDokumenty")), pisma);
    EXPECT_EQ(bar.links(crm), (QList<int>{knt, okn}));
    EXPECT_EQ(bar.linkWidget(crm, 1)->objectName(), QStringLiteral("nbiOkn"));
}

TEST_F(Pasek, LinkWidocznyTylkoZElementemIGrupa)
{
    EXPECT_TRUE(bar.isLinkShown(crm, 0));
    // Visibility belongs to the item, so the link keeps its position and answers "not shown" with
    // a null widget instead of vanishing from links().
    bar.setItemVisible(knt, false);
    EXPECT_FALSE(bar.isLinkShown(crm, 0));
    EXPECT_EQ(bar.linkWidget(crm, 0), nullptr);
    // A favourite link of the same item follows it.
    const int ulubiony = bar.addLink(pisma, knt);
    EXPECT_FALSE(bar.isLinkShown(pisma, ulubiony));
    bar.setItemVisible(knt, true);
    EXPECT_TRUE(bar.isLinkShown(pisma, ulubiony));
    bar.setGroupExpanded(crm, false);
    EXPECT_FALSE(bar.isLinkShown(crm, 1));
    EXPECT_EQ(bar.linkWidget(crm, 1), nullptr);
    bar.setGroupVisible(pisma, false);
    EXPECT_EQ(bar.groupHeader(pisma), nullptr);
    EXPECT_FALSE(bar.isLinkShown(pisma, 0));
    // Removal goes by position in the group: links {psm, knt} without position 1 leave {psm}.
    bar.removeLink(pisma, ulubiony);
    EXPECT_EQ(bar.links(pisma), QList<int>{psm});
}

TEST_F(Pasek, KolejnoscGrup)
{
    QSignalSpy przesuniecia(&bar, &NavBar::groupMoved);
    bar.moveGroup(pisma, 0);
    EXPECT_EQ(przesuniecia.size(), 1);
    EXPECT_EQ(bar.groupAt(0), pisma);
    EXPECT_EQ(bar.groupPosition(crm), 1);
    // A position past the end is brought down to the last one, here 1 of two groups.
    bar.moveGroup(pisma, 99);
    EXPECT_EQ(bar.groupPosition(pisma), 1);
}

TEST_F(Pasek, KlikniecieLinkuNaglowkaIMenuKontekstowe)
{
    QSignalSpy linki(&bar, &NavBar::linkClicked);
    QTest::mouseClick(bar.linkWidget(crm, 1), Qt::LeftButton);
    ASSERT_EQ(linki.size(), 1);
    // linkClicked carries the group and the item's index, whereas contextMenuRequested below
    // carries the group and the link's position.
    EXPECT_EQ(linki[0][0].toInt(), crm);
    EXPECT_EQ(linki[0][1].toInt(), okn);

    QSignalSpy grupy(&bar, &NavBar::groupClicked);
    QTest::mouseClick(bar.groupHeader(crm), Qt::LeftButton);
    EXPECT_EQ(grupy.size(), 1);
    EXPECT_FALSE(bar.isGroupExpanded(crm));

    QSignalSpy menu(&bar, &NavBar::contextMenuRequested);
    QWidget *link = bar.linkWidget(pisma, 0);
    // Built by hand and sent directly, so the handler has run by the time sendEvent() returns and
    // the spy can be read at once.
    QContextMenuEvent zdarzenie(QContextMenuEvent::Mouse, QPoint(2, 2), link->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(link, &zdarzenie);
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0][0].toInt(), pisma);
    EXPECT_EQ(menu[0][1].toInt(), 0);
}

TEST_F(Pasek, ZmianyWBlokuUkladaRazNaKoncu)
{
    {
        // The block lasts as long as this object; the closing brace destroys it, and the two
        // changes show in the buttons after that.
        const NavBar::UpdateBlock blok(bar);
        bar.setItemVisible(knt, false);
        bar.setGroupExpanded(pisma, false);
        // The buttons stay as they were until the block ends.
        EXPECT_NE(bar.linkWidget(crm, 0), nullptr);
        EXPECT_NE(bar.linkWidget(pisma, 0), nullptr);
    }
    EXPECT_EQ(bar.linkWidget(crm, 0), nullptr);
    EXPECT_NE(bar.linkWidget(crm, 1), nullptr);
    EXPECT_EQ(bar.linkWidget(pisma, 0), nullptr);
}

}   // namespace
