// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDmp: an object on a lending document (DOKUMENTY_MASZYNY_POZYCJE, MI_DMP). An object is on one
// document at most once; it may be on several documents.

#include "uLog.h"

class LogDmp : public TLog
{
public:
    LogDmp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The object given (FK_DMP_MSZ) or chosen in its list window goes on the document FK_DMP_DMS
    // through the line's edit form: the form's result, -301 when the object is on the document
    // already, 0 when no object was chosen.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
