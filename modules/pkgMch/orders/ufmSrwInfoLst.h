// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSrwInfoLst: the to-do list of open service orders (MI_SRW_INFO over V_SERWIS, status 0 or 1)
// for the information panels: planned up to today (overdue ones included), for tomorrow or within
// a week of today, today being the database server's date. Shown in bands; it executes and prints
// the current order as the main order list does, without trees or tabs.

#include "uxfmLista.h"

class QGroupBox;
class QToolButton;
namespace vyn::widgets {
class RadioGroupEdit;
}

class TfmSrwInfoLst : public TxfmLista
{
    Q_OBJECT

public:
    enum TFiltr { fNaDzis = 0, fNaJutro = 1, fWTymTygodniu = 2 };

    TfmSrwInfoLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSrwInfoLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSrwInfoLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    void DodajWarunki() override;
    // The base list's refresh without the wait window.
    void Refresh(int id) override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    void rgFiltrPropertiesChange();
    int sbWykonajClick();
    void sbDrukujClick();

    // ---- the form ----
    QGroupBox *gbFiltr = nullptr;
    vyn::widgets::RadioGroupEdit *rgFiltr = nullptr;
    QToolButton *sbWykonaj = nullptr;

private:
    void zbuduj();
};
