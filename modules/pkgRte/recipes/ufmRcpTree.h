// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRcpTree: the recipes of one technology with their components (V_RCP_TREE, MI_RCP_TREE), shown
// in the technology wizard. Read and delete only: the nodes of the technology given by "FK_TPR" and the
// nodes shared by all (TPR_ID 0); each node is deleted through the logic object of its own MAIN_INDEX
// (a recipe through MI_RCP, a component, of a raw material or of a group, through MI_SRC with its
// checks).

#include "uxfmTreeListBazowa.h"

class TfmRcpTree : public TxfmTreeListBazowa
{
    Q_OBJECT
public:
    // Fills the tree from the view. params must outlive the constructor.
    TfmRcpTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    TfmRcpTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRcpTree() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    int Usun(int id, TAppMapa params) override;

private:
    void ulozFormularz();
};
