// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPbnLst: the absence reasons (POWODY_NIEOBECNOSCI, MI_PBN), code and description, the count in
// the footer, no detail panel and no dependent frames. It opens only in a window of its own, most
// often to choose a reason.

#include "uxfmLista.h"

class TfmPbnLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPbnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPbnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPbnLst() override;

    void BeforeShow() override;
    void RamkiZalezne() override;

private:
    void zbuduj();
};
