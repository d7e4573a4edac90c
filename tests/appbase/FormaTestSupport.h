// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An entity's edit form opened through the edit opener a plug-in registered, driven while it is shown
// modally: the steps act on the form, then it is saved (when asked) and, if still open (a refused
// save), cancelled. The opener's result is returned.

#include "ModalDriver.h"
#include "uAppInterface.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

template <class F>
int OtworzFormularz(int identyfikator, const QString &id, const std::function<void(F &)> &kroki, bool zapisz = false)
{
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        auto *f = qobject_cast<F *>(okno);
        ASSERT_NE(f, nullptr);
        kroki(*f);
        if (zapisz)
            f->btZatwierdz->click();
        if (f->isVisible())
            f->btAnuluj->setFocus(), f->btAnuluj->click();
    });
    const int wynik = AppIF->Edits.Val(identyfikator)(identyfikator, id != u"0", id, nullptr, nullptr, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}
