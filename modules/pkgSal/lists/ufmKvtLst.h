// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKvtLst: the documents posted into the VAT registers (MI_KVT over V_KSIEGOWANIE_VAT),
// " · REJESTRY VAT · ", sorted by register and position. Rows change only by posting (add) and
// deleting: edit and clone are hidden. "Drukuj" prints the registers (only with a current row),
// "Eksportuj" exports them (always); neither refreshes the list.

#include "uxfmLista.h"

class QToolButton;

class TfmKvtLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKvtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKvtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

    void sbDrukujClick();
    void sbEksportujClick();

    QToolButton *sbEksportuj = nullptr;

private:
    void zbuduj();
};
