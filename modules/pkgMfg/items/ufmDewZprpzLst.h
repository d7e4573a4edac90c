// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewZprpzLst (MI_DEWZPRPZ): the documents of one production order item (V_DEW_ZPRPZ_PRODUKCJA,
// the item's issues and receipts), the item list's tab "Dokumenty", titled " DOKUMENTY". No add,
// clone or delete; "Drukuj" prints the focused document through the document logic.

#include "uxfmListaZalezna.h"

class TfmDewZprpzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDewZprpzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewZprpzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDewZprpzLst() override;

    // The focused document printed through the print dialog, only printouts offered; nothing without one.
    void sbDrukujClick();

private:
    void zbuduj();
};
