// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions of a window's buttons as a user reads them: cut by the room its button gives it (Qt
// clips a tool button's or push button's text, it does not elide it), and the buttons shown.

#include <QAbstractButton>
#include <QList>
#include <QToolButton>
#include <QWidget>

namespace program {

inline bool przyciety(const QAbstractButton &b)
{
    const auto *t = qobject_cast<const QToolButton *>(&b);
    if (t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return false;   // its caption is a hint only
    const int tekst = b.fontMetrics().horizontalAdvance(b.text().remove(u'&'));
    const int miejsce = b.width() - 6;   // the style's frame and margins
    if (t && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !t->icon().isNull())
        return tekst > miejsce - t->iconSize().width() - 4;
    return tekst > miejsce;
}

// The buttons with a caption a user sees in the widget's own window.
inline QList<QAbstractButton *> widocznePrzyciski(const QWidget &okno)
{
    QList<QAbstractButton *> wynik;
    for (QAbstractButton *b : okno.findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().trimmed().isEmpty() && b->window() == okno.window())
            wynik << b;
    return wynik;
}

}   // namespace program
