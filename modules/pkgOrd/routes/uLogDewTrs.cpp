// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDewTrs.h"

#include "uOdpowiedzi.h"
#include "uOrdSloty.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogPrawaDokumentow.h"
#include "uvynTable.h"
#include "uZewPomoc.h"

LogDewTrs::LogDewTrs() : TLog(IDX("MI_DEW"))
{
    UstawOperacje(sloty::dewtrs::kPrzypiszDokumentDoTrasy, &LogDewTrs::PrzypiszDokumentDoTrasy,
                  QStringLiteral("UPR_LGS"));
}

QString LogDewTrs::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DEW_ID"));
}

QString LogDewTrs::KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const
{
    const QString kod =
        LogPrawaDokumentow::KodPrawa(polecenie, pk.toInt(), AppLog::vynIntValue(wartosci, QStringLiteral("FK_DKM"), 0));
    // A document of no known kind is taken for what the list holds in practice: an order.
    return kod.isEmpty() ? zew::PrawoZamowien(polecenie) : kod;
}

int LogDewTrs::PrzypiszDokumentDoTrasy(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    const QString klucz = QString::number(id);
    if (!Tabela() || !AppIF)
        return -1;
    // A vanished document has no rights to ask: it is answered as its update would answer.
    if (id <= 0 || !Tabela()->PkExists(klucz))
        return odpowiedz::kBrakRekordu;
    if (Prawo(Polecenie::Edytuj, klucz) <= 0)
        return 0;
    TAppMapa p{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TRASĘ · ")},
               {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
               {QStringLiteral("_@SIZE"), QStringLiteral("M")}};
    constexpr int kTrasy = IDX("MI_TRS");
    const int trasa = AppIF->fmLista(kTrasy, true, kTrasy, kTrasy, &p, owner);
    if (trasa < 1)
        return 0;
    TAppMapa zmiana{{QStringLiteral("FK_TRS"), QString::number(trasa)}};
    QString pole;
    return Tabela()->UpdatePk(&zmiana, pole, klucz, true, true);
}
