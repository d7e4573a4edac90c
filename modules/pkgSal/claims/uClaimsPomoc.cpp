// SPDX-License-Identifier: GPL-3.0-or-later
#include "uClaimsPomoc.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace claims {

int Liczba(const Mapa *wartosci, const char *kolumna)
{
    bool ok = false;
    const int liczba = AppLog::vynValue(wartosci, QLatin1String(kolumna)).trimmed().toInt(&ok);
    return ok ? liczba : 0;
}

int LiczbaRewersow(int raport)
{
    TvynTable *rewersy = vyn::views::Tabela(IDX("MI_RSP"));
    if (!rewersy || raport < 1)
        return 0;
    const Mapa warunek{{QStringLiteral("FK_RSP_RZG"), QString::number(raport)}};
    return rewersy->RecordCount(rewersy->MakeWhere(&warunek, QString()));
}

int KontrahentZgloszenia(int raport)
{
    TvynTable *zgloszenia = vyn::views::Tabela(IDX("MI_RZG"));
    QString kontrahent;
    if (zgloszenia && raport > 0)
        zgloszenia->SelectFieldPk(kontrahent, QStringLiteral("FK_RZG_KNT"), QString::number(raport));
    return kontrahent.toInt();
}

bool Pytanie(const QString &tekst)
{
    return AppIF && AppIF->Kom(tekst, vynKmn::kmnZapytanie, 0) == vynKmn::odpTak;
}

}   // namespace claims
