// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogIew: the logic of Intrastat declarations (INTRASTAT_EWIDENCJA, MI_IEW), keys from P_IEW_ID. A
// new declaration is saved with its goods list in one transaction of its own: the form's row and
// P_INTRASTAT_SPECYFIKACJA's positions are committed together on a positive PO_WYNIK, which is the
// result (the list stands on it), and rolled back otherwise. Slot 0 opens the report of
// intra-Community acquisitions or supplies of a period; the named function Intrastat_Eksportuj
// writes a declaration's CSV file.

#include "uLog.h"

class TvynParametry;

class LogIew : public TLog
{
public:
    LogIew();
    ~LogIew() override;

    QString NewPKValue() override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The declaration's table and the goods-list procedure.
    void ZmienDbTech(TvynDbTech *dbt) override;

    int Raport(TAppMapa *params, QWidget *owner, int id, TAppMapa *wyniki);

private:
    bool m_funkcja = false;
};
