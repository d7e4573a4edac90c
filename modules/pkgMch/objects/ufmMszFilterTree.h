// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszFilterTree: the tree left of the object list. Its registers are "WSZYSTKO", the production
// lines, the object groups, the object types and the object kinds (fixed values, "budynek" left out
// with UKRYJ_BUDYNKI = "1"). It filters nothing itself: the object list reads its focused node at
// every refresh, and a double click asks that list to refresh. Shown again (its list's tab made
// current again, or the list shown again) it reloads its registers, so that groups, types and
// lines added meanwhile appear; the focused node stays. A window brought to the front from behind
// another is not shown again and keeps its registers.

#include "uxfmTreeListaBazowa.h"

#include <QPointer>

class TfmMszFilterTree : public TxfmTreeListaBazowa
{
    Q_OBJECT

public:
    // The registers of the filter. params must outlive the frame (the base reads them again).
    TfmMszFilterTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    // The frame-creating action's tree: no registers.
    TfmMszFilterTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMszFilterTree() override;

    // Refreshes the owning list; nothing without one.
    void treeMainDblClick();

    // The list that owns the tree, set by that list.
    QPointer<TvynFrame> Lista;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ulozFormularz();

    bool m_pokazane = false;
};
