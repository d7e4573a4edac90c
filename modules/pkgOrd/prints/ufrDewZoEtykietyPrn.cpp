// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewZoEtykietyPrn.h"

// Sets up the two parcel labels of a shipment on the shared shipment print, which does the rest
// from the values passed in braces: template group, built-in layout and first caption of the
// alternating memo. The classes differ in those values and in one step, since the cash-on-delivery
// label also prepares the amount in words.
TfrDewZoPobraniePrn::TfrDewZoPobraniePrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                                         TAppMapa *parametry, TAppMapa *zmienne)
    : TxfrWysylkaPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne,
                     {"31", ":/pkgOrd/cod_label.xml", "PRZESYŁKA POBRANIOWA"})
{
    setObjectName(QStringLiteral("frDewZoPobraniePrn"));
}

TfrDewZoPobraniePrn::~TfrDewZoPobraniePrn() = default;

void TfrDewZoPobraniePrn::BeforePreview()
{
    // Sets SLOWNIE_W_PLN in Zmienne before the base's step, so the words are already there when
    // the base runs.
    KwotaSlownie();
    TxfrWysylkaPrn::BeforePreview();
}

TfrDewZoWysylkaPrn::TfrDewZoWysylkaPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                                       TAppMapa *parametry, TAppMapa *zmienne)
    : TxfrWysylkaPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne,
                     {"30", ":/pkgOrd/parcel_label.xml", "ADRES POMOCNICZY"})
{
    setObjectName(QStringLiteral("frDewZoWysylkaPrn"));
}

TfrDewZoWysylkaPrn::~TfrDewZoWysylkaPrn() = default;
