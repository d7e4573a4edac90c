// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPsm: the letters (PISMA, MI_PSM). A new letter is inserted and edited in a transaction of its
// own (its variables and first content go with it when the form is cancelled); every opening of an
// existing letter makes a new revision of its content, removed again when the form is cancelled; a
// clone is made by the database and gets a copy of the current content; deleting a letter deletes
// its attachment header with its revisions.

#include "uLog.h"

class LogPsm : public TLog
{
public:
    LogPsm();

    QString NewPKValue() override;
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *params) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    void ZmienDbTech(TvynDbTech *dbt) override;
};
