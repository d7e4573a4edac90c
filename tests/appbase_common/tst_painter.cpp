// SPDX-License-Identifier: GPL-3.0-or-later
// The popup-menu look: colours and boxes of items painted by hand and through the menu style.
#include "uAppPainter.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <gtest/gtest.h>

namespace {

// Paints popup-menu items into small in-memory images and reads single pixels back, so the look is
// checked by exact colour. The first test calls the item painter directly, with a fresh white
// canvas for each case, so nothing carries over from one case to the next. The second lets a real
// menu draw itself through the menu style, then probes a grab of it at the places its own layout
// reports. The colours declared here are the expected values for both.
const QColor kBackground(198, 208, 232);
const QColor kSelected(227, 234, 242);
const QColor kGrey(128, 128, 128);
const QColor kNavy(0, 0, 128);

class Canvas
{
public:
    // White is none of the expected item colours, so a pixel that was never painted can be told
    // from a painted background.
    Canvas() : image(120, 24, QImage::Format_RGB32) { image.fill(Qt::white); }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    // Whether any pixel of the caption area has the colour.
    bool textIn(const QColor &colour) const
    {
        // The margins keep the grey frame of a selected item out of the search: on 120 by 24 it
        // covers x 5 to 118 and y 3 to 22. The match is exact, so a blended edge pixel of a letter
        // does not count.
        for (int y = 3; y < image.height() - 1; ++y)
            for (int x = 5; x < image.width() - 1; ++x)
                if (at(x, y) == colour)
                    return true;
        return false;
    }
    QImage image;
    const QRect rect{0, 0, 120, 24};
};

TEST(TAppPainter, ItemsPaintedByHand)
{
    QAction plain(QStringLiteral("Otwórz")), separator(QStringLiteral("-")), disabled(QStringLiteral("Usuń"));
    disabled.setEnabled(false);

    Canvas normal;
    {
        // The painter has its own block so that it is destroyed, and painting has ended, before
        // the pixels are read.
        QPainter p(&normal.image);
        TAppPainter::PopupMenuItemAdvDraw(&plain, &p, normal.rect, QStyle::State_None);
    }
    EXPECT_EQ(normal.at(0, 0), kBackground);
    EXPECT_TRUE(normal.textIn(Qt::black));

    Canvas selected;
    {
        QPainter p(&selected.image);
        TAppPainter::PopupMenuItemAdvDraw(&plain, &p, selected.rect, QStyle::State_Selected);
    }
    EXPECT_EQ(selected.at(0, 0), kGrey);   // the frame
    EXPECT_EQ(selected.at(119, 23), kGrey);
    EXPECT_EQ(selected.at(2, 2), kSelected);
    EXPECT_TRUE(selected.textIn(kNavy));

    Canvas line;
    {
        QPainter p(&line.image);
        // Drawn as selected on purpose: the separator must keep the plain background.
        TAppPainter::PopupMenuItemAdvDraw(&separator, &p, line.rect, QStyle::State_Selected);
    }
    EXPECT_EQ(line.at(60, 2), kBackground);
    EXPECT_EQ(line.at(60, 3), kGrey);   // 3 below the top
    EXPECT_EQ(line.at(60, 4), kBackground);
    EXPECT_EQ(line.at(60, 19), kGrey);   // 4 above the bottom
    EXPECT_EQ(line.at(60, 20), kBackground);
    EXPECT_EQ(line.at(0, 10), kGrey);
    EXPECT_EQ(line.at(119, 10), kGrey);

    Canvas greyed;
    {
        QPainter p(&greyed.image);
        TAppPainter::PopupMenuItemAdvDraw(&disabled, &p, greyed.rect, QStyle::State_Selected);
    }
    EXPECT_EQ(greyed.at(0, 0), kBackground);   // no selection box
    EXPECT_TRUE(greyed.textIn(kGrey));
    EXPECT_FALSE(greyed.textIn(kNavy));

    Canvas untouched;
    {
        QPainter p(&untouched.image);
        // A plain QObject is no menu action, so the canvas must stay white.
        QObject notAnItem;
        TAppPainter::PopupMenuItemAdvDraw(&notAnItem, &p, untouched.rect, QStyle::State_None);
    }
    EXPECT_EQ(untouched.at(0, 0), QColor(Qt::white));
}

TEST(TAppPainter, MenuStylePaintsItemsInTheSameLook)
{
    QMenu menu;
    menu.setStyle(TAppPainter::StylMenu());
    menu.addAction(QStringLiteral("Pierwsza"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Druga"));
    // The active item is the one drawn as selected; the others keep the background.
    menu.setActiveAction(menu.actions().at(0));
    menu.resize(menu.sizeHint());
    const QImage shot = menu.grab().toImage();

    const QRect first = menu.actionGeometry(menu.actions().at(0));
    const QRect second = menu.actionGeometry(menu.actions().at(2));
    EXPECT_EQ(shot.pixelColor(first.center().x(), first.top() + 1), kSelected);
    EXPECT_EQ(shot.pixelColor(second.left() + 1, second.top() + 1), kBackground);
    const QRect line = menu.actionGeometry(menu.actions().at(1));
    // By the offsets of the hand-painted separator, its lines lie at 3 and at height - 5. A height
    // of 9 puts them at 3 and 4; at 8 they would fall on the same row.
    ASSERT_GE(line.height(), 9);
    EXPECT_EQ(shot.pixelColor(line.center().x(), line.top() + 3), kGrey);
}

}   // namespace
