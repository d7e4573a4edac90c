// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmWbfLst: the verification buffer of one login and document (MI_WBF over V_WERYFIKACJA_BUFOR),
// the products scanned so far. Adding runs the scanning loop of LogWbf; rows can be deleted, not
// edited or cloned.

#include "uxfmListaZalezna.h"

class TfmWbfLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmWbfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWbfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // Only the buffer of the parameters' FK_DEW and FK_LGW (0 when missing or not a number).
    void AfterCreate() override;
    void BeforeShow() override;
    // FK_LGW and FK_DEW of the frame's parameters go to the logic's Dodaj: the scanning loop.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};
