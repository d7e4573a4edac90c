// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of packaging: schemes (OPAKOWANIA_SCHEMATY, MI_OSC), their items, one packaging product
// each with a quantity of at least 1 (OPAKOWANIA_SCHEMATY_POZYCJE, MI_OSP), the links of products
// to schemes (OSC_2_PRD, MI_OSCPRD) and the parcels of a product (PRODUKTY_PACZKI, MI_PPC). Items
// and parcels keep an order, moved by the published operation 0 (ZmienLp).

#include "uLog.h"

class LogOsc : public TLog
{
public:
    LogOsc();
    QString NewPKValue() override;
};

class LogOsp : public TLog
{
public:
    LogOsp();
    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A quantity whose whole part is below 1 is refused (-201); deleting is not checked.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // Picks the packaging product (" LISTA OPAKOWAŃ "), refuses one the scheme FK_OSC holds (-202),
    // then the form's result; 0 when nothing was picked.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    // Moves the item PI_DELTA places ("-1" when absent); -105 for an item that does not exist.
    int ZmienLp(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};

class LogOscPrd : public TLog
{
public:
    LogOscPrd();
    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // Asks for what the values lack (the product, then the scheme), refuses a pair that exists
    // (-202), then the form's result; 0 when a pick was cancelled.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};

class LogPpc : public TLog
{
public:
    LogPpc();
    QString NewPKValue() override;

private:
    int ZmienLp(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
