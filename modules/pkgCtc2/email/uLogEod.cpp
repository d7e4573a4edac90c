// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogEod.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogDodajWTransakcji.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

using AppLog::vynValue;

LogEod::LogEod() : TLog(IDX("MI_EOD"))
{
    UstawPrawa(QStringLiteral("UPR_CRM_PCZ"), iBRAK_UPRAWNIEN);
}

QString LogEod::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_EOD_ID"));
}

QString LogEod::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iBRAK_UPRAWNIEN, "Nie masz uprawnień do wykonania tej operacji."}});
}

int LogEod::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int r = Prawo(Polecenie::Dodaj); r <= 0)
        return r;
    TAppMapa lokalneWartosci, lokalneParams;
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    TAppMapa *p = params ? params : &lokalneParams;
    if (vynValue(p, QStringLiteral("SHOW_OKN")) == u"1") {
        const int n = IDX("MI_OKN");
        const int osoba = AppIF ? AppIF->fmLista(n, true, n, n, p, owner) : -1;
        if (osoba < 1)
            return 0;
        TAppMapa rekord;
        if (TvynTable *t = AppIF->Tables.Val(n); t && t->SelectRecordPk(&rekord, QString::number(osoba), true) > 0) {
            w->try_emplace(QStringLiteral("NAZWA_ODBIORCY"),
                           vynValue(&rekord, QStringLiteral("IMIE")) + u' '
                               + vynValue(&rekord, QStringLiteral("NAZWISKO")));
            w->try_emplace(QStringLiteral("ADRES_ODBIORCY"), vynValue(&rekord, QStringLiteral("EMAIL_DOMYSLNY")));
        }
    }
    const int n = Identyfikator();
    if (!AppIF || !AppIF->Edits.Exs(n))
        return -1;
    return AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), p, w, owner);
}
