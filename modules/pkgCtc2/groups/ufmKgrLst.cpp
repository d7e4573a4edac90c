// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKgrLst.h"

#include "GridTableView.h"
#include "TreeList.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <array>

namespace w = vyn::widgets;

namespace {

// Describes the contractor group tree and its order. Both constructors pass the result of opisGrup
// to the base class, with the parent column, the tree's columns and the title; zbuduj then adds
// the grid columns and sets the order by code.
const std::array<w::TreeListColumn, 3> kKolumnyDrzewa = {{
    {QStringLiteral("tlGpuKOD"), QStringLiteral("KOD"), QStringLiteral("Kod"), 234},
    {QStringLiteral("tlGpuOPIS"), QStringLiteral("OPIS"), QStringLiteral("Opis"), 432},
    {QStringLiteral("tlGpuID"), QStringLiteral("ID"), QStringLiteral("ID"), 40, false},
}};

// Called while the base part is still being built, so it is a free function and reads no member.
TxfmListaDrzewo::Opis opisGrup()
{
    return {QStringLiteral("FK_KGR_KGR"), kKolumnyDrzewa, QStringLiteral(" · GRUPY KONTRAHENTOW · "),
            QStringLiteral("KOD")};
}

}   // namespace

TfmKgrLst::TfmKgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaDrzewo(logIndex, sqlIndex, params, owner, opisGrup())
{
    zbuduj();
}

TfmKgrLst::TfmKgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaDrzewo(std::move(params), std::move(objects), owner, opisGrup())
{
    zbuduj();
}

TfmKgrLst::~TfmKgrLst() = default;

// Ordered by code in the database's Polish, case-insensitive order.
void TfmKgrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKgrLst"));
    DodajKolumny(*this, {{"KOD", 150}, {"OPIS", 200}});
    // The column is looked up by name, so it must have been added first.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    rdMain->ForceOrder = QStringLiteral("KOD");
}
