// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRzgLst: the complaint reports (V_RZG, MI_RZG) on the documents list without its warehouse and
// period filters or its approve, correction and notes buttons; the report's service receipts on the
// "Specyfikacja" tab. A new report is added after the contractor's choice, and its first receipt's
// form opens at once. The print is "Zgłoszenie reklamacyjne".

#include "ufmDokumentyLst.h"

class TfmRzgLst : public TfmDokumentyLst
{
    Q_OBJECT
public:
    TfmRzgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRzgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    void sbDrukujClick();

private:
    void zbuduj();
};
