// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszTree: the tree of the object dictionaries (V_MSZ_TREE, MI_MSZ_TREE): types, groups, production
// lines and object kinds, only their code shown, with add, edit and delete at the bottom. A list that
// owns the tree takes the focused node as its conditions (SetConditions) and is refreshed on a double
// click.

#include "uvynSql.h"
#include "uxfmTreeListBazowa.h"

#include <QPointer>

class TxfmListaBazowa;

class TfmMszTree : public TxfmTreeListBazowa
{
    Q_OBJECT
public:
    // Fills the tree; an owner that is a list frame becomes the owning list. params must outlive
    // the constructor.
    TfmMszTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    // The frame-creating action's tree: the form only.
    TfmMszTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMszTree() override;

    // The base's, then the clone, columns, export, grid-print and refresh buttons hidden.
    void AfterCreate() override;
    void UstawPopup() override;
    // Refreshes the owning list; nothing without one.
    void cxdbtlMainDblClick();

    using TxfmTreeListBazowa::SetConditions;
    // Replaces the tree's conditions (FK_TMS, FK_GMS, FK_LNE, RODZAJ) of the set by those of the
    // focused node: always RODZAJ <> 3 (buildings), then the type, group or line of the node, or
    // RODZAJ = ID - 1 for a kind node.
    void SetConditions(TvynConditions &conditions);

    // The list that owns the tree; null when none.
    TxfmListaBazowa *Lista() const { return m_lista; }

private:
    void ulozFormularz();
    void ukryjPrzyciski();

    QPointer<TxfmListaBazowa> m_lista;
};
