// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDpzSpr: the rules of a sales document's lines (the logic of MI_DPZSPR, working on the document
// lines of MI_DPZ). A line saved through it needs a discount below 100 % (RABAT, stored as -p, above
// -100) and a price above zero (CENA_WALUTA); its edit opens the document-line editor in sales mode.
// New keys come from the line table's own generator. Rights follow the line's document: a line
// of no known document is not edited.

#include "uLogPrawaDokumentow.h"

class LogDpzSpr : public TLogPozycjiDokumentu
{
public:
    LogDpzSpr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
