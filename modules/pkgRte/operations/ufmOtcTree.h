// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOtcTree: the tree of employee groups, their work-centre types and the types' operations
// (V_OTC_TGN_GPRC_TREE, MI_OTC_TREE), dragged onto technologies. Its nodes are added, edited, cloned
// and deleted through the logic of their kind; a configuration-variable node (MI_KNF) opens the
// variable editor and is neither cloned nor deleted, a symbol node (MI_MPZ) is added from its table.

#include "uxfmTreeListBazowa.h"

class TfmOtcTree : public TxfmTreeListBazowa
{
    Q_OBJECT
public:
    // Fills the tree from the view. params must outlive the constructor.
    TfmOtcTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    TfmOtcTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmOtcTree() override;

    void AfterCreate() override;
    int Dodaj(TAppMapa values, TAppMapa params) override;
    int Edytuj(TAppMapa values, TAppMapa params) override;
    int Klonuj(TAppMapa values, TAppMapa params) override;
    int Usun(int id, TAppMapa params) override;
    void UstawPopup() override;

private:
    void ulozFormularz();
    // The variable editor (MI_KNFZM) over the configuration with the values given.
    void edytorZmiennej(TAppMapa wartosci);
};
