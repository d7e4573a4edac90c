// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSrwFilterTree: the tree left of the service order list. Its registers, by number, are the
// contract with that list: 1 "WSZYSTKO", 2 the order kinds and 3 the object kinds (fixed values),
// 4 the object groups, 5 the object types and 6 the production lines. It filters nothing itself:
// the order list reads its focused node at every refresh, and a double click asks that list to
// refresh.

#include "uxfmTreeListaBazowa.h"

#include <QPointer>

class TfmSrwFilterTree : public TxfmTreeListaBazowa
{
    Q_OBJECT

public:
    enum TEwidencja { ewWszystko = 1, ewTypy = 2, ewRodzaje = 3, ewGrupy = 4, ewTypyObiektow = 5, ewLinie = 6 };

    // The six registers. params must outlive the frame (the base reads them again).
    TfmSrwFilterTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    // The frame-creating action's tree: no registers.
    TfmSrwFilterTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSrwFilterTree() override;

    // Refreshes the order list with 0; nothing without one.
    void treeMainDblClick();

    // The list the tree filters, set by that list.
    QPointer<TvynFrame> Lista;

private:
    void ulozFormularz();
};
