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

class PKGXVIEWS_EXPORT TvynKwotaSlownie : public TvynAction
{
public:
    TvynKwotaSlownie();
    ~TvynKwotaSlownie() override;

    QVariant Action(TvynParametry *p) override;
};
