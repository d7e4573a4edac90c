// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKgrLst: the contractor groups (KONTRAHENCI_GRUPY, MI_KGR) as a tree in place of the grid:
// tlGpu is bound to the list's own query (key ID, parent FK_KGR_KGR; an empty parent, a missing
// one or a loop written by SQL shows at the top), ordered by code in the database's Polish,
// case-insensitive order, with incremental search on "Kod". A new group starts under the focused
// one. In a choice window a double click picks the group; otherwise it edits, as Ctrl+Enter does.
// The wheel moves the focus one node without scrolling.

#include "uxfmLista.h"

namespace vyn::widgets {
class TreeList;
class TreeListNode;
}   // namespace vyn::widgets

class TfmKgrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKgrLst() override;

    void AfterCreate() override;
    void OnShow() override;
    // The base list's refresh, without the wait window.
    void Refresh(int id) override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;

    void tlGpuDblClick();
    // Ctrl+Enter edits.
    void tlGpuKeyUp(int key, Qt::KeyboardModifiers modifiers);
    // A step of 0 or less focuses the next node, a positive one the previous.
    void tlGpuMouseWheel(int delta);

    QWidget *paGpu = nullptr;
    vyn::widgets::TreeList *tlGpu = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zbuduj();
    // The hidden grid's model keeps a focused row of its own, which it gives the query back when
    // events are processed: it is kept on the tree's node.
    void sledzDrzewo(vyn::widgets::TreeListNode *wezel);
};
