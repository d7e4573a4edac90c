// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOscLst: the packaging schemes (OPAKOWANIA_SCHEMATY, MI_OSC) with two dependent tabs, the
// focused scheme's items ("Opakowania") and the products linked to it ("Produkty").

#include "uxfmLista.h"

class TfmOscLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmOscLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOscLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsOpakowania = nullptr;
    QWidget *tsProdukty = nullptr;

private:
    void zbuduj();
};
