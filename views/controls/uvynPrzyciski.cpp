// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPrzyciski.h"

#include <QBoxLayout>
#include <QToolButton>

namespace vyn::views {

// Makes one panel button from its record; the panel is its parent and so also deletes it.
QToolButton *przycisk(QWidget *panel, QBoxLayout *uklad, const Przycisk &p)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(p.nazwa));
    b->setText(QString::fromUtf8(p.tytul));
    b->setToolTip(QString::fromUtf8(p.podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setMinimumHeight(36);
    // A hidden button still joins the layout, so showing it later needs no further placing.
    b->setVisible(p.widoczny);
    uklad->addWidget(b);
    return b;
}

}   // namespace vyn::views
