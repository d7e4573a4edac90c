// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two item forms share: integers read from record texts and the captions of their layout.

#include <QLabel>
#include <QString>

namespace dpz {

// The text as an integer; 0 when it is none.
inline int Calkowita(const QString &tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// A caption of the layout named as the component it stands for.
inline QLabel *Napis(const QString &nazwa, const QString &tekst)
{
    auto *l = new QLabel(tekst);
    l->setObjectName(nazwa);
    return l;
}

}   // namespace dpz
