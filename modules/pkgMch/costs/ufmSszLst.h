// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSszLst: the cost rows of service orders (V_SERWIS_SZCZEGOLY, MI_SSZ) under an order or an
// object, planned ones or, with AKCJA_WYKONAJ "1", real ones; the footer sums the amounts shown. The
// order's execution date and type show only where the list stands under an object's rows
// ("_@MASTER_MI" the number of MI_MSZ): the real-costs tab of the order list and the object lists.
// Rows are selected several at a time and deleted together.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisSszLst;

class TfmSszLst : public TfmMchListaZalezna
{
    Q_OBJECT
public:
    TfmSszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void BeforeShow() override;
    // A cost added in the execution mode is a real one.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    // Several selected rows go together through the logic's multi-delete (which refuses automatic
    // costs); one row as the base list deletes it.
    int UsunRekord(int id, TAppMapa *params) override;

private:
    void zbuduj();
    bool wykonanie() const;
};
