// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input by the keyboard, as a user types it (the editor's focus handling and key handling run), and
// the tab of a form shown by its caption; beside Dzien.h's value setting.

#include "EditorTypes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace dzien {

// Gives the line editor of that object name the focus and types the text into it (ASCII only).
inline void wpisz(QWidget *formularz, const QString &nazwa, const QString &tekst)
{
    auto *e = formularz ? formularz->findChild<vyn::widgets::EditorWidget *>(nazwa) : nullptr;
    auto *l = e ? qobject_cast<QLineEdit *>(e->inputWidget()) : nullptr;
    ASSERT_NE(l, nullptr) << "no line editor " << nazwa.toStdString();
    formularz->activateWindow();
    l->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(l, tekst);
}

// Shows the tab of that caption of the form's tabbed groups.
inline void zakladka(QWidget *formularz, const QString &podpis)
{
    for (QTabWidget *t : formularz->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == podpis) {
                t->setCurrentIndex(i);
                QApplication::processEvents();
                return;
            }
    ADD_FAILURE() << "no tab " << podpis.toStdString();
}

}   // namespace dzien
