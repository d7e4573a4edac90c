// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the two tree frames share (private to this library): the speed buttons of the button
// panel, the focused node drawn red with white text, and the service-user check.

#include "TreeList.h"

#include <QBoxLayout>
#include <QColor>
#include <QToolButton>

namespace vyn::views::tree {

struct Przycisk
{
    const char *nazwa;
    const char *tytul;     // UTF-8
    const char *podpowiedz;
    bool widoczny;
};

// A speed button of the panel, named and captioned, added to the layout.
inline QToolButton *przycisk(QWidget *panel, QBoxLayout *uklad, const Przycisk &p)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(p.nazwa));
    b->setText(QString::fromUtf8(p.tytul));
    b->setToolTip(QString::fromUtf8(p.podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setMinimumHeight(36);
    b->setVisible(p.widoczny);
    uklad->addWidget(b);
    return b;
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

} // namespace vyn::views::tree
