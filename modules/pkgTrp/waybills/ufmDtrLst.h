// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDtrLst (MI_DTR): the documents tied to a waybill (V_DOKUMENTY_TRANSPORT), titled
// " · POWIĄZANE DOKUMENTY WYDANIA · ", the waybill list's tab "Dokumenty wydania". A row's key is
// the document's; "Drukuj" prints it through the document logic.

#include "uxfmListaZalezna.h"

class TfmDtrLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDtrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDtrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDtrLst() override;

    // The current document printed by the document logic; nothing without one.
    void sbDrukujClick();

private:
    void zbuduj();
};
