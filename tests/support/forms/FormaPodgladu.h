// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is wrong with an edit form that should show its record only to be read ("_@PODGLAD"): not an
// edit form, not in its read mode, a save offered, a title without "PODGLĄD", an editor, command or
// action (a list's menu item, its shortcut) still enabled (the close button aside). Empty when the
// form is read-only as a user expects.

#include "uxfrEdycja.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>

namespace vyn::test {

inline bool edytorLubPolecenie(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

// The actions of the form's lists and editors a user could still trigger (a menu item or its
// shortcut): enabled and not hidden, by object name or text.
inline QStringList wlaczoneAkcje(const QWidget *forma)
{
    QStringList akcje;
    for (const QAction *a : forma->findChildren<QAction *>())
        if (a->isEnabled() && a->isVisible() && !a->isSeparator())
            akcje << (a->objectName().isEmpty() ? a->text() : a->objectName());
    return akcje;
}

inline QStringList uwagiPodgladu(QWidget *okno)
{
    auto *forma = qobject_cast<TxfrEdycja *>(okno);
    if (!forma)
        return {QStringLiteral("not an edit form: %1").arg(okno ? okno->metaObject()->className() : "none")};
    if (!forma->Podglad)
        return {QStringLiteral("not read-only")};
    QStringList uwagi;
    if (forma->btZatwierdz->isVisibleTo(forma))
        uwagi << QStringLiteral("save offered");
    if (!forma->stxTytul->text().contains(QStringLiteral("PODGLĄD")))
        uwagi << QStringLiteral("title without PODGLĄD [%1]").arg(forma->stxTytul->text());
    if (forma->btAnuluj->text() != QStringLiteral("Zamknij"))
        uwagi << QStringLiteral("close button [%1]").arg(forma->btAnuluj->text());
    for (QWidget *w : forma->findChildren<QWidget *>())
        if (w != forma->btAnuluj && edytorLubPolecenie(w) && w->isEnabled() && w->isVisibleTo(forma))
            uwagi << QStringLiteral("enabled %1").arg(w->objectName());
    for (const QString &a : wlaczoneAkcje(forma))
        uwagi << QStringLiteral("enabled action %1").arg(a);
    return uwagi;
}

}   // namespace vyn::test
