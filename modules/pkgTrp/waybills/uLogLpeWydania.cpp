// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's issue documents: the question, the receiving warehouse of a transfer, then the
// database's issue of every load-list line not issued yet.
#include "uLogLpe.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uTrpOkna.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace {

// Issues the goods of one waybill through a single stored procedure call, after a state check, a
// question and, for a transfer, a warehouse picker. The caller's parameter map carries the data
// all the way: the warehouse is written into it, the procedure receives it and the history entry
// is made from it. Each exit before the procedure returns 0, so a caller testing for a result
// above zero does nothing more.
constexpr int kHistoriaWydania = 7;
constexpr int kWszystkoWydane = -209;
const QString kMagazyn = QStringLiteral("PI_MGZ_ID");

}   // namespace

int LogLpe::WydaniaZListu(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_LPE")) : nullptr;
    TvynRecord list;
    // A found view also proves that AppIF is set, which the later calls rely on.
    if (!widok || !params || id <= 0 || widok->SelectRecordPk(&list, QString::number(id), true) <= 0)
        return 0;
    if (list[QStringLiteral("STATUS_ZALADUNKU")].trimmed() == QLatin1String("2")) {
        Blad(kWszystkoWydane, QString());
        return 0;
    }
    if (AppIF->Kom(QStringLiteral("Operacja spowoduje automatyczne wystawienie dokumentów wydania dla produktów nie "
                                  "objętych jeszcze żadnym wydaniem. Czy kontynuować?"),
                   vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return 0;
    params->emplace(kMagazyn, trp::kZero);
    const QString rodzaj = AppLog::vynValue(params, QStringLiteral("PI_DKM_ID"));
    // Without PI_DKM_ID the kind counts as WZ, but only for the comparison below: the default is
    // not written into params.
    const int dkm =
        rodzaj.trimmed().isEmpty() ? LogCommon::DokumentSystemowy(QStringLiteral("WZ")) : trp::Liczba(rodzaj);
    if (dkm == LogCommon::DokumentSystemowy(QStringLiteral("MM-"))) {
        // The loading warehouse is left out of the choice.
        QString zaladunek;
        if (Tabela())
            Tabela()->SelectFieldPk(zaladunek, QStringLiteral("FK_MGZ"), QString::number(id));
        TAppMapa wybor{{QStringLiteral("BEZ_MGZ_ID"), QString::number(trp::Liczba(zaladunek))},
                       {QStringLiteral("_@HIDE_DETAILS"), trp::kJeden}};
        const int n = IDX("MI_MGZ");
        const int magazyn = AppIF->fmLista(n, true, n, n, &wybor, owner);
        // Leaving the picker without a choice ends here, before anything is issued.
        if (magazyn < 1)
            return 0;
        (*params)[kMagazyn] = QString::number(magazyn);
    }
    const int wynik = AppLog::SPExecute(IDX("SPI_P_LPREW_WYDANIE"), params);
    // History is written only for a positive result; zero or a negative code goes back to the
    // caller unchanged.
    if (wynik > 0)
        DodajHistorie(params, kHistoriaWydania, Tabela(), id);
    return wynik;
}
