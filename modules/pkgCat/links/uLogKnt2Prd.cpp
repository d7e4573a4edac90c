// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKnt2Prd.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"

using AppLog::vynValue;

// Guides the adding of a link: Dodaj checks the right, collects a missing product or contractor
// through pick lists, and hands the completed values to the base class. The values map carries the
// picks from step to step.
LogKnt2Prd::LogKnt2Prd() : TLog(IDX("MI_KNT2PRD"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
}

QString LogKnt2Prd::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KNT2PRD_ID"));
}

int LogKnt2Prd::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Checked ahead of the pick lists, so a refused user gets the zero or negative code back
    // without choosing anything first.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    if (!AppIF)
        return 0;
    TAppMapa wlasne;
    // The picks need a map to land in; the local one serves when the caller passes none.
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    if (vynValue(w, QStringLiteral("PRD_2_KNT"), QStringLiteral("0")) == u"1") {
        const int prd = IDX("MI_PRD");
        TAppMapa pusta;
        const int produkt = AppIF->fmLista(prd, true, prd, prd, &pusta, owner);
        if (produkt < 1)
            return 0;
        w->emplace(QStringLiteral("FK_PRD"), QString::number(produkt));
    }
    int kontrahent = vyn::rtl::StrToIntDef(vynValue(w, QStringLiteral("FK_KNT"), QStringLiteral("0")), 0);
    if (kontrahent == 0) {
        const int knt = IDX("MI_KNT");
        TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
        kontrahent = AppIF->fmLista(knt, true, knt, knt, &wybor, owner);
        if (kontrahent < 1)
            return 0;
    }
    // Assigned rather than emplaced, because the map may already hold FK_KNT as "0". A negative
    // number skips both the pick and this line.
    if (kontrahent > 0)
        (*w)[QStringLiteral("FK_KNT")] = QString::number(kontrahent);
    return TLog::Dodaj(params, w, owner);
}
