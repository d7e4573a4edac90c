// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPwz: the document patterns (PISMA_WZORY, MI_PWZ), ordered lists of positions a letter's content
// is made from. A new pattern is inserted and edited in a transaction of its own, so that the
// positions added meanwhile, their content and their order go with it when the form is cancelled.
// Deleting a pattern deletes its positions with their content. Operation 0 joins the positions'
// plain texts in their order (TRESC of the result map).

#include "uLog.h"
#include "uvynSql.h"

class LogPwz : public TLog
{
public:
    LogPwz();

    QString NewPKValue() override;
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *params) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

    int GenerujTrescZSzablonu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The rows of the pattern's positions in their order.
    static TvynRecordSet Pozycje(int wzor);
};
