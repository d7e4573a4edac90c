// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzRzrLst: document lines with their fulfilment and reservation state (V_DPZ_REZERWACJE,
// MI_DPZRZR), a dependent list under a master (_@MASTER_MI, _@FK_FIELD, _@FK_VALUE). Under the
// customer-order list (MI_DEWZO) it lists the order's lines with the buttons "Ilość do produkcji"
// and the fulfilment mark; under any other master (the stock list MI_SMG) only reserved lines
// (ZAREZERWOWANO > 0 from the first display), following the master's warehouse. The menu of
// sbRezerwacje reserves the missing or a chosen quantity (document-line logic MI_DPZ, operation 0)
// or releases the line (reservation logic, operation 3). Commands (ExecCmd):
//     "aktualizuj_warunki"  FK_MGZ of the map replaces the warehouse condition (not under MI_DEWZO; 1)

#include "uxfmListaZalezna.h"

class QAction;
class QMenu;

class TfmDpzRzrLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzRzrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzRzrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpzRzrLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    int ExecCmd(const QString &command, TAppMapa *values) override;

    void miZarezerwujClick();
    void miZarezerwujIloscClick();
    void miZwolnijClick();
    void sbIloscDoProdukcjiClick();
    void sbStatus_RealizacjiClick();

    bool PodZamowieniem() const { return m_master == m_zamowienia; }

    QToolButton *sbRezerwacje = nullptr;
    QToolButton *sbIloscDoProdukcji = nullptr;
    QToolButton *sbStatus_Realizacji = nullptr;
    QMenu *pmRezerwacje = nullptr;
    QAction *miZarezerwuj = nullptr;
    QAction *miZarezerwujIlosc = nullptr;
    QAction *miZwolnij = nullptr;

private:
    void zbuduj();
    int biezacy();
    void rezerwuj(TAppMapa parametry);
    // The current record of the open stock and order lists, then this list on the row of id.
    void odswiezListy(int id);

    int m_master = 0;
    int m_zamowienia = 0;
};
