// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSrwLst: the list of service orders over V_SERWIS (MI_SRW). TRYB_SERWIS "1" shows the orders of
// product items, anything else those of own objects. Left of the grid the filter tree
// (TfmSrwFilterTree) narrows it by the focused node at each refresh; right of it the read-only
// detail tree tlWyk sums up the current order (its details, activities, staff who did the work,
// real costs, parts and recommended activities), rebuilt once at the end of a refresh and at each
// change of the current order in between. Below, six dependent tabs of the order; the buttons
// print the order and execute it.

#include "uxfmLista.h"

#include <QPointer>

class QToolButton;
class TfmSrwFilterTree;
namespace vyn::widgets {
class ImageList;
class TreeList;
}   // namespace vyn::widgets

class TfmSrwLst : public TxfmLista
{
    Q_OBJECT

public:
    TfmSrwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSrwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSrwLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    // The filter tree's condition, the base's refresh positioned by id, then the detail tree.
    void Refresh(int id) override;
    void DodajWarunki() override;
    // Adds through the logic object with the list's TRYB_SERWIS handed on.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    // Rebuilds the detail tree for the current order; empty without one.
    void ShowWykDetail();
    // Executes the current order (the logic object's slot 1): its result, 0 without a current order.
    int sbWykonajClick();
    void sbDrukujClick();
    // The detail tree follows a new current order, except while the list refreshes.
    void iqMainAfterScroll();

    TfmSrwFilterTree *Drzewo() const;
    // Rebuilds of the detail tree so far.
    int PrzebudowyDrzewa() const { return m_przebudowy; }

    // ---- the form ----
    QWidget *paTreeFilter = nullptr;
    vyn::widgets::TreeList *tlWyk = nullptr;
    QToolButton *sbWykonaj = nullptr;

private:
    void zbuduj();
    void utworzDrzewo();
    // The query's row of the current order; -1 without one.
    int wierszBiezacy() const;

    bool m_bezSzczegolow = true;    // suppresses the detail tree's rebuild
    int m_zlecenieSzczegolow = 0;   // the order the detail tree shows
    int m_przebudowy = 0;
    QPointer<TfmSrwFilterTree> m_drzewo;
    TAppMapa m_parametryDrzewa;   // the tree reads them again when reloaded
};
