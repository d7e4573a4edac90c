// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDzc: the activities recommended after an activity (DZIALANIA_ZALECANE, MI_DZC), each for a
// result of the parent (0 undetermined, 1 positive, 2 negative). Adding picks one active activity
// that is no failure; an activity stands once under a parent whatever its result. Under a failure
// the recommendation is saved at once, without a result, and cannot be edited.

#include "uLog.h"

class LogDzc : public TLog
{
public:
    LogDzc();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The parent is FK_DZC_DZL of the values. The saved key or the form's result; 0 without a parent
    // or a choice; -301 for an activity already recommended under the parent.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The form's result; -302 under a failure.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
