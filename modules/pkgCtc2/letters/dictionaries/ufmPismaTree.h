// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trees of the letter groups (TfmPgrTree, V_PGR_TREE) and the template kinds (TfmPsrTree,
// V_PSR_TREE) that a list embeds at its left: one visible column KOD, nodes keyed by ID and nested
// by PARENT_FIELD, the buttons at the bottom. Add, edit and delete go to the dictionary's logic
// object; a new node is not preset under the focused one. A double click refreshes the owning list,
// which reads the focused node itself (GetId).

#include "uxfmTreeListBazowa.h"

#include <QPointer>

class TxfmListaBazowa;
struct TSlownikPism;

class TfmPismaTree : public TxfmTreeListBazowa
{
    Q_OBJECT
public:
    // Fills the tree; an owner that is a list frame becomes the owning list. params must outlive
    // the constructor.
    TfmPismaTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner, const TSlownikPism &slownik);
    // The frame-creating action's tree: the form only, no owning list.
    TfmPismaTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, const TSlownikPism &slownik);
    ~TfmPismaTree() override;

    // The base's, then only add, edit and delete left among the buttons.
    void AfterCreate() override;
    void UstawPopup() override;
    int Dodaj(TAppMapa values, TAppMapa params) override;
    int Edytuj(TAppMapa values, TAppMapa params) override;
    int Usun(int id, TAppMapa params) override;
    QString GetMainIndex() override;
    QString GetParentField() override;
    void cxdbtlMainDblClick();

    // The list that owns the tree; null when none.
    TxfmListaBazowa *Lista() const { return m_lista; }

private:
    void ulozFormularz();
    void ukryjPrzyciski();
    TLog *logika() const;
    void pokaz(int id);

    const TSlownikPism &m_slownik;
    QPointer<TxfmListaBazowa> m_lista;
};

class TfmPgrTree : public TfmPismaTree
{
    Q_OBJECT
public:
    TfmPgrTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    TfmPgrTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
};

class TfmPsrTree : public TfmPismaTree
{
    Q_OBJECT
public:
    TfmPsrTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    TfmPsrTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
};
