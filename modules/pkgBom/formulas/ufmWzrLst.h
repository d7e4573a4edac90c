// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmWzrLst: the formula library (WZORY, MI_WZR), several rows selectable; "Zmienne" opens the
// configuration's editor of the recipe variables the formulas use.

#include "uxfmLista.h"

class QToolButton;

class TfmWzrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmWzrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWzrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    // The variables' editor on the configuration's one row; the list is not refreshed after it.
    void sbKonfiguracjaZmiennychClick();

    QToolButton *sbKonfiguracjaZmiennych = nullptr;

private:
    void zbuduj();
};
