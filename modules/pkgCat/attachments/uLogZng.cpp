// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZng.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

// Deletes an attachment header from the bottom up: the key is checked, the version rows are looked
// up by FK_ZLC_ZNG, each version goes, and the header row goes last.
LogZng::LogZng() : TLog(IDX("MI_ZNG"))
{
    UstawPrawa(BezPrawa);   // as the attachments themselves (LogZlc): every user deletes a version
}

QString LogZng::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ZNG_ID"));
}

int LogZng::Usun(const QString &pk, TAppMapa *)
{
    if (const int uprawnienie = Prawo(Polecenie::Usun, pk); uprawnienie <= 0)
        return uprawnienie;
    // The flag tells a real "0" from text such as "abc", since toInt gives 0 for both.
    bool liczba = false;
    const int naglowek = pk.toInt(&liczba);
    TvynTable *wersje = AppIF ? AppIF->Tables.Val(IDX("MI_ZLC")) : nullptr;
    if (!liczba || !wersje || !Tabela())
        return -1;
    vyn::data::StringList klucze;
    wersje->SelectListWhereOrder(&klucze, QStringLiteral("ID"), QStringLiteral(" WHERE FK_ZLC_ZNG = %1").arg(naglowek),
                                 QStringLiteral("ID"), false, false, false);
    for (const QString &klucz : klucze.texts()) {
        // Content goes before its row, so a version whose content could not be removed keeps its
        // row.
        if (AppLog::UsunPlikBinarny(klucz.toInt()) > 0)
            AppLog::Usun(wersje, klucz);
    }
    return AppLog::Usun(Tabela(), QString::number(naglowek));
}
