// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogOdp.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"

// Adds a waste row by way of a product choice. Dodaj checks the right, lets the user pick a
// product, puts its key into the values and leaves the rest to TLog::Dodaj. WybierzProdukt is
// static, so the edit form can open the same list with its own parameters.
LogOdp::LogOdp() : TLog(IDX("MI_ODP"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));
}

QString LogOdp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ODP_ID"));
}

// The map is taken by value: the two keys set here override the caller's without changing the
// caller's map.
int LogOdp::WybierzProdukt(TAppMapa params, QWidget *owner)
{
    params[QStringLiteral("TYLKO_NIEKONCOWY")] = QStringLiteral("1");
    params[QStringLiteral("_@NO_DETAILS")] = QStringLiteral("1");
    return vyn::views::Wybierz(IDX("MI_PRD"), params, owner);
}

int LogOdp::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Checked before the list opens, so a user without the right is not asked to choose first.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    const int produkt = WybierzProdukt({{QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
                                        {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")},
                                        {QStringLiteral("TYLKO_AKTYWNY"), QStringLiteral("1")}},
                                       owner);
    if (produkt <= 0)
        return 0;
    TAppMapa puste;
    TAppMapa *w = wartosci ? wartosci : &puste;
    (*w)[QStringLiteral("FK_ODP_PRD")] = QString::number(produkt);
    return TLog::Dodaj(params, w, owner);
}
