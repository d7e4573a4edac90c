// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOspLst: the items of a packaging scheme (V_OPAKOWANIA_SCHEMATY_POZYCJE, MI_OSP) in their order;
// the buttons after delete move the focused item one place up or down (LogOsp's ZmienLp).

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmOspLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmOspLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOspLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void sbUpClick();
    void sbDownClick();

    QToolButton *sbUp = nullptr;
    QToolButton *sbDown = nullptr;

private:
    void zbuduj();
};
