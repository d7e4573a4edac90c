// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrElementy.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vyn::okno {

namespace {

void pogrub(QWidget *w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

}   // namespace

void UstawCzcionke(QWidget *okno)
{
    QFont f = okno->font();
    f.setPixelSize(11);
    okno->setFont(f);
}

QFrame *Pasek(QWidget *parent, const QString &nazwa, const QRect &miejsce)
{
    auto *p = new QFrame(parent);
    p->setObjectName(nazwa);
    p->setGeometry(miejsce);
    return p;
}

QLabel *Tytul(QWidget *parent, const QString &tekst)
{
    auto *l = new QLabel(tekst, parent);
    l->setObjectName(QStringLiteral("stxTytul"));
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pogrub(l);
    return l;
}

QPushButton *Przycisk(QWidget *parent, const QString &nazwa, const QString &tekst, int x)
{
    auto *b = new QPushButton(tekst, parent);
    b->setObjectName(nazwa);
    b->setGeometry(x, 5, 100, 30);
    pogrub(b);
    return b;
}

}   // namespace vyn::okno
