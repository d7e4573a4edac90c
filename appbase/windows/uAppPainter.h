// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppPainter: the program's look of popup-menu items and menus filled from a view.
//
// Menus take the look from the style (CE_MenuItem is painted here, the rest by the application's
// style):   menu->setStyle(TAppPainter::StylMenu());   or a new one: TAppPainter::NoweMenu(owner, "pmX")
// or, for an item painted by hand:  TAppPainter::PopupMenuItemAdvDraw(action, &painter, rect, state);
//
// A menu of the distinct values of a view field, each item carrying its record's key (data()):
//     int wynik = TAppPainter::FillPopupMenu(&menu, view, "NAZWA", "NAZWA", nullptr, false);
//     // 0 built; -1 nothing found; otherwise the key of the only record (no item added)

#include "pkgAppBase_export.h"
#include "uvynSql.h"

#include <QProxyStyle>
#include <QString>

class QMenu;
class QPainter;
class QRect;
class QWidget;
class TvynView;

class PKGAPPBASE_EXPORT TAppPainter
{
public:
    TAppPainter() = delete;

    // Colours as stored (0x00BBGGRR).
    static constexpr int kTlo = 15257798;
    static constexpr int kTloZaznaczenia = 15919843;
    static constexpr int kSzary = 8421504;
    static constexpr int kTekstZaznaczenia = 8388608;
    static constexpr int kTekst = 0;

    // Paints the menu item (a QAction) in rect; nothing when the sender is no menu item.
    static void PopupMenuItemAdvDraw(QObject *sender, QPainter *canvas, const QRect &rect, QStyle::State stan);
    // The painting itself: background, separator box or selection frame, and the caption at (5, 3).
    static void RysujPozycje(QPainter *canvas, const QRect &rect, const QString &tytul, bool dostepna, bool zaznaczona,
                             bool separator);

    // Empties the menu, then adds one item per distinct (field, key) row of the view.
    static int FillPopupMenu(QMenu *menu, TvynView *widok, const QString &pole, const QString &kolejnosc,
                             const TvynConditions *warunki, bool zawszeBuduj);

    // The style that paints menu items in this look; one per process, owned by the application.
    static QStyle *StylMenu();
    // A new popup menu of the owner, named, its items painted in this look.
    static QMenu *NoweMenu(QWidget *wlasciciel, const QString &nazwa);
};

class PKGAPPBASE_EXPORT TAppMenuStyle : public QProxyStyle
{
public:
    TAppMenuStyle();
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    // Separators are tall enough for their box (3 pixels above, 4 below).
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
};
