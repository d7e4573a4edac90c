// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppNormalizatory: what the data module's quantity, amount and date editors do to the user's
// input, as pure functions over the editor's state. The editors of the presentation layer call
// them from their validation and change handlers.

#include "pkgAppBase_export.h"

#include <QString>
#include <QVariant>

class PKGAPPBASE_EXPORT TAppNormalizatory
{
public:
    // A calc editor while it changes.
    struct Stan
    {
        QString Tekst;         // the editing text
        int Kursor = 0;        // caret position in Tekst
        int MaksDlugosc = 0;   // 0: no limit
        double Wartosc = 0;    // the editor's value
        bool Fokus = false;    // the editor has the input focus
        bool Sygnal = false;   // set when the input was refused (the editor beeps)
    };

    TAppNormalizatory() = delete;

    // Quantity (cxerIlosc): null, empty or negative becomes 0; always accepted.
    static QVariant Ilosc(const QVariant &wartosc);
    // Required date (erDataNotNull): null becomes now, an empty text today's date as text.
    static QVariant DataNiePusta(const QVariant &wartosc);
    // Whole quantity (erFrIloscCalkowita): a whole number, no longer than the maximum length.
    static void IloscCalkowita(Stan &s);
    // Quantity with at most four decimals (erFrIlosc).
    static void Ilosc4(Stan &s);
    // Amount without sign (cxerFrKwota): a focused editor drops every "-".
    static void KwotaBezZnaku(Stan &s);
};
