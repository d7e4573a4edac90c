// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPrz: the shipments (PRZESYLKI, MI_PRZ). A consignment number of the numbered shipping methods
// 1 (parcel, ninth digit of the pool "3") and 2 (cash on delivery, "5") is 20 characters, the last
// the GS1 modulo-10 check digit over characters 3-19. A shipment is added (empty, or made by the
// database for the document FK_DEW of the values) and edited in a transaction of its own that carries
// its document links and the numbers drawn meanwhile: committed when the form saves, else rolled back.
// That transaction never waits for a held row: a pool another workstation holds is refused at once.
// Slot 0 prints the shipping form of the method, slot 1 the cash payment form.

#include "uLog.h"

class LogPrz : public TLog
{
public:
    static constexpr int iDRUKUJ_FORMULARZ_WYSYLKI = 0;
    static constexpr int iDRUKUJ_FORMULARZ_WPLATY = 1;

    LogPrz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A non-empty number unique (-201); for methods 1 and 2 a number (-202) valid as entered (-203)
    // and a cash-on-delivery amount of at least 0.001 for 2 (-204), at most 0.001 for 1 (-205).
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // The values as they are with UZT_ID "0" and PRIORYTET "1" unless given, unvalidated: the new key.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *wyniki) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The shipments' table, the links' table and view, the two numbering procedures.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The check digit of a number of at least 19 characters whose characters 3-19 are digits.
    static QString SumaKontolna(const QString &numer);
    // Whether the number is valid for the method; any number is for a method other than 1 and 2.
    static bool CzyNumerPoprawny(int sposob, const QString &numer);

    // -1 for id below 1, -206 for a method other than 1 and 2, -203 for an invalid (trimmed) number;
    // else the form of the method printed, and the id.
    int DrukujFormularzWysylki(TAppMapa *params, QWidget *owner, int id, TAppMapa *wyniki);
    // 0 for id below 1; else the cash payment form printed, and the id.
    int DrukujFormularzWplaty(TAppMapa *params, QWidget *owner, int id, TAppMapa *wyniki);
};
