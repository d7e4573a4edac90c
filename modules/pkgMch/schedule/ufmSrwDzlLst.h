// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSrwDzlLst: the activities of one service order (MI_SRWDZL, V_SERWIS_DZIALANIA) on the order's
// tab. Adding chooses definitions for the order through the activities' logic (with the order's
// failure activity ID_DZL_AWARIA); with EDIT_FIELD_GLOWNY "1" the main-activity column GLOWNE is
// ticked in the grid and written alone. Employees are assigned to and removed from the selected
// activities; the instruction and the card of the current activity open.

#include "uMchListaZalezna.h"

class QToolButton;

extern const TOpisListy kOpisSrwDzlLst;

class TfmSrwDzlLst : public TfmMchListaZalezna
{
    Q_OBJECT
public:
    TfmSrwDzlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSrwDzlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    // The base deletion, then the open parts list of the orders refreshes.
    int UsunRekord(int id, TAppMapa *params) override;

    QToolButton *btInstrukcja = nullptr;
    QToolButton *sbUsunPrc = nullptr;
    QToolButton *sbPrzydzielPrc = nullptr;
    QToolButton *sbKartaCzynnosci = nullptr;

private:
    void zbuduj();
    bool zapiszGlowne(int wiersz, const QVariant &glowne);
};
