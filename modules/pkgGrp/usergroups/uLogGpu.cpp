// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGpu.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uGrpPrawa.h"
#include "uvynDbEngine.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

// Checks a warehouse group before it is saved. The parent in the submitted values first selects
// the siblings among which the code must be unique, and then, for an edit, is itself tested
// against the group's own branch. The first check to fail returns its code through Blad, and
// ListaBledow holds the texts for both codes.
const QString kKodGrupy = QStringLiteral("KOD");
const QString kRodzicGrupy = QStringLiteral("FK_GPU");
constexpr int iZLY_RODZIC = -501;
constexpr int iKOD_W_GALEZI = -502;

}   // namespace

LogGpu::LogGpu() : TLog(IDX("MI_GPU"))
{
    UstawPrawa(grp::PrawaAsortymentu());
}

QString LogGpu::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GPU_ID"));
}

QString LogGpu::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod,
                                  {{iKOD_W_GALEZI, "Kod grupy musi być unikalny w ramach gałęzi."},
                                   {iZLY_RODZIC, "Proszę wybrać inną grupę nadrzędną!"}});
}

int LogGpu::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    // A delete, or a logic object without its table, skips both checks and counts as accepted (1).
    if (usuwanie || !Tabela())
        return 1;
    // Siblings: the groups under the same parent, or the top-level ones for the null marker.
    const QString rodzic = AppLog::vynValue(wartosci, kRodzicGrupy);
    const TvynDbEngine *silnik = Tabela()->getDbE();
    // A missing parent may come as empty text or as the engine's null marker. Both need IS NULL,
    // because in SQL an equality with NULL matches no row and duplicate top-level codes would
    // pass.
    const bool brak = rodzic.isEmpty() || (silnik && rodzic == silnik->NullValue);
    const TvynConditions warunek{
        {kRodzicGrupy,
         brak ? TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false)
              : TvynDbWhereConditions(vynSqlGlobal::woEqual, rodzic, QString(), false, false)}};
    if (!vyn::views::Unikalne(Tabela(), kKodGrupy, wartosci, pk, Tabela()->MakeWhere(&warunek, QString()))) {
        pole = kKodGrupy;
        return Blad(iKOD_W_GALEZI, QString());
    }
    // Its own parent, or (left open, refused as well) a parent below it.
    const int nadrzedna = rodzic.toInt();
    // Text that is no number converts to 0, so a group moved to the top skips this test. Editing
    // group 7 with parent 7 is refused by the first comparison, before WGalezi is asked.
    if (edycja && nadrzedna >= 1
        && (QString::number(nadrzedna) == pk || vyn::views::WGalezi(Tabela(), kRodzicGrupy, nadrzedna, pk.toInt())))
        return Blad(iZLY_RODZIC, QString());
    return 1;
}
