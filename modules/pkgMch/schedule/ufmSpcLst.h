// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSpcLst: the staff of one service order (MI_SPC, V_SERWIS_PRACOWNICY). Adding runs LogSpc (an
// employee, then one of the order's activities); there is no edit form. The done column STATUS
// shows only when the list is opened with AKCJA_WYKONAJ "1"; ticking it writes that row's STATUS
// straight to the table.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisSpcLst;

class TfmSpcLst : public TfmMchListaOpisana<kOpisSpcLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    void AfterCreate() override;
    void BeforeShow() override;

private:
    bool zapiszStatus(int wiersz, const QVariant &status);
};
