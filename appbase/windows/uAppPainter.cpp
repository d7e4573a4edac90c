// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppPainter.h"

#include "uvynView.h"
#include "vynStringList.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>

namespace {

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x0000FF is
// pure red. Higher bits are ignored.
QColor kolor(int zapisany)
{
    return QColor(zapisany & 0xFF, (zapisany >> 8) & 0xFF, (zapisany >> 16) & 0xFF);
}

// A box outlined grey and filled with the given colour.
void ramka(QPainter *p, const QRect &r, const QColor &wypelnienie)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The outline is what remains of the grey once the inside, one pixel smaller on each side, is
    // painted over. A box up to two pixels high has no inside and stays all grey.
    p->fillRect(r, kolor(TAppPainter::kSzary));
    p->fillRect(r.adjusted(1, 1, -1, -1), wypelnienie);
}

}   // namespace

// Draws one menu item, both for PopupMenuItemAdvDraw and for TAppMenuStyle. The painter's state is
// saved and must be restored on each way out.
void TAppPainter::RysujPozycje(QPainter *canvas, const QRect &rect, const QString &tytul, bool dostepna,
                               bool zaznaczona, bool separator)
{
    if (!canvas)
        return;
    const QColor tlo = kolor(kTlo);
    canvas->save();
    canvas->fillRect(rect, tlo);
    if (separator || tytul == u"-") {
        ramka(canvas, QRect(rect.left(), rect.top() + 3, rect.width(), rect.height() - 7), tlo);
        canvas->restore();
        return;
    }
    QColor tekst = kolor(kTekst);
    // Being disabled goes before being selected: such an item stays grey and gets no highlight.
    if (!dostepna) {
        tekst = kolor(kSzary);
    } else if (zaznaczona) {
        ramka(canvas, rect, kolor(kTloZaznaczenia));
        tekst = kolor(kTekstZaznaczenia);
    }
    canvas->setPen(tekst);
    canvas->drawText(QRect(rect.left() + 5, rect.top() + 3, qMax(0, rect.width() - 5), qMax(0, rect.height() - 3)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, tytul);
    canvas->restore();
}

void TAppPainter::PopupMenuItemAdvDraw(QObject *sender, QPainter *canvas, const QRect &rect, QStyle::State stan)
{
    const auto *pozycja = qobject_cast<QAction *>(sender);
    if (!pozycja)
        return;
    RysujPozycje(canvas, rect, pozycja->text(), pozycja->isEnabled(), stan.testFlag(QStyle::State_Selected),
                 pozycja->isSeparator());
}

// Fills the menu from the view's rows. -1 means no menu, no view, no rows or a failed read; 0
// means the menu was built. A single row is not shown but answered at once by its number, unless
// `zawszeBuduj` is set.
int TAppPainter::FillPopupMenu(QMenu *menu, TvynView *widok, const QString &pole, const QString &kolejnosc,
                               const TvynConditions *warunki, bool zawszeBuduj)
{
    // Cleared before the other checks, so entries of an earlier call do not survive a failed one.
    if (menu)
        menu->clear();
    if (!menu || !widok)
        return -1;
    const QString gdzie = warunki ? widok->MakeWhere(warunki, QString()) : QString();
    vyn::data::StringList wiersze;
    const int liczba = widok->SelectListWhereOrder(&wiersze, pole, gdzie, kolejnosc, true, true, false);
    if (liczba <= 0)
        return -1;
    if (liczba == 1 && !zawszeBuduj)
        return wiersze.object(0);
    for (const vyn::data::StringItem &wiersz : wiersze) {
        QAction *pozycja = menu->addAction(wiersz.text);
        // The row's number travels with the action, so whoever handles the choice can read it from
        // data().
        pozycja->setData(wiersz.object);
    }
    return 0;
}

QStyle *TAppPainter::StylMenu()
{
    // One style serves all the menus, because QWidget::setStyle does not take ownership. The
    // application object owns it, and the QPointer turns null once it is destroyed.
    static QPointer<TAppMenuStyle> styl;
    if (!styl) {
        styl = new TAppMenuStyle();
        styl->setParent(qApp);
    }
    return styl;
}

QMenu *TAppPainter::NoweMenu(QWidget *wlasciciel, const QString &nazwa)
{
    auto *menu = new QMenu(wlasciciel);
    menu->setObjectName(nazwa);
    menu->setStyle(StylMenu());
    return menu;
}

TAppMenuStyle::TAppMenuStyle() = default;

void TAppMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    const auto *pozycja = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // Everything but a menu item with a matching option goes to the base style.
    if (element != CE_MenuItem || !pozycja) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The shortcut after the tab, the check mark and the icon are not drawn.
    TAppPainter::RysujPozycje(painter, pozycja->rect, pozycja->text.section(u'\t', 0, 0),
                              pozycja->state.testFlag(State_Enabled), pozycja->state.testFlag(State_Selected),
                              pozycja->menuItemType == QStyleOptionMenuItem::Separator);
}

QSize TAppMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                      const QWidget *widget) const
{
    QSize wynik = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto *pozycja = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // Separators get at least 9 pixels, which RysujPozycje needs for its margins of 7 and a line
    // of 2. Other items keep the base style's size.
    if (type == CT_MenuItem && pozycja && pozycja->menuItemType == QStyleOptionMenuItem::Separator)
        wynik.setHeight(qMax(wynik.height(), 9));
    return wynik;
}
