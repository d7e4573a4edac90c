// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPrzyciski.h"

#include <QBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace vyn::views {

TUkladPrzyciskow::TUkladPrzyciskow(QWidget *panel, int wysokosc) : QHBoxLayout(panel), m_wysokosc(wysokosc)
{
    QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Preferred);
    zasady.setHeightForWidth(true);
    panel->setSizePolicy(zasady);
}

TUkladPrzyciskow::~TUkladPrzyciskow() = default;

int TUkladPrzyciskow::linie(const QRect &r, bool uloz) const
{
    const QMargins m = contentsMargins();
    const QRect obszar = r.marginsRemoved(m);
    const int odstep = spacing();
    int x = obszar.x(), y = obszar.y(), wysokoscLinii = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *element = itemAt(i);
        if (element->isEmpty() || element->spacerItem())
            continue;
        const QSize s = element->sizeHint();
        if (x > obszar.x() && x + s.width() > obszar.right() + 1) {
            x = obszar.x();
            y += wysokoscLinii + odstep;
            wysokoscLinii = 0;
        }
        if (uloz)
            element->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + odstep;
        wysokoscLinii = std::max(wysokoscLinii, s.height());
    }
    return y + wysokoscLinii - r.y() + m.bottom();
}

int TUkladPrzyciskow::heightForWidth(int szerokosc) const
{
    if (QHBoxLayout::sizeHint().width() <= szerokosc)
        return m_wysokosc;
    return std::max(m_wysokosc, linie(QRect(0, 0, szerokosc, 0), false));
}

QSize TUkladPrzyciskow::minimumSize() const
{
    // The widest button alone: the row never widens its frame.
    int szerokosc = 0;
    for (int i = 0; i < count(); ++i)
        if (!itemAt(i)->isEmpty())
            szerokosc = std::max(szerokosc, itemAt(i)->sizeHint().width());
    const QMargins m = contentsMargins();
    return {szerokosc + m.left() + m.right(), m_wysokosc};
}

QSize TUkladPrzyciskow::sizeHint() const
{
    return {QHBoxLayout::sizeHint().width(), m_wysokosc};
}

void TUkladPrzyciskow::setGeometry(const QRect &r)
{
    if (QHBoxLayout::sizeHint().width() <= r.width()) {
        QHBoxLayout::setGeometry(r);
        return;
    }
    QLayout::setGeometry(r);
    linie(r, true);
}

QToolButton *przycisk(QWidget *panel, QBoxLayout *uklad, const Przycisk &p)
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

}   // namespace vyn::views
