// SPDX-License-Identifier: GPL-3.0-or-later
// The layout control's groups: a captioned group draws a titled frame and keeps its items inside it,
// unless it is a tab page, whose caption is the tab's text.
#include "LayoutGroup.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;

TEST(LayoutGroupCaption, ACaptionedGroupFramesItsItemsUnlessItIsATabPage)
{
    LayoutGroup root(QStringLiteral("lcgRoot"), LayoutGroup::Tabbed);
    auto *zwykla = new LayoutGroup(QStringLiteral("lcgZwykla"), LayoutGroup::Vertical);
    auto *opcje = new LayoutGroup(QStringLiteral("lcgOpcje"), LayoutGroup::Vertical, zwykla);
    opcje->setOffsets(3, 3, 3, 3);
    opcje->addItem(new LayoutItem(QStringLiteral("lciTyt"), QStringLiteral("Tytuł"), new QLineEdit));
    zwykla->addItem(opcje);
    root.addItem(zwykla);

    EXPECT_FALSE(opcje->framed());
    EXPECT_EQ(opcje->layout()->contentsMargins(), QMargins(3, 3, 3, 3));

    opcje->setCaption(QStringLiteral("Opcje wydruku"));
    EXPECT_TRUE(opcje->framed());
    const QMargins ramka = opcje->layout()->contentsMargins();
    EXPECT_GT(ramka.top(), 3 + opcje->fontMetrics().height() - 1);
    EXPECT_GT(ramka.left(), 3);
    EXPECT_EQ(opcje->offsets(), QMargins(3, 3, 3, 3));

    // The tab page's caption goes to its tab; no frame is drawn inside the page.
    zwykla->setCaption(QStringLiteral("Ogólne"));
    EXPECT_FALSE(zwykla->framed());
    EXPECT_EQ(root.tabs()->tabText(0), QStringLiteral("Ogólne"));
    EXPECT_EQ(zwykla->layout()->contentsMargins(), QMargins());

    root.resize(300, 200);
    root.show();
    EXPECT_FALSE(opcje->grab().isNull());
}

// A vertical group asked to align its captions stands them in one column: every control of a shown item with a caption
// beside it starts at the same x, the widest caption setting the column; an item shown later
// widens it, hidden ones and captions above their control do not count.
TEST(LayoutGroupCaption, CaptionsOfAVerticalGroupStandInOneColumn)
{
    QWidget form;
    auto *root = new LayoutGroup(QStringLiteral("lcgRoot"), LayoutGroup::Vertical, &form);
    root->setAlignsCaptions(true);
    const auto pole = [] { return new QLineEdit; };
    auto *krotki = new LayoutItem(QStringLiteral("lciKod"), QStringLiteral("Kod"), pole());
    auto *dlugi = new LayoutItem(QStringLiteral("lciNazwa"), QStringLiteral("Robocizna wg akordów"), pole());
    auto *nadPolem =
        new LayoutItem(QStringLiteral("lciOpis"), QStringLiteral("Opis bardzo długiego pola uwag"), pole());
    nadPolem->setCaptionOnTop(true);
    auto *ukryty = new LayoutItem(QStringLiteral("lciUkryty"),
                                  QStringLiteral("Podpis ukrytego, najdłuższy ze wszystkich"), pole());
    for (LayoutItem *item : {krotki, dlugi, nadPolem, ukryty})
        root->addItem(item);
    ukryty->hide();
    auto *uklad = new QVBoxLayout(&form);
    uklad->addWidget(root);
    form.resize(500, 300);
    form.show();
    QApplication::processEvents();

    const auto x = [&form](LayoutItem *item) { return item->control()->mapTo(&form, QPoint()).x(); };
    EXPECT_EQ(x(krotki), x(dlugi));
    EXPECT_GT(x(krotki), dlugi->mapTo(&form, QPoint()).x() + 20) << "the column is the long caption's";
    EXPECT_EQ(x(nadPolem), nadPolem->mapTo(&form, QPoint()).x()) << "a caption above takes no column";

    // A side-by-side row lines up by its first item.
    auto *wiersz = new LayoutGroup(QStringLiteral("lcgData"), LayoutGroup::Horizontal);
    auto *data = new LayoutItem(QStringLiteral("lciData"), QStringLiteral("Data"), pole());
    wiersz->addItem(data);
    wiersz->addItem(new LayoutItem(QStringLiteral("lciCzas"), QString(), pole()));
    root->addItem(wiersz);
    QApplication::processEvents();
    EXPECT_EQ(x(data), x(krotki));

    ukryty->show();
    // Twice: the row's own layout follows its caption's new width in the next round of posted events.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(x(krotki), x(ukryty));
    EXPECT_EQ(x(data), x(ukryty));

    // Not asked, a group leaves each caption its own width.
    root->setAlignsCaptions(false);
    auto *inny = new LayoutGroup(QStringLiteral("lcgInny"), LayoutGroup::Vertical);
    auto *a = new LayoutItem(QStringLiteral("lciA"), QStringLiteral("Kod"), pole());
    auto *b = new LayoutItem(QStringLiteral("lciB"), QStringLiteral("Robocizna wg akordów"), pole());
    inny->addItem(a);
    inny->addItem(b);
    uklad->addWidget(inny);
    QApplication::processEvents();
    EXPECT_LT(x(a), x(b));
    EXPECT_EQ(x(dlugi), x(ukryty));
    EXPECT_GT(x(ukryty), x(nadPolem) + 20);
}

