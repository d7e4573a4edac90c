// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewLst: the documents of one contractor (V_DOKUMENTY_EWIDENCJA, MI_DEW), a dependent list on
// FK_KNT in the contractors list's tab: never system documents nor those of the unspecified
// contractor, only the document groups the user holds rights for (none: no documents), newest first.
// "Drukuj" hands the current document to the document logic's print.

#include "uxfmListaZalezna.h"

class TfmDewLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDewLst() override;

    void AfterCreate() override;
    void sbDrukujClick();

private:
    void zbuduj();
};
