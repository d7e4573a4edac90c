// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSrc: the components of a recipe (SKLADNIKI_RECEPTURY, MI_SRC), each a raw material
// (KATEGORIA_PRD 0) or a group of raw materials (1), its quantity fixed or a formula. A new
// component is a row inserted first and then edited in the form, so that the form can give it
// usage tables before its first save; a cancelled form deletes the row. Written with the recipe's
// right, since a component is part of the recipe.

#include "uLog.h"

class LogSrc : public TLog
{
public:
    LogSrc();

    QString NewPKValue() override;
    // -201 names the limit of group components in `szczegoly`.
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Before a deletion: a group component of a product whose variants use the recipe is kept
    // (-202). Before a save, the first failing step: no component chosen (-205), the recipe's own
    // product as raw material (asked), the purpose (-203, -204, -206; `pole` is "OPIS" from here on),
    // the limit of groups for an insert (-201), the quantity (-208, zero asked), a formula only for a
    // definable product (-209) and a valid one (-207). 0 when the user answered "Nie".
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The row of the values (empty when none) without validation: its new key, or the refusal.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // The row first, then the form in edit mode on it ("_@PK_VALUE" set); the row deleted when the
    // form is cancelled. The new key in both cases, or the insert's refusal.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The form on the component with its recipe among the values; -105 silently for a missing row.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    int sprawdzUsuniecie(const TAppMapa *wiersz);
    int sprawdzPrzeznaczenie(const QString &pk, const TAppMapa *wartosci);
    int sprawdzIlosc(const TAppMapa *wartosci);
    int formularz(const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
};
