// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmUztLst: the list of the system's users (MI_UZT) without production users and maker accounts
// (PRODUKCJA = 0, VYN = 0). Users are never deleted from it: the delete button is hidden, and with
// it every delete of the frame (also from the popup menu) is refused; NIEAKTYWNY marks a user
// inactive. Add, edit and clone go through LogUzt.

#include "uxfmLista.h"

class TfmUztLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmUztLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmUztLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmUztLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
