// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLpeLst: the waybills (V_LISTY_PRZEWOZOWE_EWIDENCJA, MI_LPE), titled " · LISTY PRZEWOZOWE · ".
// Only waybills issued inside the user's transport period are listed (fixed at creation); finished
// ones (STATUS2 5 and 6) only with "Pokazuj również zakończone". Under the grid the load list,
// the loading progress and the issue documents of the current waybill; its commands run the
// waybill logic's departure, return and issue operations, the production planning and the print.

#include "uxfmLista.h"

class QCheckBox;
class QMenu;

class TfmLpeLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmLpeLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmLpeLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmLpeLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    // "refresh" refreshes keeping the current record; every command answers 0.
    int ExecCmd(const QString &command, TAppMapa *values) override;
    void RamkiZalezne() override;
    // Drops onto the waybill list (its drag identifier "DRAG_PRZYDZIELENIE_LPE") from the stock levels,
    // the reservations to plan and an order item's production items: one delivery-list line planned
    // per dragged row (and per production item of a reservation) onto the waybill under the mouse.
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;

    void sbWyjazdClick();
    void sbPowrotClick();
    void sbWydClick();
    // Tag 0 issues "WZ" documents, tag 1 an "MM-" transfer.
    void WZ1Click(int tag);
    void sbProdukcjaClick();
    void sbDrukujClick();

    QCheckBox *ckFiltr = nullptr;
    QToolButton *sbWyd = nullptr;
    QToolButton *sbWyjazd = nullptr;
    QToolButton *sbPowrot = nullptr;
    QToolButton *sbProdukcja = nullptr;
    QMenu *pmWyd = nullptr;
    QAction *WZ1 = nullptr;
    QAction *MM1 = nullptr;
    QWidget *tsPozycje = nullptr;
    QWidget *tsZaladunek = nullptr;
    QWidget *tsWydania = nullptr;

private:
    void zbuduj();
    void warunekOkresu();
    // The waybill logic's operation k on the current waybill; 0 without one.
    int operacja(int k, TAppMapa &params);
};