TEST(LayoutGroupVisibility, ItemsAreShownAndHiddenByNameTabPagesByTheirTabs)
{
    QWidget form;
    auto *root = new LayoutGroup(QStringLiteral("lcgRoot"), LayoutGroup::Vertical, &form);
    auto *zakladki = new LayoutGroup(QStringLiteral("lcgZakladki"), LayoutGroup::Tabbed);
    auto *ogolne = new LayoutGroup(QStringLiteral("lcgOgolne"), LayoutGroup::Vertical);
    ogolne->addItem(new LayoutItem(QStringLiteral("lciKod"), QStringLiteral("Kod"), new QLineEdit));
    auto *opis = new LayoutGroup(QStringLiteral("lcgOpis"), LayoutGroup::Vertical);
    zakladki->addItem(ogolne);
    zakladki->addItem(opis);
    root->addItem(zakladki);

    struct Case
    {
        const char *name;
        bool visible;
    };
    const Case cases[] = {{"lciKod", false}, {"lciKod", true}, {"lcgOpis", false}, {"lcgOpis", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.visible ? " shown" : " hidden"));
        EXPECT_TRUE(LayoutGroup::setItemVisible(&form, QLatin1String(c.name), c.visible));
        EXPECT_EQ(LayoutGroup::isItemVisible(&form, QLatin1String(c.name)), c.visible);
    }
    // A hidden page keeps its widget; only its tab goes.
    LayoutGroup::setItemVisible(&form, QStringLiteral("lcgOpis"), false);
    EXPECT_FALSE(zakladki->tabs()->isTabVisible(1));
    EXPECT_TRUE(zakladki->tabs()->isTabVisible(0));
    EXPECT_EQ(zakladki->tabs()->count(), 2);
    // A hidden group hides what it holds.
    LayoutGroup::setItemVisible(&form, QStringLiteral("lcgZakladki"), false);
    EXPECT_FALSE(LayoutGroup::isItemVisible(&form, QStringLiteral("lciKod")));

    EXPECT_FALSE(LayoutGroup::setItemVisible(&form, QStringLiteral("lciBrak"), true));
    EXPECT_FALSE(LayoutGroup::isItemVisible(&form, QStringLiteral("lciBrak")));
}

TEST(LayoutItemCaption, ACaptionOnTopStandsAboveItsControl)
{
    auto *edytor = new QLineEdit;
    LayoutItem item(QStringLiteral("lciUwagi"), QStringLiteral("Uwagi"), edytor);
    EXPECT_FALSE(item.captionOnTop());
    item.setCaptionOnTop(true);
    EXPECT_TRUE(item.captionOnTop());
    item.resize(200, 80);
    item.show();
    const QLabel *podpis = item.findChild<QLabel *>();
    ASSERT_NE(podpis, nullptr);
    EXPECT_LE(podpis->geometry().bottom(), edytor->geometry().top());
    EXPECT_EQ(podpis->geometry().left(), edytor->geometry().left()) << "at the left edge";
    item.setCaptionOnTop(false);
    item.layout()->activate();
    EXPECT_LE(podpis->geometry().right(), edytor->geometry().left()) << "back beside the control";
}

}   // namespace

