// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKgrLst: the contractor groups (KONTRAHENCI_GRUPY, MI_KGR) as a tree in place of the grid:
// tlGpu is bound to the list's own query (key ID, parent FK_KGR_KGR; an empty parent, a missing
// one or a loop written by SQL shows at the top), ordered by code in the database's Polish,
// case-insensitive order, with incremental search on "Kod". A new group starts under the focused
// one. In a choice window a double click picks the group; otherwise it edits, as Ctrl+Enter does.
// The wheel moves the focus one node without scrolling.

#include "uxfmListaDrzewo.h"

class TfmKgrLst : public TxfmListaDrzewo
{
    Q_OBJECT
public:
    TfmKgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKgrLst() override;

private:
    void zbuduj();
};
