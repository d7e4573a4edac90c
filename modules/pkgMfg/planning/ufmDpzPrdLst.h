// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzPrdLst (MI_DPZPRD, MI_DPZPRD2): the ordered products still to plan (V_NUMERY_SERYJNE), one
// serial number a row. "Planuj" puts the selection on the order of the open items window, or
// on a new order whose window it then opens (classic planning), or on the current order of the
// planning order list (PLANOWANIE2 "1", where rows are also dragged onto that list). "Usuń" withdraws
// the product from planning; the tab shows the current serial number's material demand.

#include "uxfmLista.h"

#include <QStringList>

class QAction;
class QMenu;
class QToolButton;

class TfmDpzPrdLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDpzPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpzPrdLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;
    int UsunRekord(int id, TAppMapa *params) override;
    int ExecCmd(const QString &command, TAppMapa *values) override;

    // The keys of the selected rows (group rows skipped); nothing when none is selected.
    void GetSelectedId(QStringList &ids) const;
    // The order the selection went on, 0 when nothing was planned, or the attach's failure.
    int ZlecenieProdukcyjne();
    void PlanujProdukcje();
    void PlanujProdukcje2();
    void sbPlanujClick();
    void sbRezerwacjeClick();
    void mniZmietrybrezerwacjiClick();
    // Tag 0 reserves what is missing, 1 releases the reservations.
    void miZarezerwujClick(int tag);
    bool Planowanie2() const { return m_planowanie2; }

    QToolButton *sbPlanuj = nullptr;
    QToolButton *sbRezerwacje = nullptr;
    QMenu *pmRezerwacje = nullptr;
    QAction *miPlanuj_Produkcje = nullptr;
    QAction *mniZmietrybrezerwacji = nullptr;
    QAction *miZarezerwuj = nullptr;
    QAction *miZwolnij = nullptr;
    QWidget *tsZpt = nullptr;

private:
    void zbuduj();
    // The drop of another planning list's row: that list deletes its current record.
    void upuszczenie(const QWidget *zrodlo);

    bool m_planowanie2 = false;
    TAppMapa m_parametryOkna;   // the items window keeps its opener's map
};
