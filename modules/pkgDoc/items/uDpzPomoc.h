// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two item forms share: integers read from record texts and the captions of their layout.

#include <QLabel>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace dpz {

// The exchange rate of a document in a foreign currency as the receipt forms show it:
// "1 EUR = 4,2135 PLN  ( z dn. 2026-02-27 )", the base currency's code after the rate.
inline QString TekstKursu(const QString &waluta, const QString &kurs, const QString &zDnia, const QString &bazowa)
{
    return QStringLiteral("1 ") + waluta + QStringLiteral(" = ") + kurs + u' ' + bazowa + QStringLiteral("  ( z dn. ")
        + zDnia + QStringLiteral(" )");
}

// Controls a form binds or computes with but never shows: on its panel, hidden.
inline void Ukryj(QWidget *panel, std::initializer_list<QWidget *> kontrolki)
{
    for (QWidget *k : kontrolki) {
        k->setParent(panel);
        k->setVisible(false);
    }
}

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
