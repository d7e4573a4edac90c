// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order items' windows in tests: a button pressed by name, an editor's text read by name.

#include "EditorTypes.h"
#include "Editors.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

namespace ord_test {

inline bool nacisnij(QWidget *okno, const char *nazwa)
{
    auto *b = okno->findChild<QAbstractButton *>(QLatin1String(nazwa));
    if (!b)
        return false;
    b->click();
    return true;
}

inline QString tekst(QWidget *okno, const char *nazwa)
{
    if (auto *t = okno->findChild<vyn::widgets::TextEditBase *>(QLatin1String(nazwa)))
        return t->text();
    auto *e = okno->findChild<vyn::widgets::EditorWidget *>(QLatin1String(nazwa));
    return e ? e->value().toString() : QStringLiteral("<brak>");
}

}   // namespace ord_test
