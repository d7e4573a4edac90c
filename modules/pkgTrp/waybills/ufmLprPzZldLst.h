// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLprPzZldLst (MI_LPRPZZLD): how far each load-list line of a waybill is loaded
// (V_LPRPZ_STATUS_ZALADUNKU), titled " · POSTĘP ZAŁADUNKU · ", the waybill list's tab "Postęp
// załadunku". A row's key is the load-list line's: deleting a row deletes the line through the
// load-list logic (MI_LPRSP) under its rules. "Karta" shows the card of the line's production item.

#include "uxfmListaZalezna.h"

class TfmLprPzZldLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmLprPzZldLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmLprPzZldLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmLprPzZldLst() override;

    // The load-list logic's deletion of line id, whatever the frame's own logic.
    int UsunRekord(int id, TAppMapa *params) override;
    // The product card of the current row's production item; nothing without one.
    void sbKartaProduktuClick();

    QToolButton *sbKartaProduktu = nullptr;

private:
    void zbuduj();
};
