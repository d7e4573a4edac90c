// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of what hangs off a product: its recurring activities (PRODUKTY_DZIALANIA, MI_PDZ),
// which need a description; its variants (PRODUKTY_EGZEMPLARZE, MI_PEG), with the variant of a
// template for given values (operation 0) and the count of a template's variants made with a
// recipe (operation 2); its modules (PRODUKTY_MODULY, MI_PMD), which nothing registers.

#include "uLog.h"

class LogPdz : public TLog
{
public:
    LogPdz();
    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A description empty after trimming is refused (-301); deleting is not checked.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};

class LogPeg : public TLog
{
public:
    LogPeg();
    QString NewPKValue() override;

    // The variant procedure with the caller's inputs and the result map as its outputs; its result.
    int IdEgzemplarza(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The variants of template `id` made with the recipe FK_RCP of the parameters.
    int IloscEgzemplarzy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};

class LogPmd : public TLog
{
public:
    LogPmd();
    QString NewPKValue() override;
};
