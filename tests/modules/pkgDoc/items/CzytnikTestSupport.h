// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the reader operations share: the serial-number dialog (DI_NSR) as a stand-in
// answering a script of numbers and then closed, and the beeps counted.

#include "AppIFZastepca.h"
#include "Beep.h"
#include "Identifiers.h"
#include "uAppInterface.h"

#include <QStringList>

namespace dpz_test {

struct TDialogNsr
{
    QStringList numery;
    int otwarcia = 0;
    TAppMapa params;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> wpis{
        AppIF->Dialogs, IDX("DI_NSR"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
            ++otwarcia;
            params = *p;
            EXPECT_EQ(w->count(QStringLiteral("NUMER_SERYJNY")), 0U);
            if (numery.isEmpty())
                return 0;
            (*w)[QStringLiteral("NUMER_SERYJNY")] = numery.takeFirst();
            return 1;
        }};
};

class TSygnaly
{
public:
    TSygnaly() : m_poprzednia(vyn::rtl::setBeepFunction([this] { ++liczba; })) {}
    ~TSygnaly() { vyn::rtl::setBeepFunction(m_poprzednia); }
    TSygnaly(const TSygnaly &) = delete;
    TSygnaly &operator=(const TSygnaly &) = delete;

    int liczba = 0;

private:
    vyn::rtl::BeepFunction m_poprzednia;
};

}   // namespace dpz_test
