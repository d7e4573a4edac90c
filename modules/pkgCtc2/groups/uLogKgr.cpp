// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKgr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <map>
#include <set>

namespace {

const QString kKodGrupy = QStringLiteral("KOD");
const QString kRodzicGrupy = QStringLiteral("FK_KGR_KGR");
const QString kBrakRodzica = QStringLiteral("_@NULL");
constexpr int iZLY_RODZIC = -202;
constexpr int iGRUPA_ISTNIEJE = -203;

// Whether the group `rodzic` is `grupa` or lies below it: the walk up from `rodzic` over every
// group's parent, read at once, stops at the top or at a group seen before (a loop written by SQL).
bool podGrupa(TvynTable *tabela, int rodzic, int grupa)
{
    TvynRecordSet wiersze;
    if (!tabela || rodzic <= 0)
        return false;
    tabela->SelectRecordSet(&wiersze, QString(), QString(), true);
    std::map<int, int> rodzice;
    for (const TvynRecord &w : wiersze)
        rodzice[AppLog::vynValue(&w, QStringLiteral("ID")).toInt()] = AppLog::vynValue(&w, kRodzicGrupy).toInt();
    std::set<int> widziane;
    for (int g = rodzic; g > 0 && widziane.insert(g).second;) {
        if (g == grupa)
            return true;
        const auto it = rodzice.find(g);
        g = it == rodzice.end() ? 0 : it->second;
    }
    return false;
}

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
    if (edycja && (rodzic == pk || podGrupa(Tabela(), rodzic.toInt(), pk.toInt())))
        return Blad(iZLY_RODZIC, QString(), vynKmn::kmnInformacja);
    // The code is unique among the siblings: the groups of the same parent, or the top-level ones.
    const TvynConditions warunek{
        {kRodzicGrupy,
         rodzic == kBrakRodzica || rodzic.isEmpty()
             ? TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false)
             : TvynDbWhereConditions(vynSqlGlobal::woEqual, rodzic, QString(), false, false)}};
    const QString where = Tabela()->MakeWhere(&warunek, QString());
    return vyn::views::SprawdzUnikalnosc(*this, kKodGrupy, wartosci, pk, iGRUPA_ISTNIEJE, pole, where);
}
