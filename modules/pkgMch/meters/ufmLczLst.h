// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLczLst: the list of meters (V_LICZNIKI, MI_LCZ) with the readings of the current meter on the
// tab "Odczyty liczników". Opened with FK_LCZ_MSZ above 0 it shows that object's meters only (the
// meter choice of a reading relies on it). "Zeruj" resets the current meter through the named
// function "Eam_Liczniki_Zeruj" and refreshes the list.

#include "uxfmLista.h"

class QToolButton;
class TxfmListaBazowa;

class TfmLczLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmLczLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmLczLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void RamkiZalezne() override;
    void sbZerujLicznikClick();

    QToolButton *sbZerujLicznik = nullptr;

private:
    void zbuduj();
};

namespace mch {
// The reset of the list's current meter, then the list refreshed; nothing without a current row.
void ZerujLicznik(TxfmListaBazowa &lista);
}   // namespace mch
