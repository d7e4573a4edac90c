// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the two tree frames share (private to this library): the speed buttons of the button
// panel (uvynPrzyciski.h), the focused node drawn red with white text, and the service-user check.

#include "TreeList.h"
#include "uvynPrzyciski.h"

#include <QBoxLayout>
#include <QColor>
#include <QToolButton>
#include <memory>

class TvynRefreshData;
namespace vyn::fb {
class FbQuery;
class FbTransaction;
}   // namespace vyn::fb

namespace vyn::views::tree {

using vyn::views::Przycisk;
using vyn::views::przycisk;

// The frame's client panel (named) filling the frame; its column layout without margins or spacing.
QVBoxLayout *panelRamki(QWidget *ramka, QWidget *&panel, const QString &nazwa);

// The button panel "paButtons" (44 high) of a frame: its row layout, the record commands' buttons
// "Dodaj", "Edytuj", "Klonuj", "Usuń" and the bevel after them.
struct PanelPrzyciskow
{
    QWidget *panel;
    QHBoxLayout *uklad;
    QToolButton *dodaj;
    QToolButton *edytuj;
    QToolButton *klonuj;
    QToolButton *usun;
    QWidget *bevel;
};
PanelPrzyciskow panelPrzyciskow(QWidget *rodzic);

// The frame option "_@TOUCH_BUTTONS" "1": the button panel for a finger, its buttons (the panel's
// own and those a list adds to it) at least kWysokoscDotykowa high with a larger caption, the panel
// grown to hold them. Applied once the frame's buttons are all made.
inline constexpr int kWysokoscDotykowa = 48;
void przyciskiDotykowe(QWidget *panel);
// The same for a column of small square buttons beside a list: each a finger's square, the column
// grown to hold them.
void przyciskiDotykoweBoczne(QWidget *panel);

// A frame's list query on the main connection, read in a read-only transaction of its own (a commit
// of the writing transaction never closes it); without a connection, a query of its own.
void zapytanieListy(std::unique_ptr<vyn::fb::FbTransaction> &transakcja, std::unique_ptr<vyn::fb::FbQuery> &zapytanie,
                    const QString &sql = QString());
// The refresh component "rdMain" of a list over its query: the main back-end, sorting and filters on.
std::unique_ptr<TvynRefreshData> odswiezanieListy(vyn::fb::FbQuery *zapytanie);

// Buttons without captions: 36 pixels wide with a drop-down part, 26 without; the panel 26 high.
// A button without an image keeps its caption: without both it would show nothing.
inline void ukryjPodpisy(QWidget *panel)
{
    for (QToolButton *b : panel->findChildren<QToolButton *>()) {
        b->setMinimumHeight(0);
        if (b->icon().isNull())
            continue;
        b->setText(QString());
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setFixedWidth(b->menu() ? 36 : 26);
    }
    panel->setFixedHeight(26);
}

// The focused node: red background, white text.
inline void wyroznienie(bool focused, vyn::widgets::TreeCellStyle &styl)
{
    if (focused) {
        styl.background = QColor(Qt::red);
        styl.foreground = QColor(Qt::white);
    }
}

// The logged-in user is a service user ("VYN" = 1 in the user's record).
bool uzytkownikSerwisowy();

}   // namespace vyn::views::tree
