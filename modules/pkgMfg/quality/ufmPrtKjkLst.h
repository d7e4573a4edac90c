// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrtKjkLst (MI_PRTKJK): the quality inspector's list of received batches under control. Its
// buttons start, finish, withdraw and mark a batch's control and print its report; delete removes
// the control. Filters: one warehouse, and finished controls hidden while the box is ticked. Tabs:
// the control procedure of the product's defect group, the defects and the batches split off.
// Without the right of carrying out controls the list shows everything but offers no action.

#include "uxfmLista.h"

#include <memory>

class QCheckBox;
class QToolButton;
class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
class MemoEdit;
}   // namespace vyn::widgets

class TfmPrtKjkLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPrtKjkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrtKjkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrtKjkLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    void DodajWarunki() override;
    int UsunRekord(int id, TAppMapa *params) override;

    void btKontrolaClick();
    void btZakonczClick();
    void sbDoBrudnopisuClick();
    void btOznaczClick();
    void sbDrukujClick();
    // The procedure text of the current batch's defect group.
    void PokazProcedure();

    QToolButton *btKontrola = nullptr;
    QToolButton *btZakoncz = nullptr;
    QToolButton *btOznacz = nullptr;
    QToolButton *sbDoBrudnopisu = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    QCheckBox *ckSkontrolowano = nullptr;
    vyn::widgets::MemoEdit *meProcedura = nullptr;
    QWidget *tsProcedura = nullptr;
    QWidget *tsWyniki = nullptr;
    QWidget *tsPartie = nullptr;

private:
    void zbuduj();
    // The current row's value of the view's field ("" without a current row).
    QString pole(const QString &nazwa);
    bool prawo() const;

    std::unique_ptr<TvynComboBoxId2> m_magazyny;
};
