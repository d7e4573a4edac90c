// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGlbZlcLst: every attachment of the system (MI_GLBZLC over V_ZALACZNIKI with the attachment
// logic), the newest version of each, identifiers below 7000 but not those of recommended actions
// (MI_DZC), with the visibility rules of the record lists. A double click opens the file with its
// program, "Zapisz" saves it to a chosen file.

#include "uxfmLista.h"

class TfmGlbZlcLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmGlbZlcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGlbZlcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmGlbZlcLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;

    void sbSaveClick();
    void sbWszystkieZlcClick();
    void Dwuklik();

    QToolButton *sbSave = nullptr;
    QToolButton *sbWszystkieZlc = nullptr;

private:
    void zbuduj();
    void operacja(int numer);
};
