// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynKwotaSlownie: the registry action "KWOTA_SLOWNIE". It writes a whole number in words, in
// Polish or in English, for the prints that spell amounts:
//     TvynParametry p;
//     p.InsOvr(QStringLiteral("LICZBA"), 1234);
//     IF->Exe(QStringLiteral("KWOTA_SLOWNIE"), &p);        // Polish: " jeden tys. dwieście ..."
//     p.InsOvr(QStringLiteral("JEZYK"), QStringLiteral("EN"));
//     IF->Exe(QStringLiteral("KWOTA_SLOWNIE"), &p);        // English, in RESULT again
// "JEZYK" exactly "PL" or absent: Polish; any other text: English. No "LICZBA": zero. A value that
// is not a 32-bit integer answers 0, leaves RESULT as it was and is logged; otherwise 1.

#include "pkgXViews_export.h"
#include "uvynAction.h"

#include <map>

class PKGXVIEWS_EXPORT TvynKwotaSlownie : public TvynAction
{
public:
    TvynKwotaSlownie();
    ~TvynKwotaSlownie() override;

    QVariant Action(TvynParametry *p) override;
};

// The four amount-in-words values of a print, through the action: SLOWNIE_W_WALUCIE and
// ENG_SLOWNIE_W_WALUCIE of the amount in its currency (the code after the words), SLOWNIE_W_PLN and
// ENG_SLOWNIE_W_PLN of the amount in the base currency; each the words of the whole units of the
// absolute value rounded to hundredths, then the hundredths as "45/100".
PKGXVIEWS_EXPORT void KwotySlownie(const QString &waluta, double wWalucie, double wPln,
                                   std::map<QString, QString> &zmienne);

// An amount in PLN as the cash-on-delivery prints write it: the words of its whole złoty, " PLN ",
// the grosze in two digits and "/100", of the amount rounded to the grosz first (12.995 gives the
// words of 13 and "00/100"); a negative amount is written "minus " and its absolute value.
PKGXVIEWS_EXPORT QString SlownieWPln(double kwota);