namespace {

// An item moved inside a group takes its place in the order and in the layout; a tabbed group, a
// widget of another group or a position outside the items is refused.
TEST(LayoutGroupOrder, AnItemMovesToItsNewPosition)
{
    LayoutGroup grupa(QStringLiteral("lcgCeny"), LayoutGroup::Vertical);
    auto *netto = new LayoutGroup(QStringLiteral("lcgNetto"), LayoutGroup::Vertical);
    auto *brutto = new LayoutGroup(QStringLiteral("lcgBrutto"), LayoutGroup::Vertical);
    auto *vat = new LayoutItem(QStringLiteral("lciVat"), QStringLiteral("VAT"), new QLineEdit);
    for (QWidget *w : {static_cast<QWidget *>(netto), static_cast<QWidget *>(brutto), static_cast<QWidget *>(vat)})
        grupa.addItem(w);
    ASSERT_TRUE(grupa.moveItem(brutto, 0));
    EXPECT_EQ(grupa.item(0), brutto);
    EXPECT_EQ(grupa.item(1), netto);
    EXPECT_EQ(grupa.item(2), vat);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grupa.layout()->itemAt(i)->widget(), grupa.item(i)) << i;
    ASSERT_TRUE(grupa.moveItem(brutto, 2));
    EXPECT_EQ(grupa.item(2), brutto);
    EXPECT_EQ(grupa.layout()->itemAt(2)->widget(), brutto);

    QLineEdit obcy;
    EXPECT_FALSE(grupa.moveItem(&obcy, 0));
    EXPECT_FALSE(grupa.moveItem(netto, 3));
    LayoutGroup zakladki(QStringLiteral("lcgZakladki"), LayoutGroup::Tabbed);
    auto *strona = new LayoutGroup(QStringLiteral("lcgStrona"), LayoutGroup::Vertical);
    zakladki.addItem(strona);
    EXPECT_FALSE(zakladki.moveItem(strona, 0));
}

}   // namespace

namespace {

// A collapsible group folds to its caption and shows its items again as they were; an item shown
// or hidden by name meanwhile takes that state on expanding and counts as shown while folded; a
// click on the caption toggles; a group that is not collapsible never folds.
TEST(LayoutGroupCollapse, AFoldedGroupKeepsTheStatesOfItsItems)
{
    QWidget form;
    auto *root = new LayoutGroup(QStringLiteral("lcgRoot"), LayoutGroup::Vertical, &form);
    auto *grupa = new LayoutGroup(QStringLiteral("lcgWaluta"), LayoutGroup::Vertical);
    grupa->setCaption(QStringLiteral("Waluta"));
    for (const char *n : {"lciA", "lciB", "lciC"})
        grupa->addItem(new LayoutItem(QLatin1String(n), QLatin1String(n), new QLineEdit));
    root->addItem(grupa);
    form.resize(300, 300);
    form.show();
    LayoutGroup::setItemVisible(&form, QStringLiteral("lciB"), false);

    grupa->setExpanded(false);   // not collapsible yet
    EXPECT_TRUE(grupa->isExpanded());
    grupa->setCollapsible(true);
    QList<bool> zmiany;
    QObject::connect(grupa, &LayoutGroup::expandedChanged, [&zmiany](bool e) { zmiany << e; });
    const int pelna = grupa->sizeHint().height();
    grupa->setExpanded(false);
    EXPECT_FALSE(grupa->findChild<QWidget *>(QStringLiteral("lciA"))->isVisible());
    EXPECT_LT(grupa->sizeHint().height(), pelna);
    EXPECT_TRUE(LayoutGroup::isItemVisible(&form, QStringLiteral("lciA")));
    EXPECT_FALSE(LayoutGroup::isItemVisible(&form, QStringLiteral("lciB")));
    LayoutGroup::setItemVisible(&form, QStringLiteral("lciB"), true);
    LayoutGroup::setItemVisible(&form, QStringLiteral("lciC"), false);
    EXPECT_FALSE(grupa->findChild<QWidget *>(QStringLiteral("lciB"))->isVisible());
    EXPECT_TRUE(LayoutGroup::isItemVisible(&form, QStringLiteral("lciB")));

    QMouseEvent klik(QEvent::MouseButtonPress, QPointF(20, 5), grupa->mapToGlobal(QPointF(20, 5)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grupa, &klik);
    EXPECT_TRUE(grupa->isExpanded());
    struct Stan
    {
        const char *nazwa;
        bool widoczny;
    };
    for (const Stan &s : {Stan{"lciA", true}, Stan{"lciB", true}, Stan{"lciC", false}})
        EXPECT_EQ(grupa->findChild<QWidget *>(QLatin1String(s.nazwa))->isVisible(), s.widoczny) << s.nazwa;
    EXPECT_EQ(zmiany, (QList<bool>{false, true}));
    grupa->setExpanded(false);
    grupa->setCollapsible(false);
    EXPECT_TRUE(grupa->isExpanded());
    EXPECT_TRUE(grupa->findChild<QWidget *>(QStringLiteral("lciA"))->isVisible());
}

}   // namespace
