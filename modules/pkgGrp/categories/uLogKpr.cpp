// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKpr.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uGrpPrawa.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

// What a category's transaction covers: the category and its price groups with their amounts.
constexpr TPrzeniesienie kRekordyKategorii[] = {
    {TPrzeniesienie::Tabela, IDX("MI_KPR")},   {TPrzeniesienie::Widok, IDX("MI_KPR")},
    {TPrzeniesienie::Tabela, IDX("MI_GCNAS")}, {TPrzeniesienie::Widok, IDX("MI_GCNAS")},
    {TPrzeniesienie::Tabela, IDX("MI_GCNKW")},
};

// Links the check to its text: SprawdzPoprawnosc reports this code and ListaBledow looks the
// message up by it.
constexpr int iSKLADNIK_RECEPTUR = -201;

}   // namespace

// The base keeps only a view of the record list, which is why the list is a constant with static
// lifetime.
LogKpr::LogKpr() : TGrpLogTransakcji(IDX("MI_KPR"), kRekordyKategorii)
{
    UstawPrawa(grp::PrawaAsortymentu());
}

QString LogKpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KPR_ID"));
}

QString LogKpr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(
        kod, {{iSKLADNIK_RECEPTUR, "Nie można usunąć tego asortymentu, ponieważ jest on składnikiem receptur."}});
}

// Checks deletion only; adding and editing pass at once with 1.
int LogKpr::SprawdzPoprawnosc(const QString &pk, TAppMapa *, QString &, bool, bool usuwanie)
{
    if (!usuwanie)
        return 1;
    // A recipe component naming the category as a whole.
    TvynTable *skladniki = vyn::views::Tabela(IDX("MI_SRC"));
    // Both conditions must hold. The key alone is not enough: a component row counts only when
    // KATEGORIA_PRD is "1", so one that holds the key with another flag does not block the
    // deletion.
    const TvynRecord warunek{{QStringLiteral("FK_KPR_SKLADNIK"), pk},
                             {QStringLiteral("KATEGORIA_PRD"), QStringLiteral("1")}};
    if (skladniki && skladniki->RecExists(skladniki->MakeWhere(&warunek, QString())))
        return Blad(iSKLADNIK_RECEPTUR, QString());
    return 1;
}
