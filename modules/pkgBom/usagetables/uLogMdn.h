// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMdn: the usage-table data (MACIERZE_DANE, MI_MDN), one quantity per component, variable and
// symbol. Publishes the two named functions by which the data dialog learns whether a variable is
// already tied to a usage table, for the component itself or for another component of its recipe.
// Written with the recipes' right.

#include "uLog.h"

class TvynParametry;

class LogMdn : public TLog
{
public:
    LogMdn();

    QString NewPKValue() override;

    // "ZMIENNA" and "FK_MDN_SRC": whether the component has data of the variable; the table's key as
    // "MDF_ID" (an entry already there stays).
    QVariant Mdn_Zmienna_Skladnik_Posiada_Macierz_Dane(TvynParametry *parametry);
    // "ZMIENNA", "FK_MDN_SRC" and "FK_RCP": whether another component of the recipe has data of the
    // variable; that table's key as "MDF_ID".
    QVariant Mdn_Zmienna_Podpieta_Pod_Inny_Skladnik_Receptury(TvynParametry *parametry);
};
