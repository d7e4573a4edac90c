// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKgr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

// Checks a contractor group before it is written. SprawdzPoprawnosc first refuses a parent that
// would close a loop, then builds a condition for the siblings and looks for the same code among
// them. ListaBledow gives the texts for the two refusal codes.
const QString kKodGrupy = QStringLiteral("KOD");
const QString kRodzicGrupy = QStringLiteral("FK_KGR_KGR");
constexpr int iZLY_RODZIC = -202;
constexpr int iGRUPA_ISTNIEJE = -203;

}   // namespace

LogKgr::LogKgr() : TLog(IDX("MI_KGR"))
{
    // Groups are kept by whoever edits contractors; deleting one by whoever deletes them.
    UstawPrawa(
        {QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_USW")});
}

QString LogKgr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KGR_ID"));
}

QString LogKgr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod,
                                  {{iZLY_RODZIC, "Nieprawidłowa grupa nadrzędna. Proszę wskazać inną."},
                                   {iGRUPA_ISTNIEJE, "Grupa o podanym kodzie już istnieje."}});
}

int LogKgr::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    if (usuwanie)
        return 1;
    const QString rodzic = AppLog::vynValue(wartosci, kRodzicGrupy);
    // With group 2 under 1 and 3 under 2, group 1 may take neither 3 nor itself as its parent. A
    // new group has no descendants yet, so the test is for edits.
    if (edycja && (rodzic == pk || vyn::views::WGalezi(Tabela(), kRodzicGrupy, rodzic.toInt(), pk.toInt())))
        return Blad(iZLY_RODZIC, QString(), vynKmn::kmnInformacja);
    // The code is unique among the siblings: the groups of the same parent, or the top-level ones.
    const TvynConditions warunek{
        {kRodzicGrupy,
         rodzic == AppLog::kNull || rodzic.isEmpty()
             ? TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false)
             : TvynDbWhereConditions(vynSqlGlobal::woEqual, rodzic, QString(), false, false)}};
    // In SQL an equality with NULL matches no row, so top-level groups need the IS NULL form
    // above. One code may stand under parents 4 and 7, but twice under 4 gives -203.
    const QString where = Tabela()->MakeWhere(&warunek, QString());
    return vyn::views::SprawdzUnikalnosc(*this, kKodGrupy, wartosci, pk, iGRUPA_ISTNIEJE, pole, where);
}
